#pragma once
// The calendar side of the playback page: the record-day marks (day ticks of kind 0) of the shown
// month for the tree's current camera, found by the record-days check thread, and the time a click
// on a day shows on the time bar.
//
// Threads: GUI thread only; the check thread reports by its queued SignalCheckFinish.

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include "Handle.h"
#include "Stream.h"

class CCalendarWidget;
class CCheckRemoteFileExistThread;

namespace Kestrel {
class CPlaybackRemote;
}

class CPlaybackDayMarks : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRecordDayTick = 0;

    // Neither is owned; the check thread may be null (no marks are then looked for).
    CPlaybackDayMarks(CCalendarWidget* calendar, CCheckRemoteFileExistThread* check, QObject* parent = nullptr);

    // Asks for the days of the shown month of the camera; an empty camera removes the marks.
    void OnCheckRemoteFile(const Kestrel::CHandle<Kestrel::CStream>& stream);
    // Puts the days found on the calendar.
    void OnRemoteCheckFinish();
    void RemoveMarks();

    // Noon of the clicked day inside the playback object's last searched range; invalid when the
    // object is null or has no camera.
    static QDateTime ClickedTime(Kestrel::CPlaybackRemote* remote, const QDate& date);

private:
    QPointer<CCalendarWidget> m_pCalendar;
    QPointer<CCheckRemoteFileExistThread> m_pCheck;
};
