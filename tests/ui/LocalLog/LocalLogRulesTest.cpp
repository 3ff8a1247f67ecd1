// The local log page's rules as tables: the searched span, the span offered when shown, the backup file name, the
// columns per log type, the filters that concern a camera and the icon paths a backup file may name.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "LocalLogRules.h"

using namespace LocalLogRules;

namespace {
TEST(LocalLogRulesTest, SpanOfAtMostThirtyDaysLessASecond)
{
    const long long start = 1700000000;
    const struct
    {
        long long stop;
        SpanCheck expected;
    } cases[] = {
        {start, SpanCheck::Ok},
        {start + 29 * 86400 + 23 * 3600 + 59 * 60 + 59, SpanCheck::Ok},
        {start + 30 * 86400, SpanCheck::TooLong},
        {start - 1, SpanCheck::StopBeforeStart},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CheckSpan(start, c.stop), c.expected) << c.stop - start;
    }
}

TEST(LocalLogRulesTest, TextsXmlCannotHoldGetTheReplacementCharacter)
{
    const QString r(QChar(0xFFFD));
    const QString pair = QString::fromUtf8("\xF0\x9F\x93\xB7");  // U+1F4F7, a surrogate pair
    const struct
    {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"plain", QStringLiteral("Gate 1 <a & b>"), QStringLiteral("Gate 1 <a & b>")},
        {"escape", QStringLiteral("Gate\x1B[1m"), QStringLiteral("Gate") + r + QStringLiteral("[1m")},
        {"nul_and_bell", QString(QChar(0)) + QStringLiteral("a\x07"), r + QStringLiteral("a") + r},
        {"tab_lf_cr_kept", QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd")},
        {"delete_kept", QStringLiteral("a\x7F"), QStringLiteral("a\x7F")},
        {"pair_kept", pair, pair},
        {"lone_high_surrogate", QString(QChar(0xD83D)) + QStringLiteral("x"), r + QStringLiteral("x")},
        {"lone_low_surrogate", QString(QChar(0xDCB7)), r},
        {"non_characters", QString(QChar(0xFFFE)) + QChar(0xFFFF) + QChar(0xFFFD), r + r + r},
        {"chinese_kept", QString::fromUtf8("大门"), QString::fromUtf8("大门")},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(XmlHoldable(c.text), c.expected) << c.name;
    }
}

// The span offered when the page is shown: the user's is kept, any other becomes today's.
TEST(LocalLogRulesTest, TheSpanShownIsTheUsersOrElseToday)
{
    const QDate made(2026, 12, 30);
    const QDate today(2026, 12, 31);
    const Span madeDay = DaySpan(made);
    const Span chosen{QDateTime(QDate(2026, 12, 1), QTime(8, 0)), QDateTime(QDate(2026, 12, 3), QTime(17, 30))};
    const struct
    {
        const char* name;
        bool userChose;
        Span shown;
        QDate today;
        Span expected;
    } cases[] = {
        {"made_before_midnight", false, madeDay, today, DaySpan(today)},
        {"same_day", false, DaySpan(today), today, DaySpan(today)},
        {"chosen_kept_next_day", true, chosen, today, chosen},
        {"chosen_today_kept", true, DaySpan(today), QDate(2027, 1, 1), DaySpan(today)},
        {"year_turned", false, DaySpan(today), QDate(2027, 1, 1), DaySpan(QDate(2027, 1, 1))},
    };
    for (const auto& c : cases)
    {
        const Span got = SpanWhenShown(c.userChose, c.shown, c.today);
        EXPECT_EQ(got.start, c.expected.start) << c.name;
        EXPECT_EQ(got.stop, c.expected.stop) << c.name;
    }
    EXPECT_EQ(DaySpan(today).start, QDateTime(today, QTime(0, 0, 0)));
    EXPECT_EQ(DaySpan(today).stop, QDateTime(today, QTime(23, 59, 59)));
}

TEST(LocalLogRulesTest, BackupPathGetsXmlUnlessItHoldsIt)
{
    const struct
    {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/tmp/logs", "/tmp/logs.xml"},
        {"/tmp/logs.xml", "/tmp/logs.xml"},
        {"/tmp/logs.xml.old", "/tmp/logs.xml.old"},
        {"/tmp/a.xml/logs", "/tmp/a.xml/logs"},
        {"/tmp/LOGS.XML", "/tmp/LOGS.XML.xml"},
        {"/tmp/logs.Xml", "/tmp/logs.Xml.xml"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BackupPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.expected)) << c.path;
    }
}

TEST(LocalLogRulesTest, ColumnsFollowTheLogType)
{
    for (int type : {0, 1, 2})
    {
        const ColumnLayout layout = LayoutFor(type);
        EXPECT_EQ(layout.alarmDetail, type == 0) << type;
        EXPECT_EQ(layout.showNotation, type == 0) << type;
        EXPECT_EQ(layout.showServer, type != 0) << type;
    }
}

TEST(LocalLogRulesTest, GroupAndCameraConcernSomeSubTypes)
{
    const struct
    {
        int logType;
        int subType;
        bool related;
    } cases[] = {
        {0, -1, true}, {0, 0, true},   {0, 3, true},   {0, 1202, true}, {0, 1, false},  {0, 4, false},
        {0, 5, false}, {0, 7, false},  {0, 8, false},  {1, -1, true},   {1, 2, true},   {1, 8, true},
        {1, 0, false}, {1, 13, false}, {2, -1, false}, {2, 0, false},   {3, -1, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsRelatedWithStream(c.logType, c.subType), c.related) << c.logType << "/" << c.subType;
    }
}

// A column keeps the form's width while its labels can give up what a grown field took.
TEST(LocalLogRulesTest, FilterColumnsShareWidthsAndKeepTheFormsWidth)
{
    struct Case
    {
        int widestField;
        int labelNeed;
        LocalLogRules::FilterColumnWidths expected;
    };
    const Case cases[] = {
        {160, 60, {110, 160}},   // the form's
        {120, 60, {110, 160}},   // a field is never narrower than the form's
        {187, 80, {83, 187}},    // the labels give up the 27 px the field grew
        {187, 95, {95, 187}},    // ... but not below what their texts need
        {300, 70, {70, 300}},    // the column then widens by what the labels cannot give
        {160, 125, {125, 160}},  // a label word wider than the form's label widens the labels
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.widestField << " " << c.labelNeed);
        const LocalLogRules::FilterColumnWidths got = LocalLogRules::FilterColumn(c.widestField, c.labelNeed);
        EXPECT_EQ(got.label, c.expected.label);
        EXPECT_EQ(got.field, c.expected.field);
    }
}

TEST(LocalLogRulesTest, OnlyThePagesIconsAreActionIcons)
{
    EXPECT_TRUE(IsActionIconPath(QStringLiteral(":/images/MenuBar/Video.png")));
    EXPECT_TRUE(IsActionIconPath(QStringLiteral(":images/MainView/Preview/snapshot.png")));
    for (const char* path : {"/dev/zero", "", ":/images/MainView/Preview/snapshot.png", "/tmp/Video.png"})
    {
        EXPECT_FALSE(IsActionIconPath(QString::fromLatin1(path))) << path;
    }
}
}  // namespace
