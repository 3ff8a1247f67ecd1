#include "MainViewCycleControl.h"

#include <QCoreApplication>

#include <algorithm>

#include "CyclePreviewParams.h"
#include "GroupMgr.h"
#include "LogService.h"
#include "MainViewGroupTree.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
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
using Kestrel::CPreviewStreamCycle;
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

struct CycleClock
{
    CPreviewStreamCycle::Clock clock;
    CPreviewStreamCycle::Pause pause;
};

CycleClock& CycleClockSlot()
{
    static CycleClock s_clock;
    return s_clock;
}
}  // namespace

void CMainViewCycleControl::SetStreamCycleClock(CPreviewStreamCycle::Clock clock, CPreviewStreamCycle::Pause pause)
{
    CycleClockSlot() = CycleClock{std::move(clock), std::move(pause)};
}

CMainViewCycleControl::CMainViewCycleControl(CMainViewMulit& page)
    : m_page(page), m_pCyclePreviewParams(new CCyclePreviewParams(page.Form().m_pBtnCyclePreviewCtrl))
{
    const CycleClock& clock = CycleClockSlot();
    m_pStreamCycle = std::make_unique<CPreviewStreamCycle>(clock.clock, clock.pause);
}

CMainViewCycleControl::~CMainViewCycleControl()
{
    m_pStreamCycle->StopCycle();
}

bool CMainViewCycleControl::IsStreamCycleAnywhere(const CHandle<CStream>& stream) const
{
    if (IMainViewPageHost* host = GetMainViewPageHost())
    {
        return host->IsStreamCyclePreview(stream);
    }
    const QVector<CPreviewPlayWnd*>& windows = m_page.GetAllPlayWnd();
    return IsStreamMultiCyclePreview(stream) || std::any_of(windows.begin(), windows.end(), [&](CPreviewPlayWnd* wnd) {
               return wnd->IsStreamSingalCyclePreview(stream);
           });
}

bool CMainViewCycleControl::UiStartGroupPreview(CHandle<CGroup>& group, bool chooseLayout)
{
    if (group.IsEmpty() || !g_VerifyPrivilege_GroupPreview(group, &m_page))
    {
        return false;
    }
    if (IsGroupCyclePreview(group))
    {
        if (CWarningDlg::CheckMessageInfo(
                QCoreApplication::translate("CMainViewMulit", "Information"),
                QCoreApplication::translate("CMainViewMulit",
                                            "This operation will stop current group cycle, do you want continue?"),
                &m_page) != 1)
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
        const int windows = m_page.GetAllPlayWnd().size();
        m_page.LayoutPlayWnd(CInterfaceSplitManager::GetSuitableLayoutType(std::min(cameras, windows), windows));
    }
    return StartGroupPreview(group);
}

bool CMainViewCycleControl::StartGroupPreview(CHandle<CGroup>& group)
{
    if (group.IsEmpty())
    {
        return false;
    }
    const int shown =
        std::min<int>(m_page.Layout()->SplitManager()->GetWndCountByType(m_page.Layout()->GetLayoutType()),
                      m_page.GetAllPlayWnd().size());
    std::vector<void*> handles;
    std::vector<CPreviewStream*> previews;
    for (int i = 0; i < shown; ++i)
    {
        CPreviewPlayWnd* wnd = m_page.GetAllPlayWnd()[i];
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

bool CMainViewCycleControl::StartMultiStreamPreview(const std::vector<void*>& handles,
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
        const bool automatic = m_page.IsAutoStream();
        bool anyStarted = false;
        for (size_t i = 0; i < cameras.size(); ++i)
        {
            if (automatic)
            {
                m_page.SetStreamTypeOf(cameras[i], m_page.GetPlayStreamType(m_page.GetAllPlayWnd()[int(i)]));
            }
            anyStarted = g_StartPreview(previews[i], cameras[i], handles[i], &m_page) || anyStarted;
        }
        return anyStarted;
    }
    if (!m_pStreamCycle->SetParams(handles, previews, cameras, m_pCyclePreviewParams->GetCycleTime()))
    {
        return false;
    }
    return m_pStreamCycle->StartCycle();
}

void CMainViewCycleControl::StopGroupPreview(CHandle<CGroup>& group)
{
    for (const CHandle<CStream>& stream : CamerasOf(group))
    {
        if (m_page.IsStreamPreviewAnywhere(stream))
        {
            if (IMainViewPageHost* host = GetMainViewPageHost())
            {
                host->StopStreamPreview(stream, false);
                continue;
            }
            std::vector<CPreviewPlayWnd*> windows;
            m_page.FindPreviewWndByStreamItem(windows, stream);
            for (CPreviewPlayWnd* wnd : windows)
            {
                wnd->StopPreview();
            }
        }
    }
}

bool CMainViewCycleControl::IsGroupPreview(const CHandle<CGroup>& group) const
{
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    return std::any_of(cameras.begin(), cameras.end(),
                       [this](const CHandle<CStream>& stream) { return m_page.IsStreamPreviewAnywhere(stream); });
}

bool CMainViewCycleControl::IsGroupCyclePreview(const CHandle<CGroup>& group) const
{
    const std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    return std::any_of(cameras.begin(), cameras.end(),
                       [this](const CHandle<CStream>& stream) { return IsStreamCycleAnywhere(stream); });
}

void CMainViewCycleControl::StopGroupCyclePreview(const CHandle<CGroup>& group)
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
        for (CPreviewPlayWnd* wnd : m_page.GetAllPlayWnd())
        {
            if (wnd->IsStreamSingalCyclePreview(stream))
            {
                wnd->StopCyclePreview();
            }
        }
    }
}

bool CMainViewCycleControl::StartGroupCyclePreview(CHandle<CGroup> group, bool multiWindow)
{
    if (group.IsEmpty() || !g_VerifyPrivilege_GroupPreview(group, &m_page))
    {
        return false;
    }
    std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    std::vector<void*> handles;
    std::vector<CPreviewStream*> previews;
    if (multiWindow)
    {
        const int used = std::min<int>(std::min<int>(int(cameras.size()), m_page.Layout()->GetShowPlayWndCount()),
                                       m_page.GetAllPlayWnd().size());
        for (int i = 0; i < used; ++i)
        {
            handles.push_back(m_page.GetAllPlayWnd()[i]->GetPreviewWindowHandle());
            previews.push_back(m_page.GetAllPlayWnd()[i]->PreviewObject());
        }
    }
    else
    {
        if (m_page.GetSelectedPlayWnd() == nullptr)
        {
            return false;
        }
        handles.push_back(m_page.GetSelectedPlayWnd()->GetPreviewWindowHandle());
        previews.push_back(m_page.GetSelectedPlayWnd()->PreviewObject());
    }
    if (!m_pStreamCycle->SetParams(handles, previews, cameras, m_pCyclePreviewParams->GetCycleTime()))
    {
        return false;
    }
    return m_pStreamCycle->StartCycle();
}

void CMainViewCycleControl::StopMultiCyclePreview()
{
    if (m_pStreamCycle->IsRunning())
    {
        m_pStreamCycle->StopCycle();
        SetAllEnableUpdatePreviewWindow(true);
    }
}

void CMainViewCycleControl::StopCyclePreview()
{
    StopMultiCyclePreview();
    for (CPreviewPlayWnd* wnd : m_page.GetAllPlayWnd())
    {
        wnd->StopCyclePreview();
    }
}

void CMainViewCycleControl::SetAllEnableUpdatePreviewWindow(bool enable)
{
    for (CPreviewPlayWnd* wnd : m_page.GetAllPlayWnd())
    {
        wnd->SetPreviewWindowUpdateEnabled(enable);
    }
}

bool CMainViewCycleControl::IsMultiCyclePreview() const
{
    return m_pStreamCycle->IsRunning();
}

bool CMainViewCycleControl::IsCyclePreview() const
{
    return m_pStreamCycle->IsRunning() || std::any_of(m_page.GetAllPlayWnd().begin(), m_page.GetAllPlayWnd().end(),
                                                      [](CPreviewPlayWnd* wnd) { return wnd->IsSingalCyclePreview(); });
}

bool CMainViewCycleControl::IsStreamMultiCyclePreview(const CHandle<CStream>& stream) const
{
    return m_pStreamCycle->IsRunning() && m_pStreamCycle->IsStreamInCycle(stream);
}

bool CMainViewCycleControl::IsWindowInCyclePreview(const CPreviewPlayWnd* wnd) const
{
    if (wnd == nullptr)
    {
        return false;
    }
    return wnd->IsSingalCyclePreview() || (m_page.IsContainWindow(wnd) && m_pStreamCycle->IsRunning());
}

void CMainViewCycleControl::GetMulitCycleInfo(unsigned int& dwell, unsigned int& groupKey,
                                              std::vector<int>& windows) const
{
    groupKey = static_cast<unsigned int>(-1);
    windows.clear();
    if (!m_pStreamCycle->IsRunning() || m_page.Layout()->GetShowPlayWndCount() <= 0)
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
    for (int i = 0; i < std::min<int>(m_page.Layout()->GetShowPlayWndCount(), m_page.GetAllPlayWnd().size()); ++i)
    {
        windows.push_back(m_page.GetAllPlayWnd()[i]->GetWndNOInMaiview());
    }
}

// ---- Buttons -----------------------------------------------------------------------------------

void CMainViewCycleControl::OnStartPreviewBtnClicked()
{
    if (m_page.Form().m_pBtnStartPreview->GetState() == CMainviewStartButton::STATE_PLAYING)
    {
        m_page.StopWorking();
        m_page.Form().m_pBtnStartPreview->SetState(m_page.IsAnyWindowWorking() ? CMainviewStartButton::STATE_PLAYING
                                                                               : CMainviewStartButton::STATE_STOPPED);
        return;
    }
    CHandle<CGroup> group = m_page.GroupTree()->CurrentGroup();
    if (group.IsEmpty())
    {
        return;
    }
    UiStartGroupPreview(group, true);
    m_page.Form().m_pBtnStartPreview->SetState(m_page.IsAnyWindowWorking() ? CMainviewStartButton::STATE_PLAYING
                                                                           : CMainviewStartButton::STATE_STOPPED);
}

void CMainViewCycleControl::OnDragGroupPreview(unsigned int groupKey)
{
    m_page.StopAllPreview();
    CHandle<CGroup> group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroup(groupKey);
    if (UiStartGroupPreview(group, true))
    {
        m_page.Form().m_pBtnStartPreview->SetState(CMainviewStartButton::STATE_PLAYING);
    }
}

void CMainViewCycleControl::OnCycleBtnClicked()
{
    if (m_page.GetSelectedPlayWnd() != nullptr && m_page.GetSelectedPlayWnd()->IsSingalCyclePreview())
    {
        m_page.GetSelectedPlayWnd()->StopCyclePreview();
        m_page.UpdateBottomState();
        return;
    }
    if (m_pStreamCycle->IsRunning())
    {
        StopMultiCyclePreview();
        m_page.UpdateBottomState();
        return;
    }
    CHandle<CGroup> group = m_page.GroupTree()->CurrentGroup();
    std::vector<CHandle<CStream>> cameras = CamerasOf(group);
    if (cameras.empty())
    {
        return;
    }
    if (IsGroupCyclePreview(group))
    {
        if (CWarningDlg::CheckMessageInfo(
                QCoreApplication::translate("CMainViewMulit", "Information"),
                QCoreApplication::translate("CMainViewMulit", "This group is cycle preivewing. Are you sure to stop?"),
                &m_page) != 1)
        {
            return;
        }
        StopGroupCyclePreview(group);
    }
    if (m_pCyclePreviewParams->IsMultiWindowCycle())
    {
        if (m_page.IsAnyWindowWorking())
        {
            m_page.StopAllPreview();
        }
        if (int(cameras.size()) > m_page.Layout()->GetShowPlayWndCount())
        {
            StartGroupCyclePreview(group, true);
        }
        else
        {
            UiStartGroupPreview(group, true);
        }
    }
    else if (m_page.GetSelectedPlayWnd() != nullptr)
    {
        if (cameras.size() >= 2)
        {
            // The stored stream types change only when the automatic option asks for it.
            if (m_page.IsAutoStream())
            {
                const int type = m_page.GetPlayStreamType(m_page.GetSelectedPlayWnd());
                for (const CHandle<CStream>& stream : cameras)
                {
                    m_page.SetStreamTypeOf(stream, type);
                }
            }
            m_page.GetSelectedPlayWnd()->StartGroupCyclePreview(group, int(m_pCyclePreviewParams->GetCycleTime()));
        }
        else
        {
            m_page.UiStartStreamPreview(cameras.front(), m_page.GetSelectedPlayWnd());
        }
    }
    if (m_page.IsAnyWindowWorking())
    {
        m_page.Form().m_pBtnStartPreview->SetState(CMainviewStartButton::STATE_PLAYING);
    }
    m_page.UpdateBottomState();
}

void CMainViewCycleControl::OnCyclePreBtnClicked()
{
    if (m_page.GetSelectedPlayWnd() == nullptr)
    {
        return;
    }
    if (m_pStreamCycle->IsRunning())
    {
        m_pStreamCycle->PrevCycle();
    }
    else
    {
        m_page.GetSelectedPlayWnd()->PrevCycle();
    }
}

void CMainViewCycleControl::OnCycleNextBtnClicked()
{
    if (m_page.GetSelectedPlayWnd() == nullptr)
    {
        return;
    }
    if (m_pStreamCycle->IsRunning())
    {
        m_pStreamCycle->NextCycle();
    }
    else
    {
        m_page.GetSelectedPlayWnd()->NextCycle();
    }
}

void CMainViewCycleControl::OnCyclePreviewCtrlBtnClicked()
{
    if (m_page.m_pOpenPopup == m_pCyclePreviewParams)
    {
        m_pCyclePreviewParams->hide();
        m_page.m_pOpenPopup = nullptr;
        return;
    }
    if (m_page.GetSelectedPlayWnd() != nullptr && m_page.GetSelectedPlayWnd()->IsSingalCyclePreview())
    {
        m_pCyclePreviewParams->SetCycleType(false);
        m_pCyclePreviewParams->SetCycleTime(m_page.GetSelectedPlayWnd()->StreamCycle()->GetDwell());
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
    QWidget* button = m_page.Form().m_pBtnCyclePreviewCtrl;
    const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect window = button->window()->frameGeometry();
    m_pCyclePreviewParams->move(
        qKestrel::PlacePopup(buttonRect, m_pCyclePreviewParams->size(),
                             qKestrel::PopupArea(window, qKestrel::GetAvailableArea(window.center())),
                             qKestrel::PopupSide::Above, qKestrel::PopupAlign::Centre));
    m_pCyclePreviewParams->show();
    m_page.m_pOpenPopup = m_pCyclePreviewParams;
}
