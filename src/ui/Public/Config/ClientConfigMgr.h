#pragma once
// The start-up settings of "Setup.xml" and the two code pages derived from them.
//
// Threads: LoadConfigXml and Clear run on the GUI thread before the core's threads start and at
// exit; in between every reader runs on any thread without a lock, as nothing changes.

#include <QByteArray>
#include <QString>

#include <vector>

namespace qKestrel {
class CTextCodec;
}

class ClientConfig
{
public:
    ClientConfig() = default;
    virtual ~ClientConfig() = default;

    void SetKey(const QString& key) { m_strKey = key; }
    void SetValue(const QString& value) { m_strValue = value; }
    const QString& GetKey() const { return m_strKey; }
    const QString& GetValue() const { return m_strValue; }
    // The value as a decimal integer; 0 when it is not one.
    int GetIntValue() const;

private:
    QString m_strKey;
    QString m_strValue;
};

class ClientConfigMgr
{
public:
    // Setting numbers of GetKey.
    enum ConfigKey
    {
        CONFIG_TRANSLATOR = 0,
        CONFIG_LOG_LEVEL = 1,
        CONFIG_VERSION_TYPE = 2,
        CONFIG_DB_TOOL_NAME = 3,
    };

    ClientConfigMgr();
    ~ClientConfigMgr();
    ClientConfigMgr(const ClientConfigMgr&) = delete;
    ClientConfigMgr& operator=(const ClientConfigMgr&) = delete;

    // Appends one setting per child element of the root; false (nothing added) when the file
    // cannot be read or parsed.
    bool LoadConfigXml(const QString& path);
    // The first setting of the number's key; null when none.
    ClientConfig* GetClientConfig(int number) const;
    // The first setting of that key; null when none.
    ClientConfig* GetClientConfig(const QString& key) const;
    QString GetKey(int number) const;
    const qKestrel::CTextCodec* GetLocaleCodec() const { return m_pLocaleCodec; }
    // GBK while "Translator" is missing, 0 or 1; the locale code page otherwise.
    const qKestrel::CTextCodec* GetDeviceCodec() const;
    const QString& GetDBToolName() const;

    // The credential cipher's key and vector ("AesKey", "AesVector"), as bytes; AesEncrypt's
    // built-in values when the setting is missing or empty.
    QByteArray GetAesKey() const;
    QByteArray GetAesVector() const;

    void Clear();

private:
    std::vector<ClientConfig*> m_vecConfig;
    const qKestrel::CTextCodec* m_pLocaleCodec = nullptr;
    QString m_strDBToolName;
};
