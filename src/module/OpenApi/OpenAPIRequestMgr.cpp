#include "OpenAPIRequestMgr.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>
#include <QUrl>

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <memory>
#include <sstream>

#include "LogService.h"
#include "OpenAPITokenMgr.h"

namespace Kestrel {
namespace {
thread_local COpenAPICallerGuard* t_pCallerGuard = nullptr;
thread_local bool t_bWaiting = false;

// Network access objects of the threads other than the request manager's own.
QThreadStorage<QNetworkAccessManager*>& ThreadManagers()
{
    static QThreadStorage<QNetworkAccessManager*> managers;
    return managers;
}

QByteArray FormValue(const std::string& value)
{
    return QUrl::toPercentEncoding(QString::fromUtf8(value.c_str()));
}

// area domain + "/" (only when it has none at its end) + path
QString WithSlash(const std::string& areaDomain, const char* path)
{
    std::string url = areaDomain;
    if (url.empty() || url.back() != '/')
    {
        url += '/';
    }
    return QString::fromUtf8((url + path).c_str());
}

QString Appended(const std::string& base, const char* path)
{
    return QString::fromUtf8((base + path).c_str());
}

std::string Text(const Json::Value& object, const char* name)
{
    const Json::Value& member = object[name];
    return member.isNull() ? std::string() : member.asString();
}

unsigned Unsigned(const Json::Value& object, const char* name)
{
    const Json::Value& member = object[name];
    return member.isNull() ? 0u : member.asUInt();
}

const uint32_t kSuccess = 200;
}  // namespace

bool ParseOpenApiAnswer(const char* data, size_t size, Json::Value& root)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(data, data + size, &root, &errors);
}

uint32_t OpenApiAnswerCode(const Json::Value& code)
{
    const std::string text = code.isNull() ? std::string() : code.asString();
    uint64_t value = 0;
    for (char c : text)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
        {
            break;
        }
        value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(c - '0'), 0xFFFFFFFFu);
    }
    return static_cast<uint32_t>(value);
}

tagDeviceInfo OpenApiDeviceOf(const Json::Value& data)
{
    tagDeviceInfo info;
    info.m_strDeviceIP = Text(data, "deviceIp");
    info.m_nCmdPort = Unsigned(data, "upnpMappingMode") == 1 ? Unsigned(data, "mappingZiddnsCmdPort")
                                                             : Unsigned(data, "ziddnsCmdPort");
    info.m_strDeviceName = Text(data, "deviceName");
    info.m_strSubSerial = Text(data, "subSerial");
    info.m_strSerial = Text(data, "serial");
    return info;
}

COpenAPICallerGuard::COpenAPICallerGuard(QObject* caller) : m_caller(caller), m_pOuter(t_pCallerGuard)
{
    t_pCallerGuard = this;
}

COpenAPICallerGuard::~COpenAPICallerGuard()
{
    t_pCallerGuard = m_pOuter;
}

QObject* COpenAPICallerGuard::Current()
{
    return t_pCallerGuard != nullptr ? t_pCallerGuard->m_caller.data() : nullptr;
}

COpenAPIRequestMgr::COpenAPIRequestMgr(QObject* parent)
    : QObject(parent), m_pNetworkManager(new QNetworkAccessManager())
{
}

COpenAPIRequestMgr::~COpenAPIRequestMgr()
{
    if (CObjectSingleton<COpenAPIRequestMgr>::m_sInstance == this)
    {
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = nullptr;
    }
    delete m_pNetworkManager;
}

void COpenAPIRequestMgr::AddCaCertificates(const QList<QSslCertificate>& certificates)
{
    OSAL_MutexGuard lock(m_certLock);
    m_caCertificates.append(certificates);
}

bool COpenAPIRequestMgr::IsTrustedCertificate(const QSslCertificate& certificate) const
{
    OSAL_MutexGuard lock(m_certLock);
    return !certificate.isNull() && m_caCertificates.contains(certificate);
}

QNetworkAccessManager* COpenAPIRequestMgr::ThreadNetworkManager()
{
    if (QThread::currentThread() == m_pNetworkManager->thread())
    {
        return m_pNetworkManager;
    }
    QThreadStorage<QNetworkAccessManager*>& managers = ThreadManagers();
    if (!managers.hasLocalData())
    {
        managers.setLocalData(new QNetworkAccessManager());
    }
    return managers.localData();
}

void COpenAPIRequestMgr::SetClientError(uint32_t number)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, number));
}

void COpenAPIRequestMgr::SetCloudError(uint32_t code)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_OPEN_API, code));
}

bool COpenAPIRequestMgr::CheckAreaDomain(const std::string& areaDomain, const tagOpenAPISettings& settings)
{
    if (settings.m_strCloudDomain.empty())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[NimboOpenSDKComm][COpenAPIRequestMgr]no cloud domain is configured");
        SetClientError(OPENAPI_ERR_NOT_CONFIGURED);
        return false;
    }
    if (!IsAreaDomainAllowed(areaDomain, settings.m_strCloudDomain))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[NimboOpenSDKComm][COpenAPIRequestMgr]area domain '%s' is not of the cloud domain; refused",
                 areaDomain.c_str());
        SetClientError(OPENAPI_ERR_AREA_DOMAIN);
        return false;
    }
    return true;
}

COpenAPIRequestMgr::SendResult COpenAPIRequestMgr::Send(const QString& url, const QByteArray& body, bool get,
                                                        QByteArray& answer)
{
    answer.clear();
    if (t_bWaiting)
    {
        SetClientError(OPENAPI_ERR_REQUEST_PENDING);
        return SEND_REFUSED;
    }
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The body carries the token: never follow a redirect to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    {
        OSAL_MutexGuard lock(m_certLock);
        if (!m_caCertificates.isEmpty())
        {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            ssl.addCaCertificates(m_caCertificates);
            request.setSslConfiguration(ssl);
        }
    }

    QNetworkAccessManager* manager = ThreadNetworkManager();
    // The reply belongs to the access object, which may go with this object during the wait.
    QPointer<QNetworkReply> reply(get ? manager->get(request) : manager->post(request, body));
    struct ReplyRelease
    {
        QPointer<QNetworkReply>& reply;
        ~ReplyRelease()
        {
            if (!reply.isNull())
            {
                reply->abort();
                delete reply.data();
            }
        }
    } release{reply};

    QPointer<COpenAPIRequestMgr> self(this);
    QObject* callerObject = COpenAPICallerGuard::Current();
    QPointer<QObject> caller(callerObject);

    // An answer past the bound, announced or received, ends the request at once.
    const qint64 maxBytes = m_maxAnswerBytes.load();
    bool tooLarge = false;
    auto refuseLarge = [&](qint64 size) {
        if (size > maxBytes && !tooLarge && !reply.isNull())
        {
            tooLarge = true;
            reply->abort();
        }
    };

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply.data(), &QNetworkReply::metaDataChanged, &loop,
            [&] { refuseLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply.data(), &QNetworkReply::readyRead, &loop, [&] { refuseLarge(reply->bytesAvailable()); });
    connect(reply.data(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    bool timedOut = false;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (callerObject != nullptr)
    {
        connect(callerObject, &QObject::destroyed, &loop, &QEventLoop::quit);
    }
    timer.start(std::max(0, m_timeoutMs.load()));
    if (!reply->isFinished())
    {
        t_bWaiting = true;
        loop.exec();
        t_bWaiting = false;
    }

    if (self.isNull())
    {
        return SEND_ABANDONED;
    }
    if (callerObject != nullptr && caller.isNull())
    {
        SetClientError(OPENAPI_ERR_CALLER_GONE);
        return SEND_ABANDONED;
    }
    if (!tooLarge && !reply.isNull() && reply->isFinished() && reply->error() == QNetworkReply::NoError)
    {
        answer = reply->read(maxBytes + 1);
        tooLarge = answer.size() > maxBytes;
    }
    if (tooLarge)
    {
        answer.clear();
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[NimboOpenSDKComm][COpenAPIRequestMgr]answer longer than %lld bytes; refused",
                 static_cast<long long>(maxBytes));
        SetClientError(OPENAPI_ERR_BAD_ANSWER);
        return SEND_FAILED;
    }
    if (reply.isNull() || !reply->isFinished() || reply->error() != QNetworkReply::NoError)
    {
        SetClientError(timedOut && (reply.isNull() || !reply->isFinished()) ? OPENAPI_ERR_TIMEOUT
                                                                            : OPENAPI_ERR_NETWORK);
        return SEND_FAILED;
    }
    timer.stop();
    const int nul = answer.indexOf('\0');
    if (nul >= 0)
    {
        answer.truncate(nul);
    }
    return SEND_OK;
}

QString COpenAPIRequestMgr::SyncSendHttpRequest(const QString& url, const QString& body, bool get)
{
    QByteArray answer;
    if (Send(url, body.toUtf8(), get, answer) != SEND_OK)
    {
        return QString();
    }
    return QString::fromUtf8(answer);
}

COpenAPIRequestMgr::SendResult COpenAPIRequestMgr::Request(const QString& url, const QByteArray& body, bool get,
                                                           Json::Value& root, const char* operation)
{
    QByteArray answer;
    const SendResult sent = Send(url, body, get, answer);
    if (sent == SEND_REFUSED || sent == SEND_ABANDONED)
    {
        return sent;
    }
    if (sent != SEND_OK)
    {
        return SEND_FAILED;
    }
    if (!ParseOpenApiAnswer(answer.constData(), static_cast<size_t>(answer.size()), root))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[NimboOpenSDKComm][COpenAPIRequestMgr::%s]parse failed", operation);
        SetClientError(OPENAPI_ERR_BAD_ANSWER);
        return SEND_FAILED;
    }
    return SEND_OK;
}

bool COpenAPIRequestMgr::Call(const QString& url, const QByteArray& body, bool get, const char* operation,
                              CodeAt codeAt, const std::function<void(const Json::Value&)>& read)
{
    try
    {
        Json::Value root;
        if (Request(url, body, get, root, operation) != SEND_OK)
        {
            return false;
        }
        const Json::Value& answer = codeAt == CODE_IN_RESULT ? root["result"] : root;
        if (codeAt != CODE_AT_TOP_IF_ANY || !answer["code"].isNull())
        {
            const uint32_t code = OpenApiAnswerCode(answer["code"]);
            if (code != kSuccess)
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[NimboOpenSDKComm][COpenAPIRequestMgr::%s]failed. Error code is %d", operation,
                         static_cast<int>(code));
                SetCloudError(code);
                return false;
            }
        }
        read(answer);
        return true;
    }
    catch (const std::exception&)
    {
        SetClientError(OPENAPI_ERR_BAD_ANSWER);
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[NimboOpenSDKComm][COpenAPIRequestMgr::%s]Catch exceptions! Parse failed!", operation);
        return false;
    }
}

bool COpenAPIRequestMgr::GetServerTime(const std::string& areaDomain, const std::string& appKey, long& serverTime)
{
    serverTime = static_cast<long>(std::time(nullptr));
    if (!CheckAreaDomain(areaDomain, GetOpenAPISettings()))
    {
        return false;
    }
    if (appKey.empty())
    {
        SetClientError(OPENAPI_ERR_NOT_CONFIGURED);
        return false;
    }
    const QByteArray body = "id=123456&appKey=" + FormValue(appKey) + "&ver=1.0";
    return Call(
        WithSlash(areaDomain, "api/time/get"), body, false, "GetServerTime", CODE_IN_RESULT,
        [&](const Json::Value& result) { serverTime = static_cast<long>(result["data"]["serverTime"].asInt64()); });
}

bool GenerateSignatureWith(COpenAPIRequestMgr* mgr, const tagGetUserInfoParam& param, std::string& sign, long& time)
{
    const tagOpenAPISettings settings = GetOpenAPISettings();
    time = static_cast<long>(std::time(nullptr));
    if (mgr != nullptr)
    {
        mgr->GetServerTime(param.m_strAreaDomain, settings.m_strAppKey, time);
    }
    std::ostringstream text;
    text << "accessToken:" << param.m_strAccessToken << ",method:user/get,time:" << time
         << ",secret:" << settings.m_strAppSecret;
    const std::string plain = text.str();
    sign = QCryptographicHash::hash(QByteArray(plain.data(), static_cast<int>(plain.size())), QCryptographicHash::Md5)
               .toHex()
               .toStdString();
    return true;
}

bool GenerateSignature(const tagGetUserInfoParam& param, std::string& sign, long& time)
{
    return GenerateSignatureWith(CObjectSingleton<COpenAPIRequestMgr>::m_sInstance, param, sign, time);
}

bool SignInfoTableForGetUserInfoWith(COpenAPIRequestMgr* mgr, const tagGetUserInfoParam& param, std::string& body)
{
    std::string sign;
    long time = 0;
    GenerateSignatureWith(mgr, param, sign, time);
    WriteLog(LOG_ERR, __FILE__, __LINE__, "Generate Signature Succ.");

    Json::Value root(Json::objectValue);
    root["id"] = "123456";
    root["method"] = "user/get";
    root["params"]["accessToken"] = param.m_strAccessToken;
    Json::Value& system = root["system"];
    system["key"] = GetOpenAPISettings().m_strAppKey;
    system["sign"] = sign;
    system["time"] = static_cast<Json::Int64>(time);
    system["ver"] = "1.0";
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    body = Json::writeString(writer, root);
    return true;
}

bool SignInfoTableForGetUserInfo(const tagGetUserInfoParam& param, std::string& body)
{
    return SignInfoTableForGetUserInfoWith(CObjectSingleton<COpenAPIRequestMgr>::m_sInstance, param, body);
}

bool COpenAPIRequestMgr::GetUserInfo(const tagGetUserInfoParam& param, tagNimboUserInfo& user)
{
    const tagOpenAPISettings settings = GetOpenAPISettings();
    if (!CheckAreaDomain(param.m_strAreaDomain, settings))
    {
        return false;
    }
    if (settings.m_strAppKey.empty() || settings.m_strAppSecret.empty())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[NimboOpenSDKComm][COpenAPIRequestMgr::GetUserInfo]no application key or secret is configured");
        SetClientError(OPENAPI_ERR_NOT_CONFIGURED);
        return false;
    }
    QPointer<COpenAPIRequestMgr> self(this);
    std::string body;
    SignInfoTableForGetUserInfoWith(this, param, body);
    if (self.isNull())
    {
        return false;
    }
    return Call(WithSlash(param.m_strAreaDomain, "api/method"), QByteArray::fromStdString(body), false, "GetUserInfo",
                CODE_IN_RESULT, [&](const Json::Value& result) {
                    const Json::Value& data = result["data"];
                    user.m_strUserID = Text(data, "userId");
                    user.m_strUserName = Text(data, "userName");
                });
}

bool COpenAPIRequestMgr::GetAreaList(std::vector<tagAreaInfo>& areas)
{
    const tagOpenAPISettings settings = GetOpenAPISettings();
    if (settings.m_strGlobalHost.empty())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[NimboOpenSDKComm][COpenAPIRequestMgr::GetAreaList]no global host is configured");
        SetClientError(OPENAPI_ERR_NOT_CONFIGURED);
        return false;
    }
    return Call(Appended(settings.m_strGlobalHost, "/api/lapp/area/list"), QByteArray(), true, "GetAreaList",
                CODE_AT_TOP, [&](const Json::Value& root) {
                    std::vector<tagAreaInfo> read;
                    for (const Json::Value& element : root["data"])
                    {
                        tagAreaInfo area;
                        area.m_nID = Unsigned(element, "id");
                        area.m_strName = Text(element, "name");
                        area.m_strRegion = Text(element, "region");
                        area.m_nTelephoneCode = Unsigned(element, "telephoneCode");
                        read.push_back(area);
                    }
                    areas.insert(areas.end(), read.begin(), read.end());
                });
}

bool COpenAPIRequestMgr::GetDeviceInfo(tagDeviceInfo& info, const std::string& areaDomain,
                                       const std::string& accessToken, const std::string& deviceSerial,
                                       const std::string& domain)
{
    if (!CheckAreaDomain(areaDomain, GetOpenAPISettings()))
    {
        return false;
    }
    QByteArray body;
    if (!domain.empty())
    {
        body = "accessToken=" + FormValue(accessToken) + "&domain=" + FormValue(domain);
    }
    else if (!deviceSerial.empty())
    {
        body = "accessToken=" + FormValue(accessToken) + "&deviceSerial=" + FormValue(deviceSerial);
    }
    return Call(Appended(areaDomain, "/api/lapp/ddns/get"), body, false, "GetDeviceInfo", CODE_AT_TOP,
                [&](const Json::Value& root) {
                    const tagDeviceInfo read = OpenApiDeviceOf(root["data"]);
                    info.m_strDeviceIP = read.m_strDeviceIP;
                    info.m_nCmdPort = read.m_nCmdPort;
                    info.m_strDeviceName = read.m_strDeviceName;
                    info.m_strSubSerial = read.m_strSubSerial;
                    info.m_strSerial = read.m_strSerial;
                });
}

bool COpenAPIRequestMgr::GetDeviceInfoList(std::vector<tagDeviceInfo>& devices, const std::string& areaDomain,
                                           const std::string& accessToken, bool shared, unsigned maxCount)
{
    if (!CSingleton<COpenAPITokenMgr>::Instance()->IsTokenValid())
    {
        return false;
    }
    if (!CheckAreaDomain(areaDomain, GetOpenAPISettings()))
    {
        return false;
    }
    if (maxCount == 0)
    {
        return true;
    }
    const unsigned pageSize = std::min(maxCount, 50u);
    const QString url = Appended(areaDomain, shared ? "/api/lapp/ddns/share/list" : "/api/lapp/ddns/list");
    unsigned collected = 0;
    for (unsigned pageIndex = 0;; ++pageIndex)
    {
        const QByteArray body = "accessToken=" + FormValue(accessToken) + "&pageSize=" + QByteArray::number(pageSize) +
                                "&pageStart=" + QByteArray::number(pageIndex);
        bool done = false;
        const bool read = Call(url, body, false, "GetDeviceInfoList", CODE_AT_TOP_IF_ANY, [&](const Json::Value& root) {
            const unsigned total = Unsigned(root["page"], "total");
            unsigned onPage = 0;
            for (const Json::Value& element : root["data"])
            {
                if (collected >= maxCount)
                {
                    break;
                }
                tagDeviceInfo info = OpenApiDeviceOf(element);
                info.m_strDomain = Text(element, "domain");
                devices.push_back(info);
                ++collected;
                ++onPage;
            }
            // Done at the reported total, at maxCount, at a page that brought nothing, or
            // when the next page would start past the total.
            done = collected >= total || collected >= maxCount || onPage == 0 ||
                   static_cast<uint64_t>(pageIndex + 1) * pageSize >= total;
        });
        if (!read)
        {
            return false;
        }
        if (done)
        {
            return true;
        }
    }
}
}  // namespace Kestrel
