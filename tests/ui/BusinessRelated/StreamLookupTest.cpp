/*
 * Checks the functions that lead from a group's stream entry to its device, channel, group and
 * display name, and those that ask or change state through such an entry: zero-channel zoom, PTZ
 * flags, in-use checks and channel pictures. The tests take handles from the core fixture's demo
 * devices, call a lookup and compare the answer with what the device, channel or entry itself
 * reports. In-use answers follow the shared preview work state, so a preview or cycle is added
 * there, tested and taken out again. Empty handles and entries of a deleted group have to give
 * negative results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChanelPicture.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "PreviewStream.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "WorkState.h"
#include "WorkStateMgr.h"

namespace {
using namespace Kestrel;
namespace fs = std::filesystem;

class StreamLookupTest : public KestrelUiTest::CCoreTest
{
protected:
    static CGroupMgr* Groups() { return CSingleton<CGroupMgr>::Instance(); }
    static CPreviewWorkState& PreviewWork() { return CWorkStateMgr::Instance()->GetPreviewWorkState(); }
    // The keys are unsigned in the data, while the lookups write them to int; converting here
    // keeps EXPECT_EQ from comparing mixed signs.
    static int Key(unsigned key) { return static_cast<int>(key); }
};

TEST_F(StreamLookupTest, KeysAndHandlesOfAnEntry)
{
    CHandle<CStream> entry = m_core.Stream("DVR-Lobby", 2);
    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    const CHandle<CChannel> channel = dvr->GetChannelByChanNo(2);
    const int group = Key(m_core.Group()->GetLSH());

    int device = 0;
    int channelKey = 0;
    EXPECT_TRUE(GetDeviceInfoByHStream(device, channelKey, entry));
    EXPECT_EQ(device, Key(dvr->GetDeviceData().LSH));
    EXPECT_EQ(channelKey, Key(channel->GetLSH()));

    int groupKey = 0;
    int streamKey = 0;
    channelKey = 0;
    EXPECT_TRUE(GetLSHByStream(groupKey, streamKey, channelKey, entry));
    EXPECT_EQ(groupKey, group);
    EXPECT_EQ(streamKey, Key(entry->GetLSH()));
    EXPECT_EQ(channelKey, Key(channel->GetLSH()));

    groupKey = device = 0;
    // This overload starts from the entry's key instead of its handle: streamKey, filled above, is
    // the input, and the group and device keys are the outputs.
    EXPECT_TRUE(GetLSHByStream(groupKey, device, streamKey));
    EXPECT_EQ(groupKey, group);
    EXPECT_EQ(device, Key(dvr->GetDeviceData().LSH));
    // 5 marks both outputs; a key without an entry has to return false and leave them as they
    // were.
    groupKey = device = 5;
    EXPECT_FALSE(GetLSHByStream(groupKey, device, 999999)) << "no such entry";
    EXPECT_EQ(groupKey, 5);
    EXPECT_EQ(device, 5);

    EXPECT_EQ(GetHDeviceByHStream(entry), dvr);
    EXPECT_EQ(GetHChannelByHStream(entry), channel);
    EXPECT_EQ(GetHGroupByHStream(entry), m_core.Group());
    EXPECT_EQ(GetGroupStreamName(entry, " "), QStringLiteral("Demo ") + QString::fromStdString(entry->GetName()));
}

TEST_F(StreamLookupTest, EmptyHandlesGiveNegativeResults)
{
    CHandle<CStream> none;
    // 7 shows which outputs a failing lookup touches: the device lookup sets both of its own to
    // -1, while the key lookup leaves the 7 standing.
    int a = 7;
    int b = 7;
    int c = 7;
    EXPECT_FALSE(GetDeviceInfoByHStream(a, b, none));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    a = b = 7;
    EXPECT_FALSE(GetLSHByStream(a, b, c, none));
    EXPECT_EQ(a, 7) << "nothing written";
    EXPECT_TRUE(GetHDeviceByHStream(none).IsEmpty());
    EXPECT_TRUE(GetHChannelByHStream(none).IsEmpty());
    EXPECT_TRUE(GetHGroupByHStream(none).IsEmpty());
    EXPECT_TRUE(GetGroupStreamName(none, " ").isEmpty());
    EXPECT_FALSE(StreamIsZeroChannel(none));
    EXPECT_FALSE(ZeroIsFullScreen(none));
    EXPECT_FALSE(ZeroZoom(none, 0.5f, 0.5f, true));
    EXPECT_FALSE(PTZ_IsAutoTurn(nullptr));
    EXPECT_FALSE(PTZ_Is3DPosition(nullptr));
    CPreviewStream unbound;
    EXPECT_FALSE(PTZ_IsAutoTurn(&unbound));
    EXPECT_FALSE(g_IsUsingStream(none));
    CHandle<CGroup> noGroup;
    EXPECT_FALSE(g_IsUsingGroup(noGroup));
    EXPECT_FALSE(g_IsGroupCyclePreview(noGroup));
    EXPECT_FALSE(IsContainChannel(noGroup, m_core.Device("IPC-Gate")->GetChannelByChanNo(1)));
    EXPECT_FALSE(IsContainChannel(m_core.Group(), CHandle<CChannel>()));

    // An entry deleted with its group reads as empty.
    CHandle<CGroup> spare = Groups()->CreateGroup("Spare");
    // The handle is kept past the deletion of its group, so the lookups below meet an entry that
    // once existed rather than a handle that was never set.
    CHandle<CStream> gone = spare->CreateStream(m_core.Device("IPC-Gate")->GetChannelByChanNo(1), 0);
    ASSERT_FALSE(gone.IsEmpty());
    Groups()->Delete(spare);
    EXPECT_TRUE(GetGroupStreamName(gone, " ").isEmpty());
    EXPECT_FALSE(GetDeviceInfoByHStream(a, b, gone));
    EXPECT_EQ(a, -1);
}

TEST_F(StreamLookupTest, ZeroChannelTestAndZoom)
{
    std::vector<CHandle<CStream>> streams = m_core.Streams();
    CHandle<CStream> zero;
    // The channel type, not a position or name, identifies the entry; without a match the handle
    // stays empty and the assertion below ends the test.
    for (const CHandle<CStream>& stream : streams)
    {
        if (stream->GetChannel()->GetChannelType() == CChannel::CHANNEL_ZERO)
        {
            zero = stream;
        }
    }
    ASSERT_FALSE(zero.IsEmpty()) << "the DVR's zero channel is in the group";
    const CHandle<CStream> camera = m_core.Stream("DVR-Lobby", 1);
    EXPECT_TRUE(StreamIsZeroChannel(zero));
    EXPECT_FALSE(StreamIsZeroChannel(camera));

    EXPECT_FALSE(ZeroIsFullScreen(zero)) << "the device shows its channels split";
    EXPECT_TRUE(ZeroZoom(zero, 0.25f, 0.75f, true));
    EXPECT_TRUE(ZeroIsFullScreen(zero));
    EXPECT_TRUE(ZeroZoom(zero, 0.25f, 0.75f, false));
    EXPECT_FALSE(ZeroIsFullScreen(zero));
    EXPECT_FALSE(ZeroIsFullScreen(camera)) << "not a zero channel";
    EXPECT_FALSE(ZeroZoom(camera, 0.5f, 0.5f, true));

    // A device that does not answer: the query fails, so not full screen.
    ASSERT_TRUE(ZeroZoom(zero, 0.5f, 0.5f, true));
    // Zoomed in first, so a false answer after the logout comes from the failed query and not from
    // a split view.
    m_core.Device("DVR-Lobby")->Logout();
    EXPECT_FALSE(ZeroIsFullScreen(zero));
}

TEST_F(StreamLookupTest, PtzFlagsOfAPreviewsChannel)
{
    CPreviewStream preview;
    const CHandle<CStream> ptz = m_core.Stream("IPC-Yard-PTZ", 1);
    preview.SetParem(ptz);
    const CHandle<CChannel> channel = ptz->GetChannel();
    EXPECT_FALSE(PTZ_IsAutoTurn(&preview));
    EXPECT_FALSE(PTZ_Is3DPosition(&preview));
    // The flags are set on the channel and read through the preview's stream, so both ways have to
    // reach the same channel. They are switched separately to show that neither answers for the
    // other.
    channel->SetAutoTurn(true);
    EXPECT_TRUE(PTZ_IsAutoTurn(&preview));
    EXPECT_FALSE(PTZ_Is3DPosition(&preview));
    channel->Set3DPosition(true);
    channel->SetAutoTurn(false);
    EXPECT_FALSE(PTZ_IsAutoTurn(&preview));
    EXPECT_TRUE(PTZ_Is3DPosition(&preview));
}

TEST_F(StreamLookupTest, InUseByALiveViewOrACycle)
{
    CHandle<CGroup> group = m_core.Group();
    CHandle<CStream> shown = m_core.Stream("DVR-Lobby", 1);
    CHandle<CStream> other = m_core.Stream("IPC-Gate", 1);
    EXPECT_FALSE(g_IsUsingGroup(group));
    EXPECT_FALSE(g_IsUsingStream(shown));

    ASSERT_TRUE(PreviewWork().AddStreamPreview(shown, 3));
    EXPECT_TRUE(g_IsUsingStream(shown));
    EXPECT_FALSE(g_IsUsingStream(other));
    EXPECT_TRUE(g_IsUsingGroup(group)) << "a busy entry marks its group";
    EXPECT_FALSE(g_IsGroupCyclePreview(group));
    PreviewWork().DelStreamPreview(shown->GetLSH());
    EXPECT_FALSE(g_IsUsingStream(shown));
    EXPECT_FALSE(g_IsUsingGroup(group));

    // With the single preview gone, the cycle alone has to mark the group, and through it entries
    // that are not shown.
    PreviewWork().AddGroupCycling(group->GetLSH(), {20, 0, 1, 2, 3});
    EXPECT_TRUE(g_IsGroupCyclePreview(group));
    EXPECT_TRUE(g_IsUsingGroup(group));
    EXPECT_TRUE(g_IsUsingStream(other)) << "not previewed, but its group cycles";
    PreviewWork().DelGroupCycling(group->GetLSH());
    EXPECT_FALSE(g_IsUsingStream(other));
}

TEST_F(StreamLookupTest, ContainingAChannelIsAPureTest)
{
    CHandle<CStream> entry = m_core.Stream("IPC-Gate", 1);
    // A name of the operator's own would reveal a lookup that rewrites the entry: it is compared
    // again after the call.
    ASSERT_TRUE(entry->SetName("Front gate"));
    const CHandle<CChannel> gate = m_core.Device("IPC-Gate")->GetChannelByChanNo(1);
    EXPECT_TRUE(IsContainChannel(m_core.Group(), gate));
    EXPECT_EQ(entry->GetName(), "Front gate") << "the operator's name stays";
    const CHandle<CGroup> empty = Groups()->CreateGroup("Empty");
    EXPECT_FALSE(IsContainChannel(empty, gate));
}

TEST_F(StreamLookupTest, ChannelPicturesAreClearedPerDeviceOrAll)
{
    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    // The positions used below depend on three devices: 3 is just past the end, and 1 is the
    // middle one with a neighbour on either side.
    ASSERT_EQ(devices.size(), 3u);
    auto folderOf = [](const CHandle<CDevice>& device) {
        return CChanelPicture::PictureDir() + std::to_string(device->GetDeviceData().LSH);
    };
    for (const CHandle<CDevice>& device : devices)
    {
        fs::create_directories(folderOf(device));
        KestrelTest::WriteFile(folderOf(device) + "/1.jpg", "picture");
    }
    ClearDeviceChannelPics(static_cast<int>(devices.size()));
    ClearDeviceChannelPics(-1);
    for (const CHandle<CDevice>& device : devices)
    {
        EXPECT_TRUE(fs::exists(folderOf(device))) << "positions outside the list do nothing";
    }
    ClearDeviceChannelPics(1);
    EXPECT_TRUE(fs::exists(folderOf(devices[0])));
    EXPECT_FALSE(fs::exists(folderOf(devices[1])));
    EXPECT_TRUE(devices[1]->IsLogin()) << "refreshed, still logged in";
    // An empty handle names no device; the two folders still there, those of positions 0 and 2,
    // are removed by the call after it.
    ClearDeviceChannelPics(CHandle<CDevice>());
    ClearAllChannelsPics();
    for (const CHandle<CDevice>& device : devices)
    {
        EXPECT_FALSE(fs::exists(folderOf(device)));
    }
}
}  // namespace
