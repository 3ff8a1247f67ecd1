#pragma once
// The in-memory item model behind the client's tables and trees: a plain tree of nodes whose cells
// keep any number of (role, value) records, their own item flags under role 31, and, on the root,
// the header labels and header check states.
//
// Threads: the model and every node inserted in it belong to the GUI thread. A detached node (no
// parent, in no model) and its subtree may be built on any one thread and then handed over and
// inserted on the GUI thread.

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QTreeView>
#include <QVariant>
#include <QVector>

// One role's value in a cell.
struct CTreeViewItemData
{
    int m_nRole = 0;
    QVariant m_value;
};

class CTreeViewItem
{
public:
    // Item flags stored in a cell's own role list.
    static constexpr int kFlagsRole = Qt::UserRole - 1;
    // Flags of a cell that stores none: selectable, drop enabled, user checkable, enabled.
    static constexpr int kDefaultFlags = 57;

    // Sets the parent pointer only; the node does not add itself to the parent's children.
    explicit CTreeViewItem(CTreeViewItem* parent = nullptr);
    virtual ~CTreeViewItem();

    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;

    // Null when the row is out of range.
    CTreeViewItem* Child(int row);
    int ChildCount() const;
    // The row in the parent's children; 0 without parent, -1 when the parent does not list it.
    int ChildNumber() const;
    // The size of the header vectors (the model's column count on the root).
    int ColumnCount() const;
    CTreeViewItem* parent() { return m_pParentItem; }
    void SetParent(CTreeViewItem* parent) { m_pParentItem = parent; }

    // Role 2 is stored and read as role 0. An equal value (after conversion to the stored type)
    // changes nothing. False only for a negative column.
    QVariant data(int column, int role) const;
    bool SetData(int column, int role, const QVariant& value);

    // Role 10 is the header check state; every other role written is the label.
    QVariant HeaderData(int column, int role) const;
    bool SetHeaderData(int column, int role, const QVariant& value);

    // New nodes start without columns; the columns argument is not used.
    bool InsertChildren(int position, int count, int columns);
    // Keeps the item's parent pointer as it is.
    bool InsertChild(int position, CTreeViewItem* item);
    // Sets each item's parent to this node.
    bool InsertChilds(int position, const QList<CTreeViewItem*>& items);
    // Deletes the removed children.
    bool RemoveChildren(int position, int count);
    // Only the header vectors move (here and in every descendant); cells stay keyed by column.
    bool InsertColumns(int position, int columns);
    bool RemoveColumns(int position, int columns);

    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    void ChangeFlags(int column, bool on, Qt::ItemFlags flags);
    void SetEnabled(int column, bool on) { ChangeFlags(column, on, Qt::ItemIsEnabled); }

private:
    // Whether a cell of columns 0 to 31 stores its own flags: the view asks every row's flags
    // whenever it lays the rows out again, and most rows store none, so the answer for them
    // comes from the node alone, without a walk through the cell's records.
    bool StoresFlags(int column) const;

    QList<CTreeViewItem*> m_listChildItems;
    quint32 m_storedFlagColumns = 0;
    QVector<QVariant> m_vecHeaderData;
    QVector<QVariant> m_vecHeaderCheckState;
    CTreeViewItem* m_pParentItem = nullptr;
    QVector<QVector<CTreeViewItemData>> m_vecColumnData;
};

class CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The view is the object parent and the view that inserted rows are expanded in; may be null.
    explicit CTreeViewModel(QTreeView* view);
    ~CTreeViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The root's column count, whatever the parent.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Emits dataChanged on every successful call, also when the value was already stored.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    // Each insertion or removal is announced only when it is in range; a refused one announces
    // nothing.
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    // Removing the last column removes every row.
    bool removeColumns(int position, int columns, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    using QAbstractItemModel::insertRow;

    // The node of a valid index, else the root.
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    // The model takes the node; a refused insertion deletes it.
    bool insertRow(CTreeViewItem* item, int position, const QModelIndex& parent = QModelIndex());
    // One announcement for the whole batch; the model takes the nodes, and a refused insertion
    // deletes them.
    bool insertRows(int position, const QList<CTreeViewItem*>& items, const QModelIndex& parent = QModelIndex());
    // Removes every top-level row and resets the model.
    void Clear();

private:
    void ExpandInView(int position, const QModelIndex& parent);

    CTreeViewItem* m_pRootItem = nullptr;
    QPointer<QTreeView> m_pView;
};
