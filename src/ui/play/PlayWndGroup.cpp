/*
 * Gives each member window an index and keeps one of them selected. Membership is held on both
 * sides, in the map and in the window's group pointer, and AddPlay and Clear change the two
 * together. A window being destroyed calls Remove through its pointer.
 */
#include "PlayWndGroup.h"

#include "PlayFrame.h"

CPlayWndGroup::CPlayWndGroup(QObject* parent) : QObject(parent) {}

CPlayWndGroup::~CPlayWndGroup()
{
    // Resets the windows' group pointers, so that a window destroyed later does not call into this
    // group.
    Clear();
}

// Leaves the window's own group pointer alone: the caller is either destroying the window or about
// to set a new group.
void CPlayWndGroup::Remove(CPlayerFrame* window)
{
    m_mapWnd.erase(window);
    if (m_pFocus == window)
    {
        m_pFocus = nullptr;
    }
}

void CPlayWndGroup::AddPlay(const std::vector<CPlayerFrame*>& windows)
{
    Clear();
    for (CPlayerFrame* window : windows)
    {
        // The map's size serves as the next index, so null entries use none up: A, null, B get 0
        // and 1.
        AddPlay(window, int(m_mapWnd.size()));
    }
}

void CPlayWndGroup::AddPlay(CPlayerFrame* window, int index)
{
    if (window == nullptr)
    {
        return;
    }
    // A window is in one group at a time: the one it leaves forgets it.
    CPlayWndGroup* previous = window->PlayWndGroup();
    if (previous != nullptr && previous != this)
    {
        previous->Remove(window);
    }
    m_mapWnd[window] = index;
    window->SetPlayWndGroup(this);
    window->SetId(index);
}

void CPlayWndGroup::Clear()
{
    for (const auto& member : m_mapWnd)
    {
        member.first->SetPlayWndGroup(nullptr);
    }
    m_mapWnd.clear();
}

int CPlayWndGroup::GetFocusId() const
{
    return GetId(m_pFocus);
}

int CPlayWndGroup::GetId(CPlayerFrame* window) const
{
    const auto found = m_mapWnd.find(window);
    // The pointer is only compared, so null or a stranger gives -1.
    return found != m_mapWnd.end() ? found->second : -1;
}

void CPlayWndGroup::NextSelectState(CPlayerFrame* window)
{
    if (window == nullptr || window == m_pFocus)
    {
        return;
    }
    if (m_pFocus != nullptr)
    {
        m_pFocus->SetBorderColor(0);
    }
    window->SetBorderColor(1);
    // Sent before the focus changes: a slot called directly still gets the previous window from
    // GetFocusId and has to use the argument for the new one.
    emit Clicked(GetId(window));
    m_pFocus = window;
}

void CPlayWndGroup::SetAllPerIndex(const std::vector<unsigned int>& values,
                                   const std::vector<Kestrel::CHandle<Kestrel::CStream>>& entries)
{
    // Both lists are replaced whole, without looking at the window map.
    m_vecPerIndex = values;
    m_vecStreams = entries;
}
