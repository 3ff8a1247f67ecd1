// The Tampering and Video Loss pages against the emulator: what each save stores (read back through
// a login of the test's own), the holiday rows on a holiday device type, a refused write, and the
// reactions of the detection and alarm-output boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSlider>
#include <QtTest/QTest>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CutTextCheck.h"
#include "NextModal.h"
#include "RadioEditComb.h"
#include "ScheduleWidget.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamConfigCutTexts.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "StreamPreviewWnd.h"
#include "TableView.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
constexpr uint32_t kSdkError = 17;
// Options() gives this type to kGate and turns its holidays on. The holiday case runs on kLobby
// too, as the device that must not get a holiday row.
constexpr int kHolidayDeviceType = 204;
constexpr int kMatrixEncoderType = 130;
const std::string kLobby = "DVR-Lobby";    // two alarm outputs, IP outputs 0 and 5 assigned
const std::string kGate = "IPC-Gate";      // a holiday device type, holidays on
const std::string kYard = "IPC-Yard-PTZ";  // a PC-based NVR, or a matrix encoder

using Week = NET_KX_SCHEDTIME_ARM[7][8];

// A whole day has to be one span ending at hour 24, so 0:00 to 23:59 does not pass. The spans
// after the first must be empty, and one failing day rejects the week.
bool IsAllDay(const Week& week)
{
    for (const auto& day : week)
    {
        if (day[0].byStartHour != 0 || day[0].byStartMin != 0 || day[0].byStopHour != 24 || day[0].byStopMin != 0)
        {
            return false;
        }
        for (int span = 1; span < 8; ++span)
        {
            if (day[span].byStartHour != 0 || day[span].byStopHour != 0 || day[span].byStopMin != 0)
            {
                return false;
            }
        }
    }
    return true;
}

// One page as the cases drive it: its widgets and its block at the device (read and written
// through the test's own login). The block is handled as the tampering part's fields where they
// share a meaning: enable, linkage, triggers and the week.
struct AlarmBlock
{
    // The two parts keep this value in fields of their own types, so it is held here in a wide
    // form and Writer casts it back.
    uint32_t enable = 0;
    uint32_t linkage = 0;
    uint8_t trigger[NET_KX_MAX_TRIGGER_OUT]{};
    Week week{};
};

// Holds what differs between the pages, so that one test body can run on both. The widgets are
// kept as functions of the form and not as pointers, because the tests drop the view and open a
// new one, which brings new widgets each time.
struct PageDriver
{
    const char* name;
    int page;
    // Selects the operation log rows that a save of this page would write; the failure cases
    // expect none.
    int logType;
    // The page's own commands for the holiday row. The main block of both pages goes through the
    // common PICCFG commands instead.
    uint32_t holidayGet;
    uint32_t holidaySet;
    QString title;
    std::function<QCheckBox*(KestrelUiForMac::Ui_CStreamConfigClass&)> enable;
    std::function<QCheckBox*(KestrelUiForMac::Ui_CStreamConfigClass&)> alarmOut;
    std::function<QCheckBox*(KestrelUiForMac::Ui_CStreamConfigClass&)> monitor;
    std::function<CTableView*(KestrelUiForMac::Ui_CStreamConfigClass&)> outputs;
    std::function<QComboBox*(KestrelUiForMac::Ui_CStreamConfigClass&)> schedule;
    std::function<QPushButton*(KestrelUiForMac::Ui_CStreamConfigClass&)> save;
    std::function<bool(int login, int channel, AlarmBlock*)> read;
    std::function<bool(int login, int channel, const AlarmBlock&)> write;
};

using Reading = std::function<bool(int login, int channel, AlarmBlock*)>;
using Writing = std::function<bool(int login, int channel, const AlarmBlock&)>;

// The shared fields of a part, read and written through the part's wrappers.
template <typename Block, typename Enable>
Reading Reader(int (*get)(int, int, Block*), Enable Block::*enable)
{
    // The wrapper and the enable field are captured by value, so the returned function needs
    // nothing from this call. When the read fails it returns false before touching out.
    return [get, enable](int login, int channel, AlarmBlock* out) {
        Block b{};
        if (get(login, channel, &b) != 0)
        {
            return false;
        }
        out->enable = b.*enable;
        out->linkage = b.dwHandleType;
        std::memcpy(out->trigger, b.byRelAlarmOut, sizeof out->trigger);
        std::memcpy(out->week, b.struAlarmTime, sizeof out->week);
        return true;
    };
}

template <typename Block, typename Enable>
Writing Writer(int (*get)(int, int, Block*), int (*set)(int, int, Block*), Enable Block::*enable)
{
    return [get, set, enable](int login, int channel, const AlarmBlock& in) {
        Block b{};
        // The block is read first and written back whole. Fields without a place in AlarmBlock,
        // such as the tampering area, thus keep the device's values instead of being zeroed by a
        // case that only wants another week.
        if (get(login, channel, &b) != 0)
        {
            return false;
        }
        b.*enable = static_cast<Enable>(in.enable);
        b.dwHandleType = in.linkage;
        std::memcpy(b.byRelAlarmOut, in.trigger, sizeof in.trigger);
        std::memcpy(b.struAlarmTime, in.week, sizeof in.week);
        return set(login, channel, &b) == 0;
    };
}

const PageDriver& Tampering()
{
    // A function's static is built on first use, so it exists by the time kPages takes its address
    // during start-up, whatever the order of the definitions.
    static const PageDriver driver{
        "tampering",
        PageTampering,
        606,
        NET_KX_GET_HIDE_HOLIDAY_HANDLE,
        NET_KX_SET_HIDE_HOLIDAY_HANDLE,
        QStringLiteral("Tampering Detection configuration"),
        [](auto& f) { return f.m_pcheckBox_Cover; },
        [](auto& f) { return f.m_pcheckBox_Cover_Alarmout; },
        [](auto& f) { return f.m_pcheckBox_Cover_Monitor; },
        [](auto& f) { return f.m_ptableWidget_Cover_Alarmout; },
        [](auto& f) { return f.m_pcomboBox_CoverSchedule; },
        [](auto& f) { return f.m_pbtnCoverSave; },
        Reader(&CStreamCfgBusiness::GetCoverParameters, &NET_KX_HIDEALARM_V30::dwEnableHideAlarm),
        Writer(&CStreamCfgBusiness::GetCoverParameters, &CStreamCfgBusiness::SetCoverParameters,
               &NET_KX_HIDEALARM_V30::dwEnableHideAlarm)};
    return driver;
}

const PageDriver& VideoLoss()
{
    static const PageDriver driver{
        "video_loss",
        PageVideoLoss,
        607,
        NET_KX_GET_VILOST_HOLIDAY_HANDLE,
        NET_KX_SET_VILOST_HOLIDAY_HANDLE,
        QStringLiteral("Video Loss Detection configuration"),
        [](auto& f) { return f.m_pcheckBox_VideoLoss; },
        [](auto& f) { return f.m_pcheckBox_VideoLoss_Alarmout; },
        [](auto& f) { return f.m_pcheckBox_VideoLoss_Monitor; },
        [](auto& f) { return f.m_ptableWidget_VideoLoss_Alarmout; },
        [](auto& f) { return f.m_pcomboBox_VideoLossSchedule; },
        [](auto& f) { return f.m_pbtnVideoLossSave; },
        Reader(&CStreamCfgBusiness::GetVideoLossParameters, &NET_KX_VILOST_V30::byEnableHandleVILost),
        Writer(&CStreamCfgBusiness::GetVideoLossParameters, &CStreamCfgBusiness::SetVideoLossParameters,
               &NET_KX_VILOST_V30::byEnableHandleVILost)};
    return driver;
}

const PageDriver* const kPages[] = {&Tampering(), &VideoLoss()};

// Reaches each simulated device on two separate paths: the view under test, driven through its
// widgets, and the test's own login, which prepares and reads back the stored blocks. A typical
// case stores a block, drops the view, opens the page, changes something, saves, and compares what
// the device then holds.
class AlarmPagesTest : public CStreamConfigTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // The function reads m_yardType when it runs, not when it is made here, so a derived
        // fixture must have set the type by then.
        options.configure = [this](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& d : config.devices)
            {
                if (d.name == kLobby)
                {
                    d.ipChannels = 1;
                    // Only slots 0 and 5 get a device, so they alone become rows, with trigger
                    // bytes 32 and 37. The gap between them checks that a row carries its slot and
                    // not its position in the list.
                    d.ipAlarmOutputs.assign(6, devsim::SimIpAlarmOut{0, 0});
                    d.ipAlarmOutputs[0] = {1, 1};
                    d.ipAlarmOutputs[5] = {1, 2};
                }
                if (d.name == kGate)
                {
                    d.deviceType = kHolidayDeviceType;
                    d.holidays = true;
                }
                if (d.name == kYard)
                {
                    d.deviceType = static_cast<uint16_t>(m_yardType);
                }
            }
        };
        return options;
    }

    void Open(const std::string& device, const PageDriver& page)
    {
        ASSERT_TRUE(Show(Camera(device)));
        ClickPage(page.page);
        ASSERT_EQ(View()->CurrentPage(), page.page);
    }
    int ChannelOf(const std::string& device) { return Camera(device)->GetChannel()->GetChannelNo(); }
    // A failed read is reported but still returns the zeroed block, so the test goes on and later
    // comparisons may fail as well.
    AlarmBlock Stored(const std::string& device, const PageDriver& page)
    {
        AlarmBlock block;
        EXPECT_TRUE(page.read(OwnLogin(device), ChannelOf(device), &block)) << page.name;
        return block;
    }
    // The assertion leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to end the test when preparing the device fails.
    void Store(const std::string& device, const PageDriver& page, const AlarmBlock& block)
    {
        ASSERT_TRUE(page.write(OwnLogin(device), ChannelOf(device), block)) << page.name;
    }
    NET_KX_HIDEALARM_V30 StoredCover(const std::string& device)
    {
        NET_KX_HIDEALARM_V30 cover{};
        EXPECT_EQ(CStreamCfgBusiness::GetCoverParameters(OwnLogin(device), ChannelOf(device), &cover), 0);
        return cover;
    }
    void Save(const PageDriver& page)
    {
        // The count is taken before the click, because an answer may arrive during it. A new
        // message ends the wait just as the success notice does, so a refused save need not use up
        // the 10 seconds; the caller then checks which of the two it was.
        const int told = Told().size();
        page.save(View()->Form())->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told || Notice() == "Save successful."; }, 10000));
    }
    // Asked before leaving the page (the answer: discard).
    bool AsksBeforeLeaving()
    {
        AnswerQuestions(0);
        // Earlier questions are cleared so that only one raised by this click counts. The click
        // leaves the page and the answer discards its changes, so this belongs after the other
        // checks on the page.
        m_questions.clear();
        ClickPage(PagePicture);
        return !Questions().isEmpty();
    }
    // Picks the template in the page's schedule editor; true when the editor showed the holiday row.
    bool ChooseTemplate(const PageDriver& page, int templateId)
    {
        bool holidayRow = false;
        // The handler has to be in place before showPopup opens the editor. It fills holidayRow by
        // reference, and the value is read only after showPopup returns.
        KestrelUiTest::OnNextModal(
            [&holidayRow, templateId](QWidget* modal) {
                auto* editor = qobject_cast<ScheduleWidget*>(modal);
                ASSERT_NE(editor, nullptr);
                // A week has seven days, so key 7 is the row that follows them, the holiday.
                holidayRow = editor->GetRecordParameters().contains(7);
                for (CRadioEditComb* entry : editor->Ui().Entries())
                {
                    if (entry->GetId() == templateId)
                    {
                        entry->RadioButton()->click();
                    }
                }
                editor->GetConfirmBtn()->click();
            },
            "ScheduleWidget");
        page.schedule(View()->Form())->showPopup();
        return holidayRow;
    }
    void WaitForPreview()
    {
        // Cases that draw an area wait here first, because the page takes the area from the pane
        // only while the preview runs.
        CStreamPreviewWnd* pane = View()->PreviewWnd();
        ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->IsPreviewing(); }, 20000));
    }

    int m_yardType = kDeviceTypePcNvr;
};

TEST_F(AlarmPagesTest, TamperingStoresOffOrTheSensitivityAndTheDrawnArea)
{
    struct Row
    {
        const char* name;
        uint32_t read;
        bool ticked;
        int slider;
        bool preview;
        uint32_t stored;
    };
    // Every row starts from a stored number other than the one expected, so a save that writes
    // nothing cannot pass.
    const Row rows[] = {
        {"unticked_stores_0", 2, false, 3, true, 0},
        {"ticked_stores_2", 0, true, 2, true, 2},
        {"ticked_stores_3", 1, true, 3, true, 3},
        {"preview_stopped_keeps_the_area", 0, true, 1, false, 1},
    };
    const QRect drawn(QPoint(10, 20), QPoint(110, 70));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_HIDEALARM_V30 cover = StoredCover(kLobby);
        cover.dwEnableHideAlarm = row.read;
        cover.wHideAlarmAreaTopLeftX = 100;
        cover.wHideAlarmAreaTopLeftY = 50;
        cover.wHideAlarmAreaWidth = 300;
        cover.wHideAlarmAreaHeight = 200;
        ASSERT_EQ(CStreamCfgBusiness::SetCoverParameters(OwnLogin(kLobby), ChannelOf(kLobby), &cover), 0);
        // The view opened next reads the block just stored; one left open could still show what it
        // read earlier.
        m_view.reset();
        Open(kLobby, Tampering());
        WaitForPreview();
        CStreamPreviewWnd* pane = View()->PreviewWnd();
        if (!row.preview)
        {
            pane->StopPreview();
            ASSERT_TRUE(QTest::qWaitFor([pane] { return !pane->IsPreviewing(); }, 20000));
        }
        auto& form = View()->Form();
        form.m_pcheckBox_Cover->setChecked(row.ticked);
        form.m_pSlider_Sensitivity->setValue(row.slider);
        // The rectangle is set with the preview stopped too. In that row the save must ignore it
        // and leave 100, 50, 300, 200 as stored.
        pane->m_areaRects[0] = drawn;
        Save(Tampering());
        EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
        const NET_KX_HIDEALARM_V30 stored = StoredCover(kLobby);
        EXPECT_EQ(stored.dwEnableHideAlarm, row.stored);
        const bool asDrawn = row.preview;
        // Pane units are doubled: the corner 10, 20 becomes 20, 40, and the spans of 100 and 50
        // become 200 and 100.
        EXPECT_EQ(stored.wHideAlarmAreaTopLeftX, asDrawn ? 20 : 100);
        EXPECT_EQ(stored.wHideAlarmAreaTopLeftY, asDrawn ? 40 : 50);
        EXPECT_EQ(stored.wHideAlarmAreaWidth, asDrawn ? 200 : 300);
        EXPECT_EQ(stored.wHideAlarmAreaHeight, asDrawn ? 100 : 200);
        EXPECT_FALSE(AsksBeforeLeaving()) << "the device copy is what was written";
    }
}

TEST_F(AlarmPagesTest, AlarmOutputRowsStandForTheirTriggerBytes)
{
    for (const PageDriver* page : kPages)
    {
        SCOPED_TRACE(page->name);
        AlarmBlock block = Stored(kLobby, *page);
        block.enable = 1;
        block.linkage = NET_KX_LINK_ALARMOUT;
        std::memset(block.trigger, 0, sizeof block.trigger);
        // Byte 0 is an analog output and byte 32 the first IP slot, so one checked row of each
        // kind is shown.
        block.trigger[0] = 1;
        block.trigger[32] = 1;
        ASSERT_NO_FATAL_FAILURE(Store(kLobby, *page, block));
        m_view.reset();
        Open(kLobby, *page);
        CTableView* table = page->outputs(View()->Form());
        ASSERT_EQ(table->GetRowCount(), 4);
        const int indices[] = {0, 1, 32, 37};
        const bool checked[] = {true, false, true, false};
        for (int row = 0; row < 4; ++row)
        {
            // UserRole holds the index of the trigger byte, which is what ties row 3 to byte 37.
            EXPECT_EQ(table->GetUserDefineData(row, 0, Qt::UserRole).toInt(), indices[row]) << row;
            EXPECT_EQ(table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked, checked[row]) << row;
        }
        EXPECT_EQ(table->GetText(0, 0), QStringLiteral("A->1"));
        EXPECT_TRUE(table->isEnabled());
        // Row 2 is byte 32 and row 3 is byte 37, so after the save only bytes 0 and 37 may be set.
        table->SetCheckState(2, 0, false);
        table->SetCheckState(3, 0, true);
        Save(*page);
        EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
        const AlarmBlock stored = Stored(kLobby, *page);
        for (int i = 0; i < NET_KX_MAX_TRIGGER_OUT; ++i)
        {
            EXPECT_EQ(stored.trigger[i], (i == 0 || i == 37) ? 1 : 0) << i;
        }
    }
}

TEST_F(AlarmPagesTest, LinkageBitsTheBoxesDoNotShowSurviveAndThePcNvrMonitorBit)
{
    // These pages have no box for these bits, so the save has to take them over from the flags as
    // read. The FTP bit is among them because its box is not offered here.
    const uint32_t elsewhere = 0x80000400u | NET_KX_LINK_FTP;
    struct Row
    {
        const char* name;
        const PageDriver& page;
        std::string device;
        uint32_t read;
        bool monitorShown;
        uint32_t stored;  // after ticking "Audio Warning"
    };
    // Ticking Audio Warning adds 0x2: with monitor 0x1 that makes 0x3, with email 0x10 it makes
    // 0x12. On the PC-based NVR the monitor box is hidden; tampering drops 0x1 and ends at 0x2,
    // while video loss keeps it and ends at 0x3.
    const Row rows[] = {
        {"tampering", Tampering(), kLobby, elsewhere | NET_KX_LINK_MONITOR, true, elsewhere | 0x3},
        {"video_loss", VideoLoss(), kLobby, elsewhere | NET_KX_LINK_EMAIL, true, elsewhere | 0x12},
        {"tampering_pc_nvr_clears_monitor", Tampering(), kYard, elsewhere | NET_KX_LINK_MONITOR, false,
         elsewhere | 0x2},
        {"video_loss_pc_nvr_keeps_monitor", VideoLoss(), kYard, elsewhere | NET_KX_LINK_MONITOR, false,
         elsewhere | 0x3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        AlarmBlock block = Stored(row.device, row.page);
        block.enable = 1;
        block.linkage = row.read;
        ASSERT_NO_FATAL_FAILURE(Store(row.device, row.page, block));
        m_view.reset();
        Open(row.device, row.page);
        auto& form = View()->Form();
        EXPECT_EQ(row.page.monitor(form)->isVisible(), row.monitorShown);
        (row.page.page == PageTampering ? form.m_pcheckBox_Cover_Audio : form.m_pcheckBox_VideoLoss_Audio)
            ->setChecked(true);
        Save(row.page);
        EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
        EXPECT_EQ(Stored(row.device, row.page).linkage, row.stored);
    }
}

TEST_F(AlarmPagesTest, HolidayRowsAreWrittenOnAHolidayTypeOnly)
{
    for (const PageDriver* page : kPages)
    {
        SCOPED_TRACE(page->name);
        for (const std::string& device : {kGate, kLobby})
        {
            SCOPED_TRACE(device);
            const bool holidays = device == kGate;
            // Counting starts before the page opens, because the holiday read expected below
            // happens on opening.
            CountCommands(device);
            m_view.reset();
            Open(device, *page);
            EXPECT_EQ(Reads(device, page->holidayGet), holidays ? 1 : 0);
            // The first template: all day, on the holiday too.
            EXPECT_EQ(ChooseTemplate(*page, 0), holidays);
            Save(*page);
            EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
            EXPECT_EQ(Writes(device, page->holidaySet), holidays ? 1 : 0);
            EXPECT_TRUE(IsAllDay(Stored(device, *page).week));
            if (holidays)
            {
                tagNET_KX_HOLIDAY_HANDLE stored{};
                // Despite its name the wrapper serves these pages too; the command passed in picks
                // the page whose holiday row is read.
                ASSERT_EQ(CStreamCfgBusiness::GetMotionHolidayParameters(OwnLogin(device), ChannelOf(device),
                                                                         page->holidayGet, &stored),
                          0);
                EXPECT_EQ(stored.dwSize, sizeof stored);
                EXPECT_EQ(stored.struAlarmTime[0].byStopHour, 24);
            }
            EXPECT_FALSE(AsksBeforeLeaving());
        }
    }
}

TEST_F(AlarmPagesTest, ARefusedWriteStopsBeforeTheHolidayRowAndTheLog)
{
    for (const PageDriver* page : kPages)
    {
        SCOPED_TRACE(page->name);
        CountCommands(kGate);
        m_view.reset();
        Open(kGate, *page);
        QCheckBox* enable = page->enable(View()->Form());
        enable->setChecked(!enable->isChecked());
        m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_SET_PICCFG_V30, kSdkError);
        Save(*page);
        // The refusal covers the save alone. Ending it here keeps it out of the next page's turn.
        m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_SET_PICCFG_V30, 0);
        EXPECT_TRUE(Told().contains(page->title + QStringLiteral(" Save failed!"))) << Told().join("; ").toStdString();
        EXPECT_NE(Notice(), "Save successful.");
        // The holiday command itself is not refused, so a count of 0 shows that the save stopped
        // at the main block.
        EXPECT_EQ(Writes(kGate, page->holidaySet), 0);
        // The log has to settle first, or an empty result could just mean that a row has not
        // arrived yet.
        ASSERT_TRUE(m_core.SettleLogs());
        EXPECT_TRUE(m_core.OperationRowsOfType(page->logType).empty());
        EXPECT_TRUE(AsksBeforeLeaving()) << "the page stays changed";
        EXPECT_EQ(Questions().front(), CStreamConfig::PageQuestion(page->page));
    }
}

TEST_F(AlarmPagesTest, ABlockThatWasNotReadIsNeverWritten)
{
    for (const PageDriver* page : kPages)
    {
        SCOPED_TRACE(page->name);
        CountCommands(kGate);
        // The read is refused only while the page opens. The refusal is over by the time of the
        // save, so the missing writes must come from the page remembering that its read failed.
        m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_GET_PICCFG_V30, kSdkError);
        m_view.reset();
        Open(kGate, *page);
        m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_GET_PICCFG_V30, 0);
        QCheckBox* enable = page->enable(View()->Form());
        enable->setChecked(!enable->isChecked());
        Save(*page);
        EXPECT_TRUE(Told().contains(CStreamConfig::ReadFailedText())) << Told().join("; ").toStdString();
        EXPECT_EQ(Writes(kGate, NET_KX_SET_PICCFG_V30), 0);
        EXPECT_EQ(Writes(kGate, page->holidaySet), 0);
        // A block that was not read does not count as changed, so the flipped box raises no
        // question.
        EXPECT_FALSE(AsksBeforeLeaving());
    }
}

TEST_F(AlarmPagesTest, ALoginDroppedAsTheHolidayRowArrivesIsNoSuccess)
{
    for (const PageDriver* page : kPages)
    {
        SCOPED_TRACE(page->name);
        tagNET_KX_HOLIDAY_HANDLE mornings{};
        // 6:15 to 12:00 differs from the template's whole day, so choosing the template changes
        // the holiday row and the save has to write it.
        mornings.struAlarmTime[0] = {6, 15, 12, 0};
        ASSERT_EQ(CStreamCfgBusiness::SetMotionHolidayParameters(OwnLogin(kGate), ChannelOf(kGate), page->holidaySet,
                                                                 &mornings),
                  0);
        m_view.reset();
        Open(kGate, *page);
        ASSERT_TRUE(ChooseTemplate(*page, 0)) << "all day: the holiday row changes";
        const uint32_t holidaySet = page->holidaySet;
        // The hook answers true for the holiday command alone, so the main block gets through
        // first and the login is lost at the second write.
        m_core.Sim().Find(kGate)->SetConfigWriteHook(
            [holidaySet](uint32_t command, int) { return command == holidaySet; });
        Save(*page);
        m_core.Sim().Find(kGate)->SetConfigWriteHook(nullptr);
        EXPECT_TRUE(Told().contains(page->title + QStringLiteral(" Save failed!"))) << Told().join("; ").toStdString();
        EXPECT_NE(Notice(), "Save successful.");
        ASSERT_TRUE(m_core.SettleLogs());
        // The log row stands for a complete save, so a stored main block on its own must not leave
        // one.
        EXPECT_TRUE(m_core.OperationRowsOfType(page->logType).empty());
        // The question needs the device again.
        ASSERT_TRUE(QTest::qWaitFor([this] { return View()->GetUserID(Camera(kGate)) >= 0; }, 20000));
        EXPECT_TRUE(AsksBeforeLeaving()) << "the holiday row is still to be written";
    }
}

TEST_F(AlarmPagesTest, DetectionAndAlarmOutputBoxesReact)
{
    Week evenings{};
    // A single evening, 18:00 to 22:30 on the third day, cannot be mistaken for a template that
    // covers the whole week.
    evenings[2][0] = {18, 0, 22, 30};
    struct Row
    {
        const char* name;
        uint32_t enable;
        bool armsAllDay;
    };
    const Row rows[] = {{"fresh_detection_arms_all_day", 0, true}, {"armed_detection_keeps_its_week", 1, false}};
    for (const PageDriver* page : kPages)
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(page->name) + " " + row.name);
            AlarmBlock block = Stored(kLobby, *page);
            // The stored number decides the reaction: with 0, ticking the box arms the whole week
            // and replaces the evening; with 1 the evening stays.
            block.enable = row.enable;
            block.linkage = NET_KX_LINK_ALARMOUT;
            std::memcpy(block.week, evenings, sizeof evenings);
            ASSERT_NO_FATAL_FAILURE(Store(kLobby, *page, block));
            m_view.reset();
            Open(kLobby, *page);
            auto& form = View()->Form();
            QCheckBox* enable = page->enable(form);
            QCheckBox* alarmOut = page->alarmOut(form);
            CTableView* outputs = page->outputs(form);
            // Unticking first makes the tick below a real change, since a check box signals a
            // toggle only when its state changes.
            enable->setChecked(false);
            EXPECT_FALSE(alarmOut->isEnabled());
            EXPECT_FALSE(outputs->isEnabled());
            EXPECT_FALSE(page->schedule(form)->isEnabled());
            enable->setChecked(true);
            EXPECT_TRUE(alarmOut->isEnabled());
            EXPECT_TRUE(outputs->isEnabled());
            EXPECT_TRUE(page->schedule(form)->isEnabled());
            if (row.armsAllDay)
            {
                ScheduleWidget names(page->page == PageTampering ? 66 : 130, false, nullptr, false);
                EXPECT_EQ(page->schedule(form)->currentText(), names.GetTempTextByIndex(0));
            }
            // The list follows its box; the detection box again enables it only while that is ticked.
            alarmOut->setChecked(false);
            EXPECT_FALSE(outputs->isEnabled());
            enable->setChecked(false);
            enable->setChecked(true);
            EXPECT_FALSE(outputs->isEnabled());
            alarmOut->setChecked(true);
            EXPECT_TRUE(outputs->isEnabled());
            Save(*page);
            EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
            const AlarmBlock stored = Stored(kLobby, *page);
            // Tampering stores its sensitivity here and not a plain 1, so the check is only
            // whether the value is zero.
            EXPECT_EQ(stored.enable != 0, true);
            if (row.armsAllDay)
            {
                EXPECT_TRUE(IsAllDay(stored.week));
            }
            else
            {
                EXPECT_EQ(std::memcmp(stored.week, evenings, sizeof evenings), 0);
            }
        }
    }
}

class MatrixEncoderTest : public AlarmPagesTest
{
protected:
    // The constructor runs before gtest's SetUp and the test body, so the type is in place before
    // either of them needs it.
    MatrixEncoderTest() { m_yardType = kMatrixEncoderType; }
};

TEST_F(MatrixEncoderTest, TickingLeavesTheLimitedBoxesDisabled)
{
    for (const PageDriver* page : kPages)
    {
        SCOPED_TRACE(page->name);
        AlarmBlock block = Stored(kYard, *page);
        block.enable = 0;
        // This bit ticks the alarm-output box, so the output list is enabled although the box
        // itself stays disabled.
        block.linkage = NET_KX_LINK_ALARMOUT;
        ASSERT_NO_FATAL_FAILURE(Store(kYard, *page, block));
        m_view.reset();
        Open(kYard, *page);
        auto& form = View()->Form();
        page->enable(form)->setChecked(true);
        const bool tampering = page->page == PageTampering;
        // The four boxes in each list are the ones a matrix encoder limits. The Upcenter box and
        // the schedule are checked after the loop as the counterpart that ticking does enable.
        for (QWidget* limited :
             tampering ? std::vector<QWidget*>{form.m_pcheckBox_Cover_Audio, form.m_pcheckBox_Cover_Email,
                                               form.m_pcheckBox_Cover_Monitor, form.m_pcheckBox_Cover_Alarmout}
                       : std::vector<QWidget*>{form.m_pcheckBox_VideoLoss_Audio, form.m_pcheckBox_VideoLoss_Email,
                                               form.m_pcheckBox_VideoLoss_Monitor, form.m_pcheckBox_VideoLoss_Alarmout})
        {
            EXPECT_FALSE(limited->isEnabled()) << limited->objectName().toStdString();
        }
        EXPECT_TRUE((tampering ? form.m_pcheckBox_Cover_Upcenter : form.m_pcheckBox_VideoLoss_Upcenter)->isEnabled());
        EXPECT_TRUE(page->schedule(form)->isEnabled());
        EXPECT_TRUE(page->outputs(form)->isEnabled()) << "its box is ticked";
    }
}

TEST_F(AlarmPagesTest, BothPagesShowWholeAt1024x768)
{
    // This is a copy of the shared list, so the two captions are excused for this case alone.
    QList<KestrelUiTest::CCutTextException> exceptions = StreamConfigCutTexts::kFixedTooSmall;
    exceptions << KestrelUiTest::CCutTextException{"QLabel#m_pTamperingInfoLabel", nullptr,
                                                   "the two-paragraph page caption is fixed at 600 x 60"}
               << KestrelUiTest::CCutTextException{"QLabel#m_pVideoLossInfoLabel", nullptr,
                                                   "the two-paragraph page caption is fixed at 600 x 60"};
    // The view stays open from one page to the next, so a question raised by the switch gets its
    // answer in advance.
    AnswerQuestions(0);
    for (const PageDriver* page : kPages)
    {
        SCOPED_TRACE(page->name);
        Open(kLobby, *page);
        WaitForPreview();
        ASSERT_EQ(View()->size(), QSize(1024, 768));
        EXPECT_EQ(page->schedule(View()->Form())->currentText(), QStringLiteral("All-day Template"))
            << "the device's all-day week is the page's own all-day template";
        KestrelUiTest::ExpectNoCutTexts(View(), exceptions);
        // Pictures are saved only on request: an unset or empty variable gives an empty array and
        // the step is skipped.
        const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            View()->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + page->name +
                                QStringLiteral(".png"));
        }
    }
}
}  // namespace
}  // namespace StreamConfigTest
