#include "ClientConfigMgr.h"

#include "Encrypt.h"
#include "GenericDS.h"
#include "TextCodec.h"

namespace {
const char* const kAesKeySetting = "AesKey";
const char* const kAesVectorSetting = "AesVector";

QByteArray SettingOrDefault(const ClientConfig* config, const char* defaultValue)
{
    if (config == nullptr || config->GetValue().isEmpty())
    {
        return QByteArray(defaultValue);
    }
    return config->GetValue().toUtf8();
}
}  // namespace

int ClientConfig::GetIntValue() const
{
    return m_strValue.trimmed().toInt();
}

ClientConfigMgr::ClientConfigMgr()
    : m_pLocaleCodec(qKestrel::CTextCodec::CodecForName("System")), m_strDBToolName(QStringLiteral("RevUziApp"))
{
}

ClientConfigMgr::~ClientConfigMgr()
{
    Clear();
}

bool ClientConfigMgr::LoadConfigXml(const QString& path)
{
    CGenericDS root;
    if (!root.LoadXML(path))
    {
        return false;
    }
    for (CGenericDS child = root.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
    {
        auto* config = new ClientConfig();
        config->SetKey(QString::fromStdString(child.GetName()));
        std::string value;
        child.GetChildByName("Value").GetValue(value);
        config->SetValue(QString::fromStdString(value));
        m_vecConfig.push_back(config);
    }
    return true;
}

ClientConfig* ClientConfigMgr::GetClientConfig(int number) const
{
    const QString key = GetKey(number);
    return key.isEmpty() ? nullptr : GetClientConfig(key);
}

ClientConfig* ClientConfigMgr::GetClientConfig(const QString& key) const
{
    for (ClientConfig* config : m_vecConfig)
    {
        if (config->GetKey() == key)
        {
            return config;
        }
    }
    return nullptr;
}

QString ClientConfigMgr::GetKey(int number) const
{
    switch (number)
    {
        case CONFIG_TRANSLATOR:
            return QStringLiteral("Translator");
        case CONFIG_LOG_LEVEL:
            return QStringLiteral("LogLevel");
        case CONFIG_VERSION_TYPE:
            return QStringLiteral("VersionType");
        case CONFIG_DB_TOOL_NAME:
            return QStringLiteral("DBToolName");
        default:
            return QString();
    }
}

const qKestrel::CTextCodec* ClientConfigMgr::GetDeviceCodec() const
{
    const ClientConfig* translator = GetClientConfig(CONFIG_TRANSLATOR);
    if (translator == nullptr || static_cast<unsigned>(translator->GetIntValue()) <= 1u)
    {
        static const qKestrel::CTextCodec* const s_gbk = qKestrel::CTextCodec::CodecForName("GBK");
        return s_gbk;
    }
    return m_pLocaleCodec;
}

const QString& ClientConfigMgr::GetDBToolName() const
{
    const ClientConfig* tool = GetClientConfig(CONFIG_DB_TOOL_NAME);
    return tool != nullptr ? tool->GetValue() : m_strDBToolName;
}

QByteArray ClientConfigMgr::GetAesKey() const
{
    return SettingOrDefault(GetClientConfig(QString::fromLatin1(kAesKeySetting)), AesEncrypt::DefaultKey);
}

QByteArray ClientConfigMgr::GetAesVector() const
{
    return SettingOrDefault(GetClientConfig(QString::fromLatin1(kAesVectorSetting)), AesEncrypt::DefaultVector);
}

void ClientConfigMgr::Clear()
{
    for (ClientConfig* config : m_vecConfig)
    {
        delete config;
    }
    m_vecConfig.clear();
}
