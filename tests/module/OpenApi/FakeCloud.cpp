/*
 * Runs a scripted HTTPS server on the loopback address, so client code can be tested without a
 * real cloud. The constructor makes a key and certificate, moves the server object to its own
 * thread and listens there on a free port. Bytes of a connection are gathered until one whole HTTP
 * request is present; Serve parses it, Handle and Compose build the answer from the script, and
 * Serve writes it and closes. The setters run on the test thread and Compose on the server's, so
 * both take m_mutex, while Code, Page and AuthorisationAnswer take no lock and rely on Compose
 * holding it.
 */
#include "FakeCloud.h"

#include <QByteArray>
#include <QMetaObject>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <json/json.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace KestrelTest {
namespace {
// Copies the text out of a memory BIO. The pointer obtained belongs to the BIO and the data has no
// terminating zero, so the size is needed and the copy must be made before BIO_free.
std::string BioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(size));
}

// Adds one extension given in OpenSSL's text form, for example "critical,CA:TRUE". The certificate
// is passed as issuer and subject alike because it signs itself. Must run before X509_sign, since
// the signature covers the extensions.
void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr)
    {
        throw std::runtime_error("certificate extension");
    }
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one still has to be freed here.
    X509_EXTENSION_free(extension);
}

// A fresh P-256 key and a self-signed certificate for 127.0.0.1, both as PEM.
void MakeCertificate(std::string& certificatePem, std::string& keyPem)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    if (key == nullptr || certificate == nullptr)
    {
        throw std::runtime_error("certificate generation");
    }
    // The version field counts from zero: 2 means X.509 version 3, the version that allows
    // extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Validity starts an hour in the past, so a small clock difference does not make the
    // certificate "not yet valid", and ends a day ahead: a window of 25 hours around the start of
    // the test.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    // This name is owned by the certificate and must not be freed. It is filled in place and then
    // also set as issuer, which is what makes the certificate self-issued.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // Marked as a CA so that a client can take the certificate itself as its trust anchor.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    // TLS clients match an IP address in the URL against an IP entry of the alternative names; the
    // common name alone is not enough for that.
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last, as a later change to the certificate would invalidate the signature.
    X509_sign(certificate, key, EVP_sha256());

    BIO* certBio = BIO_new(BIO_s_mem());
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, certificate);
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    certificatePem = BioText(certBio);
    keyPem = BioText(keyBio);
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

// Splits a form body at '&' and then at the first '=', and percent-decodes names and values after
// the split, so an encoded '&' or '=' stays inside its value. "a=1%262&b" gives a = "1&2" and b =
// "". A '+' is left as it is, and of two fields with the same name the later one wins.
std::map<std::string, std::string> DecodeForm(const std::string& body)
{
    std::map<std::string, std::string> form;
    for (const QByteArray& pair : QByteArray::fromStdString(body).split('&'))
    {
        if (pair.isEmpty())
        {
            continue;
        }
        const int equals = pair.indexOf('=');
        const QByteArray name = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        form[QByteArray::fromPercentEncoding(name).toStdString()] =
            QByteArray::fromPercentEncoding(value).toStdString();
    }
    return form;
}

std::string Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

Json::Value DeviceJson(const FakeDevice& device)
{
    Json::Value value(Json::objectValue);
    value["deviceIp"] = device.ip;
    value["upnpMappingMode"] = device.upnpMappingMode;
    value["mappingZiddnsCmdPort"] = device.mappedPort;
    value["ziddnsCmdPort"] = device.cmdPort;
    value["deviceName"] = device.name;
    // An empty subSerial falls back to the serial, so tests have to set it just where the two
    // differ.
    value["subSerial"] = device.subSerial.empty() ? device.serial : device.subSerial;
    value["serial"] = device.serial;
    value["domain"] = device.domain;
    return value;
}
}  // namespace

// Accepts TLS connections and answers one HTTP request per connection. Lives on the cloud's thread.
class FakeCloudServer : public QTcpServer
{
public:
    FakeCloudServer(FakeCloud* owner, const QSslCertificate& certificate, const QSslKey& key)
        : m_owner(owner), m_certificate(certificate), m_key(key)
    {
    }

protected:
    // Runs on the cloud's thread because the server object lives there. The socket is a child of
    // the server, so connections still open, such as those of silent paths, are destroyed together
    // with it.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor))
        {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // The client is not asked for a certificate of its own.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Held by the lambda below, so the buffer lives as long as the connection and keeps
        // partial requests between two readyRead signals.
        auto buffer = std::make_shared<QByteArray>();
        // The socket is also the context object, so the connection goes away with it and the
        // captured pointer is not used after its deletion.
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            Serve(socket, *buffer);
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    // Called after each arrival of data with everything received so far. It returns without effect
    // until the headers and the announced body are complete, so a request split over several TLS
    // records is still handled once.
    void Serve(QSslSocket* socket, QByteArray& buffer)
    {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
        {
            return;
        }
        FakeRequest request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // The request line, for example "POST /api/time/get HTTP/1.1", gives the method and path.
        // value() yields an empty string where a part is absent, so a malformed line does not
        // index out of range.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0).toStdString();
        request.path = first.value(1).toStdString();
        // Stays 0 for a request without a Content-Length header, such as a plain GET, which is
        // then complete as soon as its headers are.
        int length = 0;
        for (int i = 1; i < lines.size(); ++i)
        {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            // Header names are compared in lower case because HTTP treats them without regard to
            // case.
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
            {
                length = value.toInt();
            }
            else if (name == "content-type")
            {
                request.contentType = value.toStdString();
            }
        }
        // The 4 is the length of the blank line that ends the headers. With headerEnd 100 and a
        // length of 20, 124 bytes are needed.
        if (buffer.size() < headerEnd + 4 + length)
        {
            return;
        }
        request.body = buffer.mid(headerEnd + 4, length).toStdString();
        request.form = DecodeForm(request.body);
        // Emptied before answering, so data arriving later does not serve the same request twice.
        buffer.clear();

        const FakeCloud::Answer answer = m_owner->Handle(request);
        // The connection stays open without a reply, which leaves the client to run into its own
        // time limit. The request has already been recorded by then.
        if (answer.silent)
        {
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::fromStdString(answer.status) +
                           "\r\nContent-Type: " + QByteArray::fromStdString(answer.contentType) +
                           "\r\nConnection: close\r\n";
        if (!answer.location.empty())
        {
            reply += "Location: " + QByteArray::fromStdString(answer.location) + "\r\n";
        }
        // Without this header the body ends where the connection closes, so the client cannot know
        // its size beforehand.
        if (!answer.unsized)
        {
            reply += "Content-Length: " + QByteArray::number(static_cast<qint64>(answer.body.size())) + "\r\n";
        }
        reply += "\r\n" + QByteArray::fromStdString(answer.body);
        socket->write(reply);
        // Closes after the pending bytes have been written, so the reply is not cut off. The
        // disconnected signal then deletes the socket.
        socket->disconnectFromHost();
    }

    FakeCloud* m_owner;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// Returns once the server is listening, so BaseUrl() and Certificate() are valid from then on.
FakeCloud::FakeCloud() : m_thread(std::make_unique<QThread>())
{
    std::string certificatePem;
    std::string keyPem;
    MakeCertificate(certificatePem, keyPem);
    m_certificate = QSslCertificate(QByteArray::fromStdString(certificatePem), QSsl::Pem);
    const QSslKey key(QByteArray::fromStdString(keyPem), QSsl::Ec, QSsl::Pem);
    if (m_certificate.isNull() || key.isNull())
    {
        throw std::runtime_error("the test certificate does not load");
    }
    // Created without a parent because an object with a parent cannot be moved to another thread.
    m_server = new FakeCloudServer(this, m_certificate, key);
    m_server->moveToThread(m_thread.get());
    m_thread->start();
    bool listening = false;
    // listen() has to run on the thread that owns the server, whose event loop then reports new
    // connections. The blocking call waits for the result, which also makes it valid to capture
    // the local flag by reference. Port 0 lets the system choose a free port.
    QMetaObject::invokeMethod(
        m_server, [&] { listening = m_server->listen(QHostAddress::LocalHost, 0); }, Qt::BlockingQueuedConnection);
    if (!listening)
    {
        throw std::runtime_error("the fake cloud cannot listen");
    }
    m_port = m_server->serverPort();
}

// Deletes the server on its own thread and waits for that before stopping the event loop, since
// the queued call needs the loop to run. Must not be called from the cloud's thread, where the
// blocking call would wait for itself.
FakeCloud::~FakeCloud()
{
    QMetaObject::invokeMethod(
        m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

std::string FakeCloud::BaseUrl() const
{
    return "https://127.0.0.1:" + std::to_string(m_port);
}

void FakeCloud::SetCode(const std::string& path, const std::string& code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_codes[path] = code;
}

void FakeCloud::SetNumericCode(const std::string& path, bool numeric)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_numeric[path] = numeric;
}

void FakeCloud::SetSilent(const std::string& path, bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent[path] = silent;
}

void FakeCloud::SetPadding(const std::string& path, size_t blanks, bool unsized)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_padding[path] = Padding{blanks, unsized};
}

void FakeCloud::SetServerTime(long seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serverTime = seconds;
}

void FakeCloud::SetUser(const std::string& id, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userId = id;
    m_userName = name;
}

void FakeCloud::SetOwnDevices(const std::vector<FakeDevice>& devices, unsigned reportedTotal)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_own = devices;
    m_ownTotal = reportedTotal;
}

void FakeCloud::SetSharedDevices(const std::vector<FakeDevice>& devices, unsigned reportedTotal)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shared = devices;
    m_sharedTotal = reportedTotal;
}

void FakeCloud::SetLookupDevices(const std::vector<FakeDevice>& devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lookup = devices;
}

void FakeCloud::SetLoginRedirect(const std::string& address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginRedirect = address;
}

// Puts the values in the fragment after '#', which a browser keeps to itself: the request for the
// "done" page arrives without them. They are inserted as given, without percent-encoding. Takes no
// lock, so Compose can reach it while holding m_mutex.
std::string FakeCloud::LoginRedirect(const std::string& token, const std::string& areaDomain,
                                     const std::string& expiresIn) const
{
    return BaseUrl() + "/oauth/ddns/done#access_token=" + token + "&areaDomain=" + areaDomain +
           "&expires_in=" + expiresIn;
}

bool FakeCloud::AuthorisationAnswer(const std::string& path, Answer& answer) const
{
    const std::string prefix = "/oauth/ddns/";
    if (path.compare(0, prefix.size(), prefix) != 0)
    {
        return false;
    }
    answer.contentType = "text/html; charset=utf-8";
    std::string name = path.substr(prefix.size());
    // Drops the query, so "key?areaId=1" becomes "key". Without a '?' the whole name is kept.
    name = name.substr(0, name.find('?'));
    if (name == "login")
    {
        answer.status = "302 Found";
        answer.location = m_loginRedirect.empty() ? LoginRedirect("web-token", BaseUrl(), "3600") : m_loginRedirect;
        answer.body = "<html><body>Signing in</body></html>";
    }
    else if (name == "done")
    {
        answer.body = "<html><body><p>Signed in.</p></body></html>";
    }
    else
    {
        // Names other than "login" and "done" are taken as the key and get the sign-in form,
        // without checking which key it is.
        answer.body =
            "<!DOCTYPE html><html><head><title>Cloud sign-in</title></head>"
            "<body style=\"font-family:sans-serif;background:#f4f6f8\">"
            "<h2 style=\"text-align:center;margin-top:80px\">Sign in to your cloud account</h2>"
            "<form id=\"login\" method=\"post\" action=\"/oauth/ddns/login\" style=\"text-align:center\">"
            "<p><input name=\"user\" placeholder=\"Account\"></p>"
            "<p><input name=\"password\" type=\"password\" placeholder=\"Password\"></p>"
            "<p><button type=\"submit\">Sign in</button></p></form></body></html>";
    }
    return true;
}

// Returns a copy, so a test can look through it while the cloud goes on recording.
std::vector<FakeRequest> FakeCloud::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<FakeRequest> FakeCloud::RequestsTo(const std::string& path) const
{
    std::vector<FakeRequest> found;
    // Goes through Requests() for the locking. Taking m_mutex here as well would deadlock, as it
    // is not recursive.
    for (const FakeRequest& request : Requests())
    {
        if (request.path == path)
        {
            found.push_back(request);
        }
    }
    return found;
}

void FakeCloud::ClearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

// A path without a scripted code answers "200". The caller must hold m_mutex.
std::string FakeCloud::Code(const std::string& path) const
{
    auto found = m_codes.find(path);
    return found == m_codes.end() ? "200" : found->second;
}

// Cuts one page out of the devices; pageStart is a page number from zero, not an offset. With 120
// devices and size 50, page 2 covers indexes 100 to 119; with 60 devices it is an empty array. The
// total is sent as scripted, even if it differs from the number of devices. Both form fields must
// be present and numeric, as at() and stoul throw otherwise.
std::string FakeCloud::Page(const std::vector<FakeDevice>& devices, unsigned total, const FakeRequest& request) const
{
    const unsigned size = static_cast<unsigned>(std::stoul(request.form.at("pageSize")));
    const unsigned start = static_cast<unsigned>(std::stoul(request.form.at("pageStart")));
    Json::Value root(Json::objectValue);
    root["code"] = "200";
    root["page"]["total"] = total;
    root["page"]["page"] = start;
    root["page"]["size"] = size;
    root["data"] = Json::Value(Json::arrayValue);
    for (size_t i = static_cast<size_t>(start) * size; i < devices.size() && i < static_cast<size_t>(start + 1) * size;
         ++i)
    {
        root["data"].append(DeviceJson(devices[i]));
    }
    return Compact(root);
}

// Adds the scripted padding to what Compose built. The lock is taken after Compose has returned,
// because Compose locks the same non-recursive mutex itself.
FakeCloud::Answer FakeCloud::Handle(const FakeRequest& request)
{
    Answer answer = Compose(request);
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string path = request.path;
    while (path.size() > 1 && path.compare(0, 2, "//") == 0)
    {
        path.erase(0, 1);
    }
    const auto padding = m_padding.find(path);
    if (padding != m_padding.end())
    {
        answer.body.append(padding->second.blanks, ' ');
        answer.unsized = padding->second.unsized;
    }
    return answer;
}

// Records the request and picks its answer, in this order: silent path, authorisation page,
// scripted refusal, normal data. Refusals are carried by the JSON code, while the HTTP status
// stays 200.
FakeCloud::Answer FakeCloud::Compose(const FakeRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Recorded before the silent check and with the path as received, so tests see unanswered
    // requests and the original slashes too.
    m_requests.push_back(request);
    Answer answer;
    std::string path = request.path;
    // Reduces leading slashes to one: "//api/time/get" is looked up as "/api/time/get". Handle
    // does the same, so the script applies to both spellings.
    while (path.size() > 1 && path.compare(0, 2, "//") == 0)
    {
        path.erase(0, 1);
    }
    if (m_silent[path])
    {
        answer.silent = true;
        return answer;
    }
    if (AuthorisationAnswer(path, answer))
    {
        return answer;
    }
    const std::string code = Code(path);
    // Numeric mode needs a code that stoi can read; other text would throw.
    Json::Value codeValue = m_numeric[path] ? Json::Value(std::stoi(code)) : Json::Value(code);
    Json::Value root(Json::objectValue);
    // These two endpoints hold code and data inside a "result" object, the others at the top
    // level. A refusal has to use the same place as a success for the client to find it.
    const bool wrapped = path == "/api/time/get" || path == "/api/method";
    if (code != "200")
    {
        Json::Value& holder = wrapped ? root["result"] : root;
        holder["code"] = codeValue;
        holder["msg"] = "refused";
        answer.body = Compact(root);
        return answer;
    }
    if (path == "/api/time/get")
    {
        root["result"]["code"] = codeValue;
        root["result"]["data"]["serverTime"] = static_cast<Json::Int64>(m_serverTime);
    }
    else if (path == "/api/method")
    {
        root["result"]["code"] = codeValue;
        root["result"]["data"]["userId"] = m_userId;
        root["result"]["data"]["userName"] = m_userName;
    }
    else if (path == "/api/lapp/area/list")
    {
        root["code"] = codeValue;
        Json::Value first(Json::objectValue);
        first["id"] = 1;
        first["name"] = "Asia";
        first["region"] = "as";
        first["telephoneCode"] = 86;
        Json::Value second(Json::objectValue);
        second["id"] = 2;
        second["name"] = "Europe & \"West\"";
        second["region"] = "eu";
        second["telephoneCode"] = 44;
        root["data"].append(first);
        root["data"].append(second);
    }
    else if (path == "/api/lapp/ddns/get")
    {
        const auto domain = request.form.find("domain");
        const auto serial = request.form.find("deviceSerial");
        for (const FakeDevice& device : m_lookup)
        {
            // A domain in the request decides alone; the serial is compared just when no domain
            // was sent. The first matching device is returned.
            if ((domain != request.form.end() && device.domain == domain->second) ||
                (domain == request.form.end() && serial != request.form.end() && device.serial == serial->second))
            {
                root["code"] = codeValue;
                root["data"] = DeviceJson(device);
                answer.body = Compact(root);
                return answer;
            }
        }
        root["code"] = "20002";
        root["msg"] = "no such device";
    }
    else if (path == "/api/lapp/ddns/list")
    {
        answer.body = Page(m_own, m_ownTotal, request);
        return answer;
    }
    else if (path == "/api/lapp/ddns/share/list")
    {
        answer.body = Page(m_shared, m_sharedTotal, request);
        return answer;
    }
    else
    {
        // Unknown paths are refused in the JSON, so a client sees a service error and not an HTTP
        // one.
        root["code"] = "404";
    }
    answer.body = Compact(root);
    return answer;
}
}  // namespace KestrelTest
