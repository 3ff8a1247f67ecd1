/*
 * Builds the frameless client window in its constructor and then reacts to Qt events and to
 * signals of the alarm panel. The panel is not in the layout: an empty frame of fixed height keeps
 * its place, and OnRaiseAlarm lays the panel over it, as a child when collapsed and as a separate
 * tool window when expanded. Pages are opened by custom events handed to a container. A normal
 * close runs through closeEvent, which checks, asks, saves, closes the pages and queues the end of
 * the event loop; OnCloseWindow takes a shorter way and sets the same flag.
 */
#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

#include "AlarmPanel.h"
#include "BaseDialog.h"
#include "BaseDragFrame.h"
#include "BusinessInterfaceMgr.h"
#include "ClientRestoreMgr.h"
#include "Group.h"
#include "GroupMgr.h"
#include "OpenAPITokenMgr.h"
#include "OperationLog.h"
#include "UiEvent.h"
#include "UiHelper.h"
#include "UiSingleton.h"
#include "User.h"
#include "UserMgr.h"
#include "ViewStoregeManager.h"
#include "VoiceIntercom.h"
#include "ui_CQuitClass.h"

namespace {
using FrameType = qKestrel::struFrameTypeData;

constexpr int kClosePermission = 400;
constexpr int kVoiceStopLog = 401;
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
constexpr int kQuitDialogWidth = 270;
constexpr int kQuitDialogHeight = 183;

ClientRestoreMgr* Restore()
{
    return CUiSingleton<ClientRestoreMgr>::Instance();
}

// The function-local static is built on first use, so an opener can be registered before a window
// exists. It starts empty, and OnOpenGuide tests for that.
CMainWindow::GuideOpener& Opener()
{
    static CMainWindow::GuideOpener s_opener;
    return s_opener;
}

// The page type travels as the event's Qt::UserRole data. Sending runs the container's handler
// before this returns; posting leaves it to the event loop.
void SendPageEvent(QWidget* container, int eventType, int pageType, bool post)
{
    if (post)
    {
        // postEvent takes ownership and deletes the event after delivery, so it must be on the
        // heap. sendEvent does not, so the event below can live on the stack.
        auto* event = new qKestrel::CCustomEvent(eventType);
        event->SetData(pageType, Qt::UserRole);
        QCoreApplication::postEvent(container, event);
        return;
    }
    qKestrel::CCustomEvent event(eventType);
    event.SetData(pageType, Qt::UserRole);
    QCoreApplication::sendEvent(container, &event);
}
}  // namespace

CMainWindow::CMainWindow(QWidget* parent) : QMainWindow(parent)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    // Registered before a view is created here, so the store already knows the main window when
    // CreatViewByType runs.
    store->SetMainWindow(this);
    setWindowTitle(qKestrel::GetWindowTitle());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);

    auto* central = new QWidget();
    m_pCentralLayout = new QVBoxLayout();
    m_pCentralLayout->setContentsMargins(1, 0, 1, 0);
    m_pCentralLayout->setSpacing(0);

    // Null when there is no such view or it has another class; the window then works without a
    // panel, hence the guards around its uses.
    m_pAlarmEvent = qobject_cast<CAlarmPanelBase*>(store->CreatViewByType(FrameType::FRAME_ALARM_EVENT));
    if (m_pAlarmEvent != nullptr)
    {
        m_pAlarmEvent->setParent(central);
    }

    m_pFirstContainer = new CBaseDragFrame(this);
    m_pAlarmPlace = new QFrame(this);
    m_pAlarmPlace->setObjectName(QStringLiteral("pAlarmPlace"));
    m_pAlarmPlace->setFixedHeight(kAlarmPlaceHeight);
    if (m_pAlarmEvent != nullptr)
    {
        m_pAlarmEvent->setFixedHeight(kAlarmPlaceHeight);
    }
    m_pCentralLayout->addWidget(m_pFirstContainer);
    m_pCentralLayout->addWidget(m_pAlarmPlace);
    setStyleSheet(QStringLiteral("CMainWindow{border:1px solid black;}"));

    if (m_pAlarmEvent != nullptr)
    {
        // Queued, so the panel has left the code that emitted Raise before OnRaiseAlarm changes
        // its window flags.
        connect(m_pAlarmEvent, &CAlarmPanelBase::Raise, this, &CMainWindow::OnRaiseAlarm, Qt::QueuedConnection);
        connect(m_pAlarmEvent, &CAlarmPanelBase::ShowMaxSize, this, &CMainWindow::OnHideAlarmErea);
        connect(m_pAlarmEvent, &CAlarmPanelBase::ShowAlarmToTab, m_pFirstContainer, &CBaseDragFrame::OnShowPage);
    }
    // Has to follow the creation of the panel, because ConnectContainer links the two only when
    // the panel exists.
    ConnectContainer(m_pFirstContainer);

    central->setLayout(m_pCentralLayout);
    setCentralWidget(central);

    if (Restore()->IsLoaded())
    {
        RestoreWindows();
    }
    else
    {
        ShowFirstStart();
    }

    Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance();
    if (qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost())
    {
        host->RestoreState();
    }
    // With this window as context object, the timer does not call into a window destroyed in the
    // meantime.
    QTimer::singleShot(kGuideDelayMs, this, &CMainWindow::OnOpenGuide);
}

CMainWindow::~CMainWindow()
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    // If another window has registered itself since, that registration stays.
    if (store->GetMainWindow() == this)
    {
        store->SetMainWindow(nullptr);
    }
}

void CMainWindow::SetGuideOpener(GuideOpener opener)
{
    Opener() = std::move(opener);
}

void CMainWindow::ConnectContainer(CBaseDragFrame* container)
{
    connect(container, &CBaseDragFrame::SignalCloseAlarmFromTab, this, &CMainWindow::OnCloseAlarmFromTab);
    if (m_pAlarmEvent != nullptr)
    {
        connect(container, &CBaseDragFrame::SignalShowMaxAlarm, m_pAlarmEvent, &CAlarmPanelBase::OnMaxsizeState);
    }
}

// Record 0 describes this window with its first container, each further record a container window
// of its own. The index runs until the manager returns null.
void CMainWindow::RestoreWindows()
{
    for (int i = 0;; ++i)
    {
        CClientReaderProperty* record = Restore()->GetAvailableReaderProperty(i);
        if (record == nullptr)
        {
            break;
        }
        CBaseDragFrame* container = m_pFirstContainer;
        QWidget* window = this;
        if (i > 0)
        {
            container = new CBaseDragFrame(this);
            // Without a parent the container is a top-level window, and Qt's parent ownership no
            // longer deletes it together with the main window.
            container->setParent(nullptr, Qt::FramelessWindowHint);
            ConnectContainer(container);
            window = container;
        }
        // Pages are opened from the last stored to the first: stored types 3, 7, 9 go out as 9, 7,
        // 3, each handled before the next is sent.
        for (auto it = record->m_vecValues.rbegin(); it != record->m_vecValues.rend(); ++it)
        {
            SendPageEvent(container, CBaseDragFrame::kShowPageEvent, *it, false);
        }
        // Posted, so the selection is handled only after the pages above have been opened.
        SendPageEvent(container, CBaseDragFrame::kSelectPageEvent, record->m_currentValue, true);
        if (record->m_bWindowFullScreen || record->m_bWindowMaximized)
        {
            // Here the position and the default size are set before the container is shown, and
            // the stored size is not used. The other branch shows with the stored size first and
            // moves afterwards.
            window->move(record->m_iXPos, record->m_iYPos);
            window->resize(kDefaultWidth, kDefaultHeight);
            container->ShowSize(-1, -1);
        }
        else
        {
            container->ShowSize(record->m_iWidth, record->m_iHeight);
            window->move(record->m_iXPos, record->m_iYPos);
            window->show();
        }
    }
}

void CMainWindow::ShowFirstStart()
{
    m_pFirstContainer->ShowSize(kDefaultWidth, kDefaultHeight);
    SendPageEvent(m_pFirstContainer, CBaseDragFrame::kShowPageEvent, FrameType::FRAME_CONTROL_PANEL, false);
    const QScreen* holder = screen();
    const QRect area = holder != nullptr ? holder->geometry() : QRect();
    // On a 1920 x 1080 screen the corner lands at (448, 156).
    move((area.width() - kDefaultWidth) / 2, (area.height() - kDefaultHeight) / 2);
}

bool CMainWindow::IsGuideNeeded()
{
    std::vector<Kestrel::CHandle<Kestrel::CGroup>> groups;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const Kestrel::CHandle<Kestrel::CGroup>& group : groups)
    {
        if (!group.IsEmpty() && !group->GetStream(0).IsEmpty())
        {
            return false;
        }
    }
    return true;
}

void CMainWindow::OnOpenGuide()
{
    // Calling an empty std::function throws, so the opener is tested before it is used.
    if (!IsGuideNeeded() || !Opener())
    {
        return;
    }
    if (Opener()(this) == 1)
    {
        CViewStoregeManager::Instance()->ShowView(FrameType::FRAME_CONTROL_PANEL);
    }
}

// Places the panel for the given state and shows it. Move and resize events call it again and
// again, so repeating it with the same state must give the same placement.
void CMainWindow::OnRaiseAlarm(bool expanded)
{
    if (m_pAlarmEvent == nullptr)
    {
        return;
    }
    const int place = m_pAlarmPlace->height();
    // The panel's height comes from its state, never from the size a window system left on it.
    const int band = m_pAlarmEvent->BandHeight();
    // A fixed height sets minimum and maximum alike, so a difference in either means it has to be
    // set again.
    if (band > 0 && (m_pAlarmEvent->minimumHeight() != band || m_pAlarmEvent->maximumHeight() != band))
    {
        m_pAlarmEvent->setFixedHeight(band);
    }
    if (expanded)
    {
        // Qt::Tool makes the panel a window of its own, so its position must be given in screen
        // coordinates.
        m_pAlarmEvent->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        const int panel = band > 0 ? band : m_pAlarmEvent->height();
        // In a window 768 pixels high, a panel of 200 starts at local y 567 and ends just above
        // the last pixel row, which leaves the border visible.
        const QPoint global = mapToGlobal(QPoint(1, height() - panel - 1));
        m_pAlarmEvent->move(global);
        m_pAlarmEvent->setGeometry(global.x(), global.y(), width() - 2, band > 0 ? band : place);
    }
    else
    {
        // Without a window type the panel is a child again and its geometry is relative to the
        // parent: at 1024 x 768 it sits at (1, 737) with size 1022 x 30.
        m_pAlarmEvent->setWindowFlags(Qt::FramelessWindowHint);
        m_pAlarmEvent->setGeometry(1, height() - place - 1, width() - 2, place);
        m_pAlarmEvent->raise();
    }
    // Changing the window type hides a widget, so both branches need this.
    m_pAlarmEvent->show();
}

void CMainWindow::OnHideAlarmErea()
{
    m_pAlarmPlace->hide();
}

void CMainWindow::OnCloseAlarmFromTab()
{
    if (m_pAlarmEvent == nullptr)
    {
        return;
    }
    // setParent hides the widget, so it has to be shown again below. The placeholder comes back
    // too, so that the layout reserves the band once more.
    m_pAlarmEvent->setParent(this);
    m_pAlarmPlace->show();
    m_pAlarmEvent->show();
    m_pAlarmEvent->raise();
    m_pAlarmEvent->OnCloseTab();
}

bool CMainWindow::event(QEvent* event)
{
    // An expanded panel is a separate window and is hidden explicitly here; showEvent brings it
    // back.
    if (event->type() == QEvent::Type(kMinimizedEvent) && m_pAlarmEvent != nullptr && m_pAlarmEvent->IsRaise())
    {
        m_pAlarmEvent->hide();
    }
    return QMainWindow::event(event);
}

void CMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_pAlarmEvent != nullptr && m_pAlarmEvent->IsRaise())
    {
        m_pAlarmEvent->show();
    }
}

void CMainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A collapsed panel moves along as a child; an expanded one has to be placed again from the
    // new global position.
    if (m_pAlarmEvent != nullptr && m_pAlarmEvent->IsRaise())
    {
        OnRaiseAlarm(true);
    }
}

void CMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // With any value other than -1 a resize leaves the panel where it is.
    if (m_pAlarmEvent != nullptr && Restore()->FindValue(FrameType::FRAME_ALARM_EVENT) == -1)
    {
        OnRaiseAlarm(m_pAlarmEvent->IsRaise());
    }
}

// Each refusal ignores the event and returns before anything is saved or closed, so the client
// goes on as it was.
void CMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_bClosed)
    {
        event->accept();
        return;
    }
    if (!Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(kClosePermission,
                                                                                 Kestrel::CUser::s_uNoneParam))
    {
        if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
        {
            facade->ShowInfoAtRightBottomANDAddEvent(tr("No close software privilege."), this);
        }
        event->ignore();
        return;
    }
    if (!ConfirmQuit())
    {
        event->ignore();
        return;
    }
    if (qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost())
    {
        // The live view state and the layout are saved before ClosePages, while they still
        // describe the open pages.
        host->SaveState();
    }
    SaveWindowLayout();
    ClosePages();
    StopVoiceTalk();
    m_pFirstContainer->CloseDragFrame();
    // Set before the quit is queued, so a close event that arrives until then passes without a
    // second question.
    m_bClosed = true;
    event->accept();
    QueueQuit();
}

bool CMainWindow::ConfirmQuit()
{
    CBaseDialog dialog(this, true, true, true, false, true);
    dialog.SetTitle(qKestrel::GetWindowTitle());
    KestrelUiForMac::Ui_CQuitClass form;
    form.setupUi(dialog.GetSetUpUiWidget());
    dialog.setFixedSize(kQuitDialogWidth, kQuitDialogHeight);
    return dialog.exec() == QDialog::Accepted;
}

void CMainWindow::OnCloseWindow()
{
    SaveWindowLayout();
    ClosePages();
    m_pFirstContainer->CloseDragFrame();
    m_bClosed = true;
    QueueQuit();
}

void CMainWindow::SaveWindowLayout()
{
    Restore()->SaveXml(qKestrel::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
}

void CMainWindow::ClosePages()
{
    // Guarded: a page's close may take another page with it.
    const QVector<QPointer<CBaseFrame>> pages = CViewStoregeManager::Instance()->GetViews();
    // The list is a local copy, so a close that changes the store's own list does not disturb the
    // loop.
    for (const QPointer<CBaseFrame>& page : pages)
    {
        if (page != nullptr)
        {
            page->OnClose();
        }
    }
}

void CMainWindow::QueueQuit()
{
    // Qt 6's quit() first closes every visible window and gives up when one refuses (this window
    // would ask again); ending the loop is what is meant here.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), []() { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// Does nothing when no talk is running. The local handle still names the camera for the log entry
// after the talk has been stopped.
void CMainWindow::StopVoiceTalk()
{
    Kestrel::CStreamVoiceIntercom* voice = Kestrel::CSingleton<Kestrel::CStreamVoiceIntercom>::Instance();
    Kestrel::CHandle<Kestrel::CStream> stream = voice->GetStream();
    if (stream.IsEmpty() || !voice->IsVoice(stream))
    {
        return;
    }
    voice->StopVoice(stream, false);
    g_WriteUserLog(static_cast<enum Kestrel::tagOperationLog::LogType>(kVoiceStopLog), stream);
}
