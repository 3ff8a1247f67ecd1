#pragma once
// A small HTTPS service on 127.0.0.1 that answers the cloud open API endpoints the client uses,
// with a self-signed certificate made at start (trusted by the tests through Certificate()).
// It runs on a thread of its own; the script below may be changed from the test thread at any
// time (guarded by m_mutex).

#include <QSslCertificate>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QThread;

namespace KestrelTest {
struct FakeRequest
{
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> form;  // the body decoded as a form
};

struct FakeDevice
{
    std::string serial;
    std::string subSerial;  // empty: the serial
    std::string domain;
    std::string ip;
    unsigned cmdPort = 0;
    unsigned mappedPort = 0;
    int upnpMappingMode = 0;
    std::string name;
};

class FakeCloudServer;

class FakeCloud
{
public:
    FakeCloud();
    ~FakeCloud();

    // "https://127.0.0.1:<port>"
    std::string BaseUrl() const;
    uint16_t Port() const { return m_port; }
    const QSslCertificate& Certificate() const { return m_certificate; }

    // The script. Codes: "200" answers normally; any other text is sent as the refusal code.
    void SetCode(const std::string& path, const std::string& code);
    // The answer of a path given as the JSON number instead of text.
    void SetNumericCode(const std::string& path, bool numeric);
    // The path is read but never answered.
    void SetSilent(const std::string& path, bool silent);
    // The answers of the path end in that many blanks (still valid JSON); unsized: sent without
    // a length, ended by closing the connection.
    void SetPadding(const std::string& path, size_t blanks, bool unsized);
    void SetServerTime(long seconds);
    void SetUser(const std::string& id, const std::string& name);
    void SetOwnDevices(const std::vector<FakeDevice>& devices, unsigned reportedTotal);
    void SetSharedDevices(const std::vector<FakeDevice>& devices, unsigned reportedTotal);
    // Devices of the address look-up (by serial or domain).
    void SetLookupDevices(const std::vector<FakeDevice>& devices);
    // The authorisation page ("GET /oauth/ddns/<key>?areaId=<n>") holds a sign-in form whose
    // submission ("POST /oauth/ddns/login") is redirected to this address; by default
    // LoginRedirect() with "web-token", this cloud as area domain and 3600 s.
    void SetLoginRedirect(const std::string& address);
    std::string LoginRedirect(const std::string& token, const std::string& areaDomain,
                              const std::string& expiresIn) const;

    std::vector<FakeRequest> Requests() const;
    std::vector<FakeRequest> RequestsTo(const std::string& path) const;
    void ClearRequests();

private:
    friend class FakeCloudServer;
    struct Answer
    {
        bool silent = false;
        bool unsized = false;
        std::string status = "200 OK";
        std::string contentType = "application/json";
        std::string location;
        std::string body;
    };
    struct Padding
    {
        size_t blanks = 0;
        bool unsized = false;
    };
    Answer Handle(const FakeRequest& request);
    Answer Compose(const FakeRequest& request);
    std::string Code(const std::string& path) const;
    std::string Page(const std::vector<FakeDevice>& devices, unsigned total, const FakeRequest& request) const;
    // The authorisation pages; false for other paths.
    bool AuthorisationAnswer(const std::string& path, Answer& answer) const;

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_codes;
    std::map<std::string, bool> m_numeric;
    std::map<std::string, bool> m_silent;
    std::map<std::string, Padding> m_padding;
    long m_serverTime = 1700000000;
    std::string m_userId = "u-1";
    std::string m_userName = "cloud-user";
    std::vector<FakeDevice> m_own;
    unsigned m_ownTotal = 0;
    std::vector<FakeDevice> m_shared;
    unsigned m_sharedTotal = 0;
    std::vector<FakeDevice> m_lookup;
    std::string m_loginRedirect;
    std::vector<FakeRequest> m_requests;

    QSslCertificate m_certificate;
    uint16_t m_port = 0;
    std::unique_ptr<QThread> m_thread;
    FakeCloudServer* m_server = nullptr;  // lives on m_thread
};
}  // namespace KestrelTest
