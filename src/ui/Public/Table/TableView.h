#pragma once
// The client's table: a tree view set up as a flat table with its own generic tree model, the
// cell delegate and a header whose section 0 may carry a check box that follows the rows' check
// states, and whose captions show whole in every language: a caption its column is too narrow for
// takes a smaller font, then wraps (the header grows down to its lines), then widens its column. Adds a row-and-column
// interface over the model, a thin line under each row, push-button cells and an open-mouse mode (hand cursor over
// clickable cells, one click opens an editor). Cells are addressed by (row, column) of top-level rows unless an
// operation takes an index.
//
// CListView: a list view the style sheet addresses by name.
//
// Threads: GUI thread only.

#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include "TextFit.h"

class CTreeViewItem;

class CHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // The view is the object parent; its indentation shifts the box. May be null.
    CHeaderView(Qt::Orientation orientation, QTreeView* view);

    // On: a click on the box also sets the check state of every row.
    void SetAutoChangeCheckbox(bool on) { m_bAutoChange = on; }
    // Where the box of section 0 was last painted; empty until then.
    QRect CheckBoxRect() const { return m_rectCheckBox; }

    void setModel(QAbstractItemModel* model) override;
    // As tall as the tallest fitted caption needs.
    QSize sizeHint() const override;
    // The fitted caption of the section (its font and wrapping; empty when it fits as it is).
    qKestrel::CSectionTextFit SectionFit(int logicalIndex) const { return m_fits.value(logicalIndex); }

signals:
    // The header check state became 0, 1 or 2.
    void SignalCheckStateChanged(int state);
    // The box was clicked; the state the click asks for (0 or 2).
    void SignalHeadClicked(int state);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    bool event(QEvent* event) override;

private slots:
    void OnDataChanged(const QModelIndex& index);
    void OnUpdateCheckState();

private:
    void ConnectModel(QAbstractItemModel* model);
    void DisconnectModel(QAbstractItemModel* model);
    // Fits every caption to its section and the header's height to the captions.
    void FitCaptions();
    // The last section shown, when it stretches to the view's edge.
    bool IsStretchedLast(int section) const;
    // Pixels across the section's label room leaves its caption (in sight: the stretched last
    // section only as far as the view's edge).
    int CaptionRoom(int logicalIndex, bool inSight) const;

    // Only sections whose caption did not fit as it is.
    QHash<int, qKestrel::CSectionTextFit> m_fits;
    int m_fitHeight = 0;
    // Pixels the captions widened their columns by, all told.
    int m_widenedBy = 0;
    bool m_bFitting = false;
    mutable QRect m_rectCheckBox;
    QTreeView* m_pTreeView = nullptr;
    bool m_bAutoChange = true;
};

class CTableView : public QTreeView
{
    Q_OBJECT

public:
    // Roles of the row-and-column interface.
    static constexpr int kButtonRole = Qt::UserRole + 102;
    static constexpr int kMaxLengthRole = Qt::UserRole + 121;

    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;

    // Deletes the own model (unless it is the model given), sets the model and expands every row.
    void setModel(QAbstractItemModel* model) override;

    void ShowGridLine(bool on) { m_bGridLine = on; }

    // Blanks the labels of columns 0 .. count - 1, adding missing ones; never removes a column.
    void SetColumnCount(int count);
    // Adds the column first when it lies at the column count.
    void SetHeaderLabel(int column, const QString& text);
    // Inserts one new column per label in front of the existing ones.
    void SetHeaderLabels(const QStringList& labels);
    // A label that begins with two spaces loses them.
    void SetHeaderCheckState(int column, bool checked);

    int GetRowCount() const;
    int TopLevelItemCount() const { return GetRowCount(); }
    // The new row, or -1 when the model refuses.
    int AddBottomLevelItem();
    int AddTopLevelItem();
    int InsertItem(int row);
    bool RemoveItem(int row);
    bool RemoveBottomRow();
    // Appends the prepared rows in one batch; the model takes them. Needs a CTreeViewModel.
    void AddTopLevelItems(const QList<CTreeViewItem*>& items) const;
    void Clear();

    // Text as the edit role and as the tool tip.
    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    void SetCheckState(int row, int column, bool checked);
    void SetMaxLength(int row, int column, int length);
    void SetButtonState(int row, int column, const QString& text, const QIcon& icon);
    void SetButtonState(int row, int column, bool on);
    void SetItemWidget(int row, int column, QWidget* widget);
    bool SetUserDefineData(int row, int column, const QVariant& value, int role);
    QVariant GetUserDefineData(int row, int column, int role) const;
    // Straight on the node: no dataChanged, no repaint.
    Qt::ItemFlags GetFlags(int row, int column) const;
    void SetFlags(int row, int column, Qt::ItemFlags flags);
    CTreeViewItem* GetItemFromIndex(const QModelIndex& index) const;
    QModelIndex SetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;

    void SetOpenMouseState(bool on);

signals:
    void SignalHeaderCheckStateChanged(int state);
    void SignalClickRelease(const QModelIndex& index);
    void PressedBtn(const QModelIndex& index);
    void ClickedBtn(const QModelIndex& index);
    void currentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // In open-mouse mode: the cell's stored flags hold "editable", or the cell is a button.
    virtual bool CheckMouseValid(const QModelIndex& index);

    // Inserts one column at the column count when the column lies at or beyond it.
    void GrowColumns(int column);

private:
    QPointer<QAbstractItemModel> m_pOwnModel;
    bool m_bGridLine = true;
    QPersistentModelIndex m_pressedIndex;
    bool m_bOpenMouse = false;
};

class CListView : public QListView
{
    Q_OBJECT

public:
    explicit CListView(QWidget* parent = nullptr);
    ~CListView() override;
};
