// Saving the live view at exit and restoring it at the next start.
#include <QString>
#include <QStringList>

#include <array>

#include "CyclePreviewParams.h"
#include "GroupMgr.h"
#include "LogService.h"
#include "MainViewContainer.h"
#include "MainViewCycleControl.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "PreviewCycle.h"
#include "PreviewPlayWnd.h"
#include "PreviewWorkState.h"
#include "SystemCfgMgr.h"
#include "WorkStateMgr.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CPreviewWorkState;
using Kestrel::CStream;

namespace {
const unsigned kNoGroup = static_cast<unsigned>(-1);

CPreviewWorkState& WorkState()
{
    return Kestrel::CWorkStateMgr::Instance()->GetPreviewWorkState();
}

// The layout text's view parts: exactly four, each "view-type"; empty when the text is malformed
// (types of the views are -1 for a part that does not give two numbers).
struct LayoutPart
{
    bool valid = false;
    int view = -1;
    int type = 0;
};

bool SplitLayoutText(const std::string& text, std::array<LayoutPart, CMainViewContainer::kViewCount>& parts)
{
    const QStringList views = QString::fromStdString(text).split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (views.size() != CMainViewContainer::kViewCount)
    {
        return false;
    }
    for (int i = 0; i < views.size(); ++i)
    {
        const QStringList numbers = views[i].split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (numbers.size() == 2)
        {
            parts[size_t(i)].valid = true;
            parts[size_t(i)].view = numbers[0].toInt();
            parts[size_t(i)].type = numbers[1].toInt();
        }
    }
    return true;
}

QString StreamName(const CHandle<CStream>& stream)
{
    try
    {
        return stream.IsEmpty() ? QString() : QString::fromStdString(stream->GetName());
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

unsigned StreamKey(const CHandle<CStream>& stream)
{
    try
    {
        return stream.IsEmpty() ? kNoGroup : stream->GetLSH();
    }
    catch (const CHandleException&)
    {
        return kNoGroup;
    }
}

unsigned SingleCycleDwell(CPreviewPlayWnd* wnd)
{
    return wnd->StreamCycle() != nullptr ? wnd->StreamCycle()->GetDwell() : 0;
}
}  // namespace

std::string CMainViewContainer::LayoutStateText() const
{
    QString text;
    for (int v = 0; v < kViewCount; ++v)
    {
        CMainViewMulit* page = GetMainViewByIndex(v);
        const int type = page != nullptr ? int(page->Layout()->GetLayoutType()) : 0;
        text += QStringLiteral("%1-%2_").arg(v).arg(type);
    }
    return text.toStdString();
}

void CMainViewContainer::SaveState()
{
    m_bStateSaved = true;
    SaveLayoutState();
    SavePreviewState();
}

void CMainViewContainer::SaveLayoutState()
{
    WorkState().SetParam(LayoutStateText());
}

void CMainViewContainer::SavePreviewState()
{
    WorkState().DelPreviewWorkState();
    for (int v = 0; v < kViewCount; ++v)
    {
        CMainViewMulit* page = GetMainViewByIndex(v);
        if (page == nullptr || !page->IsOpen() || page->GetAllPlayWnd().isEmpty())
        {
            continue;
        }
        if (page->IsMultiCyclePreview())
        {
            unsigned dwell = 0;
            unsigned group = kNoGroup;
            std::vector<int> numbers;
            page->CycleControl()->GetMulitCycleInfo(dwell, group, numbers);
            std::vector<int> list{int(dwell)};
            for (int n : numbers)
            {
                list.push_back(PlayWndIDToPosIndex(n));
            }
            if (group != kNoGroup && !numbers.empty())
            {
                WorkState().AddGroupCycling(group, list);
                WriteLog(LOG_DBG, __FILE__, __LINE__, "[CMainViewContainer]saved view %d cycle of group %u, %d windows",
                         v, group, int(numbers.size()));
            }
            continue;
        }
        if (!page->IsAnyWindowWorking())
        {
            continue;
        }
        for (CPreviewPlayWnd* wnd : page->GetAllPlayWnd())
        {
            const int position = PlayWndIDToPosIndex(wnd->GetWndNOInMaiview());
            if (wnd->IsSingalCyclePreview())
            {
                const int group = wnd->GetCycleGroupLsh();
                if (group != -1)
                {
                    WorkState().AddGroupCycling(unsigned(group), {int(SingleCycleDwell(wnd)), position});
                    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CMainViewContainer]saved window cycle of group %d at %d",
                             group, position);
                }
            }
            else if (wnd->IsPreviewing())
            {
                const CHandle<CStream> stream = wnd->GetPreviewStream();
                if (!stream.IsEmpty())
                {
                    WorkState().AddStreamPreview(stream, position);
                    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CMainViewContainer]saved camera %u at %d",
                             StreamKey(stream), position);
                }
            }
        }
    }
}

void CMainViewContainer::RestoreState()
{
    // The configured scale holds from the start, whether or not the saved state is used.
    if (Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        SetPlayWndScale(config->GetDisplayScale());
    }
    if (!CheckRestoreInfo())
    {
        return;
    }
    RestoreLayoutState();
    Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (config != nullptr && config->GetIsResumePreview())
    {
        RestorePreviewState();
    }
    WorkState().DelPreviewWorkState();
}

bool CMainViewContainer::CheckRestoreInfo() const
{
    std::array<LayoutPart, kViewCount> parts;
    if (!SplitLayoutText(WorkState().GetParam(), parts))
    {
        return false;
    }
    for (const LayoutPart& part : parts)
    {
        if (!part.valid || part.view < 0 || part.view >= kViewCount)
        {
            return false;
        }
        if (IsViewOpen(part.view) != (part.type != 0))
        {
            return false;
        }
    }
    std::array<bool, kViewCount> viewMarked{};
    std::array<bool, kPlayWndCount> wndMarked{};
    for (const CPreviewWorkState::GroupWorkState& record : WorkState().GetGroupCyclings())
    {
        if (record.param.size() < 2)
        {
            continue;
        }
        const int wndNo = PlayWndPosIndexToID(record.param[1]);
        const int view = GetMainViewIndexByPlayWndID(wndNo);
        if (wndNo < 0 || view < 0)
        {
            continue;
        }
        if (viewMarked[size_t(view)])
        {
            return false;
        }
        if (record.param.size() == 2)
        {
            if (wndMarked[size_t(wndNo)])
            {
                return false;
            }
            wndMarked[size_t(wndNo)] = true;
        }
        else
        {
            viewMarked[size_t(view)] = true;
        }
    }
    return true;
}

void CMainViewContainer::RestoreLayoutState()
{
    std::array<LayoutPart, kViewCount> parts;
    if (!SplitLayoutText(WorkState().GetParam(), parts))
    {
        return;
    }
    for (const LayoutPart& part : parts)
    {
        if (part.valid && part.view >= 0 && part.view < kViewCount && IsViewOpen(part.view))
        {
            GetMainViewByIndex(part.view)->SetLayoutType(CMainViewMulit::SplitType(part.type));
        }
    }
}

void CMainViewContainer::RestorePreviewState()
{
    const std::list<CPreviewWorkState::StreamWorkState> streams = WorkState().GetStreamPreviews();
    const std::list<CPreviewWorkState::GroupWorkState> groups = WorkState().GetGroupCyclings();
    Kestrel::CGroupMgr* groupMgr = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
    for (const CPreviewWorkState::StreamWorkState& record : streams)
    {
        CHandle<CStream> stream = FindStream(record.LSH);
        const int wndNo = PlayWndPosIndexToID(record.window);
        CMainViewMulit* page = GetMainViewByIndex(GetMainViewIndexByPlayWndID(wndNo));
        if (!stream.IsEmpty() && page != nullptr)
        {
            page->UiStartStreamPreview(stream, GetPlayWndByID(wndNo));
        }
    }
    for (const CPreviewWorkState::GroupWorkState& record : groups)
    {
        if (record.param.size() < 2)
        {
            continue;
        }
        CHandle<CGroup> group = groupMgr->FindGroup(record.LSH);
        const int dwell = record.param[0];
        const int wndNo = PlayWndPosIndexToID(record.param[1]);
        CMainViewMulit* page = GetMainViewByIndex(GetMainViewIndexByPlayWndID(wndNo));
        if (page == nullptr)
        {
            continue;
        }
        if (record.param.size() == 2)
        {
            GetPlayWndByID(wndNo)->StartGroupCyclePreview(group, dwell);
        }
        else
        {
            // The page cycles at its panel's dwell: the saved one is set there first.
            if (page->CycleControl()->CyclePanel() != nullptr && dwell > 0)
            {
                page->CycleControl()->CyclePanel()->SetCycleTime(unsigned(dwell));
            }
            page->CycleControl()->StartGroupCyclePreview(group, true);
        }
    }
}

void CMainViewContainer::SavePreviewStateToLog() const
{
    for (int v = 0; v < kViewCount; ++v)
    {
        CMainViewMulit* page = GetMainViewByIndex(v);
        if (page == nullptr || !page->IsOpen())
        {
            continue;
        }
        if (page->IsMultiCyclePreview())
        {
            WriteLog(LOG_INF, __FILE__, __LINE__, "[CMainViewContainer]view %d runs a multi-window cycle", v);
            unsigned dwell = 0;
            unsigned group = kNoGroup;
            std::vector<int> numbers;
            page->CycleControl()->GetMulitCycleInfo(dwell, group, numbers);
            for (int n : numbers)
            {
                CPreviewPlayWnd* wnd = GetPlayWndByID(n);
                const QString name = wnd != nullptr ? StreamName(wnd->GetPreviewStream()) : QString();
                if (!name.isEmpty())
                {
                    WriteLog(LOG_INF, __FILE__, __LINE__, "[CMainViewContainer]window %d position %d camera %s", n,
                             PlayWndIDToPosIndex(n), name.toUtf8().constData());
                }
            }
            continue;
        }
        if (!page->IsAnyWindowWorking())
        {
            continue;
        }
        for (CPreviewPlayWnd* wnd : page->GetAllPlayWnd())
        {
            const bool cycle = wnd->IsSingalCyclePreview();
            const QString name = StreamName(wnd->GetPreviewStream());
            if ((cycle || wnd->IsPreviewing()) && !name.isEmpty())
            {
                const int n = wnd->GetWndNOInMaiview();
                WriteLog(LOG_INF, __FILE__, __LINE__, "[CMainViewContainer]view %d window %d position %d camera %s: %s",
                         v, n, PlayWndIDToPosIndex(n), name.toUtf8().constData(),
                         cycle ? "single window cycle" : "normal preview");
            }
        }
    }
}
