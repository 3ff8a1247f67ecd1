#pragma once
// A selection group of play windows: numbers them, knows the focused one, gives it the selected
// border and the others the plain one, and reports each change of focus with the focused window's
// index (-1 for a window outside the group). The group does not own its windows. It also keeps
// two lists the owner hands in (per-index values and camera entries) without reading them.
//
// Threads: GUI thread only.

#include <QObject>

#include <map>
#include <vector>

#include "Handle.h"
#include "Stream.h"

class CPlayerFrame;

class CPlayWndGroup : public QObject
{
    Q_OBJECT

public:
    explicit CPlayWndGroup(QObject* parent = nullptr);
    // Unlinks the members that are left.
    ~CPlayWndGroup() override;

    // Clear(), then each window in list order takes the number of windows already in the group.
    void AddPlay(const std::vector<CPlayerFrame*>& windows);
    // Adds the window under the index, or renumbers it.
    void AddPlay(CPlayerFrame* window, int index);
    // Unlinks every member and empties the group; the focus stays recorded.
    void Clear();
    // A window going away leaves the group (and its focus).
    void Remove(CPlayerFrame* window);
    int GetFocusId() const;
    int GetId(CPlayerFrame* window) const;
    // Moves the focus to the window: the old focus gets the plain border, the window the selected
    // one, then Clicked with its index. Nothing for a null window or the focused one.
    void NextSelectState(CPlayerFrame* window);
    void SetAllPerIndex(const std::vector<unsigned int>& values,
                        const std::vector<Kestrel::CHandle<Kestrel::CStream>>& entries);

    const std::vector<unsigned int>& PerIndexValues() const { return m_vecPerIndex; }
    const std::vector<Kestrel::CHandle<Kestrel::CStream>>& PerIndexStreams() const { return m_vecStreams; }

signals:
    void Clicked(int index);

private:
    std::map<CPlayerFrame*, int> m_mapWnd;
    CPlayerFrame* m_pFocus = nullptr;
    std::vector<unsigned int> m_vecPerIndex;
    std::vector<Kestrel::CHandle<Kestrel::CStream>> m_vecStreams;
};
