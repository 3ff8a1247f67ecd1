// The browsers' rules: search span, size texts, suffixes and the targets of a save as.
#include <gtest/gtest.h>

#include <QDateTime>

#include "LocalCaptureRules.h"

using namespace LocalCapture;

namespace {
QDateTime At(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

struct SpanCase
{
    const char* name;
    const char* start;
    const char* stop;
    SpanCheck expected;
};

TEST(LocalCaptureRulesTest, SearchSpanIsAtMostOneCalendarMonth)
{
    const SpanCase rows[] = {
        {"equal_times", "2024-03-05 10:00:00", "2024-03-05 10:00:00", SPAN_OK},
        {"month_end_clamped_to_leap_day", "2024-01-31 10:00:00", "2024-02-29 10:00:00", SPAN_OK},
        {"one_second_past_the_clamped_day", "2024-01-31 10:00:00", "2024-02-29 10:00:01", SPAN_OVER_MONTH},
        {"exactly_one_month", "2024-03-15 00:00:00", "2024-04-15 00:00:00", SPAN_OK},
        {"across_the_year", "2023-12-20 08:00:00", "2024-01-20 08:00:01", SPAN_OVER_MONTH},
        {"stop_before_start", "2024-03-05 10:00:01", "2024-03-05 10:00:00", SPAN_STOP_BEFORE_START},
    };
    for (const SpanCase& row : rows)
    {
        EXPECT_EQ(CheckSearchSpan(At(row.start), At(row.stop)), row.expected) << row.name;
    }
}

TEST(LocalCaptureRulesTest, SizeTextsOfTheToolTips)
{
    const std::pair<uint32_t, unsigned> kb[] = {{0, 1}, {1023, 1}, {1024, 1}, {2047, 1}, {2048, 2}, {5242880, 5120}};
    for (const auto& row : kb)
    {
        EXPECT_EQ(SnapshotSizeKB(row.first), row.second) << row.first;
    }
    const std::pair<uint64_t, const char*> mb[] = {
        {0, "0.01"}, {10485, "0.01"}, {1572864, "1.50"}, {1048576, "1.00"}, {5000000000ULL, "4768.37"}};
    for (const auto& row : mb)
    {
        EXPECT_EQ(ClipSizeMB(row.first), QString::fromLatin1(row.second)) << row.first;
    }
}

TEST(LocalCaptureRulesTest, SuffixesChangeOnlyAtTheEndOfTheFileName)
{
    EXPECT_EQ(SwapSuffix(QStringLiteral("/v/Lobby.mp4/clip.mp4"), QStringLiteral(".mp4"), QStringLiteral(".jpg")),
              QStringLiteral("/v/Lobby.mp4/clip.jpg"));
    EXPECT_EQ(SwapSuffix(QStringLiteral("/v/a.jpg.d/clip.jpg"), QStringLiteral(".jpg"), QStringLiteral(".mp4")),
              QStringLiteral("/v/a.jpg.d/clip.mp4"));
    EXPECT_EQ(SwapSuffix(QStringLiteral("/v/clip.MP4"), QStringLiteral(".mp4"), QStringLiteral(".jpg")),
              QStringLiteral("/v/clip.MP4"))
        << "case-sensitive";
    EXPECT_EQ(SwapSuffix(QStringLiteral("/v/x.mp4/"), QStringLiteral(".mp4"), QStringLiteral(".jpg")),
              QStringLiteral("/v/x.mp4/"));

    EXPECT_EQ(WithDefaultSuffix(QStringLiteral("/t/copy"), true), QStringLiteral("/t/copy.jpg"));
    EXPECT_EQ(WithDefaultSuffix(QStringLiteral("/t/copy"), false), QStringLiteral("/t/copy.mp4"));
    EXPECT_EQ(WithDefaultSuffix(QStringLiteral("/t/copy.png"), true), QStringLiteral("/t/copy.png"));
}

TEST(LocalCaptureRulesTest, FolderTargetsGetASlashAndNeverShareAName)
{
    const QStringList sources = {QStringLiteral("/a/one.jpg"), QStringLiteral("/b/one.jpg"),
                                 QStringLiteral("/c/two.jpg"), QStringLiteral("/d/one.jpg"),
                                 QStringLiteral("/e/plain")};
    const QStringList expected = {QStringLiteral("/t/one.jpg"), QStringLiteral("/t/one (2).jpg"),
                                  QStringLiteral("/t/two.jpg"), QStringLiteral("/t/one (3).jpg"),
                                  QStringLiteral("/t/plain")};
    EXPECT_EQ(FolderTargets(QStringLiteral("/t"), sources), expected);
    EXPECT_EQ(FolderTargets(QStringLiteral("/t/"), sources), expected);
}

TEST(LocalCaptureRulesTest, SnapshotChooserStartsInTheNewestDatedFolder)
{
    const struct
    {
        const char* name;
        const char* capture;
        QStringList folders;
        const char* start;
    } rows[] = {
        {"newest_date", "/cap/", {"20261228", "20261229", "20250101"}, "/cap/20261229/"},
        {"other_folders_ignored", "/cap", {"backup", "2026122", "20261399", "20261201"}, "/cap/20261201/"},
        {"no_dated_folder", "/cap/", {"backup"}, "/cap/"},
        {"none_at_all", "/cap", {}, "/cap/"},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(LocalCapture::SnapshotStartFolder(QString::fromLatin1(row.capture), row.folders),
                  QString::fromLatin1(row.start))
            << row.name;
    }
}

TEST(LocalCaptureRulesTest, MailLimitIsFiveMebibytes)
{
    EXPECT_TRUE(MailSizeAllowed(5242880));
    EXPECT_FALSE(MailSizeAllowed(5242881));
}
}  // namespace
