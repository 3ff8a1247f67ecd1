/*
 * Marks the calendar days that have records and turns a clicked day into a time. A request starts
 * the check thread for the shown month; its finish signal then replaces the old marks with the
 * days found. Calendar and thread are held by guarded pointers, which turn null when either is
 * deleted, so they are tested before use.
 */
#include "PlaybackDayMarks.h"

#include <string>
#include <vector>

#include "CalendarWidget.h"
#include "CheckRemoteFileExistThread.h"
#include "PlaybackRemote.h"
#include "PlaybackSearchRules.h"

CPlaybackDayMarks::CPlaybackDayMarks(CCalendarWidget* calendar, CCheckRemoteFileExistThread* check, QObject* parent)
    : QObject(parent), m_pCalendar(calendar), m_pCheck(check)
{
    if (check != nullptr)
    {
        connect(check, &CCheckRemoteFileExistThread::SignalCheckFinish, this, &CPlaybackDayMarks::OnRemoteCheckFinish);
    }
}

void CPlaybackDayMarks::RemoveMarks()
{
    if (m_pCalendar != nullptr)
    {
        m_pCalendar->RemoveAllDayTick(kRecordDayTick);
    }
}

void CPlaybackDayMarks::OnCheckRemoteFile(const Kestrel::CHandle<Kestrel::CStream>& stream)
{
    // No camera means no check is started, so the marks are removed here at once.
    if (stream.IsEmpty())
    {
        RemoveMarks();
        return;
    }
    if (m_pCheck == nullptr || m_pCalendar == nullptr)
    {
        return;
    }
    QDate first;
    QDate last;
    PlaybackRules::MonthRange(m_pCalendar->YearShown(), m_pCalendar->MonthShown(), first, last);
    // The call only starts the search. The present marks stay until OnRemoteCheckFinish runs.
    m_pCheck->StartCheck(first, last, stream, false);
}

void CPlaybackDayMarks::OnRemoteCheckFinish()
{
    if (m_pCalendar == nullptr || m_pCheck == nullptr)
    {
        return;
    }
    // The old marks go even when no day was found, so none of another camera or month remain.
    RemoveMarks();
    std::vector<QDate> days;
    m_pCheck->GetExistFileDate(days);
    for (const QDate& day : days)
    {
        m_pCalendar->SetDayTick(day, kRecordDayTick);
    }
}

QDateTime CPlaybackDayMarks::ClickedTime(Kestrel::CPlaybackRemote* remote, const QDate& date)
{
    if (remote == nullptr || remote->GetStream().IsEmpty())
    {
        return QDateTime();
    }
    long begin = 0;
    long end = 0;
    int type = 0;
    Kestrel::LockedType::Type locked = Kestrel::LockedType::ALL;
    std::string card;
    remote->GetFindRecordCondition(begin, end, type, locked, card);
    return PlaybackRules::CalendarClickTime(date, time_t(begin), time_t(end));
}
