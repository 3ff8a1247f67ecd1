#include "MainViewContainer.h"

#include <QIcon>
#include <QStandardItem>

#include <algorithm>

#include "GroupMgr.h"
#include "InstantPlayback.h"
#include "InterfaceSplitManager.h"
#include "KBCmdReceverMgr.h"
#include "LogService.h"
#include "MainViewCycleControl.h"
#include "MainViewGroupTree.h"
#include "MainViewMulit.h"
#include "MainViewPageBars.h"
#include "MainViewSplitLayout.h"
#include "MainviewGroupModel.h"
#include "ModelManager.h"
#include "PreviewPlayWnd.h"
#include "StreamStateWnd.h"
#include "ViewStoregeManager.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;

namespace {
const int kPageTypes[CMainViewContainer::kViewCount] = {2, 16, 17, 18};
const int kGroupModelKey = 2;
const int kPtzWidth = 205;
const int kPtzHeight = 390;

CMainViewContainer::PtzPanelMaker& PtzMakerSlot()
{
    static CMainViewContainer::PtzPanelMaker s_maker;
    return s_maker;
}

// Identity of the entry; an empty handle is never the same as a window's camera.
bool SameStream(const CHandle<CStream>& a, const CHandle<CStream>& b)
{
    return !a.IsEmpty() && !b.IsEmpty() && a == b;
}

IMainViewPageParts* Parts(CMainViewMulit* page)
{
    return dynamic_cast<IMainViewPageParts*>(page);
}
}  // namespace

void CMainViewContainer::SetPtzPanelMaker(PtzPanelMaker maker)
{
    PtzMakerSlot() = std::move(maker);
}

void CMainViewContainer::Install()
{
    for (int type : kPageTypes)
    {
        CViewStoregeManager::SetPageMaker(type, [type]() -> CBaseFrame* { return Instance()->GetMainView(type); });
    }
}

CMainViewContainer::CMainViewContainer()
{
    m_pGroupModel =
        qobject_cast<CMainviewGroupModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(kGroupModelKey));
    for (int i = 0; i < kViewCount; ++i)
    {
        auto* page = new CMainViewMulit(nullptr);
        page->SetIndex(i);
        page->GroupTree()->SetGroupModel(m_pGroupModel);
        m_vecMainView.append(page);
    }
    if (PtzMakerSlot())
    {
        m_pPTZControlWnd = PtzMakerSlot()(m_vecMainView[0]->GetPlayArea());
        if (m_pPTZControlWnd != nullptr && m_pPTZControlWnd->PanelWidget() != nullptr)
        {
            m_pPTZControlWnd->PanelWidget()->resize(kPtzWidth, kPtzHeight);
        }
    }
    m_pStreamStateWnd = new CStreamStateWnd(m_vecMainView[0]);
    for (const QPointer<CMainViewMulit>& page : m_vecMainView)
    {
        page->SetPTZWnd(m_pPTZControlWnd);
        page->Bars()->SetStreamStateWnd(m_pStreamStateWnd);
    }
    for (int n = 0; n < kPlayWndCount; ++n)
    {
        m_pPlayWnd[size_t(n)] = new CPreviewPlayWnd(n, nullptr);
        m_pPlayWnd[size_t(n)]->SetInstantPlayback(std::make_unique<CInstantPlayback>(m_pPlayWnd[size_t(n)]));
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CMainViewContainer]play window %d surface %p", n,
                 m_pPlayWnd[size_t(n)]->GetPreviewWindowHandle());
    }
    qKestrel::SetLiveViewHost(this);
    SetPlayWndPool(this);
    SetMainViewPageHost(this);
}

CMainViewContainer::~CMainViewContainer()
{
    if (qKestrel::GetLiveViewHost() == this)
    {
        qKestrel::SetLiveViewHost(nullptr);
    }
    if (GetPlayWndPool() == this)
    {
        SetPlayWndPool(nullptr);
    }
    if (GetMainViewPageHost() == this)
    {
        SetMainViewPageHost(nullptr);
    }
    m_vecMainView.clear();
}

// ---- Tables -------------------------------------------------------------------------------------

int CMainViewContainer::GetMainViewIndex(int type)
{
    for (int i = 0; i < kViewCount; ++i)
    {
        if (kPageTypes[i] == type)
        {
            return i;
        }
    }
    return -1;
}

int CMainViewContainer::GetMinPlayWndCount(int openViews)
{
    static const int kMin[] = {64, 32, 16, 16};
    return openViews >= 1 && openViews <= kViewCount ? kMin[openViews - 1] : 0;
}

int CMainViewContainer::GetMaxPlayWndCount(int openViews)
{
    static const int kMax[] = {64, 32, 32, 16};
    return openViews >= 1 && openViews <= kViewCount ? kMax[openViews - 1] : 0;
}

int CMainViewContainer::GetPlayWndCount(int openViews, int k)
{
    if (openViews < 1 || openViews > kViewCount || k >= openViews)
    {
        return 0;
    }
    return k == 0 ? GetMaxPlayWndCount(openViews) : GetMinPlayWndCount(openViews);
}

// ---- Pages and division -------------------------------------------------------------------------

std::vector<CMainViewMulit*> CMainViewContainer::Pages() const
{
    std::vector<CMainViewMulit*> pages;
    for (const QPointer<CMainViewMulit>& page : m_vecMainView)
    {
        if (page != nullptr)
        {
            pages.push_back(page.data());
        }
    }
    return pages;
}

std::vector<CPreviewPlayWnd*> CMainViewContainer::PlayWnds() const
{
    std::vector<CPreviewPlayWnd*> windows;
    for (const QPointer<CPreviewPlayWnd>& wnd : m_pPlayWnd)
    {
        if (wnd != nullptr)
        {
            windows.push_back(wnd.data());
        }
    }
    return windows;
}

CMainViewMulit* CMainViewContainer::GetMainViewByIndex(int viewIndex) const
{
    return viewIndex >= 0 && viewIndex < m_vecMainView.size() ? m_vecMainView[viewIndex].data() : nullptr;
}

CMainViewMulit* CMainViewContainer::GetMainView(int type) const
{
    return GetMainViewByIndex(GetMainViewIndex(type));
}

bool CMainViewContainer::IsViewOpen(int viewIndex) const
{
    CMainViewMulit* page = GetMainViewByIndex(viewIndex);
    return page != nullptr && page->IsOpen();
}

int CMainViewContainer::PlayWndCountOf(int viewIndex) const
{
    CMainViewMulit* page = GetMainViewByIndex(viewIndex);
    return page != nullptr ? page->GetAllPlayWnd().size() : 0;
}

CMainViewMulit* CMainViewContainer::OpenMainViewPage(int type)
{
    const int index = GetMainViewIndex(type);
    CMainViewMulit* page = GetMainViewByIndex(index);
    if (page == nullptr)
    {
        return nullptr;
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CMainViewContainer]open view %d, open already %d", index,
             int(page->IsOpen()));
    if (page->IsOpen())
    {
        return page;
    }
    const int opened = GetOpenedMainViewCount();
    const int share = GetMinPlayWndCount(opened + 1);
    QVector<CPreviewPlayWnd*> windows;
    if (opened == 0)
    {
        for (CPreviewPlayWnd* wnd : PlayWnds())
        {
            windows.append(wnd);
        }
    }
    else if (CMainViewMulit* donor = GetMainViewByIndex(GetMaxPlayWndMainViewIndex()))
    {
        QVector<CPreviewPlayWnd*> kept = donor->GetAllPlayWnd();
        const int given = std::min<int>(share, kept.size());
        windows = kept.mid(kept.size() - given);
        kept.resize(kept.size() - given);
        donor->SetAvaliablePlayWnd(kept);
    }
    page->SetAvaliablePlayWnd(windows);
    page->OpenView();
    return page;
}

void CMainViewContainer::CloseMainView(int type)
{
    const int index = GetMainViewIndex(type);
    CMainViewMulit* page = GetMainViewByIndex(index);
    if (page == nullptr || !page->IsOpen())
    {
        return;
    }
    const QVector<CPreviewPlayWnd*> freed = page->GetAllPlayWnd();
    page->SetAvaliablePlayWnd({});
    page->CloseView();
    const int target = GetMaxPlayWndCount(GetOpenedMainViewCount());
    int next = 0;
    for (int v = 0; v < kViewCount && next < freed.size(); ++v)
    {
        CMainViewMulit* view = GetMainViewByIndex(v);
        if (view == nullptr || !view->IsOpen())
        {
            continue;
        }
        QVector<CPreviewPlayWnd*> windows = view->GetAllPlayWnd();
        const int add = std::min<int>(target - windows.size(), freed.size() - next);
        if (add > 0)
        {
            windows += freed.mid(next, add);
            next += add;
            view->SetAvaliablePlayWnd(windows);
        }
    }
}

bool CMainViewContainer::CanOpenMainView(int type, bool& askStopCycle)
{
    askStopCycle = false;
    const int index = GetMainViewIndex(type);
    if (GetMainViewByIndex(index) == nullptr)
    {
        return false;
    }
    if (IsViewOpen(index))
    {
        return true;
    }
    if (IsCyclePreview())
    {
        askStopCycle = true;
        return false;
    }
    return true;
}

int CMainViewContainer::GetOpenedMainViewCount() const
{
    int count = 0;
    for (int v = 0; v < kViewCount; ++v)
    {
        count += IsViewOpen(v) ? 1 : 0;
    }
    return count;
}

int CMainViewContainer::GetOpenedIndex(int viewIndex) const
{
    if (!IsViewOpen(viewIndex))
    {
        return -1;
    }
    int lower = 0;
    for (int v = 0; v < viewIndex; ++v)
    {
        lower += IsViewOpen(v) ? 1 : 0;
    }
    return lower;
}

int CMainViewContainer::GetPlayWndStartIndex(int viewIndex) const
{
    if (viewIndex < 0 || viewIndex >= kViewCount)
    {
        return -1;
    }
    int start = 0;
    for (int v = 0; v < viewIndex; ++v)
    {
        start += IsViewOpen(v) ? PlayWndCountOf(v) : 0;
    }
    return start;
}

int CMainViewContainer::GetMaxPlayWndMainViewIndex() const
{
    int best = -1;
    for (int v = 0; v < kViewCount; ++v)
    {
        if (IsViewOpen(v) && (best < 0 || PlayWndCountOf(v) > PlayWndCountOf(best)))
        {
            best = v;
        }
    }
    return best;
}

int CMainViewContainer::GetMainViewIndexByPlayWndID(int wndNo) const
{
    CPreviewPlayWnd* wnd = GetPlayWndByID(wndNo);
    if (wnd == nullptr)
    {
        return -1;
    }
    for (int v = 0; v < kViewCount; ++v)
    {
        CMainViewMulit* page = GetMainViewByIndex(v);
        if (page != nullptr && page->IsContainWindow(wnd))
        {
            return v;
        }
    }
    return -1;
}

int CMainViewContainer::GetPlayWndIndex(const void* wnd) const
{
    if (wnd == nullptr)
    {
        return -1;
    }
    for (int n = 0; n < kPlayWndCount; ++n)
    {
        if (m_pPlayWnd[size_t(n)].data() == wnd)
        {
            return n;
        }
    }
    return -1;
}

int CMainViewContainer::GetPlayWndIndex(CPreviewPlayWnd* wnd)
{
    return GetPlayWndIndex(static_cast<const void*>(wnd));
}

CPreviewPlayWnd* CMainViewContainer::GetPlayWndByID(int wndNo) const
{
    return wndNo >= 0 && wndNo < kPlayWndCount ? m_pPlayWnd[size_t(wndNo)].data() : nullptr;
}

// ---- Per camera entry ---------------------------------------------------------------------------

CHandle<CStream> CMainViewContainer::FindStream(unsigned int streamKey)
{
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, streamKey);
    return stream;
}

bool CMainViewContainer::IsStreamPreview(const CHandle<CStream>& stream)
{
    const std::vector<CPreviewPlayWnd*> windows = PlayWnds();
    return std::any_of(windows.begin(), windows.end(),
                       [&](CPreviewPlayWnd* wnd) { return SameStream(wnd->GetPreviewStream(), stream); });
}

bool CMainViewContainer::IsStreamPreview(unsigned int streamKey)
{
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        const CHandle<CStream> shown = wnd->GetPreviewStream();
        try
        {
            if (!shown.IsEmpty() && shown->GetLSH() == streamKey)
            {
                return true;
            }
        }
        catch (const CHandleException&)
        {
        }
    }
    return false;
}

bool CMainViewContainer::IsStreamRecord(const CHandle<CStream>& stream)
{
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (SameStream(wnd->GetPreviewStream(), stream) && wnd->IsRecord())
        {
            return true;
        }
    }
    return false;
}

bool CMainViewContainer::IsStreamCyclePreview(const CHandle<CStream>& stream)
{
    for (CMainViewMulit* page : Pages())
    {
        if (page->CycleControl()->IsStreamMultiCyclePreview(stream))
        {
            return true;
        }
    }
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (wnd->IsStreamSingalCyclePreview(stream))
        {
            return true;
        }
    }
    return false;
}

bool CMainViewContainer::IsStreamNormalPreview(const CHandle<CStream>& stream)
{
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (SameStream(wnd->GetPreviewStream(), stream) && !IsPlayWndInCyclePreview(wnd->GetWndNOInMaiview()))
        {
            return true;
        }
    }
    return false;
}

bool CMainViewContainer::IsPlayWndInCyclePreview(int wndNo)
{
    CPreviewPlayWnd* wnd = GetPlayWndByID(wndNo);
    CMainViewMulit* page = GetMainViewByIndex(GetMainViewIndexByPlayWndID(wndNo));
    return page != nullptr && page->CycleControl()->IsWindowInCyclePreview(wnd);
}

bool CMainViewContainer::IsCyclePreview() const
{
    const std::vector<CMainViewMulit*> pages = Pages();
    return std::any_of(pages.begin(), pages.end(),
                       [](CMainViewMulit* page) { return page->CycleControl()->IsCyclePreview(); });
}

QStandardItem* CMainViewContainer::GetStreamItem(const CHandle<CStream>& stream)
{
    if (m_pGroupModel == nullptr)
    {
        return nullptr;
    }
    const QModelIndex index = m_pGroupModel->GetStreamIndex(stream);
    return index.isValid() ? m_pGroupModel->itemFromIndex(index) : nullptr;
}

void CMainViewContainer::StopStreamPreview(const CHandle<CStream>& stream, bool stopCycle)
{
    if (stream.IsEmpty())
    {
        return;
    }
    if (stopCycle && IsStreamCyclePreview(stream))
    {
        StopStreamCyclePreview(stream);
    }
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (SameStream(wnd->GetPreviewStream(), stream))
        {
            wnd->StopPreview();
        }
    }
}

void CMainViewContainer::StopStreamCyclePreview(const CHandle<CStream>& stream)
{
    for (CMainViewMulit* page : Pages())
    {
        if (page->CycleControl()->IsStreamMultiCyclePreview(stream))
        {
            page->CycleControl()->StopMultiCyclePreview();
        }
    }
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (wnd->IsStreamSingalCyclePreview(stream))
        {
            wnd->StopCyclePreview();
        }
    }
}

void CMainViewContainer::StopStreamNormalPreview(const CHandle<CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return;
    }
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (SameStream(wnd->GetPreviewStream(), stream) && !IsPlayWndInCyclePreview(wnd->GetWndNOInMaiview()))
        {
            wnd->StopPreview();
        }
    }
}

void CMainViewContainer::StopStreamRecord(const CHandle<CStream>& stream)
{
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (SameStream(wnd->GetPreviewStream(), stream) && wnd->IsRecord())
        {
            wnd->StopLocalRecord();
        }
    }
}

int CMainViewContainer::StartStreamRecord(const CHandle<CStream>& stream)
{
    CPreviewPlayWnd* chosen = nullptr;
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (!SameStream(wnd->GetPreviewStream(), stream) || wnd->IsRecord())
        {
            continue;
        }
        chosen = wnd;
        if (!IsPlayWndInCyclePreview(wnd->GetWndNOInMaiview()))
        {
            break;
        }
    }
    return chosen != nullptr ? int(chosen->UiStartLocalRecord(stream)) : -1;
}

void CMainViewContainer::StreamSnapshot(const CHandle<CStream>& stream)
{
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        if (SameStream(wnd->GetPreviewStream(), stream))
        {
            wnd->Snapshot();
            return;
        }
    }
}

void CMainViewContainer::UpdateStreamIcon(const CHandle<CStream>& stream)
{
    const bool previewed = IsStreamPreview(stream);
    const bool recorded = IsStreamRecord(stream);
    QStandardItem* item = GetStreamItem(stream);
    if (item == nullptr)
    {
        return;
    }
    try
    {
        const CHandle<Kestrel::CChannel>& channel = stream->GetChannel();
        QString icon;
        if (channel.IsEmpty() || !channel->IsEnable())
        {
            icon = QStringLiteral(":/images/public/TreeView/camera_dis.png");
        }
        else if (!previewed)
        {
            icon = QStringLiteral(":/images/public/TreeView/camera.png");
        }
        else
        {
            icon = recorded ? QStringLiteral(":/images/public/TreeView/camera_recording.png")
                            : QStringLiteral(":/images/public/TreeView/camera_playing.png");
        }
        item->setData(QIcon(icon), Qt::DecorationRole);
    }
    catch (const CHandleException&)
    {
    }
}

void CMainViewContainer::SetStreamRecordState(bool recording, unsigned int streamKey)
{
    (void)recording;
    const CHandle<CStream> stream = FindStream(streamKey);
    if (!stream.IsEmpty())
    {
        UpdateStreamIcon(stream);
    }
}

void CMainViewContainer::SetStreamStopPreviewState(unsigned int streamKey)
{
    (void)streamKey;
    const std::vector<CMainViewMulit*> pages = Pages();
    const bool working =
        std::any_of(pages.begin(), pages.end(), [](CMainViewMulit* page) { return page->IsAnyWindowWorking(); });
    if (working || m_pPTZControlWnd == nullptr)
    {
        return;
    }
    // As the panel's own close: 3D positioning ends, the panel hides and lets go of its preview.
    m_pPTZControlWnd->StopAutoPattern3DPos(false, false, true);
    if (QWidget* panel = m_pPTZControlWnd->PanelWidget())
    {
        panel->close();
    }
    m_pPTZControlWnd->SetControlHandle(nullptr);
}

// ---- Whole views --------------------------------------------------------------------------------

void CMainViewContainer::StopAllCycle()
{
    for (CMainViewMulit* page : Pages())
    {
        page->CycleControl()->StopCyclePreview();
    }
}

void CMainViewContainer::StopAllWorking()
{
    for (CMainViewMulit* page : Pages())
    {
        page->StopWorking();
    }
}

void CMainViewContainer::PlaybackSearchFinish(int wndNo)
{
    CMainViewMulit* page = GetMainViewByIndex(GetMainViewIndexByPlayWndID(wndNo));
    if (IMainViewPageParts* parts = Parts(page))
    {
        parts->SetPlaybackSearchFinishState(GetPlayWndByID(wndNo));
    }
}

void CMainViewContainer::SetCurrentDate(const QDate& date)
{
    for (CMainViewMulit* page : Pages())
    {
        if (IMainViewPageParts* parts = Parts(page))
        {
            parts->SetCalenderDate(date);
        }
    }
}

void CMainViewContainer::SetPlayWndScale(int scaleType)
{
    for (CPreviewPlayWnd* wnd : PlayWnds())
    {
        wnd->SetScaleType(scaleType);
    }
}

void CMainViewContainer::SetPlayWndSelected(int viewIndex, int wndNo)
{
    (void)viewIndex;
    Kestrel::CSingleton<CKBCmdReceverMgr>::Instance()->SetCurPreviewWndIndex(wndNo);
}

void CMainViewContainer::SetPtzControl(int wndNo, int command, int stop, int speed)
{
    if (CPreviewPlayWnd* wnd = GetPlayWndByID(wndNo))
    {
        wnd->PTZControl(command, stop, speed);
    }
}

void CMainViewContainer::MoveSelectPlayWndToNext(int wndNo, int direction)
{
    MoveSelectPlayWndToNext(wndNo, SelectWindowMoveDirection(direction));
}

int CMainViewContainer::MoveSelectPlayWndToNext(int wndNo, SelectWindowMoveDirection direction)
{
    const int view = GetMainViewIndexByPlayWndID(wndNo);
    CMainViewMulit* page = GetMainViewByIndex(view);
    if (page == nullptr)
    {
        return -1;
    }
    CInterfaceSplitManager::Direction split = CInterfaceSplitManager::DIRECTION_UP;
    switch (int(direction))
    {
        case MOVE_DOWN:
            split = CInterfaceSplitManager::DIRECTION_DOWN;
            break;
        case MOVE_LEFT:
            split = CInterfaceSplitManager::DIRECTION_PREVIOUS;
            break;
        case MOVE_RIGHT:
            split = CInterfaceSplitManager::DIRECTION_NEXT;
            break;
        default:
            break;
    }
    CPreviewPlayWnd* next = page->Layout()->GetNextPlayWnd(GetPlayWndByID(wndNo), split);
    if (next == nullptr)
    {
        return -1;
    }
    const int m = next->GetWndNOInMaiview();
    if (m < 0 || m >= kPlayWndCount || GetMainViewIndexByPlayWndID(m) != view)
    {
        return -1;
    }
    page->SetSelectedPlayWnd(next, false);
    return m;
}

QPoint CMainViewContainer::GetPTZPos(CMainViewMulit* page)
{
    if (page == nullptr)
    {
        return QPoint(0, 0);
    }
    QWidget* panel = m_pPTZControlWnd != nullptr ? m_pPTZControlWnd->PanelWidget() : nullptr;
    if (page == m_pPtzMainView && panel != nullptr && panel->isVisible())
    {
        return panel->pos();
    }
    m_pPtzMainView = page;
    IMainViewPageParts* parts = Parts(page);
    return parts != nullptr ? parts->GetPTZPos() : QPoint(0, 0);
}

QPoint CMainViewContainer::GetPTZPos(QWidget* page)
{
    return GetPTZPos(qobject_cast<CMainViewMulit*>(page));
}

QWidget* CMainViewContainer::GetShowPtzMainView()
{
    return m_pPtzMainView.data();
}

QPoint CMainViewContainer::GetStreamStatePos(CMainViewMulit* page)
{
    if (page == nullptr || m_pStreamStateWnd == nullptr)
    {
        return QPoint(0, 0);
    }
    if (page == m_pStateMainView && m_pStreamStateWnd->isVisible())
    {
        return m_pStreamStateWnd->pos();
    }
    m_pStateMainView = page;
    const QRect geometry = page->geometry();
    const QPoint local(geometry.x() + (geometry.width() - m_pStreamStateWnd->width()) / 2,
                       geometry.y() + (geometry.height() - m_pStreamStateWnd->height()) / 2);
    return page->mapToGlobal(local);
}

// ---- Positions and the exchange -----------------------------------------------------------------

int CMainViewContainer::PlayWndIDToPosIndex(int wndNo) const
{
    if (wndNo < 0 || wndNo >= kPlayWndCount)
    {
        return -1;
    }
    const int view = GetMainViewIndexByPlayWndID(wndNo);
    CMainViewMulit* page = GetMainViewByIndex(view);
    if (page == nullptr)
    {
        return -1;
    }
    const int place = page->GetPlayWndDisplayIndex(wndNo);
    return place < 0 ? -1 : kPosIndexPerView * view + place;
}

int CMainViewContainer::PlayWndPosIndexToID(int posIndex) const
{
    if (posIndex < 0 || posIndex >= kViewCount * kPosIndexPerView)
    {
        return -1;
    }
    CMainViewMulit* page = GetMainViewByIndex(posIndex / kPosIndexPerView);
    const int place = posIndex % kPosIndexPerView;
    if (page == nullptr || place >= page->GetAllPlayWnd().size())
    {
        return -1;
    }
    QVector<CPreviewPlayWnd*> found;
    page->GetPlayWnd(place, 1, found);
    return found.size() == 1 && found[0] != nullptr ? found[0]->GetWndNOInMaiview() : -1;
}

bool CMainViewContainer::ExchangePreview(int fromWndNo, int toWndNo)
{
    CMainViewMulit* pageA = GetMainViewByIndex(GetMainViewIndexByPlayWndID(fromWndNo));
    CMainViewMulit* pageB = GetMainViewByIndex(GetMainViewIndexByPlayWndID(toWndNo));
    if (pageA == nullptr || pageB == nullptr)
    {
        return false;
    }
    CPreviewPlayWnd* a = GetPlayWndByID(fromWndNo);
    CPreviewPlayWnd* b = GetPlayWndByID(toWndNo);
    CHandle<CStream> streamA = a->GetPreviewStream();
    CHandle<CStream> streamB = b->GetPreviewStream();
    const bool recordA = a->IsRecord();
    const bool recordB = b->IsRecord();

    const bool r1 = pageA->UiStartStreamPreview(streamB, a);
    if (r1 && recordB)
    {
        a->UiStartLocalRecord(streamB);
    }
    const bool r2 = pageB->UiStartStreamPreview(streamA, b);
    if (r2 && recordA)
    {
        b->UiStartLocalRecord(streamA);
    }
    if (pageA->GetSelectedPlayWnd() == a)
    {
        pageA->SetSelectedPlayWnd(a, true);
    }
    if (pageB->GetSelectedPlayWnd() == b)
    {
        pageB->SetSelectedPlayWnd(b, true);
    }
    return r1 && r2;
}

void CMainViewContainer::SetMemNotEnoughStopPlay()
{
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[CMainViewContainer]memory is short: every live view work stops");
    SavePreviewStateToLog();
    StopAllWorking();
}
