// Level and permission names: every name converts back to its number, unknown numbers and texts
// fall where they should, and no shipped translation gives two entries of one table one text.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTranslator>

#include <ostream>

#include "UserTexts.h"

using Kestrel::tagPermissionData;
using Kestrel::tagUserData;

// gtest finds this overload through the namespace of QString, the global one, so it stands outside
// the unnamed namespace below.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {
tagPermissionData::PermissionType P(int type)
{
    return static_cast<tagPermissionData::PermissionType>(type);
}

// Also used with numbers that name no level, such as 3 and -1.
tagUserData::UserLevel L(int level)
{
    return static_cast<tagUserData::UserLevel>(level);
}

// A number and its English source text, which is also the text expected while no translator is
// installed.
struct NameRow
{
    int number;
    const char* text;
};

// Only numbers that convert both ways belong in these two tables. A level or right added to the
// program is covered by the tests below once it has its row here.
const NameRow kLevels[] = {{0, "SuperUser"}, {1, "Administrator"}, {2, "Operator"}};
const NameRow kPermissions[] = {
    {1, "Preview"},
    {2, "PTZ Control"},
    {3, "Snapshot"},
    {4, "Record"},
    {5, "Camera Configuration"},
    {7, "Playback Remote File"},
    {8, "Download Remote File"},
    {9, "Remote Record"},
    {12, "Synchronize Time"},
    {13, "Backup Local Snapshot File"},
    {14, "Backup Local Record File"},
    {100, "Device Parameter Configuration"},
    {200, "Send Email"},
    {203, "Set Record Schedule"},
    {300, "Device Management"},
    {301, "Group Management"},
    {302, "Stream Media Server Management"},
    {303, "NVR Management"},
    {400, "Close Software"},
    {401, "Local Parameters Settings"},
    {402, "Emap Parameter Configuration"},
    {404, "Import | Export Configuration File"},
    {500, "Operator All Logs"},
    {501, "Operator All Users"},
};

TEST(UserTextsTest, EveryNameConvertsToItsTextAndBack)
{
    for (const NameRow& row : kLevels)
    {
        EXPECT_EQ(UserLevelToString(L(row.number)), QString::fromLatin1(row.text));
        EXPECT_EQ(StringToUserLevel(QString::fromLatin1(row.text)), row.number) << row.text;
    }
    for (const NameRow& row : kPermissions)
    {
        EXPECT_EQ(PermissionTypeToString(P(row.number)), QString::fromLatin1(row.text));
        EXPECT_EQ(StringToPermissionType(QString::fromLatin1(row.text)), row.number) << row.text;
    }
}

TEST(UserTextsTest, UnknownNumbersAndTexts)
{
    // An unknown level gives a null string, not merely an empty one.
    for (int level : {3, -1})
    {
        EXPECT_TRUE(UserLevelToString(L(level)).isNull()) << level;
    }
    // The comparison is exact, so "superuser" does not match "SuperUser". Every text that matches
    // no level becomes Operator, the lowest one.
    for (const char* text : {"", "operator", "superuser", "Guest"})
    {
        EXPECT_EQ(StringToUserLevel(QString::fromLatin1(text)), tagUserData::Operator) << text;
    }
    EXPECT_EQ(StringToUserLevel(QStringLiteral("SuperUser")), tagUserData::SuperAdmin);

    // Type 0 does not convert back: its text has no space, while the text that converts to 0 has
    // one. It is therefore absent from kPermissions. A text that matches no right gives 501.
    EXPECT_EQ(PermissionTypeToString(P(0)), QStringLiteral("NoPermission"));
    EXPECT_EQ(StringToPermissionType(QStringLiteral("NoPermission")), 501);
    EXPECT_EQ(StringToPermissionType(QStringLiteral("No Permission")), 0);
    for (int type : {6, 10, 11, 101, 201, 202, 304, 403, 600, -5})
    {
        EXPECT_TRUE(PermissionTypeToString(P(type)).isEmpty()) << type;
    }
    EXPECT_EQ(StringToPermissionType(QString()), 501);
    EXPECT_EQ(StringToPermissionType(QStringLiteral("preview")), 501);
}

// Answers one text of the general context.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(QByteArray source, QString text) : m_source(std::move(source)), m_text(std::move(text)) {}
    // A translator without a loaded file reports itself empty; this one answers from its members
    // instead.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", and Qt then asks the next translator and in
        // the end uses the source text.
        return qstrcmp(context, "QObject") == 0 && m_source == source ? m_text : QString();
    }

private:
    QByteArray m_source;
    QString m_text;
};

// Names are translated at each call, in both directions, so a text is understood only in the
// language installed at that moment. "Administrator" then matches nothing and falls to Operator,
// and "Snapshot" falls to 501.
TEST(UserTextsTest, ATranslatedNameIsTheKeyAndTheEnglishTextNoLonger)
{
    OneTextTranslator level("Administrator", QStringLiteral("Administrateur"));
    OneTextTranslator right("Snapshot", QStringLiteral("Capture"));
    QCoreApplication::installTranslator(&level);
    // The translator installed last is asked first. For "Administrator" this one gives null, and
    // the one installed before it answers.
    QCoreApplication::installTranslator(&right);
    EXPECT_EQ(UserLevelToString(tagUserData::Administrator), QStringLiteral("Administrateur"));
    EXPECT_EQ(StringToUserLevel(QStringLiteral("Administrateur")), tagUserData::Administrator);
    EXPECT_EQ(StringToUserLevel(QStringLiteral("Administrator")), tagUserData::Operator);
    EXPECT_EQ(StringToPermissionType(QStringLiteral("Capture")), 3);
    EXPECT_EQ(StringToPermissionType(QStringLiteral("Snapshot")), 501);
    QCoreApplication::removeTranslator(&right);
    QCoreApplication::removeTranslator(&level);
}

// Two entries with the same text could not be told apart when the text is converted back to a
// number, so each catalogue is checked for repeats and for the way back.
TEST(UserTextsTest, NoShippedTranslationGivesTwoEntriesOneText)
{
    const QDir folder(QStringLiteral(KESTREL_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("Kestrel_*.qm")}, QDir::Files);
    // Without a catalogue the loop would not run and the test would pass without checking
    // anything.
    ASSERT_FALSE(files.isEmpty()) << "no catalogue in " << KESTREL_TRANSLATIONS_DIR;
    for (const QString& file : files)
    {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(folder.filePath(file))) << file.toStdString();
        QCoreApplication::installTranslator(&catalogue);
        // Levels and rights have separate sets, because a text may occur in both tables; only a
        // repeat within one table is an error.
        QSet<QString> levels;
        for (const NameRow& row : kLevels)
        {
            const QString text = UserLevelToString(L(row.number));
            EXPECT_FALSE(levels.contains(text)) << file.toStdString() << ": " << text.toStdString();
            levels.insert(text);
            EXPECT_EQ(StringToUserLevel(text), row.number) << file.toStdString();
        }
        QSet<QString> rights;
        for (const NameRow& row : kPermissions)
        {
            const QString text = PermissionTypeToString(P(row.number));
            EXPECT_FALSE(rights.contains(text)) << file.toStdString() << ": " << text.toStdString();
            rights.insert(text);
            EXPECT_EQ(StringToPermissionType(text), row.number) << file.toStdString();
        }
        // Each catalogue is checked alone, so that no text missing from the next one is answered
        // by this one.
        QCoreApplication::removeTranslator(&catalogue);
    }
}
}  // namespace
