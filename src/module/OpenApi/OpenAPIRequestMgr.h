#pragma once
// Client of the cloud open API: one synchronous HTTPS request at a time per calling thread, at most
// GetTimeoutMs() long (10 s), the answer decoded as UTF-8 JSON into typed records. The hosts, the
// application key and the secret come from GetOpenAPISettings(); area domains outside the
// configured cloud domain are refused before anything is sent. The application creates the one
// instance at start-up and stores it in CObjectSingleton<COpenAPIRequestMgr>::m_sInstance.
//
// Threads: every operation may be called from any thread (GUI thread, the cloud device-list
// worker, device login threads) and blocks it while a local event loop runs there. Each thread
// uses a network access object of its own: the constructing thread the one made at construction,
// every other thread one made on its first request and deleted when that thread ends. A thread
// waits for one request at a time: a request started from inside the wait (a timer, a slot) is
// refused with OPENAPI_ERR_REQUEST_PENDING. The last error (CBaseErrorCode) is written by
// whichever call failed last, by every failure (a time-out, a broken connection and an unreadable
// answer have codes of their own); callers read it right after their own call. m_certLock guards
// m_caCertificates; m_timeoutMs and m_maxAnswerBytes are atomic.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Error.h"
#include "OpenAPISettings.h"
#include "Singleton.h"
#include "osal.h"

class QNetworkAccessManager;

namespace Json {
class Value;
}

namespace Kestrel {
struct tagGetUserInfoParam
{
    std::string m_strAreaDomain;  // base address of the open API of the account's region
    std::string m_strAccessToken;
};

struct tagNimboUserInfo
{
    std::string m_strUserID;
    std::string m_strUserName;
};

struct tagAreaInfo
{
    unsigned m_nID = 0;
    std::string m_strName;
    std::string m_strRegion;
    unsigned m_nTelephoneCode = 0;
};

struct tagDeviceInfo
{
    std::string m_strDeviceIP;
    unsigned m_nCmdPort = 0;
    std::string m_strDeviceName;
    std::string m_strSubSerial;
    std::string m_strSerial;
    std::string m_strDomain;
};
using tagOpenAPIDeviceInfo = tagDeviceInfo;

// While one lives on a thread, a request of that thread ends at once when the caller object is
// destroyed during the wait: the operation returns false with OPENAPI_ERR_CALLER_GONE and the
// caller, seeing IsCallerGone(), returns without touching itself. Used on one thread, nested
// guards restore the outer one.
class COpenAPICallerGuard
{
public:
    explicit COpenAPICallerGuard(QObject* caller);
    ~COpenAPICallerGuard();
    COpenAPICallerGuard(const COpenAPICallerGuard&) = delete;
    COpenAPICallerGuard& operator=(const COpenAPICallerGuard&) = delete;

    bool IsCallerGone() const { return m_caller.isNull(); }
    static QObject* Current();

private:
    QPointer<QObject> m_caller;
    COpenAPICallerGuard* m_pOuter;
};

class COpenAPIRequestMgr : public QObject, public CBaseErrorCode
{
    Q_OBJECT

public:
    typedef tagDeviceInfo DeviceInfo;
    static const int DefaultTimeoutMs = 10000;
    // The longest answer read; a longer one ends its request like a network error (logged).
    static const qint64 DefaultMaxAnswerBytes = qint64(2) << 20;

    explicit COpenAPIRequestMgr(QObject* parent = nullptr);
    ~COpenAPIRequestMgr() override;

    // One request: the answer text (up to its first NUL byte), or empty text on time-out, network
    // error or refusal of the request.
    QString SyncSendHttpRequest(const QString& url, const QString& body, bool get);

    // serverTime is the local clock unless the service answered.
    bool GetServerTime(const std::string& areaDomain, const std::string& appKey, long& serverTime);
    bool GetUserInfo(const tagGetUserInfoParam& param, tagNimboUserInfo& user);
    // Appends to areas.
    bool GetAreaList(std::vector<tagAreaInfo>& areas);
    // Looks up by domain when it is not empty, else by serial.
    bool GetDeviceInfo(tagDeviceInfo& info, const std::string& areaDomain, const std::string& accessToken,
                       const std::string& deviceSerial, const std::string& domain);
    // Appends at most maxCount devices, reading pages of at most 50. False when no token is set.
    bool GetDeviceInfoList(std::vector<tagDeviceInfo>& devices, const std::string& areaDomain,
                           const std::string& accessToken, bool shared, unsigned maxCount);

    // The limit of one request (tests shorten it).
    void SetTimeoutMs(int timeoutMs) { m_timeoutMs.store(timeoutMs); }
    int GetTimeoutMs() const { return m_timeoutMs.load(); }
    // The bound of one answer (tests lower it).
    void SetMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes.store(bytes); }
    // Certificates trusted besides the system's (a private cloud, the tests' own service).
    void AddCaCertificates(const QList<QSslCertificate>& certificates);
    // True when the certificate is one of those added (the embedded login page asks).
    bool IsTrustedCertificate(const QSslCertificate& certificate) const;

private:
    enum SendResult
    {
        SEND_OK,
        SEND_FAILED,     // time-out, network error or unreadable answer; last error set
        SEND_REFUSED,    // not sent; last error set
        SEND_ABANDONED,  // this object or the guarded caller went away; touch nothing
    };

    SendResult Send(const QString& url, const QByteArray& body, bool get, QByteArray& answer);
    // Sends and parses; false (logged with the operation's name when the answer does not parse).
    SendResult Request(const QString& url, const QByteArray& body, bool get, Json::Value& root, const char* operation);
    // Where an answer carries its code: at its top, in its "result", or at its top when it has one.
    enum CodeAt
    {
        CODE_AT_TOP,
        CODE_IN_RESULT,
        CODE_AT_TOP_IF_ANY,
    };
    // One call: Request, the answer's code checked, then read(answer), answer being the top or, for
    // CODE_IN_RESULT, its "result". A refused code is logged with the operation's name and set as
    // the cloud's error; an answer read cannot take (a JSON exception) sets the client's
    // bad-answer error. True when read took the answer.
    bool Call(const QString& url, const QByteArray& body, bool get, const char* operation, CodeAt codeAt,
              const std::function<void(const Json::Value&)>& read);
    QNetworkAccessManager* ThreadNetworkManager();
    // Sets the last error and returns false when the cloud is not configured or areaDomain is
    // not of the cloud domain.
    bool CheckAreaDomain(const std::string& areaDomain, const tagOpenAPISettings& settings);
    void SetClientError(uint32_t number);
    void SetCloudError(uint32_t code);

    friend bool GenerateSignatureWith(COpenAPIRequestMgr* mgr, const tagGetUserInfoParam& param, std::string& sign,
                                      long& time);

    QNetworkAccessManager* m_pNetworkManager;  // of the constructing thread
    std::atomic<int> m_timeoutMs{DefaultTimeoutMs};
    std::atomic<qint64> m_maxAnswerBytes{DefaultMaxAnswerBytes};
    mutable OSAL_Mutex m_certLock;
    QList<QSslCertificate> m_caCertificates;  // guarded by m_certLock
};

// Reading of the answers: the body as JSON (comments allowed; false when it does not parse), the
// answer code of a "code" member (its text's leading digits, at most 0xFFFFFFFF), and the address
// record of a device entry. The readers throw Json::LogicError (a std::exception) on members of
// the wrong type.
bool ParseOpenApiAnswer(const char* data, size_t size, Json::Value& root);
uint32_t OpenApiAnswerCode(const Json::Value& code);
tagDeviceInfo OpenApiDeviceOf(const Json::Value& data);

// The MD5 signature of the "user/get" request: the server's time when the published request
// manager can ask for it, else the local clock; time is handed back. Always true.
bool GenerateSignature(const tagGetUserInfoParam& param, std::string& sign, long& time);
// The signed JSON body of "user/get". Always true.
bool SignInfoTableForGetUserInfo(const tagGetUserInfoParam& param, std::string& body);
// The same with an explicit request manager (null: local clock only).
bool GenerateSignatureWith(COpenAPIRequestMgr* mgr, const tagGetUserInfoParam& param, std::string& sign, long& time);
bool SignInfoTableForGetUserInfoWith(COpenAPIRequestMgr* mgr, const tagGetUserInfoParam& param, std::string& body);
}  // namespace Kestrel
