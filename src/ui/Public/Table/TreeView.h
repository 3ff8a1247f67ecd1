#pragma once
// The tree form of CTableView: indented with root decoration, a strip at the right end of a row
// whose click expands or collapses it, index-based row operations at any depth, and column-0
// check boxes that propagate between parents and children.
//
// Threads: GUI thread only; the propagation runs inside the setData call that started it.

#include <QIcon>
#include <QModelIndex>
#include <QString>

#include "TableView.h"

class CTreeView : public CTableView
{
    Q_OBJECT

public:
    // Width of the expand strip, measured from the row's right edge.
    static constexpr int kExpandStripLeft = 25;
    static constexpr int kExpandStripRight = 2;

    explicit CTreeView(QWidget* parent = nullptr);

    // Moves the check propagation from the previous model to this one.
    void setModel(QAbstractItemModel* model) override;

    // Inserts an empty row right after the reference (at the end of the top level for an invalid
    // one); the new row's index, or an invalid one when the model refuses. The text and icon are
    // not applied.
    QModelIndex InsertRow(const QModelIndex& reference, const QString& text, QIcon icon = QIcon());
    void RemoveRow(const QModelIndex& index);
    QModelIndex SelectedModeIndex() const;

    using CTableView::SetCheckState;
    using CTableView::SetText;
    // Text as the edit role (no tool tip); adds the column first when it lies at the column count.
    void SetText(QModelIndex& index, const QString& text);
    void SetCheckState(QModelIndex& index, bool checked);

    // 1 without a model; over the top-level rows 0 when none is expanded, 2 when all are, else 1.
    int GetExpandState() const;

public slots:
    // The propagation, given the first index of a changed range.
    void OnDataChanged(const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetChildren(const QModelIndex& index, uint state, bool onlyDiffering);
    bool WriteIndexData(QModelIndex& index, const QVariant& value, int role);

    QPointer<QAbstractItemModel> m_pConnectedModel;
};
