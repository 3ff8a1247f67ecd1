#include "ClientPropertyMgr.h"

#include "ClientConfigMgr.h"
#include "Singleton.h"
#include "TextConvert.h"

namespace {
struct LanguageFiles
{
    const char* client;
    const char* toolkit;
    QLocale::Language language;
    QLocale::Territory territory;
};

// By language number (type modulo 12).
const LanguageFiles kLanguages[12] = {
    {"translations/Kestrel_en.qm", "translations/qt_en_CN.qm", QLocale::English, QLocale::UnitedStates},
    {"translations/Kestrel_zh.qm", "translations/qt_zh_CN.qm", QLocale::Chinese, QLocale::China},
    {"translations/Kestrel_gr.qm", "translations/qt_gr.qm", QLocale::Greek, QLocale::Greece},
    {"translations/Kestrel_du.qm", "translations/qt_du.qm", QLocale::Dutch, QLocale::Netherlands},
    {"translations/Kestrel_cz.qm", "translations/qt_cz.qm", QLocale::Czech, QLocale::Czechia},
    {"translations/Kestrel_sl.qm", "translations/qt_sl.qm", QLocale::Slovak, QLocale::Slovakia},
    {"translations/Kestrel_fr.qm", "translations/qt_fr.qm", QLocale::French, QLocale::France},
    {"translations/Kestrel_it.qm", "translations/qt_it.qm", QLocale::Italian, QLocale::Italy},
    {"translations/Kestrel_ru.qm", "translations/qt_ru.qm", QLocale::Russian, QLocale::Russia},
    {"translations/Kestrel_ko.qm", "translations/qt_ko.qm", QLocale::Korean, QLocale::SouthKorea},
    {"translations/Kestrel_th.qm", "translations/qt_th.qm", QLocale::Thai, QLocale::Thailand},
    {"translations/Kestrel_zh_TW.qm", "translations/qt_zh_TW.qm", QLocale::Chinese, QLocale::Taiwan},
};

const int kLanguagesPerEdition = 12;

int SettingNumber(int key)
{
    const ClientConfig* config = Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(key);
    return config != nullptr ? config->GetIntValue() : 0;
}
}  // namespace

ClientLanguageProperty::~ClientLanguageProperty()
{
    delete m_pTranslator.data();
    delete m_pQtTranslator.data();
}

void ClientLanguageProperty::SetTranslator(QTranslator* translator)
{
    if (translator != m_pTranslator)
    {
        delete m_pTranslator.data();
        m_pTranslator = translator;
    }
}

void ClientLanguageProperty::SetQtTranslator(QTranslator* translator)
{
    if (translator != m_pQtTranslator)
    {
        delete m_pQtTranslator.data();
        m_pQtTranslator = translator;
    }
}

ClientPropertyMgr::ClientPropertyMgr()
{
    InitTranslator();
}

ClientPropertyMgr::~ClientPropertyMgr()
{
    Clear();
}

void ClientPropertyMgr::InitTranslator()
{
    for (int type = 0; type < LANGUAGE_COUNT; ++type)
    {
        LoadTranslator(static_cast<LanguageType>(type));
    }
}

bool ClientPropertyMgr::LoadTranslator(LanguageType type)
{
    auto* property = new ClientLanguageProperty();
    property->SetKey(type);
    auto* translator = new QTranslator();
    auto* qtTranslator = new QTranslator();
    bool keep = true;
    if (type >= 0 && type < LANGUAGE_COUNT)
    {
        const int language = type % kLanguagesPerEdition;
        const LanguageFiles& files = kLanguages[language];
        const QString folder = qKestrel::GetResources();
        const bool clientLoaded = translator->load(folder + QLatin1String(files.client));
        if (language == LANGUAGE_ENGLISH)
        {
            (void)qtTranslator->load(folder + QLatin1String(files.toolkit));
        }
        else
        {
            keep = clientLoaded;
            if (keep)
            {
                const bool toolkitLoaded = qtTranslator->load(folder + QLatin1String(files.toolkit));
                // Simplified Chinese needs the toolkit's catalogue too.
                keep = language != LANGUAGE_CHINESE || toolkitLoaded;
            }
        }
        if (clientLoaded || language == LANGUAGE_ENGLISH)
        {
            property->SetLocale(QLocale(files.language, files.territory));
        }
    }
    LoadPixmap(type, *property);
    property->SetTranslator(translator);
    property->SetQtTranslator(qtTranslator);
    if (!keep)
    {
        delete property;
        return false;
    }
    m_vecProperty.push_back(property);
    return true;
}

void ClientPropertyMgr::LoadPixmap(LanguageType type, ClientLanguageProperty& property)
{
    const char* picture = nullptr;
    if (type == LANGUAGE_CHINESE)
    {
        picture = ":images/Loading_bg_Chinese.png";
    }
    else if (type == LANGUAGE_CHINESE_STANDARD)
    {
        picture = ":images/Loading_bg_Chinese_Vard.png";
    }
    else if (type >= LANGUAGE_ENGLISH_STANDARD && type < LANGUAGE_COUNT)
    {
        picture = ":images/Loading_bg_English_Vard.png";
    }
    else if (type >= 0 && type < LANGUAGE_ENGLISH_STANDARD)
    {
        picture = ":images/Loading.png";
    }
    if (picture != nullptr)
    {
        property.SetSplashPixmap(QPixmap(QLatin1String(picture)));
    }
}

ClientLanguageProperty* ClientPropertyMgr::GetClientLanguageProperty(LanguageType type) const
{
    for (ClientLanguageProperty* property : m_vecProperty)
    {
        if (property->GetKey() == type)
        {
            return property;
        }
    }
    return nullptr;
}

ClientLanguageProperty* ClientPropertyMgr::GetClientCurLanguageProperty() const
{
    const int translator = SettingNumber(ClientConfigMgr::CONFIG_TRANSLATOR);
    const int version = SettingNumber(ClientConfigMgr::CONFIG_VERSION_TYPE);
    int type = translator;
    if (translator >= 0 && translator < kLanguagesPerEdition && version == 0)
    {
        type = translator + kLanguagesPerEdition;
    }
    ClientLanguageProperty* property = GetClientLanguageProperty(static_cast<LanguageType>(type));
    return property != nullptr ? property : GetClientLanguageProperty(LANGUAGE_ENGLISH);
}

void ClientPropertyMgr::Clear()
{
    for (ClientLanguageProperty* property : m_vecProperty)
    {
        delete property;
    }
    m_vecProperty.clear();
}
