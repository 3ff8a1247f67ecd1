/*
 * Maps a downloader state to a Reaction that starts from the struct's do-nothing defaults, and
 * answers the dialog's small questions on cell index, button and title. Nothing is kept between
 * calls, so each answer rests on the arguments alone.
 */
#include "EventDownloadRules.h"

#include <QCoreApplication>

namespace EventDownloadRules {
Reaction ReactionTo(int state)
{
    Reaction r;
    switch (state)
    {
        case StateStarted:
            r.begins = true;
            break;
        case StateStopped:
            r.ends = true;
            r.cell = Cell::Stopped;
            // QT_TRANSLATE_NOOP only marks the literal for extraction; the pointer still holds the
            // source text.
            r.status = QT_TRANSLATE_NOOP("CEventSearchDownLoad", "Manual Stop");
            r.fileLink = true;
            r.spaceText = true;
            break;
        case StateFinished:
            r.ends = true;
            r.message = QT_TRANSLATE_NOOP("CEventSearchDownLoad", "Download Completed.");
            break;
        case StateException:
            r.ends = true;
            r.cell = Cell::Stopped;
            r.status = QT_TRANSLATE_NOOP("CEventSearchDownLoad", "Download Exception");
            r.message = QT_TRANSLATE_NOOP("CEventSearchDownLoad", "Download Exception");
            break;
        case StateFileStarted:
            r.cell = Cell::Current;
            r.status = QT_TRANSLATE_NOOP("CEventSearchDownLoad", "Downloading");
            break;
        case StateFileFinished:
            r.cell = Cell::Current;
            r.status = QT_TRANSLATE_NOOP("CEventSearchDownLoad", "Download Completed");
            r.untick = true;
            r.fileLink = true;
            break;
        // An unlisted state keeps the defaults and so changes nothing.
        default:
            break;
    }
    return r;
}

int StatusIndex(int index, int count)
{
    // With count 3, indexes 0 to 2 pass and 3 gives -1; count 0 rejects every index.
    return index >= 0 && index < count ? index : -1;
}

bool DownloadOffered(bool busy, int headerState)
{
    return !busy && headerState != 0;
}

QString DialogTitle(const QString& word, const QString& windowTitle)
{
    return word + QLatin1Char('(') + windowTitle.trimmed() + QLatin1Char(')');
}

}  // namespace EventDownloadRules
