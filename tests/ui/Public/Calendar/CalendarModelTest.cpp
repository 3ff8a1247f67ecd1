/*
 * Checks which date each cell of the calendar grid holds, which date a run of typed keys produces,
 * and how the day names and first weekday follow a locale. The model tests set up a CCalendarModel
 * directly, show a month and query it in both directions, from cell to date and back. The
 * validator tests feed key events one at a time into a CCalendarDateValidator and read the date
 * only after the last key. The locale tests at the end change the language of one live widget
 * repeatedly, so each language has to replace the one before it.
 */
#include "CalendarTestSupport.h"

#include "Calendar/CalendarDateValidator.h"
#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarWidget.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>

namespace {
using CalendarTest::WidgetTest;

// The first grid day: the Sunday before the first, a whole week back when the first is a Sunday.
QDate FirstGridDay(int year, int month)
{
    const QDate first(year, month, 1);
    // QDate numbers the days from Monday as 1 to Sunday as 7, so the remainder turns Sunday into 0
    // and leaves the others as the count of days back to Sunday. 1 May 2024 is a Wednesday: 3 days
    // back gives 28 April.
    int back = first.dayOfWeek() % 7;
    if (back == 0)
    {
        // The grid has at least one day of the previous month before the first. 1 September 2024
        // is a Sunday, so its grid starts on 25 August.
        back = 7;
    }
    return first.addDays(-back);
}

struct MonthCase
{
    // Becomes the suffix of the generated test's name, so it must be unique within the suite and
    // hold only letters, digits and underscores.
    const char* name;
    int year;
    int month;
};

class CalendarGridTest : public testing::TestWithParam<MonthCase>
{
};

TEST_P(CalendarGridTest, CellsRunDayByDayFromThePreviousMonth)
{
    CCalendarModel model;
    // Without the week number column the day columns are 0 to 6, which the cell arithmetic below
    // relies on.
    model.SetWeekNumbersShown(false);
    model.SetHorHeaderFormat(CCalendarModel::SingleLetterDayNames);
    model.ShowMonth(GetParam().year, GetParam().month);
    // One header row of day names and six week rows, whatever the length of the month.
    ASSERT_EQ(7, model.rowCount());
    ASSERT_EQ(7, model.columnCount());
    const QDate start = FirstGridDay(GetParam().year, GetParam().month);
    for (int i = 0; i < 42; ++i)
    {
        // Row 0 is the header, so weeks start at row 1: i = 10 is row 2, column 3.
        const int row = 1 + i / 7;
        const int column = i % 7;
        const QDate expected = start.addDays(i);
        EXPECT_EQ(expected, model.DateForCell(row, column)) << "cell " << row << "," << column;
        // Starting from -1 makes a lookup that writes nothing fail the checks below.
        int r = -1;
        int c = -1;
        model.CellForDate(expected, &r, &c);
        EXPECT_EQ(row, r);
        EXPECT_EQ(column, c);
    }
    // Starts at 0 so that the -1 expected for a day just outside the 42 cells must have been
    // written by the call. The null pointer shows that a caller may ask for the row alone.
    int r = 0;
    model.CellForDate(start.addDays(-1), &r, nullptr);
    EXPECT_EQ(-1, r);
    model.CellForDate(start.addDays(42), &r, nullptr);
    EXPECT_EQ(-1, r);
    // The header row and the row after the last week hold no dates.
    EXPECT_FALSE(model.DateForCell(0, 3).isValid());
    EXPECT_FALSE(model.DateForCell(7, 0).isValid());
}

// The months vary how many days lead in and where the grid ends: February 2024 runs from 28
// January to 9 March, and December 2025 crosses into January 2026.
INSTANTIATE_TEST_SUITE_P(Months, CalendarGridTest,
                         testing::Values(MonthCase{"starts_on_sunday", 2024, 9},
                                         MonthCase{"starts_on_wednesday", 2024, 5},
                                         MonthCase{"starts_on_saturday", 2025, 3}, MonthCase{"leap_february", 2024, 2},
                                         MonthCase{"december", 2025, 12}),
                         [](const testing::TestParamInfo<MonthCase>& info) { return info.param.name; });

TEST(CalendarModelTest, WeekNumberColumnShiftsTheDaysAndNumbersTheWeeks)
{
    CCalendarModel model;
    model.ShowMonth(2024, 5);
    // A new model shows week numbers, so column 0 is theirs and the days take columns 1 to 7. 1
    // May 2024, a Wednesday, moves from column 3 to column 4.
    ASSERT_EQ(8, model.columnCount());
    EXPECT_EQ(QDate(2024, 5, 1), model.DateForCell(1, 4));
    // The Monday of the first week row is 29 April, ISO week 18.
    EXPECT_EQ(18, model.data(model.index(1, 0), Qt::DisplayRole).toInt());
    EXPECT_EQ(Qt::Sunday, model.DayOfWeekForColumn(1));
    // The week number column answers with the first day of the week instead of an invalid value.
    EXPECT_EQ(Qt::Sunday, model.DayOfWeekForColumn(0));
    EXPECT_EQ(7, model.ColumnForDayOfWeek(Qt::Saturday));
    // Qt::DayOfWeek starts at 1, so 0 matches no column.
    EXPECT_EQ(-1, model.ColumnForDayOfWeek(static_cast<Qt::DayOfWeek>(0)));
}

TEST(CalendarModelTest, HiddenOtherDaysHaveNoDateButKeepTheirCells)
{
    CCalendarModel model;
    model.SetWeekNumbersShown(false);
    model.ShowMonth(2024, 5);
    model.SetOtherDayShown(false);
    // 28 April is the first cell of May's grid. Hiding takes away its date and text, while
    // CellForDate below still finds its position.
    EXPECT_FALSE(model.DateForCell(1, 0).isValid());
    EXPECT_EQ(QString(), model.data(model.index(1, 0), Qt::DisplayRole).toString());
    int row = -1;
    int column = -1;
    model.CellForDate(QDate(2024, 4, 28), &row, &column);
    EXPECT_EQ(1, row);
    EXPECT_EQ(0, column);
}

TEST(CalendarModelTest, DatesOutsideTheBoundsAreNotSelectable)
{
    CCalendarModel model;
    model.SetWeekNumbersShown(false);
    model.ShowMonth(2024, 5);
    model.SetRange(QDate(2024, 5, 10), QDate(2024, 5, 20));
    int row = -1;
    int column = -1;
    // 9 May is the last day before the minimum and 10 May is the minimum itself, so the pair shows
    // that the bound is inclusive.
    model.CellForDate(QDate(2024, 5, 9), &row, &column);
    EXPECT_EQ(Qt::NoItemFlags, model.flags(model.index(row, column)));
    EXPECT_EQ(QPalette().color(QPalette::Window),
              model.data(model.index(row, column), Qt::BackgroundRole).value<QColor>());
    model.CellForDate(QDate(2024, 5, 10), &row, &column);
    EXPECT_TRUE(model.flags(model.index(row, column)) & Qt::ItemIsEnabled);
}

TEST(CalendarModelTest, SetDateClampsAndAnnounces)
{
    CCalendarModel model;
    model.SetRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    // Attached after SetRange, so only what SetDate sends is counted.
    QSignalSpy changed(&model, &CCalendarModel::SignalDateChanged);
    model.SetDate(QDate(2030, 1, 1));
    EXPECT_EQ(QDate(2024, 12, 31), model.Date());
    ASSERT_EQ(1, changed.count());
    // Setting the date the model already has sends no second signal.
    model.SetDate(QDate(2024, 12, 31));
    EXPECT_EQ(1, changed.count());
    // The swapped range is put in order.
    model.SetRange(QDate(2025, 2, 1), QDate(2025, 1, 1));
    EXPECT_EQ(QDate(2025, 1, 1), model.MinimumDate());
    EXPECT_EQ(QDate(2025, 2, 1), model.MaximumDate());
    // The old date, 31 December 2024, lies before the new minimum and is pulled up to it.
    EXPECT_EQ(QDate(2025, 1, 1), model.Date());
}

struct TypedCase
{
    const char* name;
    const char* format;
    // One character for each key press; '<' stands for Backspace.
    const char* keys;
    QDate expected;
};

class DateValidatorTest : public testing::TestWithParam<TypedCase>
{
};

TEST_P(DateValidatorTest, KeysFillTheSections)
{
    CCalendarDateValidator validator;
    validator.SetFormat(QString::fromLatin1(GetParam().format));
    // Supplies the parts the keys never reach: "202419" stops before the day, which stays 1.
    validator.SetInitialDate(QDate(2020, 1, 1));
    for (const char* key = GetParam().keys; *key != '\0'; ++key)
    {
        // Digits map to their own key codes and anything else to the period key. The text of the
        // event still carries the character itself, and is empty for Backspace.
        const int code =
            *key == '<' ? Qt::Key_Backspace : (*key >= '0' && *key <= '9' ? Qt::Key_0 + (*key - '0') : Qt::Key_Period);
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, *key == '<' ? QString() : QString(QLatin1Char(*key)));
        validator.HandleKeyEvent(&event);
    }
    EXPECT_EQ(GetParam().expected, validator.CurrentDate());
}

// In "2024129<1" the 9 starts the day, Backspace drops it and 1 takes its place. Month 19 is cut
// to 12 and 31 February 2023 to the 28th. A typed period ends a one-digit section even though the
// format separates with slashes.
INSTANTIATE_TEST_SUITE_P(
    Typing, DateValidatorTest,
    testing::Values(TypedCase{"iso_full", "yyyy-MM-dd", "20240615", QDate(2024, 6, 15)},
                    TypedCase{"two_digit_year", "dd.MM.yy", "150624", QDate(2024, 6, 15)},
                    TypedCase{"separator_skips_section", "d/M/yyyy", "3.7.2023", QDate(2023, 7, 3)},
                    TypedCase{"day_limited_to_month", "yyyy-MM-dd", "20230231", QDate(2023, 2, 28)},
                    TypedCase{"backspace_retypes", "yyyy-MM-dd", "2024129<1", QDate(2024, 12, 1)},
                    TypedCase{"month_capped", "yyyy-MM-dd", "202419", QDate(2024, 12, 1)}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });
}  // namespace

namespace {
struct DayNamesCase
{
    const char* name;
    QLocale locale;
    // Monday to Sunday.
    const char* names;
};

// Single letters where they tell the days apart; where two days would read alike, the short names
// cut to the fewest letters (two at least) that keep them apart.
TEST(CalendarDayNamesTest, LettersThatTellTheDaysApart)
{
    const DayNamesCase cases[] = {
        {"english_letters_repeat", QLocale(QLocale::English, QLocale::UnitedStates), "Mo Tu We Th Fr Sa Su"},
        {"russian_letters_repeat", QLocale(QLocale::Russian, QLocale::Russia), "пн вт ср чт пт сб вс"},
        {"chinese_letters_differ", QLocale(QLocale::Chinese, QLocale::China), "一 二 三 四 五 六 日"},
        {"korean_letters_differ", QLocale(QLocale::Korean, QLocale::SouthKorea), "월 화 수 목 금 토 일"},
    };
    for (const DayNamesCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both sides are lowered, so the capitals a locale uses in its day names do not matter.
        EXPECT_EQ(qKestrel::CalendarLetterDayNames(c.locale).join(QLatin1Char(' ')).toLower(),
                  QString::fromUtf8(c.names).toLower());
    }
    // Thai's narrow names share their first letters: each day keeps its whole short name.
    const QStringList thai = qKestrel::CalendarLetterDayNames(QLocale(QLocale::Thai, QLocale::Thailand));
    // A set drops duplicates, so a size of 7 proves the names differ without fixing their Thai
    // text.
    EXPECT_EQ(QSet<QString>(thai.begin(), thai.end()).size(), 7) << thai.join(QLatin1Char(' ')).toStdString();
}

// The week starts on the first day of the calendar's language, and the month's name and the year
// show whole in the navigation bar in that language.
TEST(CalendarLocaleTest, TheWeekAndTheBarFollowTheLanguage)
{
    CCalendarWidget calendar;
    calendar.SetSelectedDate(QDate(2026, 9, 15));
    // The first day goes from Monday to Sunday and back to Monday, so a widget that kept its
    // earlier setting would fail.
    for (const QLocale& locale :
         {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::Greek, QLocale::Greece)})
    {
        SCOPED_TRACE(locale.name().toStdString());
        calendar.setLocale(locale);
        EXPECT_EQ(calendar.FirstDayOfWeek(), locale.firstDayOfWeek());
        EXPECT_EQ(calendar.Model()->DayOfWeekForColumn(0), locale.firstDayOfWeek());
        for (const char* name : {"qt_calendar_m_monthlabel", "qt_calendar_m_yearlabel"})
        {
            auto* label = calendar.findChild<QLabel*>(QString::fromLatin1(name));
            // Stops the test before the label is dereferenced below.
            ASSERT_NE(label, nullptr);
            // The text must fit the label's inner width, otherwise it would be cut off.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        }
    }
}
}  // namespace
