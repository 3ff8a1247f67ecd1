/*
 * Runs one live view page over preview windows that it borrows and never owns. SetAvaliablePlayWnd
 * takes them in, connects their signals, arranges them and selects the first; the destructor hands
 * them back without a parent. Splitting, cycling, the group tree and the bars are left to helper
 * objects that hold a reference to the page. Questions that may reach past this page go to a
 * shared host when one is set, and are otherwise answered from the page's own windows. The window
 * list, the connection map and the selected window describe the same set and have to be kept in
 * step.
 */
#include "MainViewMulit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "CalendarLabel.h"
#include "CalendarWidget.h"
#include "CheckRemoteFileExistThread.h"
#include "MainViewBottomBar.h"
#include "MainViewCycleControl.h"
#include "MainViewGroupTree.h"
#include "MainViewPageBars.h"
#include "MainViewSplitLayout.h"
#include "MainViewInstantBar.h"
#include "MainViewStreamActions.h"
#include "LogService.h"
#include "MainViewPageHost.h"
#include "MainviewGroupModel.h"
#include "PreviewPlayWnd.h"
#include "SelectCutNum.h"
#include "UiHelper.h"
#include "WarningDlg.h"

using Kestrel::CHandle;
using Kestrel::CPreviewStreamCycle;
using Kestrel::CStream;
using SplitData = qKestrel::struSplitTypeData;

namespace {
IMainViewPageHost*& HostSlot()
{
    // One slot serves the whole process. Returning a reference to the pointer lets the setter and
    // the getter share it, and it is null until a host is set.
    static IMainViewPageHost* s_host = nullptr;
    return s_host;
}

// The position in this table is the view index. SetIndex reads it forwards and GetViewIndex
// searches it backwards, so the order and the count of four used in both must stay in agreement.
const int kPageTypes[] = {qKestrel::struFrameTypeData::FRAME_MAIN_VIEW, qKestrel::struFrameTypeData::FRAME_MAIN_VIEW2,
                          qKestrel::struFrameTypeData::FRAME_MAIN_VIEW3, qKestrel::struFrameTypeData::FRAME_MAIN_VIEW4};
}  // namespace

void SetMainViewPageHost(IMainViewPageHost* host)
{
    // Only the pointer is kept, and users test it for null and nothing else, so it has to be set
    // to null before the host is destroyed.
    HostSlot() = host;
}

IMainViewPageHost* GetMainViewPageHost()
{
    return HostSlot();
}

CMainViewMulit::CMainViewMulit(QWidget* parent) : CBaseFrame(parent)
{
    // The widgets must exist before the helpers are made: CMainViewGroupTree, for one, connects to
    // the form's tree in its constructor.
    m_ui.setupUi(this);
    m_ui.m_pBtnShrink->setText(QStringLiteral("\u2039"));
    m_ui.m_pFramePreViewCtrl->show();
    m_ui.m_pTimeSlider->hide();
    m_ui.m_pFrameSnapshot->hide();
    if (CCalendarWidget* calendar = m_ui.m_pDate->GetCalendarWidget())
    {
        calendar->SetSelectionMode(CCalendarWidget::SelectionMode(0));
    }
    m_ui.m_pDate->SetDisplayCalenderWidget(false);

    m_pLayout = std::make_unique<CMainViewSplitLayout>(*this);
    m_pCycleControl = std::make_unique<CMainViewCycleControl>(*this);
    m_ui.m_pGroupTree->SetParentView(this);
    m_pGroupTree = std::make_unique<CMainViewGroupTree>(*this);
    m_pBars = std::make_unique<CMainViewPageBars>(*this);
    connect(m_ui.m_pBtnFullScreen, &QToolButton::clicked, this, &CMainViewMulit::OnFullScreenBtnClicked);
    m_ui.m_pFrameBottom->installEventFilter(this);
    m_ui.m_pFramePlayArea->installEventFilter(this);
    m_ui.m_pLocationViewWidget->SetView(m_ui.m_pGroupTree);

    // The buttons call the cycle control directly. As it is the receiver, Qt drops these
    // connections when the control is destroyed.
    connect(m_ui.m_pBtnStartPreview, &QToolButton::clicked, m_pCycleControl.get(),
            &CMainViewCycleControl::OnStartPreviewBtnClicked);
    connect(m_ui.m_pBtnCycle, &QToolButton::clicked, m_pCycleControl.get(), &CMainViewCycleControl::OnCycleBtnClicked);
    connect(m_ui.m_pBtnCyclePre, &QToolButton::clicked, m_pCycleControl.get(),
            &CMainViewCycleControl::OnCyclePreBtnClicked);
    connect(m_ui.m_pBtnCycleNext, &QToolButton::clicked, m_pCycleControl.get(),
            &CMainViewCycleControl::OnCycleNextBtnClicked);
    connect(m_ui.m_pBtnCyclePreviewCtrl, &QToolButton::clicked, m_pCycleControl.get(),
            &CMainViewCycleControl::OnCyclePreviewCtrlBtnClicked);
}

CMainViewMulit::~CMainViewMulit()
{
    // Cycling ends first, while the windows are still attached to the page.
    m_pCycleControl->StreamCycle()->StopCycle();
    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        DisconnectPlayWnd(wnd);
        // The window outlives the page, so its pointer back to the page has to be cleared.
        wnd->SetMainviewWnd(nullptr);
    }
    // The windows are the container's: none goes down with the play area.
    for (CPreviewPlayWnd* wnd : m_ui.m_pFramePlayArea->findChildren<CPreviewPlayWnd*>(Qt::FindDirectChildrenOnly))
    {
        // Qt deletes children together with their parent, so each window is taken out of the play
        // area. findChildren returns a list of its own, which is why the parent can be changed
        // inside the loop.
        wnd->hide();
        wnd->setParent(nullptr);
    }
    // These two refer back to the page, so they are released here while the rest of it is still
    // whole.
    m_pLayout.reset();
    m_pCycleControl.reset();
}

void CMainViewMulit::SetIndex(int viewIndex)
{
    // An index outside 0 to 3, such as -1 or 4, falls back to the first page's type.
    m_nType = viewIndex >= 0 && viewIndex < 4 ? kPageTypes[viewIndex] : kPageTypes[0];
}

int CMainViewMulit::GetViewIndex() const
{
    for (int i = 0; i < 4; ++i)
    {
        if (kPageTypes[i] == m_nType)
        {
            return i;
        }
    }
    return 0;
}

CHandle<Kestrel::CGroup> CMainViewMulit::GetGroup(int groupRow)
{
    return m_pGroupTree->GetGroup(groupRow);
}

CHandle<CStream> CMainViewMulit::GetStream(int groupRow, int streamRow)
{
    return m_pGroupTree->GetStream(groupRow, streamRow);
}

void CMainViewMulit::SetPTZWnd(IPtzPanel* panel)
{
    // The old panel's connection goes first, or it could still open 3D positioning here after
    // being replaced. With no earlier panel this does nothing.
    QObject::disconnect(m_open3DPosConnection);
    m_pPTZWnd = panel;
    if (panel != nullptr)
    {
        m_open3DPosConnection = panel->ConnectOpen3DPos(this, [this] { OnOpen3DPos(); });
    }
}

QWidget* CMainViewMulit::GetPlayArea() const
{
    return m_ui.m_pFramePlayArea;
}

// The receivers differ: the page, the cycle control and the instant bar. Each connection is
// therefore collected, so that DisconnectPlayWnd can cut all of them and nothing else. Lambdas are
// used where the handler needs the window and the signal does not carry it.
std::vector<QMetaObject::Connection> CMainViewMulit::ConnectPlayWnd(CPreviewPlayWnd* wnd)
{
    std::vector<QMetaObject::Connection> connections;
    connections.push_back(
        connect(wnd, &CPreviewPlayWnd::PreviewStopSig, this, [this, wnd](uint key) { OnPlayBeStopped(wnd, key); }));
    connections.push_back(connect(wnd, &CPreviewPlayWnd::LocalRecordSignal, this, [this] { OnReceiveLocalRecord(); }));
    connections.push_back(
        connect(wnd, &CPreviewPlayWnd::DoubleClickedSignal, this, [this, wnd] { OnDoubleClickedPlayWnd(wnd); }));
    connections.push_back(connect(wnd, &CPreviewPlayWnd::SignalDragGroupPreview, m_pCycleControl.get(),
                                  &CMainViewCycleControl::OnDragGroupPreview));
    connections.push_back(connect(wnd, &CPreviewPlayWnd::SignalOpenEZoom, this, &CMainViewMulit::OnOpenEZoom));
    for (const QMetaObject::Connection& connection : m_pBars->InstantBar()->ConnectPlayWnd(wnd))
    {
        connections.push_back(connection);
    }
    return connections;
}

void CMainViewMulit::DisconnectPlayWnd(CPreviewPlayWnd* wnd)
{
    auto it = m_mapWndConnections.find(wnd);
    // An unknown window is simply ignored, so a second call, as from the destructor after OnClose,
    // does no harm.
    if (it == m_mapWndConnections.end())
    {
        return;
    }
    for (const QMetaObject::Connection& connection : it->second)
    {
        disconnect(connection);
    }
    // The entry must go too, because SetAvaliablePlayWnd takes its presence to mean that the
    // window is still connected.
    m_mapWndConnections.erase(it);
}

void CMainViewMulit::SetAvaliablePlayWnd(const QVector<CPreviewPlayWnd*>& windows)
{
    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->SetBorderColor(0);
    }
    // The selected window may not be in the new list, so the selection is dropped before the
    // windows change.
    m_pSelectedPlayWnd = nullptr;

    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        // Windows that stay keep their connections. Going from windows 1 and 2 to windows 2 and 3
        // disconnects 1, leaves 2 alone and connects 3.
        if (!windows.contains(wnd))
        {
            DisconnectPlayWnd(wnd);
        }
    }
    for (CPreviewPlayWnd* wnd : windows)
    {
        // Connecting a window twice would run each handler twice for one signal.
        if (m_mapWndConnections.count(wnd) == 0)
        {
            m_mapWndConnections[wnd] = ConnectPlayWnd(wnd);
            wnd->SetMainviewWnd(this);
            wnd->SetPTZWnd(m_pPTZWnd);
            wnd->setParent(m_ui.m_pFramePlayArea);
        }
    }

    // The list is replaced before a window is selected, since the selection code looks windows up
    // in it.
    m_vecPlayWnd = windows;
    QList<QWidget*> widgets;
    for (CPreviewPlayWnd* wnd : windows)
    {
        widgets.append(wnd);
    }
    m_pLayout->Arrange(m_ui.m_pFramePlayArea, widgets);

    if (!windows.isEmpty())
    {
        SetSelectedPlayWnd(windows.front(), true);
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CMainViewMulit]page %d receives %d windows, layout %d shows %d", m_nType,
             int(windows.size()), int(m_pLayout->GetLayoutType()), m_pLayout->GetShowPlayWndCount());
}

void CMainViewMulit::CloseView()
{
    m_bOpen = false;
    // The lookup compares pointers only, so a selected window that has left the list is not
    // touched.
    if (m_pSelectedPlayWnd != nullptr && IsContainWindow(m_pSelectedPlayWnd))
    {
        m_pSelectedPlayWnd->SetBorderColor(0);
    }
    m_pSelectedPlayWnd = nullptr;
}

void CMainViewMulit::LayoutPlayWnd(SplitType type)
{
    if (type == SplitData::SPLIT_NONE)
    {
        return;
    }
    // The layout is switched first because the number of visible windows is then read from it.
    m_pLayout->ShowLayout(type);
    const int shown = m_pLayout->GetShowPlayWndCount();
    const bool automatic = IsAutoStream();
    for (int i = 0; i < m_vecPlayWnd.size(); ++i)
    {
        CPreviewPlayWnd* wnd = m_vecPlayWnd[i];
        if (automatic)
        {
            // The stream type is updated for hidden windows too, not only for those the new layout
            // shows.
            UpdatePlayWindowStreamType(wnd);
        }
        // The first windows in the list are the visible ones: with 4 shown out of 9, positions 0
        // to 3 appear and 4 to 8 are hidden.
        wnd->setVisible(i < shown);
    }
    const int selected = m_vecPlayWnd.indexOf(m_pSelectedPlayWnd);
    // The selection survives if its window is still visible. With position 5 selected and 4
    // windows shown, the first window is clicked instead.
    if (m_pSelectedPlayWnd != nullptr && selected >= 0 && selected < shown)
    {
        m_pSelectedPlayWnd->SingleClick();
    }
    else if (!m_vecPlayWnd.isEmpty())
    {
        m_vecPlayWnd.front()->SingleClick();
    }
}

void CMainViewMulit::GetPlayWnd(int first, int count, QVector<CPreviewPlayWnd*>& out) const
{
    out.clear();
    // The range has to fit completely. Of 16 windows, first 12 with count 4 is accepted, while
    // first 13 with count 4 would end at 17 and leaves out empty, not shortened.
    if (count > 0 && first >= 0 && first + count <= m_vecPlayWnd.size())
    {
        out = m_vecPlayWnd.mid(first, count);
    }
}

// Maps a window number from 0 to 63 to its place in this page's list. If the third window has
// number 20, asking for 20 gives 2; a number that no window here has gives -1.
int CMainViewMulit::GetPlayWndDisplayIndex(int wndNo) const
{
    if (wndNo < 0 || wndNo > 63)
    {
        return -1;
    }
    for (int i = 0; i < m_vecPlayWnd.size(); ++i)
    {
        if (m_vecPlayWnd[i]->GetWndNOInMaiview() == wndNo)
        {
            return i;
        }
    }
    return -1;
}

bool CMainViewMulit::IsContainWindow(const CPreviewPlayWnd* wnd) const
{
    // The cast is needed only because the list holds non-const pointers; nothing is changed or
    // read through wnd.
    return wnd != nullptr && m_vecPlayWnd.contains(const_cast<CPreviewPlayWnd*>(wnd));
}

void CMainViewMulit::SetSelectedPlayWnd(CPreviewPlayWnd* wnd, bool force)
{
    if (wnd != nullptr)
    {
        if (IMainViewPageHost* host = GetMainViewPageHost())
        {
            // The host is told even when the selection stays the same, so this comes before the
            // early return below.
            host->SetPlayWndSelected(GetViewIndex(), wnd->GetWndNOInMaiview());
        }
    }
    if (wnd == m_pSelectedPlayWnd && !force)
    {
        return;
    }
    if (m_pSelectedPlayWnd != nullptr && IsContainWindow(m_pSelectedPlayWnd))
    {
        m_pSelectedPlayWnd->SetBorderColor(0);
    }
    // Must be set before the steps below: the instant bar asks the page for the selected window
    // when it requests the month's recording days.
    m_pSelectedPlayWnd = wnd;
    if (wnd == nullptr)
    {
        return;
    }
    wnd->SetBorderColor(1);
    const QModelIndex index = m_pGroupTree->GetModelIndexByWnd(wnd);
    // A window whose stream has no row in the tree leaves the tree's current row as it was.
    if (index.isValid())
    {
        m_ui.m_pGroupTree->setCurrentIndex(index);
    }
    m_pBars->InstantBar()->CheckRemoteFile();
    UpdateBottomState();
}

void CMainViewMulit::StopAllPreview()
{
    // Cycling stops before the windows do, so that no cycle is left to start a stream in a window
    // the loop has just stopped.
    m_pCycleControl->StopCyclePreview();
    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        StopPlayWndPreview(wnd);
    }
    UpdateBottomState();
}

bool CMainViewMulit::IsAnyWindowWorking() const
{
    // A cycle over several windows counts as work by itself, even if no window is previewing at
    // this moment.
    if (m_pCycleControl->IsMultiCyclePreview())
    {
        return true;
    }
    return std::any_of(m_vecPlayWnd.begin(), m_vecPlayWnd.end(),
                       [](CPreviewPlayWnd* wnd) { return wnd->IsSingalCyclePreview() || wnd->IsPreviewing(); });
}

bool CMainViewMulit::IsMultiCyclePreview()
{
    return m_pCycleControl->IsMultiCyclePreview();
}

bool CMainViewMulit::IsClose()
{
    // True means the page may close. The user is asked only when something is running; work stops
    // on the answer 1, and any other answer leaves it running and returns false.
    if (!IsAnyWindowWorking())
    {
        return true;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("This operation will stop preview, do you want continue?"),
                                      this) == 1)
    {
        StopWorking();
        return true;
    }
    return false;
}

void CMainViewMulit::OnClose()
{
    m_pBars->RemoteCheckThread()->UninitThread();
    // Previews stop while the windows are still connected, so their stop signals can still reach
    // the page. Only then are the panel and the connections dropped.
    StopAllPreview();
    QObject::disconnect(m_open3DPosConnection);
    m_pPTZWnd = nullptr;
    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->SetPTZWnd(nullptr);
        DisconnectPlayWnd(wnd);
    }
    if (m_pSelectedPlayWnd != nullptr)
    {
        m_pSelectedPlayWnd->SetBorderColor(0);
    }
    m_pSelectedPlayWnd = nullptr;
}

void CMainViewMulit::hideEvent(QHideEvent* event)
{
    CBaseFrame::hideEvent(event);
}

// ---- What the host answers, or the page alone --------------------------------------------------

int CMainViewMulit::PlayWndIndex(CPreviewPlayWnd* wnd) const
{
    if (IMainViewPageHost* host = GetMainViewPageHost())
    {
        return host->GetPlayWndIndex(wnd);
    }
    // Without a host, a window of this page answers with its own number, and a null or foreign
    // window gives -1.
    return IsContainWindow(wnd) ? wnd->GetWndNOInMaiview() : -1;
}

bool CMainViewMulit::IsPlayWndInCycle(int wndNo) const
{
    if (IMainViewPageHost* host = GetMainViewPageHost())
    {
        return host->IsPlayWndInCyclePreview(wndNo);
    }
    // The number is turned into a list position first, as the cycle control works with windows. A
    // number not found on this page counts as not in a cycle.
    const int position = GetPlayWndDisplayIndex(wndNo);
    return position >= 0 && m_pCycleControl->IsWindowInCyclePreview(m_vecPlayWnd[position]);
}

void CMainViewMulit::StopStreamNormalPreview(const CHandle<CStream>& stream)
{
    if (IMainViewPageHost* host = GetMainViewPageHost())
    {
        host->StopStreamNormalPreview(stream);
        return;
    }
    std::vector<CPreviewPlayWnd*> windows;
    FindPreviewWndByStreamItem(windows, stream);
    for (CPreviewPlayWnd* wnd : windows)
    {
        // Windows that show the stream as part of a cycle are left running; only previews outside
        // a cycle are stopped.
        if (!m_pCycleControl->IsWindowInCyclePreview(wnd))
        {
            wnd->StopPreview();
        }
    }
}

bool CMainViewMulit::IsStreamPreviewAnywhere(const CHandle<CStream>& stream) const
{
    if (IMainViewPageHost* host = GetMainViewPageHost())
    {
        return host->IsStreamPreview(stream);
    }
    std::vector<CPreviewPlayWnd*> windows;
    FindPreviewWndByStreamItem(windows, stream);
    // Without a host, the search covers only this page's windows.
    return !windows.empty();
}
