// Every picture the interface names - in its sources (string literals and the style sheets they
// hold) and in the application style sheet's url(...) - is compiled in. The names are read from
// the source tree when the test runs, so a new name without its picture fails here.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {
const QString kSourceDir = QStringLiteral(KESTREL_SOURCE_DIR);

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Where each name was found, by name.
using NameSources = QMap<QString, QString>;

void Collect(NameSources& names, const QString& text, const QRegularExpression& pattern, const QString& where)
{
    for (auto it = pattern.globalMatch(text); it.hasNext();)
    {
        names.insert(it.next().captured(1), where);
    }
}

// A name with an argument ("Animation%1.png") stands for the frames 1 to 8 of the busy animation.
QStringList Expanded(const QString& name)
{
    if (!name.contains(QStringLiteral("%1")))
    {
        return {name};
    }
    QStringList frames;
    for (int frame = 1; frame <= 8; ++frame)
    {
        frames << name.arg(frame);
    }
    return frames;
}

TEST(ToolkitResourceNames, EveryPictureNamedByTheInterfaceIsCompiledIn)
{
    const QRegularExpression literal(QStringLiteral("(:/?images/[A-Za-z0-9_./%-]+\\.(?:png|gif|jpg|svg))"));
    const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));

    NameSources names;
    QDirIterator sources(kSourceDir + QStringLiteral("/src/ui"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (sources.hasNext())
    {
        const QString path = sources.next();
        Collect(names, ReadFile(path), literal, path);
        ++files;
    }
    QDirIterator sheets(kSourceDir + QStringLiteral("/resources/qss"), {QStringLiteral("*.qss")}, QDir::Files);
    while (sheets.hasNext())
    {
        const QString path = sheets.next();
        Collect(names, ReadFile(path), url, path);
        ++files;
    }
    ASSERT_GT(files, 0) << kSourceDir.toStdString();
    // The scan finds what it must: a name from a source file and one from the style sheet.
    ASSERT_TRUE(names.contains(QStringLiteral(":/images/public/Schedule/ScheduleBackground.png")));
    ASSERT_TRUE(names.contains(QStringLiteral(":/images/title/close.png")));

    QStringList missing;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
    {
        for (const QString& name : Expanded(it.key()))
        {
            if (!QFile::exists(name))
            {
                missing << name + QStringLiteral(" (") + it.value().mid(kSourceDir.size() + 1) + QLatin1Char(')');
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}
}  // namespace
