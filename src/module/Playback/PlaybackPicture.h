#pragma once
// Search of the pictures a device stored for one channel within a time span, and the fetch of single
// pictures into a cache folder of the program folder; and the size estimate of found recordings within
// a time span.
//
// Threads: every method may be called from any thread; m_mutex guards every member but m_bStop, which
// StopFind sets from another thread while a search runs, and the atomic pass deadline.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Error.h"
#include "KXNetSDK.h"
#include "PictureFile.h"
#include "PlaybackFile.h"
#include "RemoteFindFile.h"
#include "osal.h"

namespace Kestrel {
namespace details {
// Bytes of the files (in ascending time) that fall within [begin, end], pro-rated at the edges.
uint64_t CalculateTotalSize(const std::vector<CPlaybackFile*>& files, long begin, long end);
// Cache file name of picture index: the index, '_', the device's name with every byte but letters,
// digits, '-' and '_' replaced by '_', then ".jpg".
std::string PictureCacheFileName(unsigned long index, const std::string& deviceName);
}  // namespace details

class CPlaybackPicture : public CBaseErrorCode
{
public:
    static constexpr uint32_t kErrParam = 0;
    static constexpr uint32_t kErrStopped = 22;
    // A search that returns this many pictures is followed by another from after the last one.
    static constexpr size_t kPassSize = 4000;
    // Largest picture fetched; a bigger stated size is asked for with a buffer of this size.
    static constexpr uint32_t kMaxPictureBytes = 16u << 20;

    CPlaybackPicture() = default;
    ~CPlaybackPicture();
    CPlaybackPicture(const CPlaybackPicture&) = delete;
    CPlaybackPicture& operator=(const CPlaybackPicture&) = delete;

    void SetParams(int userID, unsigned int channel);
    void Clear();
    // found receives pointers owned here, valid until the next search, SetParams or Clear.
    bool FindPicFiles(std::vector<CPictureFile*>& found, long begin, long end, int pictureType,
                      const std::string& cardNumber);
    // The cache file of picture index, fetched from the device the first time.
    bool GetFilePath(std::string& path, unsigned long index);
    // Ends a running search (it fails with (3, 0, 22)).
    void StopFind() { m_bStop = true; }
    // Longest time one pass may take, "still searching" answers included (then it fails with
    // (3, 1, 10)); the record searches' default unless replaced.
    void SetPassDeadline(unsigned milliseconds) { m_passDeadlineMs.store(milliseconds); }

    const std::string& GetCacheDir() const { return m_strCacheDir; }

private:
    enum class PassResult
    {
        Done,
        Failed,
    };
    PassResult FindFilesOnce(NET_KX_FIND_PICTURE_PARAM& condition, std::vector<CPictureFile*>& pass);
    void ClearLocked();
    std::string CacheFileName(unsigned long index) const;

    int m_lUserID = -1;
    int m_lChannel = -1;
    std::atomic<bool> m_bStop{false};
    std::atomic<unsigned> m_passDeadlineMs{CRemoteFindFile::kDefaultPassDeadlineMs};
    std::vector<CPictureFile*> m_vecPicture;
    std::vector<std::string> m_vecLocalPath;
    std::string m_strCacheDir;
    OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
