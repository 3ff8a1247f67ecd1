// What a download screen says of a download that broke off, cause by cause, as a table.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "DownloadFailureRules.h"

namespace {
using namespace DownloadFailureRules;

// Compares the three parts of TextFor's answer: the template and the two flags that say whether a
// reason and a path go into it. The templates are still unfilled here, with %1 and %2 in them;
// Describe, tested below, fills them.
TEST(DownloadFailureRulesTest, EachCauseHasItsText)
{
    struct Case
    {
        // Goes into SCOPED_TRACE, so a failed check names its row.
        const char* name;
        int cause;
        // The errno left by the failure, 0 when there was none.
        int error;
        const char* text;  // null: the screen's own "Download Exception"
        // True in the rows whose template takes the system's text of the errno, which is then %1.
        bool withReason;
        // With a reason the path is %2, as in the rename text; alone it is %1, as in the text of a
        // recording that could not be read.
        bool withPath;
    };
    // One text for several causes: a failed write, a next file that could not be made and a failed
    // MP4 copy all expect it with ENOSPC. EDQUOT counts as a full disk too, for the write and the
    // copy.
    const char* const kFull = "Download Exception: the disk is full.";
    const char* const kWrite = "Download Exception: the file could not be written (%1).";
    const char* const kLost = "Download Exception: the connection to the device was lost.";
    const char* const kNotStarted = "Download Exception: the device did not start the next file.";
    const char* const kNotMade = "Download Exception: the next file could not be made (%1).";
    // Expected when the MP4 copy fails with errno 0, so that no system error can be quoted. With
    // EIO the next text is expected, which does quote one.
    const char* const kNoMp4 =
        "Download Exception: the recording cannot be stored as MP4; it is kept in the stream format.";
    const char* const kMp4Write =
        "Download Exception: the MP4 file could not be written (%1); the recording is kept in the stream format.";
    const char* const kRename =
        "Download Exception: the finished file could not be given its name (%1); it is kept as %2.";
    // The same split as for MP4: errno 0 gives this text without a reason, EAGAIN the next one
    // with it.
    const char* const kNoThread = "Download Exception: the download thread could not start.";
    const char* const kNoThreadWhy = "Download Exception: the download thread could not start (%1).";
    const char* const kOffline = "Download stopped: the camera went offline.";
    const char* const kCameraGone = "Download stopped: the camera was deleted.";
    const char* const kLoggedOut = "Download stopped: the device was logged out.";
    const char* const kDeviceGone = "Download stopped: the device was deleted.";
    const char* const kCameraChanged = "Download stopped: the window now plays another camera.";
    const char* const kWindowCleared = "Download stopped: the window no longer plays a camera.";
    // Here %1 takes the times of the recording through the path argument, not a reason, hence
    // withPath without withReason in its rows.
    const char* const kNotRead = "Download Exception: the recording of %1 could not be read and was not kept.";
    // Rows pair a cause with errnos that must and must not change its text. A failed write moves
    // from kWrite to kFull at ENOSPC, while a lost connection keeps kLost at the same errno. The
    // last two rows pass 14 and -1 as causes and expect what CauseUnknown gives: no text and both
    // flags false.
    const Case cases[] = {
        {"unknown", CauseUnknown, 0, nullptr, false, false},
        {"unknown_with_an_error", CauseUnknown, ENOSPC, nullptr, false, false},
        {"no_space", CauseWriteFailed, ENOSPC, kFull, false, false},
        {"quota", CauseWriteFailed, EDQUOT, kFull, false, false},
        {"io_error", CauseWriteFailed, EIO, kWrite, true, false},
        {"file_too_large", CauseWriteFailed, EFBIG, kWrite, true, false},
        {"read_only", CauseWriteFailed, EROFS, kWrite, true, false},
        {"write_without_errno", CauseWriteFailed, 0, kWrite, true, false},
        {"connection_lost", CauseConnectionLost, 0, kLost, false, false},
        {"connection_lost_ignores_errno", CauseConnectionLost, ENOSPC, kLost, false, false},
        {"next_file_refused_by_the_device", CauseNextFileNotStarted, 0, kNotStarted, false, false},
        {"next_file_not_made", CauseNextFileNotStarted, ENOTDIR, kNotMade, true, false},
        {"next_file_on_a_full_disk", CauseNextFileNotStarted, ENOSPC, kFull, false, false},
        {"mp4_codec_not_stored", CauseMp4CopyFailed, 0, kNoMp4, false, false},
        {"mp4_write_error", CauseMp4CopyFailed, EIO, kMp4Write, true, false},
        {"mp4_on_a_full_disk", CauseMp4CopyFailed, ENOSPC, kFull, false, false},
        {"mp4_over_quota", CauseMp4CopyFailed, EDQUOT, kFull, false, false},
        // A rename that failed names where the file is, whatever its errno (a full disk too).
        {"rename_in_a_read_only_folder", CauseRenameFailed, EACCES, kRename, true, true},
        {"rename_on_a_full_disk", CauseRenameFailed, ENOSPC, kRename, true, true},
        {"rename_without_errno", CauseRenameFailed, 0, kRename, true, true},
        {"thread_refused_to_start", CauseThreadNotStarted, 0, kNoThread, false, false},
        {"thread_not_made", CauseThreadNotStarted, EAGAIN, kNoThreadWhy, true, false},
        // A stop its owner decided says why, whatever errno was left.
        {"camera_offline", CauseCameraOffline, 0, kOffline, false, false},
        {"camera_offline_on_a_full_disk", CauseCameraOffline, ENOSPC, kOffline, false, false},
        {"camera_deleted", CauseCameraDeleted, 0, kCameraGone, false, false},
        {"device_logged_out", CauseDeviceLoggedOut, 0, kLoggedOut, false, false},
        {"device_deleted", CauseDeviceDeleted, 0, kDeviceGone, false, false},
        {"camera_changed", CauseCameraChanged, 0, kCameraChanged, false, false},
        {"window_cleared", CauseWindowCleared, 0, kWindowCleared, false, false},
        // A file not kept is named by its times, never by an errno.
        {"file_not_readable", CauseFileNotReadable, 0, kNotRead, false, true},
        {"file_not_readable_ignores_errno", CauseFileNotReadable, EIO, kNotRead, false, true},
        {"cause_out_of_range", 14, EIO, nullptr, false, false},
        {"negative_cause", -1, 0, nullptr, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Text t = TextFor(c.cause, c.error);
        // Checks only that both texts are null or neither is; the strings themselves are compared
        // when there are two of them.
        EXPECT_EQ(t.text == nullptr, c.text == nullptr);
        if (t.text != nullptr && c.text != nullptr)
        {
            EXPECT_STREQ(t.text, c.text);
        }
        EXPECT_EQ(t.withReason, c.withReason);
        EXPECT_EQ(t.withPath, c.withPath);
    }
}

// The reason is the system's text of the errno (EIO's when the write gave none); nothing is said
// for an unknown cause.
TEST(DownloadFailureRulesTest, DescribePutsTheReasonIn)
{
    EXPECT_TRUE(Describe(CauseUnknown, EIO).isEmpty());
    EXPECT_EQ(Describe(CauseWriteFailed, ENOSPC), "Download Exception: the disk is full.");
    // The reason is taken from strerror at run time, so the expectation follows the system's own
    // wording instead of a fixed string.
    EXPECT_EQ(Describe(CauseWriteFailed, EROFS),
              QString("Download Exception: the file could not be written (%1).").arg(std::strerror(EROFS)));
    // TextFor asks for a reason even at errno 0 (the write_without_errno row), so Describe has to
    // supply one; comparing with EIO pins which.
    EXPECT_EQ(Describe(CauseWriteFailed, 0), Describe(CauseWriteFailed, EIO));
    // A leftover %1 would mean that the reason was not put in. The check suits this cause only
    // because its text takes no path: a path or a list of times may bring a %1 of its own, as
    // below.
    EXPECT_FALSE(Describe(CauseWriteFailed, EIO).contains("%1"));
    // The kept file's path as it is, even with what looks like a placeholder in it.
    EXPECT_EQ(Describe(CauseRenameFailed, EACCES, "/video/20261231/Hall_Door%1_3"),
              QString("Download Exception: the finished file could not be given its name (") + std::strerror(EACCES) +
                  "); it is kept as /video/20261231/Hall_Door%1_3.");
    // The times of the files not kept go in as given.
    EXPECT_EQ(Describe(CauseFileNotReadable, 0, "2026-12-30 10:00:00 - 2026-12-30 10:00:10; 2026-12-30 10:00:20 - %1"),
              "Download Exception: the recording of 2026-12-30 10:00:00 - 2026-12-30 10:00:10; 2026-12-30 10:00:20 - "
              "%1 could not be read and was not kept.");
    // This cause's text takes no reason, so the errno passed with it must leave no trace.
    EXPECT_EQ(Describe(CauseCameraDeleted, EIO), "Download stopped: the camera was deleted.");
    EXPECT_EQ(Describe(CauseThreadNotStarted, EAGAIN),
              QString("Download Exception: the download thread could not start (%1).").arg(std::strerror(EAGAIN)));
}
// The end of a download names the files left out whatever else ended it, once.
TEST(DownloadFailureRulesTest, TheEndNamesTheFilesNotKeptBesideItsCause)
{
    const QString times = QStringLiteral("2026-12-30 10:00:00 - 10:00:10");
    const QString lost = QStringLiteral(
        "Download Exception: the recording of 2026-12-30 10:00:00 - 10:00:10 could not be read and was "
        "not kept.");
    const QString offline = QStringLiteral("Download stopped: the camera went offline.");
    struct Case
    {
        const char* name;
        int cause;
        QString path;  // the cause's own
        // The times of the files left out during the download, empty when there were none.
        QString notKept;
        // The whole expected message, empty when there is nothing to tell.
        QString told;
    };
    // When the camera went offline and files were left out, both sentences are expected, the cause
    // first, joined by one space. When the cause is CauseFileNotReadable, the same times come in
    // as path and as notKept, and the sentence must still appear only once.
    const Case cases[] = {
        {"nothing_known", CauseUnknown, QString(), QString(), QString()},
        {"a_cause_alone", CauseCameraOffline, QString(), QString(), offline},
        {"files_left_out_at_a_stop", CauseUnknown, QString(), times, lost},
        {"files_left_out_before_another_cause", CauseCameraOffline, QString(), times,
         offline + QLatin1Char(' ') + lost},
        {"the_cause_that_names_them_already", CauseFileNotReadable, times, times, lost},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The errno is 0 in all rows, so the result turns on the cause and the two strings alone.
        // std::string makes a failed comparison print readable text.
        EXPECT_EQ(DescribeEnd(c.cause, 0, c.path, c.notKept).toStdString(), c.told.toStdString());
    }
}
}  // namespace
