/*
 * Drives the date and time edits and their pop-ups with real mouse and key events and with direct
 * calls to their widgets. The tests follow a value from the edit into the pop-up, change it there,
 * and check what returns on confirming, closing or pressing Escape. Two parameterised suites cover
 * the list of quick times and the place where a pop-up opens. Presses that should open a pop-up
 * are aimed with ArrowOf, which needs the edit to have its size already.
 */
#include "CalendarTestSupport.h"

#include "Calendar/CalendarPopup.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/DateTimeEdit.h"
#include "Calendar/CalendarModel.h"
#include "Table/TableView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <string>

namespace {
using CalendarTest::PressDay;
using CalendarTest::ReleaseDay;
using CalendarTest::WidgetTest;

struct QuickCase
{
    const char* name;
    QTime time;
    const char* first;
    const char* last;
};

class QuickSelectTest : public WidgetTest, public testing::WithParamInterface<QuickCase>
{
};

// The popup gets the case's time and fills its quick list from it; the test then compares both
// ends of the list and the spacing between neighbours. The row count is asserted because the items
// are dereferenced right after.
TEST_P(QuickSelectTest, SevenHalfHourStepsAroundTheTime)
{
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2024, 6, 12), GetParam().time));
    QStandardItemModel* model = popup.QuickModel();
    ASSERT_EQ(7, model->rowCount());
    EXPECT_EQ(QString::fromLatin1(GetParam().first), model->item(0)->text());
    EXPECT_EQ(QString::fromLatin1(GetParam().last), model->item(6)->text());
    for (int row = 1; row < 7; ++row)
    {
        const QTime a = QTime::fromString(model->item(row - 1)->text(), QStringLiteral("hh:mm"));
        const QTime b = QTime::fromString(model->item(row)->text(), QStringLiteral("hh:mm"));
        // A list may pass midnight: from 23:30 to 00:00 secsTo gives -84600, and adding 86400
        // brings it back to 1800 seconds.
        EXPECT_EQ(30 * 60, (a.secsTo(b) + 86400) % 86400);
    }
    // Only the list is rounded; the time edit keeps the exact time it was given.
    EXPECT_EQ(GetParam().time, popup.Ui().m_pTimeEdit->time());
}

// The expected ends agree with a mark at the nearest half hour and a list from 90 minutes before
// it to 90 minutes after. For 10:20 the mark is 10:30, so the list runs from 09:00 to 12:00; 01:46
// goes up to 02:00 and starts at 00:30. Where the start would fall before midnight, the list
// begins at 00:00 instead: 00:40 has its mark at 00:30, and 23:50 has its mark at midnight itself.
// The end may pass midnight, as 22:50 shows with 00:30.
INSTANTIATE_TEST_SUITE_P(Times, QuickSelectTest,
                         testing::Values(QuickCase{"morning", QTime(10, 20), "09:00", "12:00"},
                                         QuickCase{"near_midnight_before", QTime(0, 40), "00:00", "03:00"},
                                         QuickCase{"mark_is_midnight", QTime(23, 50), "00:00", "03:00"},
                                         QuickCase{"exact_half_hour", QTime(1, 30), "00:00", "03:00"},
                                         QuickCase{"just_past_half_hour", QTime(1, 31), "00:00", "03:00"},
                                         QuickCase{"rounds_up", QTime(1, 46), "00:30", "03:30"},
                                         QuickCase{"wraps_past_midnight", QTime(22, 50), "21:30", "00:30"}),
                         [](const testing::TestParamInfo<QuickCase>& info) { return info.param.name; });

// Three rounds on one popup, each begun with SetDateTime so that the choice of the round before
// does not carry over. The spy counts over all three, so the single signal at the end must come
// from the last one.
TEST_F(WidgetTest, ConfirmReportsOnlyAChangedDateTime)
{
    CComplexCalendarTimePopup popup;
    QSignalSpy chosen(&popup, &CComplexCalendarTimePopup::SignalNewDateSelected);
    const QDateTime given(QDate(2024, 6, 12), QTime(10, 20, 30));
    popup.SetDateTime(given);
    popup.show();
    popup.Ui().m_pConfirmBtn->click();
    EXPECT_FALSE(popup.isVisible());
    // Confirming an untouched value hides the popup but sends no signal.
    EXPECT_EQ(0, chosen.count());

    popup.SetDateTime(given);
    popup.show();
    popup.Ui().m_pCalendarWidget->SetSelectedDate(QDate(2024, 6, 14));
    popup.Ui().m_pListView->setCurrentIndex(popup.QuickModel()->index(0, 0));
    // Row 0 for 10:20 is 09:00; the quick time replaces hour and minute, and the 30 seconds of the
    // given time stay.
    EXPECT_EQ(QTime(9, 0, 30), popup.Ui().m_pTimeEdit->time());
    // Closing any other way discards the choice.
    popup.close();
    EXPECT_EQ(0, chosen.count());

    popup.SetDateTime(given);
    popup.show();
    popup.Ui().m_pCalendarWidget->SetSelectedDate(QDate(2024, 6, 14));
    popup.Ui().m_pConfirmBtn->click();
    // Asserted, since the next line reads the first recorded signal.
    ASSERT_EQ(1, chosen.count());
    // Only the day was changed, so the time comes back with its seconds.
    EXPECT_EQ(QDateTime(QDate(2024, 6, 14), QTime(10, 20, 30)), chosen.at(0).at(0).toDateTime());
}

TEST_F(WidgetTest, TimeEditSectionsOpenTheirPickers)
{
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2024, 6, 12), QTime(10, 20, 30)));
    popup.show();
    CTimeEdit* edit = popup.Ui().m_pTimeEdit;
    // The current section decides which picker opens, so setting it stands in for a click on that
    // part of the text.
    edit->setCurrentSection(QDateTimeEdit::SecondSection);
    popup.OnClickedTimeEdit();
    ASSERT_NE(nullptr, popup.MinutePicker());
    // Seconds share the picker of the minutes. The hour picker is still null here because a picker
    // is made when it is first needed.
    EXPECT_EQ(nullptr, popup.HourPicker());
    EXPECT_TRUE(popup.MinutePicker()->isVisible());
    EXPECT_EQ(12, popup.MinutePicker()->Table()->rowCount() * popup.MinutePicker()->Table()->columnCount());

    edit->setCurrentSection(QDateTimeEdit::HourSection);
    popup.OnClickedTimeEdit();
    ASSERT_NE(nullptr, popup.HourPicker());
    // Opening one picker hides the other, so the two do not show together.
    EXPECT_FALSE(popup.MinutePicker()->isVisible());
    EXPECT_TRUE(popup.HourPicker()->isVisible());
    // The hours run row by row, six to a row: row 3, column 5 holds 3 * 6 + 5 = 23.
    EXPECT_EQ(QStringLiteral("23"), popup.HourPicker()->Table()->item(3, 5)->text());

    QSignalSpy picked(popup.HourPicker(), &CTimeEditPopup::SignalTimeChanged);
    // Row 1, column 1 is 1 * 6 + 1 = 7. The table's signal is sent directly in place of a mouse
    // press.
    emit popup.HourPicker()->Table()->itemPressed(popup.HourPicker()->Table()->item(1, 1));
    EXPECT_FALSE(popup.HourPicker()->isVisible());
    ASSERT_EQ(1, picked.count());
    EXPECT_EQ(7, picked.at(0).at(0).toInt());
    // The picked number replaces the hour alone.
    EXPECT_EQ(QTime(7, 20, 30), edit->time());
    popup.close();
}

// Every number of both pickers lies whole inside the grid at the default font.
TEST_F(WidgetTest, PickersShowEveryNumberWhole)
{
    for (QDateTimeEdit::Section section : {QDateTimeEdit::HourSection, QDateTimeEdit::MinuteSection})
    {
        CTimeEditPopup picker(section);
        picker.show();
        // Lets the pending layout and show events run, as the cell rectangles measured below
        // depend on the final size.
        QCoreApplication::processEvents();
        QTableWidget* table = picker.Table();
        const QRect viewport = table->viewport()->rect();
        for (int row = 0; row < table->rowCount(); ++row)
        {
            for (int column = 0; column < table->columnCount(); ++column)
            {
                QTableWidgetItem* item = table->item(row, column);
                const QRect cell = table->visualItemRect(item);
                // Drawn whole, not elided: the number fits its cell and nothing shortens it.
                EXPECT_LE(table->fontMetrics().horizontalAdvance(item->text()), cell.width())
                    << item->text().toStdString();
                EXPECT_EQ(Qt::ElideNone, table->textElideMode());
                EXPECT_TRUE(viewport.contains(cell))
                    << "section " << section << " row " << row << " column " << column << " cell x " << cell.x()
                    << " width " << cell.width() << " viewport " << viewport.width();
            }
        }
        picker.hide();
    }
}

// OnChangeTime receives a bare number without a unit, so the current section alone decides its
// meaning: 45 lands in the seconds, and 5 lands in the minutes without disturbing the 45.
TEST_F(WidgetTest, PickedNumberGoesToTheSectionUnderTheCursor)
{
    CTimeEdit edit;
    EXPECT_EQ(QTime(0, 0), edit.time());
    edit.setTime(QTime(10, 20, 30));
    edit.setCurrentSection(QDateTimeEdit::SecondSection);
    edit.OnChangeTime(45);
    EXPECT_EQ(QTime(10, 20, 45), edit.time());
    edit.setCurrentSection(QDateTimeEdit::MinuteSection);
    edit.OnChangeTime(5);
    EXPECT_EQ(QTime(10, 5, 45), edit.time());

    QSignalSpy clicked(&edit, &CTimeEdit::SignalClicked);
    QTest::mousePress(edit.LineEdit(), Qt::LeftButton);
    // The click counts on release, not on press.
    EXPECT_EQ(0, clicked.count());
    QTest::mouseRelease(edit.LineEdit(), Qt::LeftButton);
    EXPECT_EQ(1, clicked.count());
}

// Centre of the drop-down arrow as the style lays it out for a combo box of the edit's present
// size. The option copies the edit's rectangle, so resize the edit before calling this; a later
// resize makes the point stale.
QPoint ArrowOf(QDateTimeEdit* edit)
{
    QStyleOptionComboBox option;
    option.initFrom(edit);
    return edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit).center();
}

// Checks the starting text, then a press on the text part and a press on the arrow. The first
// press leaves the pop-up hidden, although the object itself already exists.
TEST_F(WidgetTest, DateTimeEditShowsTodayAndOpensOnTheArrowOnly)
{
    const QDate before = QDate::currentDate();
    CDateTimeEdit edit;
    const QDate after = QDate::currentDate();  // the day may turn while the edit is made
    edit.resize(180, 24);
    // Today is read before and after the edit is made, and either day is accepted, so a run across
    // midnight still passes. The time part starts at 00:00:00.
    EXPECT_TRUE(edit.text() == before.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00") ||
                edit.text() == after.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"))
        << edit.text().toStdString();
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 12));
    ASSERT_NE(nullptr, edit.Popup());
    EXPECT_FALSE(edit.Popup()->isVisible());

    edit.setDateTime(QDateTime(QDate(2024, 6, 12), QTime(10, 20, 30)));
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, ArrowOf(&edit));
    ASSERT_TRUE(edit.Popup()->isVisible());
    EXPECT_EQ(QDate(2024, 6, 12), edit.Popup()->Ui().m_pCalendarWidget->SelectedDate());
    edit.Popup()->Ui().m_pCalendarWidget->SetSelectedDate(QDate(2024, 6, 1));
    edit.Popup()->Ui().m_pConfirmBtn->click();
    // The pop-up was filled from the edit, so confirming a new day returns the edit's own time
    // with it.
    EXPECT_EQ(QDateTime(QDate(2024, 6, 1), QTime(10, 20, 30)), edit.dateTime());
}

// Both edits open their pop-up from their bottom pixel down, or above themselves where the screen
// ends below them, and keep it on the screen.
struct PlacementCase
{
    const char* name;
    bool dateTime;
    bool atScreenBottom;
};

class PopupPlacementTest : public WidgetTest, public testing::WithParamInterface<PlacementCase>
{
};

// Shows an edit high or low on the screen, presses its arrow and compares the pop-up's place with
// the edit's. Both kinds of edit run through the same checks, held by their common Qt base class.
TEST_P(PopupPlacementTest, PopupOpensBelowOrAboveTheEdit)
{
    const PlacementCase& row = GetParam();
    std::unique_ptr<QDateTimeEdit> edit;
    if (row.dateTime)
    {
        edit = std::make_unique<CDateTimeEdit>();
    }
    else
    {
        edit = std::make_unique<CDateEdit>();
    }
    edit->resize(180, 24);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's bottom is the last row inside, hence the + 1: with a bottom of 599 and a height of
    // 24 the edit starts at 576 and fills rows 576 to 599, leaving no room below it.
    const int top = row.atScreenBottom ? screen.bottom() + 1 - edit->height() : screen.top() + 40;
    edit->move(screen.left() + 40, top);
    edit->show();
    QTest::mousePress(edit.get(), Qt::LeftButton, Qt::NoModifier, ArrowOf(edit.get()));

    // The Qt base class has no Popup, so each edit is cast back to the type it was made as; the
    // case's flag has to agree with the branch above.
    QWidget* popup = row.dateTime ? static_cast<QWidget*>(static_cast<CDateTimeEdit*>(edit.get())->Popup())
                                  : static_cast<QWidget*>(static_cast<CDateEdit*>(edit.get())->Popup());
    ASSERT_NE(nullptr, popup);
    ASSERT_TRUE(popup->isVisible());
    // Where the edit put it: the offscreen platform frames every window, a frameless pop-up too.
    const QMargins frame = popup->windowHandle()->frameMargins();
    // geometry() leaves the window frame out, so the frame's left and top margins are taken off to
    // get the position that was asked for.
    const QRect shown(popup->geometry().topLeft() - QPoint(frame.left(), frame.top()), popup->size());
    const QRect editOnScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    EXPECT_EQ(editOnScreen.left(), shown.left());
    if (row.atScreenBottom)
    {
        // The pop-up ends on the row just above the edit: an edit at 576 and a pop-up 200 high
        // give a top of 376 and a last row of 575.
        EXPECT_EQ(editOnScreen.top() - shown.height(), shown.top());
    }
    else
    {
        // The two share one pixel row: an edit at 40 with a height of 24 has its bottom at 63, and
        // the pop-up starts at 63 too.
        EXPECT_EQ(editOnScreen.bottom(), shown.top());
    }
    EXPECT_TRUE(screen.contains(shown)) << shown.top() << " " << shown.bottom();
    popup->close();
}

INSTANTIATE_TEST_SUITE_P(Edits, PopupPlacementTest,
                         testing::Values(PlacementCase{"date_time_edit_high", true, false},
                                         PlacementCase{"date_time_edit_at_screen_bottom", true, true},
                                         PlacementCase{"date_edit_high", false, false},
                                         PlacementCase{"date_edit_at_screen_bottom", false, true}),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// A date edit limited to 2024 and standing on 10 May. The tests below count from that day, and
// Open presses the arrow on an edit that SetUp has already sized.
class DateEditTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        edit.resize(140, 24);
        edit.setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
        edit.setDate(QDate(2024, 5, 10));
    }

    void Open() { QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, ArrowOf(&edit)); }

    CDateEdit edit;
};

// Opens the pop-up twice with different ranges and checks the edit after each step. Filling the
// calendar changes its selection, and that change must not travel back into the edit as if the
// user had picked a day.
TEST_F(DateEditTest, OpeningKeepsTheEditsDate)
{
    Open();
    ASSERT_NE(nullptr, edit.Popup());
    ASSERT_TRUE(edit.Popup()->isVisible());
    EXPECT_EQ(QDate(2024, 5, 10), edit.date());
    EXPECT_EQ(QDate(2024, 5, 10), edit.Popup()->SelectedDate());
    edit.Popup()->close();
    EXPECT_EQ(QDate(2024, 5, 10), edit.date());

    // The pop-up's calendar still holds May: a narrower range must not move the edit either.
    edit.setDateRange(QDate(2024, 7, 1), QDate(2024, 12, 31));
    edit.setDate(QDate(2024, 8, 20));
    Open();
    EXPECT_EQ(QDate(2024, 8, 20), edit.date());
    EXPECT_EQ(QDate(2024, 8, 20), edit.Popup()->SelectedDate());
    edit.Popup()->close();
    EXPECT_EQ(QDate(2024, 8, 20), edit.date());
}

TEST_F(DateEditTest, ClickingADaySetsItAndCloses)
{
    Open();
    // The spy starts after opening, so it covers just the pick; a picked day closes the pop-up
    // without this signal.
    QSignalSpy hiding(edit.Popup(), &CCalendarTimePopup::hidingCalendar);
    CCalendarWidget* calendar = edit.Popup()->CalendarWidget();
    // Press and release are separate steps, and the checks follow only after both.
    PressDay(calendar, QDate(2024, 5, 22));
    ReleaseDay(calendar, QDate(2024, 5, 22));
    EXPECT_EQ(QDate(2024, 5, 22), edit.date());
    EXPECT_FALSE(edit.Popup()->isVisible());
    EXPECT_EQ(0, hiding.count());
}

// The edit follows the selection at once, without a confirmation: Right takes it from 10 to 11
// May. Escape therefore has to put back the date held when the pop-up opened.
TEST_F(DateEditTest, MovingTheSelectionSetsTheDateAndEscapeRestoresIt)
{
    Open();
    CCalendarWidget* calendar = edit.Popup()->CalendarWidget();
    QTest::keyClick(calendar->View(), Qt::Key_Right);
    EXPECT_EQ(QDate(2024, 5, 11), edit.date());
    QTest::keyClick(edit.Popup(), Qt::Key_Escape);
    EXPECT_FALSE(edit.Popup()->isVisible());
    EXPECT_EQ(QDate(2024, 5, 10), edit.date());
}
}  // namespace
