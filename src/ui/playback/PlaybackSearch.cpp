/*
 * Searches recordings for the checked cameras or for a dropped selection and fills playback
 * windows with them. Both entry points check the request, give the windows new remotes, grow the
 * layout, store the conditions, prepare the time bar's rows and run the search thread behind a
 * modal busy box; then the windows may start to play. Conditions and results travel through the
 * shared CPlayBackWidgetPrivate, from which OnSearchFinished draws the bar. The busy box keeps the
 * event loop running, so m_bSearching blocks a second search and delays the reset of windows whose
 * cameras are leaving.
 */
#include "PlaybackSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

#include "BusinessInterfaceMgr.h"
#include "CalendarWidget.h"
#include "ChaseDialog.h"
#include "Channel.h"
#include "Device.h"
#include "DeviceAbilityMgr.h"
#include "DeviceMgr.h"
#include "InterfaceSplitManager.h"
#include "MultiTimeSlider.h"
#include "OperationLogRow.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackGroupModel.h"
#include "PlaybackRemote.h"
#include "PlaybackSearchRules.h"
#include "PlaybackSearchThread.h"
#include "Singleton.h"
#include "SynPlaybackRemote.h"
#include "TextConvert.h"
#include "UserMgr.h"

using Kestrel::CChannel;
using Kestrel::CHandle;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;

namespace {
constexpr int kPlaybackPermission = 7;
constexpr int kQueryLog = 800;

CBusinessInterfaceMgr* Facade()
{
    return CBusinessInterfaceMgr::m_sInstance;
}

// Passes an empty handle through as an empty channel, so callers test only the result.
CHandle<CChannel> ChannelOf(const CHandle<CStream>& stream)
{
    return stream.IsEmpty() ? CHandle<CChannel>() : stream->GetChannel();
}

bool IsZero(const CHandle<CStream>& stream)
{
    const CHandle<CChannel> channel = ChannelOf(stream);
    return !channel.IsEmpty() && channel->GetChannelType() == CChannel::CHANNEL_ZERO;
}
}  // namespace

namespace PlaybackSearch {
// Does nothing when the channel or device can't be found, or when the device is already logged in.
void LogInDevice(const CHandle<CStream>& stream)
{
    const CHandle<CChannel> channel = ChannelOf(stream);
    if (channel.IsEmpty())
    {
        return;
    }
    CHandle<Kestrel::CDevice> device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->FindDevice(channel);
    if (!device.IsEmpty() && !device->IsLogin())
    {
        device->Login();  // a failed login shows as a failed search
    }
}

void InitCardCheckBox(CPlaybackGroupModel* model, QCheckBox* box, QLineEdit* line)
{
    if (model == nullptr || box == nullptr || line == nullptr)
    {
        return;
    }
    // Both controls start disabled and are enabled again only from the rules' answer below.
    box->setEnabled(false);
    line->setEnabled(false);
    std::vector<bool> atm;
    for (const QModelIndex& index : model->CheckedStreamIndexes())
    {
        const CHandle<CChannel> channel = ChannelOf(model->GetHStreamByIndex(index));
        // A camera without a channel counts as not being an ATM device.
        atm.push_back(!channel.IsEmpty() && Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsATMDevice(
                                                channel->GetHostDeviceData().DVRType));
    }
    // The tick is read here, before it may be cleared below.
    const PlaybackRules::CardControls controls = PlaybackRules::CardControlsFor(atm, box->isChecked());
    if (!controls.boxEnabled)
    {
        box->setChecked(false);
    }
    if (controls.clearLine)
    {
        line->clear();
    }
    box->setEnabled(controls.boxEnabled);
    line->setEnabled(controls.lineEnabled);
}

// A window whose remote no longer has a camera is also returned, whatever the list holds; a window
// without a remote is not. The result is a plain list, so the lock is released before the caller
// acts on the windows.
std::vector<int> WindowsOf(CPlayBackWidgetPrivate* d, const QList<CHandle<CStream>>& streams)
{
    std::vector<int> windows;
    QMutexLocker lock(&d->m_mutex);
    for (auto it = d->m_mapPlaybackRemote.cbegin(); it != d->m_mapPlaybackRemote.cend(); ++it)
    {
        const CHandle<CStream> stream = it.value() != nullptr ? it.value()->GetStream() : CHandle<CStream>();
        if (it.value() != nullptr && (stream.IsEmpty() || streams.contains(stream)))
        {
            windows.push_back(int(it.key()));
        }
    }
    return windows;
}
}  // namespace PlaybackSearch

CPlaybackSearch::CPlaybackSearch(CPlayBackWidgetPrivate* d, const CPlaybackSearchControls& controls,
                                 CPlaybackSearchHooks hooks, QObject* parent)
    : QObject(parent), m_pPrivate(d), m_controls(controls), m_hooks(std::move(hooks))
{
    if (m_controls.model != nullptr)
    {
        connect(m_controls.model, &CPlaybackGroupModel::SignalStreamsLeaving, this, &CPlaybackSearch::OnStreamsLeaving);
    }
}

CPlaybackSearch::~CPlaybackSearch() = default;

// A ticked box that is disabled doesn't count.
bool CPlaybackSearch::CardOn() const
{
    return m_controls.card != nullptr && m_controls.card->isChecked() && m_controls.card->isEnabled();
}

// An empty handle is refused without asking the user manager.
bool CPlaybackSearch::MayPlayBack(const CHandle<CStream>& stream)
{
    return !stream.IsEmpty() && Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(
                                    kPlaybackPermission, stream->GetLSH());
}

void CPlaybackSearch::TellRefused(const CHandle<CStream>& stream) const
{
    if (Facade() == nullptr)
    {
        return;
    }
    const QString name = stream.IsEmpty() ? QString() : qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
    Facade()->ShowInformationAtScreenRightBottom(
        name + QLatin1Char(' ') + PlaybackRules::RefusalText(PlaybackRules::SearchRefusal::NoPermission),
        m_controls.page);
}

// Returns true once a search has run, even if the user cancelled it; false means that it never
// started.
bool CPlaybackSearch::OnSearchPlayback()
{
    CPlaybackGroupModel* model = m_controls.model;
    if (model == nullptr || m_bSearching)
    {
        return false;
    }
    std::vector<CHandle<CStream>> cameras;
    int refused = -1;
    for (const QModelIndex& index : model->CheckedStreamIndexes())
    {
        const CHandle<CStream> stream = model->GetHStreamByIndex(index);
        // Keeps the position of the first camera without the right; after that no more are asked.
        // If the third and fourth of four cameras lack it, two are already in the list at the
        // third, so refused becomes 2.
        if (refused < 0 && !MayPlayBack(stream))
        {
            refused = int(cameras.size());
        }
        cameras.push_back(stream);
    }
    const QString cardText = m_controls.cardNumber != nullptr ? m_controls.cardNumber->text() : QString();
    const PlaybackRules::SearchRefusal refusal =
        PlaybackRules::CheckSearchRequest(int(cameras.size()), refused, CardOn(), cardText);
    if (refusal != PlaybackRules::SearchRefusal::None)
    {
        if (refusal == PlaybackRules::SearchRefusal::NoPermission)
        {
            // refused is a valid position in cameras here and names the camera in the notice.
            TellRefused(cameras[size_t(refused)]);
            return false;
        }
        const QString text = PlaybackRules::RefusalText(refusal);
        if (!text.isEmpty() && Facade() != nullptr)
        {
            Facade()->ShowInformationAtScreenRightBottom(text, m_controls.page);
        }
        return false;
    }
    CPlayBackWidgetPrivate* d = m_pPrivate;
    d->m_nSearchCount = int(cameras.size());
    AssignCameras(d->m_nSelectWnd, cameras);
    // The first number is how many windows must exist: three cameras from window 2 on need windows
    // 0 to 4, so 5.
    GrowLayout(d->m_nSelectWnd + int(cameras.size()), int(cameras.size()));
    // The conditions come before PrepareRows, which reads the record type stored here.
    SetConditions();
    // The first window is kept apart because the selected window may change while the busy box
    // runs; playing below uses the kept one.
    d->m_nSearchFirstWnd = d->m_nSelectWnd;
    for (int w : PlaybackRules::AssignWindows(d->m_nSearchFirstWnd, d->m_nSearchCount))
    {
        PrepareRows(w);
    }
    const bool accepted = RunSearch(AllFile);
    // The second argument tells a search from the tree's checks (true) from a drop (false).
    const PlaybackRules::SearchEnd end = PlaybackRules::SearchEndFor(accepted, true, d->m_nSearchCount);
    if (end.uncheckTree)
    {
        // The checked rows are collected before the loop starts, so unchecking them doesn't
        // disturb it.
        for (const QModelIndex& index : model->CheckedStreamIndexes())
        {
            model->setData(index, int(Qt::Unchecked), Qt::CheckStateRole);
        }
    }
    if (end.play && m_hooks.playWindow)
    {
        for (int w : PlaybackRules::AssignWindows(d->m_nSearchFirstWnd, d->m_nSearchCount))
        {
            m_hooks.playWindow(w);
        }
    }
    return true;
}

// Searches the selected camera rows, not the checked ones, and places them from window first on.
// As in OnSearchPlayback, true means that a search ran, not that it was accepted.
bool CPlaybackSearch::OnSearchSelected(int first)
{
    CPlaybackGroupModel* model = m_controls.model;
    if (model == nullptr || m_controls.view == nullptr || m_bSearching || first < 0)
    {
        return false;
    }
    const QString cardText = m_controls.cardNumber != nullptr ? m_controls.cardNumber->text() : QString();
    // A card number of blanks only counts as empty.
    if (CardOn() && cardText.trimmed().isEmpty())
    {
        if (Facade() != nullptr)
        {
            Facade()->ShowInformationAtScreenRightBottom(
                PlaybackRules::RefusalText(PlaybackRules::SearchRefusal::EmptyCard), m_controls.page);
        }
        return false;
    }
    CPlayBackWidgetPrivate* d = m_pPrivate;
    QModelIndexList selected = m_controls.view->selectionModel()->selectedIndexes();
    // Puts the cameras in row order instead of the order in which the user selected them.
    std::sort(selected.begin(), selected.end());
    // Group rows carry no camera and are passed over.
    std::vector<CHandle<CStream>> cameras;
    // Runs parallel to cameras: entry k tells whether camera k is on a zero channel.
    std::vector<bool> zero;
    for (const QModelIndex& index : selected)
    {
        if (CPlaybackGroupModel::IsStreamRow(index))
        {
            cameras.push_back(model->GetHStreamByIndex(index));
            zero.push_back(IsZero(cameras.back()));
        }
    }
    // A negative answer refuses the drop. Otherwise it is how many cameras, from the front of the
    // list, are given a window.
    const int assigned = PlaybackRules::DropAssignCount(zero);
    if (assigned < 0)
    {
        return false;
    }
    // A drop asks for the right as the Search button does.
    for (int k = 0; k < assigned; ++k)
    {
        if (!MayPlayBack(cameras[size_t(k)]))
        {
            TellRefused(cameras[size_t(k)]);
            return false;
        }
    }
    d->m_nSearchFirstWnd = first;
    // Counted before the list is cut, so the layout, the bar's rows and playing cover the whole
    // selection, while only the first assigned cameras get a new remote.
    d->m_nSearchCount = int(cameras.size());
    cameras.resize(size_t(assigned));
    AssignCameras(first, cameras);
    GrowLayout(first + d->m_nSearchCount, d->m_nSearchCount);
    SetConditions();
    for (int w : PlaybackRules::AssignWindows(first, d->m_nSearchCount))
    {
        PrepareRows(w);
    }
    const bool accepted = RunSearch(AllFile);
    const PlaybackRules::SearchEnd end = PlaybackRules::SearchEndFor(accepted, false, d->m_nSearchCount);
    if (end.play && m_hooks.playWindow)
    {
        for (int w : PlaybackRules::AssignWindows(first, d->m_nSearchCount))
        {
            m_hooks.playWindow(w);
        }
    }
    return true;
}

// Each window gets a new remote, even if it had one. It is installed first, then the window is
// bound to the camera, then the synchronous player may learn of it.
void CPlaybackSearch::AssignCameras(int first, const std::vector<CHandle<CStream>>& cameras)
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    const std::vector<int> windows = PlaybackRules::AssignWindows(first, int(cameras.size()));
    for (size_t k = 0; k < windows.size(); ++k)
    {
        const int w = windows[k];
        const CHandle<CStream>& stream = cameras[k];
        auto* remote = new CPlaybackRemote();
        if (m_hooks.installRemote)
        {
            m_hooks.installRemote(w, remote);
        }
        if (m_hooks.bindWindow)
        {
            m_hooks.bindWindow(w, stream);
        }
        // The log row needs the camera's ids, so an empty handle writes none.
        if (!stream.IsEmpty())
        {
            Kestrel::tagOperationLog row = BusinessLog::NewRow(
                static_cast<enum Kestrel::tagOperationLog::LogType>(kQueryLog), tr("Remote Recording Files Query"));
            row.GroupLSH = stream->GetHostGroupData().LSH;
            row.StreamLSH = stream->GetLSH();
            BusinessLog::AddRow(row);
        }
        // Only windows 0 to 3 join synchronous playback.
        if (w <= 3 && d->m_pSynPlayback != nullptr)
        {
            d->m_pSynPlayback->AddPlaybackRemote(remote, m_hooks.playWndId ? m_hooks.playWndId(w) : nullptr);
        }
    }
}

// n is the number of windows that must exist, cameras the number searched now. The synchronous box
// takes the rules' answer even when the layout stays as it is.
void CPlaybackSearch::GrowLayout(int n, int cameras)
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    QCheckBox* syn = d->m_pSynchronousChkBox;
    CInterfaceSplitManager* split = d->m_pSplitManager;
    const int current = split != nullptr ? int(split->GetCurrentSplitType()) : 0;
    const PlaybackRules::LayoutGrowth growth = PlaybackRules::GrowLayout(
        current, n, cameras, syn != nullptr && syn->isEnabled(), syn != nullptr && syn->isChecked());
    if (growth.grows && split != nullptr)
    {
        split->ReDisplay(CInterfaceSplitManager::SplitType(growth.splitType));
    }
    if (syn != nullptr)
    {
        syn->setEnabled(growth.synEnabled);
    }
}

// Stores what the search looks for. The chosen days count in full, so a single day runs from its
// begin to its end; without a calendar it is today.
void CPlaybackSearch::SetConditions()
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    QDate first = QDate::currentDate();
    QDate last = first;
    if (m_controls.calendar != nullptr)
    {
        m_controls.calendar->GetSelectedDate(first, last);
    }
    d->m_tBeginTime = PlaybackRules::DayBegin(first);
    d->m_tEndTime = PlaybackRules::DayEnd(last);
    // The bar's range is worked out apart from the search times, because it also takes in the days
    // other windows were searched for.
    QDate barFirst;
    QDate barLast;
    GetRangDate(barFirst, barLast);
    if (d->m_pTimeSlider != nullptr)
    {
        d->m_pTimeSlider->SetTimeRange(barFirst, barLast);
    }
    // With the card search off the number is emptied, so one from an earlier search doesn't
    // linger.
    d->m_strCardNo =
        CardOn() ? qKestrel::ConvertFromUnicodeQString(m_controls.cardNumber->text(), false) : std::string();
    // With no type selected, all types are searched.
    d->m_nRecordType = m_controls.recordType != nullptr && m_controls.recordType->currentIndex() >= 0
                           ? m_controls.recordType->currentData(Qt::UserRole).toInt()
                           : PlaybackRules::kAllTypes;
}

// Old rows of the window go first, so a repeated search doesn't add them twice. SetConditions must
// have run, since the stored record type decides which rows appear.
void CPlaybackSearch::PrepareRows(int i)
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    CMultiTimeSlider* bar = d->m_pTimeSlider;
    QComboBox* types = m_controls.recordType;
    if (bar == nullptr)
    {
        return;
    }
    bar->ClearTimeLevel(i);
    if (types != nullptr)
    {
        if (d->m_nRecordType == PlaybackRules::kAllTypes)
        {
            for (int k = 0; k < types->count(); ++k)
            {
                const int code = types->itemData(k, Qt::UserRole).toInt();
                // The entry for all types is a choice in the box, not a kind of recording, so it
                // gets no row.
                if (code != PlaybackRules::kAllTypes)
                {
                    bar->AddTimeLevel(i, types->itemIcon(k), types->itemText(k), code);
                }
            }
        }
        else
        {
            // The index is valid here: without a selection, SetConditions stores kAllTypes and the
            // branch above is taken.
            const int current = types->currentIndex();
            bar->AddTimeLevel(i, types->itemIcon(current), types->itemText(current), d->m_nRecordType);
            // Types 1 and 2 also bring rows for 3 and 4 if the box lists them. Choosing 2 gives
            // rows 2, 3 and 4; choosing 3 gives only row 3.
            if (d->m_nRecordType == 1 || d->m_nRecordType == 2)
            {
                for (int code : {3, 4})
                {
                    const int k = types->findData(code, Qt::UserRole);
                    if (k >= 0)
                    {
                        bar->AddTimeLevel(i, types->itemIcon(k), types->itemText(k), code);
                    }
                }
            }
        }
    }
    if (d->IsSupportTag(i))
    {
        bar->AddTimeLevel(i, QIcon(QStringLiteral(":images/public/Timeslider/IconTag.png")), tr("Tag"),
                          PlaybackRules::kTagLevel);
    }
    if (d->IsSupportSmart(i))
    {
        bar->AddTimeLevel(i, QIcon(QStringLiteral(":images/public/Timeslider/IconSmart.png")), tr("Smart Search"),
                          PlaybackRules::kSmartLevel);
    }
}

// The thread object lives on this stack frame, which is sound only because RunBehindBusyBox
// doesn't return before the thread has finished. The queued connection makes OnSearchFinished run
// on the GUI thread.
bool CPlaybackSearch::RunSearch(int flags)
{
    CPlaybackSearchThread thread(m_pPrivate, QFlags<SearchFileType>(flags));
    connect(&thread, &CPlaybackSearchThread::SendWriteOver, this, &CPlaybackSearch::OnSearchFinished,
            Qt::QueuedConnection);
    return RunBehindBusyBox(thread, m_controls.page, this);
}

// Returns whether the box was accepted. By then the thread has ended, its finish signal has been
// handled and delayed resets are done. finished is the object whose queued slots are to run before
// the return.
bool CPlaybackSearch::RunBehindBusyBox(CPlaybackSearchThread& thread, QWidget* parent, QObject* finished)
{
    ChaseDialog* box = m_hooks.makeBusyBox
                           ? m_hooks.makeBusyBox(parent, &thread)
                           : new ChaseDialog(parent, QStringLiteral(":/images/Loading.gif"), tr("Search..."), true);
    connect(&thread, &CPlaybackSearchThread::SendWriteOver, box, &ChaseDialog::SetStopChase, Qt::QueuedConnection);
    connect(box, &ChaseDialog::SignalCancel, &thread, &CPlaybackSearchThread::OnStopThread);
    // Set before exec(), whose event loop can deliver clicks, drops and row removals during the
    // search.
    m_bSearching = true;
    thread.StartThread();
    const bool accepted = box->exec() == QDialog::Accepted;
    delete box;
    // After a cancel the thread may still be busy, as the request to stop doesn't end it at once.
    if (!thread.isFinished())
    {
        // The window in progress finishes; the GUI goes on meanwhile.
        QEventLoop loop;
        QTimer poll;
        // Checks every 20 ms in a local event loop; calling wait() right away would freeze the GUI
        // until the thread is done.
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (thread.isFinished())
            {
                loop.quit();
            }
        });
        poll.start(20);
        loop.exec();
    }
    thread.wait();
    // The finish signal queued by the thread reaches its receiver before the search ends here.
    QCoreApplication::sendPostedEvents(finished, QEvent::MetaCall);
    // Must be cleared before OnStreamsLeaving below, which would otherwise put the cameras back on
    // the waiting list.
    m_bSearching = false;
    // Copied and emptied first, so the list is ready for new entries while the windows are reset.
    const QList<CHandle<CStream>> leaving = m_leaving;
    m_leaving.clear();
    OnStreamsLeaving(leaving);
    return accepted;
}

void CPlaybackSearch::OnSearchFinished()
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    CMultiTimeSlider* bar = d->m_pTimeSlider;
    if (bar == nullptr)
    {
        return;
    }
    // The whole bar is cleared and drawn again from the three maps, so spans from an earlier
    // search don't remain beside the new ones.
    bar->ClearAllTimeRectSeries();
    bar->AddTime(d->m_mapRecordPairs);
    bar->AddTime(d->m_mapSmartPairs);
    bar->AddTime(d->m_mapTagPairs);
}

// Gives the days the time bar should show, from the chosen days and the ranges other windows were
// searched with.
void CPlaybackSearch::GetRangDate(QDate& first, QDate& last) const
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    QDate chosenFirst = QDate::currentDate();
    QDate chosenLast = chosenFirst;
    if (m_controls.calendar != nullptr)
    {
        m_controls.calendar->GetSelectedDate(chosenFirst, chosenLast);
    }
    std::vector<PlaybackRules::SearchedRange> others;
    for (auto it = d->m_mapPlaybackRemote.cbegin(); it != d->m_mapPlaybackRemote.cend(); ++it)
    {
        // The selected window is left out, so its earlier range has no say beside the newly chosen
        // days.
        if (int(it.key()) == d->m_nSelectWnd || it.value() == nullptr)
        {
            continue;
        }
        long begin = 0;
        long end = 0;
        int type = 0;
        Kestrel::LockedType::Type locked = Kestrel::LockedType::ALL;
        std::string card;
        // Only begin and end are used; the other variables are there because the call fills them
        // too.
        it.value()->GetFindRecordCondition(begin, end, type, locked, card);
        others.push_back({time_t(begin), time_t(end)});
    }
    PlaybackRules::RangeDays(chosenFirst, chosenLast, others, first, last);
}

// The hook runs before the shared data of the window is cleared.
void CPlaybackSearch::ResetWindow(int w)
{
    if (m_hooks.resetWindow)
    {
        m_hooks.resetWindow(w);
    }
    m_pPrivate->ClearOne(w);
}

void CPlaybackSearch::OnStreamsLeaving(const QList<CHandle<CStream>>& streams)
{
    // This test matters: WindowsOf also returns windows whose remote has no camera, so an empty
    // list would still reset those.
    if (streams.isEmpty())
    {
        return;
    }
    // The search thread may be working with these windows' remotes, so the cameras wait in
    // m_leaving until RunBehindBusyBox has seen the thread end.
    if (m_bSearching)
    {
        m_leaving.append(streams);
        return;
    }
    for (int w : PlaybackSearch::WindowsOf(m_pPrivate, streams))
    {
        ResetWindow(w);
    }
}
