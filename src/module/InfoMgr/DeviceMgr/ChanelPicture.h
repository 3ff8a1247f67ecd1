#pragma once
// Channel thumbnails: one JPEG per channel under "<program folder>ChannelPicture/<device key>/", its
// path stored in the channel's row; and the device snapshot with its picture-size fallbacks.
//
// Threads: any (the picture loading thread and preview panes at once). strPictureDir is set once
// under a function-static mutex; mapLshSize has its own mutex, never held across an SDK call.

#include <cstdint>
#include <map>
#include <string>

#include "Channel.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "osal.h"

namespace Kestrel {
// An ordered map under its own mutex.
template <typename K, typename V>
class CSafeMap
{
public:
    bool Find(const K& key, V& value) const
    {
        OSAL_MutexGuard lock(m_mutex);
        auto it = m_map.find(key);
        if (it == m_map.end())
        {
            return false;
        }
        value = it->second;
        return true;
    }
    void Set(const K& key, const V& value)
    {
        OSAL_MutexGuard lock(m_mutex);
        m_map[key] = value;
    }
    void Remove(const K& key)
    {
        OSAL_MutexGuard lock(m_mutex);
        m_map.erase(key);
    }

private:
    std::map<K, V> m_map;
    mutable OSAL_Mutex m_mutex;
};

class CChanelPicture
{
public:
    // The channel's thumbnail path, taking a new picture when refresh is set or the file is missing;
    // empty text when none can be had, or when the channel was removed during the snapshot. The
    // channel is pinned while it is read and written, not across the snapshot.
    static std::string GetPicturePath(const CHandle<CChannel>& channel, bool refresh);
    // Writes a JPEG of the channel at path, falling back to other picture sizes; error holds the SDK's
    // number of the last failed attempt.
    static bool SnapshotFromDevice(uint32_t& error, int32_t userId, int32_t channelNo, uint32_t channelLsh,
                                   NET_KX_JPEGPARA params, const std::string& path);
    // A JPEG at the largest size of the channel's capture capability.
    static bool SnapshotFromDeviceByAbility(uint32_t& error, int32_t userId, int32_t channelNo, uint32_t channelLsh,
                                            const std::string& path);
    // Removes the device's thumbnail folder.
    static bool DeleteDir(uint32_t deviceLsh);

    // Pixels of a picture size index; -1 for an unknown index.
    static int64_t PicturePixels(int size);
    // Picture size of a recording resolution code; -1 when it has none.
    static int ResolutionToPictureSize(int resolution);
    static const std::string& PictureDir();

private:
    static void MakeDir();
    // The first list of ability type 1 of the channel's capture capability; false when the query fails.
    static bool CaptureSizes(int32_t userId, int32_t channelNo, NET_KX_ABILITY_LIST& list);
    static bool Capture(uint32_t& error, int32_t userId, int32_t channelNo, NET_KX_JPEGPARA params,
                        const std::string& path);

    static std::string strPictureDir;
    static CSafeMap<unsigned int, int> mapLshSize;
};
}  // namespace Kestrel
