// The Motion page against the emulator: the alarm-output and record-channel tables and their bytes,
// the linkage bits the page does not show, the grid drawn on the playing pane or left as read, the
// save with its holiday block and its failures, and the detection boxes' reactions. Read-backs go
// through a login of the test's own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QTest>

#include <atomic>
#include "Device.h"
#include <cstring>
#include <string>
#include <vector>

#include "Channel.h"
#include "CutTextCheck.h"
#include "NextModal.h"
#include "RadioEditComb.h"
#include "ScheduleWidget.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamConfigCutTexts.h"
#include "StreamConfigTestSupport.h"
#include "StreamPreviewWnd.h"
#include "TableView.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
// The code a refused command answers with. Passing 0 for the same command lifts the refusal again.
constexpr uint32_t kSdkError = 17;
// Given to the Gate together with its holiday flag. The tests that count holiday writes all run
// against that camera.
constexpr int kHolidayDeviceType = 204;
// The Yard camera's type in the base fixture. With it, ticking the detection box leaves the audio,
// email, FTP, monitor and alarm-output boxes disabled.
constexpr int kMatrixEncoderType = 130;
// The operation log type these tests look up: one row after a full save, none after a save that
// failed part way.
constexpr int kMotionLog = 605;
constexpr int kWaitMs = 30000;
const std::string kLobby = "DVR-Lobby";
const std::string kGate = "IPC-Gate";
const std::string kYard = "IPC-Yard-PTZ";
const QString kFailed = QStringLiteral("Motion Detection configuration Save failed!");
const QString kSaved = QStringLiteral("Save successful.");

// Fixture for the page as a user meets it. A test writes a block through its own login, opens the
// page, edits the form, saves, and reads the camera back. Comparing with a separate read keeps the
// page's own working copy from vouching for itself.
class MotionPageTest : public CStreamConfigTest
{
protected:
    // The hook changes the emulator's device list by name, so the three devices differ in
    // channels, type and capability while sharing one set of tests.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& d : config.devices)
            {
                if (d.name == kLobby)
                {
                    // A hybrid recorder: 34 IP channels from number 33 on, IP alarm outputs 0 and 5
                    // assigned, and no FTP upload in its capability.
                    d.ipChannels = 34;
                    d.startDChannel = 33;
                    d.ipSources.assign(34, devsim::SimIpSource{0, kGate, "127.0.0.1", 0, 1, ""});
                    // The position in this list gives the byte index, 32 plus the slot: slot 0 is
                    // byte 32 and slot 5 is byte 37. The {0, 0} slots are unassigned and get no
                    // row in the page's table.
                    d.ipAlarmOutputs = {{1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 1}};
                    d.abilityDocuments["BasicCapability"] =
                        "<BasicCapability><SoftwareCapability><UploadFTP>0</UploadFTP></SoftwareCapability>"
                        "</BasicCapability>";
                }
                if (d.name == kGate)
                {
                    d.deviceType = kHolidayDeviceType;
                    d.holidays = true;
                }
                if (d.name == kYard)
                {
                    d.deviceType = kMatrixEncoderType;
                }
            }
        };
        return options;
    }

    // A failed assertion here leaves this helper but not its caller, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE. Without that they would go on with a page that never opened.
    void OpenMotion(const std::string& device)
    {
        ASSERT_TRUE(Show(Camera(device)));
        ClickPage(PageMotion);
        ASSERT_EQ(View()->CurrentPage(), PageMotion);
        // The page takes the pane's cells once the camera plays.
        ASSERT_TRUE(QTest::qWaitFor([&] { return View()->PreviewWnd()->IsPreviewing(); }, kWaitMs));
    }
    int ChannelOf(const std::string& device) { return Camera(device)->GetChannel()->GetChannelNo(); }
    // The block starts zeroed, and the read is checked with EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    NET_KX_MOTION_V30 ReadMotion(const std::string& device)
    {
        NET_KX_MOTION_V30 block{};
        EXPECT_EQ(CStreamCfgBusiness::GetMotionParameters(OwnLogin(device), ChannelOf(device), &block), 0);
        return block;
    }
    // The block is taken by value because the setter wants a mutable pointer; the caller's copy
    // stays as it was for later comparisons.
    bool WriteMotion(const std::string& device, NET_KX_MOTION_V30 block)
    {
        return CStreamCfgBusiness::SetMotionParameters(OwnLogin(device), ChannelOf(device), &block) == 0;
    }
    // Reads the separate holiday block, which has its own command and is not part of the motion
    // block.
    tagNET_KX_HOLIDAY_HANDLE ReadHoliday(const std::string& device)
    {
        tagNET_KX_HOLIDAY_HANDLE block{};
        EXPECT_EQ(CStreamCfgBusiness::GetMotionHolidayParameters(OwnLogin(device), ChannelOf(device),
                                                                 NET_KX_GET_MOTION_HOLIDAY_HANDLE, &block),
                  0);
        return block;
    }
    // A save ends either in a new message or in the success notice, so the wait accepts both. The
    // test then checks which one it got.
    void Save()
    {
        // Counted before the click, so that messages from earlier steps do not end the wait.
        const int told = Told().size();
        View()->Form().m_pbtnMotionSave->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told || Notice() == kSaved; }, kWaitMs));
    }
    // Tells whether the page counts as changed, by leaving for the Picture page and coming back.
    // This is not a pure query: with the question answered by 0 the pending edit is dropped, so
    // anything that needs the edit has to be checked first.
    bool AsksOnLeaving()
    {
        const int asked = m_questions.size();
        ClickPage(PagePicture);
        const bool ask = m_questions.size() > asked;
        ClickPage(PageMotion);
        return ask;
    }
    // The row of the table whose item data is the index; -1 when none.
    static int RowOf(const CTableView* table, int index)
    {
        // Rows and byte indices differ once unassigned outputs are skipped or IP channels start at
        // 32, so the lookup goes by the index kept in column 0.
        for (int row = 0; row < table->GetRowCount(); ++row)
        {
            if (table->GetUserDefineData(row, 0, Qt::UserRole).toInt() == index)
            {
                return row;
            }
        }
        return -1;
    }
    static bool Checked(const CTableView* table, int row)
    {
        return table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // The week of a block with one span on Monday only.
    static void MondayMorning(NET_KX_MOTION_V30& block)
    {
        // Clearing the whole week first matters, since the block comes from a read and may carry
        // other spans. Then day 0, span 0 becomes 8:00 to 12:00.
        std::memset(block.struAlarmTime, 0, sizeof block.struAlarmTime);
        block.struAlarmTime[0][0] = {8, 0, 12, 0};
    }
    // The pane plays the camera and draws the motion grid for the mouse.
    void DrawOnPane()
    {
        CStreamPreviewWnd* pane = View()->PreviewWnd();
        // Both settings are needed before mouse events are sent: the draw mode selects the motion
        // grid and the flag lets it be edited.
        pane->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MOTION);
        pane->m_bEditEnabled = true;
    }
};

// Runs both directions in one pass: bytes written beforehand must show as ticks, then changed
// ticks must come back as bytes. It covers the jump to index 32 for IP entries and a channel
// beyond the end of the byte array.
TEST_F(MotionPageTest, AlarmOutputsAndRecordChannelsMapToTheirBytes)
{
    // Starting from the device's own block keeps the fields this test does not set at valid
    // values.
    NET_KX_MOTION_V30 block = ReadMotion(kLobby);
    block.dwHandleType = NET_KX_LINK_ALARMOUT;
    // Byte 37 is IP output slot 5, which is the fourth table row.
    block.byRelAlarmOut[37] = 1;
    // Byte 1 is the second analog camera. Byte 63 is IP channel 32, the last one with a byte,
    // since IP channels start at 32.
    block.byRelRecordChan[1] = 1;
    block.byRelRecordChan[63] = 1;
    // Written before the page opens, because the page shows what it read on opening.
    ASSERT_TRUE(WriteMotion(kLobby, block));
    AnswerQuestions(0);
    ASSERT_NO_FATAL_FAILURE(OpenMotion(kLobby));
    auto& form = View()->Form();
    // With the detection box off the lists are disabled, and the check further down that the
    // output list follows its own box would prove nothing.
    form.m_pcheckBox_Motion->setChecked(true);

    // Two analog outputs, then IP outputs 0 and 5 as indices 32 and 37, named by their IP channel.
    const CTableView* outputs = form.m_ptableWidget_Motion_Alarmout;
    ASSERT_EQ(outputs->GetRowCount(), 4);
    EXPECT_EQ(outputs->GetText(0, 0), "A->1");
    EXPECT_EQ(outputs->GetText(1, 0), "A->2");
    EXPECT_EQ(outputs->GetText(2, 0), "D1->1");
    EXPECT_EQ(outputs->GetText(3, 0), "D2->1");
    EXPECT_EQ(RowOf(outputs, 32), 2);
    EXPECT_EQ(RowOf(outputs, 37), 3);
    EXPECT_FALSE(Checked(outputs, 2));
    EXPECT_TRUE(Checked(outputs, 3));

    // Four cameras and 34 IP cameras; the 33rd IP channel on has index 64 and more: shown unchecked.
    const CTableView* channels = form.m_ptableWidget_Motion_Record;
    // The IP cameras begin at row 4, so index 32 is on row 4 and index 64 on row 36, which reads
    // "IP Camera33".
    ASSERT_EQ(channels->GetRowCount(), 4 + 34);
    EXPECT_EQ(channels->GetText(4, 0), "IP Camera01");
    const int last = RowOf(channels, 63);
    const int past = RowOf(channels, 64);
    // Stop here if a row is missing; the later checks would otherwise use -1 as a row number.
    ASSERT_GE(last, 0);
    ASSERT_GE(past, 0);
    EXPECT_EQ(channels->GetText(past, 0), "IP Camera33");
    EXPECT_TRUE(Checked(channels, last));
    EXPECT_TRUE(Checked(channels, RowOf(channels, 1)));
    EXPECT_FALSE(Checked(channels, past));

    // The list follows its box.
    EXPECT_TRUE(outputs->isEnabled());
    form.m_pcheckBox_Motion_Alarmout->setChecked(false);
    EXPECT_FALSE(outputs->isEnabled());
    form.m_pcheckBox_Motion_Alarmout->setChecked(true);
    EXPECT_TRUE(outputs->isEnabled());

    // Swaps the two IP outputs: byte 32 goes on and byte 37 goes off, so a stale byte or a wrong
    // offset would show in the list collected below.
    form.m_ptableWidget_Motion_Alarmout->SetCheckState(2, 0, true);
    form.m_ptableWidget_Motion_Alarmout->SetCheckState(3, 0, false);
    // Ticks the channel at index 64. The save still has to succeed and must not put this tick into
    // another channel's byte.
    form.m_ptableWidget_Motion_Record->SetCheckState(past, 0, true);
    form.m_ptableWidget_Motion_Record->SetCheckState(RowOf(channels, 1), 0, false);
    form.m_ptableWidget_Motion_Record->SetCheckState(RowOf(channels, 32), 0, true);  // IP channel 1
    Save();
    EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
    const NET_KX_MOTION_V30 stored = ReadMotion(kLobby);
    std::vector<int> triggered;
    for (int i = 0; i < NET_KX_MAX_TRIGGER_OUT; ++i)
    {
        if (stored.byRelAlarmOut[i] != 0)
        {
            triggered.push_back(i);
        }
    }
    EXPECT_EQ(triggered, std::vector<int>{32});
    std::vector<int> recorded;
    for (int i = 0; i < NET_KX_MAX_RECORD_CHAN; ++i)
    {
        if (stored.byRelRecordChan[i] != 0)
        {
            recorded.push_back(i);
        }
    }
    // Byte 1 was unticked, 32 was ticked and 63 was left alone.
    EXPECT_EQ(recorded, (std::vector<int>{32, 63})) << "index 64 has no byte";
    EXPECT_EQ(stored.byEnableHandleMotion, 1);
    // The tick at index 64 cannot be stored, and yet it must not leave the page looking changed
    // after a good save.
    EXPECT_FALSE(AsksOnLeaving());
}

// Bits without a visible box must pass through a save untouched, while visible boxes decide their
// own. The two cameras get the same start value and the same clicks, so the differing result comes
// from the FTP box alone.
TEST_F(MotionPageTest, UnshownBitsSurviveAndTheLowestSensitivityIsStoredAs255)
{
    // The Lobby's capability has no FTP upload: its box is hidden and 0x200 is the device's.
    // The Gate offers it: the box owns the bit.
    struct Row
    {
        const std::string device;
        bool ftpShown;
        uint32_t stored;
    };
    // Both start with 0x80000240 plus audio and center. Audio is unticked and email ticked on
    // both. The Lobby keeps 0x200; the Gate, whose FTP box is shown and unticked, ends with
    // 0x80000040 plus email and center.
    const Row rows[] = {{kLobby, false, 0x80000240u | NET_KX_LINK_EMAIL | NET_KX_LINK_CENTER},
                        {kGate, true, 0x80000040u | NET_KX_LINK_EMAIL | NET_KX_LINK_CENTER}};
    AnswerQuestions(0);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.device);
        NET_KX_MOTION_V30 block = ReadMotion(row.device);
        block.dwHandleType = 0x80000240u | NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER;
        ASSERT_TRUE(WriteMotion(row.device, block));
        ASSERT_NO_FATAL_FAILURE(OpenMotion(row.device));
        auto& form = View()->Form();
        EXPECT_EQ(form.m_pPicToFtpMotionCheck->isVisible(), row.ftpShown);
        EXPECT_TRUE(form.m_pcheckBox_Motion_Audio->isChecked());
        form.m_pcheckBox_Motion_Audio->setChecked(false);
        form.m_pcheckBox_Motion_Email->setChecked(true);
        // Done on the Lobby as well, where the box is hidden. Its state must not clear the
        // device's bit there.
        form.m_pPicToFtpMotionCheck->setChecked(false);
        // The Motion page's range; its lowest position means off.
        form.m_pSlider_Sensitivity->setRange(-1, 5);
        form.m_pSlider_Sensitivity->setValue(-1);
        Save();
        EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
        const NET_KX_MOTION_V30 stored = ReadMotion(row.device);
        // The message prints the stored value in hex so a wrong bit can be read off directly.
        EXPECT_EQ(stored.dwHandleType, row.stored) << std::hex << stored.dwHandleType;
        EXPECT_EQ(stored.byMotionSensitive, 255);
    }
}

// A PC-based NVR: the monitor warning is hidden and never set by the page.
class PcNvrMotionTest : public MotionPageTest
{
protected:
    // Builds on the parent's options and changes nothing but the Yard's type.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = MotionPageTest::Options();
        // Copied before the member is replaced, and captured by value below, because the new
        // function calls the old one after this method has returned.
        const auto base = options.configure;
        options.configure = [base](devsim::SimConfig& config) {
            // The parent's step has to run first: it sets the Yard to the matrix encoder type,
            // which the loop below then replaces.
            base(config);
            for (devsim::SimDeviceConfig& d : config.devices)
            {
                if (d.name == kYard)
                {
                    d.deviceType = kDeviceTypePcNvr;
                }
            }
        };
        return options;
    }
};

// The opposite of the hidden FTP box: here a hidden box's bit is removed by the save, even though
// the camera had it set and the box is still ticked.
TEST_F(PcNvrMotionTest, TheMonitorWarningIsNeverSet)
{
    NET_KX_MOTION_V30 block = ReadMotion(kYard);
    // Audio is set next to the monitor bit to show that the save drops that one bit and not the
    // whole linkage value.
    block.dwHandleType = NET_KX_LINK_MONITOR | NET_KX_LINK_AUDIO;
    ASSERT_TRUE(WriteMotion(kYard, block));
    AnswerQuestions(0);
    ASSERT_NO_FATAL_FAILURE(OpenMotion(kYard));
    auto& form = View()->Form();
    EXPECT_FALSE(form.m_pcheckBox_Motion_Monitor->isVisible());
    EXPECT_TRUE(form.m_pcheckBox_Motion_Monitor->isChecked()) << "the hidden box shows the bit";
    Save();
    EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
    EXPECT_EQ(ReadMotion(kYard).dwHandleType, static_cast<uint32_t>(NET_KX_LINK_AUDIO));
}

// The pane's cells count only while it plays. With the preview stopped the save must send the grid
// read from the camera.
TEST_F(MotionPageTest, WithThePreviewStoppedTheGridStaysAsRead)
{
    const NET_KX_MOTION_V30 before = ReadMotion(kLobby);
    AnswerQuestions(0);
    ASSERT_NO_FATAL_FAILURE(OpenMotion(kLobby));
    CStreamPreviewWnd* pane = View()->PreviewWnd();
    pane->StopPreview();
    // The cells are changed only after the pane reports that it has stopped, so the save cannot
    // still see a playing pane.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->IsPreviewing(); }, kWaitMs));
    // Turns every cell of the pane on, so that a grid wrongly taken from the pane would differ
    // from the one read before.
    pane->SetAllMotionCellEnable(true);
    // A change that must arrive. The enable byte checked at the end proves that the save did write
    // the block, so the unchanged grid is not just a save that never happened.
    View()->Form().m_pcheckBox_Motion->setChecked(true);
    Save();
    EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
    const NET_KX_MOTION_V30 stored = ReadMotion(kLobby);
    EXPECT_EQ(std::memcmp(stored.byMotionScope, before.byMotionScope, sizeof before.byMotionScope), 0);
    EXPECT_EQ(stored.byEnableHandleMotion, 1);
}

// The full path of a good save: grid, sensitivity, linkage and week in the motion block, then the
// holiday block, then one log row. After that the page counts as unchanged.
TEST_F(MotionPageTest, TheSaveReachesTheCameraWithItsHolidayRow)
{
    AnswerQuestions(0);
    ASSERT_NO_FATAL_FAILURE(OpenMotion(kGate));
    auto& form = View()->Form();
    form.m_pcheckBox_Motion->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(DrawOnPane());
    // Every cell off, then rows 1 to 3 and columns 1 to 4 drawn with the mouse.
    CStreamPreviewWnd* pane = View()->PreviewWnd();
    pane->SetAllMotionCellEnable(false);
    // Cells are 16 pixels wide and high, and adding 8 hits the middle. The drag goes from (24,
    // 24), row 1 and column 1, to (72, 56), row 3 and column 4, which covers 12 cells.
    QTest::mousePress(pane, Qt::LeftButton, Qt::NoModifier, QPoint(1 * 16 + 8, 1 * 16 + 8));
    QTest::mouseMove(pane, QPoint(4 * 16 + 8, 3 * 16 + 8));
    QTest::mouseRelease(pane, Qt::LeftButton, Qt::NoModifier, QPoint(4 * 16 + 8, 3 * 16 + 8));
    form.m_pSlider_Sensitivity->setRange(-1, 5);
    form.m_pSlider_Sensitivity->setValue(4);
    form.m_pcheckBox_Motion_Email->setChecked(true);

    // A template with its holiday row, chosen in the pop-up.
    QString chosen;
    bool holidayRow = false;
    // Registered before the pop-up is opened, since the handler has to act on the dialog while the
    // call that shows it is still running.
    KestrelUiTest::OnNextModal(
        [&](QWidget* modal) {
            auto* editor = qobject_cast<ScheduleWidget*>(modal);
            // This assertion leaves the handler, not the test. The chosen text then stays empty
            // and the check after the pop-up stops the test.
            ASSERT_NE(editor, nullptr);
            // Rows 0 to 6 are the weekdays, so key 7 is the holiday row.
            holidayRow = editor->GetRecordParameters().contains(7);
            for (CRadioEditComb* entry : editor->Ui().Entries())
            {
                if (entry->GetId() == 2)
                {
                    entry->RadioButton()->click();
                    chosen = entry->GetText();
                }
            }
            editor->GetConfirmBtn()->click();
        },
        "ScheduleWidget");
    form.m_pcomboBox_MotionSchedule->showPopup();
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_TRUE(holidayRow);
    EXPECT_EQ(form.m_pcomboBox_MotionSchedule->currentText(), chosen);
    // Both working copies are taken before the save, so the camera's blocks are compared with what
    // the page held when the button was clicked.
    const NET_KX_MOTION_V30 edited = View()->MotionWorkingCopy();
    const tagNET_KX_HOLIDAY_HANDLE holiday = View()->MotionHolidayWorkingCopy();

    // Counting starts here so that the number of holiday writes belongs to this save.
    CountCommands(kGate);
    Save();
    EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
    EXPECT_EQ(Writes(kGate, NET_KX_SET_MOTION_HOLIDAY_HANDLE), 1);
    const NET_KX_MOTION_V30 stored = ReadMotion(kGate);
    // Goes through the whole array of 64 by 96 cells, so stray cells outside the drawn rectangle
    // fail too.
    for (int r = 0; r < 64; ++r)
    {
        for (int c = 0; c < 96; ++c)
        {
            const bool drawn = r >= 1 && r <= 3 && c >= 1 && c <= 4;
            ASSERT_EQ(stored.byMotionScope[r][c], drawn ? 1 : 0) << r << "," << c;
        }
    }
    EXPECT_EQ(stored.byMotionSensitive, 4);
    EXPECT_EQ(stored.byEnableHandleMotion, 1);
    // Audio and center were already set on the camera; email is the one box this test ticked.
    EXPECT_EQ(stored.dwHandleType, static_cast<uint32_t>(NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER | NET_KX_LINK_EMAIL));
    EXPECT_EQ(std::memcmp(stored.struAlarmTime, edited.struAlarmTime, sizeof edited.struAlarmTime), 0);
    const tagNET_KX_HOLIDAY_HANDLE storedHoliday = ReadHoliday(kGate);
    EXPECT_EQ(std::memcmp(storedHoliday.struAlarmTime, holiday.struAlarmTime, sizeof holiday.struAlarmTime), 0);
    // Log rows have to settle before they are counted, or a late row would be missed.
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(m_core.OperationRowsOfType(kMotionLog).size(), 1u);
    EXPECT_FALSE(AsksOnLeaving());
}

// The motion block is written first, and its failure ends the save. Neither the holiday block nor
// a log row may follow, and the edit stays pending.
TEST_F(MotionPageTest, ARefusedMotionWriteStopsBeforeTheHolidayWriteAndTheLog)
{
    AnswerQuestions(0);
    ASSERT_NO_FATAL_FAILURE(OpenMotion(kGate));
    View()->Form().m_pcheckBox_Motion->setChecked(true);
    CountCommands(kGate);
    // Set after the page has opened and for the write command alone, so that loading the page and
    // the later read-back work as usual.
    m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_SET_PICCFG_V30, kSdkError);
    Save();
    m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_SET_PICCFG_V30, 0);
    EXPECT_TRUE(Told().contains(kFailed)) << Told().join("; ").toStdString();
    EXPECT_NE(Notice(), kSaved);
    EXPECT_EQ(Writes(kGate, NET_KX_SET_MOTION_HOLIDAY_HANDLE), 0);
    EXPECT_EQ(ReadMotion(kGate).byEnableHandleMotion, 0);
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_TRUE(m_core.OperationRowsOfType(kMotionLog).empty());
    // Must come before the last check: leaving the page is what drops the edit and brings the box
    // back to the camera's state.
    EXPECT_TRUE(AsksOnLeaving());
    EXPECT_FALSE(View()->Form().m_pcheckBox_Motion->isChecked()) << "the edit was dropped on leaving";
}

// If the read failed the page has no real settings in hand, and writing its block would replace
// the camera's grid and sensitivity. The save has to report failure without sending either block.
TEST_F(MotionPageTest, ABlockThatWasNotReadIsNeverWritten)
{
    devsim::CSimDevice* gate = m_core.Sim().Find(kGate);
    // Refused before the page opens, because that is when it reads the block, and lifted
    // afterwards so that the test's own read works.
    gate->SetRefuseConfig(NET_KX_GET_PICCFG_V30, kSdkError);
    AnswerQuestions(0);
    ASSERT_NO_FATAL_FAILURE(OpenMotion(kGate));
    gate->SetRefuseConfig(NET_KX_GET_PICCFG_V30, 0);
    EXPECT_FALSE(AsksOnLeaving()) << "nothing to compare";
    View()->Form().m_pcheckBox_Motion->setChecked(true);
    CountCommands(kGate);
    Save();
    EXPECT_TRUE(Told().contains(kFailed)) << Told().join("; ").toStdString();
    EXPECT_EQ(Writes(kGate, NET_KX_SET_PICCFG_V30), 0);
    EXPECT_EQ(Writes(kGate, NET_KX_SET_MOTION_HOLIDAY_HANDLE), 0);
    const NET_KX_MOTION_V30 stored = ReadMotion(kGate);
    // The values the emulator's camera started with; the test itself has written nothing to it.
    EXPECT_EQ(stored.byMotionSensitive, 2) << "the camera keeps its settings";
    EXPECT_EQ(stored.byMotionScope[6][5], 1);
}

// A failure between the two writes. The motion block gets through and the holiday block does not,
// and the save as a whole must count as failed: no notice, no log row, and the page still changed.
TEST_F(MotionPageTest, TheLoginDroppedAsTheHolidayRowArrivesLeavesThePageChanged)
{
    AnswerQuestions(0);
    ASSERT_NO_FATAL_FAILURE(OpenMotion(kGate));
    View()->Form().m_pcheckBox_Motion->setChecked(true);
    std::atomic<int> holidayWrites{0};
    m_core.Sim().Find(kGate)->SetConfigWriteHook([&holidayWrites](uint32_t command, int) {
        // Returning false lets a command pass. Returning true at the holiday command makes the
        // login drop at that moment.
        if (command != NET_KX_SET_MOTION_HOLIDAY_HANDLE)
        {
            return false;
        }
        ++holidayWrites;
        return true;
    });
    m_counts[kGate] = std::make_shared<Counts>();  // the hook is cleared at the end
    Save();
    // Exactly one attempt: the save must not send the holiday row again after the drop.
    EXPECT_EQ(holidayWrites.load(), 1);
    EXPECT_TRUE(Told().contains(kFailed)) << Told().join("; ").toStdString();
    EXPECT_NE(Notice(), kSaved);
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_TRUE(m_core.OperationRowsOfType(kMotionLog).empty());
    // The page is asked about once its device is back.
    CHandle<CDevice> device = m_core.Device(kGate);
    // Each poll logs in again if the device is still out and then looks once more, so the wait
    // ends as soon as one attempt succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->IsLogin() || (device->Login(), device->IsLogin()); }, kWaitMs));
    EXPECT_TRUE(AsksOnLeaving());
}

// Unticks and ticks the detection box and checks what follows: which controls are enabled, and
// whether the week is replaced by all day. The camera's stored enable value decides about the
// week, so the Gate is run with both values.
TEST_F(MotionPageTest, DetectionBoxReactions)
{
    struct Row
    {
        const char* name;
        std::string device;
        uint8_t enabled;  // the camera's motion handling
        bool allDay;      // ticking arms the whole week
        bool limitedEnabled;
    };
    const Row rows[] = {
        {"off_gets_all_day", kGate, 0, true, true},
        {"on_keeps_its_week", kGate, 1, false, true},
        {"matrix_encoder_keeps_limited_boxes_off", kYard, 0, true, false},
    };
    // Made just to learn the text of the first template, which the combo box must show once the
    // whole week is armed.
    ScheduleWidget templates(0x20 | 0x2, false, nullptr, false);
    const QString first = templates.GetTempTextByIndex(0);
    AnswerQuestions(0);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_MOTION_V30 block = ReadMotion(row.device);
        block.byEnableHandleMotion = row.enabled;
        // Alarm output is the one linkage set, so its box opens ticked and the list can be
        // expected to come on with the detection box.
        block.dwHandleType = NET_KX_LINK_ALARMOUT;
        MondayMorning(block);
        ASSERT_TRUE(WriteMotion(row.device, block));
        // Two rows use the same camera. A new view makes the page read the block just written
        // instead of keeping the previous row's state.
        m_view.reset();
        ASSERT_NO_FATAL_FAILURE(OpenMotion(row.device));
        auto& form = View()->Form();
        const QList<QWidget*> always{form.label_22,
                                     form.label_74,
                                     form.label_75,
                                     form.m_pcomboBox_MotionSchedule,
                                     form.m_pcheckBox_Motion_Upcenter,
                                     form.m_ptableWidget_Motion_Record};
        const QList<QWidget*> limited{form.m_pcheckBox_Motion_Audio, form.m_pcheckBox_Motion_Email,
                                      form.m_pPicToFtpMotionCheck, form.m_pcheckBox_Motion_Monitor,
                                      form.m_pcheckBox_Motion_Alarmout};
        // Unticked, every control of the page is off.
        EXPECT_EQ(form.m_pcheckBox_Motion->isChecked(), row.enabled != 0);
        form.m_pcheckBox_Motion->setChecked(false);
        for (QWidget* widget : always + limited + QList<QWidget*>{form.m_ptableWidget_Motion_Alarmout})
        {
            EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
        }
        // Kept for the row whose week must not change: the combo box has to show the same text
        // after ticking.
        const QString shownTemplate = form.m_pcomboBox_MotionSchedule->currentText();
        // Ticked: the working block's enable value decides about the week.
        form.m_pcheckBox_Motion->setChecked(true);
        for (QWidget* widget : always)
        {
            EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
        }
        for (QWidget* widget : limited)
        {
            EXPECT_EQ(widget->isEnabled(), row.limitedEnabled) << widget->objectName().toStdString();
        }
        EXPECT_TRUE(form.m_ptableWidget_Motion_Alarmout->isEnabled()) << "its box is ticked";
        // A reference, so it shows the page's block after the click. The copy below is the one
        // that gets altered.
        const NET_KX_MOTION_V30& working = View()->MotionWorkingCopy();
        NET_KX_MOTION_V30 expected = working;
        if (row.allDay)
        {
            std::memset(expected.struAlarmTime, 0, sizeof expected.struAlarmTime);
            for (auto& day : expected.struAlarmTime)
            {
                // With the rest zeroed, each day's first span runs from 0:00 to 24:00.
                day[0].byStopHour = 24;
            }
            EXPECT_EQ(form.m_pcomboBox_MotionSchedule->currentText(), first);
            EXPECT_EQ(form.m_pcomboBox_MotionSchedule->toolTip(), first);
        }
        else
        {
            // The camera had motion on, so the Monday span survives the box being turned off and
            // on again.
            MondayMorning(expected);
            EXPECT_EQ(form.m_pcomboBox_MotionSchedule->currentText(), shownTemplate);
        }
        EXPECT_EQ(std::memcmp(working.struAlarmTime, expected.struAlarmTime, sizeof expected.struAlarmTime), 0);

        // Unticking "Trigger Alarm Output" turns the list off; the detection box brings it back
        // only with that box ticked.
        form.m_pcheckBox_Motion_Alarmout->setChecked(false);
        EXPECT_FALSE(form.m_ptableWidget_Motion_Alarmout->isEnabled());
        form.m_pcheckBox_Motion->setChecked(false);
        form.m_pcheckBox_Motion->setChecked(true);
        EXPECT_FALSE(form.m_ptableWidget_Motion_Alarmout->isEnabled());
    }
}

// Runs the cut-text check with the detection and alarm-output boxes ticked, on the two devices
// whose pages differ most in lists and boxes.
TEST_F(MotionPageTest, EveryTextShowsWholeAt1024x768)
{
    // A copy of the shared exceptions, to which this page adds its own label.
    QList<KestrelUiTest::CCutTextException> known = StreamConfigCutTexts::kFixedTooSmall;
    known.append({"QLabel#m_pMotionInfoLabel", nullptr, "the page's explanation in a label fixed at 600 x 60"});
    AnswerQuestions(0);
    // The Lobby with its output and camera lists, the Gate with the FTP box.
    for (const std::string& device : {kLobby, kGate})
    {
        SCOPED_TRACE(device);
        ASSERT_NO_FATAL_FAILURE(OpenMotion(device));
        View()->Form().m_pcheckBox_Motion->setChecked(true);
        View()->Form().m_pcheckBox_Motion_Alarmout->setChecked(true);
        KestrelUiTest::ExpectNoCutTexts(View(), known);
        // Screenshots are optional: with the variable unset or empty nothing is written. Otherwise
        // each device gives one file, such as motion-DVR-Lobby.png.
        const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            View()->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/motion-%1.png").arg(device.c_str()));
        }
    }
}
}  // namespace
}  // namespace StreamConfigTest
