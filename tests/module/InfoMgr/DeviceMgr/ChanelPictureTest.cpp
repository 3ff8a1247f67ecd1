/*
 * Tests the capture of channel thumbnails from an emulated device, the picture size tables and the
 * names of IP alarm inputs and outputs. A capture needs a logged-in device, but a stored file
 * answers later requests after the logout. The size and name tests work on numbers and structures
 * alone and use no device.
 */
#include "ChanelPicture.h"
#include "DeviceFixture.h"
#include "IPAlarmName.h"

using namespace Kestrel;
using namespace devicetest;

namespace {
using ChanelPictureTest = DeviceFixture;

TEST_F(ChanelPictureTest, ThumbnailIsCapturedIntoItsFile)
{
    CHandle<CDevice> dvr = AddByIP("dvr");
    ASSERT_TRUE(dvr->Login());
    CHandle<CChannel> channel = dvr->GetChannel(1);
    const tagChannelData row = channel->GetChannelData();
    const std::string path = CChanelPicture::GetPicturePath(channel, false);
    // The file name is made of keys, so renaming a device or channel does not move its picture.
    // Device key 7, channel number 2 and channel key 15 would give 7/7_2_15.jpg under the picture
    // directory.
    const std::string expected = CChanelPicture::PictureDir() + std::to_string(row.DeviceLSH) + "/" +
                                 std::to_string(row.DeviceLSH) + "_" + std::to_string(row.ChannelNo) + "_" +
                                 std::to_string(row.LSH) + ".jpg";
    EXPECT_EQ(expected, path);
    ASSERT_TRUE(KestrelTest::FileExists(path));
    // FF D8 are the first two bytes of a JPEG, which shows that picture data was written and not
    // just an empty file.
    EXPECT_EQ("\xFF\xD8", KestrelTest::ReadFile(path).substr(0, 2));
    EXPECT_EQ(path, channel->GetPicturePath());

    // The stored file is used as it is.
    dvr->Logout();
    EXPECT_EQ(path, CChanelPicture::GetPicturePath(channel, false));
    // A refresh of a disabled channel clears the path.
    EXPECT_EQ("", CChanelPicture::GetPicturePath(channel, true));
    EXPECT_EQ("", channel->GetPicturePath());

    // Index 2 in the list is the zero channel, after the two analog ones. It gets the fixed
    // example picture even while the device is logged out.
    EXPECT_EQ(CChanelPicture::PictureDir() + "example_pic.png",
              CChanelPicture::GetPicturePath(dvr->GetChannel(2), true));
    EXPECT_EQ("", CChanelPicture::GetPicturePath(CHandle<CChannel>(), false));
    EXPECT_TRUE(CChanelPicture::DeleteDir(row.DeviceLSH));
    EXPECT_FALSE(KestrelTest::FileExists(path));
}

TEST_F(ChanelPictureTest, RefusedSizeFallsBackToTheCapability)
{
    CHandle<CDevice> dvr = AddByIP("dvr");
    ASSERT_TRUE(dvr->Login());
    const int32_t id = dvr->GetUserID();
    const std::string path = KestrelTest::ProgramDir() + "/snap.jpg";
    uint32_t error = 0;
    // Size 3 is refused; the capability's first size (5) is taken and remembered for the channel.
    NET_KX_JPEGPARA refused{3, 0};
    ASSERT_TRUE(CChanelPicture::SnapshotFromDevice(error, id, 1, 777, refused, path));
    // The call succeeded, yet error still holds the refusal of the first size. Success has to be
    // read from the return value, not from error.
    EXPECT_EQ(static_cast<uint32_t>(NET_KX_PARAMETER_ERROR), error);
    ASSERT_TRUE(KestrelTest::FileExists(path));
    // Cleared so that the second call has to set the code itself.
    error = 0;
    ASSERT_TRUE(CChanelPicture::SnapshotFromDevice(error, id, 1, 777, refused, path));
    EXPECT_EQ(static_cast<uint32_t>(NET_KX_PARAMETER_ERROR), error);

    EXPECT_TRUE(CChanelPicture::SnapshotFromDeviceByAbility(error, id, 1, 777, path));
    EXPECT_FALSE(CChanelPicture::SnapshotFromDevice(error, id, 99, 778, refused, path));
}

TEST(ChanelPictureTable, SizesAndResolutions)
{
    EXPECT_EQ(101376, CChanelPicture::PicturePixels(0));
    EXPECT_EQ(2073600, CChanelPicture::PicturePixels(19));
    // Both functions answer -1 for a number they have no entry for, here 20 as a size and 3 as a
    // resolution, so a result needs checking before use.
    EXPECT_EQ(-1, CChanelPicture::PicturePixels(20));
    EXPECT_EQ(9, CChanelPicture::ResolutionToPictureSize(27));
    EXPECT_EQ(-1, CChanelPicture::ResolutionToPictureSize(3));
}

TEST(IPAlarmName, Names)
{
    NET_KX_IPPARACFG_V40 config{};
    config.struStreamMode[2].byIPID = 5;
    NET_KX_IPALARMINFO_ENTRY entry{};
    // An entry with ID 0 is unused and has no name, although the untouched slots of the
    // configuration also hold ID 0.
    EXPECT_EQ("", GetIPAlarmInName(&config, entry));
    entry.byIPID = 5;
    entry.byAlarmIn = 2;
    // The D number is the position of the slot holding the ID, counted from 1: ID 5 sits in slot
    // 2, which gives D3.
    EXPECT_EQ("D3<-2", GetIPAlarmInName(&config, entry));
    EXPECT_EQ("D3->4", GetIPAlarmOutName(&config, 5, 4));
    entry.byIPID = 6;
    EXPECT_EQ("", GetIPAlarmInName(&config, entry));
    // The PCNVR variants use the ID itself as the D number, without looking for a slot: 6 gives
    // D6, 63 is still accepted and 64 gives an empty name.
    EXPECT_EQ("D6<-2", GetPCNVRIPAlarmInName(&config, entry));
    entry.byIPID = 64;
    EXPECT_EQ("", GetPCNVRIPAlarmInName(&config, entry));
    EXPECT_EQ("D63->1", GetPCNVRIPAlarmOutName(&config, 63, 1));
}
}  // namespace
