// Group preview and the two kinds of cycle: the page's multi-window cycle over the windows the
// layout shows, and the selected window's own cycle.

#include <algorithm>

#include "CyclePreviewParams.h"
#include "GroupMgr.h"
#include "LogService.h"
#include "MainViewMulit.h"
#include "MainViewPageHost.h"
#include "MainviewGroupModel.h"
#include "MainviewStartButton.h"
#include "PlayWrappers.h"
#include "PopupPlacement.h"
#include "UiHelper.h"
#include "PreviewPlayWnd.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "WarningDlg.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CPreviewStream;
using Kestrel::CStream;

namespace {
std::vector<CHandle<CStream>> CamerasOf(const CHandle<CGroup>& group, bool* ok = nullptr)
{
    std::vector<CHandle<CStream>> cameras;
    try
    {
        if (!group.IsEmpty())
        {
            group->GetAllStreams(cameras);
        }
        if (ok != nullptr)
        {
            *ok = !group.IsEmpty();
        }
    }
    catch (const CHandleException&)
    {
        cameras.clear();
        if (ok != nullptr)
        {
            *ok = false;
        }
    }
    return cameras;
}
}  // namespace

bool CMainViewMulit::UiStartGroupPreview(CHandle<CGroup>& group, bool chooseLayout)
{
    if (group.IsEmpty() || !g_VerifyPrivilege_GroupPreview(group, this))
    {
        return false;
    }
    if (IsGroupCyclePreview(group))
    {
        if (CWarningDlg::CheckMessageInfo(tr("Information"),
                                          tr("This operation will stop current group cycle, do you want continue?"),
                                          this) != 1)
        {
            return false;
        }
        StopGroupCyclePreview(group);
    }
    if (IsGroupPreview(group))
    {
        StopGroupPreview(group);
    }
    if (chooseLayout)
    {
        const int cameras = int(CamerasOf(group).size());
        if (cameras == 0)
        {
            return false;
        }
        const int windows = m_vecPlayWnd.size();
        LayoutPlayWnd(CInterfaceSplitManager::GetSuitableLayoutType(std::min(cameras, windows), windows));
    }
    return StartGroupPreview(group);
}

bool CMainViewMulit::StartGroupPreview(CHandle<CGroup>& group)
{
    if (group.IsEmpty())
    {
        return false;
    }
    const int shown = std::min<int>(m_pSplitManager->GetWndCountByType(m_typeSplite), m_vecPlayWnd.size());
    std::vector<void*> handles;
    std::vector<CPreviewStream*> previews;
    for (int i = 0; i < shown; ++i)
    {
        CPreviewPlayWnd* wnd = m_vecPlayWnd[i];
        handles.push_back(wnd->GetPreviewWindowHandle());
        previews.push_back(wnd->PreviewObject());
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CMainViewMulit]group preview window %d surface %p",
                 wnd->GetWndNOInMaiview(), wnd->GetPreviewWindowHandle());
    }
    bool ok = false;
    std::vector<CHandle<CStream>> cameras = CamerasOf(group, &ok);
    if (!ok)
    {
        return false;
    }
    return StartMultiStreamPreview(handles, previews, cameras, false);
}

bool CMainViewMulit::StartMultiStreamPreview(const std::vector<void*>& handles,
                                             const std::vector<CPreviewStream*>& previews,
                                             std::vector<CHandle<CStream>>& cameras, bool forceCycle)
{
    if (!forceCycle && handles.size() >= cameras.size())
    {
        if (cameras.empty())
        {
            return true;
        }
        // Every camera is started through the shared wrapper: a failure is told and the others go on.
        const bool automatic = IsAutoStream();
        bool anyStarted = false;
        for (size_t i = 0; i < cameras.size(); ++i)
        {
            if (automatic)
            {
                SetStreamTypeOf(cameras[i], GetPlayStreamType(m_vecPlayWnd[int(i)]));
            }
            anyStarted = g_StartPreview(previews[i], cameras[i], handles[i], this) || anyStarted;
        }
        return anyStarted;
    }
    if (!m_pStreamCycle->SetParams(handles, previews, cameras, m_pCyclePreviewParams->GetCycleTime()))
    {
        return false;
    }
    return m_pStreamCycle->StartCycle();
}

void CMainViewMulit::StopGroupPreview(CHandle<CGroup>& group)
{
    for (const CHandle<CStream>& stream : CamerasOf(group))
    {
        if (IsStreamPreviewAnywhere(stream))
        {
            if (IMainViewPageHost* host = GetMainViewPageHost())
            {
                host->StopStreamPreview(stream, false);
                continue;
            }
            std::vector<CPreviewPlayWnd*> windows;
            FindPreviewWndByStreamItem(windows, stream);
            for (CPreviewPlayWnd* wnd : windows)
            {
                wnd->StopPreview();
            }
        }
    }
}

bool CMainViewMulit::IsGroupPreview(const CHandle<CGroup>& group) const
{
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    return std::any_of(cameras.begin(), cameras.end(),
                       [this](const CHandle<CStream>& stream) { return IsStreamPreviewAnywhere(stream); });
}

bool CMainViewMulit::IsGroupCyclePreview(const CHandle<CGroup>& group) const
{
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    return std::any_of(cameras.begin(), cameras.end(),
                       [this](const CHandle<CStream>& stream) { return IsStreamCycleAnywhere(stream); });
}

void CMainViewMulit::StopGroupCyclePreview(const CHandle<CGroup>& group)
{
    for (const CHandle<CStream>& stream : CamerasOf(group))
    {
        if (IMainViewPageHost* host = GetMainViewPageHost())
        {
            host->StopStreamCyclePreview(stream);
            continue;
        }
        if (IsStreamMultiCyclePreview(stream))
        {
            StopMultiCyclePreview();
        }
        for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
        {
            if (wnd->IsStreamSingalCyclePreview(stream))
            {
                wnd->StopCyclePreview();
            }
        }
    }
}

bool CMainViewMulit::StartGroupCyclePreview(CHandle<CGroup> group, bool multiWindow)
{
    if (group.IsEmpty() || !g_VerifyPrivilege_GroupPreview(group, this))
    {
        return false;
    }
    std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    std::vector<void*> handles;
    std::vector<CPreviewStream*> previews;
    if (multiWindow)
    {
        const int used = std::min<int>(std::min<int>(int(cameras.size()), m_iShowPlayWndCount), m_vecPlayWnd.size());
        for (int i = 0; i < used; ++i)
        {
            handles.push_back(m_vecPlayWnd[i]->GetPreviewWindowHandle());
            previews.push_back(m_vecPlayWnd[i]->PreviewObject());
        }
    }
    else
    {
        if (m_pSelectedPlayWnd == nullptr)
        {
            return false;
        }
        handles.push_back(m_pSelectedPlayWnd->GetPreviewWindowHandle());
        previews.push_back(m_pSelectedPlayWnd->PreviewObject());
    }
    if (!m_pStreamCycle->SetParams(handles, previews, cameras, m_pCyclePreviewParams->GetCycleTime()))
    {
        return false;
    }
    return m_pStreamCycle->StartCycle();
}

void CMainViewMulit::StopMultiCyclePreview()
{
    if (m_pStreamCycle->IsRunning())
    {
        m_pStreamCycle->StopCycle();
        SetAllEnableUpdatePreviewWindow(true);
    }
}

void CMainViewMulit::StopCyclePreview()
{
    StopMultiCyclePreview();
    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->StopCyclePreview();
    }
}

void CMainViewMulit::SetAllEnableUpdatePreviewWindow(bool enable)
{
    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        wnd->SetPreviewWindowUpdateEnabled(enable);
    }
}

bool CMainViewMulit::IsMultiCyclePreview()
{
    return m_pStreamCycle->IsRunning();
}

bool CMainViewMulit::IsCyclePreview() const
{
    return m_pStreamCycle->IsRunning() || std::any_of(m_vecPlayWnd.begin(), m_vecPlayWnd.end(),
                                                      [](CPreviewPlayWnd* wnd) { return wnd->IsSingalCyclePreview(); });
}

bool CMainViewMulit::IsStreamMultiCyclePreview(const CHandle<CStream>& stream) const
{
    return m_pStreamCycle->IsRunning() && m_pStreamCycle->IsStreamInCycle(stream);
}

bool CMainViewMulit::IsWindowInCyclePreview(const CPreviewPlayWnd* wnd) const
{
    if (wnd == nullptr)
    {
        return false;
    }
    return wnd->IsSingalCyclePreview() || (IsContainWindow(wnd) && m_pStreamCycle->IsRunning());
}

void CMainViewMulit::GetMulitCycleInfo(unsigned int& dwell, unsigned int& groupKey, std::vector<int>& windows) const
{
    groupKey = static_cast<unsigned int>(-1);
    windows.clear();
    if (!m_pStreamCycle->IsRunning() || m_iShowPlayWndCount <= 0)
    {
        return;
    }
    const std::vector<CHandle<CStream>> cameras = m_pStreamCycle->GetAllStreams();
    try
    {
        if (cameras.empty() || cameras.front().IsEmpty())
        {
            return;
        }
        groupKey = cameras.front()->GetHostGroupData().LSH;
    }
    catch (const CHandleException&)
    {
        return;
    }
    dwell = m_pStreamCycle->GetDwell();
    for (int i = 0; i < std::min<int>(m_iShowPlayWndCount, m_vecPlayWnd.size()); ++i)
    {
        windows.push_back(m_vecPlayWnd[i]->GetWndNOInMaiview());
    }
}

// ---- Buttons -----------------------------------------------------------------------------------

void CMainViewMulit::OnStartPreviewBtnClicked()
{
    if (m_ui.m_pBtnStartPreview->GetState() == CMainviewStartButton::STATE_PLAYING)
    {
        StopWorking();
        m_ui.m_pBtnStartPreview->SetState(IsAnyWindowWorking() ? CMainviewStartButton::STATE_PLAYING
                                                               : CMainviewStartButton::STATE_STOPPED);
        return;
    }
    CHandle<CGroup> group = CurrentGroup();
    if (group.IsEmpty())
    {
        return;
    }
    UiStartGroupPreview(group, true);
    m_ui.m_pBtnStartPreview->SetState(IsAnyWindowWorking() ? CMainviewStartButton::STATE_PLAYING
                                                           : CMainviewStartButton::STATE_STOPPED);
}

void CMainViewMulit::OnDragGroupPreview(unsigned int groupKey)
{
    StopAllPreview();
    CHandle<CGroup> group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroup(groupKey);
    if (UiStartGroupPreview(group, true))
    {
        m_ui.m_pBtnStartPreview->SetState(CMainviewStartButton::STATE_PLAYING);
    }
}

void CMainViewMulit::OnCycleBtnClicked()
{
    if (m_pSelectedPlayWnd != nullptr && m_pSelectedPlayWnd->IsSingalCyclePreview())
    {
        m_pSelectedPlayWnd->StopCyclePreview();
        UpdateBottomState();
        return;
    }
    if (m_pStreamCycle->IsRunning())
    {
        StopMultiCyclePreview();
        UpdateBottomState();
        return;
    }
    CHandle<CGroup> group = CurrentGroup();
    std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    if (cameras.empty())
    {
        return;
    }
    if (IsGroupCyclePreview(group))
    {
        if (CWarningDlg::CheckMessageInfo(tr("Information"),
                                          tr("This group is cycle preivewing. Are you sure to stop?"), this) != 1)
        {
            return;
        }
        StopGroupCyclePreview(group);
    }
    if (m_pCyclePreviewParams->IsMultiWindowCycle())
    {
        if (IsAnyWindowWorking())
        {
            StopAllPreview();
        }
        if (int(cameras.size()) > m_iShowPlayWndCount)
        {
            StartGroupCyclePreview(group, true);
        }
        else
        {
            UiStartGroupPreview(group, true);
        }
    }
    else if (m_pSelectedPlayWnd != nullptr)
    {
        if (cameras.size() >= 2)
        {
            // The stored stream types change only when the automatic option asks for it.
            if (IsAutoStream())
            {
                const int type = GetPlayStreamType(m_pSelectedPlayWnd);
                for (const CHandle<CStream>& stream : cameras)
                {
                    SetStreamTypeOf(stream, type);
                }
            }
            m_pSelectedPlayWnd->StartGroupCyclePreview(group, int(m_pCyclePreviewParams->GetCycleTime()));
        }
        else
        {
            UiStartStreamPreview(cameras.front(), m_pSelectedPlayWnd);
        }
    }
    if (IsAnyWindowWorking())
    {
        m_ui.m_pBtnStartPreview->SetState(CMainviewStartButton::STATE_PLAYING);
    }
    UpdateBottomState();
}

void CMainViewMulit::OnCyclePreBtnClicked()
{
    if (m_pSelectedPlayWnd == nullptr)
    {
        return;
    }
    if (m_pStreamCycle->IsRunning())
    {
        m_pStreamCycle->PrevCycle();
    }
    else
    {
        m_pSelectedPlayWnd->PrevCycle();
    }
}

void CMainViewMulit::OnCycleNextBtnClicked()
{
    if (m_pSelectedPlayWnd == nullptr)
    {
        return;
    }
    if (m_pStreamCycle->IsRunning())
    {
        m_pStreamCycle->NextCycle();
    }
    else
    {
        m_pSelectedPlayWnd->NextCycle();
    }
}

void CMainViewMulit::OnCyclePreviewCtrlBtnClicked()
{
    if (m_pOpenPopup == m_pCyclePreviewParams)
    {
        m_pCyclePreviewParams->hide();
        m_pOpenPopup = nullptr;
        return;
    }
    if (m_pSelectedPlayWnd != nullptr && m_pSelectedPlayWnd->IsSingalCyclePreview())
    {
        m_pCyclePreviewParams->SetCycleType(false);
        m_pCyclePreviewParams->SetCycleTime(m_pSelectedPlayWnd->StreamCycle()->GetDwell());
        m_pCyclePreviewParams->SetEnableConfig(false);
    }
    else if (m_pStreamCycle->IsRunning())
    {
        m_pCyclePreviewParams->SetCycleType(true);
        m_pCyclePreviewParams->SetCycleTime(m_pStreamCycle->GetDwell());
        m_pCyclePreviewParams->SetEnableConfig(false);
    }
    else
    {
        m_pCyclePreviewParams->SetEnableConfig(true);
    }
    m_pCyclePreviewParams->adjustSize();
    QWidget* button = m_ui.m_pBtnCyclePreviewCtrl;
    const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect window = button->window()->frameGeometry();
    m_pCyclePreviewParams->move(
        qKestrel::PlacePopup(buttonRect, m_pCyclePreviewParams->size(),
                             qKestrel::PopupArea(window, qKestrel::GetAvailableArea(window.center())),
                             qKestrel::PopupSide::Above, qKestrel::PopupAlign::Centre));
    m_pCyclePreviewParams->show();
    m_pOpenPopup = m_pCyclePreviewParams;
}
