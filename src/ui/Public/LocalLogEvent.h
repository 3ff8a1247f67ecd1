#pragma once
// The posted event (type 1000) that carries one page of prepared result rows to the GUI thread:
// the rows, the rows delivered so far with this page, and the rows of the whole search. The rows
// belong to whoever adds them to a table; the event releases its copy of the list only.
//
// Threads: built on the GUI thread (from a queued worker signal) and posted to a screen there.

#include <QEvent>
#include <QList>

class CTreeViewItem;

class LocalLogEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User;

    LocalLogEvent(const QList<CTreeViewItem*>& items, int shown, int total)
        : QEvent(kType), m_items(items), m_nShown(shown), m_nTotal(total)
    {
    }

    QList<CTreeViewItem*> GetKvp() const { return m_items; }
    int Shown() const { return m_nShown; }
    int Total() const { return m_nTotal; }

private:
    QList<CTreeViewItem*> m_items;
    int m_nShown;
    int m_nTotal;
};
