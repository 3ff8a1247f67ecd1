/*
 * Drives instant playback for the page's selected window and marks recording days in the calendar.
 * A search started here reports back through the connections made in ConnectPlayWnd, which redraw
 * the time slider and, for a full search, start playback; clicks on the slider go back to the
 * selected window's playback. Separately, a worker looks for the days of one month, and its queued
 * finish puts ticks on the calendar. Both paths end in asynchronous results, so each handler
 * checks again that the window it served is still the selected one. m_pPlaybackSearch is the
 * search the slider is drawn from.
 */
#include "MainViewInstantBar.h"

#include <QDateTime>

#include <vector>

#include "BusinessInterfaceMgr.h"
#include "CalendarLabel.h"
#include "CalendarWidget.h"
#include "CheckRemoteFileExistThread.h"
#include "DateTimePair.h"
#include "InstantPlayback.h"
#include "ItemType.h"
#include "MainViewBarSeams.h"
#include "PreviewPlayWnd.h"
#include "TagName.h"
#include "TagTimeSlider.h"

using Kestrel::CHandle;
using Kestrel::CStream;

namespace {
// Setting and clearing use the same tick value, so ResetCheckResoult takes away what
// OnRemoteCheckFinish has put there.
constexpr int kRecordDayTick = 0;

// The entry's key; false when the handle is empty or the entry went.
bool StreamKey(const CHandle<CStream>& stream, unsigned& key)
{
    if (stream.IsEmpty())
    {
        return false;
    }
    // A handle can be non-empty although its entry is gone, and using it then throws. The
    // exception becomes a plain false, and key keeps its old value.
    try
    {
        key = stream->GetLSH();
        return true;
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
}

QDateTime FromSeconds(long t)
{
    // The result is in local time, so a date taken from it is the local day.
    return QDateTime::fromSecsSinceEpoch(qint64(t));
}

CBusinessInterfaceMgr* Facade()
{
    return CBusinessInterfaceMgr::m_sInstance;
}
}  // namespace

CMainViewInstantBar::CMainViewInstantBar(IMainViewBarPage* page, CCalendarLabel* date, CTagTimeSlider* slider,
                                         QWidget* previewCtrl, QObject* parent)
    : QObject(parent),
      m_pPage(page),
      m_pDate(date),
      m_pTimeSlider(slider),
      m_pFramePreViewCtrl(previewCtrl),
      m_pCheckThread(std::make_unique<CCheckRemoteFileExistThread>())
{
    // The finish can come from the worker thread, while the slot touches widgets, so the call has
    // to be queued to the GUI thread. The connection is made before InitThread so that no finish
    // is missed.
    connect(m_pCheckThread.get(), &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CMainViewInstantBar::OnRemoteCheckFinish, Qt::QueuedConnection);
    m_pCheckThread->InitThread();
    if (m_pTimeSlider != nullptr)
    {
        connect(m_pTimeSlider, qOverload<time_t>(&CTimeSlider::MouseClick), this,
                &CMainViewInstantBar::OnTimeSliderClicked);
        connect(m_pTimeSlider, &CTagTimeSlider::SignalDelTag, this, &CMainViewInstantBar::OnSlotDelTag);
        connect(m_pTimeSlider, &CTagTimeSlider::SignalSetTagLable, this, &CMainViewInstantBar::OnModifyTagName);
        connect(m_pTimeSlider, &CTimeSlider::MouseEnter, this, &CMainViewInstantBar::OnEnterTimeSliderArea);
        connect(m_pTimeSlider, &CTimeSlider::MouseLeave, this, &CMainViewInstantBar::OnLeaveTimeSliderArea);
    }
    if (m_pDate != nullptr)
    {
        connect(m_pDate, &CCalendarLabel::clicked, this, &CMainViewInstantBar::OnCalenderClick);
        connect(m_pDate->GetCalendarWidget(), &CCalendarWidget::CurrentPageChanged, this,
                &CMainViewInstantBar::OnCalcPageChanged);
    }
}

CMainViewInstantBar::~CMainViewInstantBar()
{
    // The worker is shut down here, while the object is still whole; its unique_ptr is released
    // only after this body.
    m_pCheckThread->UninitThread();
}

CInstantPlayback* CMainViewInstantBar::InstantOf(CPreviewPlayWnd* wnd)
{
    // A null window, a window without playback and playback of another class all give null, so
    // callers need to test only the result.
    return wnd != nullptr ? dynamic_cast<CInstantPlayback*>(wnd->GetInstantPlayback()) : nullptr;
}

std::vector<QMetaObject::Connection> CMainViewInstantBar::ConnectPlayWnd(CPreviewPlayWnd* wnd)
{
    std::vector<QMetaObject::Connection> connections;
    connections.push_back(
        connect(wnd, &CPreviewPlayWnd::SwitchToPlayBack, this, &CMainViewInstantBar::OnSearchPlayBackFile));
    connections.push_back(
        connect(wnd, &CPreviewPlayWnd::SignalStartCheckRemoteFile, this, &CMainViewInstantBar::OnCheckRemoteFile));
    connections.push_back(
        connect(wnd, &CPreviewPlayWnd::SignalResetCalenderStatus, this, &CMainViewInstantBar::OnResetCheckResoult));
    if (CInstantPlayback* playback = InstantOf(wnd))
    {
        // The window may be deleted before its search finishes. The guarded pointer is then null,
        // which both handlers below turn away.
        QPointer<CPreviewPlayWnd> guarded(wnd);
        connections.push_back(
            connect(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish, this, [this, guarded](int index) {
                // The sign of index picks the handler: -1 only redraws the slider while playback
                // goes on, whereas 0 or more begins playback from the start time.
                if (index < 0)
                {
                    RefreshTags(guarded.data());
                }
                else
                {
                    SetPlaybackSearchFinishState(guarded.data());
                }
            }));
    }
    return connections;
}

bool CMainViewInstantBar::SearchPlayBackFile()
{
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    CInstantPlayback* playback = InstantOf(wnd);
    if (playback == nullptr)
    {
        return false;
    }
    // The search shown so far is stopped before the pointer moves on, even when it belongs to
    // another window.
    if (m_pPlaybackSearch != nullptr)
    {
        m_pPlaybackSearch->StopSearch();
    }
    playback->StopPlayback();
    // The pointer must be set before the search starts, because the finish handlers draw from
    // m_pPlaybackSearch and not from the window they are given.
    m_pPlaybackSearch = playback->GetPlaybackPtr();
    CHandle<CStream> camera = wnd->GetPreviewStream();
    QDate day = m_pDate != nullptr ? m_pDate->getDate() : QDate::currentDate();
    if (!m_pPlaybackSearch->StartSearch(camera, day))
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(tr("Search failed!"), m_pPage->PageWidget());
        return false;
    }
    return true;
}

void CMainViewInstantBar::SetPlaybackSearchFinishState(CPreviewPlayWnd* wnd)
{
    // The selection may have changed while the search ran. Such a late result neither draws on the
    // slider nor starts playback; ShowPlaybackOf can draw it later.
    if (wnd == nullptr || !m_pPage->IsPageWindow(wnd) || wnd != m_pPage->GetSelectedPlayWnd())
    {
        return;
    }
    CInstantPlayback* playback = InstantOf(wnd);
    if (playback == nullptr)
    {
        return;
    }
    if (m_pTimeSlider != nullptr)
    {
        m_pTimeSlider->Reset();
    }
    SetPlayBackSlider(m_pPlaybackSearch);
    playback->OnUpdateDownLoadTag();
    playback->RecordPlaybackStartTime();
    playback->PlaybackFromStartTime();
}

void CMainViewInstantBar::RefreshTags(CPreviewPlayWnd* wnd)
{
    // A null window gives a null playback, so that test has to come before the others. The
    // window's search must also still be the current one, or the slider would be redrawn from a
    // different search.
    CInstantPlayback* playback = InstantOf(wnd);
    if (playback == nullptr || !m_pPage->IsPageWindow(wnd) || wnd != m_pPage->GetSelectedPlayWnd() ||
        playback->GetPlaybackPtr() != m_pPlaybackSearch || m_pTimeSlider == nullptr)
    {
        return;
    }
    m_pTimeSlider->Reset();
    SetPlayBackSlider(m_pPlaybackSearch);
}

// Turns the search's files and tags into begin and end pairs for the slider. A file with m_tBegin
// 3600 and m_tEnd 7200 becomes one entry an hour long. Entries are added to the slider, so callers
// reset it first.
void CMainViewInstantBar::SetPlayBackSlider(CPlayBackSearch* search)
{
    if (search == nullptr || m_pTimeSlider == nullptr)
    {
        return;
    }
    std::vector<PlaybackFilePtr> files;
    search->GetResult(files);
    QList<CDateTimePair> entries;
    for (const PlaybackFilePtr& file : files)
    {
        entries.append(CDateTimePair(FromSeconds(file->m_tBegin), FromSeconds(file->m_tEnd)));
    }
    m_pTimeSlider->OnSetCurTime(FromSeconds(long(search->GetStartSearchTime())).date());
    m_pTimeSlider->AddTime(entries);

    std::vector<PlaybackFilePtr> tags;
    if (search->GetTagFiles(tags))
    {
        QList<CDateTimePair> tagEntries;
        for (const PlaybackFilePtr& tag : tags)
        {
            CDateTimePair entry(FromSeconds(tag->m_tBegin), FromSeconds(tag->m_tEnd));
            // The tag's name is converted from the device's form for display and kept with the
            // entry under its own role. OnModifyTagName converts the other way.
            entry.SetData(qKestrel::TagNameFromDevice(tag->m_strFileName), qKestrel::ROLE_TAG_NAME);
            tagEntries.append(entry);
        }
        m_pTimeSlider->AddTagTime(tagEntries);
    }
}

// Starts no search, but draws what the window's own search already holds. A search of another
// window is stopped, while one that is already current is left running. For a window without
// playback the slider stays as it is.
void CMainViewInstantBar::ShowPlaybackOf(CPreviewPlayWnd* wnd)
{
    CInstantPlayback* playback = InstantOf(wnd);
    if (playback == nullptr)
    {
        return;
    }
    if (m_pPlaybackSearch != nullptr && m_pPlaybackSearch != playback->GetPlaybackPtr())
    {
        m_pPlaybackSearch->StopSearch();
    }
    if (m_pTimeSlider != nullptr)
    {
        m_pTimeSlider->Reset();
    }
    m_pPlaybackSearch = playback->GetPlaybackPtr();
    SetPlayBackSlider(m_pPlaybackSearch);
}

void CMainViewInstantBar::SetTimeSlider(long t)
{
    if (m_pTimeSlider != nullptr)
    {
        m_pTimeSlider->OnPlayTime(FromSeconds(t));
    }
}

void CMainViewInstantBar::OnTimeSliderClicked(time_t t)
{
    CInstantPlayback* playback = InstantOf(m_pPage->GetSelectedPlayWnd());
    if (playback == nullptr)
    {
        return;
    }
    // The slider is moved to the clicked time before playback is asked to start from that same
    // time.
    SetTimeSlider(long(t));
    playback->StartPlayBack(long(t));
}

void CMainViewInstantBar::OnSlotDelTag(time_t t)
{
    CInstantPlayback* playback = InstantOf(m_pPage->GetSelectedPlayWnd());
    if (playback == nullptr || m_pPlaybackSearch == nullptr)
    {
        return;
    }
    // Deleting is refused while a tag download runs; the user is told to stop the download, and
    // nothing is changed.
    if (playback->IsDownloadTag())
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Please stop download tag first."), m_pPage->PageWidget(),
                                                     false);
        return;
    }
    m_pPlaybackSearch->Remote()->DeleteLabelFiles(long(t));
    // The slider is drawn from the search's results, so the search runs again after the deletion
    // to bring them up to date.
    m_pPlaybackSearch->ReStartSearch();
}

void CMainViewInstantBar::OnModifyTagName(const QString& name, time_t t)
{
    if (m_pPlaybackSearch == nullptr)
    {
        return;
    }
    m_pPlaybackSearch->Remote()->ModifyLabelFile(qKestrel::TagNameToDevice(name), long(t));
}

void CMainViewInstantBar::OnEnterTimeSliderArea()
{
    if (m_pTimeSlider != nullptr)
    {
        m_pTimeSlider->ShowMaxsize();
    }
    if (m_pFramePreViewCtrl != nullptr)
    {
        m_pFramePreViewCtrl->hide();
    }
}

void CMainViewInstantBar::OnLeaveTimeSliderArea()
{
    if (m_pTimeSlider != nullptr)
    {
        m_pTimeSlider->ShowNormalSize();
    }
    // The starting value does not count by itself: the tool bar comes back only if the page
    // reports a current item and its type is below ITEM_CLIPS. Otherwise it stays hidden after the
    // mouse has left.
    qKestrel::ItemType type = qKestrel::ITEM_GROUP;
    if (m_pFramePreViewCtrl != nullptr && m_pPage->GetCurrentItemType(type) && type < qKestrel::ITEM_CLIPS)
    {
        m_pFramePreViewCtrl->show();
    }
}

void CMainViewInstantBar::SetCalenderDate(const QDate& date)
{
    if (m_pDate != nullptr)
    {
        // The calendar gets the date before SetCurrentDate runs, because a search started there
        // reads its day from m_pDate.
        m_pDate->GetCalendarWidget()->SetSelectedDate(date);
    }
    SetCurrentDate(date);
}

void CMainViewInstantBar::SetCurrentDate(const QDate& date)
{
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    if (wnd == nullptr)
    {
        return;
    }
    if (m_pTimeSlider != nullptr)
    {
        m_pTimeSlider->Reset();
        m_pTimeSlider->OnSetCurTime(date);
    }
    CInstantPlayback* playback = InstantOf(wnd);
    // Choosing the day that was already searched starts nothing new. The slider has been reset by
    // then in either case.
    if (wnd->IsPreviewing() && playback != nullptr && date != playback->GetSearchDate())
    {
        // Only a window in state 1 searches the new day at once. In any other state just the
        // month's marks are asked for again.
        if (wnd->GetWndState() == 1)
        {
            // The date is not passed on: SearchPlayBackFile reads m_pDate, which must already hold
            // it.
            SearchPlayBackFile();
        }
        CheckRemoteFile();
    }
}

void CMainViewInstantBar::CheckRemoteFile()
{
    ResetCheckResoult();
    if (m_pDate == nullptr)
    {
        return;
    }
    CCalendarWidget* calendar = m_pDate->GetCalendarWidget();
    CheckOneMonthRemoteFile(calendar->YearShown(), calendar->MonthShown(), false);
}

void CMainViewInstantBar::OnCheckRemoteFile()
{
    ResetCheckResoult();
    if (m_pDate == nullptr)
    {
        return;
    }
    CCalendarWidget* calendar = m_pDate->GetCalendarWidget();
    // Unlike CheckRemoteFile, this passes force as true to the worker.
    CheckOneMonthRemoteFile(calendar->YearShown(), calendar->MonthShown(), true);
}

void CMainViewInstantBar::OnCalcPageChanged(int year, int month)
{
    ResetCheckResoult();
    // The month comes from the signal's arguments, so the calendar is not asked which page it
    // shows.
    CheckOneMonthRemoteFile(year, month, false);
}

void CMainViewInstantBar::ResetCheckResoult()
{
    if (m_pDate != nullptr)
    {
        m_pDate->GetCalendarWidget()->RemoveAllDayTick(kRecordDayTick);
    }
}

void CMainViewInstantBar::CheckOneMonthRemoteFile(int year, int month, bool force)
{
    // Cleared first, so that when the request is turned down below, the late finish of an earlier
    // one cannot put marks back on the calendar that was just emptied.
    m_bCheckAsked = false;
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    unsigned key = 0;
    // The order matters: the window is tested for null before it is used, and StreamKey fails for
    // a camera that no longer exists. Year and month are checked before a date is built from them.
    if (wnd == nullptr || !wnd->IsPreviewing() || !StreamKey(wnd->GetPreviewStream(), key) || year < 1 || year > 9999 ||
        month < 1 || month > 12)
    {
        return;
    }
    // The range covers the whole month, both ends included. For 2024 and 2, first is 1 February,
    // daysInMonth is 29, and adding 28 days gives 29 February.
    const QDate first(year, month, 1);
    m_pCheckWnd = wnd;
    m_nCheckStreamKey = key;
    m_bCheckAsked = true;
    // A request the worker's last search answers is reported at once; the finish is queued here.
    m_pCheckThread->StartCheck(first, first.addDays(first.daysInMonth() - 1), wnd->GetPreviewStream(), force);
}

void CMainViewInstantBar::OnRemoteCheckFinish()
{
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    unsigned key = 0;
    // The finish signal carries no arguments, so the remembered request is compared with what is
    // selected now. The key is needed besides the window because the same window may have switched
    // to another camera meanwhile. If the asked window was deleted, m_pCheckWnd is null and
    // matches no window.
    if (!m_bCheckAsked || m_pDate == nullptr || wnd == nullptr || wnd != m_pCheckWnd || !wnd->IsPreviewing() ||
        !StreamKey(wnd->GetPreviewStream(), key) || key != m_nCheckStreamKey)
    {
        return;
    }
    std::vector<QDate> days;
    m_pCheckThread->GetExistFileDate(days);
    CCalendarWidget* calendar = m_pDate->GetCalendarWidget();
    for (const QDate& day : days)
    {
        calendar->SetDayTick(day, kRecordDayTick);
    }
}
