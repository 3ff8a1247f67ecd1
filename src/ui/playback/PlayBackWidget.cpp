/*
 * Builds the playback page and ties together its camera tree, calendar, search, playback windows,
 * time slider and play buttons. The state of each window sits in m_pPrivate, which the windows and
 * the search share; handlers find a window or its remote there by index. A search goes through
 * m_pSearch, which reaches back to the windows by hooks. A click on the slider ends in
 * OnStartPlayback, which starts or moves one window, or the first four together when synchronous,
 * and OnWindowPlayTime carries the playing time back to the slider. OnClose stops everything
 * before the destructor deletes the parts.
 */
#include "PlayBackWidget.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QHideEvent>
#include <QIcon>
#include <QMenu>
#include <QRegularExpressionValidator>

#include "BusinessInterfaceMgr.h"
#include "CalendarWidget.h"
#include "CheckRemoteFileExistThread.h"
#include "CustomLayoutEdit.h"
#include "InterfaceSplitManager.h"
#include "ModelManager.h"
#include "MultiTimeSlider.h"
#include "UiHelper.h"
#include "PlayBackWidgetPrivate.h"
#include "PlayBackWidgetRules.h"
#include "PlaybackDayMarks.h"
#include "PlaybackGroupModel.h"
#include "PlaybackGroupView.h"
#include "PlaybackRemote.h"
#include "PlaybackSearch.h"
#include "PlaybackTagToolBar.h"
#include "PlaybackWnd.h"
#include "RecordFileTypeModel.h"
#include "SelectCutNum.h"
#include "Singleton.h"
#include "SynPlaybackRemote.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "UserMgr.h"
#include "ViewStoregeManager.h"
#include "VolumeButton.h"
#include "WarningDlg.h"

using namespace KestrelPlayback;

namespace {
constexpr int kRemotePlaybackRight = 7;
constexpr const char* kPlayIcon = ":/images/MainView/PlayBack/play.png";
constexpr const char* kPauseIcon = ":/images/MainView/PlayBack/pause.png";
constexpr const char* kChecked = ":/images/public/CheckBox/checkbox.png";
constexpr const char* kUnchecked = ":/images/public/CheckBox/uncheckbox.png";

// Can be null, so the handlers test it before they show a message.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// 0 stands in when there is no system configuration.
int DisplayScale()
{
    if (Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        return config->GetDisplayScale();
    }
    return 0;
}

// A remote without a camera, or a handle that throws, gives an empty name, so an error message can
// still be shown.
QString CameraName(Kestrel::CPlaybackRemote* remote)
{
    try
    {
        const Kestrel::CHandle<Kestrel::CStream> stream = remote->GetStream();
        return stream.IsEmpty() ? QString() : qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
    }
    catch (const Kestrel::CHandleException&)
    {
        return QString();
    }
}

// Without a camera the key is the largest unsigned value, and Permitted still asks the user
// manager with it instead of skipping the check.
unsigned int CameraKey(Kestrel::CPlaybackRemote* remote)
{
    try
    {
        const Kestrel::CHandle<Kestrel::CStream> stream = remote->GetStream();
        return stream.IsEmpty() ? unsigned(-1) : stream->GetLSH();
    }
    catch (const Kestrel::CHandleException&)
    {
        return unsigned(-1);
    }
}

// Asked anew at each call for the current user, so a change of user counts from the next start on;
// OnUpdate applies it to what already plays.
bool Permitted(Kestrel::CPlaybackRemote* remote)
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(kRemotePlaybackRight,
                                                                                   CameraKey(remote));
}
}  // namespace

CPlayBackWidget::CPlayBackWidget(QWidget* parent) : CBaseFrame(parent)
{
    // Made first: the windows and the search are given this pointer, and the lines below store the
    // shared controls in it.
    m_pPrivate = new CPlayBackWidgetPrivate(this);
    m_ui.setupUi(this);
    m_ui.m_pSyncBtn->hide();
    m_pPrivate->m_pTimeSlider = m_ui.m_pMultiTimeSlider;
    m_pPrivate->m_pSynchronousChkBox = m_ui.m_pSynchronousChkBox;
    m_pPrivate->m_pVolumeBtn = m_ui.m_pVolumeBtn;
    m_pPrivate->m_pFullScreenBtn = m_ui.m_pFullScreenBtn;
    // The tag tool bar and the smart-search frame come with the tag and smart-search parts.
    MakeDynamicFrame();
    SetUpPlayButtons();

    m_ui.m_pMultiTimeSlider->SetTimeSliderCount(kWindowCount);
    m_pPrivate->m_pSynPlayback = new Kestrel::SynPlaybackRemote;
    // Sets m_pGroupModel and gives the tree its model, so it has to come before MakeSearch, which
    // copies the pointer, and before ConnectPlayAreaButtons, which needs the tree's selection
    // model.
    CRecordFileTypeModel* recordTypes = SetUpSearchControls();
    MakePlaybackWindows();

    m_pCheckThread = new CCheckRemoteFileExistThread;
    m_pCheckThread->InitThread();
    m_pDayMarks = new CPlaybackDayMarks(m_ui.m_pCalendarWidget, m_pCheckThread, this);

    MakeSearch();
    ConnectSearchControls(recordTypes);
    ConnectPlayAreaButtons();
}

void CPlayBackWidget::SetUpPlayButtons()
{
    connect(m_ui.m_pBtnStartPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleStartorStopPlay);
    connect(m_ui.m_pBtnStopPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleStopPlay);
    connect(m_ui.m_pBtnSlowPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleSlowPlay);
    connect(m_ui.m_pBtnFastPlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleFastPlay);
    connect(m_ui.m_pBtnFramePlay, &QToolButton::clicked, this, &CPlayBackWidget::OnHandleFramePlay);
    m_ui.m_pBtnFastPlay->setToolTip(tr("Fast"));
    m_ui.m_pBtnSlowPlay->setToolTip(tr("Slow"));
    m_ui.m_pBtnFramePlay->setToolTip(tr("Frame"));
    m_ui.m_pBtnStopPlay->setToolTip(tr("Stop"));
}

CRecordFileTypeModel* CPlayBackWidget::SetUpSearchControls()
{
    // The validator limits typing to 1 to 32 digits. Text set from code, as in
    // OnSelectedPlaybackWnd, is not checked by it.
    m_ui.m_pCardLEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,32}")), m_ui.m_pCardLEdit));
    m_ui.m_pCalendarWidget->SetSelectionMode(CCalendarWidget::SelectionMode(1));

    // The cast gives null when the manager has no model of this class. The tree then stays without
    // a model, and the rest of the page tests m_pGroupModel before it uses it.
    m_pGroupModel = qobject_cast<CPlaybackGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_PLAYBACK_GROUP));
    if (m_pGroupModel != nullptr)
    {
        m_ui.m_pPlayBackTreeView->setModel(m_pGroupModel);
    }
    m_ui.m_pPlayBackTreeView->SetMultiSelectEnabled(true);
    m_ui.m_pPlayBackTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ui.m_pPlayBackTreeView->setDragEnabled(true);
    m_ui.m_pFilterWidget->SetView(m_ui.m_pPlayBackTreeView);
    auto* recordTypes = new CRecordFileTypeModel(m_ui.m_pRecordTypeComboBox);
    m_ui.m_pRecordTypeComboBox->setModel(recordTypes);
    return recordTypes;
}

// Makes the kWindowCount windows in index order. The index is the window's id, its place in
// m_vecPlaybackWnd and its place in the list for the layout manager, so the signals' window number
// can be used for all three.
void CPlayBackWidget::MakePlaybackWindows()
{
    m_pPrivate->m_pSplitManager = new CInterfaceSplitManager;

    const int scale = DisplayScale();
    QStringList names;
    QList<QWidget*> widgets;
    for (int i = 0; i < kWindowCount; ++i)
    {
        auto* wnd = new CPlaybackWnd(m_pPrivate, m_ui.m_pPlayAreaWidget);
        wnd->setObjectName(QStringLiteral("pPlaybackWnd") + QString::number(i));
        wnd->SetId(static_cast<unsigned>(i));
        wnd->SetScaleType(scale);
        m_pPrivate->m_vecPlaybackWnd.append(wnd);
        widgets.append(wnd);
        connect(wnd, &CPlaybackWnd::SignalSelected, this, &CPlayBackWidget::OnSelectedPlaybackWnd);
        // A second slot on the same signal: Qt calls slots in the order of connection, so the
        // search controls are set to the window before the play buttons are refreshed.
        connect(wnd, &CPlaybackWnd::SignalSelected, this, &CPlayBackWidget::OnPlaybackWndHandleState);
        connect(wnd, &CPlaybackWnd::SignalPlay, this, &CPlayBackWidget::OnShowToolBar);
        connect(wnd, &CPlaybackWnd::SignalShowTagToolBar, this, &CPlayBackWidget::OnShowTagToolBar);
        connect(wnd, &CPlaybackWnd::SignalShowDynamicFrame, this, &CPlayBackWidget::OnShowDynamicFrame);
        connect(wnd, &CPlaybackWnd::SignalSetPlaybackTime, this, &CPlayBackWidget::OnStartPlayback);
        connect(wnd, &CPlaybackWnd::SignalSearchSelected, this, &CPlayBackWidget::OnSearchSelected);
        connect(wnd, &CPlaybackWnd::SignalPlayStateChanged, this, &CPlayBackWidget::OnPlaybackWndHandleState);
        // The number is padded to two digits and counts from 1: index 0 is named with 01, index 11
        // with 12.
        names.append(tr("Window") + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    MakeTagToolBar();
    m_ui.m_pMultiTimeSlider->SetChartNames(names);
    // Only now are there windows to select; the list is filled by the loop above.
    m_pPrivate->SetSelectWnd(0);
    OnShowDynamicFrame(0);
    m_pPrivate->m_pSplitManager->Init(CInterfaceSplitManager::LayoutFiles(), m_ui.m_pPlayAreaWidget, widgets,
                                      qKestrel::struSplitTypeData::SPLIT_2X2_4);
}

// Gives the search the controls it reads and a set of hooks for acting on the windows, so that it
// needs no access to the page's own members. The window hooks go through Window, so an index out
// of range does nothing, or gives a null id.
void CPlayBackWidget::MakeSearch()
{
    CPlaybackSearchControls controls;
    controls.page = this;
    controls.model = m_pGroupModel;
    controls.view = m_ui.m_pPlayBackTreeView;
    controls.calendar = m_ui.m_pCalendarWidget;
    controls.recordType = m_ui.m_pRecordTypeComboBox;
    controls.card = m_ui.m_pCardCkBox;
    controls.cardNumber = m_ui.m_pCardLEdit;
    CPlaybackSearchHooks hooks;
    hooks.installRemote = [this](int w, Kestrel::CPlaybackRemote* remote) { m_pPrivate->SetPlaybackRemote(w, remote); };
    hooks.bindWindow = [this](int w, const Kestrel::CHandle<Kestrel::CStream>& stream) {
        if (CPlaybackWnd* wnd = Window(w))
        {
            wnd->SetStream(stream);
        }
    };
    hooks.playWndId = [this](int w) -> void* {
        CPlaybackWnd* wnd = Window(w);
        return wnd != nullptr ? wnd->GetPlayWndId() : nullptr;
    };
    hooks.playWindow = [this](int w) {
        if (CPlaybackWnd* wnd = Window(w))
        {
            wnd->OnPlay();
        }
    };
    hooks.resetWindow = [this](int w) {
        if (CPlaybackWnd* wnd = Window(w))
        {
            wnd->Reset();
        }
    };
    m_pSearch = new CPlaybackSearch(m_pPrivate, controls, std::move(hooks), this);
}

void CPlayBackWidget::ConnectSearchControls(CRecordFileTypeModel* recordTypes)
{
    m_pActionExpand = new QAction(tr("All Expand"), this);
    m_pActionShrink = new QAction(tr("All Shrink"), this);
    connect(m_pActionExpand, &QAction::triggered, m_ui.m_pPlayBackTreeView, &QTreeView::expandAll);
    connect(m_pActionShrink, &QAction::triggered, m_ui.m_pPlayBackTreeView, &QTreeView::collapseAll);
    // Sets the first icons of the two actions; they must exist already, and no tree signal has
    // come yet.
    OnExpandStateChanged();
    CPlaybackGroupView* tree = m_ui.m_pPlayBackTreeView;
    connect(tree, &CGroupTreeView::ItemRightClicked, this, &CPlayBackWidget::OnItemRightClicked);
    connect(tree, &QTreeView::expanded, this, &CPlayBackWidget::OnExpandStateChanged);
    connect(tree, &QTreeView::collapsed, this, &CPlayBackWidget::OnExpandStateChanged);

    connect(m_ui.m_pCardCkBox, &QCheckBox::toggled, m_ui.m_pCardLEdit, &QLineEdit::setEnabled);
    connect(m_ui.m_pCardCkBox, &QCheckBox::toggled, recordTypes, &CRecordFileTypeModel::OnEnableCard);
    if (m_pGroupModel != nullptr)
    {
        // The card controls depend on the model's data, so they are worked out again after every
        // change of it, such as a camera being ticked.
        connect(m_pGroupModel, &QAbstractItemModel::dataChanged, this,
                [this] { PlaybackSearch::InitCardCheckBox(m_pGroupModel, m_ui.m_pCardCkBox, m_ui.m_pCardLEdit); });
        connect(m_pGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CPlayBackWidget::OnRowsRemoved);
    }
    connect(m_ui.m_pCalendarWidget, &CCalendarWidget::SignalSelectDate, this, &CPlayBackWidget::OnCheckRemoteFile);
    // Turning the calendar to another page asks for marks again, just as a new date does.
    connect(m_ui.m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this, &CPlayBackWidget::OnCheckRemoteFile);
    connect(m_ui.m_pCalendarWidget, &CCalendarWidget::clicked, this, &CPlayBackWidget::OnClickedCalendar);
    connect(m_ui.m_pSynchronousChkBox, &QCheckBox::toggled, this, &CPlayBackWidget::OnSynchronous);
    connect(m_ui.m_pMultiTimeSlider, &CMultiTimeSlider::MouseClick, this, &CPlayBackWidget::OnStartPlayback);
    // Started before anything reads it: m_follow is given the times of seeks, of view moves by the
    // user and of played pictures from this one clock.
    m_clock.start();
    connect(m_ui.m_pMultiTimeSlider, &CTimeBarBase::ViewMovedByUser, this,
            [this] { m_follow.ViewMoved(m_clock.elapsed()); });
    connect(m_ui.m_pSearchBtn, &QPushButton::clicked, this, &CPlayBackWidget::OnSearchPlayback);
}

void CPlayBackWidget::ConnectPlayAreaButtons()
{
    connect(m_ui.m_pVolumeBtn, &CVolumeButton::SignalVolumeValueChanged, this, &CPlayBackWidget::OnVolumeChanged);
    connect(m_ui.m_pVolumeBtn, &CVolumeButton::SignalVoiceOpened, this, &CPlayBackWidget::OnOpenVoice);
    connect(m_ui.m_pStopAllBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnStopAllPlayback);
    connect(m_ui.m_pFullScreenBtn, &QToolButton::clicked, m_ui.m_pPlayAreaWidget, &CFullScreenWidget::OnChangeScreen);
    connect(m_ui.m_pBtnCutMore, &QToolButton::clicked, this, &CPlayBackWidget::OnCutMoreBtnClicked);
    connect(m_ui.m_pOneCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnOneCut);
    connect(m_ui.m_pFourCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnFourCut);
    connect(m_ui.m_pNineBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnNineCut);
    connect(m_ui.m_pMoreCutBtn, &QToolButton::clicked, this, &CPlayBackWidget::OnMoreCut);
    // A view has no selection model until setModel was called, which SetUpSearchControls leaves
    // out when there is no group model.
    if (QItemSelectionModel* selection = m_ui.m_pPlayBackTreeView->selectionModel())
    {
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CPlayBackWidget::OnSelectionChanged);
    }
    // These four stay connected but hidden; the user picks a layout in the CSelectCutNum panel
    // instead.
    for (QToolButton* button : {m_ui.m_pOneCutBtn, m_ui.m_pFourCutBtn, m_ui.m_pNineBtn, m_ui.m_pMoreCutBtn})
    {
        button->hide();
    }
    m_pSelectCutNum = new CSelectCutNum(m_pPrivate->m_pSplitManager, m_ui.m_pBtnCutMore);
    m_pSelectCutNum->SetMaxWndNum(kWindowCount);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedBtn, this, &CPlayBackWidget::OnCutBtnNumClicked);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedEditCustomBtn, this,
            &CPlayBackWidget::OnEditCustomBtnClicked);
}

// Takes the parts down in order of use. OnClose ends the check thread and the playback while all
// objects still exist. Then each user goes before what it was given: the day marks before the
// check thread, the number panel before the layout manager, and the search and the windows before
// m_pPrivate.
CPlayBackWidget::~CPlayBackWidget()
{
    OnClose();
    delete m_pSearch;
    m_pSearch = nullptr;
    delete m_pDayMarks;
    m_pDayMarks = nullptr;
    delete m_pCheckThread;
    m_pCheckThread = nullptr;
    delete m_pSelectCutNum;
    m_pSelectCutNum = nullptr;
    // The windows stay children of the play area; the layout manager only arranges them.
    delete m_pPrivate->m_pSplitManager;
    m_pPrivate->m_pSplitManager = nullptr;
    for (CPlaybackWnd* wnd : m_pPrivate->m_vecPlaybackWnd)
    {
        // A widget deleted by hand leaves its parent's list of children, so the play area does not
        // delete it a second time.
        delete wnd;
    }
    m_pPrivate->m_vecPlaybackWnd.clear();
    delete m_pPrivate;
}

// Null for any index outside the list, such as -1, which lets callers pass the selected window's
// number unchecked.
CPlaybackWnd* CPlayBackWidget::Window(int n) const
{
    return n >= 0 && n < m_pPrivate->m_vecPlaybackWnd.size() ? m_pPrivate->m_vecPlaybackWnd[n] : nullptr;
}

bool CPlayBackWidget::AnyOpen() const
{
    for (int n = 0; n < kWindowCount; ++n)
    {
        if (m_pPrivate->IsOpen(n))
        {
            return true;
        }
    }
    return false;
}

// More than a question: when it returns true the page has been reset. The user is asked only while
// some window is open, and any answer but 1 leaves everything as it was and returns false.
bool CPlayBackWidget::IsClose()
{
    if (AnyOpen() && CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to stop playback?"), this) != 1)
    {
        return false;
    }
    Reset();
    return true;
}

bool CPlayBackWidget::IsEnableSwitch()
{
    return !AnyOpen();
}

// Downloads stop for every camera without asking for rights; playback stops only where the right
// is missing.
void CPlayBackWidget::OnUpdate()
{
    StopAllDownLoad();
    // After a user switch: what the new user may not play back stops.
    const QMap<unsigned int, Kestrel::CPlaybackRemote*> remotes = m_pPrivate->m_mapPlaybackRemote;
    for (Kestrel::CPlaybackRemote* remote : remotes)
    {
        if (remote != nullptr && remote->IsPlaying() && !Permitted(remote))
        {
            remote->StopPlayback();
        }
    }
}

// Stops downloads and playback but keeps the page's objects and searches, unlike OnClose and
// Reset.
void CPlayBackWidget::StopWorking()
{
    StopAllDownLoad();
    OnStopAllPlayback();
}

// Does its work once, guarded by m_bClosed, since the destructor calls it as well. Playback stops
// before the remotes are cleared, and the synchronous group goes last. The pointer to the group is
// then null, which OnSynchronous and OnStartPlayback test for.
void CPlayBackWidget::OnClose()
{
    if (m_bClosed)
    {
        return;
    }
    m_bClosed = true;
    if (m_pCheckThread != nullptr)
    {
        m_pCheckThread->UninitThread();
    }
    OnStopAllPlayback();
    m_pPrivate->Clear();
    delete m_pPrivate->m_pSynPlayback;
    m_pPrivate->m_pSynPlayback = nullptr;
}

void CPlayBackWidget::hideEvent(QHideEvent* event)
{
    // Each of the two calls sets the selected window's open-bar entry to 0 only if its own bar was
    // open, so both are needed to cover either case.
    OnHideDynamicFrame();
    OnHideTagToolBar();
    CBaseFrame::hideEvent(event);
}

void CPlayBackWidget::PopWndHided()
{
    // With no owner noted, the next click on the layout button opens the panel instead of hiding
    // it.
    m_pPopOwner = nullptr;
}

// Brings the page back to its starting state: nothing plays, no camera is ticked, no search is
// kept and the layout is 2 x 2. Playback has to stop first, while the remotes are still there.
void CPlayBackWidget::Reset()
{
    OnStopAllPlayback();
    m_pPrivate->Clear();
    m_ui.m_pMultiTimeSlider->Reset();
    m_ui.m_pMultiTimeSlider->ClearAllTimeLevel();
    if (m_pGroupModel != nullptr)
    {
        for (const QModelIndex& index : m_pGroupModel->CheckedStreamIndexes())
        {
            m_pGroupModel->setData(index, int(Qt::Unchecked), Qt::CheckStateRole);
        }
    }
    InitSearchCondition();
    // If the box was ticked, its toggled signal runs OnSynchronous(false), which ends the group
    // and enables the layout buttons again.
    m_ui.m_pSynchronousChkBox->setChecked(false);
    m_ui.m_pSynchronousChkBox->setEnabled(true);
    m_pPrivate->m_pSplitManager->ReDisplay(qKestrel::struSplitTypeData::SPLIT_2X2_4);
    emit SignalLayoutChanged(qKestrel::struSplitTypeData::SPLIT_2X2_4);
    // The 2 x 2 layout shows windows 0 to 3. A selected window 7 would be out of sight, so window
    // 0 is selected; window 2 stays selected.
    if (m_pPrivate->m_nSelectWnd > 3)
    {
        m_pPrivate->SetSelectWnd(0);
    }
}

void CPlayBackWidget::InitSearchCondition()
{
    QAbstractItemModel* model = m_ui.m_pPlayBackTreeView->model();
    // A current row is kept. The first row becomes current only when there is none and the model
    // is not empty.
    if (model != nullptr && !m_ui.m_pPlayBackTreeView->currentIndex().isValid() && model->rowCount() > 0)
    {
        m_ui.m_pPlayBackTreeView->setCurrentIndex(model->index(0, 0));
    }
    // Unticking also disables the number field, through the toggled connection.
    m_ui.m_pCardCkBox->setChecked(false);
    m_ui.m_pCardLEdit->clear();
    if (m_ui.m_pRecordTypeComboBox->count() > 0)
    {
        m_ui.m_pRecordTypeComboBox->setCurrentIndex(0);
    }
    const QDate today = QDate::currentDate();
    m_ui.m_pCalendarWidget->SetSelectedDate(today, today);
}

// Puts the search controls back to what the window was last searched with: camera row, card
// number, record type and dates. A window without a camera gets the default conditions instead,
// and one whose condition has a begin time of 0 keeps the controls as they are after the camera
// row is chosen.
void CPlayBackWidget::OnSelectedPlaybackWnd(int n)
{
    OnShowToolBar(n);
    Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(n);
    if (remote == nullptr || remote->GetStream().IsEmpty())
    {
        if (m_pPrivate->m_pDynamicFrame != nullptr)
        {
            m_pPrivate->m_pDynamicFrame->hide();
        }
        InitSearchCondition();
        return;
    }
    if (m_pGroupModel != nullptr)
    {
        const QModelIndex row = m_pGroupModel->GetStreamIndex(remote->GetStream());
        if (row.isValid())
        {
            m_ui.m_pPlayBackTreeView->setCurrentIndex(row);
        }
    }
    long begin = 0;
    long end = 0;
    int type = 255;
    Kestrel::LockedType::Type locked = Kestrel::LockedType::ALL;
    std::string card;
    remote->GetFindRecordCondition(begin, end, type, locked, card);
    if (begin == 0)
    {
        return;
    }
    if (!card.empty())
    {
        m_ui.m_pCardCkBox->setChecked(true);
        m_ui.m_pCardLEdit->setText(qKestrel::ConvertToUnicode(card.c_str(), false));
        const QModelIndex current = m_ui.m_pPlayBackTreeView->currentIndex();
        // Ticking the card box may just have enabled the number field, so the final state is set
        // afterwards: both controls can be used only if the current camera row is ticked, fully or
        // partly.
        const bool checked = current.isValid() && current.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
        m_ui.m_pCardCkBox->setEnabled(checked);
        m_ui.m_pCardLEdit->setEnabled(checked);
    }
    else
    {
        m_ui.m_pCardCkBox->setChecked(false);
        m_ui.m_pCardLEdit->clear();
    }
    // Row 0 of the list stands for all types, which the condition holds as 255; the others are
    // shifted by one. Type 255 gives row 0, type 0 gives row 1 and type 4 gives row 5.
    const int row = type == 255 ? 0 : type + 1;
    if (row < m_ui.m_pRecordTypeComboBox->count())
    {
        m_ui.m_pRecordTypeComboBox->setCurrentIndex(row);
    }
    const QDate first = QDateTime::fromSecsSinceEpoch(begin).date();
    const QDate last = QDateTime::fromSecsSinceEpoch(end).date();
    m_ui.m_pCalendarWidget->SetSelectedDate(first, last);
    // The slider shows one day, at noon. It is the first day of the search unless a playing
    // picture gives a time of 0 or more. With a search from the 3rd to the 5th and a picture of
    // the 4th at 08:15, the slider goes to the 4th at 12:00.
    QDate day = first;
    if (remote->IsPlaying())
    {
        const long osd = static_cast<long>(remote->GetPlayer().GetOSDTime());
        if (osd >= 0)
        {
            day = QDateTime::fromSecsSinceEpoch(osd).date();
        }
    }
    m_ui.m_pMultiTimeSlider->OnPlayTime(QDateTime(day, QTime(12, 0, 0)));
}

// Shows the bar remembered for window n in m_mapOpenBar: 1 is the dynamic frame, 2 the tag tool
// bar, and with any other value both are hidden. A window seen for the first time is entered with
// 0.
void CPlayBackWidget::OnShowToolBar(int n)
{
    const int bar = m_pPrivate->m_mapOpenBar.value(n, 0);
    if (!m_pPrivate->m_mapOpenBar.contains(n))
    {
        m_pPrivate->m_mapOpenBar.insert(n, 0);
    }
    if (bar == 1)
    {
        OnShowDynamicFrame(n);
    }
    else if (bar == 2)
    {
        OnShowTagToolBar(n);
    }
    else
    {
        OnHideDynamicFrame();
        OnHideTagToolBar();
    }
}

void CPlayBackWidget::OnHideDynamicFrame()
{
    if (m_pPrivate->m_pDynamicFrame != nullptr)
    {
        m_pPrivate->m_pDynamicFrame->hide();
    }
    // Only an entry of 1 is cleared, so hiding this frame does not forget that the window has its
    // tag tool bar open (2).
    if (m_pPrivate->m_nSelectWnd >= 0 && m_pPrivate->m_mapOpenBar.value(m_pPrivate->m_nSelectWnd, 0) == 1)
    {
        m_pPrivate->m_mapOpenBar[m_pPrivate->m_nSelectWnd] = 0;
    }
}

void CPlayBackWidget::OnHideTagToolBar()
{
    if (m_pPrivate->m_pTagToolBar != nullptr)
    {
        m_pPrivate->m_pTagToolBar->hide();
    }
    if (m_pPrivate->m_nSelectWnd >= 0 && m_pPrivate->m_mapOpenBar.value(m_pPrivate->m_nSelectWnd, 0) == 2)
    {
        m_pPrivate->m_mapOpenBar[m_pPrivate->m_nSelectWnd] = 0;
    }
}

void CPlayBackWidget::OnSensitivity(int level)
{
    // Stored one higher than the level passed in: level 0 is kept as 1.
    m_pPrivate->m_nSensitivity = level + 1;
}

void CPlayBackWidget::OnSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    // Qt passes here only the items added by this change. When a change just takes items out of
    // the selection, the marks are removed without a new check.
    if (selected.isEmpty())
    {
        m_pDayMarks->RemoveMarks();
        return;
    }
    OnCheckRemoteFile();
}

// Asks about the tree's current row, not the whole selection. Without a model or a current row the
// day marks get an empty handle.
void CPlayBackWidget::OnCheckRemoteFile()
{
    const QModelIndex current = m_ui.m_pPlayBackTreeView->currentIndex();
    m_pDayMarks->OnCheckRemoteFile(m_pGroupModel != nullptr && current.isValid()
                                       ? m_pGroupModel->GetHStreamByIndex(current)
                                       : Kestrel::CHandle<Kestrel::CStream>());
}

// ClickedTime picks the time from the selected window's remote and the date; an invalid result
// leaves the slider where it is.
void CPlayBackWidget::OnClickedCalendar(const QDate& date)
{
    const QDateTime shown = CPlaybackDayMarks::ClickedTime(m_pPrivate->Remote(m_pPrivate->m_nSelectWnd), date);
    if (shown.isValid())
    {
        m_ui.m_pMultiTimeSlider->OnPlayTime(shown);
    }
}

// The menu opens for top-level rows and for empty space; rows below another row get none. The two
// actions belong to the page, so they outlive the menu on the stack.
void CPlayBackWidget::OnItemRightClicked(const QModelIndex& index)
{
    if (index.isValid() && index.parent().isValid())
    {
        return;
    }
    QMenu menu(this);
    connect(&menu, &QMenu::triggered, this, &CPlayBackWidget::OnExpandStateChanged);
    menu.addAction(m_pActionExpand);
    menu.addAction(m_pActionShrink);
    menu.exec(QCursor::pos());
}

void CPlayBackWidget::OnExpandStateChanged()
{
    const CExpandPictures pictures = ExpandPictures(m_ui.m_pPlayBackTreeView->GetExpandState());
    m_pActionExpand->setIcon(QIcon(QString::fromLatin1(pictures.expandTicked ? kChecked : kUnchecked)));
    m_pActionShrink->setIcon(QIcon(QString::fromLatin1(pictures.shrinkTicked ? kChecked : kUnchecked)));
}

void CPlayBackWidget::OnRowsRemoved(const QModelIndex&, int, int)
{
    // The windows of the cameras that go are reset by the search (the model names them).
    QItemSelectionModel* selection = m_ui.m_pPlayBackTreeView->selectionModel();
    // Runs before the rows go. If no row is selected, clear also drops the current row, so a later
    // OnCheckRemoteFile does not ask about a camera by a stale index.
    if (selection != nullptr && selection->selectedRows(0).isEmpty())
    {
        selection->clear();
        if (m_pDayMarks != nullptr)
        {
            m_pDayMarks->RemoveMarks();
        }
    }
}

// Applies a layout without asking whether it is allowed; OnCutBtnNumClicked tests that beforehand.
// The windows are arranged first and the selection is moved afterwards, and a negative
// choice.select keeps the selected window.
void CPlayBackWidget::ChangeLayout(SplitType type)
{
    const int windows = m_pPrivate->m_pSplitManager->GetWndCountByType(type);
    const CLayoutChoice choice = ChooseLayout(type, windows, m_pPrivate->m_nSelectWnd, false);
    m_ui.m_pSynchronousChkBox->setEnabled(choice.syncEnabled);
    m_pPrivate->m_pSplitManager->ReDisplay(type);
    if (choice.select >= 0)
    {
        m_pPrivate->SetSelectWnd(choice.select);
    }
    emit SignalLayoutChanged(type);
}

void CPlayBackWidget::OnOneCut()
{
    ChangeLayout(qKestrel::struSplitTypeData::SPLIT_1X1_1);
}

void CPlayBackWidget::OnFourCut()
{
    ChangeLayout(qKestrel::struSplitTypeData::SPLIT_2X2_4);
}

void CPlayBackWidget::OnNineCut()
{
    ChangeLayout(qKestrel::struSplitTypeData::SPLIT_3X3_9);
}

void CPlayBackWidget::OnMoreCut()
{
    ChangeLayout(qKestrel::struSplitTypeData::SPLIT_4X4_16);
}

void CPlayBackWidget::OnCutBtnNumClicked(int type)
{
    const auto split = static_cast<SplitType>(type);
    const int windows = m_pPrivate->m_pSplitManager->GetWndCountByType(split);
    // Tested before anything changes, so a refused layout leaves the arrangement, the selection
    // and the synchronous box untouched.
    if (ChooseLayout(type, windows, m_pPrivate->m_nSelectWnd).refused)
    {
        CWarningDlg::ShowMessageInfo(tr("Information"),
                                     tr("Playback window count cannot more than %1.").arg(kWindowCount), this);
        return;
    }
    ChangeLayout(split);
}

// The button opens and closes the panel in turn. m_pPopOwner tells which is due, so whatever hides
// the panel must also clear it.
void CPlayBackWidget::OnCutMoreBtnClicked()
{
    if (m_pPopOwner == m_ui.m_pBtnCutMore)
    {
        m_pPopOwner = nullptr;
        m_pSelectCutNum->hide();
        return;
    }
    m_pSelectCutNum->UpdatetCustomLayoutBtns();
    m_pSelectCutNum->setFocusPolicy(Qt::StrongFocus);
    m_pSelectCutNum->show();
    // The size has to be settled before the move, because the panel is placed by its height to end
    // at the button's top edge: a button at y 900 and a panel 200 high put the panel at y 700.
    m_pSelectCutNum->adjustSize();
    const QPoint corner = m_ui.m_pBtnCutMore->mapToGlobal(QPoint(0, 0));
    m_pSelectCutNum->move(corner.x(), corner.y() - m_pSelectCutNum->height());
    m_pPopOwner = m_ui.m_pBtnCutMore;
}

void CPlayBackWidget::OnEditCustomBtnClicked()
{
    // The panel is put away before the dialog opens, since exec does not return until the dialog
    // is closed. Changes made there arrive meanwhile through SignalConfigChanged.
    if (m_pPopOwner == m_ui.m_pBtnCutMore)
    {
        m_pSelectCutNum->hide();
        m_pPopOwner = nullptr;
    }
    CCustomLayoutEdit edit(this);
    connect(&edit, &CCustomLayoutEdit::SignalConfigChanged, this, &CPlayBackWidget::OnCustomLayoutConfigChanged);
    edit.exec();
}

void CPlayBackWidget::OnCustomLayoutConfigChanged(CustomLayoutChangeType change,
                                                  qKestrel::struSplitTypeData::SplitType split)
{
    // Stays 0 except when a layout was deleted; then it is worked out from which windows are open
    // and handed to the layout manager with the change.
    int running = 0;
    if (change == CUSTOM_LAYOUT_DELETED)
    {
        std::vector<bool> open;
        for (int n = 0; n < kWindowCount; ++n)
        {
            open.push_back(m_pPrivate->IsOpen(n));
        }
        running = HighestOpenWindow(open);
    }
    m_pPrivate->m_pSplitManager->OnCustomLayoutConfigChanged(change, split, false, running);
}

void CPlayBackWidget::OnDisplayScaleChanged()
{
    const int scale = DisplayScale();
    for (CPlaybackWnd* wnd : m_pPrivate->m_vecPlaybackWnd)
    {
        wnd->SetScaleType(scale);
    }
}

// The slider follows the selected window only. A negative time means no picture time, and m_follow
// can refuse the rest, for instance from what it was told of the last seek, the user's view moves
// and a drag in progress.
void CPlayBackWidget::OnWindowPlayTime(int n, long t)
{
    if (n != m_pPrivate->m_nSelectWnd || t < 0 ||
        !m_follow.Follows(t, m_clock.elapsed(), m_ui.m_pMultiTimeSlider->IsDragging()))
    {
        return;
    }
    m_ui.m_pMultiTimeSlider->OnPlayTime(QDateTime::fromSecsSinceEpoch(t));
}

// Starts playback at the given time, or moves there if the window already plays. With synchronous
// playback on, a request for one of the first four windows moves all of them.
void CPlayBackWidget::OnStartPlayback(int n, time_t time)
{
    if (n < 0 || n >= kWindowCount)
    {
        return;
    }
    const long t = static_cast<long>(time);
    // Synchronous playback covers windows 0 to 3. A request for window 5 takes the single-window
    // way below even with the box ticked.
    const bool sync = m_ui.m_pSynchronousChkBox->isEnabled() && m_ui.m_pSynchronousChkBox->isChecked() && n <= 3;
    // The slider moves if its own window is affected. With window 3 selected, a seek in window 1
    // moves it only when synchronous, because both are then in the group.
    if (n == m_pPrivate->m_nSelectWnd || (sync && m_pPrivate->m_nSelectWnd <= 3))
    {
        // The bar shows the sought time and stays there until the selected window plays there.
        m_follow.Seeked(t, m_clock.elapsed());
        m_ui.m_pMultiTimeSlider->OnPlayTime(QDateTime::fromSecsSinceEpoch(t));
    }
    if (sync)
    {
        std::vector<CSyncWindow> group(4);
        for (int w = 0; w < 4; ++w)
        {
            Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(w);
            if (remote == nullptr || remote->GetStream().IsEmpty())
            {
                continue;
            }
            group[w].hasCamera = true;
            // Read before the window may be started, for the choice of a common speed below.
            // Windows without a camera keep their default entry.
            group[w].speed = remote->GetPlayer().GetSpeed();
            // The conditions run from left to right: without the right nothing is started, and a
            // window that already plays is left to the group seek below. A failed start is
            // reported and the loop goes on with the next window.
            if (Permitted(remote) && !remote->IsPlaying() &&
                !remote->StartPlayback(m_pPrivate->m_vecPlaybackWnd[w]->GetPlayWndId(), t))
            {
                m_pPrivate->ShowErrorCode(w);
            }
        }
        if (m_pPrivate->m_pSynPlayback != nullptr)
        {
            // Comes after the loop, so windows that were idle have been started by the time the
            // group is moved.
            m_pPrivate->m_pSynPlayback->SetSyncPlaybackTime(t);
        }
        if (Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(n))
        {
            // Only the window asked for gets the speed adopted from the group; the others keep
            // theirs.
            remote->GetPlayer().SetSpeedTo(AdoptedSpeed(group, n));
        }
        return;
    }
    Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(n);
    if (remote == nullptr)
    {
        return;
    }
    if (!Permitted(remote))
    {
        if (Facade() != nullptr)
        {
            Facade()->ShowInformationAtScreenRightBottom(
                CameraName(remote) + QStringLiteral(" ") + tr("No remote playback privilege."), this, false);
        }
        return;
    }
    // A playing window is moved within its playback; an idle one is started in its play window at
    // that time. Either failure ends in the same error report.
    const bool done = remote->IsPlaying() ? remote->SetPlaybackTime(t)
                                          : remote->StartPlayback(m_pPrivate->m_vecPlaybackWnd[n]->GetPlayWndId(), t);
    if (!done)
    {
        m_pPrivate->ShowErrorCode(n);
    }
}

void CPlayBackWidget::OnPlaybackWndHandleState(int n)
{
    QVector<bool> flags;
    if (m_pPrivate->Remote(n) == nullptr)
    {
        flags.fill(false, 6);
        UpdateHandleButton(flags);
        return;
    }
    if (CPlaybackWnd* selected = Window(m_pPrivate->m_nSelectWnd))
    {
        // The buttons show the selected window's state, even when the signal came from another
        // one.
        selected->GetPlayState(flags);
        UpdateHandleButton(flags);
    }
}

// The start button serves for both play and pause, so its icon and tip change together.
// HandleButtons decides all states from the flags; it takes a std::vector, hence the copy.
void CPlayBackWidget::UpdateHandleButton(QVector<bool>& flags)
{
    const CHandleButtons buttons = HandleButtons(std::vector<bool>(flags.begin(), flags.end()));
    m_ui.m_pBtnStartPlay->setEnabled(buttons.start);
    m_ui.m_pBtnStartPlay->setIcon(QIcon(QString::fromLatin1(buttons.startShowsPause ? kPauseIcon : kPlayIcon)));
    m_ui.m_pBtnStartPlay->setToolTip(buttons.startShowsPause ? tr("Pause") : tr("Play"));
    m_ui.m_pBtnStopPlay->setEnabled(buttons.stop);
    m_ui.m_pBtnFastPlay->setEnabled(buttons.fast);
    m_ui.m_pBtnSlowPlay->setEnabled(buttons.slow);
    m_ui.m_pBtnFramePlay->setEnabled(buttons.frame);
}

void CPlayBackWidget::OnHandleStartorStopPlay()
{
    CPlaybackWnd* wnd = Window(m_pPrivate->m_nSelectWnd);
    Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(m_pPrivate->m_nSelectWnd);
    if (wnd == nullptr || remote == nullptr)
    {
        return;
    }
    Kestrel::CPlayStream& stream = remote->GetPlayer().GetPlayStream();
    // The one button has two meanings, chosen from three states: whether the remote plays, and
    // whether its stream is paused or goes frame by frame.
    if (PlayButtonPlays(remote->IsPlaying(), stream.IsPaused(), stream.IsOneByOne()))
    {
        wnd->OnPlay();
    }
    else
    {
        wnd->OnPause();
    }
}

void CPlayBackWidget::OnHandleStopPlay()
{
    if (CPlaybackWnd* wnd = Window(m_pPrivate->m_nSelectWnd))
    {
        wnd->OnStop();
    }
}

void CPlayBackWidget::OnHandleSlowPlay()
{
    if (CPlaybackWnd* wnd = Window(m_pPrivate->m_nSelectWnd))
    {
        wnd->OnSlowPlay();
    }
}

void CPlayBackWidget::OnHandleFastPlay()
{
    if (CPlaybackWnd* wnd = Window(m_pPrivate->m_nSelectWnd))
    {
        wnd->OnFastPlay();
    }
}

void CPlayBackWidget::OnHandleFramePlay()
{
    if (CPlaybackWnd* wnd = Window(m_pPrivate->m_nSelectWnd))
    {
        wnd->OnSingleFrame();
    }
}

void CPlayBackWidget::OnStopAllPlayback()
{
    // The loop goes over a copy of the map, so it stays valid even if the shared map changes while
    // a remote is being stopped. QMap shares its data, so the copy costs little.
    const QMap<unsigned int, Kestrel::CPlaybackRemote*> remotes = m_pPrivate->m_mapPlaybackRemote;
    for (Kestrel::CPlaybackRemote* remote : remotes)
    {
        if (remote != nullptr && remote->IsPlaying())
        {
            remote->StopPlayback();
        }
    }
}

void CPlayBackWidget::StopAllDownLoad()
{
    const QMap<unsigned int, Kestrel::CPlaybackRemote*> remotes = m_pPrivate->m_mapPlaybackRemote;
    for (Kestrel::CPlaybackRemote* remote : remotes)
    {
        if (remote != nullptr && remote->GetDownloader().IsDownloading())
        {
            remote->StopDownload();
        }
    }
}

// Turning it on starts the group, moves it to the selected window's picture time and gives the
// first four windows one speed. Turning it off ends the group only; this method stops no window's
// playback.
void CPlayBackWidget::OnSynchronous(bool on)
{
    for (QToolButton* button : {m_ui.m_pOneCutBtn, m_ui.m_pFourCutBtn, m_ui.m_pNineBtn, m_ui.m_pMoreCutBtn})
    {
        // The fixed layouts cannot be chosen while synchronous playback is on.
        button->setEnabled(!on);
    }
    Kestrel::SynPlaybackRemote* group = m_pPrivate->m_pSynPlayback;
    if (group == nullptr)
    {
        return;
    }
    if (!on)
    {
        group->StopSyncPlayback();
        return;
    }
    if (!group->IsRunning())
    {
        group->StartSyncPlayback();
    }
    Kestrel::CPlaybackRemote* selected = m_pPrivate->Remote(m_pPrivate->m_nSelectWnd);
    if (selected == nullptr)
    {
        return;
    }
    const long osd = static_cast<long>(selected->GetPlayer().GetOSDTime());
    // Without a picture time there is nothing to move the group to.
    if (osd < 0)
    {
        // The group has been started by now and stays running; OnStartPlayback can give it a time
        // later.
        return;
    }
    if (group->SetSyncPlaybackTime(osd))
    {
        const int speed = selected->GetPlayer().GetSpeed();
        // Speeds are set only once the group has taken the time. The selected window is left out
        // because the speed comes from it: if it plays at speed 2, the other remotes among windows
        // 0 to 3 are set to 2.
        for (int w = 0; w < 4; ++w)
        {
            Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(w);
            if (remote != nullptr && remote != selected)
            {
                remote->GetPlayer().SetSpeedTo(speed);
            }
        }
    }
    else if (Facade() != nullptr)
    {
        Facade()->ShowLastErrorInfo(group, QString(), tr("Set Synchronizing playback failed!"), this);
    }
}

// Acts on the selected window. Closing goes straight to the play stream and reports nothing, while
// opening goes through the remote, whose failure is shown with the camera's name.
void CPlayBackWidget::OnOpenVoice(bool open)
{
    Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(m_pPrivate->m_nSelectWnd);
    if (remote == nullptr)
    {
        return;
    }
    if (!open)
    {
        remote->GetPlayer().GetPlayStream().CloseSound();
    }
    else if (!remote->OpenSound() && Facade() != nullptr)
    {
        Facade()->ShowLastErrorInfo(remote, CameraName(remote), tr("Open sound failed."), this);
    }
}

void CPlayBackWidget::OnVolumeChanged(int volume)
{
    Kestrel::CPlaybackRemote* remote = m_pPrivate->Remote(m_pPrivate->m_nSelectWnd);
    // The value is narrowed to unsigned short for the remote. Without a remote in the selected
    // window the change is dropped silently.
    if (remote != nullptr && !remote->SetVolume(static_cast<unsigned short>(volume)) && Facade() != nullptr)
    {
        Facade()->ShowLastErrorInfo(remote, QString(), tr("Set volume failed!"), this);
    }
}

void CPlayBackWidget::OnSearchPlayback()
{
    m_pSearch->OnSearchPlayback();
}

void CPlayBackWidget::OnSearchSelected(int n)
{
    m_pSearch->OnSearchSelected(n);
}

void RegisterPlaybackPage()
{
    // Registers a way to make the page, not a page: the widget is built when the view manager runs
    // the function, and it starts without a parent.
    CViewStoregeManager::SetPageMaker(CPlayBackWidget::kPageType, [] { return new CPlayBackWidget(nullptr); });
}
