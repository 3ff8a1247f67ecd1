#pragma once
// The item delegate of every CTableView; its signals are re-emitted by the view. Painting and
// editors are the styled delegate's until the role-chosen editors are added.
//
// Threads: GUI thread only.

#include <QStyledItemDelegate>

class CTableView;

class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The view is the object parent; the delegate's signals are connected to the view's.
    explicit CTableDelegate(CTableView* view);

signals:
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    CTableView* m_pView = nullptr;
};
