/*
 * Edits the date cell of a one-row table through the table's own delegate and checks the value
 * that comes back. One test registers the calendar editors first, the other leaves them out and
 * expects a plain line edit. Open starts the edit and looks the editor up by type, and Commit
 * sends the delegate's signals for it. The editor factory is static, so TearDown resets it to keep
 * the tests independent.
 */
#include "CalendarTestSupport.h"

#include "Calendar/CellDateEditors.h"
#include "Calendar/DateTimeEdit.h"
#include "Table/TableDelegate.h"
#include "Table/TableView.h"
#include "Table/TreeViewModel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalSpy>

namespace {
class CellDateEditorsTest : public CalendarTest::WidgetTest
{
protected:
    void SetUp() override
    {
        CalendarTest::WidgetTest::SetUp();
        view = new CTableView(nullptr);
        view->resize(500, 200);
        view->SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("When")});
        view->AddBottomLevelItem();
        view->SetFlags(0, 1, Qt::ItemFlags(CTreeViewItem::kDefaultFlags) | Qt::ItemIsEditable);
        view->show();
    }
    void TearDown() override
    {
        // The factory belongs to the class, not to this view, so a registration left in place
        // would reach the test that expects none.
        CTableDelegate::SetDateEditorFactory(nullptr);
        delete view;
        CalendarTest::WidgetTest::TearDown();
    }

    QModelIndex Cell() const { return view->SetIndex(0, 1); }

    template <typename Editor>
    Editor* Open()
    {
        static_cast<QAbstractItemView*>(view)->edit(Cell());
        const QList<Editor*> editors = view->viewport()->findChildren<Editor*>(QString(), Qt::FindDirectChildrenOnly);
        // Null also when the editor that opened is of another type, so a null result does not mean
        // that the cell has no editor.
        return editors.size() == 1 ? editors.front() : nullptr;
    }
    void Commit(QWidget* editor)
    {
        // The commit comes first, while the editor still holds the new value.
        emit view->itemDelegate()->commitData(editor);
        emit view->itemDelegate()->closeEditor(editor);
        // Closing defers the editor's deletion; running it now keeps the old editor out of the
        // next Open, which insists on exactly one match.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CTableView* view = nullptr;
};

TEST_F(CellDateEditorsTest, CalendarEditorsRoundTripTheCellValues)
{
    qKestrel::RegisterCellDateEditors();
    QSignalSpy finished(view, &CTableView::SignalEditingFinished);

    const QDateTime first(QDate(2024, 2, 29), QTime(23, 59, 59));
    view->SetUserDefineData(0, 1, first, CTableDelegate::kDateTimeRole);
    CDateTimeEdit* dateTime = Open<CDateTimeEdit>();
    ASSERT_NE(dateTime, nullptr);
    EXPECT_EQ(dateTime->dateTime(), first);
    const QDateTime chosen(QDate(2025, 3, 1), QTime(0, 0, 1));
    dateTime->setDateTime(chosen);
    Commit(dateTime);
    EXPECT_EQ(view->GetUserDefineData(0, 1, CTableDelegate::kDateTimeRole).toDateTime(), chosen);
    EXPECT_EQ(view->GetText(0, 1), QStringLiteral("2025-03-01"));

    // A new row carries no date-time value from the first half, and its cell needs the editable
    // flag again.
    view->RemoveItem(0);
    view->AddBottomLevelItem();
    view->SetFlags(0, 1, Qt::ItemFlags(CTreeViewItem::kDefaultFlags) | Qt::ItemIsEditable);
    view->SetUserDefineData(0, 1, QDate(2023, 12, 31), CTableDelegate::kDateRole);
    CDateEdit* date = Open<CDateEdit>();
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->date(), QDate(2023, 12, 31));
    date->setDate(QDate(2024, 1, 1));
    Commit(date);
    EXPECT_EQ(view->GetUserDefineData(0, 1, CTableDelegate::kDateRole).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(view->GetText(0, 1), QStringLiteral("2024-01-01"));
    // The spy has watched both commits: neither date editor reports through this signal.
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(CellDateEditorsTest, WithoutTheRegistrationADateCellGetsTheLineEditor)
{
    view->SetText(0, 1, QStringLiteral("2023-12-31"));
    view->SetUserDefineData(0, 1, QDate(2023, 12, 31), CTableDelegate::kDateRole);
    // The call still opens an editor, which the next lookup finds.
    EXPECT_EQ(Open<CDateEdit>(), nullptr);
    QLineEdit* line = view->viewport()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("2023-12-31"));
    Commit(line);
}
}  // namespace
