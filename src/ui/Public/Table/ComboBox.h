#pragma once
// CComboBox: the forms' combo box. Its tool tip shows the current text, items may carry tool tips
// of their own, and an editable one opens its list only from the arrow.
// CFilterComboBox: an editable combo box whose typed text filters its items into a separate popup
// list below the edit; choosing an item there makes it current.
//
// Threads: GUI thread only.

#include <QComboBox>
#include <QModelIndex>
#include <QRect>
#include <QString>
#include <QVariant>

class QAbstractItemView;
class QSortFilterProxyModel;
class CListView;

class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);

    // The data goes to Qt::UserRole, the tool tip to the item's Qt::ToolTipRole.
    void AddItem(const QString& text, QString toolTip, const QVariant& data = QVariant());

public slots:
    void OnTextChanged(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;

    // Where a popup list of `rows` rows goes: below the combo box (an invalid rectangle) or the
    // rectangle, above it when there is more room there, kept on the combo box's screen. The row
    // height and the horizontal scroll bar are the list's; the height is at least minimumHeight.
    // A null rectangle when there are no rows.
    QRect PopupGeometry(const QRect& rect, int rows, const QAbstractItemView* list, int minimumHeight) const;
};

class CFilterComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CFilterComboBox(QWidget* parent = nullptr);
    // Deletes the popup, which has no parent.
    ~CFilterComboBox() override;

    // The model becomes the filter's source and the combo box's model; use this, not the base's.
    void setModel(QAbstractItemModel* model);

    // Places the popup below the edit (above it when there is more room there) and shows it; an
    // invalid rectangle anchors it to the combo box. Nothing while no item matches.
    void ShowGeometry(const QRect& rect);

    CListView* FilterPopup() const { return m_pPopup; }
    QSortFilterProxyModel* FilterModel() const { return m_pFilterModel; }

signals:
    // The chosen item, as an index of the source model.
    void SignalActivated(const QModelIndex& index);

public slots:
    void OnShowFilterCompletion();
    void OnComplete(const QModelIndex& proxyIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the key to the combo box (and so to its edit); shows the popup again when wanted.
    void ForwardKey(QKeyEvent* event, bool reshow);

    CListView* m_pDropView = nullptr;
    CListView* m_pPopup = nullptr;
    QSortFilterProxyModel* m_pFilterModel = nullptr;
};
