#pragma once
// The translators, locale and splash picture of each of the 24 language types (12 languages, each
// in the re-branded edition, types 0-11, and the standard edition, types 12-23), and the choice of
// the current one from "Setup.xml".
//
// Threads: built on the GUI thread at first use (it makes pixmaps, so a QGuiApplication must
// exist); read-only afterwards, from any thread.

#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <vector>

class ClientLanguageProperty
{
public:
    ClientLanguageProperty() = default;
    // Deletes both translators that still exist.
    virtual ~ClientLanguageProperty();
    ClientLanguageProperty(const ClientLanguageProperty&) = delete;
    ClientLanguageProperty& operator=(const ClientLanguageProperty&) = delete;

    void SetKey(int key) { m_iKey = key; }
    void SetLocale(const QLocale& locale) { m_locale = locale; }
    // Takes ownership; the translator already held changes nothing.
    void SetTranslator(QTranslator* translator);
    void SetQtTranslator(QTranslator* translator);
    void SetSplashPixmap(const QPixmap& pixmap) { m_splashPixmap = pixmap; }

    int GetKey() const { return m_iKey; }
    const QLocale& GetLocale() const { return m_locale; }
    QTranslator* GetTranslator() const { return m_pTranslator; }
    QTranslator* GetQtTranslator() const { return m_pQtTranslator; }
    const QPixmap& GetSplashPixmap() const { return m_splashPixmap; }

private:
    int m_iKey = -1;
    QLocale m_locale;
    QPointer<QTranslator> m_pTranslator;
    QPointer<QTranslator> m_pQtTranslator;
    QPixmap m_splashPixmap;
};

class ClientPropertyMgr
{
public:
    enum LanguageType : int
    {
        // Re-branded edition.
        LANGUAGE_ENGLISH = 0,
        LANGUAGE_CHINESE,
        LANGUAGE_GREEK,
        LANGUAGE_DUTCH,
        LANGUAGE_CZECH,
        LANGUAGE_SLOVAK,
        LANGUAGE_FRENCH,
        LANGUAGE_ITALIAN,
        LANGUAGE_RUSSIAN,
        LANGUAGE_KOREAN,
        LANGUAGE_THAI,
        LANGUAGE_CHINESE_TW,
        // Standard edition.
        LANGUAGE_ENGLISH_STANDARD,
        LANGUAGE_CHINESE_STANDARD,
        LANGUAGE_GREEK_STANDARD,
        LANGUAGE_DUTCH_STANDARD,
        LANGUAGE_CZECH_STANDARD,
        LANGUAGE_SLOVAK_STANDARD,
        LANGUAGE_FRENCH_STANDARD,
        LANGUAGE_ITALIAN_STANDARD,
        LANGUAGE_RUSSIAN_STANDARD,
        LANGUAGE_KOREAN_STANDARD,
        LANGUAGE_THAI_STANDARD,
        LANGUAGE_CHINESE_TW_STANDARD,
        LANGUAGE_COUNT
    };

    // Loads every type from the resource folder.
    ClientPropertyMgr();
    ~ClientPropertyMgr();
    ClientPropertyMgr(const ClientPropertyMgr&) = delete;
    ClientPropertyMgr& operator=(const ClientPropertyMgr&) = delete;

    void InitTranslator();
    // Builds and appends the type's property; false when a needed translation is missing.
    bool LoadTranslator(LanguageType type);
    void LoadPixmap(LanguageType type, ClientLanguageProperty& property);
    ClientLanguageProperty* GetClientLanguageProperty(LanguageType type) const;
    // The type chosen by "Translator" and "VersionType"; type 0 when that one did not load.
    ClientLanguageProperty* GetClientCurLanguageProperty() const;
    void Clear();

private:
    std::vector<ClientLanguageProperty*> m_vecProperty;
};
