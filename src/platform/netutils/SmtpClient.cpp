#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "KXNetUtils.h"
#include "NetUtilsLog.h"
#include "NetUtilsState.h"
#include "SmtpMessage.h"

using kxutils::Fail;
using kxutils::Succeed;
using kxutils::UtilsLog;

namespace {
constexpr uint32_t kDefaultConnectMs = 15000;
constexpr uint32_t kDefaultTotalMs = 300000;

// One mail and how to send it.
struct tagSendJob
{
    uint32_t mode = NET_SMTP_SECURITY_NONE;
    std::string url;
    std::string userName;
    std::string password;
    kxutils::tagMail mail;
    uint32_t connectMs = kDefaultConnectMs;
    uint32_t totalMs = kDefaultTotalMs;
    std::string caFile;
};

struct tagClient
{
    std::mutex lock;  // guards job; a send works on a copy
    tagSendJob job;
};

std::mutex g_tableLock;
std::map<int32_t, std::shared_ptr<tagClient>> g_clients;  // guarded by g_tableLock
int32_t g_nextHandle = 1;                                 // guarded by g_tableLock

std::shared_ptr<tagClient> FindClient(int32_t handle)
{
    std::lock_guard<std::mutex> lock(g_tableLock);
    const auto found = g_clients.find(handle);
    return found == g_clients.end() ? nullptr : found->second;
}

// The text of a fixed field, false when the field holds no terminating zero.
template <size_t N>
bool FieldText(const char (&field)[N], std::string& text)
{
    const size_t length = strnlen(field, N);
    if (length == N)
    {
        return false;
    }
    text.assign(field, length);
    return true;
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// "smtp://host:port" or "smtps://...", empty when the server cannot be part of an address.
std::string ServerUrl(const std::string& server, uint16_t port, bool ssl)
{
    std::string host = server;
    if (host.find(':') != std::string::npos && host.front() != '[')
    {
        host = "[" + host + "]";  // an IPv6 address
    }
    CURLU* url = curl_url();
    std::string text;
    char* built = nullptr;
    if (url != nullptr && curl_url_set(url, CURLUPART_SCHEME, ssl ? "smtps" : "smtp", 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_HOST, host.c_str(), 0) == CURLUE_OK &&
        (port == 0 || curl_url_set(url, CURLUPART_PORT, std::to_string(port).c_str(), 0) == CURLUE_OK) &&
        curl_url_get(url, CURLUPART_URL, &built, 0) == CURLUE_OK)
    {
        text = built;
    }
    curl_free(built);
    curl_url_cleanup(url);
    return text;
}

// The SMTP exchange for the log at level 3: the commands and answers, never the login exchange
// (from AUTH up to its final answer) or a mail's content.
class CExchangeLog
{
public:
    CExchangeLog(int32_t handle, const std::string& password) : m_handle(handle), m_strPassword(password) {}

    void Add(curl_infotype type, const char* data, size_t size)
    {
        if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        {
            return;  // mail content and TLS records
        }
        const std::string text(data, size);
        for (size_t start = 0; start < text.size();)
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
            {
                end = text.size();
            }
            std::string line = text.substr(start, end - start);
            start = end + 1;
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            {
                line.pop_back();
            }
            AddLine(type, line);
        }
    }

private:
    void AddLine(curl_infotype type, const std::string& line)
    {
        if (type == CURLINFO_HEADER_OUT && strncasecmp(line.c_str(), "AUTH", 4) == 0 &&
            (line.size() == 4 || line[4] == ' '))
        {
            m_bInLogin = true;
            UtilsLog(3, "smtp %d > AUTH (login exchange not logged)", m_handle);
            return;
        }
        if (m_bInLogin)
        {
            if (type != CURLINFO_HEADER_IN || line.compare(0, 3, "334") == 0)
            {
                return;
            }
            m_bInLogin = false;  // the final answer to the login
        }
        if (line.empty() || (!m_strPassword.empty() && line.find(m_strPassword) != std::string::npos))
        {
            return;
        }
        UtilsLog(3, "smtp %d %s %s", m_handle,
                 type == CURLINFO_TEXT        ? "*"
                 : type == CURLINFO_HEADER_IN ? "<"
                                              : ">",
                 line.c_str());
    }

    const int32_t m_handle;
    const std::string m_strPassword;
    bool m_bInLogin = false;
};

int DebugThunk(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    static_cast<CExchangeLog*>(user)->Add(type, data, size);
    return 0;
}

size_t ReadThunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* source = static_cast<kxutils::CMailSource*>(user);
    const size_t read = source->Read(buffer, size * count);
    return source->Failed() ? CURL_READFUNC_ABORT : read;
}

uint32_t ErrorOf(CURLcode code)
{
    switch (code)
    {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return NET_UTILS_CONNECT_ERROR;
        case CURLE_OPERATION_TIMEDOUT:
            return NET_UTILS_TIMEOUT;
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
            return NET_UTILS_TLS_ERROR;
        case CURLE_LOGIN_DENIED:
            return NET_UTILS_LOGIN_ERROR;
        default:
            return NET_UTILS_SEND_ERROR;
    }
}

uint32_t DetailOf(CURLcode code)
{
    switch (code)
    {
        case CURLE_COULDNT_RESOLVE_HOST:
            return NET_UTILS_DETAIL_HOST_UNKNOWN;
        case CURLE_COULDNT_CONNECT:
            return NET_UTILS_DETAIL_CONNECTION_REFUSED;
        case CURLE_USE_SSL_FAILED:
            return NET_UTILS_DETAIL_STARTTLS_MISSING;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return NET_UTILS_DETAIL_CERT_UNTRUSTED;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
            return NET_UTILS_DETAIL_TLS_HANDSHAKE;
        default:
            return NET_UTILS_DETAIL_NONE;
    }
}

std::string NewBoundary()
{
    std::random_device random;
    char text[40];
    snprintf(text, sizeof(text), "=_kx_%08x%08x", random(), random());
    return text;
}

int Transfer(int32_t handle, const tagSendJob& job)
{
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
    {
        return Fail(NET_UTILS_INIT_ERROR);
    }
    kxutils::CMailSource source(job.mail, time(nullptr), NewBoundary());
    CExchangeLog exchange(handle, job.password);
    curl_slist* recipients = nullptr;
    for (const kxutils::tagMailRecipient& recipient : job.mail.recipients)
    {
        recipients = curl_slist_append(recipients, ("<" + recipient.address + ">").c_str());
    }
    const std::string sender = "<" + job.mail.sender + ">";
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // straight to the server, whatever the environment says
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.totalMs));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (job.mode != NET_SMTP_SECURITY_NONE)
    {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    if (!job.caFile.empty())
    {
        curl_easy_setopt(curl, CURLOPT_CAINFO, job.caFile.c_str());
    }
    if (!job.userName.empty())
    {
        curl_easy_setopt(curl, CURLOPT_USERNAME, job.userName.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, job.password.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, sender.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadThunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    if (kxutils::UtilsLogLevel() >= 3)
    {
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, DebugThunk);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &exchange);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (source.Failed())
    {
        UtilsLog(1, "smtp %d: attachment %s cannot be read", handle, source.FailedFile().c_str());
        return Fail(NET_UTILS_FILE_ERROR);
    }
    if (code != CURLE_OK)
    {
        UtilsLog(1, "smtp %d: send failed (%d): %s", handle, static_cast<int>(code),
                 error[0] != '\0' ? error : curl_easy_strerror(code));
        return Fail(ErrorOf(code), DetailOf(code));
    }
    UtilsLog(2, "smtp %d: mail sent", handle);
    return Succeed();
}
}  // namespace

int32_t NET_SMTPCLIENT_Create(const NET_SMTPCLIENT_PARAM* param)
{
    if (!kxutils::IsStarted())
    {
        Fail(NET_UTILS_NOINIT);
        return -1;
    }
    auto client = std::make_shared<tagClient>();
    std::string server;
    if (param == nullptr || param->dwSecurityMode > NET_SMTP_SECURITY_SSL || !FieldText(param->szServerAddr, server) ||
        !FieldText(param->szSender, client->job.mail.sender) ||
        !FieldText(param->szSubject, client->job.mail.subject) || !FieldText(param->szUserName, client->job.userName) ||
        !FieldText(param->szPassword, client->job.password) || server.empty() || HasLineBreak(server) ||
        client->job.mail.sender.empty() || HasLineBreak(client->job.mail.sender))
    {
        UtilsLog(1, "smtp: client parameters refused");
        Fail(NET_UTILS_PARAMETER_ERROR);
        return -1;
    }
    if (param->dwSecurityMode == NET_SMTP_SECURITY_NONE && !client->job.userName.empty())
    {
        UtilsLog(1, "smtp: a login without TLS (security mode 0) is refused");
        Fail(NET_UTILS_INSECURE_LOGIN);
        return -1;
    }
    client->job.mode = param->dwSecurityMode;
    client->job.url = ServerUrl(server, param->wServerPort, client->job.mode == NET_SMTP_SECURITY_SSL);
    if (client->job.url.empty())
    {
        UtilsLog(1, "smtp: server address %s refused", server.c_str());
        Fail(NET_UTILS_PARAMETER_ERROR);
        return -1;
    }
    int32_t handle = -1;
    {
        std::lock_guard<std::mutex> lock(g_tableLock);
        while (g_clients.count(g_nextHandle) != 0)
        {
            g_nextHandle = g_nextHandle == INT32_MAX ? 1 : g_nextHandle + 1;
        }
        handle = g_nextHandle;
        g_nextHandle = g_nextHandle == INT32_MAX ? 1 : g_nextHandle + 1;
        g_clients[handle] = client;
    }
    UtilsLog(2, "smtp %d: created for %s, security %u, %s", handle, client->job.url.c_str(), client->job.mode,
             client->job.userName.empty() ? "no login" : "with login");
    Succeed();
    return handle;
}

int NET_SMTPCLIENT_AddRecipient(int32_t handle, int32_t type, const char* address, const char* name)
{
    const std::shared_ptr<tagClient> client = FindClient(handle);
    if (client == nullptr)
    {
        return Fail(NET_UTILS_INVALID_HANDLE);
    }
    if (type != 0 || address == nullptr || *address == '\0' || HasLineBreak(address))
    {
        UtilsLog(1, "smtp %d: recipient refused", handle);
        return Fail(NET_UTILS_PARAMETER_ERROR);
    }
    std::lock_guard<std::mutex> lock(client->lock);
    client->job.mail.recipients.push_back({address, name != nullptr ? name : ""});
    return Succeed();
}

int NET_SMTPCLIENT_AddAttachment(int32_t handle, int32_t type, const char* path, int32_t reserved1, int32_t reserved2)
{
    const std::shared_ptr<tagClient> client = FindClient(handle);
    if (client == nullptr)
    {
        return Fail(NET_UTILS_INVALID_HANDLE);
    }
    if (type != 0 || reserved1 != 0 || reserved2 != 0 || path == nullptr)
    {
        return Fail(NET_UTILS_PARAMETER_ERROR);
    }
    struct stat info
    {
    };
    if (path[0] != '/' || stat(path, &info) != 0 || !S_ISREG(info.st_mode) || access(path, R_OK) != 0)
    {
        UtilsLog(1, "smtp %d: attachment %s is no readable file with an absolute path", handle, path);
        return Fail(NET_UTILS_FILE_ERROR);
    }
    std::lock_guard<std::mutex> lock(client->lock);
    client->job.mail.attachments.emplace_back(path);
    return Succeed();
}

int NET_SMTPCLIENT_SetMailBody(int32_t handle, const NET_SMTPCLIENT_BODY* body)
{
    const std::shared_ptr<tagClient> client = FindClient(handle);
    if (client == nullptr)
    {
        return Fail(NET_UTILS_INVALID_HANDLE);
    }
    if (body == nullptr || (body->lpszText == nullptr && body->dwLength > 1) ||
        (body->lpszText != nullptr && body->dwLength == 0))
    {
        return Fail(NET_UTILS_PARAMETER_ERROR);
    }
    const size_t length = body->lpszText == nullptr ? 0 : strnlen(body->lpszText, body->dwLength - 1);
    std::lock_guard<std::mutex> lock(client->lock);
    client->job.mail.body.assign(body->lpszText == nullptr ? "" : body->lpszText, length);
    return Succeed();
}

int NET_SMTPCLIENT_SetTransfer(int32_t handle, const NET_SMTPCLIENT_TRANSFER* transfer)
{
    const std::shared_ptr<tagClient> client = FindClient(handle);
    if (client == nullptr)
    {
        return Fail(NET_UTILS_INVALID_HANDLE);
    }
    if (transfer == nullptr)
    {
        return Fail(NET_UTILS_PARAMETER_ERROR);
    }
    std::lock_guard<std::mutex> lock(client->lock);
    client->job.connectMs = transfer->dwConnectTimeoutMs != 0 ? transfer->dwConnectTimeoutMs : kDefaultConnectMs;
    client->job.totalMs = transfer->dwTotalTimeoutMs != 0 ? transfer->dwTotalTimeoutMs : kDefaultTotalMs;
    client->job.caFile = transfer->lpszCAFile != nullptr ? transfer->lpszCAFile : "";
    return Succeed();
}

int NET_SMTPCLIENT_SendMail(int32_t handle, int32_t reserved1, int32_t reserved2)
{
    if (!kxutils::IsStarted())
    {
        return Fail(NET_UTILS_NOINIT);
    }
    const std::shared_ptr<tagClient> client = FindClient(handle);
    if (client == nullptr)
    {
        return Fail(NET_UTILS_INVALID_HANDLE);
    }
    tagSendJob job;
    {
        std::lock_guard<std::mutex> lock(client->lock);
        job = client->job;
    }
    if (reserved1 != 0 || reserved2 != 0 || job.mail.recipients.empty())
    {
        UtilsLog(1, "smtp %d: nothing to send (no recipient)", handle);
        return Fail(NET_UTILS_PARAMETER_ERROR);
    }
    UtilsLog(2, "smtp %d: sending to %zu recipient(s) with %zu attachment(s)", handle, job.mail.recipients.size(),
             job.mail.attachments.size());
    return Transfer(handle, job);
}

int NET_SMTPCLIENT_Destroy(int32_t handle)
{
    std::shared_ptr<tagClient> client;
    {
        std::lock_guard<std::mutex> lock(g_tableLock);
        const auto found = g_clients.find(handle);
        if (found == g_clients.end())
        {
            return Fail(NET_UTILS_INVALID_HANDLE);
        }
        client = std::move(found->second);
        g_clients.erase(found);
    }
    UtilsLog(3, "smtp %d: destroyed", handle);
    return Succeed();
}
