#pragma once
// What a download screen tells of a download that broke off, from the cause its downloader gives
// (CStreamDownloader::GetFailure): a full disk, the device's connection lost, a write that failed
// with its reason, a next file that could not start, a file that could not be copied into MP4, a
// finished file that could not take its final name (and where it is kept), a download whose
// thread could not start, a download its owner stopped (the camera offline or deleted, the device
// logged out or deleted, its window taking another camera or none), or a file the local player
// could not read (not kept; its times named).
// No widgets: the screens show the text.
//
// Threads: stateless and pure; any thread (translated texts: the GUI thread).

#include <QString>

namespace DownloadFailureRules {
// The downloader's causes (CStreamDownloader::FailureCause).
enum Cause : int
{
    CauseUnknown = 0,
    CauseWriteFailed = 1,
    CauseConnectionLost = 2,
    CauseNextFileNotStarted = 3,
    CauseMp4CopyFailed = 4,
    CauseRenameFailed = 5,
    CauseThreadNotStarted = 6,
    CauseCameraOffline = 7,
    CauseCameraDeleted = 8,
    CauseDeviceLoggedOut = 9,
    CauseDeviceDeleted = 10,
    CauseFileNotReadable = 11,
    CauseCameraChanged = 12,
    CauseWindowCleared = 13,
};

// The text for a cause and the errno of a failed write (context "DownloadFailure"); it holds "%1"
// for the reason when withReason, and the next placeholder ("%2", or "%1" without a reason) for
// the path when withPath: the kept file's, or the times of the files not kept. text is null when
// the cause is not known: the screen says what it said before ("Download Exception").
struct Text
{
    const char* text = nullptr;
    bool withReason = false;
    bool withPath = false;
};
Text TextFor(int cause, int error);

// The translated text, the system's reason of `error` put in (EIO's when none was given) and the
// path of the kept file where the text names it; empty when the cause is not known.
QString Describe(int cause, int error, const QString& path = QString());

// What is said of the files the player could not read (their times as
// CStreamDownloader::GetNotKept gives them); empty for none.
QString DescribeNotKept(const QString& notKeptTimes);

// What the end of a download says, however it ended (an exception, a stop): its cause's text
// (Describe) and, when files the player could not read were left out (notKeptTimes, as
// CStreamDownloader::GetNotKept gives them) and the cause does not name them already, their text
// after it, one space between. Empty when neither is known.
QString DescribeEnd(int cause, int error, const QString& path, const QString& notKeptTimes);

// A download screen's notice: the window's title (its leading and trailing spaces dropped), one
// space and the text; the text alone when there is no title.
QString Notice(const QString& windowTitle, const QString& text);
}  // namespace DownloadFailureRules
