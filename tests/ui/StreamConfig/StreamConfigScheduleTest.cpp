// The Schedule page against the emulator: the template editors on the record and capture schedules,
// the holiday switch, "Use DVR", the unsaved-changes check, the save of the page's blocks (read
// back through a login of the test's own) and its copies.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstring>
#include <functional>
#include <string>

#include "AdvancedRecordCfg.h"
#include "Channel.h"
#include "NVRMgr.h"
#include "NextModal.h"
#include "RadioEditComb.h"
#include "ScheduleWidget.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"
#include "StreamCfgCopy.h"
#include "StreamConfig.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "TableView.h"
#include "User.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
constexpr uint32_t kSdkError = 17;
constexpr int kHolidayDeviceType = 204;
const std::string kYard = "IPC-Yard-PTZ";
const std::string kGate = "IPC-Gate";
const std::string kLobby = "DVR-Lobby";

// Compares two blocks without their first four bytes, the size field the name refers to. All
// remaining bytes count, padding included, so a block to be filled by a read should start zeroed.
// T must be larger than four bytes, or the length passed to memcmp wraps around.
template <typename T>
bool SameAfterSize(const T& a, const T& b)
{
    return std::memcmp(reinterpret_cast<const char*>(&a) + 4, reinterpret_cast<const char*>(&b) + 4, sizeof(T) - 4) ==
           0;
}

// What the editor was opened with, and how the case answers it.
struct EditorSeen
{
    // Stays false if no editor appears, which is how RunEditor notices that the popup did nothing.
    bool opened = false;
    bool holidayRow = false;
    // The most segments the editor allows in one day.
    int maxItems = 0;
    // Stays empty after a cancel, or when no entry carries the wanted id.
    QString chosen;
};

// Opens the page for the camera of a named device, answers the modal editor and saves. Derived
// fixtures change only Configure, which Options applies to each simulated device. ReadRecord and
// WriteRecord use their own login, so they show what the device holds and not the page's working
// copy.
class SchedulePageTest : public CStreamConfigTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // The lambda reaches Configure through this, so it must run while the fixture is alive and
        // fully constructed. Called during a base constructor, it would find the empty version
        // below instead of the override.
        options.configure = [this](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                Configure(device);
            }
        };
        return options;
    }
    virtual void Configure(devsim::SimDeviceConfig&) const {}

    void OpenSchedule(const std::string& device)
    {
        ASSERT_TRUE(Show(Camera(device)));
        ClickPage(PageSchedule);
        // A click alone does not prove the switch, since a page with unsaved edits asks a question
        // before it is left. A failed ASSERT ends only this helper; the calling test goes on.
        ASSERT_EQ(View()->CurrentPage(), PageSchedule);
    }
    int ChannelOf(const std::string& device) { return Camera(device)->GetChannel()->GetChannelNo(); }
    bool ReadRecord(const std::string& device, NET_KX_RECORD_V30* block)
    {
        return CStreamCfgBusiness::GetRecordParameters(OwnLogin(device), ChannelOf(device), block) == 0;
    }
    // The block is taken by value because the setter wants a pointer to a block it may modify; the
    // caller's copy stays as it was.
    bool WriteRecord(const std::string& device, NET_KX_RECORD_V30 block)
    {
        return CStreamCfgBusiness::SetRecordParameters(OwnLogin(device), ChannelOf(device), &block) == 0;
    }

    // Opens the schedule editor of the combo box; the answer picks the template (accept) or cancels
    // (template < 0).
    EditorSeen RunEditor(QComboBox* box, int templateId)
    {
        EditorSeen seen;
        // The handler has to be registered before showPopup opens the editor. It writes to a local
        // variable by reference, so it must have finished before this method returns.
        KestrelUiTest::OnNextModal(
            [&seen, templateId](QWidget* modal) {
                auto* editor = qobject_cast<ScheduleWidget*>(modal);
                // This leaves only the lambda; opened then stays false and the check after
                // showPopup fails as well.
                ASSERT_NE(editor, nullptr);
                seen.opened = true;
                // Keys 0 to 6 are the days of the week, so a key 7 means that the editor has a
                // holiday row.
                seen.holidayRow = editor->GetRecordParameters().contains(7);
                seen.maxItems = editor->MaxItemNum();
                // The fields above are filled before the cancel, so a cancelled run still reports
                // the row and the limit.
                if (templateId < 0)
                {
                    editor->reject();
                    return;
                }
                for (CRadioEditComb* entry : editor->Ui().Entries())
                {
                    if (entry->GetId() == templateId)
                    {
                        entry->RadioButton()->click();
                        seen.chosen = entry->GetText();
                    }
                }
                // Clicking the button, unlike calling accept(), also runs whatever its handler
                // checks.
                editor->GetConfirmBtn()->click();
            },
            "ScheduleWidget");
        box->showPopup();
        EXPECT_TRUE(seen.opened);
        return seen;
    }
    void Save()
    {
        // The count is taken before the click, so that messages from earlier steps do not end the
        // wait.
        const int told = Told().size();
        View()->Form().m_pbtnScheduleSave->click();
        // A failure adds a message, while a success shows only the notice, so the wait ends on
        // either and gives up after ten seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told || Notice() == "Save successful."; }, 10000));
    }
    // A record block that records nothing and keeps the days.
    static NET_KX_RECORD_V30 NotRecording(uint32_t days = 30)
    {
        // Everything not set below is zero: recording off, no segments and no all-day flags.
        NET_KX_RECORD_V30 block{};
        block.durationDays = days;
        block.postRecordCode = 2;
        return block;
    }
};

// The Yard camera on a device type with holiday schedules, its holidays switched on or off.
class HolidayTest : public SchedulePageTest, public ::testing::WithParamInterface<bool>
{
protected:
    void Configure(devsim::SimDeviceConfig& d) const override
    {
        if (d.name == kYard || d.name == kGate)
        {
            d.deviceType = kHolidayDeviceType;
            // The device type is the same in both runs; only the switch differs, so the test can
            // tell the two conditions apart.
            d.holidays = GetParam();
        }
    }
};

TEST_P(HolidayTest, TheHolidayRowFollowsTheSwitchAndTheBlockIsWritten)
{
    const bool holidays = GetParam();
    // Counting starts before the page opens, because the read checked below happens during the
    // opening.
    CountCommands(kYard);
    OpenSchedule(kYard);
    EXPECT_EQ(Reads(kYard, NET_KX_GET_HOLIDAY_RECORD), 1);
    const tagNET_KX_HOLIDAY_RECORD before = View()->SchedulePage().Blocks().holiday;
    EXPECT_EQ(before.wAllDayRecord, 1) << "the device's holiday records all day";

    // Cancel changes nothing.
    const NET_KX_RECORD_V30 record = View()->SchedulePage().Blocks().record;
    const QString name = View()->Form().m_pcomboBox_RecordSchedule->currentText();
    EXPECT_EQ(RunEditor(View()->Form().m_pcomboBox_RecordSchedule, -1).holidayRow, holidays);
    // The saved record is a copy made before the editor ran; a reference would compare the working
    // block with itself.
    EXPECT_EQ(std::memcmp(&View()->SchedulePage().Blocks().record, &record, sizeof record), 0);
    EXPECT_EQ(View()->Form().m_pcomboBox_RecordSchedule->currentText(), name);

    const EditorSeen seen = RunEditor(View()->Form().m_pcomboBox_RecordSchedule, 1);
    EXPECT_EQ(seen.holidayRow, holidays);
    EXPECT_EQ(View()->Form().m_pcomboBox_RecordSchedule->currentText(), seen.chosen);
    EXPECT_EQ(View()->Form().m_pcomboBox_RecordSchedule->toolTip(), seen.chosen);
    // Without the row the holiday schedule is cleared; with it, it holds what the editor shows.
    const tagNET_KX_HOLIDAY_RECORD& holiday = View()->SchedulePage().Blocks().holiday;
    // The device delivered an all-day flag of 1, so a 0 here shows that accepting the template
    // cleared the holiday schedule.
    if (!holidays)
    {
        EXPECT_EQ(holiday.wAllDayRecord, 0);
        EXPECT_EQ(holiday.struRecordSched[0].byStopHour, 0);
    }
    Save();
    EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
    // The block is written with the switch off too; that is how the cleared schedule reaches the
    // device.
    EXPECT_EQ(Writes(kYard, NET_KX_SET_HOLIDAY_RECORD), 1);
    tagNET_KX_HOLIDAY_RECORD stored{};
    ASSERT_EQ(CStreamCfgBusiness::GetRecordHolidayParameters(OwnLogin(kYard), ChannelOf(kYard), &stored), 0);
    EXPECT_TRUE(SameAfterSize(stored, View()->SchedulePage().Blocks().holiday));
}

// The generator names the runs "off" and "on" instead of numbering them. Such names must be unique
// and may not contain blanks.
INSTANTIATE_TEST_SUITE_P(Switch, HolidayTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "on" : "off"; });

TEST_F(SchedulePageTest, IpDevicesGetFourSegmentsADay)
{
    for (const auto& [device, most] : std::vector<std::pair<std::string, int>>{{kGate, 4}, {kLobby, 8}})
    {
        SCOPED_TRACE(device);
        OpenSchedule(device);
        // Both editors are cancelled, so the page has no edits and the next device opens without a
        // question.
        EXPECT_EQ(RunEditor(View()->Form().m_pcomboBox_RecordSchedule, -1).maxItems, most);
        ASSERT_TRUE(View()->Form().m_pSnapshotScheCmb->isVisible());
        EXPECT_EQ(RunEditor(View()->Form().m_pSnapshotScheCmb, -1).maxItems, most);
    }
}

TEST_F(SchedulePageTest, TheNvrLabelNamesTheRecorderOfTheCamera)
{
    OpenSchedule(kGate);
    EXPECT_EQ(View()->Form().label_NVRName->text(), QStringLiteral("Camera is not added in NVR"));

    // The manager is a singleton that outlives this test, so the recorder added here has to be
    // removed again at the end.
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    const CHandle<CNVR> nvr =
        nvrs->CreateNVRByIP("Recorder", "127.0.0.1", m_core.Sim().Port("NVR-Main"),
                            KestrelUiTest::CCoreFixture::kDeviceUser, KestrelUiTest::CCoreFixture::kDevicePassword);
    ASSERT_FALSE(nvr.IsEmpty());
    // Setting the recorder does not touch the label by itself; the page shows it after the next
    // read.
    Camera(kGate)->GetChannel()->SetNVR(nvr);
    // Another camera and back: the page is read again for the camera.
    ASSERT_TRUE(Show(Camera(kLobby)));
    EXPECT_EQ(View()->Form().label_NVRName->text(), QStringLiteral("Camera is not added in NVR"));
    OpenSchedule(kGate);
    EXPECT_EQ(View()->Form().label_NVRName->text(), QStringLiteral("Recorder"));

    // The camera lets go of the recorder before it is deleted, so the channel keeps no handle to a
    // removed entry.
    Camera(kGate)->GetChannel()->SetNVR(CHandle<CNVR>());
    nvrs->Delete(nvr);
    // Deletion finishes in the background, and waiting for it keeps it from running into the
    // teardown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return nvrs->PendingDeletions() == 0; }, 10000));
}

class PcNvrTest : public SchedulePageTest
{
protected:
    void Configure(devsim::SimDeviceConfig& d) const override
    {
        if (d.name == kYard)
        {
            d.deviceType = kDeviceTypePcNvr;
        }
    }
};

TEST_F(PcNvrTest, AMotionSegmentIsRefusedWithNoChange)
{
    NET_KX_RECORD_V30 block{};
    block.recordEnabled = 1;
    // Day 0, first segment, from 8:00 to 12:00; the fifth value is the record type.
    block.schedule[0][0] = {8, 0, 12, 0, 1, {}};  // motion on this device type
    // The block must be on the device before the page opens, since the page works on what it reads
    // then.
    ASSERT_TRUE(WriteRecord(kYard, block));
    OpenSchedule(kYard);
    const NET_KX_RECORD_V30 before = View()->SchedulePage().Blocks().record;
    const QString name = View()->Form().m_pcomboBox_RecordSchedule->currentText();
    // The custom entry stands for the schedule read from the device, so confirming it submits the
    // motion segment again.
    RunEditor(View()->Form().m_pcomboBox_RecordSchedule, ScheduleWidget::s_iCustomId);
    EXPECT_TRUE(Told().contains(QStringLiteral("Unsupported record type."))) << Told().join("; ").toStdString();
    EXPECT_EQ(std::memcmp(&View()->SchedulePage().Blocks().record, &before, sizeof before), 0);
    EXPECT_EQ(View()->Form().m_pcomboBox_RecordSchedule->currentText(), name);
    // Continuous and event are accepted.
    RunEditor(View()->Form().m_pcomboBox_RecordSchedule, 0);
    // The refusal is not lasting: a template without motion does change the block.
    EXPECT_NE(std::memcmp(&View()->SchedulePage().Blocks().record, &before, sizeof before), 0);
}

TEST_F(SchedulePageTest, UseDvrRecordsAllDayOnACameraThatDoesNotRecord)
{
    struct Row
    {
        const char* name;
        bool recording;
        bool recordRight;
    };
    // Only the first row should get all-day recording. The second already records, and the third
    // lacks the right.
    const Row rows[] = {{"not_recording", false, true}, {"recording", true, true}, {"without_right_203", false, false}};
    CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->SetPermis(5, Camera(kLobby)->GetLSH()));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_RECORD_V30 block = NotRecording();
        block.recordEnabled = row.recording ? 1 : 0;
        // A marker segment on day 2, from 9:00 to 17:00: its stop hour stays 17 if the schedule is
        // kept and becomes 0 if it is replaced.
        block.schedule[2][0] = {9, 0, 17, 0, 0, {}};
        ASSERT_TRUE(WriteRecord(kLobby, block));
        if (!row.recordRight)
        {
            // The device is prepared first; the login changes only for the row without the right.
            ASSERT_TRUE(m_core.LoginAs("Operator 1"));
        }
        // Drops the previous row's window, so the page is opened afresh under the login now in
        // force.
        m_view.reset();
        OpenSchedule(kLobby);
        auto& form = View()->Form();
        EXPECT_EQ(form.m_pcheckBox_DVR->isChecked(), row.recording);
        EXPECT_EQ(form.m_pcheckBox_DVR->isEnabled(), row.recordRight);
        if (!row.recording)
        {
            // setChecked also works on a disabled box, which a click would not, so the row without
            // the right is ticked too and must still keep its schedule.
            form.m_pcheckBox_DVR->setChecked(true);
        }
        EXPECT_TRUE(form.label_98->isEnabled());
        EXPECT_EQ(form.m_pcomboBox_RecordSchedule->isEnabled(), row.recordRight);
        const NET_KX_RECORD_V30& working = View()->SchedulePage().Blocks().record;
        // For the row without the right this is false && ..., in effect: the tick happens, yet the
        // flags stay 0 and the marker stays 17.
        const bool allDay = !row.recording && row.recordRight;
        for (int day = 0; day < 7; ++day)
        {
            EXPECT_EQ(working.allDay[day].allDayRecord, allDay ? 1 : 0) << day;
        }
        EXPECT_EQ(working.schedule[2][0].stopHour, allDay ? 0 : 17);
        if (allDay)
        {
            // Built only to ask for the name of template 0, so the expected text is not fixed
            // here.
            ScheduleWidget names(18, false, nullptr, false);
            EXPECT_EQ(form.m_pcomboBox_RecordSchedule->currentText(), names.GetTempTextByIndex(0));
        }
        form.m_pcheckBox_DVR->setChecked(false);
        EXPECT_FALSE(form.label_98->isEnabled());
        EXPECT_FALSE(form.m_pcomboBox_RecordSchedule->isEnabled());
        // The edits above raise a question on closing, so its answer has to be ready before
        // IsClose.
        AnswerQuestions(0);
        m_view->IsClose();
        // The next row, and the cleanup after the last one, run as the super user again.
        m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser);
    }
}

// Every block the page writes counts as a change, on a device type without holiday schedules too.
TEST_F(SchedulePageTest, EditsOfEveryWrittenBlockAskBeforeLeaving)
{
    // The edit is stored as a function because it must run after the page has been opened for its
    // row.
    struct Row
    {
        const char* name;
        std::function<void()> edit;
        bool asks;
    };
    // The toggles change the state whatever the device delivered, so they are real edits. The
    // untouched page and the cancelled editor are the counterexamples that must not ask.
    const Row rows[] = {
        {"nothing", [] {}, false},
        {"use_dvr", [this] { View()->Form().m_pcheckBox_DVR->toggle(); }, true},
        {"snapshot", [this] { View()->Form().m_pChkBoxSnapshot->toggle(); }, true},
        {"capture_template", [this] { RunEditor(View()->Form().m_pSnapshotScheCmb, 1); }, true},
        {"cancelled_template", [this] { RunEditor(View()->Form().m_pcomboBox_RecordSchedule, -1); }, false},
        {"advanced_record_ok",
         [this] {
             KestrelUiTest::OnNextModal(
                 [](QWidget* modal) {
                     auto* dialog = qobject_cast<AdvancedRecordCfg*>(modal);
                     ASSERT_NE(dialog, nullptr);
                     // Changes the dialog's own record block directly; accept() then hands it back
                     // to the page as the OK button would.
                     dialog->m_recordCfg.durationDays = 3;
                     dialog->accept();
                 },
                 "AdvancedRecordCfg");
             View()->Form().m_pBtnAdvanced->click();
         },
         true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        OpenSchedule(kLobby);
        row.edit();
        AnswerQuestions(0);
        // Drops questions raised earlier, so only the click on the next page is judged.
        m_questions.clear();
        ClickPage(PagePicture);
        EXPECT_EQ(!Questions().isEmpty(), row.asks);
        if (row.asks)
        {
            EXPECT_EQ(Questions().front(), CStreamConfig::PageQuestion(PageSchedule));
        }
        // The page is opened and left once more. Had the answer merely silenced one question, the
        // difference would still be there and ask again.
        ClickPage(PageSchedule);
        m_questions.clear();
        ClickPage(PagePicture);
        EXPECT_TRUE(Questions().isEmpty()) << "Cancel restored the device's blocks";
    }
}

// A block the device refused keeps its device copy: leaving the page still asks.
TEST_F(SchedulePageTest, ARefusedWriteLeavesThePageChanged)
{
    OpenSchedule(kLobby);
    // Only the write command is refused, and only after the page has read its blocks; a failed
    // read would keep the block from being written at all.
    m_core.Sim().Find(kLobby)->SetRefuseConfig(NET_KX_SET_RECORDCFG_V30, kSdkError);
    View()->Form().m_pcheckBox_DVR->toggle();
    Save();
    ASSERT_FALSE(Told().isEmpty());
    EXPECT_TRUE(Told().back().contains(QStringLiteral("Save failed!"))) << Told().back().toStdString();
    AnswerQuestions(0);
    m_questions.clear();
    ClickPage(PagePicture);
    ASSERT_FALSE(Questions().isEmpty());
    EXPECT_EQ(Questions().front(), CStreamConfig::PageQuestion(PageSchedule));
}

TEST_F(SchedulePageTest, SaveWritesThePageBlocksAndTheyShowAgain)
{
    // Starts from a known block that does not record, so the tick below is a real change and the
    // 30 days are known.
    ASSERT_TRUE(WriteRecord(kLobby, NotRecording()));
    CountCommands(kLobby);
    OpenSchedule(kLobby);
    auto& form = View()->Form();
    form.m_pcheckBox_DVR->setChecked(true);
    // The record and capture schedules get different templates, 0 and 1, so mixing up the two
    // combo boxes would show.
    const QString record = RunEditor(form.m_pcomboBox_RecordSchedule, 0).chosen;
    form.m_pChkBoxSnapshot->setChecked(true);
    const QString capture = RunEditor(form.m_pSnapshotScheCmb, 1).chosen;
    EXPECT_EQ(form.m_pSnapshotScheCmb->currentText(), capture);
    Save();
    EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
    EXPECT_EQ(Writes(kLobby, NET_KX_SET_HOLIDAY_RECORD), 0) << "a device type without holidays";
    EXPECT_EQ(Writes(kLobby, NET_KX_SET_STREAM_CABAC), 0) << "unchanged";

    NET_KX_RECORD_V30 stored{};
    ASSERT_TRUE(ReadRecord(kLobby, &stored));
    EXPECT_TRUE(SameAfterSize(stored, View()->SchedulePage().Blocks().record));
    EXPECT_EQ(stored.recordEnabled, 1u);
    // The page did not edit this field. The whole block is sent, so its value must come through
    // the save unharmed.
    EXPECT_EQ(stored.durationDays, 30u);
    tagNET_KX_SCHED_CAPTURECFG sched{};
    ASSERT_EQ(CStreamCfgBusiness::GetSnapshotSchedParameters(OwnLogin(kLobby), ChannelOf(kLobby), &sched), 0);
    EXPECT_TRUE(SameAfterSize(sched, View()->SchedulePage().Blocks().captureSched));
    EXPECT_EQ(sched.byEnable, 1);
    tagNET_KX_JPEG_CAPTURE_CFG jpeg{};
    ASSERT_EQ(CStreamCfgBusiness::GetSnapshotCfgParameters(OwnLogin(kLobby), ChannelOf(kLobby), &jpeg), 0);
    EXPECT_TRUE(SameAfterSize(jpeg, View()->SchedulePage().Blocks().captureCfg));
    // Log rows may arrive late, so they are settled before counting. One save gives one row,
    // although it wrote several blocks.
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(m_core.OperationRowsOfType(601).size(), 1u);

    // Another camera and back: the saved schedules show, and nothing counts as changed.
    AnswerQuestions(0);
    ASSERT_TRUE(Show(Camera(kGate)));
    ASSERT_TRUE(Show(Camera(kLobby)));
    ClickPage(PageSchedule);
    EXPECT_TRUE(form.m_pcheckBox_DVR->isChecked());
    EXPECT_TRUE(form.m_pChkBoxSnapshot->isChecked());
    EXPECT_EQ(form.m_pcomboBox_RecordSchedule->currentText(), record);
    ClickPage(PagePicture);
    EXPECT_TRUE(Questions().isEmpty());
}

// Yard is the source of the copy and Gate its target. Both get the holiday device type, so the
// copy has a holiday block to write as well.
class CopyHolidayTest : public SchedulePageTest
{
protected:
    void Configure(devsim::SimDeviceConfig& d) const override
    {
        if (d.name == kYard || d.name == kGate)
        {
            d.deviceType = kHolidayDeviceType;
        }
        if (d.name == kYard)
        {
            // This camera's device keeps up to 90 days; the copy target up to its 60.
            d.abilityDocuments["ChannelInputAbility"] =
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ChannelInputAbility version=\"2.0\"><channelNO>1"
                "</channelNO><RecordPlan><recorderDuration min=\"0\" max=\"90\"/></RecordPlan></ChannelInputAbility>";
        }
    }
};

TEST_F(CopyHolidayTest, CopiesKeepAtMostSixtyDaysAndARefusedHolidayIsListed)
{
    // 75 days lie between the two limits: allowed on Yard, which keeps up to 90, and too many for
    // a copy.
    ASSERT_TRUE(WriteRecord(kYard, NotRecording(75)));
    OpenSchedule(kYard);
    const QString gateName = QString::fromStdString(Camera(kGate)->GetName());
    KestrelUiTest::OnNextModal(
        [gateName](QWidget* modal) {
            auto* dialog = qobject_cast<StreamCfgCopy*>(modal);
            ASSERT_NE(dialog, nullptr);
            CTableView* table = dialog->Form().m_ptableWidgetStream;
            for (int row = 0; row < table->GetRowCount(); ++row)
            {
                // Sets every row and not just the wanted one, so a box that was already ticked
                // cannot add another target.
                table->SetCheckState(row, 0, table->GetText(row, 0) == gateName);
            }
            dialog->GetConfirmBtn()->click();
        },
        "StreamCfgCopy");
    // This only notes the targets; the copy itself is written during Save, so the refusal set next
    // still takes effect.
    View()->Form().m_pbtnScheduleCopy->click();
    // Gate refuses just the holiday command, so its record block can still arrive while the camera
    // is listed as failed.
    m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_SET_HOLIDAY_RECORD, kSdkError);
    View()->Form().m_pcheckBox_DVR->setChecked(true);
    Save();
    EXPECT_EQ(Told().back().toStdString(),
              "Record configuration Save failed! Failed Camera:" + gateName.toStdString() + " ");
    NET_KX_RECORD_V30 gate{};
    ASSERT_TRUE(ReadRecord(kGate, &gate));
    // The 75 days of the source arrive as 60, and the tick made on the page comes along with them.
    EXPECT_EQ(gate.durationDays, 60u);
    EXPECT_EQ(gate.recordEnabled, 1u);
    NET_KX_RECORD_V30 yard{};
    ASSERT_TRUE(ReadRecord(kYard, &yard));
    EXPECT_EQ(yard.durationDays, 75u);
    // The cap is applied to the copy alone: the device of the current camera and the page both
    // keep 75.
    EXPECT_EQ(View()->SchedulePage().Blocks().record.durationDays, 75u);
    ASSERT_TRUE(m_core.SettleLogs());
    const auto rows = m_core.OperationRowsOfType(601);
    ASSERT_EQ(rows.size(), 1u) << "the current camera only";
    EXPECT_EQ(rows.front().StreamLSH, Camera(kYard)->GetLSH());
}
}  // namespace
}  // namespace StreamConfigTest
