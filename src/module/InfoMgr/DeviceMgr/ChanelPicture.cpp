/*
 * Takes channel thumbnails through the device SDK and keeps their paths in the channel rows.
 * GetPicturePath reuses a stored file or chooses a new path, and SnapshotFromDevice then tries the
 * given picture size, a remembered or reported one, and at last one derived from the recording
 * resolution. All attempts go through Capture, which sets the error number on failure. Sizes
 * learnt are shared between threads in mapLshSize, keyed by channel. SnapshotFromDeviceByAbility
 * is a separate route that picks the largest reported size and does not use that map.
 */
#include "ChanelPicture.h"

#include <cstring>
#include <memory>

#include "CoreHelper.h"
#include "LogService.h"

namespace Kestrel {
std::string CChanelPicture::strPictureDir;
// Picture size index last taken from the device's capability list, by channel key. It is stored
// before its capture is tried, so an entry does not prove that the size works.
CSafeMap<unsigned int, int> CChanelPicture::mapLshSize;

namespace {
OSAL_Mutex& DirMutex()
{
    static OSAL_Mutex mutex;
    return mutex;
}
}  // namespace

// Fills in the folder text once and creates nothing on disk. Later calls find it non-empty and
// leave it alone, so strPictureDir can be read without the mutex after a call to this method.
void CChanelPicture::MakeDir()
{
    OSAL_MutexGuard lock(DirMutex());
    if (strPictureDir.empty())
    {
        strPictureDir = GetCurExeDir() + "ChannelPicture/";
    }
}

const std::string& CChanelPicture::PictureDir()
{
    MakeDir();
    return strPictureDir;
}

int64_t CChanelPicture::PicturePixels(int size)
{
    static const int64_t kPixels[] = {101376,  25344,   414720,  1920000, 480000, 921600,  307200,
                                      1228800, 1440000, 2073600, 4915200, 486400, 3145728, 5013504,
                                      2937600, 1958400, 786432,  1310720, 552960, 2073600};
    // An index outside 0 to 19 gives -1 and so loses to a known size in a comparison. Example: 3
    // gives 1920000, 20 gives -1.
    return size >= 0 && size < static_cast<int>(sizeof(kPixels) / sizeof(kPixels[0])) ? kPixels[size] : -1;
}

int CChanelPicture::ResolutionToPictureSize(int resolution)
{
    // Pairs of resolution code and picture size index. The codes have gaps, so the table is
    // searched, not indexed: 27 gives 9, while 22 has no entry and gives -1.
    static const int kTable[][2] = {{1, 0},   {2, 1},   {16, 6},  {17, 3},  {18, 4},  {19, 5},  {20, 7},
                                    {21, 8},  {27, 9},  {28, 10}, {29, 11}, {30, 12}, {31, 13}, {32, 14},
                                    {33, 15}, {34, 16}, {35, 17}, {36, 18}, {37, 19}};
    for (const auto& entry : kTable)
    {
        if (entry[0] == resolution)
        {
            return entry[1];
        }
    }
    return -1;
}

bool CChanelPicture::Capture(uint32_t& error, int32_t userId, int32_t channelNo, NET_KX_JPEGPARA params,
                             const std::string& path)
{
    // Callers must keep the path within 259 bytes, since the rest is cut before the SDK sees it.
    const std::string file = path.substr(0, 259);
    if (NET_KX_CaptureJPEGPicture(userId, channelNo, &params, file.c_str()) != 0)
    {
        // error is left untouched here, so after a success it may still hold the number of an
        // earlier failed attempt.
        return true;
    }
    error = NET_KX_GetLastError();
    return false;
}

// True with dwNodeNum 0 means that the device answered but offered no sizes, so callers test both
// the result and the count.
bool CChanelPicture::CaptureSizes(int32_t userId, int32_t channelNo, NET_KX_ABILITY_LIST& list)
{
    std::unique_ptr<NET_KX_COMPRESSIONCFG_ABILITY> ability(new NET_KX_COMPRESSIONCFG_ABILITY);
    std::memset(ability.get(), 0, sizeof(*ability));
    int32_t input = channelNo;
    if (NET_KX_GetDeviceAbility(userId, NET_KX_PIC_CAPTURE_ABILITY, reinterpret_cast<char*>(&input), sizeof(input),
                                reinterpret_cast<char*>(ability.get()), sizeof(*ability)) == 0)
    {
        return false;
    }
    // Both counts come from the device and are capped, at 12 here and at 256 below, before they
    // serve as loop limits.
    const uint32_t count = std::min<uint32_t>(ability->dwAbilityNum, 12);
    for (uint32_t i = 0; i < count; ++i)
    {
        if (ability->struAbilityNode[i].dwAbilityType == 1)
        {
            list = ability->struAbilityNode[i];
            list.dwNodeNum = std::min<uint32_t>(list.dwNodeNum, 256);
            return true;
        }
    }
    std::memset(&list, 0, sizeof(list));
    return true;
}

// Makes at most three captures. Example: size 0 is refused, the map has no entry and the reported
// list starts with 5, so 5 is stored and tried; if that fails too and the recording resolution is
// 27, size 9 follows.
bool CChanelPicture::SnapshotFromDevice(uint32_t& error, int32_t userId, int32_t channelNo, uint32_t channelLsh,
                                        NET_KX_JPEGPARA params, const std::string& path)
{
    if (Capture(error, userId, channelNo, params, path))
    {
        return true;
    }
    // Size of the latest capture, kept so that the resolution fallback does not repeat it.
    int attempted = params.wPicSize;
    std::unique_ptr<NET_KX_ABILITY_LIST> list(new NET_KX_ABILITY_LIST);
    int known = 0;
    if (mapLshSize.Find(channelLsh, known))
    {
        params.wPicSize = static_cast<uint16_t>(known);
        attempted = known;
        if (Capture(error, userId, channelNo, params, path))
        {
            return true;
        }
        // The remembered size has failed, so the device is asked again. If its first size is the
        // same one, another try would only repeat the request, and error keeps the number of that
        // failure.
        if (CaptureSizes(userId, channelNo, *list) && list->dwNodeNum > 0)
        {
            const int first = list->struDescNode[0].iValue;
            if (first == known)
            {
                return false;
            }
            mapLshSize.Set(channelLsh, first);
            params.wPicSize = static_cast<uint16_t>(first);
            return Capture(error, userId, channelNo, params, path);
        }
        // Without a reported size the entry is dropped, so the next call for this channel asks the
        // device anew.
        mapLshSize.Remove(channelLsh);
    }
    else if (CaptureSizes(userId, channelNo, *list) && list->dwNodeNum > 0)
    {
        const int first = list->struDescNode[0].iValue;
        mapLshSize.Set(channelLsh, first);
        params.wPicSize = static_cast<uint16_t>(first);
        attempted = first;
        if (Capture(error, userId, channelNo, params, path))
        {
            return true;
        }
    }

    NET_KX_COMPRESSIONCFG_V30 compression;
    std::memset(&compression, 0, sizeof(compression));
    uint32_t returned = 0;
    if (NET_KX_GetDVRConfig(userId, NET_KX_GET_COMPRESSCFG_V30, channelNo, &compression, sizeof(compression),
                            &returned) == 0)
    {
        error = NET_KX_GetLastError();
        return false;
    }
    const int resolution = compression.struNormHighRecordPara.byResolution;
    const int size = resolution >= 1 && resolution <= 37 ? ResolutionToPictureSize(resolution) : -1;
    // Ends with error still holding the number of the earlier capture, as no new attempt was made.
    if (size < 0 || size == attempted)
    {
        return false;
    }
    params.wPicSize = static_cast<uint16_t>(size);
    if (Capture(error, userId, channelNo, params, path))
    {
        return true;
    }
    const char* message = NET_KX_GetErrorMsg(nullptr);
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[GetPicturePath]Capture picture failed, error: %u, '%s', file: '%s'", error,
             message != nullptr ? message : "", path.c_str());
    return false;
}

bool CChanelPicture::SnapshotFromDeviceByAbility(uint32_t& error, int32_t userId, int32_t channelNo,
                                                 uint32_t /*channelLsh*/, const std::string& path)
{
    std::unique_ptr<NET_KX_ABILITY_LIST> list(new NET_KX_ABILITY_LIST);
    if (!CaptureSizes(userId, channelNo, *list))
    {
        error = NET_KX_GetLastError();
        return false;
    }
    if (list->dwNodeNum == 0)
    {
        // Zero tells a device that answered without sizes from a failed SDK call.
        error = 0;
        return false;
    }
    int best = list->struDescNode[0].iValue;
    for (uint32_t i = 1; i < list->dwNodeNum; ++i)
    {
        // Strictly greater keeps the earlier entry on a tie: sizes 9 and 19 both have 2073600
        // pixels, so the one listed first wins.
        if (PicturePixels(list->struDescNode[i].iValue) > PicturePixels(best))
        {
            best = list->struDescNode[i].iValue;
        }
    }
    NET_KX_JPEGPARA params{static_cast<uint16_t>(best), 0};
    return Capture(error, userId, channelNo, params, path);
}

std::string CChanelPicture::GetPicturePath(const CHandle<CChannel>& channel, bool refresh)
{
    // The channel is pinned while it is read and written, not across the snapshot: its removal
    // waits for no device.
    tagChannelData row;
    int32_t userId = -1;
    {
        const CHandle<CChannel>::CPin object = channel.Pin();
        if (!object)
        {
            return std::string();
        }
        // A copy, so the keys and numbers that form the file name stay usable after the pin ends.
        row = object->GetChannelData();
        // Checking the file as well makes a deleted thumbnail be taken again even without refresh.
        if (!refresh && row.PicturePath[0] != '\0' && OSAL_AccessFile(row.PicturePath, 0) == 0)
        {
            return row.PicturePath;
        }
        MakeDir();
        if (row.ChannelType == CChannel::CHANNEL_ZERO)
        {
            const std::string path = strPictureDir + "example_pic.png";
            object->SetPicturePath(path);
            return path;
        }
        if (!object->IsEnable())
        {
            // Clears the stored path as well, so a disabled channel does not keep one whose file
            // is gone.
            object->SetPicturePath(std::string());
            return std::string();
        }
        userId = object->GetHostDeviceUserID();
    }
    const std::string folder = strPictureDir + std::to_string(row.DeviceLSH);
    OSAL_MakeDir(strPictureDir.c_str());
    OSAL_MakeDir(folder.c_str());
    // Example: device 3, channel number 2 and channel key 17 give "3/3_2_17.jpg" below the picture
    // folder. The name does not vary between calls, so a new snapshot goes to the same file.
    const std::string path = folder + "/" + std::to_string(row.DeviceLSH) + "_" + std::to_string(row.ChannelNo) + "_" +
                             std::to_string(row.LSH) + ".jpg";
    uint32_t error = 0;
    NET_KX_JPEGPARA params{0, 0};
    const bool taken = SnapshotFromDevice(error, userId, row.ChannelNo, row.LSH, params, path);
    const CHandle<CChannel>::CPin object = channel.Pin();
    if (!object)
    {
        return std::string();  // removed during the snapshot
    }
    // A failed snapshot clears the stored path, so the next call tries the device again.
    object->SetPicturePath(taken ? path : std::string());
    return taken ? path : std::string();
}

bool CChanelPicture::DeleteDir(uint32_t deviceLsh)
{
    // Without this call the folder text could still be empty and the path would be the bare device
    // key, relative to the working folder.
    MakeDir();
    // The namespace is spelled out because the plain name would find this member function.
    return Kestrel::DeleteDir(strPictureDir + std::to_string(deviceLsh));
}
}  // namespace Kestrel
