#include "PTZMgr.h"

#include "PTZControlWnd.h"

using namespace Kestrel;

bool CPTZMgr::AddList(CPTZControlWnd* panel)
{
    if (panel == nullptr)
    {
        return false;
    }
    const CHandle<CChannel> channel = panel->GetHChannel();
    if (channel.IsEmpty())
    {
        return false;
    }
    m_mapWndChannel.insert(panel, channel);
    return true;
}

bool CPTZMgr::RemoveList(CPTZControlWnd* panel)
{
    if (panel == nullptr)
    {
        return false;
    }
    m_mapWndChannel.remove(panel);
    return true;
}

void CPTZMgr::UpdateState(CPTZControlWnd* origin, CChannelPTZState state, int value)
{
    if (origin == nullptr)
    {
        return;
    }
    const CHandle<CChannel> channel = origin->GetHChannel();
    if (channel.IsEmpty())
    {
        return;
    }
    QList<CPTZControlWnd*> panels;
    for (auto it = m_mapWndChannel.cbegin(); it != m_mapWndChannel.cend(); ++it)
    {
        if (it.value() == channel)
        {
            panels.append(it.key());
        }
    }
    for (CPTZControlWnd* panel : panels)
    {
        // A panel may leave or rebind inside the loop.
        if (m_mapWndChannel.contains(panel))
        {
            panel->UpdateState(state, value);
        }
    }
}
