/*
 * Resolves a camera entry to the objects and keys around it and answers questions about them. The
 * channel comes from the entry itself, while the device and the group are found by asking their
 * managers. The in-use answers combine the work state's view of busy groups or entries with the
 * preview state's cycling groups. Handles are tested for emptiness before they are followed, and
 * some functions also catch the handle exception. The thumbnail clean-up goes from the device to
 * its folder by the device key.
 */
#include "StreamLookup.h"

#include <vector>

#include "ChanelPicture.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "PreviewStream.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace {
CDeviceMgr* Devices()
{
    return CSingleton<CDeviceMgr>::Instance();
}

CGroupMgr* Groups()
{
    return CSingleton<CGroupMgr>::Instance();
}

CPreviewWorkState& PreviewWork()
{
    return CWorkStateMgr::Instance()->GetPreviewWorkState();
}

// The preview's channel, or an empty handle.
CHandle<CChannel> PreviewChannel(CPreviewStream* preview)
{
    if (preview == nullptr)
    {
        return CHandle<CChannel>();
    }
    const CHandle<CStream>& stream = preview->GetStream();
    // The channel is returned as a copy of the handle, so callers do not depend on a reference
    // into the entry.
    return stream.IsEmpty() ? CHandle<CChannel>() : stream->GetChannel();
}

// The channel's zero-channel test; the handle may empty meanwhile.
CHandle<CChannel> ZeroChannelOf(const CHandle<CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return CHandle<CChannel>();
    }
    const CHandle<CChannel>& channel = stream->GetChannel();
    // An ordinary channel gives an empty handle, so the caller's emptiness test is the whole
    // zero-channel test.
    return !channel.IsEmpty() && channel->GetChannelType() == CChannel::CHANNEL_ZERO ? channel : CHandle<CChannel>();
}
}  // namespace

bool GetDeviceInfoByHStream(int& deviceLSH, int& channelLSH, CHandle<CStream>& stream)
{
    deviceLSH = -1;
    channelLSH = -1;
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        const CHandle<CChannel>& channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return false;
        }
        // Both keys are read into locals first, so the outputs are set together or not at all.
        const int device = static_cast<int>(channel->GetHostDeviceData().LSH);
        const int key = static_cast<int>(channel->GetLSH());
        deviceLSH = device;
        channelLSH = key;
        return true;
    }
    catch (const CHandleException&)
    {
        deviceLSH = -1;
        channelLSH = -1;
        return false;
    }
}

bool GetLSHByStream(int& groupLSH, int& streamLSH, int& channelLSH, const CHandle<CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return false;
    }
    // One copy of the record supplies both keys. They are written before the channel is looked at
    // and, unlike in GetDeviceInfoByHStream, are not set back to -1 on failure.
    const tagStreamData data = stream->GetStreamData();
    groupLSH = static_cast<int>(data.GroupLSH);
    streamLSH = static_cast<int>(data.LSH);
    const CHandle<CChannel>& channel = stream->GetChannel();
    if (channel.IsEmpty())
    {
        return false;
    }
    channelLSH = static_cast<int>(channel->GetLSH());
    return true;
}

bool GetLSHByStream(int& groupLSH, int& deviceLSH, int streamLSH)
{
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    // The search call needs group, but it is not read afterwards: the group key comes from the
    // entry's own record. A streamLSH of -1 is searched as 4294967295.
    if (!Groups()->FindGroupAndStream(group, stream, static_cast<unsigned>(streamLSH)) || stream.IsEmpty())
    {
        return false;
    }
    groupLSH = static_cast<int>(stream->GetStreamData().GroupLSH);
    const CHandle<CChannel>& channel = stream->GetChannel();
    if (channel.IsEmpty())
    {
        return false;
    }
    const CHandle<CDevice> device = Devices()->FindDevice(channel);
    if (device.IsEmpty())
    {
        return false;
    }
    deviceLSH = static_cast<int>(device->GetDeviceData().LSH);
    return true;
}

CHandle<CDevice> GetHDeviceByHStream(CHandle<CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return CHandle<CDevice>();
    }
    const CHandle<CChannel>& channel = stream->GetChannel();
    return channel.IsEmpty() ? CHandle<CDevice>() : Devices()->FindDevice(channel);
}

CHandle<CChannel> GetHChannelByHStream(CHandle<CStream>& stream)
{
    return stream.IsEmpty() ? CHandle<CChannel>() : stream->GetChannel();
}

CHandle<CGroup> GetHGroupByHStream(CHandle<CStream>& stream)
{
    return stream.IsEmpty() ? CHandle<CGroup>() : Groups()->FindGroup(stream);
}

QString GetGroupStreamName(const CHandle<CStream>& stream, const QString& separator)
{
    if (stream.IsEmpty())
    {
        return QString();
    }
    const CHandle<CGroup> group = Groups()->FindGroup(stream);
    if (group.IsEmpty())
    {
        return QString();
    }
    // With group Lobby, separator "/" and entry Gate the result is "Lobby/Gate".
    return qKestrel::ConvertToUnicode(group->GetName().c_str(), false) + separator +
           qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
}

bool StreamIsZeroChannel(const CHandle<CStream>& stream)
{
    try
    {
        return !ZeroChannelOf(stream).IsEmpty();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool ZeroIsFullScreen(const CHandle<CStream>& stream)
{
    float x = 0;
    float y = 0;
    bool full = false;
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        const CHandle<CChannel>& channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return false;
        }
        // The call takes all three values, but just the flag is used here. full starts as false,
        // so a call that leaves it untouched reads as not full screen. The channel's type is not
        // tested; a caller that must know it asks StreamIsZeroChannel.
        channel->GetZeroState(x, y, full);
        return full;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool ZeroZoom(const CHandle<CStream>& stream, float x, float y, bool fullScreen)
{
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        const CHandle<CChannel>& channel = stream->GetChannel();
        // x and y are passed on without a range check here, and && keeps SetZeroState from being
        // called through an empty handle.
        return !channel.IsEmpty() && channel->SetZeroState(x, y, fullScreen);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool PTZ_IsAutoTurn(CPreviewStream* preview)
{
    try
    {
        const CHandle<CChannel> channel = PreviewChannel(preview);
        return !channel.IsEmpty() && channel->IsAutoTurn();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool PTZ_Is3DPosition(CPreviewStream* preview)
{
    try
    {
        const CHandle<CChannel> channel = PreviewChannel(preview);
        return !channel.IsEmpty() && channel->Is3DPosition();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool g_IsUsingGroup(CHandle<CGroup>& group)
{
    if (group.IsEmpty())
    {
        return false;
    }
    const unsigned key = group->GetLSH();
    // Either source is enough: cycling is asked separately of the preview state, so a cycling
    // group is found even when the work state does not report it.
    return CWorkStateMgr::Instance()->IsGroupWork(key) || PreviewWork().IsGroupCycling(key);
}

bool g_IsGroupCyclePreview(CHandle<CGroup>& group)
{
    return !group.IsEmpty() && PreviewWork().IsGroupCycling(group->GetLSH());
}

bool g_IsUsingStream(CHandle<CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return false;
    }
    const tagStreamData data = stream->GetStreamData();
    // Entry 12 in group 3 is in use when 12 itself is at work or when group 3 is cycling, even if
    // 12 is not at work at that moment.
    return CWorkStateMgr::Instance()->IsStreamWork(data.LSH) || PreviewWork().IsGroupCycling(data.GroupLSH);
}

bool IsContainChannel(const CHandle<CGroup>& group, const CHandle<CChannel>& channel)
{
    try
    {
        if (group.IsEmpty() || channel.IsEmpty())
        {
            return false;
        }
        // The match is by channel key within this group; the same channel in another group does
        // not count.
        return !group->FindStreamByChannelLSH(channel->GetLSH()).IsEmpty();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

void ClearAllChannelsPics()
{
    std::vector<CHandle<CDevice>> devices;
    Devices()->GetAllDevices(devices);
    for (const CHandle<CDevice>& device : devices)
    {
        if (!device.IsEmpty())
        {
            // The device key selects the folder to delete. The device is not refreshed here,
            // unlike in ClearDeviceChannelPics.
            CChanelPicture::DeleteDir(device->GetDeviceData().LSH);
        }
    }
}

void ClearDeviceChannelPics(CHandle<CDevice> device)
{
    if (device.IsEmpty())
    {
        return;
    }
    device->RefreshDevice();
    CChanelPicture::DeleteDir(device->GetDeviceData().LSH);
}

void ClearDeviceChannelPics(int index)
{
    std::vector<CHandle<CDevice>> devices;
    Devices()->GetAllDevices(devices);
    // With three devices, 0 to 2 pass while -1 and 3 return. The negative test must come before
    // the cast to size_t below, which would turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int>(devices.size()))
    {
        return;
    }
    ClearDeviceChannelPics(devices[static_cast<size_t>(index)]);
}
