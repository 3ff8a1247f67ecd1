/*
 * Drives the schedule template dialog against a test database. The tests store weeks of periods
 * through the record schedule manager, open the dialog with an option value, pick entries by id
 * and emit its button signals. They then compare what the dialog shows with what the manager and
 * the database tables hold. The fixture answers the dialog's warning questions in place of a user
 * and keeps their texts, so a test can check both what was asked and what each answer led to.
 */
#include "ScheduleWidget.h"

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "RecordScheduleDataProcess.h"
#include "RecordScheduleMgr.h"
#include "ScheduleDaySelect.h"
#include "ScheduleTemplateNames.h"
#include "ShippedCatalogues.h"
#include "WarningDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <map>

namespace {
// The pointer leads to the manager's own state: a name or week set through it is what later calls
// and newly opened dialogs see. Numbers start at 0, and the fixture relies on 0 to 10 being there.
Kestrel::CRecordSchedule* Stored(int number)
{
    return Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance()->GetRecordSchedule(number);
}

// A week of seven days, each with the given periods.
ScheduleWeek WeekOf(const std::vector<ScheduleData>& periods)
{
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day)
    {
        week[day] = periods;
    }
    return week;
}

// Writes eight day slots although WeekOf fills only seven. For day 7 value() finds no key and
// gives an empty list, so that slot is set to no spans.
void Store(int number, const ScheduleWeek& week)
{
    for (int day = 0; day < 8; ++day)
    {
        std::vector<Kestrel::CRecordingTime> spans;
        for (const ScheduleData& period : week.value(day))
        {
            spans.push_back(ScheduleFrame::PeriodToSpan(period));
        }
        Stored(number)->SetRecordingTimes(spans, static_cast<unsigned>(day));
    }
}

// Builds one-hour periods with an hour between them: a count of 4 gives 0:00-1:00, 2:00-3:00,
// 4:00-5:00 and 6:00-7:00. A shorter list is thus the beginning of a longer one, which the span
// limit test relies on. The count may be 12 at most, since a thirteenth period would start at hour
// 24, which QTime does not accept.
std::vector<ScheduleData> Periods(int count)
{
    std::vector<ScheduleData> periods;
    for (int i = 0; i < count; ++i)
    {
        periods.push_back({QTime(2 * i, 0), QTime(2 * i + 1, 0), ScheduleTimeItem::Continuous});
    }
    return periods;
}

class ScheduleWidgetTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override
    {
        KestrelTest::DbTest::SetUp();
        // Stands in for the modal question box: the text is recorded and m_answer is returned at
        // once, so nothing waits for a click. The lambda captures this, so TearDown has to take it
        // away before the fixture is destroyed.
        CWarningDlg::SetAnswerProvider([this](const QString&, const QString& text, bool) {
            m_questions.append(text);
            return m_answer;
        });
        // The manager keeps its names for the process: a case that renames templates gives them back.
        for (int number = 0; number < 11; ++number)
        {
            // Pushed in number order, so the index in m_names is the template number that TearDown
            // writes back to.
            m_names.push_back(Stored(number)->GetTemplateName());
        }
    }
    void TearDown() override
    {
        CWarningDlg::SetAnswerProvider({});
        // Runs over the names that were gathered, not a fixed 11, so a set-up that stopped early
        // writes back just what it had read.
        for (int number = 0; number < int(m_names.size()); ++number)
        {
            Stored(number)->SetTemplateName(m_names[size_t(number)]);
        }
    }

    // Looks an entry up by its id, not its position, and gives null when no entry has it. Choose
    // and Rename use the result directly, so they need an id that the dialog really offers.
    static CRadioEditComb* Entry(const ScheduleWidget& dialog, int id)
    {
        for (CRadioEditComb* entry : dialog.Ui().Entries())
        {
            if (entry->GetId() == id)
            {
                return entry;
            }
        }
        return nullptr;
    }
    static void Choose(const ScheduleWidget& dialog, int id) { Entry(dialog, id)->RadioButton()->click(); }
    static void Rename(const ScheduleWidget& dialog, int id, const QString& name) { Entry(dialog, id)->SetText(name); }

    QStringList m_questions;
    // The answer given to the next questions. When the close button asks about a modified
    // template, 1 saves it and 0 drops the changes.
    int m_answer = 1;
    std::vector<std::string> m_names;
};

TEST_F(ScheduleWidgetTest, StoredWeekSelectsItsTemplate)
{
    const ScheduleWeek alarm = WeekOf({{QTime(3, 0), QTime(4, 30), ScheduleTimeItem::Event}});
    Store(2, alarm);
    ScheduleWidget dialog(0x12, nullptr);
    ScheduleWeek withEmpty = alarm;
    // A period that starts and ends at 6:00 has no length. The comparison must pass over it, so
    // the week still matches template 2.
    withEmpty[4].push_back({QTime(6, 0), QTime(6, 0), ScheduleTimeItem::Continuous});
    EXPECT_EQ(2, dialog.CompareRecordParameters(withEmpty));
    ScheduleWeek sixDays = alarm;
    // A day that is missing altogether is different from an empty period: a week of six days
    // matches nothing and gives -1.
    sixDays.remove(6);
    EXPECT_EQ(-1, dialog.CompareRecordParameters(sixDays));

    dialog.SetRecordParameters(withEmpty);
    EXPECT_EQ(2, dialog.MatchedTemplate());
    EXPECT_EQ(2, dialog.CurrentTemplate());
    const QString name = QString::fromStdString(Stored(2)->GetTemplateName());
    // The test does not set this template's name, so both cases are covered: a stored name is
    // shown, and an empty one is replaced by a default text.
    EXPECT_EQ(name.isEmpty() ? QStringLiteral("Alarm Template") : name, dialog.GetTempText());
    EXPECT_EQ(dialog.GetTempText(), dialog.GetTempTextByIndex(2));
    EXPECT_EQ(QStringLiteral("Custom"), dialog.GetTempTextByIndex(-1));
    EXPECT_EQ(1u, dialog.GetRecordParameters().value(0).size());
    EXPECT_FALSE(dialog.IsEditable());
}

TEST_F(ScheduleWidgetTest, IpDeviceLimitCutsCustomWeekAndComparesFirstSpans)
{
    const ScheduleWeek stored = WeekOf(Periods(4));
    Store(10, stored);
    ScheduleWidget dialog(0x12, nullptr);
    const ScheduleWeek longer = WeekOf(Periods(6));
    // Without a limit, six periods a day differ from the four that are stored. With the limit at
    // 4, only the first four of each day count, and those are equal, so template 10 matches.
    EXPECT_EQ(-1, dialog.CompareRecordParameters(longer));
    dialog.SetMaxItemNum(4);
    EXPECT_EQ(10, dialog.CompareRecordParameters(longer));

    ScheduleWeek other = longer;
    // The changed period is the first of day 1, well inside the limit of four, so the limit cannot
    // hide the difference and the week no longer matches a template.
    other[1][0].start = QTime(0, 30);
    dialog.SetRecordParameters(other);
    EXPECT_EQ(ScheduleWidget::s_iCustomId, dialog.MatchedTemplate());
    EXPECT_EQ(QStringLiteral("Custom"), dialog.GetTempText());
    EXPECT_TRUE(dialog.IsEditable());
    const ScheduleWeek shown = dialog.GetRecordParameters();
    // Setting the week also cuts it: six periods a day went in and four come back, with the
    // changed start kept.
    EXPECT_EQ(4u, shown.value(0).size());
    EXPECT_EQ(4u, shown.value(1).size());
    EXPECT_EQ(QTime(0, 30), shown.value(1).at(0).start);
    EXPECT_EQ(4, dialog.Ui().m_pScheduleFrame->Scene(3)->MaxItemNum());
}

TEST_F(ScheduleWidgetTest, WhatEachEntryMayEditInSelectionMode)
{
    struct Row
    {
        const char* name;
        int options;
        int id;
        bool editable;
        bool editButtonShown;
    };
    // Which ids are fixed depends on the option value: id 2 hides the edit button for 0x12 and
    // 0x202 but shows it for 0x22.
    const Row rows[] = {
        {"record_fixed_alarm", 0x12, 2, false, false}, {"record_stored", 0x12, 3, false, true},
        {"record_custom", 0x12, 1000, true, false},    {"motion_day", 0x22, 0, false, false},
        {"motion_stored_third", 0x22, 2, false, true}, {"capture_fixed_alarm", 0x202, 2, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ScheduleWidget dialog(row.options, nullptr);
        Choose(dialog, row.id);
        // CurrentTemplate counts across groups, while entry ids start again in each one. For 0x202
        // the group offset is 55, so id 2 becomes template 57; for 0x12 the offset is 0 and both
        // numbers agree.
        EXPECT_EQ(dialog.Group() + row.id, dialog.CurrentTemplate());
        EXPECT_EQ(row.editable, dialog.IsEditable());
        EXPECT_EQ(row.editButtonShown, !dialog.Ui().m_pBtnEditTemp->isHidden());
        EXPECT_EQ(row.editable, !dialog.Ui().m_pScheduleFrame->View(0)->m_bLock);
        EXPECT_TRUE(dialog.GetConfirmBtn()->isEnabled());
        // Gives day 0 a period and selects that day, so that a disabled Remove or Copy button
        // comes from the lock and not from having nothing to act on.
        dialog.Ui().m_pScheduleFrame->Scene(0)->AddTimeItem(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::Continuous);
        dialog.Ui().m_pScheduleFrame->OnBtnClickedDay(0);
        EXPECT_EQ(row.editable, dialog.Ui().m_pBtnRemove->isEnabled());
        EXPECT_EQ(row.editable, dialog.Ui().m_pBtnCopy->isEnabled());
    }
}

TEST_F(ScheduleWidgetTest, TypeButtonsFollowTheGroup)
{
    {
        ScheduleWidget record(0x12, true, nullptr, true);
        const auto& ui = record.Ui();
        EXPECT_EQ(0, record.Group());
        EXPECT_EQ(8, ui.m_pScheduleFrame->DayCount());
        EXPECT_FALSE(ui.m_pBtnContinuous->isHidden());
        EXPECT_FALSE(ui.m_pBtnEvent->isHidden());
        EXPECT_FALSE(ui.m_pBtnCommand->isHidden());
        EXPECT_FALSE(ui.m_pBtnOther->isHidden());
        EXPECT_TRUE(ui.m_pBtnEventCommand->isHidden());
        EXPECT_TRUE(ui.m_pBtnMotion->isHidden());
        // Called on a dialog that is already built: it has to hide the Command and Other buttons
        // that were visible a moment ago and leave the first two alone.
        record.SetPCNVRMode();
        EXPECT_FALSE(ui.m_pBtnContinuous->isHidden());
        EXPECT_FALSE(ui.m_pBtnEvent->isHidden());
        EXPECT_TRUE(ui.m_pBtnCommand->isHidden());
        EXPECT_TRUE(ui.m_pBtnOther->isHidden());
        Choose(record, 1000);
        ui.m_pBtnEvent->click();
        EXPECT_EQ(ScheduleTimeItem::Event, record.NewItemType());
        // Scene 7 is the last of the eight days, so this shows that the chosen type reaches beyond
        // the first scene.
        EXPECT_EQ(ScheduleTimeItem::Event, ui.m_pScheduleFrame->Scene(7)->NewItemType());
        EXPECT_EQ(ui.m_pBtnEvent->styleSheet(), qKestrel::ChosenButtonStyle());
        EXPECT_TRUE(ui.m_pBtnContinuous->styleSheet().isEmpty());
    }
    // Each option value is paired with the item type that new periods must get. These dialogs hide
    // the type buttons checked below, so the type has to be preset.
    const std::pair<int, int> groups[] = {{0x22, 4}, {0x42, 5}, {0x82, 6}, {0x102, 7}};
    for (const auto& [options, type] : groups)
    {
        ScheduleWidget dialog(options, nullptr);
        // The casts give the braced list a single element type, without which the loop could not
        // deduce it.
        for (QPushButton* button :
             {static_cast<QPushButton*>(dialog.Ui().m_pBtnContinuous),
              static_cast<QPushButton*>(dialog.Ui().m_pBtnEvent), static_cast<QPushButton*>(dialog.Ui().m_pBtnCommand)})
        {
            EXPECT_TRUE(button->isHidden()) << options;
        }
        EXPECT_EQ(type, dialog.Ui().m_pScheduleFrame->Scene(0)->NewItemType()) << options;
    }
    ScheduleWidget capture(0x202, nullptr);
    EXPECT_EQ(55, capture.Group());
    // The capture group reuses the Continuous button under another text instead of having a button
    // of its own.
    EXPECT_EQ(QStringLiteral("Schedule Capture"), capture.Ui().m_pBtnContinuous->text());
    EXPECT_TRUE(capture.Ui().m_pBtnCommand->isHidden());
}

TEST_F(ScheduleWidgetTest, TemplateNamesAreCheckedAndSaved)
{
    ScheduleWidget dialog(0x14, nullptr);
    EXPECT_FALSE(dialog.GetConfirmBtn()->isEnabled());
    Choose(dialog, 4);
    dialog.Ui().m_pBtnEditTemp->click();
    ASSERT_TRUE(dialog.IsEditMode());
    EXPECT_EQ(QStringLiteral("Templates Edit"), dialog.GetTitle());
    EXPECT_FALSE(dialog.GetConfirmBtn()->isEnabled());
    EXPECT_TRUE(dialog.IsEditable());
    // Edit mode opens a name field only for the chosen entry; the others stay labels.
    EXPECT_EQ(CRadioEditComb::SHOW_LABEL, Entry(dialog, 2)->GetShowOption());
    EXPECT_EQ(CRadioEditComb::SHOW_EDIT, Entry(dialog, 4)->GetShowOption());
    const QString taken = Entry(dialog, 3)->GetText();
    const std::string before = Stored(4)->GetTemplateName();

    const std::pair<const char*, QString> refused[] = {{"duplicate", taken}, {"blank", QStringLiteral("   ")}};
    for (const auto& [name, text] : refused)
    {
        SCOPED_TRACE(name);
        Rename(dialog, 4, text);
        // The signal is emitted directly, which runs the same slots as the button would, even
        // where the button itself is disabled.
        emit dialog.ClickedOKBtnSig();
        EXPECT_TRUE(dialog.IsEditMode());
        EXPECT_EQ(before, Stored(4)->GetTemplateName());
    }

    // Nothing confirmed by the close button: names come back, the dialog ends.
    m_answer = 0;
    Rename(dialog, 4, QStringLiteral("Night"));
    emit dialog.ClickedCloseBtnSig();
    // Has to stop the test here, because last() may not be called on an empty list.
    ASSERT_FALSE(m_questions.isEmpty());
    EXPECT_EQ(QStringLiteral("Schedule template was modified, do you want to save now?"), m_questions.last());
    EXPECT_EQ(before, Stored(4)->GetTemplateName());
    EXPECT_NE(QStringLiteral("Night"), Entry(dialog, 4)->GetText());

    m_answer = 1;
    // The same dialog is used again. Dropping the changes has ended edit mode, so it must be
    // entered anew before the name can be changed.
    dialog.Ui().m_pBtnEditTemp->click();
    Rename(dialog, 4, QStringLiteral("Night"));
    emit dialog.ClickedCloseBtnSig();
    EXPECT_EQ(std::string("Night"), Stored(4)->GetTemplateName());
    EXPECT_EQ(QDialog::Accepted, dialog.result());
}

TEST_F(ScheduleWidgetTest, RefusedSpansKeepTheEditorOpen)
{
    ScheduleWidget dialog(0x12, nullptr);
    Choose(dialog, 7);
    dialog.Ui().m_pBtnEditTemp->click();
    ScheduleFrame* frame = dialog.Ui().m_pScheduleFrame;
    // Clears the edited week first, so the period added next is the only one and the count read
    // back at the end can be exactly 1.
    dialog.Ui().m_pBtnEmpty->click();
    frame->Scene(1)->AddTimeItem(QTime(9, 0), QTime(10, 0), ScheduleTimeItem::Continuous);
    // The trigger aborts each insert into the span table, which makes the save fail inside the
    // database while the edited week itself is valid.
    Kestrel::CBaseProcess::GetSQLite3Conn()->Execute(
        "CREATE TRIGGER refuse_span BEFORE INSERT ON TCfg_RecordingTime BEGIN SELECT RAISE(ABORT, 'refused'); END");
    emit dialog.ClickedOKBtnSig();
    // Dropped before the first ASSERT, so a failing check cannot leave the trigger in place, and
    // before the second OK, which has to succeed.
    Kestrel::CBaseProcess::GetSQLite3Conn()->Execute("DROP TRIGGER refuse_span");
    EXPECT_TRUE(dialog.IsEditMode());
    ASSERT_FALSE(m_questions.isEmpty());
    EXPECT_EQ(QStringLiteral("Schedule template save failed."), m_questions.last());

    // Nothing is entered again: the second OK saves what the editor still holds, which proves that
    // the failed save lost nothing.
    emit dialog.ClickedOKBtnSig();
    EXPECT_FALSE(dialog.IsEditMode());
    std::vector<Kestrel::CRecordingTime> tuesday;
    // Day index 1 is the same day as Scene(1), where the period was added.
    Stored(7)->GetRecordingTimes(tuesday, 1);
    EXPECT_EQ(1u, tuesday.size());
}

TEST_F(ScheduleWidgetTest, CancelAndCloseGoBackToTheMatchedEntry)
{
    const ScheduleWeek week = WeekOf({{QTime(5, 0), QTime(7, 0), ScheduleTimeItem::Command}});
    Store(5, week);
    {
        ScheduleWidget dialog(0x12, nullptr);
        dialog.SetRecordParameters(week);
        ASSERT_EQ(5, dialog.MatchedTemplate());
        // Only the selection moves away from the matched entry. No period is edited, so cancelling
        // returns to entry 5 without a question.
        Choose(dialog, 8);
        emit dialog.ClickedCancleBtnSig();
        EXPECT_EQ(5, dialog.CurrentTemplate());
        EXPECT_EQ(QDialog::Rejected, dialog.result());
        EXPECT_TRUE(m_questions.isEmpty());
    }
    {
        m_answer = 0;
        ScheduleWidget dialog(0x12, nullptr);
        Choose(dialog, 1000);
        dialog.Ui().m_pScheduleFrame->Scene(0)->AddTimeItem(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::Continuous);
        // The Copy button is enabled only for an editable entry with something selected, and
        // click() on a disabled button does nothing. Hence entry 1000, a period and a selected day
        // come first.
        dialog.Ui().m_pScheduleFrame->OnBtnClickedDay(0);
        dialog.Ui().m_pBtnCopy->click();
        ASSERT_NE(nullptr, dialog.DaySelect());
        dialog.DaySelect()->hide();
        emit dialog.ClickedCloseBtnSig();
        ASSERT_EQ(1, m_questions.size());
        EXPECT_EQ(QStringLiteral("Do you want to change template?"), m_questions.at(0));
        // Answering 0 still ends the dialog as accepted; only the cancel signal above gives
        // Rejected.
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    }
}
// The names of the shipped templates show in the user's language, whole, and stay stored in English,
// also when the user renames another template; a user's own name shows as stored.
TEST_F(ScheduleWidgetTest, ShippedTemplateNamesShowTranslatedAndStayStored)
{
    // Template numbers and the numbers in the names are two apart: number 3 is Template 01 and
    // number 10 is Template 08.
    const std::pair<int, const char*> shipped[] = {
        {0, "All-day Template"}, {1, "Weekday Template"}, {2, "Event Template"},
        {3, "Template 01"},      {10, "Template 08"},
    };
    for (const auto& [number, name] : shipped)
    {
        // Sets the names explicitly, so the test does not depend on what the database held before.
        // The fixture puts the earlier names back.
        Stored(number)->SetTemplateName(name);
    }
    Stored(5)->SetTemplateName("Night shift");
    const QStringList catalogues = ScheduleTestCatalogues::Paths();
    // With no catalogue the loop below would check nothing and the test would pass.
    ASSERT_FALSE(catalogues.isEmpty()) << "no catalogue in " << KESTREL_TRANSLATIONS_DIR;
    for (const QString& path : catalogues)
    {
        // Skipped because each shown name must differ from the stored English one.
        if (path.endsWith(QStringLiteral("/Kestrel_en.qm")))
        {
            continue;
        }
        SCOPED_TRACE(path.toStdString());
        // Lives for one round of the loop, so its destructor takes the catalogue out before the
        // next is installed. It is declared before the dialog and therefore outlives it.
        ScheduleTestCatalogues::CInstalled language;
        ASSERT_TRUE(language.Install(path));
        ScheduleWidget dialog(0x14, nullptr);
        for (const auto& [id, name] : shipped)
        {
            // Not cut by the name editor's limit either.
            const QString shown = Entry(dialog, id)->GetText();
            EXPECT_EQ(shown, ScheduleTemplateNames::Shown(QString::fromUtf8(name))) << "entry " << id;
            EXPECT_NE(shown.toStdString(), name) << "entry " << id;
        }
        EXPECT_EQ(Entry(dialog, 5)->GetText(), QStringLiteral("Night shift"));
    }

    ScheduleTestCatalogues::CInstalled russian;
    ASSERT_TRUE(russian.Install(ScheduleTestCatalogues::Folder().filePath(QStringLiteral("Kestrel_ru.qm"))));
    ScheduleWidget dialog(0x14, nullptr);
    const std::pair<int, const char*> shown[] = {
        {0, "Весь день"}, {1, "Рабочие дни"}, {2, "По событиям"}, {3, "Шаблон 01"}, {10, "Шаблон 08"},
    };
    for (const auto& [id, text] : shown)
    {
        EXPECT_EQ(Entry(dialog, id)->GetText().toStdString(), text) << "entry " << id;
    }
    Choose(dialog, 4);
    dialog.Ui().m_pBtnEditTemp->click();
    ASSERT_TRUE(dialog.IsEditMode());
    Rename(dialog, 4, QStringLiteral("Day shift"));
    emit dialog.ClickedOKBtnSig();
    EXPECT_FALSE(dialog.IsEditMode());
    EXPECT_EQ(Entry(dialog, 3)->GetText().toStdString(), "Шаблон 01");

    std::vector<Kestrel::tagRecordScheduleTemplate> rows;
    // Reads the table rows as well, because the manager's copy in memory could be right while a
    // translated name had been written to the database.
    Kestrel::CRecordScheduleTemplateDataProcess::SelectAll(rows);
    std::map<unsigned, std::string> inDatabase;
    for (const Kestrel::tagRecordScheduleTemplate& row : rows)
    {
        // Rows are keyed by their own number, which need not equal the manager's index; the
        // lookups below therefore go through GetTemplateNo. A row that is not there gives an empty
        // string and fails the comparison.
        inDatabase[row.No] = row.Name;
    }
    for (const auto& [number, name] : shipped)
    {
        EXPECT_EQ(Stored(number)->GetTemplateName(), name);
        EXPECT_EQ(inDatabase[Stored(number)->GetTemplateNo()], name);
    }
    EXPECT_EQ(inDatabase[Stored(4)->GetTemplateNo()], "Day shift");
    EXPECT_EQ(inDatabase[Stored(5)->GetTemplateNo()], "Night shift");
}
}  // namespace
