// The page's bottom bar, calendar, full screen, file browsers and camera tree actions.
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

#include "BusinessInterfaceMgr.h"
#include "ClientRestoreMgr.h"
#include "CyclePreviewParams.h"
#include "MainViewBottomBar.h"
#include "MainViewCycleControl.h"
#include "MainViewGroupTree.h"
#include "MainViewInstantBar.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "MainViewStreamActions.h"
#include "MainviewGroupModel.h"
#include "PreviewPlayWnd.h"
#include "SelectCutNum.h"
#include "StreamStateWnd.h"
#include "UiSingleton.h"

namespace {
CMainViewMulit::LocalFileBrowserMaker& BrowserMakerSlot()
{
    static CMainViewMulit::LocalFileBrowserMaker s_maker;
    return s_maker;
}
}  // namespace

void CMainViewMulit::SetLocalFileBrowserMaker(LocalFileBrowserMaker maker)
{
    BrowserMakerSlot() = std::move(maker);
}

void CMainViewMulit::InitBottomBar()
{
    m_pInstantBar =
        std::make_unique<CMainViewInstantBar>(this, m_ui.m_pDate, m_ui.m_pTimeSlider, m_ui.m_pFramePreViewCtrl);
    if (const LocalFileBrowserMaker& maker = BrowserMakerSlot())
    {
        m_pSnapshotBrowser = maker(false, m_ui.m_pPagePicture);
        m_pClipBrowser = maker(true, m_ui.m_pPagePicture);
    }
    QLayout* pictures = m_ui.m_pPagePicture->layout();
    if (m_pSnapshotBrowser != nullptr && m_pClipBrowser != nullptr)
    {
        delete pictures->replaceWidget(m_ui.m_pDisplayPic, m_pSnapshotBrowser->BrowserWidget());
        delete pictures->replaceWidget(m_ui.m_pDisplayVideo, m_pClipBrowser->BrowserWidget());
        m_pClipBrowser->BrowserWidget()->hide();
    }
    m_ui.m_pDisplayPic->hide();
    m_ui.m_pDisplayVideo->hide();
    // The slider takes the bar's free width while it shows.
    auto* grid = qobject_cast<QGridLayout*>(m_ui.m_pFrameBottom->layout());
    const int sliderAt = grid != nullptr ? grid->indexOf(m_ui.m_pTimeSlider) : -1;
    if (sliderAt >= 0)
    {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(sliderAt, &row, &column, &rows, &columns);
        grid->setColumnStretch(column, 1);
    }

    CMainViewBottomBar::Widgets w;
    w.startButton = m_ui.m_pBtnStartPreview;
    w.btnCycle = m_ui.m_pBtnCycle;
    w.btnCutMore = m_ui.m_pBtnCutMore;
    w.btnSnapshot = m_ui.m_pBtnSnapshot;
    w.btnLocalRecord = m_ui.m_pBtnLocalRecord;
    w.btnVolume = m_ui.m_pVolumeBtn;
    w.framePreViewCtrl = m_ui.m_pFramePreViewCtrl;
    w.date = m_ui.m_pDate;
    w.timeSlider = m_ui.m_pTimeSlider;
    w.frameSnapshot = m_ui.m_pFrameSnapshot;
    w.btnShrink = m_ui.m_pBtnShrink;
    w.frameGroup = m_ui.m_pFrameGroup;
    w.stackedWidget = m_ui.m_pStackedWidget;
    w.playAreaPage = m_ui.m_pPagePlayArea;
    w.picturePage = m_ui.m_pPagePicture;
    w.snapshotBrowser = m_pSnapshotBrowser;
    w.clipBrowser = m_pClipBrowser;
    m_pBottomBar = std::make_unique<CMainViewBottomBar>(this, m_pInstantBar.get(), m_pGroupTree->GroupModel(), w);
    m_pStreamActions = std::make_unique<CMainViewStreamActions>(this);

    CMainViewBottomBar* bar = m_pBottomBar.get();
    connect(m_ui.m_pBtnSave, &QToolButton::clicked, bar, &CMainViewBottomBar::OnSaveBtnClicked);
    connect(m_ui.m_pBtnRemove, &QToolButton::clicked, bar, &CMainViewBottomBar::OnRemoveBtnClicked);
    connect(m_ui.m_pBtnSendEmail, &QToolButton::clicked, bar, &CMainViewBottomBar::OnSendEmailBtnClicked);
    connect(m_ui.m_pBtnFullScreen, &QToolButton::clicked, this, &CMainViewMulit::OnFullScreenBtnClicked);
    CMainViewStreamActions* actions = m_pStreamActions.get();
    connect(m_ui.m_pGroupTree, &CMainviewGroupView::SignalMenuShowState, actions,
            &CMainViewStreamActions::OnGroupMenuShowState);
    connect(m_ui.m_pGroupTree, &CMainviewGroupView::SignalMenuShowConfig, actions,
            &CMainViewStreamActions::OnGroupMenuShowConfig);
    connect(m_ui.m_pGroupTree, &CMainviewGroupView::SignalMenuCheckTime, actions,
            &CMainViewStreamActions::OnGroupMenuCheckTime);
}

CCheckRemoteFileExistThread* CMainViewMulit::RemoteCheckThread() const
{
    return m_pInstantBar->DaysWorker();
}

void CMainViewMulit::UpdateBottomState()
{
    m_pBottomBar->UpdateBottomState();
}

void CMainViewMulit::SetTimeSlider(time_t t)
{
    m_pInstantBar->SetTimeSlider(long(t));
}

bool CMainViewMulit::GetCurrentItemType(qKestrel::ItemType& type)
{
    const QModelIndex current = m_ui.m_pGroupTree->currentIndex();
    return current.isValid() && m_pGroupTree->GroupModel() != nullptr &&
           m_pGroupTree->GroupModel()->GetItemType(current, type);
}

void CMainViewMulit::SetStreamStateWnd(CStreamStateWnd* wnd)
{
    m_pStreamStateWnd = wnd;
    m_pStreamActions->SetStreamStateWnd(wnd);
}

QPoint CMainViewMulit::GetStreamStatePos()
{
    const QSize size = m_pStreamStateWnd != nullptr ? m_pStreamStateWnd->size() : QSize();
    return mapToGlobal(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2));
}

bool CMainViewMulit::IsFullPlayArea(CPreviewPlayWnd* wnd)
{
    return wnd != nullptr && wnd->width() == m_ui.m_pFramePlayArea->width();
}

void CMainViewMulit::OnFullScreenBtnClicked()
{
    QWidget* panel = m_pPTZWnd != nullptr ? m_pPTZWnd->PanelWidget() : nullptr;
    const bool panelShown = panel != nullptr && panel->isVisible();
    m_pHostFrameWnd = CUiSingleton<ClientRestoreMgr>::Instance()->GetParentWndByValue(m_nType);
    if (m_pHostFrameWnd != nullptr)
    {
        QWidget* area = m_ui.m_pFramePlayArea;
        QScreen* shown = screen();
        area->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        if (shown != nullptr)
        {
            area->move(shown->geometry().topLeft());
        }
        area->showFullScreen();
        m_pHostFrameWnd->hide();
        LayoutPlayWnd(m_pLayout->GetLayoutType());
        m_bFullScreen = true;
    }
    if (panelShown)
    {
        panel->show();
    }
}

void CMainViewMulit::ExitFullScreen()
{
    if (m_pHostFrameWnd == nullptr)
    {
        return;
    }
    QWidget* area = m_ui.m_pFramePlayArea;
    area->setWindowFlags(Qt::SubWindow);
    if (auto* grid = qobject_cast<QGridLayout*>(m_ui.m_pPagePlayArea->layout()))
    {
        grid->addWidget(area, 0, 0);
    }
    area->showNormal();
    m_pLayout->SplitManager()->ShowNormal();
    m_pHostFrameWnd->show();
    m_bFullScreen = false;
}

void CMainViewMulit::FullScreenCtrl()
{
    if (m_bFullScreen)
    {
        ExitFullScreen();
    }
    else
    {
        OnFullScreenBtnClicked();
    }
}

bool CMainViewMulit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.m_pFramePlayArea)
    {
        if (event->type() == QEvent::Hide)
        {
            if (m_pLayout->LayoutPicker() != nullptr && m_pLayout->LayoutPicker()->isVisible())
            {
                m_pLayout->LayoutPicker()->hide();
            }
            if (CCyclePreviewParams* panel = m_pCycleControl->CyclePanel(); panel != nullptr && panel->isVisible())
            {
                panel->hide();
            }
        }
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            ExitFullScreen();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CMainViewMulit::SetCalenderDate(const QDate& date)
{
    if (m_pInstantBar)
    {
        m_pInstantBar->SetCalenderDate(date);
    }
}

void CMainViewMulit::SetPlaybackSearchFinishState(CPreviewPlayWnd* wnd)
{
    if (m_pInstantBar)
    {
        m_pInstantBar->SetPlaybackSearchFinishState(wnd);
    }
}

QPoint CMainViewMulit::GetPTZPos()
{
    QWidget* panel = m_pPTZWnd != nullptr ? m_pPTZWnd->PanelWidget() : nullptr;
    const QPoint strip = m_ui.m_pFramePlayState->mapToGlobal(QPoint(0, 0));
    return QPoint(strip.x() + 2, strip.y() - (panel != nullptr ? panel->height() : 0));
}

void CMainViewMulit::OnOpen3DPos()
{
    if (m_pSelectedPlayWnd != nullptr)
    {
        m_pSelectedPlayWnd->CloseEZoom();
        m_pSelectedPlayWnd->SetPTZOpen(false);
    }
}

void CMainViewMulit::OnOpenEZoom()
{
    QWidget* panel = m_pPTZWnd != nullptr ? m_pPTZWnd->PanelWidget() : nullptr;
    if (panel != nullptr && panel->isVisible())
    {
        m_pPTZWnd->StopAutoPattern3DPos(false, false, true);
    }
}

bool CMainViewMulit::IsMainViewAndStreamConfigInSameFrame()
{
    return m_pStreamActions->IsMainViewAndStreamConfigInSameFrame();
}

void CMainViewMulit::ShowSnapshotWnd(const QString& path)
{
    if (CBusinessInterfaceMgr* facade = CBusinessInterfaceMgr::m_sInstance)
    {
        facade->ShowSnapshotAtScreenRightBottom(path, this);
    }
}

void CMainViewMulit::ShowStreamState(const Kestrel::CHandle<Kestrel::CStream>& stream)
{
    m_pStreamActions->ShowStreamState(stream);
}
