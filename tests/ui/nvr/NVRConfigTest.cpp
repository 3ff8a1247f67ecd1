// The NVR parameters dialog and its IP-channel picker against emulated NVRs: NVR-Main as the demo
// has it (first IP channel 33, eight channels, the last four free) and one with first channel 1 and
// 64 channels of which 60 are in use. The tests add the NVR themselves.
#include <gtest/gtest.h>

#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GroupModel.h"
#include "KXNetSDK.h"
#include "ModelManager.h"
#include "NVR.h"
#include "NVRChannel.h"
#include "NVRConfig.h"
#include "NVRMgr.h"
#include "NextModal.h"
#include "PlayWndFrame.h"
#include "RemotePlayWnd.h"
#include "ScreenTest.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "TableView.h"
#include "TitleWidget.h"
#include "UiTestHelpers.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CNVR;
using Kestrel::CStream;

class NVRConfigTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         m_facade.get(),
                         [this](const QString& text, const QPointer<QWidget>&, bool) { m_notices << text; });
        m_nvr = Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->CreateNVRByIP(
            "NVR-Main", "127.0.0.1", m_core.Sim().Port("NVR-Main"), KestrelUiTest::CCoreFixture::kDeviceUser,
            KestrelUiTest::CCoreFixture::kDevicePassword);
        ASSERT_FALSE(m_nvr.IsEmpty());
        ASSERT_TRUE(m_nvr->Login());
    }
    void TearDown() override
    {
        m_nvr = CHandle<CNVR>();
        KestrelUiTest::CScreenTest::TearDown();
    }

    std::unique_ptr<CNVRConfig> Open()
    {
        auto dialog = std::make_unique<CNVRConfig>();
        dialog->SetTitle(QStringLiteral("NVR Parameters"));
        dialog->m_lUserID = m_nvr->GetUserID();
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        return dialog;
    }
    // The picker's rows as camera entries of the group.
    static std::vector<CHandle<CStream>> Offered(CNVRChannel* picker)
    {
        std::vector<CHandle<CStream>> offered;
        auto* model = qobject_cast<CGroupModel*>(
            Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
        const CTableView* table = picker->Form().m_ptableWidgetStream;
        for (int row = 0; row < table->GetRowCount(); ++row)
        {
            offered.push_back(model->GetStream(0, table->GetUserDefineData(row, 0, Qt::UserRole).toInt()));
        }
        return offered;
    }
    static void Tick(CNVRChannel* picker, int count)
    {
        CTableView* table = picker->Form().m_ptableWidgetStream;
        for (int row = 0; row < table->GetRowCount(); ++row)
        {
            table->SetCheckState(row, 0, row < count);
        }
    }
    // A picker that refused the confirm is closed, so that the case goes on.
    static void Close(CNVRChannel* picker)
    {
        if (picker->isVisible())
        {
            ADD_FAILURE() << "the picker stayed open";
            picker->reject();
        }
    }
    // Saves and waits for the device's answer.
    static bool Save(CNVRConfig* dialog)
    {
        dialog->OnSave();
        return KestrelTest::WaitFor([dialog] { return !dialog->IsSaving(); });
    }
    std::vector<CHandle<CStream>> Except(const std::vector<std::pair<std::string, int>>& recorded)
    {
        std::vector<CHandle<CStream>> rest;
        for (const CHandle<CStream>& stream : m_core.Streams())
        {
            bool skip = stream->GetChannel()->GetChannelType() == 2;
            for (const auto& r : recorded)
            {
                skip = skip || stream == m_core.Stream(r.first, r.second);
            }
            if (!skip)
            {
                rest.push_back(stream);
            }
        }
        return rest;
    }

    CHandle<CNVR> m_nvr;
    QStringList m_notices;
};

// The status page, the four channels in use of the eight, the picker offering what NVR-Main does not
// record, the limit of four free slots, two cameras of one device sharing one IP device entry, and
// the saved table reading back with the new channels.
TEST_F(NVRConfigTest, PicksCamerasIntoTheFreeSlotsAndSavesThem)
{
    std::unique_ptr<CNVRConfig> dialog = Open();
    EXPECT_EQ(dialog->Form().m_pLabelSerial->text(), QStringLiteral("KX-NVR0808-0005"));
    EXPECT_EQ(dialog->Form().m_pLabelType->text(), QStringLiteral("PCNVR Server"));
    EXPECT_EQ(dialog->Form().m_pLabelIPChannels->text(), QStringLiteral("8"));
    EXPECT_EQ(dialog->Form().m_pLabelStartDChan->text(), QStringLiteral("33"));
    ASSERT_EQ(dialog->ListedSlots(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(dialog->Form().m_pTableChannels->GetText(0, 0), QStringLiteral("IP Channel 33"));

    const std::vector<CHandle<CStream>> expected = Except({{"DVR-Lobby", 1}, {"IPC-Gate", 1}, {"IPC-Yard-PTZ", 1}});
    ASSERT_EQ(expected.size(), 3u) << "the three other channels of DVR-Lobby";
    bool answered = false;
    KestrelUiTest::OnNextModal(
        [&](QWidget* window) {
            auto* picker = qobject_cast<CNVRChannel*>(window);
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->GetTitle(), QStringLiteral("Add Channels"));
            EXPECT_EQ(Offered(picker), expected);
            Tick(picker, 2);
            QTest::mouseClick(picker->GetConfirmBtn(), Qt::LeftButton);
            Close(picker);
            answered = true;
        },
        "CNVRChannel");
    dialog->OnAddChannels();
    ASSERT_TRUE(answered);
    ASSERT_EQ(dialog->ListedSlots(), (QList<int>{0, 1, 2, 3, 4, 5}));
    const NET_KX_IPPARACFG_V40& table = dialog->IPParaCfg();
    EXPECT_EQ(table.struStreamMode[4].byIPID, table.struStreamMode[5].byIPID) << "one entry for DVR-Lobby";
    EXPECT_EQ(table.struStreamMode[4].byIPID, table.struStreamMode[0].byIPID) << "the entry NVR-Main had";

    ASSERT_TRUE(Save(dialog.get()));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    std::unique_ptr<CNVRConfig> again = Open();
    EXPECT_EQ(again->ListedSlots(), (QList<int>{0, 1, 2, 3, 4, 5}));
    KestrelNvr::tagPickCamera camera;
    ASSERT_TRUE(KestrelNvr::ReadPickCamera(expected[0], &camera));
    EXPECT_TRUE(KestrelNvr::SlotRecords(again->IPParaCfg(), 4, camera));

    // The last free slots take only as many cameras as remain: five would be too many anyway, one
    // more of the picker's rows fits.
    KestrelUiTest::OnNextModal(
        [&](QWidget* window) {
            auto* picker = qobject_cast<CNVRChannel*>(window);
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(Offered(picker), std::vector<CHandle<CStream>>{expected[2]});
            Tick(picker, 1);
            QTest::mouseClick(picker->GetConfirmBtn(), Qt::LeftButton);
            Close(picker);
        },
        "CNVRChannel");
    again->OnAddChannels();
    EXPECT_EQ(again->ListedSlots().size(), 7);
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join(", ").toStdString();
}

// "Channel Information" names the group that holds the camera of the chosen channel.
TEST_F(NVRConfigTest, ChannelInformationNamesTheGroup)
{
    std::unique_ptr<CNVRConfig> dialog = Open();
    QString text;
    KestrelUiTest::OnNextModal(
        [&](QWidget* window) {
            auto* info = qobject_cast<CNVRChannelInfoWidget*>(window);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->GetTitle(), QStringLiteral("Channel Information"));
            text = info->m_label->text();
            info->reject();
        },
        "CNVRChannelInfoWidget");
    dialog->OnChannelInfo();
    EXPECT_EQ(text, QStringLiteral("Groups holding the camera of this channel: Demo"));
}

// A device that refuses the table is reported through the facade and the dialog stays open; a login
// whose device record cannot be read shows nothing.
TEST_F(NVRConfigTest, ARefusalIsReported)
{
    CNVRConfig unread;
    unread.m_lUserID = -1;
    EXPECT_FALSE(unread.ShowDeviceInfo());
    unread.m_lUserID = 4242;
    EXPECT_FALSE(unread.ShowDeviceInfo());

    std::unique_ptr<CNVRConfig> dialog = Open();
    KestrelUiTest::OnNextModal(
        [&](QWidget* window) {
            auto* picker = qobject_cast<CNVRChannel*>(window);
            ASSERT_NE(picker, nullptr);
            Tick(picker, 1);
            QTest::mouseClick(picker->GetConfirmBtn(), Qt::LeftButton);
            Close(picker);
        },
        "CNVRChannel");
    dialog->OnAddChannels();
    ASSERT_EQ(dialog->ListedSlots().size(), 5);
    m_nvr->Logout();
    ASSERT_TRUE(Save(dialog.get()));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    const std::vector<QString> events = m_events.Texts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].startsWith(QStringLiteral("NVR-Main Saving the IP channels failed! ")))
        << events[0].toStdString();
}

// A record file of an IP channel, clicked on the third page, plays in front of the dialog:
// pictures reach the player's surface.
TEST_F(NVRConfigTest, ARecordFilePlays)
{
    std::unique_ptr<CNVRConfig> dialog = Open();
    const KestrelUiForMac::Ui_NVRConfig& form = dialog->Form();
    ASSERT_EQ(form.m_pComboChannel->count(), 4);
    EXPECT_EQ(form.m_pComboChannel->currentData().toInt(), 33);
    form.m_pDateEdit->setDate(QDate::currentDate().addDays(-1));
    QSignalSpy finished(dialog.get(), &CNVRConfig::SignalSearchFinished);
    dialog->OnSearchFiles();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !finished.isEmpty(); }));
    ASSERT_TRUE(finished.at(0).at(0).toBool());
    ASSERT_FALSE(dialog->Files().empty());
    EXPECT_EQ(form.m_pTableFiles->GetRowCount(), static_cast<int>(dialog->Files().size()));

    // The dialog runs modally and is the active window when its file is clicked.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->OnFileClicked(form.m_pTableFiles->model()->index(0, 0));
    CRemotePlayWnd* player = dialog->PlayWnd();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(player)) << "the player is behind the dialog";
    // The title names the NVR, the channel searched and the file.
    ASSERT_FALSE(form.m_pLabelName->text().isEmpty());
    const auto& record = dialog->Files().at(0);
    const std::string file(record.sFileName, strnlen(record.sFileName, sizeof(record.sFileName)));
    EXPECT_EQ(player->GetTitle(), QStringLiteral("Player - ") + form.m_pLabelName->text() +
                                      QStringLiteral(" IP Channel 33 - ") + QString::fromStdString(file));
    // A title this long is shortened before it runs under the size buttons.
    auto* bar = player->findChild<CTitleWidget*>(QStringLiteral("m_pTitleWidget"));
    auto* cif = player->findChild<QWidget*>(QStringLiteral("m_pCifBtn"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(cif, nullptr);
    ASSERT_TRUE(cif->isVisible());
    const QFontMetrics metrics(bar->font());
    const CTitleWidget::TextLayout shown = bar->LayoutText(metrics, bar->rect());
    EXPECT_LT(shown.rect.left() + metrics.horizontalAdvance(shown.text), cif->x()) << shown.text.toStdString();
    ASSERT_TRUE(player->Player().IsPlayback()) << m_events.Texts().size();
    auto* surface = player->findChild<CPlayWndFrame*>(QStringLiteral("m_pFramePlayWnd"));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return surface->CurrentPicture() != nullptr; }));
    player->OnStopPlay();
}

// The page's opener runs the dialog over the login, or tells "Login failed!" when the device record
// cannot be read.
TEST_F(NVRConfigTest, TheOpenerRunsTheDialogOrTellsLoginFailed)
{
    QString title;
    QList<int> slotsShown;
    KestrelUiTest::OnNextModal(
        [&](QWidget* window) {
            auto* dialog = qobject_cast<CNVRConfig*>(window);
            ASSERT_NE(dialog, nullptr);
            title = dialog->GetTitle();
            slotsShown = dialog->ListedSlots();
            dialog->reject();
        },
        "CNVRConfig");
    KestrelNvr::OpenNvrConfig(nullptr, m_nvr->GetUserID());
    EXPECT_EQ(title, QStringLiteral("NVR Parameters"));
    EXPECT_EQ(slotsShown, (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(m_events.Texts().empty());
    KestrelNvr::OpenNvrConfig(nullptr, -1);
    EXPECT_EQ(m_events.Texts(), std::vector<QString>{QStringLiteral("Login failed!")});
    EXPECT_EQ(m_notices, QStringList{QStringLiteral("Login failed!")});
}

// The device answers but refuses its IP channels: the dialog opens on the status with no channel,
// and says why the list is empty.
TEST_F(NVRConfigTest, AnUnreadChannelListIsToldWithItsReason)
{
    devsim::CSimDevice* device = m_core.Sim().Find("NVR-Main");
    ASSERT_NE(device, nullptr);
    device->SetRefuseConfig(NET_KX_GET_IPPARACFG_V40, NET_KX_NOSUPPORT);
    QList<int> slotsShown{-1};
    bool addable = true;
    KestrelUiTest::OnNextModal(
        [&](QWidget* window) {
            auto* dialog = qobject_cast<CNVRConfig*>(window);
            ASSERT_NE(dialog, nullptr);
            slotsShown = dialog->ListedSlots();
            addable = dialog->Form().m_pBtnAddChannels->isEnabled();
            dialog->reject();
        },
        "CNVRConfig");
    KestrelNvr::OpenNvrConfig(nullptr, m_nvr->GetUserID());
    device->SetRefuseConfig(NET_KX_GET_IPPARACFG_V40, 0);
    EXPECT_TRUE(slotsShown.isEmpty());
    EXPECT_FALSE(addable) << "the unread list cannot be changed and written over the device's";
    const std::vector<QString> events = m_events.Texts();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].startsWith(QStringLiteral("NVR-Main Reading the IP channels failed! Error code is 23.")))
        << events[0].toStdString();
}

// First IP channel 1, 64 channels, 60 in use (sources elsewhere): five ticked give the maximum and the
// picker stays; four fill the four free slots 60 to 63.
class NVRConfigFullTest : public NVRConfigTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name != "NVR-Main")
                {
                    continue;
                }
                device.ipChannels = 64;
                device.startChannel = 1;
                device.startDChannel = 1;
                device.ipSources.clear();
                for (int i = 0; i < 60; ++i)
                {
                    devsim::SimIpSource source;
                    source.address = "127.0.0.2";
                    source.port = 9000 + i;
                    device.ipSources.push_back(source);
                }
            }
        };
        return options;
    }
};

TEST_F(NVRConfigFullTest, SixtyOfSixtyFourInUse)
{
    std::unique_ptr<CNVRConfig> dialog = Open();
    ASSERT_EQ(dialog->ListedSlots().size(), 60);
    bool stayed = false;
    KestrelUiTest::OnNextModal(
        [&](QWidget* window) {
            auto* picker = qobject_cast<CNVRChannel*>(window);
            ASSERT_NE(picker, nullptr);
            if (picker->Form().m_ptableWidgetStream->GetRowCount() < 5)
            {
                ADD_FAILURE() << "fewer than five cameras offered";
                picker->reject();
                return;
            }
            Tick(picker, 5);
            QTest::mouseClick(picker->GetConfirmBtn(), Qt::LeftButton);
            stayed = picker->isVisible();
            Tick(picker, 4);
            QTest::mouseClick(picker->GetConfirmBtn(), Qt::LeftButton);
            Close(picker);
        },
        "CNVRChannel");
    dialog->OnAddChannels();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(m_notices, QStringList{QStringLiteral("Digital Channels number already achieved maximum.")});
    ASSERT_EQ(dialog->ListedSlots().size(), 64);
    EXPECT_EQ(dialog->ListedSlots().mid(60), (QList<int>{60, 61, 62, 63}));
    EXPECT_EQ(dialog->Form().m_pTableChannels->GetText(63, 0), QStringLiteral("IP Channel 64"));
    ASSERT_TRUE(Save(dialog.get()));
    EXPECT_EQ(Open()->ListedSlots().size(), 64);
}

// NVR-Main (eight IP channels from 33, four in use) stating another IP channel table: a count above
// what it has is cut to its eight at login and in the dialog; a first channel that cannot be one
// refuses the table, and with it the login, as malformed.
struct StatedTable
{
    const char* name;
    std::optional<uint32_t> count;
    std::optional<uint32_t> start;
    bool accepted;
};
// Test names, not bytes, in the test list.
void PrintTo(const StatedTable& stated, std::ostream* os)
{
    *os << stated.name;
}

class NVRHostileTableTest : public KestrelUiTest::CScreenTest, public ::testing::WithParamInterface<StatedTable>
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        const StatedTable stated = GetParam();
        options.configure = [stated](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "NVR-Main")
                {
                    device.hostile.ipChannelCount = stated.count.has_value();
                    device.hostile.statedIpChannels = stated.count.value_or(0);
                    device.hostile.ipChannelStart = stated.start.has_value();
                    device.hostile.statedStartDChannel = stated.start.value_or(0);
                }
            }
        };
        return options;
    }
};

TEST_P(NVRHostileTableTest, TheTableIsBoundedByTheNvrOrRefused)
{
    const StatedTable stated = GetParam();
    CHandle<CNVR> nvr = Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->CreateNVRByIP(
        "NVR-Main", "127.0.0.1", m_core.Sim().Port("NVR-Main"), KestrelUiTest::CCoreFixture::kDeviceUser,
        KestrelUiTest::CCoreFixture::kDevicePassword);
    ASSERT_FALSE(nvr.IsEmpty());
    ASSERT_EQ(nvr->Login(), stated.accepted);
    if (!stated.accepted)
    {
        EXPECT_EQ(nvr->GetLastErrorCode() & 0xFFFFFFFFu, uint64_t(NET_KX_NETWORK_ERRORDATA));
        EXPECT_EQ(nvr->GetUserID(), -1);
        return;
    }
    EXPECT_EQ(nvr->GetIPChanNum(), 8);
    EXPECT_EQ(nvr->GetIPChanStart(), 33);
    auto dialog = std::make_unique<CNVRConfig>();
    dialog->m_lUserID = nvr->GetUserID();
    ASSERT_TRUE(dialog->ShowDeviceInfo());
    EXPECT_EQ(dialog->Form().m_pLabelIPChannels->text(), QStringLiteral("8"));
    EXPECT_EQ(dialog->ListedSlots(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(dialog->Form().m_pTableChannels->GetText(3, 0), QStringLiteral("IP Channel 36"));
    nvr = CHandle<CNVR>();
}

INSTANTIATE_TEST_SUITE_P(
    Stated, NVRHostileTableTest,
    ::testing::Values(StatedTable{"more_channels_than_it_has", 200u, std::nullopt, true},
                      StatedTable{"every_bit_of_the_count", 0xFFFFFFFFu, std::nullopt, true},
                      StatedTable{"first_channel_zero", std::nullopt, 0u, false},
                      StatedTable{"first_channel_past_int", std::nullopt, 0x7FFFFFFFu, false},
                      StatedTable{"first_channel_past_every_number", 0xFFFFFFFFu, 0xFFFFFFF0u, false}),
    [](const ::testing::TestParamInfo<StatedTable>& info) { return std::string(info.param.name); });
}  // namespace
