// Starting and stopping single cameras in the page's windows: the stream type rule, the one start
// operation, the double clicks, the drops and the group model's changes.
#include <QStandardItem>

#include "Channel.h"
#include "GroupMgr.h"
#include "LogService.h"
#include "MainViewCycleControl.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "MainViewPageHost.h"
#include "MainviewGroupModel.h"
#include "MainviewStartButton.h"
#include "PreviewPlayWnd.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "SystemCfg.h"
#include "SystemCfgMgr.h"

using Kestrel::CChannel;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;
using Kestrel::tagStreamData;

namespace {
// The entry's channel is there and enabled; false for an entry that went.
bool HasEnabledChannel(const CHandle<CStream>& stream)
{
    try
    {
        return !stream.IsEmpty() && !stream->GetChannel().IsEmpty() && stream->GetChannel()->IsEnable();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool IsZeroChannel(const CHandle<CStream>& stream)
{
    try
    {
        return !stream->GetChannel().IsEmpty() && stream->GetChannel()->GetChannelType() == CChannel::CHANNEL_ZERO;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}
}  // namespace

bool CMainViewMulit::IsAutoStream() const
{
    const Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    return config != nullptr && config->GetEnableAutoStream();
}

void CMainViewMulit::SetStreamTypeOf(const CHandle<CStream>& stream, int type)
{
    try
    {
        if (!stream.IsEmpty() && !IsZeroChannel(stream))
        {
            stream->SetStreamType(static_cast<enum tagStreamData::StreamType>(type));
        }
    }
    catch (const CHandleException&)
    {
    }
}

int CMainViewMulit::GetPlayStreamType(CPreviewPlayWnd* wnd) const
{
    if (wnd == nullptr || !IsAutoStream())
    {
        return 0;
    }
    int rows = -1;
    int columns = -1;
    m_pLayout->SplitManager()->GetWidgetSpan(wnd, rows, columns);
    const int cells =
        m_pLayout->SplitManager()->GetVirtualWndCountByType(m_pLayout->SplitManager()->GetCurrentSplitType());
    if (9 * rows * columns > cells)
    {
        return 0;
    }
    return m_pLayout->SplitManager()->Maximized(wnd) ? 0 : 1;
}

void CMainViewMulit::UpdatePlayWindowStreamType(CPreviewPlayWnd* wnd)
{
    if (wnd == nullptr)
    {
        return;
    }
    const CHandle<CStream> stream = wnd->GetHStream();
    if (!HasEnabledChannel(stream))
    {
        return;
    }
    SetStreamTypeOf(stream, GetPlayStreamType(wnd));
    wnd->StartPreview(stream);
}

bool CMainViewMulit::UiStartStreamPreview(CHandle<CStream>& stream, CPreviewPlayWnd* wnd)
{
    if (wnd == nullptr || !g_VerifyPrivilege_StreamPreview(stream, this))
    {
        return false;
    }
    if (stream.IsEmpty())
    {
        return false;
    }
    const int wndNo = PlayWndIndex(wnd);
    if (wndNo < 0)
    {
        return false;
    }
    StopStreamNormalPreview(stream);
    bool started = false;
    if (IsPlayWndInCycle(wndNo))
    {
        Kestrel::CPreviewStreamCycle* cycle =
            m_pCycleControl->IsMultiCyclePreview() ? m_pCycleControl->StreamCycle() : wnd->StreamCycle();
        started = cycle->TemporaryPreview(stream, wnd->GetPreviewWindowHandle());
    }
    else
    {
        if (IsAutoStream())
        {
            SetStreamTypeOf(stream, GetPlayStreamType(wnd));
        }
        started = wnd->StartPreview(stream);
    }
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CMainViewMulit]camera started in window %d (surface %p): %d", wndNo,
             wnd->GetPreviewWindowHandle(), int(started));
    return started;
}

void CMainViewMulit::StopPlayWndPreview(CPreviewPlayWnd* wnd)
{
    if (wnd == nullptr)
    {
        return;
    }
    if (wnd->IsSingalCyclePreview())
    {
        wnd->StopCyclePreview();
    }
    else
    {
        wnd->StopPreview();
    }
}

void CMainViewMulit::FindPreviewWndByStreamItem(std::vector<CPreviewPlayWnd*>& out,
                                                const CHandle<CStream>& stream) const
{
    out.clear();
    if (stream.IsEmpty())
    {
        return;
    }
    for (CPreviewPlayWnd* wnd : m_vecPlayWnd)
    {
        if (wnd->GetHStream() == stream)
        {
            out.push_back(wnd);
        }
    }
}

void CMainViewMulit::OnDoubleClickedPlayWnd(CPreviewPlayWnd* wnd)
{
    QWidget* area = m_ui.m_pFramePlayArea;
    if (wnd->width() != area->width() ||
        m_pLayout->SplitManager()->GetXPlayWndCountByType(m_pLayout->GetLayoutType()) == 1)
    {
        if (!wnd->IsPreviewing() && wnd->GetWndState() != 1)
        {
            return;
        }
        m_pLayout->SplitManager()->ShowMaximized(wnd);
    }
    else
    {
        m_pLayout->SplitManager()->ShowNormal();
    }
    if (IsAutoStream())
    {
        UpdatePlayWindowStreamType(wnd);
    }
}

void CMainViewMulit::OnPlayBeStopped(CPreviewPlayWnd* wnd, unsigned int streamKey)
{
    Q_UNUSED(wnd);
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (!Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, streamKey) ||
        group.IsEmpty() || stream.IsEmpty())
    {
        return;
    }
    if (!IsAnyWindowWorking())
    {
        m_ui.m_pBtnStartPreview->SetState(CMainviewStartButton::STATE_STOPPED);
    }
    if (!IsStreamPreviewAnywhere(stream))
    {
        if (IMainViewPageHost* host = GetMainViewPageHost())
        {
            host->SetStreamStopPreviewState(streamKey);
        }
    }
}
