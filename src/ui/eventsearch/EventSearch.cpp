/*
 * Runs the event search page: it finds recordings by motion or alarm input, lists them and plays
 * the found cameras in four windows. A search goes from OnSearchEvent to the worker thread, whose
 * rows come back through posted events, and ends in ApplyResults, which gives the channels to the
 * windows and to m_playback. A double click, the time bar or Play then leads to StartPlaybackAt,
 * and a 500 ms clock moves the times and notices the end. m_nSearchType (0 none, 1 motion, 2 alarm
 * input) decides which removals clear the page.
 */
#include "EventSearch.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QStandardItem>
#include <QTimer>

#include <ctime>

#include "AlarmInputModel.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "ClientRestoreMgr.h"
#include "ComboModels.h"
#include "DeviceMgr.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearchDownLoad.h"
#include "EventSearchThread.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "LocalLogEvent.h"
#include "ModelManager.h"
#include "OperationLogRow.h"
#include "PlayWndGroup.h"
#include "Singleton.h"
#include "StreamPlayer.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "UiEvent.h"
#include "UiSingleton.h"
#include "UpdateEvent.h"
#include "UserMgr.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

using Kestrel::CHandle;
using Kestrel::CHandleException;
using namespace KestrelEventSearch;

namespace {
constexpr int kGroupsWithCamerasModel = 1;
// Qt leaves event types from 1000 (QEvent::User) upwards to the application. customEvent tells
// these two apart by number before it looks for LocalLogEvent, so neither may share its number
// with another event posted to the page.
constexpr int kDeviceCheckEvent = 1100;
constexpr int kMessageEvent = 1107;
constexpr int kRemotePlaybackRight = 7;
constexpr int kQueryLog = 800;
constexpr int kStartPlaybackLog = 800;
constexpr int kStopPlaybackLog = 801;
// OnDoubleClicked parses the Time column with this format, so the row texts have to match it; a
// row that does not parse starts nothing.
constexpr const char* kTimeFormat = "yyyy-MM-dd hh:mm:ss";

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// Gives 0 when there is no system configuration to ask.
int DisplayScale()
{
    if (Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        return config->GetDisplayScale();
    }
    return 0;
}
}  // namespace

CEventSearch::CEventSearch(QWidget* parent) : CEventSearch(parent, std::make_unique<CEventSearchThread>()) {}

// Takes ownership of the worker, so a caller can hand in its own. The worker gets the address of
// m_playback before Build connects its signals, and it has to be gone before that member is
// destroyed.
CEventSearch::CEventSearch(QWidget* parent, std::unique_ptr<CEventSearchThread> worker)
    : CBaseFrame(parent), m_pWorker(std::move(worker))
{
    m_pWorker->SetPlaybackEvent(&m_playback);
    m_form.setupUi(this);
    Build();
}

void CEventSearch::Build()
{
    m_pGroupModel = qobject_cast<CGroupModel*>(CModelManager::Instance()->GetModel(kGroupsWithCamerasModel));
    m_form.m_pVolumeBtn->setEnabled(false);
    connect(m_form.m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CEventSearch::OnOpenVoice);
    connect(m_form.m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CEventSearch::OnVolumeChanged);
    m_form.frameTimeSlider->ShowNormalSize();
    // The kind buttons are at most 120 px wide; their tool tips carry the texts.
    m_form.m_pRBtnMotion->setToolTip(m_form.m_pRBtnMotion->text());
    m_form.m_pRBtnInput->setToolTip(m_form.m_pRBtnInput->text());
    LeaveRoomForTheTimes();

    m_pGroupComboModel = new GroupComboModel(false);
    m_pGroupComboModel->setParent(this);
    m_pGroupComboModel->LoadGroupModel(m_pGroupModel.data());
    m_pStreamComboModel = new StreamComboModel(false);
    m_pStreamComboModel->setParent(this);
    m_pStreamComboModel->LoadStreamInfo(m_pGroupModel.data(), 0);
    m_pAlarmInputModel = new CAlarmInputModel(this);
    m_form.m_pCmbGroup->setModel(m_pGroupComboModel);
    m_form.m_pCmbStream->setModel(m_pStreamComboModel);
    m_form.m_pCmbIO->setModel(m_pAlarmInputModel);

    m_form.m_pTimeStop->setDateTime(QDateTime(m_form.m_pTimeStart->date(), QTime(23, 59, 59)));
    m_form.m_pTableEvent->SetHeaderLabels({tr("Time"), tr("Type")});
    m_form.m_pTableEvent->setColumnWidth(0, 140);
    m_form.m_pLabelIO->hide();
    m_form.m_pCmbIO->hide();
    m_form.m_pLabelStream->show();
    m_form.m_pCmbStream->show();
    GroupComboSelected(m_form.m_pCmbGroup->currentIndex());

    // This order is the window index used throughout: m_vecPlayWnd[i], m_vecPlayWndId[i] and the
    // player from GetStreamPlayer(i) belong together.
    m_vecPlayWnd = {m_form.framePlayArea1, m_form.framePlayArea2, m_form.framePlayArea3, m_form.framePlayArea4};
    m_pPlayWndGroup = new CPlayWndGroup(this);
    m_pPlayWndGroup->AddPlay(std::vector<CPlayerFrame*>(m_vecPlayWnd.begin(), m_vecPlayWnd.end()));
    m_pPlayWndGroup->NextSelectState(m_vecPlayWnd.front());
    connect(m_pPlayWndGroup, &CPlayWndGroup::Clicked, this, &CEventSearch::OnClickPlayWnd);
    const int scale = DisplayScale();
    for (CEventPlaybackPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->SetScaleType(scale);
        wnd->SetPlayBackEvent(&m_playback);
        m_vecPlayWndId.push_back(wnd->GetPlayWndId());
        connect(wnd, &CEventPlaybackPlayWnd::DoubleClicked, this, &CEventSearch::OnDoubleClickedWnd);
        connect(wnd, &CEventPlaybackPlayWnd::SignalVoiceEnableChanded, this, &CEventSearch::OnVoiceEnableChanded);
        connect(wnd, &CEventPlaybackPlayWnd::SignalVoiceStateChanged, this, &CEventSearch::OnVoiceStateChanged);
        connect(wnd, &CEventPlaybackPlayWnd::FullScreenCtrl, this, &CEventSearch::OnFullScreenCtrl);
        // Connected ahead of the page's own OnPause further down. Qt runs slots in the order of
        // connection, so each window hears of the pause before the page pauses the playback.
        connect(m_form.m_pBtnPause, &QToolButton::clicked, wnd, &CEventPlaybackPlayWnd::OnPause);
    }

    m_form.m_pSlider->Label()->SetTickLabel({QStringLiteral("1/8x"), QStringLiteral("1/4x"), QStringLiteral("1/2x"),
                                             QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x"),
                                             QStringLiteral("8x")});
    m_pPlayClock = new QTimer(this);
    m_pPlayClock->setInterval(500);
    connect(m_pPlayClock, &QTimer::timeout, this, &CEventSearch::OnUpdateTime);
    // Runs before the radio buttons and the group list are connected, so setting their first
    // values calls none of the page's slots. The clock must exist by now, because ClearPage stops
    // it.
    ResetPage();
    m_form.framePlayArea->installEventFilter(this);
    connect(m_form.frameTimeSlider, &CTimeSlider::MouseEnter, this, [this] {
        m_form.frameTimeSlider->ShowMaxsize();
        m_form.m_pFrameBtn->hide();
    });
    connect(m_form.frameTimeSlider, &CTimeSlider::MouseLeave, this, [this] {
        m_form.frameTimeSlider->ShowNormalSize();
        m_form.m_pFrameBtn->show();
    });
    connect(m_form.frameTimeSlider, qOverload<time_t>(&CTimeSlider::MouseClick), this, &CEventSearch::OnStartPlayback);
    connect(m_form.m_pSlider, &CIntervalSlider::SetMultiple, this, &CEventSearch::OnMultiple);
    connect(m_form.m_pRBtnMotion, &QRadioButton::toggled, this, &CEventSearch::OnEventSearchTypeChanged);
    connect(m_form.m_pRBtnInput, &QRadioButton::toggled, this, &CEventSearch::OnEventSearchTypeChanged);
    connect(m_form.m_pCmbGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CEventSearch::GroupComboSelected);
    connect(m_form.m_pSearchBtn, &QPushButton::clicked, this, &CEventSearch::OnSearchEvent);

    // The worker emits from its own thread, so Qt queues the calls and has to copy the arguments;
    // it can do that only for registered types.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<QList<CDateTimePair>>("QList<CDateTimePair>");
    connect(m_pWorker.get(), &CEventSearchThread::SetInfoToView, this, &CEventSearch::OnSetInfoToView);
    connect(m_pWorker.get(), &CEventSearchThread::SetTimeToView, this, &CEventSearch::OnSetTimeToView);
    connect(m_pWorker.get(), &CEventSearchThread::SendSearchError, this, &CEventSearch::OnSearchError);
    connect(m_form.m_pTableEvent, &QAbstractItemView::doubleClicked, this, &CEventSearch::OnDoubleClicked);
    connect(m_form.m_pBtnPlay, &QToolButton::clicked, this, &CEventSearch::OnPlay);
    connect(m_form.m_pBtnPause, &QToolButton::clicked, this, &CEventSearch::OnPause);
    connect(m_form.m_pBtnStop, &QToolButton::clicked, this, &CEventSearch::OnStopAll);
    connect(m_form.m_pBtnStepPlay, &QToolButton::clicked, this, &CEventSearch::OnStepPlay);
    connect(m_form.m_pBtnFullScreen, &QToolButton::clicked, this, &CEventSearch::OnFullScreenCtrl);
    if (m_pGroupModel != nullptr)
    {
        // This signal comes before the rows go, so OnRowsRemoved can still look the items up by
        // index.
        connect(m_pGroupModel.data(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &CEventSearch::OnRowsRemoved);
    }
    connect(m_pAlarmInputModel, &CAlarmInputModel::SignalAlarmRemoved, this, &CEventSearch::OnAlarmRemoved);
    // Full screen is reached from the play windows only.
    m_form.m_pBtnFullScreen->hide();
}

// Playback is stopped and the windows are reset while the form still exists. Leaving the device's
// observers keeps it from calling Update on a destroyed page, and the exception is swallowed
// because one that escapes a destructor ends the program.
CEventSearch::~CEventSearch()
{
    ResetPage();
    if (!m_hDevice.IsEmpty())
    {
        try
        {
            UnregisterWith(m_hDevice.GetObservable());
        }
        catch (const CHandleException&)
        {
        }
    }
    // The worker goes before the playback object it uses.
    m_pWorker.reset();
}

bool CEventSearch::IsPlaying() const
{
    return m_playback.IsPlaybackRunning();
}

// Asks only while something plays, and any answer other than 1 keeps the page open. ResetPage
// stops the playback but does not call Clear on m_playback, so that is done here.
bool CEventSearch::IsClose()
{
    if (IsPlaying() && CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback?"), this) != 1)
    {
        return false;
    }
    ResetPage();
    m_playback.Clear();
    m_form.m_pBtnPlay->setEnabled(false);
    return true;
}

bool CEventSearch::IsEnableSwitch()
{
    return !IsPlaying();
}

// Ends the downloads before ApplyResults hands the windows and channels out again. Without found
// files or a group, ApplyResults returns at once and leaves the windows as they are.
void CEventSearch::OnUpdate()
{
    for (size_t i = 0; i < m_vecPlayWnd.size(); ++i)
    {
        if (Kestrel::CStreamDownloader* downloader = m_playback.GetStreamDownloader(i))
        {
            downloader->StopDownload(false);
        }
    }
    ApplyResults();
}

void CEventSearch::OnClose()
{
    SetStoppedControls();
    m_pPlayClock->stop();
    StopPlayback();
}

// Leaves the buttons alone. If the clock is running, its next tick finds nothing playing, and
// OnUpdateTime then sets the stopped controls and halts it.
void CEventSearch::StopWorking()
{
    for (size_t i = 0; i < m_vecPlayWnd.size(); ++i)
    {
        if (Kestrel::CStreamDownloader* downloader = m_playback.GetStreamDownloader(i))
        {
            downloader->StopDownload(false);
        }
    }
    StopPlayback();
}

// Only posts an event and touches no widget, so it does not matter which thread the device
// notifies from; customEvent does the check on the page's thread.
void CEventSearch::Update()
{
    QCoreApplication::postEvent(this, new qKestrel::CUpdateEvent(kDeviceCheckEvent));
}

void CEventSearch::OnDisplayScaleChanged()
{
    const int scale = DisplayScale();
    for (CEventPlaybackPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->SetScaleType(scale);
    }
}

// Both radio buttons report here, one going off and one going on. Ignoring the off half gives one
// reload for each switch.
void CEventSearch::OnEventSearchTypeChanged(bool on)
{
    if (!on)
    {
        return;
    }
    const bool motion = m_form.m_pRBtnMotion->isChecked();
    m_form.m_pLabelIO->setVisible(!motion);
    m_form.m_pCmbIO->setVisible(!motion);
    m_form.m_pLabelStream->setVisible(motion);
    m_form.m_pCmbStream->setVisible(motion);
    GroupComboSelected(m_form.m_pCmbGroup->currentIndex());
}

// Which list is loaded depends on the kind of search, so this has to run when either the group or
// the kind changes. An index of -1, which Qt reports for no selection, leaves both lists
// untouched.
void CEventSearch::GroupComboSelected(int index)
{
    if (index < 0)
    {
        return;
    }
    if (m_form.m_pRBtnMotion->isChecked())
    {
        m_pStreamComboModel->LoadStreamInfo(m_pGroupModel.data(), index);
        m_form.m_pCmbStream->setModel(m_pStreamComboModel);
    }
    else
    {
        m_pAlarmInputModel->LoadAlarmInfo(m_pGroupModel.data(), index);
        m_form.m_pCmbIO->setModel(m_pAlarmInputModel);
    }
}

void CEventSearch::ResetSpeed(bool enabled)
{
    m_form.m_pSlider->Reset();
    m_form.m_pSlider->setEnabled(enabled);
}

// Play is switched on whether or not there is anything to play; ClearPage, which drops the
// results, switches it off again after this call.
void CEventSearch::SetStoppedControls()
{
    m_form.m_pBtnPlay->setEnabled(true);
    m_form.m_pBtnPause->setEnabled(false);
    m_form.m_pBtnStop->setEnabled(false);
    m_form.m_pBtnStepPlay->setEnabled(false);
    ResetSpeed(false);
}

// The row is written before the stop and only for a playback that runs, so calls from OnClose,
// OnStopAll or ClearPage with nothing playing leave no trace in the log.
void CEventSearch::StopPlayback()
{
    if (IsPlaying())
    {
        WriteLog(kStopPlaybackLog, tr("Stop Remote Playback"));
        m_playback.StopPlayback();
    }
}

// Drops the results but keeps the choices in the search form. The order matters: StopPlayback has
// to write its log row while m_uGroupLSH and m_uStreamLSH still name the old search, and Play goes
// off only after SetStoppedControls has switched it on.
void CEventSearch::ClearPage()
{
    SetStoppedControls();
    m_pPlayClock->stop();
    StopPlayback();
    m_uGroupLSH = unsigned(-1);
    m_uStreamLSH = unsigned(-1);
    m_form.m_pTableEvent->Clear();
    m_form.frameTimeSlider->Reset();
    m_form.frameTimeSlider->OnSetCurTime(m_form.m_pTimeStart->date());
    ResetSpeed(false);
    for (CEventPlaybackPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->Reset();
    }
    m_form.m_pBtnPlay->setEnabled(false);
    m_form.m_pBtnStepPlay->setEnabled(false);
    m_pStreamItem = nullptr;
    // From here on device and model changes are ignored, and showEvent may move the time bar to a
    // new day.
    m_nSearchType = 0;
}

// The kind is set before the group, so that a change of group loads cameras and not alarm inputs.
// If only the kind changes, OnEventSearchTypeChanged reloads the list.
void CEventSearch::ResetPage()
{
    ClearPage();
    m_form.m_pRBtnMotion->setChecked(true);
    m_form.m_pCmbGroup->setCurrentIndex(0);
    OfferDay(Today());
}

// The day is remembered because showEvent passes it to OffersToday, together with the times now in
// the fields, to decide whether the span is offered anew.
void CEventSearch::OfferDay(const QDate& day)
{
    m_form.m_pTimeStart->setDateTime(OfferedSpanStart(day));
    m_form.m_pTimeStop->setDateTime(OfferedSpanEnd(day));
    m_offeredDay = day;
}

void CEventSearch::LeaveRoomForTheTimes()
{
    // The left panel's width is fixed: the captions beside the lists and times take what the time
    // fields leave them (a longer caption is fitted to it), so the fields show whole.
    const QMargins margins = m_form.frameLeft->layout()->contentsMargins();
    // For example, a panel of 260 with margins of 10 and 10, a spacing of 6 and a wider time field
    // of 150 leaves 84 for the captions. A negative rest is raised to 0 below, since a widget
    // cannot have a negative maximum.
    const int room =
        m_form.frameLeft->maximumWidth() - margins.left() - margins.right() - m_form.gridLayout_2->horizontalSpacing() -
        qMax(m_form.m_pTimeStart->minimumSizeHint().width(), m_form.m_pTimeStop->minimumSizeHint().width());
    for (QLabel* caption :
         {m_form.m_pLabelGroup, m_form.m_pLabelStream, m_form.m_pLabelIO, m_form.label_3, m_form.label_4})
    {
        caption->setMaximumWidth(qMax(room, 0));
    }
}

// A function in m_today takes the place of the system date, so the day can be set from outside.
QDate CEventSearch::Today() const
{
    return m_today ? m_today() : QDate::currentDate();
}

// While a search is kept, m_nSearchType is not 0, so the time bar stays on the searched day even
// when the time fields move to the new one.
void CEventSearch::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    const QDate today = Today();
    if (!OffersToday(m_offeredDay, m_form.m_pTimeStart->dateTime(), m_form.m_pTimeStop->dateTime(), today))
    {
        return;
    }
    OfferDay(today);
    if (m_nSearchType == 0)
    {
        // No results on show: the time bar shows the day offered.
        m_form.frameTimeSlider->OnSetCurTime(today);
    }
}

// Stamps the row with the keys of the present search. After an alarm input search the camera key
// is still the unset value from ClearPage, because PrepareMotionSearch alone fills it.
void CEventSearch::WriteLog(int type, const QString& text)
{
    Kestrel::tagOperationLog row = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text);
    row.GroupLSH = m_uGroupLSH;
    row.StreamLSH = m_uStreamLSH;
    BusinessLog::AddRow(row);
}

// The span is checked and the user asked before anything is cleared, so a refused span or an
// answer of 0 leaves the old results and the playback as they were. After ClearPage, each early
// return leaves an empty page with m_nSearchType at 0.
void CEventSearch::OnSearchEvent()
{
    const long start = long(m_form.m_pTimeStart->dateTime().toSecsSinceEpoch());
    const long end = long(m_form.m_pTimeStop->dateTime().toSecsSinceEpoch());
    if (!AcceptSearchSpan(start, end))
    {
        return;
    }
    if (IsPlaying() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback and go on?"), this) == 0)
    {
        return;
    }
    ClearPage();
    const unsigned groupKey = m_form.m_pCmbGroup->currentData(Qt::UserRole).toUInt();
    CHandle<Kestrel::CGroup> group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroup(groupKey);
    if (group.IsEmpty())
    {
        return;
    }
    m_hGroup = group;
    // Both Prepare methods hand new data to the worker, so this test has to come before them: a
    // worker that still runs must not have its search changed.
    if (m_pWorker->isRunning())
    {
        return;
    }
    ForgetSearchedDevice();
    int searchType = 0;
    try
    {
        CHandle<Kestrel::CDevice> device;
        const bool motion = m_form.m_pRBtnMotion->isChecked();
        if (!(motion ? PrepareMotionSearch(group, start, end, device) : PrepareAlarmInputSearch(start, end, device)))
        {
            return;
        }
        searchType = motion ? 1 : 2;
        // The handle is kept before registering, so that ForgetSearchedDevice and the destructor
        // can undo the registration. Registering before Login lets the page hear of changes that
        // the login brings.
        m_hDevice = device;
        RegisterWith(device.GetObservable());
        if (!device->IsLogin())
        {
            device->Login();
        }
        // ClearPage has reset this key, and the log row of the query below needs it.
        m_uGroupLSH = group->GetLSH();
    }
    catch (const CHandleException&)
    {
        return;
    }
    WriteLog(kQueryLog, tr("Remote Recording Files Query"));
    RunSearch(searchType);
}

bool CEventSearch::AcceptSearchSpan(long start, long end)
{
    switch (CheckSearchSpan(start, end))
    {
        case SpanCheck::EndBeforeStart:
            Facade()->ShowInformationAtScreenRightBottom(
                QObject::tr("The start time should be earlier than  end time."), this);
            return false;
        case SpanCheck::LongerThanOneDay:
            Facade()->ShowInformationAtScreenRightBottom(
                QObject::tr("Only support the Remote Recording Files query within one day period."), this);
            return false;
        case SpanCheck::Ok:
            break;
    }
    return true;
}

// Ends the registration along with the handle, so the page watches one device at a time. If the
// handle throws, it is replaced with an empty one all the same.
void CEventSearch::ForgetSearchedDevice()
{
    if (m_hDevice.IsEmpty())
    {
        return;
    }
    try
    {
        UnregisterWith(m_hDevice.GetObservable());
    }
    catch (const CHandleException&)
    {
    }
    m_hDevice = CHandle<Kestrel::CDevice>();
}

bool CEventSearch::PrepareMotionSearch(const CHandle<Kestrel::CGroup>& group, long start, long end,
                                       CHandle<Kestrel::CDevice>& device)
{
    const int index = m_form.m_pCmbStream->currentIndex();
    // The row of the combo box serves both as the camera's index in the group and as its row below
    // the group in the model, so all three must list the cameras in the same order. With no
    // selection (-1) the handle stays empty and the method returns false.
    m_hStream = index >= 0 ? group->GetStream(static_cast<unsigned long>(index)) : CHandle<Kestrel::CStream>();
    m_pStreamItem = nullptr;
    if (m_pGroupModel != nullptr)
    {
        const QModelIndex groupIndex = m_pGroupModel->index(m_form.m_pCmbGroup->currentIndex(), 0);
        m_pStreamItem = m_pGroupModel->itemFromIndex(m_pGroupModel->index(index, 0, groupIndex));
    }
    if (m_hStream.IsEmpty())
    {
        return false;
    }
    m_uStreamLSH = m_hStream->GetLSH();
    const CHandle<Kestrel::CChannel> channel = m_hStream->GetChannel();
    if (channel.IsEmpty())
    {
        return false;
    }
    if (channel->GetChannelType() == kZeroChannelType)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Zero channel does not support this function."), this);
        return false;
    }
    device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->FindDevice(channel->GetHostDeviceData().LSH);
    if (device.IsEmpty())
    {
        return false;
    }
    m_pWorker->SetEventInfo(channel, start, end);
    return true;
}

bool CEventSearch::PrepareAlarmInputSearch(long start, long end, CHandle<Kestrel::CDevice>& device)
{
    // An invalid index yields empty values that read as 0; the isValid test below then turns the
    // search down.
    const QModelIndex item = m_pAlarmInputModel->index(m_form.m_pCmbIO->currentIndex(), 0);
    const unsigned deviceKey = item.data(CAlarmInputModel::kDeviceLshRole).toUInt();
    const unsigned number = item.data(CAlarmInputModel::kAlarmInNoRole).toUInt();
    device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->FindDevice(deviceKey);
    if (!item.isValid() || device.IsEmpty())
    {
        return false;
    }
    std::vector<CHandle<Kestrel::CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    // Emptied first, so that the input of an earlier search cannot remain when no number matches.
    // With inputs 1, 2 and 3, number 2 stops the loop at the second one, while number 7 leaves the
    // handle empty and the method returns false.
    m_hAlarmIn = CHandle<Kestrel::CAlarmIn>();
    for (const CHandle<Kestrel::CAlarmIn>& input : inputs)
    {
        if (!input.IsEmpty() && input->GetAlarmInNo() == number)
        {
            m_hAlarmIn = input;
            break;
        }
    }
    if (m_hAlarmIn.IsEmpty())
    {
        return false;
    }
    m_pWorker->SetEventInfo(m_hAlarmIn, start, end);
    return true;
}

// Holds the caller in the box's own event loop, which still delivers the posted rows to
// customEvent while the worker runs. The box lives on the stack, so m_pBusyBox is cleared before
// the method ends; Qt drops the connections to the box when it is destroyed.
void CEventSearch::RunSearch(int searchType)
{
    ChaseDialog box(this, QStringLiteral(":/images/Loading.gif"), tr("Search..."), true);
    m_pBusyBox = &box;
    connect(m_pWorker.get(), &CEventSearchThread::SendWriteOver, &box, &ChaseDialog::SetStopChase);
    connect(m_pWorker.get(), &CEventSearchThread::SignalSearchFail, &box, &ChaseDialog::OnSlotRejectChase);
    m_pWorker->StartThread();
    m_nSearchType = searchType;
    int result = box.exec();
    if (result != QDialog::Accepted && m_pWorker->isRunning())
    {
        // Cancelled: the box stays up, without its cancel, until the worker has ended; the GUI
        // thread keeps turning meanwhile.
        OnCancelEventSearch();
        // Connected before the second isRunning test. If the worker ends after that test, its
        // finished signal is queued for the loop of the box; if it has ended already, the second
        // exec is skipped, which would otherwise have no signal left to close it.
        connect(m_pWorker.get(), &QThread::finished, &box, &ChaseDialog::OnImmediatelyStopChase);
        if (m_pWorker->isRunning())
        {
            box.SetShowCancelBtn(false);
            box.SetShowCloseBtn(false);
            box.exec();
        }
        result = QDialog::Rejected;
    }
    m_pBusyBox = nullptr;
    if (result == QDialog::Accepted)
    {
        // An accepted box says only that the search went through; the channel files in m_playback
        // tell whether it found anything.
        if (!m_playback.GetChannelFiles().empty())
        {
            ApplyResults();
        }
        else
        {
            Facade()->ShowInformationAtScreenRightBottom(tr("No files to find."), this);
        }
    }
}

void CEventSearch::OnCancelEventSearch()
{
    // The worker ends at its next wait or loop test; the busy box waits for that, not the GUI.
    m_pWorker->StopThread();
}

// Posts the rows instead of adding them here; customEvent puts them in the table and then calls
// StartNow on the worker. Qt owns the event once it is posted.
void CEventSearch::OnSetInfoToView(const QList<CTreeViewItem*>& rows, int index, int total)
{
    QCoreApplication::postEvent(this, new LocalLogEvent(rows, index, total));
}

void CEventSearch::OnSetTimeToView(const QList<CDateTimePair>& spans)
{
    QList<CDateTimePair> copy = spans;
    m_form.frameTimeSlider->AddTime(copy);
}

void CEventSearch::OnSearchError(const QString& text)
{
    Facade()->ShowInfoAtRightBottomANDAddEvent(text, this);
}

// Matches the found channels with the cameras of the group and shares them out among the windows.
// It works from kept state alone (the files in m_playback, m_hGroup and m_hDevice), which is why
// OnUpdate can run it again without a new search.
void CEventSearch::ApplyResults()
{
    const Kestrel::CPlaybackEvent::ChannelFiles& files = m_playback.GetChannelFiles();
    if (files.empty() || m_hGroup.IsEmpty())
    {
        return;
    }
    QString groupName;
    std::vector<CHandle<Kestrel::CStream>> streams;
    uint32_t deviceKey = uint32_t(-1);
    std::vector<GroupEntry> entries;
    try
    {
        groupName = qKestrel::ConvertToUnicode(m_hGroup->GetName().c_str(), false);
        m_hGroup->GetAllStreams(streams);
        if (!m_hDevice.IsEmpty())
        {
            deviceKey = m_hDevice->GetDeviceData().LSH;
        }
    }
    catch (const CHandleException&)
    {
        return;
    }
    Kestrel::CUserMgr* users = Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
    for (const CHandle<Kestrel::CStream>& stream : streams)
    {
        // One entry is pushed for every camera, even for an empty handle or one that throws, so
        // that an index into entries is also an index into streams. An entry cut short by an
        // exception keeps the values it had by then.
        GroupEntry entry;
        try
        {
            const CHandle<Kestrel::CChannel> channel =
                stream.IsEmpty() ? CHandle<Kestrel::CChannel>() : stream->GetChannel();
            if (!channel.IsEmpty())
            {
                entry.deviceKey = channel->GetHostDeviceData().LSH;
                entry.channelType = channel->GetChannelType();
                entry.channelNo = channel->GetChannelNo();
                entry.permitted = users->VerifyCurUserPermis(kRemotePlaybackRight, stream->GetLSH());
            }
        }
        catch (const CHandleException&)
        {
        }
        entries.push_back(entry);
    }
    std::vector<unsigned> resultChannels;
    for (const auto& channel : files)
    {
        resultChannels.push_back(channel.first);
    }
    for (CEventPlaybackPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->Reset();
    }
    // Window i gets the camera at playEntries[i]. With playEntries {0, 2}, window 0 takes
    // streams[0], window 1 takes streams[2] and the other two stay reset. The code relies on
    // getting no more entries than there are windows.
    m_assignment = AssignResultChannels(resultChannels, deviceKey, entries);
    std::vector<std::string> names;
    for (size_t i = 0; i < m_assignment.playEntries.size(); ++i)
    {
        const CHandle<Kestrel::CStream>& stream = streams[m_assignment.playEntries[i]];
        std::string name;
        try
        {
            name = stream->GetName();
        }
        catch (const CHandleException&)
        {
        }
        m_vecPlayWnd[i]->SetStream(stream);
        m_vecPlayWnd[i]->SetGroupAndStreamName(groupName, qKestrel::ConvertToUnicode(name.c_str(), false));
        names.push_back(name);
    }
    m_pPlayWndGroup->SetAllPerIndex(m_assignment.permittedChannels, streams);
    // Takes the first window ids, one for each play channel: with two channels, those of windows 0
    // and 1. Channels, windows and names are passed as parallel lists, so their order has to
    // agree.
    const std::vector<void*> windows(m_vecPlayWndId.begin(),
                                     m_vecPlayWndId.begin() + long(m_assignment.playChannels.size()));
    m_playback.SetPlayChannels(m_assignment.playChannels, windows, names,
                               qKestrel::ConvertFromUnicodeQString(m_form.m_pCmbGroup->currentText(), false));
    // Selects the first row, because OnPlay starts at the table's current row.
    m_form.m_pTableEvent->setCurrentIndex(m_form.m_pTableEvent->model()->index(0, 0));
    m_form.m_pBtnPlay->setEnabled(true);
}

void CEventSearch::OnDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    // The time comes from column 0, whichever column was clicked. It is read as local time and
    // turned into seconds since 1970.
    const QString text = index.sibling(index.row(), 0).data(Qt::DisplayRole).toString();
    const QDateTime time = QDateTime::fromString(text, QString::fromLatin1(kTimeFormat));
    if (!time.isValid())
    {
        return;
    }
    StartPlaybackAt(long(time.toSecsSinceEpoch()));
}

void CEventSearch::OnStartPlayback(time_t time)
{
    StartPlaybackAt(long(time));
}

// With a title, an error that IsPlaybackErrorShown turns down is passed over in silence; without
// one the error is shown in any case. The test sees just the low 32 bits of the code, so
// 0x500000007 is tested as 7.
void CEventSearch::ShowPlaybackError(const QString& title)
{
    const uint64_t error = m_playback.GetLastErrorCode();
    if (!title.isEmpty() && !IsPlaybackErrorShown(uint32_t(error & 0xFFFFFFFFu)))
    {
        return;
    }
    Facade()->ShowLastErrorInfo(&m_playback, QString(), title, this);
}

// Starts a playback at the given time, or moves the running one there. Refusals are handled first,
// so they leave the controls as they are.
void CEventSearch::StartPlaybackAt(long time)
{
    switch (CheckPlaybackRequest(m_assignment))
    {
        case PlaybackRefusal::NoChannelAvailable:
            Facade()->ShowInformationAtScreenRightBottom(tr("All channels are not available."), nullptr);
            return;
        case PlaybackRefusal::NoPrivilege:
            Facade()->ShowInformationAtScreenRightBottom(tr("All channels no remote playback privilege."), this);
            return;
        case PlaybackRefusal::None:
            break;
    }
    m_form.m_pSlider->setEnabled(true);
    m_form.m_pBtnPause->setEnabled(true);
    m_form.m_pBtnStop->setEnabled(true);
    m_form.m_pBtnStepPlay->setEnabled(true);
    m_form.m_pBtnPlay->setEnabled(false);
    bool started = false;
    if (!IsPlaying())
    {
        // The clock is started before the playback. If the start fails, its next tick finds
        // nothing playing, and OnUpdateTime sets the buttons back and stops the clock; that is why
        // the failure branch below only shows the error.
        if (!m_pPlayClock->isActive())
        {
            m_pPlayClock->start(500);
        }
        started = m_playback.StartPlayback(time);
    }
    else
    {
        started = m_playback.SetPlaybackTime(time);
    }
    if (started)
    {
        WriteLog(kStartPlaybackLog, tr("Start Remote Playback"));
    }
    else
    {
        ShowPlaybackError(tr("Start remote playback failed!"));
    }
}

void CEventSearch::OnUpdateTime()
{
    const time_t osd = m_playback.GetOSDTime();
    // The value -1 stands for no time, and the bar then keeps its place.
    if (osd != time_t(-1))
    {
        m_form.frameTimeSlider->OnPlayTime(unsigned(osd));
    }
    if (IsPlaying())
    {
        for (size_t i = 0; i < m_vecPlayWnd.size(); ++i)
        {
            Kestrel::CStreamPlayer* player = m_playback.GetStreamPlayer(i);
            if (player != nullptr && player->IsPlayback())
            {
                m_vecPlayWnd[i]->SetOSDTime(long(player->GetOSDTime()));
            }
        }
    }
    else
    {
        // A playback that ended by itself, or never started, is noticed here without anyone
        // pressing Stop.
        SetStoppedControls();
        m_pPlayClock->stop();
    }
    bool clips = false;
    for (size_t i = 0; i < kPlayWindows; ++i)
    {
        clips = clips || m_playback.IsClips(i);
    }
    // Disk space is looked at only while some window saves a clip. A result other than 0 stops the
    // clips of all windows and also serves as the error number from which the message is made.
    if (clips)
    {
        const int space = CheckVedioSpace(QString());
        if (space != 0)
        {
            for (size_t i = 0; i < kPlayWindows; ++i)
            {
                m_playback.StopClips(i);
            }
            auto* event = new qKestrel::CCustomEvent(kMessageEvent);
            event->SetData(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)), Qt::UserRole);
            QCoreApplication::postEvent(this, event);
        }
    }
}

// The button has two meanings. Without a playback it starts one at the selected row; with one that
// is paused or stepped it goes back to normal play, and the speed slider is reset to match.
void CEventSearch::OnPlay()
{
    if (!IsPlaying())
    {
        OnDoubleClicked(m_form.m_pTableEvent->currentIndex());
        return;
    }
    if (!m_playback.Normal())
    {
        ShowPlaybackError(QString());
        return;
    }
    ResetSpeed(true);
    m_form.m_pBtnPlay->setEnabled(false);
    m_form.m_pBtnPause->setEnabled(true);
    m_form.m_pBtnStop->setEnabled(true);
    m_form.m_pBtnStepPlay->setEnabled(true);
}

// The controls change only after Pause has succeeded, so a failed pause leaves them matching the
// playback that goes on. Play then resumes through Normal.
void CEventSearch::OnPause()
{
    if (!m_playback.Pause(true))
    {
        ShowPlaybackError(QString());
        return;
    }
    m_form.m_pSlider->setEnabled(false);
    m_form.m_pBtnPlay->setEnabled(true);
    m_form.m_pBtnPause->setEnabled(false);
    m_form.m_pBtnStop->setEnabled(true);
    m_form.m_pBtnStepPlay->setEnabled(false);
}

// The step button stays as it was, so it can be pressed again for the next picture, while Play
// returns to normal play.
void CEventSearch::OnStepPlay()
{
    if (!m_playback.Frame())
    {
        ShowPlaybackError(QString());
        return;
    }
    m_form.m_pBtnPlay->setEnabled(true);
    m_form.m_pBtnPause->setEnabled(false);
    ResetSpeed(false);
}

void CEventSearch::OnStopAll()
{
    SetStoppedControls();
    m_pPlayClock->stop();
    StopPlayback();
}

void CEventSearch::OnMultiple(int position)
{
    if (!m_playback.SetSpeedTo(SpeedStepForPosition(position)))
    {
        ShowPlaybackError(QString());
    }
}

// One volume button serves four windows, so a change in a window without the focus must not touch
// it.
void CEventSearch::OnVoiceEnableChanded(int id, bool enabled)
{
    if (id == m_pPlayWndGroup->GetFocusId())
    {
        m_form.m_pVolumeBtn->setEnabled(enabled);
    }
}

void CEventSearch::OnVoiceStateChanged(int id, bool open)
{
    if (id != m_pPlayWndGroup->GetFocusId())
    {
        return;
    }
    m_form.m_pVolumeBtn->SetVoiceOpened(open);
    m_form.m_pVolumeBtn->setIcon(QIcon(open ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                            : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
}

// Acts on the window that OnClickPlayWnd last stored in m_nSelectedWnd, and does nothing if that
// window has no player.
void CEventSearch::OnOpenVoice(bool open)
{
    Kestrel::CStreamPlayer* player = m_playback.GetStreamPlayer(static_cast<unsigned long>(m_nSelectedWnd));
    if (player == nullptr)
    {
        return;
    }
    if (open)
    {
        player->OpenSound();
    }
    else
    {
        player->CloseSound();
    }
}

void CEventSearch::OnVolumeChanged(int volume)
{
    if (Kestrel::CStreamPlayer* player = m_playback.GetStreamPlayer(static_cast<unsigned long>(m_nSelectedWnd)))
    {
        player->SetVolume(static_cast<unsigned short>(volume));
    }
}

// A negative id keeps the earlier selection, so the volume slots go on working with the last
// window clicked.
void CEventSearch::OnClickPlayWnd(int id)
{
    if (id < 0)
    {
        return;
    }
    m_nSelectedWnd = id;
    Kestrel::CStreamPlayer* player = m_playback.GetStreamPlayer(static_cast<unsigned long>(id));
    m_form.m_pVolumeBtn->setEnabled(player != nullptr && player->IsPlayback());
}

// Switches between one large window and all four. With all shown and a playback running, a double
// click on window 2 hides 0, 1 and 3; the next one brings them back, even if the playback has
// ended by then. isHidden is true only for a widget hidden explicitly, so a page that is itself
// out of sight does not upset the test.
void CEventSearch::OnDoubleClickedWnd(int id)
{
    bool anyHidden = false;
    for (CEventPlaybackPlayWnd* wnd : m_vecPlayWnd)
    {
        anyHidden = anyHidden || wnd->isHidden();
    }
    if (anyHidden)
    {
        for (CEventPlaybackPlayWnd* wnd : m_vecPlayWnd)
        {
            wnd->show();
        }
        return;
    }
    if (!IsPlaying() || id < 0 || size_t(id) >= m_vecPlayWnd.size())
    {
        return;
    }
    for (size_t i = 0; i < m_vecPlayWnd.size(); ++i)
    {
        m_vecPlayWnd[i]->setVisible(int(i) == id);
    }
}

void CEventSearch::OnFullScreenCtrl()
{
    if (m_bFullScreen)
    {
        LeaveFullScreen();
    }
    else
    {
        EnterFullScreen();
    }
}

// Turns the play area into a window of its own and hides the page's outer window; if that one is
// not found, nothing changes. setWindowFlags hides the widget it is called on, so the area has to
// be shown again afterwards.
void CEventSearch::EnterFullScreen()
{
    QWidget* parent = CUiSingleton<ClientRestoreMgr>::Instance()->GetParentWndByValue(GetType());
    if (parent == nullptr)
    {
        return;
    }
    m_pFullScreenParent = parent;
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    m_form.framePlayArea->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (screen != nullptr)
    {
        // Without a window manager a maximised window keeps its size: it takes the screen's.
        m_form.framePlayArea->move(screen->geometry().topLeft());
        m_form.framePlayArea->resize(screen->availableGeometry().size());
    }
    m_form.framePlayArea->showMaximized();
    parent->hide();
    m_bFullScreen = true;
}

// As a SubWindow the area is an embedded widget again. showNormal ends the maximised state and
// also shows the area, which setWindowFlags has just hidden.
void CEventSearch::LeaveFullScreen()
{
    m_form.framePlayArea->setWindowFlags(Qt::SubWindow);
    m_form.framePlayArea->showNormal();
    if (m_pFullScreenParent != nullptr)
    {
        m_pFullScreenParent->show();
    }
    m_bFullScreen = false;
}

// Concerns motion searches only; OnAlarmRemoved covers the others. The page is cleared if the
// searched camera is no longer found in the model, or if its row lies between first and last, both
// included: 2 to 4 tests rows 2, 3 and 4.
void CEventSearch::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_nSearchType != 1)
    {
        return;
    }
    if (m_pStreamItem == nullptr || m_hStream.IsEmpty() || m_pGroupModel == nullptr ||
        !m_pGroupModel->GetStreamIndex(m_hStream).isValid())
    {
        ClearPage();
        return;
    }
    for (int row = first; row <= last; ++row)
    {
        if (m_pGroupModel->itemFromIndex(m_pGroupModel->index(row, 0, parent)) == m_pStreamItem)
        {
            ClearPage();
            return;
        }
    }
}

// Called by the alarm input model and by the device check in customEvent. It looks the input up
// afresh, so a call about some other input leaves the page alone.
void CEventSearch::OnAlarmRemoved()
{
    if (m_nSearchType != 2)
    {
        return;
    }
    if (m_hAlarmIn.IsEmpty() || !m_pAlarmInputModel->HasAlarmIn(m_hAlarmIn))
    {
        ClearPage();
    }
}

void CEventSearch::customEvent(QEvent* event)
{
    const int type = int(event->type());
    if (type == kMessageEvent)
    {
        if (auto* message = dynamic_cast<qKestrel::CCustomEvent*>(event))
        {
            Facade()->ShowInfoAtRightBottomANDAddEvent(message->GetData(Qt::UserRole).toString(), this);
        }
        return;
    }
    if (type == kDeviceCheckEvent)
    {
        if (m_nSearchType == 2)
        {
            OnAlarmRemoved();
        }
        else if (m_nSearchType == 1)
        {
            // The results stay only while the searched camera has a channel and that channel is
            // enabled. A handle that throws counts as gone, because the flag starts out false.
            bool holds = false;
            try
            {
                const CHandle<Kestrel::CChannel> channel =
                    m_hStream.IsEmpty() ? CHandle<Kestrel::CChannel>() : m_hStream->GetChannel();
                holds = !channel.IsEmpty() && channel->IsEnable();
            }
            catch (const CHandleException&)
            {
            }
            if (!holds)
            {
                ClearPage();
            }
        }
        return;
    }
    if (auto* rows = dynamic_cast<LocalLogEvent*>(event))
    {
        // The narrow table cuts the texts; the tool tips carry them whole.
        for (CTreeViewItem* row : rows->GetKvp())
        {
            for (int column = 0; column < 2; ++column)
            {
                row->SetData(column, Qt::ToolTipRole, row->data(column, Qt::DisplayRole));
            }
        }
        m_form.m_pTableEvent->AddTopLevelItems(rows->GetKvp());
        // Comes after AddTopLevelItems, so that the worker is told of a batch only when the table
        // has it.
        m_pWorker->StartNow();
    }
}

// Build installs this on the play area, which in full screen is a window apart from the page.
// Escape is consumed there whether or not full screen is on, so it does not travel on to a parent
// widget.
bool CEventSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.framePlayArea && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    {
        if (m_bFullScreen && m_pFullScreenParent != nullptr)
        {
            LeaveFullScreen();
        }
        return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

// Has to run before the page is first asked for; the download entries of the windows stay disabled
// until the dialog maker is set.
void RegisterEventSearchPage()
{
    CViewStoregeManager::SetPageMaker(CEventSearch::kPageType, [] { return new CEventSearch(nullptr); });
    // A window's download dialog: made once with that channel's files, then shown again until the
    // window lets it go.
    CEventPlaybackPlayWnd::SetDownloadDialogMaker(
        [](QWidget* existing, CEventPlaybackPlayWnd* wnd, const EventDownloadRequest& request) -> QWidget* {
            // qobject_cast returns null for a null pointer as well as for an object of another
            // type, and both lead to a new dialog. The files and the downloader are handed over
            // only then, while the title and keys are refreshed on each call.
            auto* dialog = qobject_cast<CEventSearchDownLoad*>(existing);
            if (dialog == nullptr)
            {
                dialog = new CEventSearchDownLoad(request.playbackEvent, wnd);
                dialog->SetDownloadFiles(request.files, request.downloader);
                dialog->SetChannelControls(wnd->ChannelButton(), wnd->ChannelMenu());
            }
            dialog->SetDownLoadTitle(request.title);
            dialog->SetGroupAndStreamLSH(request.groupLSH, request.streamLSH);
            return dialog;
        });
}
