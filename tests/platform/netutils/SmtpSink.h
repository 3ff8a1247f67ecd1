#pragma once
// The local SMTP sink of the mail tests: smtp_sink.py (python3-aiosmtpd) started on free ports of
// 127.0.0.1 with a certificate made for the run, its events read back, and a listener that
// accepts connections and never answers.

#include <json/json.h>

#include <string>
#include <vector>

namespace KestrelTest {
// A self-signed certificate for 127.0.0.1 (valid from an hour ago for a day) and its key, as PEM
// files in the folder; also the CA file that trusts it.
struct tagTestCertificate
{
    std::string certFile;
    std::string keyFile;
};
tagTestCertificate MakeTestCertificate(const std::string& folder);

class CSmtpSink
{
public:
    // Starts the sink; the login it accepts is user with password.
    CSmtpSink(const std::string& user, const std::string& password);
    ~CSmtpSink();
    CSmtpSink(const CSmtpSink&) = delete;
    CSmtpSink& operator=(const CSmtpSink&) = delete;

    // False (with the sink's output in Failure()) when it did not come up.
    bool Started() const { return m_plainPort != 0; }
    std::string Failure() const;
    uint16_t PlainPort() const { return m_plainPort; }
    uint16_t StartTlsPort() const { return m_startTlsPort; }
    uint16_t SslPort() const { return m_sslPort; }
    const std::string& CaFile() const { return m_certificate.certFile; }

    // Every event so far, in order ("kind": "auth" or "mail").
    std::vector<Json::Value> Events() const;
    std::vector<Json::Value> Events(const std::string& kind) const;

private:
    std::string m_strFolder;
    tagTestCertificate m_certificate;
    int m_pid = -1;
    uint16_t m_plainPort = 0;
    uint16_t m_startTlsPort = 0;
    uint16_t m_sslPort = 0;
};

// A listening socket on 127.0.0.1 whose connections the kernel accepts and nobody answers.
class CSilentListener
{
public:
    CSilentListener();
    ~CSilentListener();
    CSilentListener(const CSilentListener&) = delete;
    CSilentListener& operator=(const CSilentListener&) = delete;

    uint16_t Port() const { return m_port; }
    // True when some connection waits to be taken.
    bool HasPendingConnection() const;

private:
    int m_socket = -1;
    uint16_t m_port = 0;
};
}  // namespace KestrelTest
