// The PTZ page against the emulator: what it saves and the device then holds (read back through a
// login of the test's own), refusals and lost logins, failed reads, unlisted codes, long protocol
// lists, per-channel lists and copies to other cameras.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <functional>
#include <string>

#include "ErrorInfoMgr.h"
#include "Device.h"
#include "SimDevice.h"
#include "StreamConfig.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
constexpr uint32_t kPtzRead = NET_KX_GET_DECODERCFG_V30;
constexpr uint32_t kPtzWrite = NET_KX_SET_DECODERCFG_V30;
// The error the emulator is told to answer with. The expected message is looked up from the same
// number, so the two cannot drift apart.
constexpr uint32_t kSdkError = 17;
const std::string kYard = "IPC-Yard-PTZ";

// Selects by the code stored as item data. For an unlisted code findData() gives -1, which clears
// the selection, and the false result stops the caller's assertion.
bool SelectData(QComboBox* box, int code)
{
    const int index = box->findData(code);
    box->setCurrentIndex(index);
    return index >= 0;
}

// Base of the PTZ fixtures. Derived classes change only the emulated camera through
// ConfigureYard(), which is applied before the emulator starts.
class PtzPageTest : public CStreamConfigTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // Captures the fixture itself because ConfigureYard() is virtual. The lambda must
        // therefore run while the derived fixture is alive and fully built.
        options.configure = [this](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == kYard)
                {
                    ConfigureYard(device);
                }
            }
        };
        return options;
    }

    // Shows the camera's PTZ page.
    void OpenPtz(const std::string& device = kYard)
    {
        ASSERT_TRUE(Show(Camera(device)));
        ClickPage(PagePtz);
        ASSERT_EQ(View()->CurrentPage(), PagePtz);
    }
    // Baud 19200 (10), PELCO-P (2), address 17.
    void Edit()
    {
        auto& form = View()->Form();
        ASSERT_TRUE(SelectData(form.m_pcomboBox_PTZ_bps, 10));
        ASSERT_TRUE(SelectData(form.m_pcomboBox_PTZ_Protocol, 2));
        form.m_plineEdit_PTZ_Address->setText(QStringLiteral("17"));
    }
    QString SavedText() const { return QStringLiteral("Save successful."); }
    // The names follow the colon directly. NameOf() ends each name with a space, and the device's
    // reason comes after that space.
    QString FailedText(const std::string& names) const
    {
        return QStringLiteral("PTZ configuration Save failed! Failed Camera:") + QString::fromStdString(names);
    }
    static std::string NameOf(const CHandle<CStream>& camera) { return camera->GetName() + " "; }

    // The PTZ camera's emulated device before it starts.
    virtual void ConfigureYard(devsim::SimDeviceConfig&) const {}
};

// Gives the camera a baud code that the page's list does not contain, so the box can select
// nothing for it.
class UnlistedBaudTest : public PtzPageTest
{
protected:
    void ConfigureYard(devsim::SimDeviceConfig& d) const override { d.ptzDecoder.baud = 23; }
};

// One device setup with the expected number of list entries and the text of the first one. The
// name also becomes the test's name and picks the additional checks for one case.
struct ListCase
{
    const char* name;
    std::function<void(devsim::SimDeviceConfig&)> configure;
    int count;
    const char* first;
};

// The parameter feeds the device setup too, so every case starts its own emulator configuration.
class ProtocolListTest : public PtzPageTest, public ::testing::WithParamInterface<ListCase>
{
protected:
    void ConfigureYard(devsim::SimDeviceConfig& d) const override { GetParam().configure(d); }
};

// Follows one save from the widgets to the device, the page's own copies and the log.
TEST_F(PtzPageTest, SavesBaudProtocolAndAddressToTheDevice)
{
    OpenPtz();
    auto& form = View()->Form();
    EXPECT_EQ(form.m_pcomboBox_PTZ_Protocol->count(), 4);
    EXPECT_EQ(form.m_pcomboBox_PTZ_Protocol->itemText(1), "PELCO-D");
    EXPECT_EQ(form.m_pcomboBox_PTZ_bps->currentData().toInt(), 9) << "the device's 9600";
    // The block as it was before the edit, needed later to show that fields without a widget were
    // not disturbed.
    NET_KX_DECODERCFG_V30 before{};
    ASSERT_TRUE(ReadPtz(kYard, 1, &before));
    Edit();
    form.m_pbtnPTZSave->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Notice() == SavedText(); }, 5000)) << Told().join("; ").toStdString();

    NET_KX_DECODERCFG_V30 after{};
    ASSERT_TRUE(ReadPtz(kYard, 1, &after));
    EXPECT_EQ(after.dwBaudRate, 10u);
    EXPECT_EQ(after.wDecoderType, 2u);
    EXPECT_EQ(after.wDecoderAddress, 17u);
    EXPECT_EQ(after.byDataBit, before.byDataBit);
    // Compares from bySetPreset to the end of the block. The length is right only while that field
    // starts 16 bytes in; with a larger offset the comparison would run past the end.
    EXPECT_EQ(std::memcmp(after.bySetPreset, before.bySetPreset, sizeof(after) - 16), 0) << "unshown bytes as read";
    // After a save the device copy and the working copy must be identical. A difference between
    // them counts as an unsaved change and would bring up the question on leaving.
    EXPECT_EQ(std::memcmp(&View()->PtzPage().State().Device(), &View()->PtzPage().State().Working(), sizeof after), 0);
    ASSERT_TRUE(m_core.SettleLogs());
    const auto rows = m_core.OperationRowsOfType(608);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().StreamLSH, Camera(kYard)->GetLSH());
    EXPECT_STREQ(rows.front().Content, "PTZ configuration");

    // Leaving the saved page asks nothing.
    AnswerQuestions(0);
    ClickPage(PagePicture);
    EXPECT_TRUE(Questions().isEmpty());
}

// Tests a refused write and a write that costs the login. Neither may alter the device's block,
// the page's copy of it or the log.
TEST_F(PtzPageTest, RefusedOrLostWritesFailAndThePageStaysChanged)
{
    struct Row
    {
        const char* name;
        std::function<void(devsim::CSimDevice*)> breakWrite;
    };
    const Row rows[] = {
        {"refused", [](devsim::CSimDevice* d) { d->SetRefuseConfig(kPtzWrite, kSdkError); }},
        {"login_dropped",
         [](devsim::CSimDevice* d) {
             // Reacts to the PTZ write alone, so the reads used for checking still get through.
             d->SetConfigWriteHook([](uint32_t command, int) { return command == kPtzWrite; });
         }},
    };
    OpenPtz();
    devsim::CSimDevice* device = m_core.Sim().Find(kYard);
    NET_KX_DECODERCFG_V30 before{};
    ASSERT_TRUE(ReadPtz(kYard, 1, &before));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Kept for each row: if a failed save moved the edited values into the device copy, the
        // page would look saved and the later question would not appear.
        const NET_KX_DECODERCFG_V30 deviceCopy = View()->PtzPage().State().Device();
        row.breakWrite(device);
        Edit();
        const int told = Told().size();
        View()->Form().m_pbtnPTZSave->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told; }, 10000));
        // The camera's reason follows the name: the refusal's, or the lost connection's.
        EXPECT_TRUE(Told().back().startsWith(FailedText(NameOf(Camera(kYard))))) << Told().back().toStdString();
        EXPECT_GT(Told().back().size(), FailedText(NameOf(Camera(kYard))).size());
        if (std::string(row.name) == "refused")
        {
            EXPECT_EQ(Told().back(), FailedText(NameOf(Camera(kYard))) +
                                         CErrorInfoMgr::Instance()->GetErrorInfo(ERROR_SOURCE_NETSDK, kSdkError));
        }
        EXPECT_NE(Notice(), SavedText());
        EXPECT_EQ(std::memcmp(&View()->PtzPage().State().Device(), &deviceCopy, sizeof deviceCopy), 0);
        // Lifted before the read-back, so the check sees a normal device and the next row meets
        // only its own failure.
        device->SetRefuseConfig(kPtzWrite, 0);
        device->SetConfigWriteHook(nullptr);
        NET_KX_DECODERCFG_V30 after{};
        ASSERT_TRUE(ReadPtz(kYard, 1, &after));
        EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << "the device kept its block";
        // Back on the page after a lost login the view logs in again at its next access.
        if (std::string(row.name) == "login_dropped")
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return View()->GetUserID(Camera(kYard)) >= 0; }, 10000));
        }
    }
    // Leaving the page asks; Cancel shows the device's values again.
    AnswerQuestions(0);
    ClickPage(PagePicture);
    // Exactly one question is expected although two saves failed, since the page is left only
    // once.
    EXPECT_EQ(Questions(), QStringList{CStreamConfig::PageQuestion(PagePtz)});
    // Cancel discards the edit: the box goes from code 10 back to the code read at the start.
    EXPECT_EQ(View()->Form().m_pcomboBox_PTZ_bps->currentData().toInt(), static_cast<int>(before.dwBaudRate));
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_TRUE(m_core.OperationRowsOfType(608).empty());
}

// If the read failed, the page holds no real device values, and saving would overwrite the
// camera's block with whatever the page shows.
TEST_F(PtzPageTest, AFailedReadIsNeverWritten)
{
    CountCommands(kYard);
    // Set before the page opens, because opening it triggers the read.
    m_core.Sim().Find(kYard)->SetRefuseConfig(kPtzRead, kSdkError);
    OpenPtz();
    auto& form = View()->Form();
    EXPECT_FALSE(form.m_pbtnPTZSave->isEnabled());
    EXPECT_FALSE(form.m_pbtnPTZCopy->isEnabled());
    EXPECT_EQ(form.m_pbtnPTZSave->toolTip(), CStreamConfig::ReadFailedText());
    EXPECT_TRUE(form.m_pPtzInfoLabel->text().contains(CStreamConfig::ReadFailedText()));
    // Not even through the slot or the unsaved-changes check.
    AnswerQuestions(1);
    form.m_plineEdit_PTZ_Address->setText(QStringLiteral("99"));
    // Calls the slot directly, since a click on a disabled button does nothing and would not test
    // the slot's own check.
    View()->OnBtnSavePTZ();
    ClickPage(PagePicture);
    EXPECT_TRUE(Questions().isEmpty());
    EXPECT_EQ(Writes(kYard, kPtzWrite), 0);
    EXPECT_TRUE(Told().contains(CStreamConfig::ReadFailedText()));
}

// An empty selection in the box must not be taken for a value. The code 23 from the device has to
// survive an edit of another field.
TEST_F(UnlistedBaudTest, AnUnlistedBaudCodeIsKept)
{
    // A device holding a code the list lacks: the page neither counts as changed nor sends 0 (50
    // baud) for it; this device refuses the code on a write, so its block stays as it was.
    OpenPtz();
    auto& form = View()->Form();
    EXPECT_EQ(form.m_pcomboBox_PTZ_bps->currentIndex(), -1);
    AnswerQuestions(0);
    ClickPage(PagePicture);
    EXPECT_TRUE(Questions().isEmpty()) << "an untouched page is unchanged";
    ClickPage(PagePtz);
    form.m_plineEdit_PTZ_Address->setText(QStringLiteral("5"));
    const int told = Told().size();
    form.m_pbtnPTZSave->click();
    // The working copy takes the new address 5 but keeps 23, although the box has no current
    // entry.
    EXPECT_EQ(View()->PtzPage().State().Working().dwBaudRate, 23u);
    EXPECT_EQ(View()->PtzPage().State().Working().wDecoderAddress, 5u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told; }, 10000));
    NET_KX_DECODERCFG_V30 after{};
    ASSERT_TRUE(ReadPtz(kYard, 1, &after));
    EXPECT_EQ(after.dwBaudRate, 23u);
}

TEST_P(ProtocolListTest, ListsAtMost200PlainTextProtocolsPerDeviceOrChannel)
{
    const ListCase& row = GetParam();
    OpenPtz();
    CComboBox* box = View()->Form().m_pcomboBox_PTZ_Protocol;
    EXPECT_EQ(box->count(), row.count);
    EXPECT_EQ(box->itemText(0), QString::fromLatin1(row.first));
    if (std::string(row.name) == "pc_nvr_channel_list")
    {
        // This device type gets its protocols per channel, so the entries expected here come from
        // the channel's list.
        EXPECT_EQ(View()->DeviceType(), kDeviceTypePcNvr);
        // A device text stays plain text, also in its tool tip.
        EXPECT_EQ(box->itemText(1), QStringLiteral("<b>bold</b>"));
        // Qt shows a tool tip that looks like markup as rich text, so the text is escaped there,
        // while the list entry itself stays as sent.
        EXPECT_EQ(box->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("&lt;b&gt;bold&lt;/b&gt;"));
        // Selecting the entry must also carry its escaped tool tip over to the closed box.
        box->setCurrentIndex(1);
        EXPECT_EQ(box->toolTip(), QStringLiteral("&lt;b&gt;bold&lt;/b&gt;"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ProtocolListTest,
    ::testing::Values(ListCase{"long_list",
                               [](devsim::SimDeviceConfig& d) {
                                   d.ptzProtocols.clear();
                                   // 250 protocols exceed the limit, so the list is expected to
                                   // stop at kMaxPtzProtocols, still starting with the first one.
                                   for (uint32_t code = 0; code < 250; ++code)
                                   {
                                       d.ptzProtocols.push_back({code, "P" + std::to_string(code)});
                                   }
                               },
                               kMaxPtzProtocols, "P0"},
                      ListCase{"pc_nvr_channel_list",
                               [](devsim::SimDeviceConfig& d) {
                                   d.deviceType = kDeviceTypePcNvr;
                                   // One channel with two protocols. The first text differs from
                                   // the device-wide names, so a page reading the wrong list fails
                                   // on entry 0.
                                   d.channelPtzProtocols = {{{7, "CHANNEL-ONE"}, {8, "<b>bold</b>"}}};
                               },
                               2, "CHANNEL-ONE"},
                      ListCase{"full_sixteen_bytes",
                               [](devsim::SimDeviceConfig& d) {
                                   // Sixteen letters fill a sixteen-byte name completely and leave
                                   // no room for a terminating zero, so reading must stop at the
                                   // length of the field.
                                   d.ptzProtocols = {{0, "ABCDEFGHIJKLMNOP"}};
                               },
                               1, "ABCDEFGHIJKLMNOP"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StreamConfigTest
