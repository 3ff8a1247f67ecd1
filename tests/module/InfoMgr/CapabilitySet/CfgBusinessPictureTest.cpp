// The picture wrappers against the in-process emulator: the one picture state of a channel seen
// through the levels, the video input effect block, single values and the mode defaults; the
// device's bounds, refusals and the lost login. Read-backs go through a second login.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <cstring>
#include <functional>
#include <string>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

// These tests change a channel's picture through one wrapper and look at it through the others,
// which works because levels, effect block and single values share one state in the device.
// Block() and Levels() read through m_reader, while Single() and the direct writes go through
// m_login. Refusals come either from values out of bounds or from the emulator, which Sim() lets a
// test tell to refuse a command or to hook a write. A refusal set on the emulator stays until it
// is cleared with 0, so a test that goes on using the command has to clear it.
class CfgBusinessPictureTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        config.devices.push_back(cfgsimtest::Device("cam", 185, "CAM-0001", 2));
        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        m_login = Login();
        m_reader = Login();
        ASSERT_GE(m_login, 0);
        ASSERT_GE(m_reader, 0);
    }

    // This hides the base class's Login and fixes the device name. The call has to be qualified,
    // because the name alone would find this function, which takes no argument.
    int32_t Login() { return CCfgSimTest::Login("cam"); }

    // A failed read is recorded but does not stop the test, since a function returning a value
    // cannot use ASSERT. The zeroed block keeps the result defined in that case.
    NET_KX_VIDEO_INPUT_EFFECT Block(int channel = 1)
    {
        NET_KX_VIDEO_INPUT_EFFECT block{};
        EXPECT_EQ(0, CStreamCfgBusiness::GetVideoInputEffect(m_reader, channel, &block));
        return block;
    }

    _tagPictureColor Levels(int channel = 1)
    {
        _tagPictureColor levels{};
        EXPECT_EQ(0, CStreamCfgBusiness::GetVideoPictureParameters(m_reader, channel, &levels));
        return levels;
    }

    // The channel under test travels inside the command, while the channel argument of the wrapper
    // stays 1. Single(0, 100, 9) therefore checks the channel in the struct and not the argument.
    int Single(uint32_t type, uint32_t value, uint32_t channel = 1)
    {
        NET_KX_VIDEOPARA_V40 command{};
        command.dwChannel = channel;
        command.dwVideoParamType = type;
        command.dwVideoParamValue = value;
        return CStreamCfgBusiness::SetSingleVideoEffect(m_login, 1, &command);
    }

    devsim::CSimDevice* Sim() { return CCfgSimTest::Sim("cam"); }

    int32_t m_login = -1;
    int32_t m_reader = -1;
};
}  // namespace

TEST_F(CfgBusinessPictureTest, OneStateBehindEveryPictureCall)
{
    // The block starts in the custom mode at the standard values; bytes no field names are non-zero.
    NET_KX_VIDEO_INPUT_EFFECT block = Block();
    EXPECT_EQ(block.dwSize, 248u);
    EXPECT_EQ(block.wEffectMode, 255);
    EXPECT_EQ(block.struVideoEffect.dwBrightValue, 128u);
    EXPECT_EQ(block.struVideoEffect.dwSharpness, 50u);
    EXPECT_NE(block.byRes1[0], 0);
    // Level 6 is the level of the standard value 128.
    EXPECT_EQ(Levels().nBrightness, 6);

    // Single values move the levels by the table.
    ASSERT_EQ(0, Single(0, 224));
    // Type 0 is brightness, 3 is hue and 4 is sharpness, as the reads below show.
    ASSERT_EQ(0, Single(3, 24));
    ASSERT_EQ(0, Single(4, 77));
    EXPECT_EQ(Block().struVideoEffect.dwBrightValue, 224u);
    EXPECT_EQ(Levels().nBrightness, 9);
    // Hue 24 is one short of 25, the value of level 2, and still reads as level 1. A value between
    // two table entries thus falls to the lower level and not to the nearest.
    EXPECT_EQ(Levels().nHue, 1);
    EXPECT_EQ(Block().struVideoEffect.dwSharpness, 77u);

    // Levels set the table values and leave sharpness and noise reduction.
    _tagPictureColor levels{1, 2, 10, 5, 0, 0};
    ASSERT_EQ(0, CStreamCfgBusiness::SetVideoPictureParameters(m_login, 1, &levels));
    block = Block();
    // The levels 1, 2, 10 and 5 become 0, 25, 255 and 100. The steps are not even, so the values
    // have to come from the table.
    EXPECT_EQ(block.struVideoEffect.dwBrightValue, 0u);
    EXPECT_EQ(block.struVideoEffect.dwContrastValue, 25u);
    EXPECT_EQ(block.struVideoEffect.dwSaturationValue, 255u);
    EXPECT_EQ(block.struVideoEffect.dwHueValue, 100u);
    // The levels carry no sharpness, so the 77 set earlier as a single value has to survive this
    // write.
    EXPECT_EQ(block.struVideoEffect.dwSharpness, 77u);

    // The block is written whole, its unnamed bytes as sent; the other channel is its own.
    block.wEffectMode = 2;
    block.struVideoEffect.dwContrastValue = 160;
    block.byRes2[5] = 0x11;
    ASSERT_EQ(0, CStreamCfgBusiness::SetVideoInputEffect(m_login, 1, &block));
    const NET_KX_VIDEO_INPUT_EFFECT stored = Block();
    EXPECT_EQ(std::memcmp(&stored, &block, sizeof block), 0);
    // Contrast 160 written in the block reads as level 7 on channel 1, while channel 2 keeps level
    // 6.
    EXPECT_EQ(Levels().nContrast, 7);
    EXPECT_EQ(Levels(2).nContrast, 6);
}

TEST_F(CfgBusinessPictureTest, ValuesOutsideTheBoundsAreRefused)
{
    // The write is held as a function so that it runs inside the loop, after the snapshot and
    // under its own trace.
    struct Row
    {
        const char* name;
        std::function<int()> write;
    };
    const Row rows[] = {
        {"single_colour_256", [&] { return Single(1, 256); }},
        {"single_sharpness_101", [&] { return Single(4, 101); }},
        {"single_noise_101", [&] { return Single(5, 101); }},
        {"single_type_6", [&] { return Single(6, 0); }},
        {"level_0",
         [&] {
             // Levels run from 1 to 10. This row and the next go one step outside at either end
             // and keep the other levels at a valid 6.
             _tagPictureColor levels{0, 6, 6, 6, 0, 0};
             return CStreamCfgBusiness::SetVideoPictureParameters(m_login, 1, &levels);
         }},
        {"level_11",
         [&] {
             _tagPictureColor levels{6, 11, 6, 6, 0, 0};
             return CStreamCfgBusiness::SetVideoPictureParameters(m_login, 1, &levels);
         }},
        {"block_mode_4",
         [&] {
             // The write starts from the block the device holds, so the one edited field is the
             // sole reason for a refusal.
             NET_KX_VIDEO_INPUT_EFFECT block = Block();
             block.wEffectMode = 4;
             return CStreamCfgBusiness::SetVideoInputEffect(m_login, 1, &block);
         }},
        {"block_hue_256",
         [&] {
             NET_KX_VIDEO_INPUT_EFFECT block = Block();
             block.struVideoEffect.dwHueValue = 256;
             return CStreamCfgBusiness::SetVideoInputEffect(m_login, 1, &block);
         }},
        {"block_size_field",
         [&] {
             NET_KX_VIDEO_INPUT_EFFECT block = Block();
             // The caller's size field counts for this block: 0 is refused, so a block built from
             // scratch must have it filled in.
             block.dwSize = 0;
             return CStreamCfgBusiness::SetVideoInputEffect(m_login, 1, &block);
         }},
    };
    // One snapshot serves the whole table, because no row is allowed to change the device.
    const NET_KX_VIDEO_INPUT_EFFECT before = Block();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(-1, row.write());
        EXPECT_EQ(NET_KX_PARAMETER_ERROR, NET_KX_GetLastError());
        const NET_KX_VIDEO_INPUT_EFFECT after = Block();
        EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
    }
    // A channel the device does not have.
    EXPECT_EQ(-1, Single(0, 100, 9));
    // A missing channel has an error of its own, distinct from the parameter error of the rows
    // above.
    EXPECT_EQ(NET_KX_CHANNEL_ERROR, NET_KX_GetLastError());
}

TEST_F(CfgBusinessPictureTest, ModeDefaultsWithTheirStatus)
{
    struct Row
    {
        const char* name;
        uint32_t size;
        uint32_t channel;
        uint32_t mode;
        unsigned status;
        uint32_t brightness;
    };
    // The columns are size, channel, mode, expected status and expected brightness. A wrong size
    // or unknown mode gives status 17, a missing channel gives 4, and in those rows the brightness
    // comes back as 0.
    const Row rows[] = {
        {"standard", 44, 1, 0, 0, 128},    {"mode2", 44, 2, 2, 0, 100},    {"custom", 44, 1, 255, 0, 128},
        {"unknown_mode", 44, 1, 7, 17, 0}, {"no_channel", 44, 9, 1, 4, 0}, {"size_field", 40, 1, 1, 17, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_DEFAULT_VIDEO_COND condition{};
        condition.dwSize = row.size;
        condition.dwChannel = row.channel;
        condition.dwVideoMode = row.mode;
        NET_KX_VIDEO_EFFECT effect{};
        // The marker 0xAB shows that the answer is written even when the status is an error, since
        // those rows expect 0 afterwards.
        effect.dwBrightValue = 0xAB;
        unsigned status = 99;
        // The call returns 0 for the rows with an error status too. A caller has to check both the
        // return value and the status.
        ASSERT_EQ(0, CStreamCfgBusiness::GetDefaultVideoEffect(m_login, 1, &condition, &effect, status));
        EXPECT_EQ(status, row.status);
        EXPECT_EQ(effect.dwBrightValue, row.brightness);
    }
    // Refused as a whole: the answer is untouched.
    Sim()->SetRefuseConfig(NET_KX_GET_DEFAULT_VIDEO_EFFECT, 29);
    // This condition is valid, so the refusal set above is what makes the call fail.
    NET_KX_DEFAULT_VIDEO_COND condition{44, 1, 1, {}};
    NET_KX_VIDEO_EFFECT effect{};
    effect.dwBrightValue = 0xAB;
    unsigned status = 0;
    EXPECT_EQ(-1, CStreamCfgBusiness::GetDefaultVideoEffect(m_login, 1, &condition, &effect, status));
    EXPECT_EQ(effect.dwBrightValue, 0xABu);
    // Bad arguments send nothing.
    EXPECT_EQ(-1, CStreamCfgBusiness::GetDefaultVideoEffect(-1, 1, &condition, &effect, status));
    EXPECT_EQ(-1, CStreamCfgBusiness::GetDefaultVideoEffect(m_login, 0, &condition, &effect, status));
    EXPECT_EQ(-1, CStreamCfgBusiness::GetDefaultVideoEffect(m_login, -1, &condition, &effect, status));
}

TEST_F(CfgBusinessPictureTest, RefusalsAndTheLostLoginCoverEveryPictureWrite)
{
    struct Row
    {
        const char* name;
        uint32_t command;  // the refused and hooked command number
        // The login is a parameter because the write runs twice, once on m_login and once on a
        // login opened for the hook.
        std::function<int(int login)> write;
    };
    const Row rows[] = {
        {"single", NET_KX_SET_SINGLE_VIDEO_EFFECT,
         [](int login) {
             // All three rows try to bring brightness to 25, here directly, below as level 2 and
             // then in the block. If one were stored, it would differ from the snapshot.
             NET_KX_VIDEOPARA_V40 command{1, 0, 25, {}};
             return CStreamCfgBusiness::SetSingleVideoEffect(login, 1, &command);
         }},
        {"levels", NET_KX_WIRE_VIDEOEFFECT,
         [](int login) {
             _tagPictureColor levels{2, 2, 2, 2, 0, 0};
             return CStreamCfgBusiness::SetVideoPictureParameters(login, 1, &levels);
         }},
        {"block", NET_KX_SET_VIDEO_INPUT_EFFECT,
         [this](int login) {
             NET_KX_VIDEO_INPUT_EFFECT block = Block();
             block.struVideoEffect.dwBrightValue = 25;
             return CStreamCfgBusiness::SetVideoInputEffect(login, 1, &block);
         }},
    };
    const NET_KX_VIDEO_INPUT_EFFECT before = Block();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Sim()->SetRefuseConfig(row.command, 29);
        EXPECT_EQ(-1, row.write(m_login));
        EXPECT_EQ(29u, NET_KX_GetLastError());
        // The refusal is cleared so that the second write fails because of the hook and not
        // because of this setting.
        Sim()->SetRefuseConfig(row.command, 0);

        // The hooked write costs its login, so it gets a fresh one and m_login stays usable for
        // the next row.
        const int32_t login = Login();
        ASSERT_GE(login, 0);
        // The hook answers true for this row's command alone. It refers to row, so it has to be
        // removed before the loop moves on.
        Sim()->SetConfigWriteHook([&row](uint32_t command, int) { return command == row.command; });
        EXPECT_EQ(-1, row.write(login));
        Sim()->SetConfigWriteHook(nullptr);
        const NET_KX_VIDEO_INPUT_EFFECT after = Block();
        EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << "neither stored";
        NET_KX_Logout_V30(login);
    }
    // The level read is refused under the same number.
    Sim()->SetRefuseConfig(NET_KX_WIRE_VIDEOEFFECT, 23);
    // The levels are preset to 9 while the device holds 6, so an answer written despite the
    // refusal would show.
    _tagPictureColor levels{9, 9, 9, 9, 9, 9};
    EXPECT_EQ(-1, CStreamCfgBusiness::GetVideoPictureParameters(m_login, 1, &levels));
    EXPECT_EQ(levels.nBrightness, 9);
    // Bad ids send nothing.
    EXPECT_EQ(-1, CStreamCfgBusiness::GetVideoPictureParameters(m_login, -1, &levels));
    EXPECT_EQ(-1, CStreamCfgBusiness::SetVideoPictureParameters(-1, 1, &levels));
    EXPECT_EQ(-1, CStreamCfgBusiness::SetSingleVideoEffect(m_login, -1, nullptr));
}
