/*
 * Joins the busy marks of CWorkState, the cycling groups of the live view and the stream manager's
 * answer for servers into one place to ask.
 */
#include "WorkStateMgr.h"

#include "AbilityString.h"
#include "RealStream.h"
#include "StringCast.h"
#include "WorkState.h"

namespace Kestrel {
void CWorkStateMgr::InitWorkStateMgr()
{
    m_previewWorkState.LoadFromDB();
}

void CWorkStateMgr::UninitWorkStateMgr()
{
    m_previewWorkState.Save();
}

bool CWorkStateMgr::IsStreamWork(unsigned int streamLSH) const
{
    return CWorkState::Instance()->IsStreamWork(streamLSH);
}

bool CWorkStateMgr::IsGroupWork(unsigned int groupLSH) const
{
    return CWorkState::Instance()->IsGroupWork(groupLSH);
}

bool CWorkStateMgr::IsDeviceWork(unsigned int deviceLSH) const
{
    // A cycling group sets no mark in CWorkState, so it has to be asked for separately.
    return CWorkState::Instance()->IsDeviceWork(deviceLSH) || m_previewWorkState.IsDeviceWorkingWithGroup(deviceLSH);
}

bool CWorkStateMgr::IsSMSWork(unsigned int smsLSH) const
{
    if (smsLSH == static_cast<unsigned int>(-1))
    {
        return false;
    }
    return CRealStreamMgr::Instance()->IsSMSWork(smsLSH);
}

void CWorkStateMgr::ClearSpecifiedGroup(unsigned int groupLSH)
{
    // This step leaves the busy marks in place; the next one drops them whatever their counts. It
    // also runs for a group that is not cycling.
    m_previewWorkState.ClearStreamsByGroup(groupLSH);
    CWorkState::Instance()->ClearStreamGroupByGroup(groupLSH);
}

std::string CWorkStateMgr::Log() const
{
    std::string text = "Group cycling: \n";
    // Iterates over a copy, so no lock is held while the text is built.
    for (const CPreviewWorkState::GroupWorkState& g : m_previewWorkState.GetGroupCyclings())
    {
        std::string numbers;
        ArrayToString<int>(numbers, g.param, ',');
        text += "Group LSH: " + StringCast(g.LSH) + "\n";
        text += "Cycline time and windows: " + numbers + "\n";
    }
    text += "Stream work state: \n";
    text += CWorkState::Instance()->Log();
    return text;
}
}  // namespace Kestrel
