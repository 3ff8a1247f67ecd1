/*
 * Runs a mail server script as a child process and reads back what it recorded, with one folder as
 * the only channel between them. The constructor empties that folder, writes a fresh certificate
 * and key into it, forks, then polls until the child has written ready.json or has exited. The
 * ports come from that file and stay 0 otherwise. Events are read from disk anew at each call, so
 * nothing is cached. The destructor ends the child but leaves the folder, so log and events last
 * until the next sink clears them.
 */
#include "SmtpSink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "TestSupport.h"

namespace KestrelTest {
namespace {
namespace fs = std::filesystem;

// Debian's interpreter, which python3-aiosmtpd serves (not one of a user's own installs).
constexpr const char* kPython = "/usr/bin/python3";

void AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here, because it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    // X509_add_ext stores a copy, so this object is still owned here.
    X509_EXTENSION_free(extension);
}

Json::Value ReadJson(const std::string& path)
{
    Json::Value value;
    std::istringstream text(ReadFile(path));
    Json::CharReaderBuilder builder;
    std::string errors;
    Json::parseFromStream(builder, text, &value, &errors);
    return value;
}
}  // namespace

tagTestCertificate MakeTestCertificate(const std::string& folder)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The field counts from zero: 2 means X.509 version 3, the first that may carry extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(getpid()));
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Kestrel test sink"),
                               -1, -1, 0);
    // Copies the name as it is now, so the CN has to be in it already.
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
    // Clients connect by address, and a check of an address looks at this entry, not at the CN.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // The signature covers all fields and extensions, so anything set after it would make it
    // invalid.
    X509_sign(cert, key, EVP_sha256());

    tagTestCertificate files{folder + "/sink-cert.pem", folder + "/sink-key.pem"};
    FILE* out = fopen(files.certFile.c_str(), "w");
    PEM_write_X509(out, cert);
    fclose(out);
    out = fopen(files.keyFile.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
}

CSmtpSink::CSmtpSink(const std::string& user, const std::string& password) : m_strFolder(ProgramDir() + "/smtp-sink")
{
    // An earlier sink of the process left its ports file and mails here: this sink starts empty, and
    // is ready only once it wrote its own ports.
    std::error_code ignored;
    fs::remove_all(m_strFolder, ignored);
    fs::create_directories(m_strFolder);
    m_certificate = MakeTestCertificate(m_strFolder);
    const std::string script = SourceDir() + "/tests/platform/netutils/smtp_sink.py";
    const std::string output = m_strFolder + "/sink.log";
    m_pid = fork();
    if (m_pid == 0)
    {
        const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Both streams go to the log, which Failure() quotes.
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execl(kPython, kPython, script.c_str(), "--dir", m_strFolder.c_str(), "--cert", m_certificate.certFile.c_str(),
              "--key", m_certificate.keyFile.c_str(), "--user", user.c_str(), "--password", password.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the parent's exit handlers and buffered
        // output alone, which exit() would run and flush a second time in the child.
        _exit(127);
    }
    const std::string ready = m_strFolder + "/ready.json";
    bool exited = false;
    WaitFor([&] {
        // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended, which
        // also reaps it. A failed fork (-1) counts as exited, so the wait ends at once.
        exited = m_pid <= 0 || waitpid(m_pid, nullptr, WNOHANG) == m_pid;
        return exited || FileExists(ready);
    });
    if (exited)
    {
        // The child is reaped already; clearing the pid keeps the destructor from signalling a
        // number the system may have given to another process.
        m_pid = -1;
        return;
    }
    if (FileExists(ready))
    {
        const Json::Value ports = ReadJson(ready);
        m_plainPort = static_cast<uint16_t>(ports["plain"].asUInt());
        m_startTlsPort = static_cast<uint16_t>(ports["starttls"].asUInt());
        m_sslPort = static_cast<uint16_t>(ports["ssl"].asUInt());
    }
}

CSmtpSink::~CSmtpSink()
{
    if (m_pid > 0)
    {
        kill(m_pid, SIGTERM);
        // Waits for the real end, so no zombie stays and this child no longer writes when a later
        // sink empties the folder.
        waitpid(m_pid, nullptr, 0);
    }
}

std::string CSmtpSink::Failure() const
{
    return "the SMTP sink did not start: " + ReadFile(m_strFolder + "/sink.log");
}

std::vector<Json::Value> CSmtpSink::Events() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_strFolder))
    {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: event-1.json passes, ready.json and sink.log do
        // not.
        if (name.rfind("event-", 0) == 0 && entry.path().extension() == ".json")
        {
            names.push_back(entry.path().string());
        }
    }
    // Directory iteration has no defined order. The paths share one folder, so this compares the
    // file names as text.
    std::sort(names.begin(), names.end());
    std::vector<Json::Value> events;
    for (const std::string& name : names)
    {
        events.push_back(ReadJson(name));
    }
    return events;
}

std::vector<Json::Value> CSmtpSink::Events(const std::string& kind) const
{
    std::vector<Json::Value> events = Events();
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const Json::Value& event) { return event["kind"].asString() != kind; }),
                 events.end());
    return events;
}

CSilentListener::CSilentListener()
{
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port in the address is still 0, so bind lets the kernel choose a free one and
    // getsockname reads it back. If a step fails, m_port stays 0.
    if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(m_socket, 8) == 0 &&
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    {
        m_port = ntohs(address.sin_port);
    }
}

CSilentListener::~CSilentListener()
{
    close(m_socket);
}

bool CSilentListener::HasPendingConnection() const
{
    pollfd entry{m_socket, POLLIN, 0};
    // A listening socket polls readable while a connection is queued. The zero timeout makes this
    // a look, not a wait.
    return poll(&entry, 1, 0) == 1;
}
}  // namespace KestrelTest
