// Smart search of a playback window: the drawn area, its cell mask, the search and the hits.
#include "PlaybackWnd.h"

#include <QCoreApplication>
#include <QFrame>
#include <QStyle>
#include <QToolButton>

#include <cstring>

#include "BusinessInterfaceMgr.h"
#include "MultiTimeSlider.h"
#include "PlayBackWidget.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"
#include "PlaybackSearch.h"
#include "PlaybackSearchThread.h"
#include "PlaybackWndPrivate.h"
#include "Slider.h"
#include "SmartMenu.h"
#include "SynPlaybackRemote.h"
#include "VideoDrawContext.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

using KestrelPlayback::CSmartArea;

// The page pointer must be set before this runs: without it, or if its slider is not a CSlider,
// the menu's sensitivity signal stays unconnected while the other entries still work.
void CPlaybackWnd::MakeSmartMenu()
{
    m_pSmartMenu = new CSmartMenu(this);
    m_pSmartMenu->setEnabled(false);
    connect(m_pSmartMenu, &CSmartMenu::SignalDrawArea, this, &CPlaybackWnd::OnDrawArea);
    connect(m_pSmartMenu, &CSmartMenu::SignalDrawAllArea, this, &CPlaybackWnd::OnDrawFullScreen);
    connect(m_pSmartMenu, &CSmartMenu::SignalClearArea, this, &CPlaybackWnd::OnClearScreen);
    if (m_pPrivate->m_pWidgetPrivate != nullptr)
    {
        if (auto* slider = qobject_cast<CSlider*>(m_pPrivate->m_pWidgetPrivate->m_pSensitivitySlider))
        {
            connect(m_pSmartMenu, &CSmartMenu::SignalSensitivityChanged, slider, &CSlider::OnSetLevel);
        }
    }
    connect(m_pSmartMenu, &CSmartMenu::SignalStartSearch, this, &CPlaybackWnd::OnAnalysis);
    connect(m_pSmartMenu, &CSmartMenu::SignalPreEvent, this, &CPlaybackWnd::OnDynamicPrevious);
    connect(m_pSmartMenu, &CSmartMenu::SignalNextEvent, this, &CPlaybackWnd::OnDynamicNext);
}

// Takes over the rectangle and the whole-picture choice but ignores area.digitalZoom, so this
// window's own zoom and draw modes stay as they are.
void CPlaybackWnd::SetSmartArea(const CSmartArea& area)
{
    m_area.m_dAreaLeft = area.left;
    m_area.m_dAreaTop = area.top;
    m_area.m_dAreaRight = area.right;
    m_area.m_dAreaBottom = area.bottom;
    m_area.m_bAllArea = area.allArea;
    m_area.Publish();
    update();
}

CSmartArea CPlaybackWnd::PublishedArea() const
{
    return m_area.Published();
}

// Returns a reference to the live mask, not a copy: OnAnalysis refills it before a search and
// zeroes it after a completed one.
const KestrelPlayback::AnalysisScope& CPlaybackWnd::AnalysisMask() const
{
    return m_pPrivate->m_byAnalysisScope;
}

// A static function, because the player takes a plain function pointer; the window's address
// travels in user. The window must therefore outlive its registration with the player. A null draw
// context or a zero user draws nothing.
void CPlaybackWnd::DrawCallback(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    const CVideoDrawContext* draw = CVideoDrawContext::From(context);
    if (draw != nullptr && user != 0)
    {
        reinterpret_cast<const CPlaybackWnd*>(user)->DrawRectWithOpenGL(*draw);
    }
}

void CPlaybackWnd::DrawRectWithOpenGL(const CVideoDrawContext& context) const
{
    // One copy of what the GUI thread published last: never two rectangles mixed.
    const CSmartArea area = m_area.Published();
    context.Draw([&](auto& drawer) { KestrelPlayback::DrawOverlay(area, context.nWidth, context.nHeight, drawer); });
}

// Without a playback object nothing is registered, so this has to run once one exists; state 1
// asks for it through registerDraw.
void CPlaybackWnd::RegisterDrawCallback()
{
    if (Kestrel::CPlaybackRemote* remote = Remote())
    {
        remote->GetPlayer().RegisterDrawFun(&CPlaybackWnd::DrawCallback, reinterpret_cast<intptr_t>(this));
    }
}

void CPlaybackWnd::ShowDrawAreaLook()
{
    SetModeLook(m_pPrivate->m_pWidgetPrivate->m_pBtnDrawArea, m_area.m_bDrawArea);
}

// Reads Current rather than the published copy, as this runs on the GUI thread that owns the
// fields. The mask depends on the surface size at this moment, so it is computed right before each
// search.
void CPlaybackWnd::TransRectAreaToAnalysisScope()
{
    KestrelPlayback::TransRectAreaToAnalysisScope(m_area.Current(), m_pVideoSurface->width(), m_pVideoSurface->height(),
                                                  m_pPrivate->m_byAnalysisScope);
}

void CPlaybackWnd::OnOpenDynamic()
{
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    const auto index = static_cast<int>(m_nIndex);
    // Acts as a toggle only for the selected window. If the bar is marked open for window 2 while
    // window 0 is selected, a call on window 2 selects it and shows the frame instead of hiding
    // it.
    if (page->m_mapOpenBar.value(index, 0) == 1 && index == page->m_nSelectWnd)
    {
        if (page->m_pDynamicFrame != nullptr)
        {
            page->m_pDynamicFrame->hide();
        }
        page->m_mapOpenBar[index] = 0;
        OnSelectedThis();
        return;
    }
    page->m_mapOpenBar[index] = 1;
    // The window is selected before the signal goes out, so a receiver finds m_nSelectWnd already
    // up to date if it looks there.
    OnSelectedThis();
    emit SignalShowDynamicFrame(index);
}

void CPlaybackWnd::OnDrawArea()
{
    OnSelectedThis();
    if (!IsOpen())
    {
        return;
    }
    m_area.m_bDrawArea = !m_area.m_bDrawArea;
    ShowDrawAreaLook();
    // Entering draw mode discards the old rectangle; leaving it keeps the drawn one, which a
    // search can then use.
    if (m_area.m_bDrawArea)
    {
        m_area.ClearRect();
    }
    // Zoom and search share one rectangle, so zoom mode has to end before the sides can mean a
    // search area.
    if (m_area.m_bDigitalZoom)
    {
        RestoreDigitalZoom();
    }
    m_area.Publish();
    update();
}

void CPlaybackWnd::OnDrawFullScreen()
{
    OnSelectedThis();
    if (!IsOpen())
    {
        return;
    }
    if (m_area.m_bDigitalZoom)
    {
        RestoreDigitalZoom();
    }
    // The flag alone stands for the whole picture, so the sides go back to -1 and no drawn
    // rectangle competes with it.
    m_area.m_bAllArea = true;
    m_area.ClearRect();
    m_area.Publish();
    update();
}

// Draw mode stays as it was, so a new rectangle can be drawn straight away. Unlike the two drawing
// commands, this also works when nothing is open.
void CPlaybackWnd::OnClearScreen()
{
    OnSelectedThis();
    m_area.ClearRect();
    m_area.m_bAllArea = false;
    m_area.Publish();
    update();
}

// Runs a smart search for this window alone and blocks in the busy box until it ends. Having no
// area gives a hint, while a missing or already running search returns silently. The area and the
// mask are cleared only after a search that was not cancelled.
void CPlaybackWnd::OnAnalysis()
{
    OnSelectedThis();
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    if (!KestrelPlayback::HasSearchArea(m_area.Current()))
    {
        if (CBusinessInterfaceMgr::m_sInstance != nullptr)
        {
            CBusinessInterfaceMgr::m_sInstance->ShowInformationAtScreenRightBottom(tr("Draw the search area first."),
                                                                                   this, false);
        }
        return;
    }
    CPlaybackSearch* search = page->m_pPlayBackWidget != nullptr ? page->m_pPlayBackWidget->Search() : nullptr;
    if (search == nullptr || search->IsSearching())
    {
        return;
    }
    // The mask must be filled before it is handed to the thread below, or the search would get the
    // cells of an earlier area or none.
    TransRectAreaToAnalysisScope();
    page->m_nSearchFirstWnd = static_cast<int>(m_nIndex);
    page->m_nSearchCount = 1;
    // The thread object lives on this stack frame, so the function must not return while it still
    // runs.
    CPlaybackSearchThread thread(page, SmartFile);
    thread.SetSmartScope(m_pPrivate->m_byAnalysisScope);
    // The queued connection makes the slot run from the GUI thread's event loop, where it may
    // touch the time slider.
    connect(&thread, &CPlaybackSearchThread::SendWriteOver, this, &CPlaybackWnd::OnSearchAnalysisFinished,
            Qt::QueuedConnection);
    // Returns when the box has closed and the thread has ended.
    if (!search->RunBehindBusyBox(thread, this, this))
    {
        return;  // cancelled: the area stays for another try
    }
    OnSelectedThis();
    m_area.ClearRect();
    m_area.m_bAllArea = false;
    m_area.Publish();
    update();
    // The mask is a plain byte array, so zeroing its 64 by 96 bytes drops every cell of the
    // finished search.
    std::memset(m_pPrivate->m_byAnalysisScope, 0, sizeof(m_pPrivate->m_byAnalysisScope));
}

void CPlaybackWnd::OnSearchAnalysisFinished()
{
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    CMultiTimeSlider* bar = page->m_pTimeSlider;
    if (bar == nullptr)
    {
        return;
    }
    const auto index = static_cast<int>(m_nIndex);
    // This window's old hits go first, otherwise they would stay on the bar beside the new ones.
    // The index limits the removal, so other windows keep theirs.
    bar->RemoveTimeByTimeLevel(qKestrel::TIME_LEVEL_SMART, index);
    // If the search stored nothing for this window, operator[] supplies an empty entry and no hits
    // are added.
    bar->AddTime(page->m_mapSmartPairs[m_nIndex], index);
}

// Both direction commands come here; next picks the player call and the button to disable. The
// result is the time of the hit, or -1 when there was none to go to.
void CPlaybackWnd::StepToHit(bool next)
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    // No previous hit sets no error: a stale one must not be shown for it.
    remote->SetLastErrorCode(0);
    const long t = next ? remote->PlaybackToNextSmartFile() : remote->PlaybackToPrevSmartFile();
    if (t == -1)
    {
        page->ShowErrorCode(static_cast<int>(m_nIndex));
    }
    else if (page->IsSyncPlayback())
    {
        // Under synchronous playback the hit's time is passed on to the group, so the other
        // windows follow this one.
        page->m_pSynPlayback->SetSyncPlaybackTime(t);
    }
    // The on-screen time's refresh enables it again for the new time.
    if (QToolButton* button = next ? page->m_pBtnNextEvent : page->m_pBtnPreviousEvent)
    {
        button->setEnabled(false);
    }
}

void CPlaybackWnd::OnDynamicPrevious()
{
    StepToHit(false);
}

void CPlaybackWnd::OnDynamicNext()
{
    StepToHit(true);
}

void CPlaybackWnd::OnCloseDynamic()
{
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    // Closing is ignored for a window that is not selected, so its area and draw mode survive.
    if (static_cast<int>(m_nIndex) != page->m_nSelectWnd)
    {
        return;
    }
    OnSelectedThis();
    m_area.ClearRect();
    m_area.m_bAllArea = false;
    m_area.m_bDrawArea = false;
    m_area.Publish();
    update();
    // Must follow the reset of m_bDrawArea, which it reads to choose the button's look.
    ShowDrawAreaLook();
}
