#pragma once
// The program-wide registry of the play windows' tool bars: it keeps at most one visible, so
// showing a bar hides the others.
//
// Threads: GUI thread only.

#include <QList>
#include <QWidget>

class CPlayToolBarMgr
{
public:
    // Appends the bar unless it is registered already.
    void AddPlayToolBar(QWidget* bar);
    // Removes its first registration; nothing when there is none.
    void RemovePlayToolBar(QWidget* bar);
    // Shows the bar (when registered and hidden) and hides every other visible registered bar.
    void ShowToolBar(QWidget* bar);
    const QList<QWidget*>& ToolBars() const { return m_listToolBar; }

    static CPlayToolBarMgr s_instance;

private:
    QList<QWidget*> m_listToolBar;
};
