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
#include "MainViewPageBars.h"
#include "MainViewInstantBar.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "MainViewStreamActions.h"
#include "MainviewGroupModel.h"
#include "PreviewPlayWnd.h"
#include "SelectCutNum.h"
#include "StreamStateWnd.h"
#include "UiSingleton.h"

void CMainViewMulit::UpdateBottomState()
{
    m_pBars->BottomBar()->UpdateBottomState();
}

void CMainViewMulit::SetTimeSlider(time_t t)
{
    m_pBars->InstantBar()->SetTimeSlider(long(t));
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
    if (m_pBars != nullptr && m_pBars->InstantBar() != nullptr)
    {
        m_pBars->InstantBar()->SetCalenderDate(date);
    }
}

void CMainViewMulit::SetPlaybackSearchFinishState(CPreviewPlayWnd* wnd)
{
    if (m_pBars != nullptr && m_pBars->InstantBar() != nullptr)
    {
        m_pBars->InstantBar()->SetPlaybackSearchFinishState(wnd);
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
    return m_pBars->StreamActions()->IsMainViewAndStreamConfigInSameFrame();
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
    m_pBars->StreamActions()->ShowStreamState(stream);
}
