/*
 * Turns a failure cause and an errno into the sentence a download screen shows. TextFor picks an
 * untranslated literal and tells through two flags which placeholders it holds; Describe
 * translates that literal and fills them in. DescribeNotKept and DescribeEnd build on Describe to
 * add the files that were left out, and Notice puts a window title in front of a finished text.
 * For an unknown cause Describe returns an empty string, which DescribeEnd relies on.
 */
#include "DownloadFailureRules.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace DownloadFailureRules {
Text TextFor(int cause, int error)
{
    // Whatever file could not be written or made: a full disk is said as such.
    const bool writesFile =
        cause == CauseWriteFailed || cause == CauseNextFileNotStarted || cause == CauseMp4CopyFailed;
    // Tested ahead of the switch so that these two errors win over a cause's own text: cause 4
    // with ENOSPC gives the disk-full sentence, cause 4 with EIO the MP4 one. A failed rename is
    // not part of writesFile and keeps its own text even on ENOSPC.
    if (writesFile && (error == ENOSPC || error == EDQUOT))
    {
        // The macro returns the literal unchanged and only marks it for translation, so its
        // context must match the one Describe passes to translate().
        return {QT_TRANSLATE_NOOP("DownloadFailure", "Download Exception: the disk is full."), false};
    }
    switch (cause)
    {
        case CauseWriteFailed:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download Exception: the file could not be written (%1)."),
                    true};
        case CauseConnectionLost:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download Exception: the connection to the device was lost."),
                    false};
        case CauseNextFileNotStarted:
            // Zero means that no system error came with the cause, so this sentence has no
            // placeholder and withReason stays false.
            if (error == 0)
            {
                return {
                    QT_TRANSLATE_NOOP("DownloadFailure", "Download Exception: the device did not start the next file."),
                    false};
            }
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download Exception: the next file could not be made (%1)."),
                    true};
        case CauseMp4CopyFailed:
            if (error == 0)
            {
                return {QT_TRANSLATE_NOOP("DownloadFailure",
                                          "Download Exception: the recording cannot be stored as MP4; it is kept "
                                          "in the stream format."),
                        false};
            }
            return {QT_TRANSLATE_NOOP("DownloadFailure",
                                      "Download Exception: the MP4 file could not be written (%1); the recording is "
                                      "kept in the stream format."),
                    true};
        case CauseRenameFailed:
            return {QT_TRANSLATE_NOOP("DownloadFailure",
                                      "Download Exception: the finished file could not be given its name (%1); it is "
                                      "kept as %2."),
                    true, true};
        case CauseThreadNotStarted:
            if (error == 0)
            {
                return {
                    QT_TRANSLATE_NOOP("DownloadFailure", "Download Exception: the download thread could not start."),
                    false};
            }
            return {
                QT_TRANSLATE_NOOP("DownloadFailure", "Download Exception: the download thread could not start (%1)."),
                true};
        case CauseCameraOffline:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download stopped: the camera went offline."), false};
        case CauseCameraDeleted:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download stopped: the camera was deleted."), false};
        case CauseDeviceLoggedOut:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download stopped: the device was logged out."), false};
        case CauseDeviceDeleted:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download stopped: the device was deleted."), false};
        case CauseCameraChanged:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download stopped: the window now plays another camera."),
                    false};
        case CauseWindowCleared:
            return {QT_TRANSLATE_NOOP("DownloadFailure", "Download stopped: the window no longer plays a camera."),
                    false};
        case CauseFileNotReadable:
            return {QT_TRANSLATE_NOOP("DownloadFailure",
                                      "Download Exception: the recording of %1 could not be read and was not kept."),
                    false, true};
        default:
            // The null text pointer is what Describe tests for.
            return {};
    }
}

QString Describe(int cause, int error, const QString& path)
{
    const Text text = TextFor(cause, error);
    if (text.text == nullptr)
    {
        return QString();
    }
    const QString translated = QCoreApplication::translate("DownloadFailure", text.text);
    if (!text.withReason)
    {
        // A single arg() fills the lowest-numbered placeholder, so a text with a path but no
        // reason has to use %1 for the path.
        return text.withPath ? translated.arg(path) : translated;
    }
    char buffer[256] = {};
    // This form of strerror_r may return a string of its own and leave the buffer untouched, so
    // the returned pointer is read, not the buffer.
    const char* reason = strerror_r(error != 0 ? error : EIO, buffer, sizeof(buffer));
    const QString reasonText = QString::fromLocal8Bit(reason);
    // The two-argument arg() replaces both placeholders in one pass, so a percent sign inside the
    // reason is not taken for a placeholder.
    return text.withPath ? translated.arg(reasonText, path) : translated.arg(reasonText);
}

QString DescribeNotKept(const QString& notKeptTimes)
{
    return notKeptTimes.isEmpty() ? QString() : Describe(CauseFileNotReadable, 0, notKeptTimes);
}

QString DescribeEnd(int cause, int error, const QString& path, const QString& notKeptTimes)
{
    const QString own = Describe(cause, error, path);
    // For cause 11 the path argument is what the sentence names, so adding the second sentence
    // would report unread files twice.
    if (notKeptTimes.isEmpty() || cause == CauseFileNotReadable)
    {
        return own;
    }
    const QString lost = DescribeNotKept(notKeptTimes);
    // Cause 2 with times gives the connection sentence, a space and the not-read sentence; cause 0
    // with times gives the not-read sentence alone.
    return own.isEmpty() ? lost : own + QLatin1Char(' ') + lost;
}

QString Notice(const QString& windowTitle, const QString& text)
{
    // A title made only of spaces counts as none, so the notice does not begin with a blank.
    const QString title = windowTitle.trimmed();
    return title.isEmpty() ? text : title + QLatin1Char(' ') + text;
}
}  // namespace DownloadFailureRules
