#pragma once

// The shipped translation catalogues, for the schedule tests that look at every language.

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace ScheduleTestCatalogues {

// A catalogue installed for the application while this lives.
class CInstalled
{
public:
    CInstalled() = default;
    CInstalled(const CInstalled&) = delete;
    CInstalled& operator=(const CInstalled&) = delete;
    ~CInstalled() { QCoreApplication::removeTranslator(&m_catalogue); }
    // Loads the catalogue file at `path` and installs it; false when it cannot be loaded.
    bool Install(const QString& path)
    {
        if (!m_catalogue.load(path))
        {
            return false;
        }
        QCoreApplication::installTranslator(&m_catalogue);
        return true;
    }

private:
    QTranslator m_catalogue;
};

inline QDir Folder()
{
    return QDir(QStringLiteral(KESTREL_TRANSLATIONS_DIR));
}

// The paths of the shipped catalogues (Kestrel_<language>.qm), English's included.
inline QStringList Paths()
{
    QStringList paths;
    const QDir folder = Folder();
    for (const QString& file : folder.entryList({QStringLiteral("Kestrel_*.qm")}, QDir::Files))
    {
        paths << folder.filePath(file);
    }
    return paths;
}

}  // namespace ScheduleTestCatalogues
