/*
 * Checks how a table's delegate chooses, fills and places the editor of a cell and writes its
 * value back. A test stores role data on the cell in row 0, column 1, opens the editor through the
 * view, changes it, commits it and reads the roles again. The factory for date editors belongs to
 * the class and not to a view, so TearDown resets it to keep one test from changing the next.
 * Signal spies tell the editor kinds apart, since a combo box and a line edit report their end by
 * different signals and the date editors by neither.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "TableDelegate.h"
#include "TableTestSupport.h"
#include "TableView.h"
#include "TreeViewModel.h"
#include "UiEvent.h"

namespace {
// One solid colour, so that a single pixel is enough to tell two icons apart.
QIcon Swatch(QRgb colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(QColor::fromRgba(colour));
    return QIcon(pixmap);
}

// Reads a pixel near the middle of the 12 by 12 image. A null icon gives 0, which cannot be taken
// for an opaque swatch, whose alpha is 0xff.
QRgb IconColour(const QIcon& icon)
{
    return icon.isNull() ? 0 : icon.pixmap(12, 12).toImage().pixel(6, 6);
}

CUserDataInterface Entry(const QString& text, const QIcon& icon = QIcon())
{
    CUserDataInterface entry;
    entry.SetData(text, Qt::DisplayRole);
    // Without an icon the decoration role stays unset instead of holding a null icon.
    if (!icon.isNull())
    {
        entry.SetData(icon, Qt::DecorationRole);
    }
    return entry;
}

class TableDelegateTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        view = new CTableView(nullptr);
        view->resize(500, 300);
        view->SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        NewRow();
        // Open() accepts visible editors only, and a child of a hidden window is not visible.
        view->show();
    }
    void TearDown() override
    {
        CTableDelegate::SetDateEditorFactory(nullptr);
        delete view;
        TableTest::WidgetTest::TearDown();
    }

    // Stand-ins of the calendar's editors, told apart by name.
    static void RegisterPlainDateEditors()
    {
        // QDateEdit derives from QDateTimeEdit, so a cast to the latter accepts both; the object
        // name is what shows the role the factory was asked for.
        CTableDelegate::SetDateEditorFactory([](int role, QWidget* parent) -> QDateTimeEdit* {
            QDateTimeEdit* editor =
                role == CTableDelegate::kDateRole ? new QDateEdit(parent) : new QDateTimeEdit(parent);
            editor->setObjectName(role == CTableDelegate::kDateRole ? QStringLiteral("date")
                                                                    : QStringLiteral("dateTime"));
            return editor;
        });
    }

    // Row 0 afresh, its value cell editable (and checkable, as the default flags are).
    void NewRow()
    {
        // Removing the row drops the roles set by an earlier case, which could otherwise decide
        // the editor. On the first call there is no row yet.
        if (view->GetRowCount() > 0)
        {
            view->RemoveItem(0);
        }
        view->AddBottomLevelItem();
        view->SetText(0, 0, QStringLiteral("row"));
        view->SetFlags(0, 1, Qt::ItemFlags(CTreeViewItem::kDefaultFlags) | Qt::ItemIsEditable);
    }

    // Looked up on each call, because NewRow removes the row and an index kept from before would
    // no longer be valid.
    QModelIndex Cell() const { return view->SetIndex(0, 1); }
    void Set(int role, const QVariant& value) { view->SetUserDefineData(0, 1, value, role); }
    QVariant Get(int role) const { return view->GetUserDefineData(0, 1, role); }

    // Opens the cell's editor the way the view does; null when none opened.
    QWidget* Open()
    {
        // The cast starts the name lookup in QAbstractItemView, where edit() with one index is
        // public, so overloads in derived classes do not get in the way.
        static_cast<QAbstractItemView*>(view)->edit(Cell());
        // Only direct children of the viewport are searched, since a date editor holds a line edit
        // of its own that must not be taken for the cell's editor.
        const QList<QWidget*> editors = view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* widget : editors)
        {
            if (widget->isVisible() && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                        qobject_cast<QDateTimeEdit*>(widget)))
            {
                return widget;
            }
        }
        return nullptr;
    }
    // Writes the editor back and closes it, as ending the edit does.
    void Commit(QWidget* editor)
    {
        // The value has to be written first, while the editor is still open; closeEditor then
        // makes the view release it.
        emit view->itemDelegate()->commitData(editor);
        emit view->itemDelegate()->closeEditor(editor);
        // The view releases a closed editor with deleteLater. Sending the deferred deletions now
        // destroys it before the next Open(), so the pointer passed in must not be used after this
        // call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CTableView* view = nullptr;
};

TEST_F(TableDelegateTest, TheRolesChooseTheEditor)
{
    struct Case
    {
        const char* name;
        bool comboList;
        bool dateTime;
        bool date;
        bool factory;
        const char* expected;  // class or editor name
    };
    // Each case sets roles that compete. A combo list beats a date-time, which beats a date, and
    // text is what remains. Without a factory both date roles fall back to the line edit.
    const Case cases[] = {
        {"combo_wins_over_date_time", true, true, false, true, "QComboBox"},
        {"date_time_wins_over_date", false, true, true, true, "dateTime"},
        {"date", false, false, true, true, "date"},
        {"date_time_without_factory_is_text", false, true, false, false, "QLineEdit"},
        {"date_without_factory_is_text", false, false, true, false, "QLineEdit"},
        {"plain_cell", false, false, false, true, "QLineEdit"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NewRow();
        view->SetText(0, 1, QStringLiteral("2024-02-29"));
        if (c.comboList)
        {
            // The list holds the cell's own text, so opening the editor has no entry to add.
            Set(CTableDelegate::kComboListRole, QVariant::fromValue(QList<CUserDataInterface>{Entry("2024-02-29")}));
        }
        if (c.dateTime)
        {
            Set(CTableDelegate::kDateTimeRole, QDateTime(QDate(2024, 2, 29), QTime(8, 30)));
        }
        if (c.date)
        {
            Set(CTableDelegate::kDateRole, QDate(2024, 2, 29));
        }
        // Cleared before each case, so that a factory registered by the case before cannot serve
        // one that expects none.
        CTableDelegate::SetDateEditorFactory(nullptr);
        if (c.factory)
        {
            RegisterPlainDateEditors();
        }
        QWidget* editor = Open();
        ASSERT_NE(editor, nullptr);
        // The factory's editors are known by object name, the others by class name. className()
        // gives the exact class, so a subclass with its own meta object would not pass as
        // QLineEdit.
        const QString kind = editor->objectName().isEmpty() ? QString::fromLatin1(editor->metaObject()->className())
                                                            : editor->objectName();
        EXPECT_EQ(kind, QLatin1String(c.expected));
        if (QLineEdit* line = qobject_cast<QLineEdit*>(editor))
        {
            EXPECT_EQ(line->text(), QStringLiteral("2024-02-29"));
        }
        Commit(editor);
    }

    QStyleOptionViewItem option;
    // An invalid index gets no editor.
    EXPECT_EQ(view->itemDelegate()->createEditor(view->viewport(), option, QModelIndex()), nullptr);
}

TEST_F(TableDelegateTest, ComboEntryRoundTripsTextAndIcon)
{
    view->SetText(0, 1, QStringLiteral("Blue"));
    Set(CTableDelegate::kComboListRole, QVariant::fromValue(QList<CUserDataInterface>{
                                            Entry("Red", Swatch(0xffff0000)), Entry("Blue", Swatch(0xff0000ff))}));
    QSignalSpy combo(view, &CTableView::SignalComboBoxTextChanged);
    QSignalSpy finished(view, &CTableView::SignalEditingFinished);

    QComboBox* editor = qobject_cast<QComboBox*>(Open());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->count(), 2);
    // The entry equal to the cell's text is preselected: "Blue" is entry 1, so choosing entry 0
    // below is a real change.
    EXPECT_EQ(editor->currentText(), QStringLiteral("Blue"));
    EXPECT_EQ(editor->size(), view->visualRect(Cell()).size());
    EXPECT_EQ(editor->geometry(), view->visualRect(Cell()));
    editor->setCurrentIndex(0);
    Commit(editor);

    // Committing copies both the text and the icon of the chosen entry into the cell, while the
    // list of choices stays as it was.
    EXPECT_EQ(Get(Qt::DisplayRole).toString(), QStringLiteral("Red"));
    EXPECT_EQ(IconColour(Get(Qt::DecorationRole).value<QIcon>()), 0xffff0000);
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.at(0).at(0).value<QModelIndex>(), Cell());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(Get(CTableDelegate::kComboListRole).value<QList<CUserDataInterface>>().size(), 2);
}

TEST_F(TableDelegateTest, ComboCellKeepsItsOwnValueAmongTheChoices)
{
    view->SetText(0, 1, QStringLiteral("Green"));
    // "green" differs from the cell's "Green" in letter case only, so the cell's value is missing
    // from the list and is added as the third entry.
    Set(CTableDelegate::kComboListRole, QVariant::fromValue(QList<CUserDataInterface>{Entry("Red"), Entry("green")}));

    QComboBox* editor = qobject_cast<QComboBox*>(Open());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->count(), 3) << "the match is case-sensitive";
    EXPECT_EQ(editor->currentText(), QStringLiteral("Green"));
    // The added entry is also stored in the cell's own list, not just shown in the editor. It has
    // text but no icon.
    QList<CUserDataInterface> list = Get(CTableDelegate::kComboListRole).value<QList<CUserDataInterface>>();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(2).GetData(Qt::DisplayRole).toString(), QStringLiteral("Green"));
    EXPECT_FALSE(list.at(2).GetData(Qt::DecorationRole).isValid());
    Commit(editor);

    // The second opening finds "Green" in the stored list and must not add it again, so the count
    // stays at 3.
    editor = qobject_cast<QComboBox*>(Open());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->count(), 3);
    EXPECT_EQ(Get(CTableDelegate::kComboListRole).value<QList<CUserDataInterface>>().size(), 3);
    EXPECT_EQ(editor->currentText(), QStringLiteral("Green"));
    Commit(editor);
    EXPECT_EQ(Get(Qt::DisplayRole).toString(), QStringLiteral("Green"));
}

TEST_F(TableDelegateTest, DateEditorsRoundTripTheirValues)
{
    RegisterPlainDateEditors();
    QSignalSpy combo(view, &CTableView::SignalComboBoxTextChanged);
    QSignalSpy finished(view, &CTableView::SignalEditingFinished);

    // A date alone is accepted as the first value of a date-time cell.
    Set(CTableDelegate::kDateTimeRole, QDate(2024, 2, 29));
    QDateTimeEdit* editor = qobject_cast<QDateTimeEdit*>(Open());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->date(), QDate(2024, 2, 29));
    Commit(editor);
    // A date without a time becomes midnight of that day.
    EXPECT_EQ(Get(CTableDelegate::kDateTimeRole).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));

    const QDateTime chosen(QDate(2023, 12, 31), QTime(23, 59, 58));
    // The start value differs from the chosen one in every part, so the check after the commit
    // cannot pass on old data. The 58 seconds show that the time is not cut to minutes.
    Set(CTableDelegate::kDateTimeRole, QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5)));
    editor = qobject_cast<QDateTimeEdit*>(Open());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->dateTime(), QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5)));
    editor->setDateTime(chosen);
    Commit(editor);
    EXPECT_EQ(Get(CTableDelegate::kDateTimeRole).toDateTime(), chosen);
    EXPECT_EQ(Get(Qt::DisplayRole).toString(), QStringLiteral("2023-12-31")) << "the cell shows the date only";

    // A new row is needed here, because a date-time role left on the cell would win over the date
    // role.
    NewRow();
    Set(CTableDelegate::kDateRole, QDate(2020, 2, 29));
    editor = qobject_cast<QDateTimeEdit*>(Open());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("date"));
    EXPECT_EQ(editor->date(), QDate(2020, 2, 29));
    editor->setDate(QDate(2025, 1, 1));
    Commit(editor);
    EXPECT_EQ(Get(CTableDelegate::kDateRole).toDate(), QDate(2025, 1, 1));
    EXPECT_EQ(Get(Qt::DisplayRole).toString(), QStringLiteral("2025-01-01"));

    // Committing a date editor emits neither the combo box signal nor the one for finished
    // editing, over all three edits.
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(TableDelegateTest, DateCellWithoutEditorsIsEditedAsText)
{
    view->SetText(0, 1, QStringLiteral("2024-02-29"));
    Set(CTableDelegate::kDateRole, QDate(2024, 2, 29));
    QSignalSpy finished(view, &CTableView::SignalEditingFinished);

    QLineEdit* editor = qobject_cast<QLineEdit*>(Open());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("tomorrow"));
    Commit(editor);

    // The line edit writes the display text only. The date role keeps its old value even though
    // the new text is no date.
    EXPECT_EQ(Get(Qt::DisplayRole).toString(), QStringLiteral("tomorrow"));
    EXPECT_EQ(Get(CTableDelegate::kDateRole).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(TableDelegateTest, LineEditorTakesTheLimitAndTheForbiddenPattern)
{
    struct Case
    {
        const char* name;
        QVariant pattern;
        QVariant limit;
        const char* typed;
        const char* expected;
    };
    // Refused characters do not use up the limit: with "x" forbidden and a limit of 3, "axbcd"
    // drops the x, takes a, b and c and then refuses d, leaving "abc". In "a/b\c" both slashes are
    // dropped.
    const Case cases[] = {
        {"limit_only", QVariant(), 4, "abcdef", "abcd"},
        {"pattern_only", QVariant::fromValue(QRegularExpression(QStringLiteral("[/\\\\]"))), QVariant(), "a/b\\c",
         "abc"},
        {"pattern_and_limit", QVariant::fromValue(QRegularExpression(QStringLiteral("x"))), 3, "axbcd", "abc"},
        {"neither", QVariant(), QVariant(), "a/bcdef", "a/bcdef"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NewRow();
        if (c.pattern.isValid())
        {
            Set(CTableDelegate::kForbiddenRole, c.pattern);
        }
        if (c.limit.isValid())
        {
            Set(CTableDelegate::kMaxLengthRole, c.limit);
        }
        QSignalSpy finished(view, &CTableView::SignalEditingFinished);
        QLineEdit* editor = qobject_cast<QLineEdit*>(Open());
        ASSERT_NE(editor, nullptr);
        // A limit or a pattern alone is enough to bring a validator; with neither role set the
        // editor has none.
        EXPECT_EQ(editor->validator() != nullptr, c.pattern.isValid() || c.limit.isValid());
        editor->clear();
        // Typed key by key, so that the validator judges each character by itself and one refused
        // character does not discard the rest. setText would not be held back by the validator.
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->text(), QLatin1String(c.expected));
        Commit(editor);
        EXPECT_EQ(Get(Qt::DisplayRole).toString(), QLatin1String(c.expected));
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST_F(TableDelegateTest, LineEditorOfACheckableCellLeavesTheBoxVisible)
{
    const QRect cell = view->visualRect(Cell());
    QLineEdit* editor = qobject_cast<QLineEdit*>(Open());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(Cell().flags().testFlag(Qt::ItemIsUserCheckable)) << "the default flags hold it";
    // The room left for the check box follows the view's icon size if one is set, otherwise the
    // style's small icon size. With 16 pixels the editor starts 16 + 4 = 20 pixels into the cell.
    const int decoration = view->iconSize().isValid()
                               ? view->iconSize().width()
                               : view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    EXPECT_EQ(editor->geometry().left(), cell.left() + decoration + 4);
    // Only the left edge moves; the editor still ends where the cell ends.
    EXPECT_EQ(editor->geometry().right(), cell.right());
    Commit(editor);

    // The same flags without the checkable one, so there is no box to keep clear and the editor
    // may start further left.
    view->SetFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    editor = qobject_cast<QLineEdit*>(Open());
    ASSERT_NE(editor, nullptr);
    EXPECT_LT(editor->geometry().left(), cell.left() + decoration + 4) << "placed by the styled delegate";
    Commit(editor);
}
}  // namespace
