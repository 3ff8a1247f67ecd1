#pragma once
// The item delegate of every CTableView; its signals are re-emitted by the view. The editor of a
// cell is chosen by the roles the screens put into it: a combo box over a list of choices (133), a
// date-time (137) or date (138) editor, else a line edit limited by a byte count (153) and a
// forbidden pattern (152, a QRegularExpression).
//
// The date editors belong to the calendar library, which sits above this one: they come through
// SetDateEditorFactory, which the client's start-up and the tests fill (qKestrel::
// RegisterCellDateEditors of the calendar library). Without a factory, or when it makes no editor,
// a date cell is edited as text with the line editor.
//
// Threads: GUI thread only; the factory is set and read on the GUI thread.

#include <QStyledItemDelegate>

#include <functional>

class CTableView;
class QDateTimeEdit;

class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kComboListRole = Qt::UserRole + 101;    // QList<CUserDataInterface>
    static constexpr int kDateTimeRole = Qt::UserRole + 105;     // QDateTime (a QDate as the first value)
    static constexpr int kDateRole = Qt::UserRole + 106;         // QDate
    static constexpr int kLeftStatusRole = Qt::UserRole + 118;   // QPixmap
    static constexpr int kRightStatusRole = Qt::UserRole + 119;  // QPixmap
    static constexpr int kForbiddenRole = Qt::UserRole + 120;    // QRegularExpression
    static constexpr int kMaxLengthRole = Qt::UserRole + 121;    // int, bytes

    // Makes the editor of a date-time cell (role kDateTimeRole) or a date cell (kDateRole) as a
    // child of the parent; null when it has none for that role.
    using DateEditorFactory = std::function<QDateTimeEdit*(int role, QWidget* parent)>;
    // An empty function leaves date cells to the line editor.
    static void SetDateEditorFactory(DateEditorFactory factory);

    // The view is the object parent; the delegate's signals are connected to the view's.
    explicit CTableDelegate(CTableView* view);

    // As the styled delegate.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    CTableView* m_pView = nullptr;
};
