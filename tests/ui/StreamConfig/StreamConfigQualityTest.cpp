// The Quality page against the emulator: the three sources of its lists, what a save writes and the
// device then holds (read back through a login of the test's own), refusals and lost logins, the
// access-camera request and its statuses, and copies to other cameras.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstring>
#include <functional>
#include <string>

#include "ErrorInfoMgr.h"
#include "AdvancedResolutionCfg.h"
#include "BusinessInterfaceMgr.h"
#include "CutTextCheck.h"
#include "NextModal.h"
#include "PushButton.h"
#include "RankButton.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"
#include "StreamCfgCopy.h"
#include "StreamConfig.h"
#include "StreamConfigCutTexts.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "TableView.h"
#include "WarningDlg.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
// Drives the Quality page through its real widgets while simulated devices answer, then checks
// both what the page tells the user and what the device holds. The fixture records boxes,
// questions and notices, so a test opens the page, edits, saves and compares those records. Device
// state is written and read through separate logins, which keeps the checks independent of the
// page's own copies. Derived fixtures change a device's configuration by overriding one virtual
// method. Order matters: stored values have to be in place before the page opens, and command
// counting has to start before the save it measures.
constexpr uint32_t kCompressionWrite = NET_KX_SET_COMPRESSCFG_V30;
constexpr uint32_t kSdkError = 17;
const std::string kLobby = "DVR-Lobby";
const std::string kGate = "IPC-Gate";
const std::string kYard = "IPC-Yard-PTZ";
const QString kSaved = QStringLiteral("Save successful.");
const QString kSavedReboot = QStringLiteral("Save successful. The parameters will take effect after rebooting device.");

// Reads the codes in display order, so a comparison checks the order of the list as well as its
// content. An item without data would read as 0, the same as a real code 0.
std::vector<int> Codes(const QComboBox* box)
{
    std::vector<int> codes;
    for (int i = 0; i < box->count(); ++i)
    {
        codes.push_back(box->itemData(i).toInt());
    }
    return codes;
}

// A code that is not offered gives index -1, which clears the selection. The result tells the
// caller, so wrap the call in ASSERT_TRUE; otherwise the test would go on with an empty box.
bool SelectData(QComboBox* box, int code)
{
    const int index = box->findData(code);
    box->setCurrentIndex(index);
    return index >= 0;
}

// An unknown name changes nothing and reports nothing, so a misspelt name shows up only through
// later expectations.
void ForDevice(devsim::SimConfig& config, const std::string& name,
               const std::function<void(devsim::SimDeviceConfig&)>& change)
{
    for (devsim::SimDeviceConfig& device : config.devices)
    {
        if (device.name == name)
        {
            change(device);
        }
    }
}

class QualityPageTest : public CStreamConfigTest
{
protected:
    // The lambda calls the virtual Configure through this, so a derived fixture needs to override
    // only that method. The options hold a bare pointer to the fixture and must not be used after
    // it is gone.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [this](devsim::SimConfig& config) { Configure(config); };
        return options;
    }
    virtual void Configure(devsim::SimConfig&) const {}

    void SetUp() override
    {
        CStreamConfigTest::SetUp();
        // Every message the dialog class would show is recorded instead: a question by its text
        // alone, a box as "title|text". Failed() builds its expected strings in that same form.
        CWarningDlg::SetAnswerProvider([this](const QString& title, const QString& text, bool question) {
            (question ? m_questions : m_boxes) << (question ? text : title + QLatin1Char('|') + text);
            // All questions get the same answer, 0, including the one AsksOnLeaving provokes.
            return 0;
        });
    }
    // A failed ASSERT leaves a test at once, possibly with a request still held on a device. The
    // hold is released here for the two devices, before the base class takes down what m_core
    // provides.
    void TearDown() override
    {
        for (const std::string& name : {kLobby, kGate})
        {
            if (devsim::CSimDevice* device = m_core.Sim().Find(name))
            {
                device->HoldAccessCamera(false);
            }
        }
        CStreamConfigTest::TearDown();
    }

    // An ASSERT in here ends only this helper, not the test that called it. The page must be
    // showing Quality before anything is clicked.
    void OpenQuality(const CHandle<CStream>& camera)
    {
        ASSERT_TRUE(Show(camera));
        ClickPage(PageQuality);
        ASSERT_EQ(View()->CurrentPage(), PageQuality);
        // Some tests open the page twice, for two cameras. A second connection would record each
        // notice twice and spoil the counts WaitNotices relies on.
        if (!m_recording)
        {
            m_recording = true;
            QObject::connect(CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance,
                             &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, View(),
                             [this](const QString& text, const QPointer<QWidget>&, bool) { m_notices << text; });
        }
    }
    void Save() { View()->Form().m_pbtnQalitySave->click(); }
    // The count is the total since the first OpenQuality, not the number of new notices: a second
    // save waits for 2. The wait runs the event loop for up to ten seconds and returns at once if
    // enough have arrived.
    bool WaitNotices(int count)
    {
        return QTest::qWaitFor([&] { return m_notices.size() >= count; }, 10000);
    }

    // Logs in anew for each read, so the block comes from the device and not from what the page
    // remembers. A failed login gives false without a read being tried, and the block is then not
    // filled.
    bool ReadCompression(const std::string& device, int channel, NET_KX_COMPRESSIONCFG_V30* block)
    {
        const int login = OwnLogin(device);
        return login >= 0 && CStreamCfgBusiness::GetCompressionParameters(login, channel, block) == 0;
    }
    // The block is taken by value because the call needs a pointer it may write through; the
    // caller's copy stays usable as the expected state.
    bool WriteCompression(const std::string& device, int channel, NET_KX_COMPRESSIONCFG_V30 block)
    {
        const int login = OwnLogin(device);
        return login >= 0 && CStreamCfgBusiness::SetCompressionParameters(login, channel, &block) == 0;
    }
    bool ReadAccessCamera(const std::string& device, int channel, tagNET_KX_ACCESS_CAMERA_INFO* block)
    {
        const int login = OwnLogin(device);
        return login >= 0 && CStreamCfgBusiness::GetAccessCameraInfo(login, channel, block) == 0;
    }

    // Opens "Copy to ..." of the Quality page and ticks the named cameras.
    void ChooseCopies(const QStringList& names)
    {
        // The handler has to be registered before the click that opens the dialog. It captures the
        // names by value, so it does not depend on how long the parameter lives.
        KestrelUiTest::OnNextModal([names](QWidget* modal) {
            auto* dialog = qobject_cast<StreamCfgCopy*>(modal);
            ASSERT_NE(dialog, nullptr);
            CTableView* table = dialog->Form().m_ptableWidgetStream;
            for (int row = 0; row < table->GetRowCount(); ++row)
            {
                // Every row is set, ticked or not, so a tick left from an earlier choice is taken
                // away.
                table->SetCheckState(row, 0, names.contains(table->GetText(row, 0)));
            }
            dialog->GetConfirmBtn()->click();
        });
        View()->Form().m_pbtnQalityCopy->click();
    }
    static QString Name(const CHandle<CStream>& camera) { return QString::fromStdString(camera->GetName()); }
    // The page puts a space after each camera name, and callers have to add it themselves, as in
    // "DVR-Lobby " followed by the reason.
    static QString Failed(const QString& names) { return QStringLiteral("Error|Save failed! Failed Camera:") + names; }
    // The device's reason of a refused write, as the error texts give it.
    static QString Reason(uint32_t sdkError)
    {
        return CErrorInfoMgr::Instance()->GetErrorInfo(Kestrel::ERROR_SOURCE_NETSDK, sdkError);
    }

    // The page is still changed: leaving it asks.
    bool AsksOnLeaving()
    {
        const int asked = m_questions.size();
        ClickPage(PagePicture);
        const bool ask = m_questions.size() > asked;
        ClickPage(PageQuality);
        return ask;
    }

    // Boxes only; questions go to m_questions, so a leaving question never disturbs a comparison
    // of this list.
    QStringList m_boxes;
    QStringList m_notices;
    bool m_recording = false;
};

// One device set-up and the resolution codes expected from it, in display order. The flag audio
// stands for two widgets together, the encoding box and the heading above it.
struct SourceCase
{
    const char* name;
    std::function<void(devsim::SimDeviceConfig&)> configure;
    int channel;
    std::vector<int> main;
    std::vector<int> sub;
    std::vector<int> event;
    bool audio;
};

class QualitySourceTest : public QualityPageTest, public ::testing::WithParamInterface<SourceCase>
{
protected:
    // GetParam is already valid while the fixture sets itself up, which lets each case shape the
    // device before the page reads it.
    void Configure(devsim::SimConfig& config) const override { ForDevice(config, kLobby, GetParam().configure); }
};

// The access camera page on a device that takes the request.
class AccessCameraTest : public QualityPageTest
{
protected:
    void Configure(devsim::SimConfig& config) const override
    {
        ForDevice(config, kGate, [](devsim::SimDeviceConfig& d) { d.deviceType = 205; });
    }
};

// Type 2301 is the one whose audio encoding failure is ignored. Only the device type differs from
// the base fixture, so the same refusal can be compared with AudioEncodingFailureFailsOtherTypes.
class PcNvrAudioTest : public QualityPageTest
{
protected:
    void Configure(devsim::SimConfig& config) const override
    {
        ForDevice(config, kLobby, [](devsim::SimDeviceConfig& d) { d.deviceType = 2301; });
    }
};
}  // namespace

// Follows one save from the stored codes to the stored result. Quality 4 shows as rank 1 and is
// held as 5, so it is written as 5 although nobody touched it. Quality 2 shows as rank 2 and is
// held as 3; High means 1, two away, so 1 is written.
TEST_F(QualityPageTest, SavesResolutionAndLevelsAndTheDeviceHoldsThem)
{
    NET_KX_COMPRESSIONCFG_V30 before{};
    ASSERT_TRUE(ReadCompression(kLobby, 1, &before));
    // A device quality of 4 shows Low; 2 shows Middle.
    before.struNormHighRecordPara.byPicQuality = 4;
    before.struNetPara.byPicQuality = 2;
    // Written before the page opens, because the page shows what it reads at that time.
    ASSERT_TRUE(WriteCompression(kLobby, 1, before));
    OpenQuality(Camera(kLobby));
    auto& form = View()->Form();
    EXPECT_EQ(form.m_pcomboBox_Mainstream->currentData().toInt(), 19);
    EXPECT_EQ(form.m_pcomboBox_Mainstream->currentText(), "HD720p(1280*720)");
    EXPECT_EQ(form.m_label_Mainstream->text(), "21.1G") << "2048 Kbps";
    EXPECT_EQ(form.m_label_Substream->text(), "10.5G") << "1024 Kbps";
    EXPECT_EQ(form.m_pRankBtnMain->GetRank(), 1u);
    EXPECT_EQ(form.m_pRankBtnSub->GetRank(), 2u);
    EXPECT_FALSE(form.m_pRankBtnMain->isEnabled()) << "constant bitrate";
    EXPECT_TRUE(form.m_pRankBtnSub->isEnabled()) << "variable bitrate";

    ASSERT_TRUE(SelectData(form.m_pcomboBox_Mainstream, 1));
    form.m_pRankBtnSub->SetRank(3);
    Save();
    ASSERT_TRUE(WaitNotices(1));
    EXPECT_EQ(m_notices.last(), kSaved);
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("; ").toStdString();

    NET_KX_COMPRESSIONCFG_V30 after{};
    ASSERT_TRUE(ReadCompression(kLobby, 1, &after));
    EXPECT_EQ(after.struNormHighRecordPara.byResolution, 1);
    EXPECT_EQ(after.struNormHighRecordPara.byPicQuality, 5) << "Low untouched: its canonical code";
    EXPECT_EQ(after.struNetPara.byPicQuality, 1) << "Middle to High";
    // Starts from the block as it was and changes only the four fields the save may touch.
    // Comparing all bytes then also catches a change in a field that no widget shows.
    NET_KX_COMPRESSIONCFG_V30 expected = before;
    expected.struNormHighRecordPara.byResolution = 1;
    expected.struNormHighRecordPara.byPicQuality = 5;
    expected.struNetPara.byPicQuality = 1;
    expected.struEventRecordPara.byPicQuality = 1;  // the device's 0: High, canonical 1
    EXPECT_EQ(std::memcmp(&after, &expected, sizeof after), 0) << "only the page's fields changed";
    // After a successful save the two copies must agree; a difference would make the page look
    // edited, which the last line checks as well.
    EXPECT_EQ(std::memcmp(&View()->QualityPage().CompressionWorkingCopy(),
                          &View()->QualityPage().CompressionDeviceCopy(), sizeof after),
              0);
    // The log has to be settled before its rows are read, here and in the other tests that count
    // them.
    ASSERT_TRUE(m_core.SettleLogs());
    const auto rows = m_core.OperationRowsOfType(600);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().StreamLSH, Camera(kLobby)->GetLSH());
    EXPECT_STREQ(rows.front().Content, "Quality configuration");
    EXPECT_FALSE(AsksOnLeaving());
}

// The dialog works on a copy of the record: cancelling drops the bitrate chosen in it, confirming
// brings it back to the page. The resolution chosen on the page beforehand stays in both cases.
TEST_F(QualityPageTest, AdvancedDialogEditsTheClickedStreamOfACopy)
{
    OpenQuality(Camera(kLobby));
    auto& form = View()->Form();
    // A copy and not a reference, since the page's record changes during the loop and the old
    // values are needed for comparison.
    const NET_KX_COMPRESSIONCFG_V30 before = View()->QualityPage().CompressionWorkingCopy();
    struct Row
    {
        const char* name;
        bool confirm;
    };
    for (const Row& row : {Row{"cancelled", false}, Row{"confirmed", true}})
    {
        SCOPED_TRACE(row.name);
        // The list's resolution goes into the record before the dialog opens, either way.
        ASSERT_TRUE(SelectData(form.m_pcomboBox_Mainstream, 1));
        bool opened = false;
        KestrelUiTest::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<AdvancedResolutionCfg*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Set only after the cast has succeeded. If the dialog is missing or of another class,
            // the ASSERT after the click fails instead of the test passing without having checked
            // anything.
            opened = true;
            // Stream 0 is the main stream, whose button was clicked.
            EXPECT_EQ(dialog->m_iStreamIndex, 0);
            EXPECT_EQ(dialog->m_struCompression.struNormHighRecordPara.byResolution, 1);
            ASSERT_TRUE(SelectData(dialog->Form().m_pcomboBox_MaxBitrate, 19));
            if (row.confirm)
            {
                dialog->GetConfirmBtn()->click();
            }
            else
            {
                dialog->reject();
            }
        });
        form.m_pBtnAdvMainStreamCfg->click();
        ASSERT_TRUE(opened);
        NET_KX_COMPRESSIONCFG_V30 expected = before;
        expected.struNormHighRecordPara.byResolution = 1;
        if (row.confirm)
        {
            expected.struNormHighRecordPara.dwVideoBitrate = 19;
        }
        EXPECT_EQ(View()->QualityPage().CompressionWorkingCopy().struNormHighRecordPara.dwVideoBitrate,
                  expected.struNormHighRecordPara.dwVideoBitrate);
        // Code 19 is 1024 kbps, or 10.5G a day. After cancelling, the label must still show the
        // 21.1G of 2048 kbps.
        EXPECT_EQ(form.m_label_Mainstream->text(), row.confirm ? "10.5G" : "21.1G");
        EXPECT_EQ(std::memcmp(&View()->QualityPage().CompressionWorkingCopy().struNetPara, &before.struNetPara,
                              sizeof before.struNetPara),
                  0)
            << "the other streams as they were";
    }
}

// A stored code missing from its list leaves the main and sub boxes without a selection, and
// saving must then not overwrite it. The event stream behaves differently: its box falls to the
// first item, and 2 on the device becomes 19 with the next save.
TEST_F(QualityPageTest, StoredCodesTheListsDoNotOfferAreKept)
{
    NET_KX_COMPRESSIONCFG_V30 before{};
    ASSERT_TRUE(ReadCompression(kLobby, 1, &before));
    before.struNormHighRecordPara.byResolution = 3;  // 4CIF: not offered
    before.struNetPara.byResolution = 27;
    before.struEventRecordPara.byResolution = 2;
    ASSERT_TRUE(WriteCompression(kLobby, 1, before));
    OpenQuality(Camera(kLobby));
    auto& form = View()->Form();
    EXPECT_EQ(form.m_pcomboBox_Mainstream->currentIndex(), -1);
    EXPECT_EQ(form.m_pcomboBox_Substream->currentIndex(), -1);
    EXPECT_EQ(form.m_pcomboBox_Eventstream->currentData().toInt(), 19) << "the event list's first item stands";
    // Asked before any edit is made; after SetRank below, the answer would no longer show this.
    EXPECT_FALSE(AsksOnLeaving()) << "the event code's replacement is no edit";
    form.m_pRankBtnSub->SetRank(1);
    Save();
    ASSERT_TRUE(WaitNotices(1));
    NET_KX_COMPRESSIONCFG_V30 after{};
    ASSERT_TRUE(ReadCompression(kLobby, 1, &after));
    EXPECT_EQ(after.struNormHighRecordPara.byResolution, 3);
    EXPECT_EQ(after.struNetPara.byResolution, 27);
    EXPECT_EQ(after.struEventRecordPara.byResolution, 19);
    // Rank 1 is Low, whose canonical code is 5.
    EXPECT_EQ(after.struNetPara.byPicQuality, 5);
}

// Two saves in a row also show that the first one renewed the device copy. Had it kept the old
// audio encoding, the second save would still find a difference there and give the reboot text
// again.
TEST_F(QualityPageTest, RebootTextForAnAudioEncodingChangeOnly)
{
    OpenQuality(Camera(kLobby));
    auto& form = View()->Form();
    ASSERT_EQ(Codes(form.m_pcomboBox_AudioEncType), (std::vector<int>{1, 2}));
    EXPECT_TRUE(form.m_pcomboBox_AudioInputType->isVisibleTo(View()));
    ASSERT_TRUE(SelectData(form.m_pcomboBox_AudioEncType, 2));
    Save();
    ASSERT_TRUE(WaitNotices(1));
    EXPECT_EQ(m_notices.last(), kSavedReboot);
    ASSERT_TRUE(SelectData(form.m_pcomboBox_Mainstream, 1));
    Save();
    ASSERT_TRUE(WaitNotices(2));
    EXPECT_EQ(m_notices.last(), kSaved) << "a resolution needs no reboot";
}

// The camera in front is saved first, and its failure ends the save: the chosen copy is not tried,
// the choice stays pending, nothing is logged and the page remains changed.
TEST_F(QualityPageTest, RefusedCompressionWriteFailsWithoutCopiesAndStaysChanged)
{
    OpenQuality(Camera(kLobby));
    ChooseCopies({Name(Camera(kGate))});
    ASSERT_TRUE(View()->CopySelection().IsPending(CopyQuality));
    // Counting starts after the copy dialog, so the expected 0 covers just the save.
    CountCommands(kGate);
    m_core.Sim().Find(kLobby)->SetRefuseConfig(kCompressionWrite, kSdkError);
    ASSERT_TRUE(SelectData(View()->Form().m_pcomboBox_Mainstream, 1));
    Save();
    // No wait is needed before this check, because the click in Save returns after the box has
    // been reported.
    ASSERT_EQ(m_boxes, QStringList{Failed(Name(Camera(kLobby)) + " ") + Reason(kSdkError)});
    EXPECT_EQ(Writes(kGate, kCompressionWrite), 0) << "no copies after the camera in front failed";
    EXPECT_TRUE(View()->CopySelection().IsPending(CopyQuality)) << "the choice waits for the next save";
    EXPECT_TRUE(AsksOnLeaving());
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_TRUE(m_core.OperationRowsOfType(600).empty());
}

// A save is several writes, and an earlier one is not taken back when a later one fails. Here the
// compression block is stored before the audio input breaks off, so the device already has
// resolution 1 while the page's device copy still says 19.
TEST_F(QualityPageTest, LoginDroppedAsTheAudioInputArrivesAfterTheCompressionWasStored)
{
    OpenQuality(Camera(kLobby));
    // The hook picks out a single command by returning true for it; the writes before it pass
    // normally.
    m_core.Sim().Find(kLobby)->SetConfigWriteHook(
        [](uint32_t command, int) { return command == NET_KX_SET_AUDIO_INPUT; });
    ASSERT_TRUE(SelectData(View()->Form().m_pcomboBox_Mainstream, 1));
    Save();
    // The lost connection is the reason given.
    ASSERT_EQ(m_boxes.size(), 1);
    // Only the start of the message is fixed. The reason after it is checked merely for being
    // there, since its wording depends on how the lost connection is reported.
    EXPECT_TRUE(m_boxes[0].startsWith(Failed(Name(Camera(kLobby)) + " "))) << m_boxes[0].toStdString();
    EXPECT_GT(m_boxes[0].size(), Failed(Name(Camera(kLobby)) + " ").size()) << "a reason follows";
    // Removed before the device is read back, so that the hook has no part in what follows.
    m_core.Sim().Find(kLobby)->SetConfigWriteHook(nullptr);
    NET_KX_COMPRESSIONCFG_V30 held{};
    ASSERT_TRUE(ReadCompression(kLobby, 1, &held));
    EXPECT_EQ(held.struNormHighRecordPara.byResolution, 1) << "the compression block reached the device";
    // Still changed: the device copy keeps what was read (whether leaving asks depends on the new login).
    EXPECT_EQ(View()->QualityPage().CompressionWorkingCopy().struNormHighRecordPara.byResolution, 1);
    EXPECT_EQ(View()->QualityPage().CompressionDeviceCopy().struNormHighRecordPara.byResolution, 19);
}

// One refused target does not stop the next. Only the refused camera is named in the box, and the
// camera in front and the second target each get a log row.
TEST_F(QualityPageTest, TwoCopyTargetsTheFirstFailingBothTriedTheSecondLogged)
{
    OpenQuality(Camera(kLobby));
    ChooseCopies({Name(Camera(kGate)), Name(Camera(kYard))});
    CountCommands(kYard);
    m_core.Sim().Find(kGate)->SetRefuseConfig(kCompressionWrite, kSdkError);
    ASSERT_TRUE(SelectData(View()->Form().m_pcomboBox_Mainstream, 1));
    Save();
    // The refusal named it: it was tried.
    ASSERT_EQ(m_boxes, QStringList{Failed(Name(Camera(kGate)) + " ") + Reason(kSdkError)});
    EXPECT_EQ(Writes(kYard, kCompressionWrite), 1);
    NET_KX_COMPRESSIONCFG_V30 yard{};
    ASSERT_TRUE(ReadCompression(kYard, 1, &yard));
    EXPECT_EQ(yard.struNormHighRecordPara.byResolution, 1);
    // The choice is used up although one target failed. This differs from a failure of the camera
    // in front, after which the choice stays.
    EXPECT_FALSE(View()->CopySelection().IsPending(CopyQuality));
    ASSERT_TRUE(m_core.SettleLogs());
    std::vector<uint32_t> logged;
    for (const auto& row : m_core.OperationRowsOfType(600))
    {
        logged.push_back(row.StreamLSH);
    }
    // Compares the order too: the camera in front is logged before its copies, and the refused one
    // is absent.
    EXPECT_EQ(logged, (std::vector<uint32_t>{Camera(kLobby)->GetLSH(), Camera(kYard)->GetLSH()}));
}

TEST_F(PcNvrAudioTest, AudioEncodingFailureIgnoredOnlyOnType2301)
{
    // The refusal is in place before the page opens. It concerns the audio encoding write alone,
    // so the compression write still succeeds and the save can be reported as successful.
    m_core.Sim().Find(kLobby)->SetRefuseConfig(NET_KX_SET_AUDIO_COMPRESSCFG, kSdkError);
    OpenQuality(Camera(kLobby));
    auto& form = View()->Form();
    EXPECT_FALSE(form.m_pcomboBox_AudioEncType->isVisibleTo(View()));
    EXPECT_FALSE(form.m_pcomboBox_AudioInputType->isVisibleTo(View()));
    EXPECT_TRUE(form.m_plabelCamInfo_4->isVisibleTo(View())) << "the heading without rows";
    Save();
    ASSERT_TRUE(WaitNotices(1));
    EXPECT_EQ(m_notices.last(), kSaved);
    EXPECT_TRUE(m_boxes.isEmpty());
}

// The counterpart on a device of the default type: the same refusal now fails the whole save.
TEST_F(QualityPageTest, AudioEncodingFailureFailsOtherTypes)
{
    m_core.Sim().Find(kLobby)->SetRefuseConfig(NET_KX_SET_AUDIO_COMPRESSCFG, kSdkError);
    OpenQuality(Camera(kLobby));
    Save();
    EXPECT_EQ(m_boxes, QStringList{Failed(Name(Camera(kLobby)) + " ") + Reason(kSdkError)});
}

// A changed interface type is sent as a request that finishes later through statuses. The first
// "Save successful." comes before the outcome is known; the success status then triggers a second
// save, which explains four notices and two log rows.
TEST_F(AccessCameraTest, StatusesInProgressThenSucceededSaveTwice)
{
    OpenQuality(Camera(kGate));
    auto& form = View()->Form();
    EXPECT_TRUE(form.m_labelCameraInfo->isVisibleTo(View()));
    EXPECT_EQ(form.m_labelCameraInfo->text(), "Analog camera 1");
    EXPECT_EQ(form.m_pcomboBox_InterfaceType->currentData().toInt(), 2);
    ASSERT_TRUE(SelectData(form.m_pcomboBox_InterfaceType, 4));
    Save();
    ASSERT_TRUE(WaitNotices(4));
    // The whole list is compared, so a missing, extra or misplaced notice fails the test.
    EXPECT_EQ(m_notices,
              (QStringList{kSaved, "Setting access camera info...", "Set access camera info succeed.", kSaved}));
    tagNET_KX_ACCESS_CAMERA_INFO held{};
    ASSERT_TRUE(ReadAccessCamera(kGate, 1, &held));
    EXPECT_EQ(held.byInterfaceType, 4);
    // The second save brings the device copy up to the new interface type, so the page no longer
    // counts as edited.
    EXPECT_EQ(std::memcmp(&View()->QualityPage().AccessCameraWorkingCopy(),
                          &View()->QualityPage().AccessCameraDeviceCopy(), sizeof held),
              0);
    EXPECT_EQ(form.m_pcomboBox_InterfaceType->currentData().toInt(), 4) << "read and shown again";
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(m_core.OperationRowsOfType(600).size(), 2u);
    EXPECT_FALSE(AsksOnLeaving());
}

// After a failed status there is no second save, hence three notices. The working copy keeps the
// user's 5 and the device copy the old 2, so the edit is still open and can be saved again.
TEST_F(AccessCameraTest, FailedStatusLeavesThePageChanged)
{
    m_core.Sim().Find(kGate)->FailAccessCamera(true);
    OpenQuality(Camera(kGate));
    ASSERT_TRUE(SelectData(View()->Form().m_pcomboBox_InterfaceType, 5));
    Save();
    ASSERT_TRUE(WaitNotices(3));
    EXPECT_EQ(m_notices, (QStringList{kSaved, "Setting access camera info...", "Set access camera info failed."}));
    EXPECT_EQ(View()->QualityPage().AccessCameraWorkingCopy().byInterfaceType, 5);
    EXPECT_EQ(View()->QualityPage().AccessCameraDeviceCopy().byInterfaceType, 2);
    EXPECT_TRUE(AsksOnLeaving());
}

TEST_F(AccessCameraTest, EveryRowShowsItsTextWhole)
{
    OpenQuality(Camera(kGate));
    // The event resolution box is enabled through this check box, so the texts are examined with
    // that row in use.
    View()->Form().m_pEventCheckBox->setChecked(true);
    EXPECT_TRUE(View()->Form().m_pcomboBox_Eventstream->isEnabled());
    KestrelUiTest::ExpectNoCutTexts(View(), StreamConfigCutTexts::kFixedTooSmall);
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    // A picture is saved only when the environment variable names a folder; an unset variable
    // reads as empty and the step is skipped.
    if (!folder.isEmpty())
    {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        View()->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/quality-access-camera.png"));
    }
}

// Here the device rejects the request itself, so no status will ever follow. That is different
// from a request that is accepted and then reports failure, and the page has to tell the user
// directly.
TEST_F(AccessCameraTest, ARefusedRequestIsTold)
{
    m_core.Sim().Find(kGate)->SetRefuseConfig(NET_KX_SET_ACCESS_CAMERA_INFO, kSdkError);
    OpenQuality(Camera(kGate));
    ASSERT_TRUE(SelectData(View()->Form().m_pcomboBox_InterfaceType, 5));
    Save();
    ASSERT_TRUE(WaitNotices(1));
    EXPECT_TRUE(Told().contains("Set access camera info failed.")) << Told().join("; ").toStdString();
    // The value -1 stands for no request under way, so a refused one must not leave a handle
    // behind.
    EXPECT_EQ(View()->QualityPage().AccessCameraRequest(), -1);
    EXPECT_TRUE(AsksOnLeaving()) << "the interface type did not reach the device";
}

// The status of a request can arrive when another camera is on the page. It is then only
// announced: no second save may run, neither for the new camera nor for the old one, and the
// copies on the page must stay as they are.
TEST_F(AccessCameraTest, AStatusAfterACameraSwitchChangesNothing)
{
    devsim::CSimDevice* gate = m_core.Sim().Find(kGate);
    // Held before the save, so the request stops at "in progress" and the test decides when it
    // finishes.
    gate->HoldAccessCamera(true);
    OpenQuality(Camera(kGate));
    ASSERT_TRUE(SelectData(View()->Form().m_pcomboBox_InterfaceType, 3));
    Save();
    ASSERT_TRUE(WaitNotices(2));
    EXPECT_EQ(m_notices.last(), "Setting access camera info...");
    OpenQuality(Camera(kLobby));
    const NET_KX_COMPRESSIONCFG_V30 lobbyCopy = View()->QualityPage().CompressionDeviceCopy();
    // Counting begins after the switch, so the first save of the gate camera is not included in
    // the expected zeros.
    CountCommands(kLobby);
    CountCommands(kGate);
    gate->HoldAccessCamera(false);
    ASSERT_TRUE(WaitNotices(3));
    EXPECT_EQ(m_notices.last(), "Set access camera info succeed.");
    tagNET_KX_ACCESS_CAMERA_INFO held{};
    ASSERT_TRUE(ReadAccessCamera(kGate, 1, &held));
    EXPECT_EQ(held.byInterfaceType, 3) << "the device took it";
    // Gives a second save that might be queued the chance to run; without this the count of 3
    // could be right only because it was read too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_notices.size(), 3) << "no second save report";
    EXPECT_EQ(Writes(kLobby, kCompressionWrite), 0);
    EXPECT_EQ(Writes(kGate, kCompressionWrite), 0);
    EXPECT_EQ(std::memcmp(&View()->QualityPage().CompressionDeviceCopy(), &lobbyCopy, sizeof lobbyCopy), 0);
}

// The same checks run against every source of the lists. Comparing whole vectors shows a wrong
// source at once: for the main stream the XML case has 19, 1 and the binary case 19, 16, 1.
TEST_P(QualitySourceTest, ListsFromTheirSource)
{
    const SourceCase& c = GetParam();
    OpenQuality(Camera(kLobby, c.channel));
    auto& form = View()->Form();
    EXPECT_EQ(Codes(form.m_pcomboBox_Mainstream), c.main);
    EXPECT_EQ(Codes(form.m_pcomboBox_Substream), c.sub);
    EXPECT_EQ(Codes(form.m_pcomboBox_Eventstream), c.event);
    EXPECT_EQ(form.m_pcomboBox_AudioEncType->isVisibleTo(View()), c.audio);
    EXPECT_EQ(form.m_plabelCamInfo_4->isVisibleTo(View()), c.audio);
    EXPECT_TRUE(form.m_pEventCheckBox->isVisibleTo(View()));
    EXPECT_FALSE(form.m_labelCameraInfo->isVisibleTo(View())) << "type 90 reports no attached camera";
    EXPECT_FALSE(form.m_pcomboBox_InterfaceType->isVisibleTo(View()));
}

// The two fixed cases also switch compressionAbility off, which rules out the binary source. Their
// expected codes repeat the rule table: 16, 19, 20 for type 42 on channel 1, and the longer IP
// list for channel 5 of 4. The last argument turns the name into part of the test name, so names
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, QualitySourceTest,
    ::testing::Values(SourceCase{"xml_document", [](devsim::SimDeviceConfig&) {}, 1, {19, 1}, {1}, {19, 1}, true},
                      SourceCase{"binary_ability",
                                 [](devsim::SimDeviceConfig& d) { d.abilityDocuments["AudioVideoCompressInfo"] = ""; },
                                 1,
                                 {19, 16, 1},
                                 {1, 2},
                                 {19, 1},
                                 false},
                      SourceCase{"fixed_type_42",
                                 [](devsim::SimDeviceConfig& d) {
                                     d.deviceType = 42;
                                     d.compressionAbility = false;
                                     d.abilityDocuments["AudioVideoCompressInfo"] = "";
                                 },
                                 1,
                                 {16, 19, 20},
                                 {1, 2},
                                 {16, 19, 20},
                                 false},
                      SourceCase{"fixed_ip_channel_5_of_4",
                                 [](devsim::SimDeviceConfig& d) {
                                     d.startChannel = 2;
                                     d.compressionAbility = false;
                                     d.abilityDocuments["AudioVideoCompressInfo"] = "";
                                 },
                                 5,
                                 {0, 1, 2, 3, 4, 16, 17, 19},
                                 {1, 2},
                                 {0, 1, 2, 3, 4, 16, 17, 19},
                                 false}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });
}  // namespace StreamConfigTest

namespace StreamConfigTest {
namespace {
// The three quality bars: a click shows the rank chosen (one, two or three buttons lit) and each
// button's tool tip says what it sets; a bar that cannot be changed does not look lit.
TEST_F(QualityPageTest, RankBarsShowTheRankClickedAndSayWhatTheySet)
{
    OpenQuality(Camera(kLobby));
    Grab(QStringLiteral("quality-page"));
    auto& form = View()->Form();
    const std::pair<CRankButton*, QString> bars[] = {
        {form.m_pRankBtnMain, QStringLiteral("Main Image Quality:")},
        {form.m_pRankBtnSub, QStringLiteral("Sub Image Quality:")},
        {form.m_pRankBtnEvent, QStringLiteral("Event Image Quality:")},
    };
    for (const auto& [bar, purpose] : bars)
    {
        SCOPED_TRACE(purpose.toStdString());
        // The buttons are used by position, from Low at 0 to High at 2, so the bar has to create
        // them in that order.
        const QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_EQ(buttons[0]->toolTip(), purpose + QStringLiteral(" Low"));
        EXPECT_EQ(buttons[2]->toolTip(), purpose + QStringLiteral(" High"));
        // A disabled widget takes no mouse clicks, and the main bar starts disabled while its
        // stream has a constant bitrate.
        bar->setEnabled(true);
        // The order covers a step down from 3 to 1 and a step up to 2. It ends at 2, which the
        // check after the loop depends on.
        for (int level : {3, 1, 2})
        {
            QTest::mouseClick(buttons[level - 1], Qt::LeftButton);
            EXPECT_EQ(bar->GetRank(), static_cast<unsigned>(level));
            for (int i = 0; i < 3; ++i)
            {
                // Lit buttons are counted from the left: rank 2 lights positions 0 and 1 and
                // leaves 2 plain. Comparing the style sheet for every position also finds a button
                // that stayed lit after a step down.
                EXPECT_EQ(buttons[i]->styleSheet() == qKestrel::ChosenButtonStyle(), i < level) << level << " " << i;
            }
        }
        // Disabled, no button looks chosen: it reads as a bar that cannot be set now.
        bar->setEnabled(false);
        for (QPushButton* button : buttons)
        {
            EXPECT_NE(button->styleSheet(), qKestrel::ChosenButtonStyle());
        }
        bar->setEnabled(true);
        // The rank outlives the disabled state, so enabling the bar lights it again without a new
        // click.
        EXPECT_EQ(buttons[1]->styleSheet(), qKestrel::ChosenButtonStyle()) << "the rank shows again";
    }
}
}  // namespace
}  // namespace StreamConfigTest
