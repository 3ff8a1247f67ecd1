#include "BaseDragFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QStackedWidget>

#include "PopupPlacement.h"
#include "BaseFrame.h"
#include "ClientRestoreMgr.h"
#include "KestrelStyle.h"
#include "PageShell.h"
#include "TabScene.h"
#include "TabView.h"
#include "UiEvent.h"
#include "UiHelper.h"
#include "UiSingleton.h"
#include "WarningDlg.h"

namespace {
using FrameType = qKestrel::struFrameTypeData;

ClientRestoreMgr* Restore()
{
    return CUiSingleton<ClientRestoreMgr>::Instance();
}

// Window numbers when no page store is set.
int s_nFallbackWindowCounter = 0;
}  // namespace

CBaseDragFrame::CBaseDragFrame(QWidget* parent) : QFrame(parent)
{
    resize(1024, 768);
    setAttribute(Qt::WA_DeleteOnClose);
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    m_nWndId = store != nullptr ? store->TakeWindowNumber() : s_nFallbackWindowCounter++;

    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    qKestrel::IPageShellFactory* factory = qKestrel::GetPageShellFactory();
    if (IsMainContainer())
    {
        Restore()->RecordWnd(0, this, parent);
        m_pTitle = factory != nullptr ? factory->CreateWindowTitle(parent, true) : new CWindowTitleBase(parent);
        connect(m_pTitle, &CWindowTitleBase::ShowPage, this, &CBaseDragFrame::OnShowPage);
        connect(this, &CBaseDragFrame::SignalCloseWindow, m_pTitle, &CWindowTitleBase::OnCloseWindow);
        connect(this, &CBaseDragFrame::SignalOpenSystem, m_pTitle, &CWindowTitleBase::OnOpenSystemOption);
    }
    else
    {
        setStyleSheet(QStringLiteral("CBaseDragFrame{border:1px solid black;}"));
        Restore()->RecordWnd(m_nWndId, this, this);
        m_pTitle = factory != nullptr ? factory->CreateWindowTitle(this, false) : new CWindowTitleBase(this);
    }
    connect(this, &CBaseDragFrame::SignalShowSize, m_pTitle, &CWindowTitleBase::OnShowSize);
    grid->addWidget(m_pTitle, 0, 0);

    auto* topFrame = new QFrame(this);
    topFrame->setFixedHeight(42);
    topFrame->setObjectName(QStringLiteral("pTopFrame"));
    topFrame->setStyleSheet(QStringLiteral("QGraphicsView,QFrame#pTopFrame{background: #232629; border:none;}"));
    auto* topGrid = new QGridLayout(topFrame);
    topGrid->setContentsMargins(0, 0, 0, 0);
    m_pStackedWidget = new QStackedWidget(this);
    m_pTabScene = new CTabScene(this);
    m_pTabView = new CTabView(m_pTabScene, topFrame);
    topGrid->addWidget(m_pTabView, 0, 0);
    grid->addWidget(topFrame, 1, 0);
    grid->addWidget(m_pStackedWidget, 2, 0);

    if (IsMainContainer())
    {
        m_pStatusWidget = factory != nullptr ? factory->CreateStatusWidget(topFrame) : new CStatusWidgetBase(topFrame);
        m_pStatusWidget->setFixedSize(186, 36);
        topGrid->addWidget(m_pStatusWidget, 0, 1);
        m_pStatusWidget->SetMainWindow(parent);
        connect(m_pStatusWidget, &CStatusWidgetBase::SignalCurrentDateChange, this,
                &CBaseDragFrame::OnCurrentDateChange);
        connect(m_pStatusWidget, &CStatusWidgetBase::SignalMemNotEnough, this, &CBaseDragFrame::OnMemNotEnough);
        m_pStatusWidget->hide();
    }

    connect(m_pTabScene, &CTabScene::SignalTabAboutToClose, this, &CBaseDragFrame::OnTabClosed);
    connect(m_pTabScene, &CTabScene::SignalCurrentChanged, this, &CBaseDragFrame::OnTabChanged);
    connect(m_pTabScene, &CTabScene::SignalTabMoved, this, &CBaseDragFrame::OnTabMoved);
    connect(m_pTabScene, &CTabScene::SignalTabDragAdded, this, &CBaseDragFrame::OnDragEnterTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragLeaveTabBar, this, &CBaseDragFrame::OnDragLeaveTabBar);
    connect(m_pTabScene, &CTabScene::SignalDragOutTabBar, this, &CBaseDragFrame::OnDragOutTabBar);
}

CBaseDragFrame::~CBaseDragFrame()
{
    Restore()->RemoveWnd(m_nWndId);
}

void CBaseDragFrame::ShowPageByType(int type)
{
    qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost();
    if (qKestrel::IsMainViewType(type) && host != nullptr)
    {
        host->OpenMainView(type);
    }
    if (type == FrameType::FRAME_SYSTEM_OPTION)
    {
        emit SignalOpenSystem(0);
        return;
    }
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    CBaseFrame* page = store != nullptr ? store->CreatViewByType(type) : nullptr;
    if (page == nullptr)
    {
        return;
    }
    if (page->GetVisible())
    {
        for (int i = 0; i < m_pTabScene->Count(); ++i)
        {
            if (m_pTabScene->TabData(i).toInt() == type)
            {
                m_pTabScene->SetCurrentIndex(i);
                break;
            }
        }
        return;
    }
    page->SetVisibled(true);
    page->ShowInTab();
    const bool panelFirst =
        m_pTabScene->Count() > 0 && m_pTabScene->TabData(0).toInt() == FrameType::FRAME_CONTROL_PANEL;
    InsertTab(panelFirst ? 1 : 0, type);
}

void CBaseDragFrame::InsertTab(int position, int type)
{
    if (m_pTabScene->Count() > 0 && m_pTabScene->TabData(0).toInt() != FrameType::FRAME_CONTROL_PANEL)
    {
        m_pTabScene->FixTab(0, false);
    }
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    const QString iconPath = store != nullptr ? store->GetTabIconByType(type) : QString();
    const QIcon icon = iconPath.isEmpty() ? QIcon() : QIcon(iconPath);
    const QString text = store != nullptr ? store->GetTabNameByType(type) : QString();
    const int inserted = m_pTabScene->InsertTab(position, icon, text, type);
    // The overflow menu is light: it shows the title menus' picture of the page.
    if (!iconPath.isEmpty())
    {
        m_pTabScene->SetTabMenuIcon(inserted, qKestrel::CreateIconSet(QFileInfo(iconPath).fileName()));
    }
    if (type == FrameType::FRAME_CONTROL_PANEL)
    {
        m_pTabScene->FixTab(position, true);
    }
    Restore()->InsertValue(m_nWndId, position, type);
    Restore()->SetCurrentValue(m_nWndId, type);
    m_pTabScene->SetCurrentIndex(position);
}

void CBaseDragFrame::OnTabChanged(int index)
{
    if (index == -1)
    {
        return;
    }
    const int type = m_pTabScene->TabData(index).toInt();
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    CBaseFrame* page = store != nullptr ? store->GetViewByType(type) : nullptr;
    if (page == nullptr)
    {
        return;
    }
    Restore()->SetCurrentValue(m_nWndId, type);
    page->SetVisibled(true);
    if (m_pStackedWidget->count() > 0)
    {
        m_pStackedWidget->removeWidget(m_pStackedWidget->widget(0));
    }
    m_pStackedWidget->addWidget(page);
    m_pStackedWidget->update();
}

void CBaseDragFrame::OnTabClosed(int index)
{
    CloseTab(index);
}

bool CBaseDragFrame::CloseTab(int index)
{
    if (IsMainContainer() && m_pTabScene->Count() == 1)
    {
        emit SignalCloseWindow();
        return false;
    }
    const int type = m_pTabScene->TabData(index).toInt();
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    CBaseFrame* page = store != nullptr ? store->CreatViewByType(type) : nullptr;
    if (page == nullptr || !page->IsClose())
    {
        return false;
    }
    page->SetVisibled(false);
    qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost();
    if (qKestrel::IsMainViewType(type) && host != nullptr)
    {
        host->CloseMainView(type);
    }
    if (!IsMainContainer())
    {
        page->setParent(nullptr);
    }
    Restore()->RemoveValue(m_nWndId, type);
    m_pTabScene->RemoveTab(index);
    AfterTabGone();
    if (type == FrameType::FRAME_ALARM_EVENT)
    {
        emit SignalCloseAlarmFromTab();
    }
    return true;
}

void CBaseDragFrame::AfterTabGone()
{
    if (IsMainContainer() && m_pTabScene->Count() == 1)
    {
        m_pTabScene->FixTab(0, true);
    }
    if (m_pTabScene->Count() == 0 && !m_bClosing)
    {
        close();
    }
}

void CBaseDragFrame::OnTabMoved(int from, int to)
{
    Restore()->MoveValue(m_nWndId, from, to);
}

void CBaseDragFrame::OnDragEnterTabBar(int index)
{
    const int type = m_pTabScene->TabData(index).toInt();
    Restore()->InsertValue(m_nWndId, index, type);
    qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost();
    if (qKestrel::IsMainViewType(type) && host != nullptr)
    {
        host->OpenMainView(type);
    }
    if (m_pTabScene->TabData(0).toInt() != FrameType::FRAME_CONTROL_PANEL)
    {
        m_pTabScene->FixTab(0, false);
    }
}

void CBaseDragFrame::OnDragLeaveTabBar()
{
    const int type = m_pTabScene->GetDragOutTabData().toInt();
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    CBaseFrame* page = store != nullptr ? store->GetViewByType(type) : nullptr;
    if (page == nullptr)
    {
        return;
    }
    page->SetVisibled(false);
    m_pTabScene->SetDragPixmap(page->grab().scaled(600, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (!IsMainContainer())
    {
        page->setParent(nullptr);
    }
    Restore()->RemoveValue(m_nWndId, type);
    AfterTabGone();
}

void CBaseDragFrame::OnDragOutTabBar()
{
    // A drag that carries no page makes no window (and so no window record).
    const QVariant data = m_pTabScene->GetDragOutTabData();
    bool ok = false;
    const int type = data.toInt(&ok);
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    if (!data.isValid() || !ok || store == nullptr || store->GetViewByType(type) == nullptr)
    {
        return;
    }
    auto* frame = new CBaseDragFrame(nullptr);
    frame->setParent(nullptr, Qt::FramelessWindowHint);
    qKestrel::CCustomEvent showEvent(kShowPageEvent);
    showEvent.SetData(type, Qt::UserRole);
    QCoreApplication::sendEvent(frame, &showEvent);
    QPoint point = qKestrel::GetAvailablePoint(QCursor::pos());
    point = qKestrel::GetAvailablePoint(point - QPoint(1, 1));
    frame->move(point);
    frame->ShowSize(1024, 768);
    // The whole window on the screen under the pointer.
    const QRect area = qKestrel::GetAvailableArea(point);
    if (area.isValid())
    {
        frame->move(qKestrel::KeepInside(point, frame->size(), area));
    }
    frame->show();
    QWidget* mainWindow = store->GetMainWindow();
    if (auto* host = dynamic_cast<qKestrel::IAlarmTabHost*>(mainWindow))
    {
        connect(frame, &CBaseDragFrame::SignalCloseAlarmFromTab, mainWindow, [host]() { host->OnCloseAlarmFromTab(); });
    }
}

void CBaseDragFrame::OnShowPage(int type)
{
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    if (store == nullptr)
    {
        return;
    }
    if (type == FrameType::FRAME_MAIN_VIEW)
    {
        type = store->GetRealMainViewType();
        bool flag = false;
        qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost();
        if (host != nullptr && !host->CanOpenMainView(type, flag))
        {
            const int answer = CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("This operation will stop all cycle preview, do you want continue?"), this);
            if (answer != 1)
            {
                return;
            }
            host->StopAllCycle();
        }
    }
    store->ShowView(type);
}

void CBaseDragFrame::OnCurrentDateChange(const QDate& date)
{
    if (qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost())
    {
        host->SetCurrentDate(date);
    }
}

void CBaseDragFrame::OnMemNotEnough()
{
    if (qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost())
    {
        host->SetMemNotEnoughStopPlay();
    }
}

void CBaseDragFrame::CloseDragFrame()
{
    if (IsMainContainer() && m_pStatusWidget != nullptr)
    {
        m_pStatusWidget->StopGetStatus();
    }
}

void CBaseDragFrame::CloseManiView(int type)
{
    qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost();
    if (qKestrel::IsMainViewType(type) && host != nullptr)
    {
        host->CloseMainView(type);
    }
}

bool CBaseDragFrame::event(QEvent* event)
{
    if (event->type() == QEvent::Type(kShowPageEvent))
    {
        if (auto* custom = dynamic_cast<qKestrel::CCustomEvent*>(event))
        {
            const int type = int(custom->GetData(Qt::UserRole).toUInt());
            if (type == FrameType::FRAME_ALARM_EVENT)
            {
                emit SignalShowMaxAlarm();
            }
            ShowPageByType(type);
            return true;
        }
    }
    return QFrame::event(event);
}

void CBaseDragFrame::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(kSelectPageEvent))
    {
        return;
    }
    auto* custom = dynamic_cast<qKestrel::CCustomEvent*>(event);
    if (custom == nullptr)
    {
        return;
    }
    const int type = custom->GetData(Qt::UserRole).toInt();
    const int shown = std::min(m_pTabScene->ShowCount(), m_pTabScene->Count());
    for (int i = 0; i < shown; ++i)
    {
        if (m_pTabScene->TabData(i).toInt() == type)
        {
            m_pTabScene->SetCurrentIndex(i);
            return;
        }
    }
}

void CBaseDragFrame::closeEvent(QCloseEvent* event)
{
    // Each tab is asked once; exactly the tabs whose pages refuse stay.
    m_bClosing = true;
    const int count = m_pTabScene->Count();
    int index = 0;
    for (int i = 0; i < count; ++i)
    {
        if (!CloseTab(index))
        {
            ++index;
        }
    }
    m_bClosing = false;
    if (m_pTabScene->Count() > 0)
    {
        event->ignore();
        return;
    }
    event->accept();
}
