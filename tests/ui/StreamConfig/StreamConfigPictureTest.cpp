// The Picture page against the emulator while the preview plays: what each slider path sends and
// the device then holds (read back through a login of the test's own), refusals, the release log,
// the effect modes with their defaults, and nothing sent while the preview is stopped.
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>
#include <string>

#include "ErrorInfoMgr.h"
#include "KXNetSDK.h"
#include "SimDevice.h"
#include "Slider.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "StreamPreviewWnd.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
// Options() reconfigures this one device and leaves the others as they are. The command counts and
// the read-backs use it too, so a renamed device would no longer match the configuration here.
const std::string kLobby = "DVR-Lobby";
constexpr uint32_t kSingle = NET_KX_SET_SINGLE_VIDEO_EFFECT;
// The same code serves the read and the write of the four levels, so Reads() and Writes() are both
// asked about it and a refusal is set on it as well.
constexpr uint32_t kLevels = NET_KX_WIRE_VIDEOEFFECT;
constexpr uint32_t kDefaults = NET_KX_GET_DEFAULT_VIDEO_EFFECT;
constexpr uint32_t kEffectWrite = NET_KX_SET_VIDEO_INPUT_EFFECT;
constexpr int kPictureLog = 600;

// Picks what Options() makes of the device. It decides which sliders show and which command a
// slider move sends, so each fixture below differs from the base only in this value.
enum class Ability
{
    Demo,          // modes without "selfDefine": single values
    None,          // no picture ability: the four levels together
    Effect,        // a device type with effect modes: sharpness and noise reduction, all five modes
    Modes,         // that device type with all five modes but neither sharpness nor noise reduction
    EffectSingle,  // effect modes without "selfDefine", sharpness and noise reduction: single values
};

// Lists two modes and no "selfDefine", but gives ranges for sharpness and denoising. Those two
// ranges are what make both sliders appear in EffectSingleTest, while the lack of "selfDefine"
// keeps moves on the single-value command.
const char* const kEffectSingleDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VideoPicAbility version=\"2.0\"><channelNO>1</channelNO>"
    "<VideoInputEffect><mode opt=\"standard,mode1\"/><bright min=\"0\" max=\"100\"/>"
    "<contrast min=\"0\" max=\"100\"/><saturation min=\"0\" max=\"100\"/><hue min=\"0\" max=\"100\"/>"
    "<sharpness min=\"0\" max=\"100\"/><denoising min=\"0\" max=\"100\"/></VideoInputEffect>"
    "<OSD><OSDType opt=\"xxxx-xx-xxYMD\"/></OSD><VideoLoss/></VideoPicAbility>";

// Base of the picture fixtures. A derived class overrides LobbyAbility() and inherits the rest:
// the device setup, the opening wait, the read-back helpers and the command sums.
class PicturePageTest : public CStreamConfigTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // The virtual is asked here and its answer captured by value, so the lambda needs no
        // pointer to the fixture when it is run later.
        const Ability ability = LobbyAbility();
        options.configure = [ability](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name != kLobby)
                {
                    continue;
                }
                if (ability == Ability::None)
                {
                    device.abilityDocuments["VideoPicAbility"] = "";
                }
                else if (ability == Ability::Effect)
                {
                    device.deviceType = 185;
                }
                else if (ability == Ability::Modes)
                {
                    device.deviceType = 185;
                    // Same device type and modes as a full effect device, but the document has no
                    // sharpness or denoising element. That gap is the point: the test on it
                    // expects that no mode defaults are requested.
                    device.abilityDocuments["VideoPicAbility"] =
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VideoPicAbility version=\"2.0\">"
                        "<channelNO>1</channelNO><VideoInputEffect>"
                        "<mode opt=\"selfDefine,standard,mode1,mode2,mode3\"/>"
                        "<bright min=\"0\" max=\"100\"/><contrast min=\"0\" max=\"100\"/>"
                        "<saturation min=\"0\" max=\"100\"/><hue min=\"0\" max=\"100\"/>"
                        "</VideoInputEffect></VideoPicAbility>";
                }
                else if (ability == Ability::EffectSingle)
                {
                    device.deviceType = 185;
                    device.abilityDocuments["VideoPicAbility"] = kEffectSingleDocument;
                }
            }
        };
        return options;
    }
    virtual Ability LobbyAbility() const { return Ability::Demo; }

    // Shows the camera and waits until the started preview filled the sliders.
    void Open(int channel = 1)
    {
        CountCommands(kLobby);
        // The count is taken before the camera is shown, so only a read caused by this opening can
        // end the wait. With a fixed number instead, the second and third Open() of one test would
        // be satisfied by reads from the earlier ones.
        const int before = Reads(kLobby, kLevels);
        ASSERT_TRUE(Show(Camera(kLobby, channel)));
        CStreamPreviewWnd* pane = View()->PreviewWnd();
        // Both conditions are needed: a playing preview alone does not mean the sliders hold the
        // camera's values yet. A fatal assertion leaves only Open(), so after a timeout the test
        // body still runs on and reports further failures.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pane->IsPreviewing() && Reads(kLobby, kLevels) > before; }, 20000));
        ASSERT_EQ(View()->CurrentPage(), PagePicture);
    }
    CSlider* Brightness() { return View()->Form().m_pSlider_Brightness; }
    // The channel's picture state at the device.
    NET_KX_VIDEO_EFFECT DeviceValues(int channel = 1)
    {
        NET_KX_VIDEO_INPUT_EFFECT block{};
        EXPECT_EQ(0, CStreamCfgBusiness::GetVideoInputEffect(OwnLogin(kLobby), channel, &block));
        return block.struVideoEffect;
    }
    // Returns slider levels, where DeviceValues() returns raw values: the level 6 seen here
    // corresponds to a raw brightness of 128 there.
    _tagPictureColor DeviceLevels(int channel = 1)
    {
        _tagPictureColor levels{};
        EXPECT_EQ(0, CStreamCfgBusiness::GetVideoPictureParameters(OwnLogin(kLobby), channel, &levels));
        return levels;
    }
    // Adds up the three write commands the page can use. Reading mode defaults is not a write and
    // stays out, so an unchanged sum means that no slider, level or mode was sent.
    int Sent() { return Writes(kLobby, kSingle) + Writes(kLobby, kLevels) + Writes(kLobby, kEffectWrite); }
    // Waits for the log to settle before reading it; otherwise an empty result could just mean
    // that rows were still on their way. It returns the rows of the whole test so far, in order,
    // so expected lists must include earlier releases too.
    std::vector<std::string> LoggedTexts()
    {
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<std::string> texts;
        for (const auto& row : m_core.OperationRowsOfType(kPictureLog))
        {
            texts.emplace_back(row.Content);
        }
        return texts;
    }
    // Ends in a space because the device's reason is appended directly. Tests compare either this
    // prefix or the prefix plus the exact reason.
    static QString Failed() { return QStringLiteral("Set camera parameters failed. "); }
};

class NoAbilityTest : public PicturePageTest
{
protected:
    Ability LobbyAbility() const override { return Ability::None; }
};

class EffectCameraTest : public PicturePageTest
{
protected:
    Ability LobbyAbility() const override { return Ability::Effect; }
    // Selects by the mode code kept as item data, not by position. An unlisted code gives index
    // -1, which clears the selection and returns false. Choosing the mode that is already current
    // changes no index, so the box signals nothing.
    bool Choose(int mode)
    {
        CComboBox* modes = View()->Form().m_pVideoEffectModeCmb;
        const int index = modes->findData(mode);
        modes->setCurrentIndex(index);
        return index >= 0;
    }
};

// Derives from the effect fixture only to reuse Choose(); the second override replaces the ability
// again.
class ModesWithoutRangesTest : public EffectCameraTest
{
protected:
    Ability LobbyAbility() const override { return Ability::Modes; }
};
class EffectSingleTest : public PicturePageTest
{
protected:
    Ability LobbyAbility() const override { return Ability::EffectSingle; }
};
}  // namespace

// Covers the path of a camera with single values: each move sends one value, and a release writes
// a log row only if the level differs from the last one logged or loaded.
TEST_F(PicturePageTest, ASingleValueReachesTheCameraAsItsTableValue)
{
    Open();
    auto& form = View()->Form();
    EXPECT_FALSE(form.m_pVideoEffectModeCmb->isVisibleTo(View()));
    for (QWidget* shown :
         std::initializer_list<QWidget*>{form.m_pSlider_Brightness, form.m_pSlider_Contrast, form.m_pSlider_Saturation,
                                         form.m_pSlider_Hue, form.m_pbtnPictureDefault})
    {
        EXPECT_TRUE(shown->isVisibleTo(View())) << shown->objectName().toStdString();
    }
    EXPECT_FALSE(form.m_pSlider_Sharpness->isVisibleTo(View()));
    EXPECT_FALSE(form.m_pSlider_Noisa->isVisibleTo(View()));
    EXPECT_EQ(Brightness()->value(), 6) << "the device starts at 128";

    // The read-back follows without any wait, so the write must be finished when setValue()
    // returns. The steps are uneven: level 5 goes out as 100, level 6 as 128 and level 10 as 255.
    Brightness()->setValue(5);
    EXPECT_EQ(DeviceValues().dwBrightValue, 100u);
    Brightness()->setValue(6);
    EXPECT_EQ(DeviceValues().dwBrightValue, 128u);
    // Two moves make exactly two single writes, and none of them may fall back to sending the four
    // levels together.
    EXPECT_EQ(Writes(kLobby, kSingle), 2);
    EXPECT_EQ(Writes(kLobby, kLevels), 0);
    form.m_pSlider_Saturation->setValue(10);
    EXPECT_EQ(DeviceValues().dwSaturationValue, 255u);

    // Released where it started: nothing logged; released at a new value that reached the camera:
    // one row, once.
    emit Brightness()->SignalSliderChangedReleased(6);
    Brightness()->setValue(8);
    emit Brightness()->SignalSliderChangedReleased(8);
    emit Brightness()->SignalSliderChangedReleased(8);
    // Saturation was moved to 10 before brightness went to 8, but is released after it. The rows
    // therefore come in order of release, not of movement.
    emit form.m_pSlider_Saturation->SignalSliderChangedReleased(10);
    EXPECT_EQ(LoggedTexts(),
              (std::vector<std::string>{"Picture Settings: Brightness", "Picture Settings: Saturation"}));

    // Another camera and back: the camera's values show.
    Open(2);
    EXPECT_EQ(Brightness()->value(), 6);
    Open(1);
    EXPECT_EQ(Brightness()->value(), 8);
    EXPECT_EQ(form.m_pSlider_Saturation->value(), 10);
}

// Without an ability, one command carries all four levels, so the levels that were not moved must
// go along with their current value.
TEST_F(NoAbilityTest, EveryMoveSendsTheFourLevelsAndDefaultRestoresSix)
{
    Open();
    auto& form = View()->Form();
    form.m_pSlider_Contrast->setValue(3);
    form.m_pSlider_Hue->setValue(9);
    _tagPictureColor levels = DeviceLevels();
    // Only contrast and hue were moved. Brightness and saturation still read 6, which shows that
    // the page filled them in instead of sending zeros.
    EXPECT_EQ(levels.nBrightness, 6);
    EXPECT_EQ(levels.nContrast, 3);
    EXPECT_EQ(levels.nSaturation, 6);
    EXPECT_EQ(levels.nHue, 9);
    EXPECT_EQ(Writes(kLobby, kLevels), 2);
    // Sharpness has no row here; moved anyway it sends the four levels too.
    form.m_pSlider_Sharpness->setValue(form.m_pSlider_Sharpness->value() + 1);
    EXPECT_EQ(Writes(kLobby, kLevels), 3);
    EXPECT_EQ(Writes(kLobby, kSingle), 0);

    // The second press finds every level at 6 already and must still send. The count is taken anew
    // for each press, and only an increase is required, not a fixed number of writes.
    for (int press = 1; press <= 2; ++press)
    {
        SCOPED_TRACE(press);
        const int before = Writes(kLobby, kLevels);
        form.m_pbtnPictureDefault->click();
        EXPECT_GT(Writes(kLobby, kLevels), before);
        levels = DeviceLevels();
        EXPECT_EQ(levels.nContrast, 6);
        EXPECT_EQ(levels.nHue, 6);
        EXPECT_EQ(form.m_pSlider_Contrast->value(), 6);
    }
}

// Runs two kinds of failure through the same rollback: the device answers with error 17, or the
// write costs the login. In both, slider, value label and stored level must agree with the camera
// again.
TEST_F(PicturePageTest, RefusedSingleValueIsPutBackAndToldWithItsReason)
{
    struct Row
    {
        const char* name;
        std::function<void(devsim::CSimDevice*)> breakIt;
    };
    const Row rows[] = {
        {"refused", [](devsim::CSimDevice* d) { d->SetRefuseConfig(kSingle, 17); }},
        {"login_dropped",
         [](devsim::CSimDevice* d) {
             // The hook picks out the single-value write alone, so reads and other commands are
             // not hit and the later recovery can work.
             d->SetConfigWriteHook([](uint32_t command, int) { return command == kSingle; });
         }},
    };
    Open();
    Grab(QStringLiteral("picture-page"));
    // The value beside its slider, between end buttons whose pictures are 12 px at least.
    auto* shown = View()->findChild<QLabel*>(QStringLiteral("m_pSlider_BrightnessValue"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisibleTo(View()));
    // The label must follow the slider both now and after a rollback, so its text is compared with
    // what the slider gives for its level.
    EXPECT_EQ(shown->text(), Brightness()->GetLevelText(Brightness()->value()));
    for (QToolButton* end : {View()->Form().btnBrightDecrease, View()->Form().btnBrightEnlarge})
    {
        EXPECT_GE(end->iconSize().width(), 12);
        EXPECT_GE(end->iconSize().height(), 12);
    }
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const int told = Told().size();
        row.breakIt(m_core.Sim().Find(kLobby));
        Brightness()->setValue(9);
        // The message is awaited, not read at once, because it may arrive after setValue() has
        // returned. Comparing with the earlier count keeps the second row from accepting the first
        // row's message.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told; }, 10000));
        EXPECT_TRUE(Told().back().startsWith(Failed())) << Told().back().toStdString();
        EXPECT_GT(Told().back().size(), Failed().size()) << "the device's reason follows";
        if (std::string(row.name) == "refused")
        {
            // Only the refusal has a known code, so only here can the full text be compared. For a
            // dropped login it is enough that some reason follows the prefix.
            EXPECT_EQ(Told().back(), Failed() + CErrorInfoMgr::Instance()->GetErrorInfo(ERROR_SOURCE_NETSDK, 17));
        }
        EXPECT_EQ(Brightness()->value(), 6) << "back at the value the camera holds";
        EXPECT_EQ(shown->text(), Brightness()->GetLevelText(6));
        // The page's stored level has to go back along with the slider. If it stayed at 9, the two
        // would disagree about what the camera holds.
        EXPECT_EQ(View()->PicturePage().PictureColor().nBrightness, 6);
        emit Brightness()->SignalSliderChangedReleased(6);
        // Both disturbances are lifted whichever one was set, before the read-back and before the
        // next row, so that no row inherits the failure of the previous one.
        m_core.Sim().Find(kLobby)->SetRefuseConfig(kSingle, 0);
        m_core.Sim().Find(kLobby)->SetConfigWriteHook(nullptr);
        EXPECT_EQ(DeviceValues().dwBrightValue, 128u);
        // Back at a value the camera holds; the login comes back at the next access.
        ASSERT_TRUE(QTest::qWaitFor([&] { return View()->GetUserID(Camera(kLobby)) >= 0; }, 10000));
        Brightness()->setValue(6);
    }
    // Checked once after both rows: neither a refused move nor the release following it may leave
    // a log row.
    EXPECT_TRUE(LoggedTexts().empty());
}

// The counterpart for the command with four levels. One refused write must undo the moved level in
// the slider and in the stored colour.
TEST_F(NoAbilityTest, RefusedLevelsRollBackAndTell)
{
    Open();
    devsim::CSimDevice* device = m_core.Sim().Find(kLobby);
    device->SetRefuseConfig(kLevels, 17);
    const int told = Told().size();
    Brightness()->setValue(9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told; }, 10000));
    EXPECT_EQ(Told().back(), Failed() + CErrorInfoMgr::Instance()->GetErrorInfo(ERROR_SOURCE_NETSDK, 17));
    EXPECT_EQ(Brightness()->value(), 6);
    EXPECT_EQ(View()->PicturePage().PictureColor().nBrightness, 6);
    // Releases at the refused value and at the restored one. Neither may log: 9 never reached the
    // camera, and 6 is no change.
    emit Brightness()->SignalSliderChangedReleased(9);
    emit Brightness()->SignalSliderChangedReleased(6);
    device->SetRefuseConfig(kLevels, 0);
    EXPECT_EQ(DeviceLevels().nBrightness, 6);
    EXPECT_TRUE(LoggedTexts().empty());
}

// Tries the three ways a user can cause a send or a log row: moving a slider, pressing Default and
// releasing the slider.
TEST_F(PicturePageTest, NothingIsSentWhileThePreviewIsStopped)
{
    Open();
    CStreamPreviewWnd* pane = View()->PreviewWnd();
    pane->StopPreview();
    ASSERT_TRUE(QTest::qWaitFor([pane] { return !pane->IsPreviewing(); }, 20000));
    // Counted only after the preview has really stopped, so a command sent while it was still
    // closing is not blamed on the slider.
    const int sent = Sent();
    Brightness()->setValue(2);
    View()->Form().m_pbtnPictureDefault->click();
    emit Brightness()->SignalSliderChangedReleased(2);
    EXPECT_EQ(Sent(), sent);
    // The stored level stays at 6 although the slider was moved to 2, and the device still holds
    // the matching 128.
    EXPECT_EQ(View()->PicturePage().PictureColor().nBrightness, 6);
    EXPECT_EQ(DeviceValues().dwBrightValue, 128u);
    EXPECT_TRUE(LoggedTexts().empty());
}

// Defaults are read from the device at the first choice of a mode and kept, while the mode itself
// is written at every choice.
TEST_F(EffectCameraTest, ModesFetchTheirDefaultsOnceAndAreSentEachTime)
{
    Open();
    auto& form = View()->Form();
    ASSERT_TRUE(form.m_pVideoEffectModeCmb->isVisibleTo(View()));
    ASSERT_EQ(form.m_pVideoEffectModeCmb->count(), 5);
    EXPECT_EQ(form.m_pVideoEffectModeCmb->currentData().toInt(), 255) << "the device's mode";
    EXPECT_TRUE(form.m_pSlider_Sharpness->isVisibleTo(View()));
    EXPECT_EQ(form.m_pSlider_Sharpness->maximum(), 100);
    EXPECT_EQ(form.m_pSlider_Sharpness->value(), 50);

    ASSERT_TRUE(Choose(2));
    EXPECT_EQ(Reads(kLobby, kDefaults), 1);
    EXPECT_EQ(Writes(kLobby, kEffectWrite), 1);
    // Mode 2's defaults 100, 160, 192, 120 as levels; sharpness and noise as answered.
    EXPECT_EQ(Brightness()->value(), 5);
    EXPECT_EQ(form.m_pSlider_Contrast->value(), 7);
    EXPECT_EQ(form.m_pSlider_Saturation->value(), 8);
    // The raw 120 lies between 100, sent for level 5, and 128, sent for level 6, and is shown as
    // the lower level. Level and raw value therefore do not always convert back to the same
    // number.
    EXPECT_EQ(form.m_pSlider_Hue->value(), 5);
    EXPECT_EQ(form.m_pSlider_Sharpness->value(), 70);
    EXPECT_EQ(form.m_pSlider_Noisa->value(), 30);
    EXPECT_EQ(Writes(kLobby, kSingle) + Writes(kLobby, kLevels), 0) << "showing sends nothing";
    NET_KX_VIDEO_INPUT_EFFECT block{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetVideoInputEffect(OwnLogin(kLobby), 1, &block));
    EXPECT_EQ(block.wEffectMode, 2);
    // The device holds the exact default of 160, not merely the level 7 shown by the slider.
    EXPECT_EQ(block.struVideoEffect.dwContrastValue, 160u);
    // The rows stay whatever the mode.
    EXPECT_TRUE(form.m_pSlider_Brightness->isVisibleTo(View()));

    // Mode 2 has to be left before it can be chosen again. The three choices 2, 1, 2 give three
    // writes but only two reads of defaults.
    ASSERT_TRUE(Choose(1));
    ASSERT_TRUE(Choose(2));
    EXPECT_EQ(Reads(kLobby, kDefaults), 2) << "mode 1 once, mode 2 still once";
    EXPECT_EQ(Writes(kLobby, kEffectWrite), 3);
    EXPECT_TRUE(View()->PicturePage().HasModeDefaults(1));
    EXPECT_TRUE(View()->PicturePage().HasModeDefaults(2));
}

// A refused read of defaults must not be remembered as an answer, or the mode would keep wrong
// values until the page is rebuilt.
TEST_F(EffectCameraTest, AFailedDefaultRequestCachesNothing)
{
    Open();
    auto& form = View()->Form();
    // Taken before the choice, since a failed request has to leave the sliders exactly where they
    // were.
    const int brightness = Brightness()->value();
    const int sharpness = form.m_pSlider_Sharpness->value();
    m_core.Sim().Find(kLobby)->SetRefuseConfig(kDefaults, 17);
    ASSERT_TRUE(Choose(3));
    EXPECT_FALSE(View()->PicturePage().HasModeDefaults(3));
    EXPECT_EQ(Brightness()->value(), brightness);
    EXPECT_EQ(form.m_pSlider_Sharpness->value(), sharpness);
    EXPECT_EQ(Writes(kLobby, kEffectWrite), 1) << "the mode is still sent";
    // Default on a mode without defaults re-applies the current values: nothing changes.
    const int sent = Sent();
    form.m_pbtnPictureDefault->click();
    EXPECT_EQ(Sent(), sent);
    EXPECT_FALSE(View()->PicturePage().HasModeDefaults(3));
    // Once the device answers, the next choice fetches them.
    m_core.Sim().Find(kLobby)->SetRefuseConfig(kDefaults, 0);
    // Mode 3 is still selected, so choosing it directly would change nothing. The detour over mode
    // 0 makes the second choice a real one.
    ASSERT_TRUE(Choose(0));
    ASSERT_TRUE(Choose(3));
    EXPECT_TRUE(View()->PicturePage().HasModeDefaults(3));
    // 40 is the sharpness the device answers for mode 3, so the fetched defaults were also shown
    // and not just stored.
    EXPECT_EQ(form.m_pSlider_Sharpness->value(), 40);
}
// With modes but no sharpness or noise ranges, the page asks for no defaults. Choosing 255, the
// custom mode, reads the current levels from the camera instead.
TEST_F(ModesWithoutRangesTest, CustomShowsTheCameraValuesAndEveryModeIsSent)
{
    Open();
    auto& form = View()->Form();
    ASSERT_TRUE(form.m_pVideoEffectModeCmb->isVisibleTo(View()));
    ASSERT_TRUE(Choose(0));
    EXPECT_EQ(Reads(kLobby, kDefaults), 0) << "no ranges: no defaults are asked for";
    EXPECT_EQ(Writes(kLobby, kEffectWrite), 1);

    // Levels changed at the camera meanwhile: "Custom" reads and shows them.
    _tagPictureColor levels = DeviceLevels();
    // The command writes all four levels, so the block just read is changed in two places and sent
    // back whole; contrast and saturation keep their values.
    levels.nBrightness = 3;
    levels.nHue = 9;
    ASSERT_EQ(0, CStreamCfgBusiness::SetVideoPictureParameters(OwnLogin(kLobby), 1, &levels));
    // Both counts are taken after the test's own read and write, so that these cannot be mistaken
    // for traffic of the page.
    const int reads = Reads(kLobby, kLevels);
    const int sent = Writes(kLobby, kSingle) + Writes(kLobby, kLevels);
    ASSERT_TRUE(Choose(255));
    EXPECT_EQ(Reads(kLobby, kLevels), reads + 1);
    EXPECT_EQ(Brightness()->value(), 3);
    EXPECT_EQ(form.m_pSlider_Hue->value(), 9);
    EXPECT_EQ(Writes(kLobby, kSingle) + Writes(kLobby, kLevels), sent) << "showing sends nothing";
    // One write for mode 0 and one for 255: the custom mode is sent to the device like the others.
    EXPECT_EQ(Writes(kLobby, kEffectWrite), 2);
    NET_KX_VIDEO_INPUT_EFFECT block{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetVideoInputEffect(OwnLogin(kLobby), 1, &block));
    EXPECT_EQ(block.wEffectMode, 255);
    EXPECT_EQ(Reads(kLobby, kDefaults), 0);
}
// Sharpness and noise reduction use the same single-value command as the levels, but their slider
// value is sent unconverted.
TEST_F(EffectSingleTest, SharpnessAndNoiseReductionAreSentAndTheirReleasesLogged)
{
    Open();
    auto& form = View()->Form();
    ASSERT_TRUE(form.m_pSlider_Sharpness->isVisibleTo(View()));
    ASSERT_TRUE(form.m_pSlider_Noisa->isVisibleTo(View()));
    // The target must differ from the current value, or no change would be sent. Sharpness goes to
    // 80, or to 70 if it already stands at 80; noise does the same with 20 and 10.
    const int sharpness = form.m_pSlider_Sharpness->value() == 80 ? 70 : 80;
    const int noise = form.m_pSlider_Noisa->value() == 20 ? 10 : 20;

    form.m_pSlider_Sharpness->setValue(sharpness);
    form.m_pSlider_Noisa->setValue(noise);
    EXPECT_EQ(DeviceValues().dwSharpness, static_cast<uint32_t>(sharpness));
    EXPECT_EQ(DeviceValues().dwDenoising, static_cast<uint32_t>(noise));
    EXPECT_EQ(Writes(kLobby, kSingle), 2);

    emit form.m_pSlider_Sharpness->SignalSliderChangedReleased(sharpness);
    // The repeated release stands at a value already logged, so three releases give two rows.
    emit form.m_pSlider_Sharpness->SignalSliderChangedReleased(sharpness);
    emit form.m_pSlider_Noisa->SignalSliderChangedReleased(noise);
    EXPECT_EQ(LoggedTexts(),
              (std::vector<std::string>{"Picture Settings: Sharpness", "Picture Settings: Noise Reduction"}));
}
}  // namespace StreamConfigTest
