/*
 * Decides from a set of open view types and one cycle flag whether a live view may be opened.
 */
#include "LiveViewStandIn.h"

#include "BaseFrame.h"

bool CLiveViewStandIn::CanOpenMainView(int type, bool& flag)
{
    flag = false;
    if (!qKestrel::IsMainViewType(type))
    {
        return false;
    }
    if (IsOpen(type))
    {
        return true;
    }
    if (m_bCycleRunning)
    {
        // True only when a running cycle causes the refusal; a type that is no live view is
        // refused with false.
        flag = true;
        return false;
    }
    return true;
}

void CLiveViewStandIn::OpenMainView(int type)
{
    if (qKestrel::IsMainViewType(type))
    {
        m_setOpen.insert(type);
    }
}

void CLiveViewStandIn::CloseMainView(int type)
{
    m_setOpen.erase(type);
}

void CLiveViewStandIn::Reset()
{
    m_setOpen.clear();
    m_bCycleRunning = false;
    m_currentDate = QDate();
}
