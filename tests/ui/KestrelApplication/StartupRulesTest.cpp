// The start-up's decisions without widgets, and the splash screen.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include <ctime>

#include "ClientConfigMgr.h"
#include "Error.h"
#include "SplashScreen.h"
#include "StartupRules.h"

using namespace KestrelStartup;

// Checks the start-up's decisions against fixed inputs and expected results, mostly by calling the
// functions of KestrelStartup directly without running the client. Tables hold the cases, so a new
// one is usually just a new row. Two tests go beyond plain values: the open file test changes the
// limit of the test process itself, and the splash test shows a window and examines its pixels.
struct DesktopCase
{
    // Used as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    QList<QRect> screens;
    bool accepted;
};

class Desktop : public ::testing::TestWithParam<DesktopCase>
{
};

TEST_P(Desktop, AcceptsWhenSomeScreenIsWideAndSomeIsTall)
{
    EXPECT_EQ(IsDesktopLargeEnough(GetParam().screens), GetParam().accepted);
}

// Position counts as well as size, and width and height may come from different screens. In
// small_screen_placed_far_right one screen reaches 300 + 800 = 1100 across and the other 600 + 200
// = 800 down, which passes. two_narrow_screens reaches 1200 down but only 800 across, which does
// not.
INSTANTIATE_TEST_SUITE_P(
    Screens, Desktop,
    ::testing::Values(DesktopCase{"no_screen", {}, false},
                      DesktopCase{"exactly_1024_by_768", {QRect(0, 0, 1024, 768)}, true},
                      DesktopCase{"one_row_short", {QRect(0, 0, 1024, 767)}, false},
                      DesktopCase{"offscreen_800_by_600", {QRect(0, 0, 800, 600)}, false},
                      DesktopCase{"wide_one_and_tall_other", {QRect(0, 0, 1280, 700), QRect(1280, 0, 800, 800)}, true},
                      DesktopCase{
                          "small_screen_placed_far_right", {QRect(300, 0, 800, 600), QRect(0, 600, 300, 200)}, true},
                      DesktopCase{"two_narrow_screens", {QRect(0, 0, 800, 600), QRect(0, 600, 800, 600)}, false}),
    [](const ::testing::TestParamInfo<DesktopCase>& info) { return std::string(info.param.name); });

TEST(DamagedDatabase, PrimaryCodeOfExtendedCodesAndOnlyForDatabaseErrors)
{
    EXPECT_EQ(SQLitePrimaryCode(11), 11);
    // The primary code is the low byte of an extended one: 267 = 256 + 11, 523 = 2 * 256 + 11 and
    // 779 = 3 * 256 + 11.
    for (int extended : {267, 523, 779})
    {
        EXPECT_EQ(SQLitePrimaryCode(extended), 11) << extended;
        EXPECT_TRUE(IsDamagedDatabase(Kestrel::CError(3, "x", extended))) << extended;
    }
    EXPECT_FALSE(IsDamagedDatabase(Kestrel::CError(3, "x", 5)));
    // 266 is 256 + 10, so its primary code is 10 and not 11. The two checks below do carry 11, but
    // with kinds 2 and 4, and the code counts only with kind 3.
    EXPECT_FALSE(IsDamagedDatabase(Kestrel::CError(3, "x", 266)));
    EXPECT_FALSE(IsDamagedDatabase(Kestrel::CError(2, "x", 11)));
    EXPECT_FALSE(IsDamagedDatabase(Kestrel::CError(4, "x", 11)));
}

TEST(FatalText, OneTextPerKindWithItsCodes)
{
    const QString memory = QStringLiteral("Failed to allocate memory, please restart the program.");
    // For kind 6 the second code does not change the text. Kind 3 shows the second code alone, and
    // kind 4 shows both.
    EXPECT_EQ(FatalErrorText(Kestrel::CError(6, "x", 1)), memory);
    EXPECT_EQ(FatalErrorText(Kestrel::CError(6, "x", 0)), memory);
    EXPECT_EQ(FatalErrorText(Kestrel::CError(6, "x", 12)), memory);
    EXPECT_EQ(FatalErrorText(Kestrel::CError(3, "x", 19)),
              QStringLiteral("Capture a database exception, please restart the program. Error code: 19."));
    EXPECT_EQ(FatalErrorText(Kestrel::CError(4, "x", 8)),
              QStringLiteral("Capture to an unknown error, please restart the program. The first level error code: 4. "
                             "The second level error code: 8."));
}

TEST(LogLevel, DecimalSettingElseZero)
{
    EXPECT_EQ(LogLevelOf(nullptr), 0);
    const struct
    {
        const char* value;
        int level;
    } rows[] = {{"3", 3}, {" 2 ", 2}, {"", 0}, {"abc", 0}, {"0x3", 0}, {"1.5", 0}};
    // Blanks around the number are ignored, but the rest must be a whole decimal number: "1.5"
    // gives 0, not 1, and "0x3" is not read as hexadecimal.
    for (const auto& row : rows)
    {
        ClientConfig setting;
        setting.SetKey(QStringLiteral("LogLevel"));
        setting.SetValue(QString::fromLatin1(row.value));
        EXPECT_EQ(LogLevelOf(&setting), row.level) << row.value;
    }
}

TEST(Splash, PercentagesOfTheSeventeenPages)
{
    QList<int> shown;
    for (int i = 0; i < 17; ++i)
    {
        // The index starts at 0 and the current page counts as done, with the fraction dropped:
        // page 0 gives 100 / 17 = 5, page 8 gives 900 / 17 = 52 and page 16 gives 100.
        shown << SplashPercent(i, 17);
    }
    EXPECT_EQ(shown, (QList<int>{5, 11, 17, 23, 29, 35, 41, 47, 52, 58, 64, 70, 76, 82, 88, 94, 100}));
}

TEST(OpenFileLimit, SoftLimitRaisedToTheHardOneAtMost2048AndNeverLowered)
{
    const struct
    {
        rlim_t soft;
        rlim_t hard;
        rlim_t expected;
    } rows[] = {
        {1024, 4096, 2048},           // raised
        {1024, 1500, 1500},           // up to the hard limit only
        {4096, 8192, 4096},           // never lowered
        {1024, RLIM_INFINITY, 2048},  // no hard limit
        {RLIM_INFINITY, RLIM_INFINITY, RLIM_INFINITY},
        {2048, 2048, 2048},
    };
    // The rows follow max(soft, min(hard, 2048)): 1024/1500 gives 1500, while 4096/8192 stays at
    // 4096.
    for (const auto& row : rows)
    {
        EXPECT_EQ(RaisedOpenFileLimit(row.soft, row.hard), row.expected) << row.soft << "/" << row.hard;
    }
    // The limits depend on the machine, so they are read before the call and the expected value is
    // worked out from them.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    ASSERT_TRUE(RaiseOpenFileLimit());
    rlimit after{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &after), 0);
    EXPECT_EQ(after.rlim_cur, RaisedOpenFileLimit(before.rlim_cur, before.rlim_max));
    EXPECT_EQ(after.rlim_max, before.rlim_max);
}

TEST(ExceptionLog, TwoLinesWithTheLocalTime)
{
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so month 1 is February.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 1;
    local.tm_mday = 28;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 58;
    // Lets mktime decide whether daylight saving applies, so the same local time comes back in the
    // text.
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    // An empty second text still gets its line, hence the two line breaks at the end. A time of
    // -1, which mktime returns on failure, is written as zeros below.
    EXPECT_EQ(ExceptionLogText(when, "CError: disk full", ""), "2026-02-28 23:59:58 CError: disk full\n\n");
    EXPECT_EQ(ExceptionLogText(-1, "bad_alloc: std::bad_alloc", "Preview 3"),
              "0000-00-00 00:00:00 bad_alloc: std::bad_alloc\nPreview 3\n");
}

TEST(SplashScreen, MessageDrawnInItsBandAndAClickDoesNotHideIt)
{
    QPixmap picture(500, 300);
    picture.fill(Qt::white);
    CSplashScreen splash(picture);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    // A QRect made from two points includes both corners, so the band is 475 - 24 + 1 = 452 wide
    // and 274 - 235 + 1 = 40 high.
    EXPECT_EQ(splash.MessageRect(), QRect(QPoint(24, 235), QPoint(500 - 25, 274)));
    splash.SetMessageInfo(QStringLiteral("Init Client...(5%)"), Qt::AlignCenter, QColor(168, 169, 170));
    EXPECT_EQ(splash.MessageText(), QStringLiteral("Init Client...(5%)"));
    // The picture is plain white, so a pixel of another colour must come from the message.
    const QImage drawn = splash.grab().toImage();
    bool textInBand = false;
    bool textOutside = false;
    for (int y = 0; y < drawn.height(); ++y)
    {
        for (int x = 0; x < drawn.width(); ++x)
        {
            if (drawn.pixelColor(x, y) != Qt::white)
            {
                (splash.MessageRect().contains(x, y) ? textInBand : textOutside) = true;
            }
        }
    }
    EXPECT_TRUE(textInBand);
    EXPECT_FALSE(textOutside);
    // Qt's own QSplashScreen hides on a mouse press, so this fails if that default behaviour
    // returns.
    QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(splash.isVisible());
}
