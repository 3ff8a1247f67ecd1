#pragma once
// Searches of what a device, an NVR or a PC-NVR has recorded: recording files, the days that hold
// recordings, record labels (find, insert, rename, delete) and motion hits in a drawn area. Each
// finder owns the descriptors of its last search (made from per-kind pools); they stay valid until
// its next search, Clear or destruction, and callers never delete them.
//
// A search blocks its caller for the exchange with the device, asking again every 10 ms while the
// device is still searching, within the finder's deadline per pass (SetPassDeadline). A failed
// search returns false with the SDK's error; what it found before the failure is still returned.
//
// Threads: a finder is used by one thread at a time (its owner serialises the calls); no lock.

#include <boost/pool/object_pool.hpp>
#include <climits>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "DeviceDataProcess.h"
#include "Error.h"
#include "KXRecords.h"
#include "PlaybackFile.h"

namespace Kestrel {
namespace LockedType {
enum Type
{
    UNLOCKED = 0,
    LOCKED = 1,
    ALL = 255,
};
}

// Local time of t as an SDK time (a negative t as zeros), and back (-1 when a field lies outside its
// calendar range or the year outside 1900 to 9999); both sides of the link read a repeated hour alike
// (KXLocalTime.h).
NET_KX_TIME ToNetTime(long t);
long FromNetTime(const NET_KX_TIME& t);
// The stop time a search up to `end` sends. The fields of a repeated hour's second pass name its first
// pass, an hour before the end: such an end is sent as the first second after the pass, and the caller
// drops what begins at or after the end.
NET_KX_TIME StopTimeFor(long end);

// A search answer that is not an item, in a pass that began at tick `start`: while the device is
// still searching, waits 10 ms and returns true (ask again) until deadlineMs have passed; a failure
// or the deadline sets the owner's error (the SDK's, or the time-out 10) and clears ok.
bool AskAgainWithinPass(int rc, uint32_t start, unsigned deadlineMs, CBaseErrorCode& owner, bool& ok);

class CRemoteFindFile : public virtual CBaseErrorCode
{
public:
    static constexpr size_t kPassLimit = 4000;
    static constexpr unsigned kDefaultPassDeadlineMs = 30000;

    CRemoteFindFile();
    virtual ~CRemoteFindFile();
    CRemoteFindFile(const CRemoteFindFile&) = delete;
    CRemoteFindFile& operator=(const CRemoteFindFile&) = delete;

    // Recordings of one channel of a device (kind 1) or of an NVR (kind 5).
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo,
                         const std::map<unsigned, NET_KX_SINGLE_NET_DISK_INFO>& netDisks, bool bNVR, long begin,
                         long end, int fileType, LockedType::Type locked, const std::string& cardNo);
    // Recordings of a camera on a PC-NVR, asked for by the camera's identity (kind 5, PC-NVR flag).
    bool FindRocordFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo, long begin, long end,
                         int fileType, LockedType::Type locked, const std::string& cardNo, const tagDeviceData& device);
    void Clear();

    // Longest time one pass may take, "still searching" answers included.
    void SetPassDeadline(unsigned milliseconds) { m_passDeadlineMs = milliseconds; }

protected:
    struct Condition
    {
        int userID = -1;
        bool pcNvr = false;
        bool nvr = false;
        NET_KX_FILECOND device{};
        NET_KX_FIND_FILE_PCNVR pc{};
    };
    static bool IsFileTypeAccepted(int fileType, bool withCard);
    bool Search(Condition& condition, long begin, long end);
    bool OnePass(Condition& condition, long begin, long end, std::vector<CPlaybackFile*>& batch, size_t& skipped);
    CPlaybackFile* MakeFile(bool pcNvr, bool nvr, const std::string& name, uint32_t size, long b, long e,
                            int recordType, bool card);
    void DestroyFile(CPlaybackFile* file);

    std::vector<CPlaybackFile*> m_files;
    boost::object_pool<CDVRContinuousFile> m_dvrPool;
    boost::object_pool<CNASContinuousFile> m_nasPool;
    boost::object_pool<CNVRContinuousFile> m_nvrPool;
    unsigned m_passDeadlineMs = kDefaultPassDeadlineMs;
};

class CRemoteFindFileDatas : private CRemoteFindFile
{
public:
    using CBaseErrorCode::GetLastErrorCode;
    using CRemoteFindFile::SetPassDeadline;

    // The local midnights of the days that hold recordings, ascending, each once: every calendar
    // day a recording touches (its end exclusive). False when the search failed (the days found
    // before the failure are still given, the SDK's error set) or the arguments are refused (no
    // error: 0).
    bool FindFileExistedDates(std::vector<long>& dates, int userID, unsigned channelNo, long begin, long end,
                              int fileType, LockedType::Type locked, const std::string& cardNo);
    bool FindFileExistedDates(std::vector<long>& dates, int userID, unsigned channelNo, long begin, long end,
                              int fileType, LockedType::Type locked, const std::string& cardNo,
                              const tagDeviceData& device);
    // Whether the day of `day` holds a recording. A failed search gives false with the SDK's error
    // as the last error (0 otherwise). A file type outside the accepted values throws CError kind 2.
    bool IsFilesExisted(int userID, unsigned channelNo, long day, int fileType, LockedType::Type locked,
                        const std::string& cardNo);

    // The days every [begin, end) range touches within [from, to), ascending, each once.
    static std::vector<long> DaysOf(const std::vector<CPlaybackFile*>& files, long from = LONG_MIN, long to = LONG_MAX);
};

class CRemoteFindLabelFile : public CBaseErrorCode
{
public:
    static constexpr uint32_t kLabelNotFound = 23;

    CRemoteFindLabelFile();
    ~CRemoteFindLabelFile();
    CRemoteFindLabelFile(const CRemoteFindLabelFile&) = delete;
    CRemoteFindLabelFile& operator=(const CRemoteFindLabelFile&) = delete;

    bool FindLabelFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo, long begin, long end,
                        const std::string& labelName);
    // Adds a label to the recording the play handle plays; an empty name makes a label "TAG".
    CPlaybackFile* InsertLabelFile(int userID, long time, int playHandle, std::string name);
    bool ModifyLabelFile(int userID, const std::string& name, long time);
    bool DeleteLabelFiles(int userID, long time);
    // The labels of the last search with those added and without those deleted since, by time.
    const std::vector<CPlaybackFile*>& Files() const { return m_files; }
    void Clear();
    void SetPassDeadline(unsigned milliseconds) { m_passDeadlineMs = milliseconds; }

private:
    CDVRLabelFile* FindLabel(long time);
    // One pass of [begin, end]: labels outside it are counted as received and dropped.
    bool OnePass(NET_KX_FIND_LABEL& condition, long begin, long end, std::vector<CPlaybackFile*>& batch,
                 size_t& received);

    std::vector<CPlaybackFile*> m_files;
    boost::object_pool<CDVRLabelFile> m_pool;
    int m_userID = -1;  // login of the search in progress
    unsigned m_passDeadlineMs = CRemoteFindFile::kDefaultPassDeadlineMs;
};

class CRemoteFindSmartFile : public CBaseErrorCode
{
public:
    CRemoteFindSmartFile();
    ~CRemoteFindSmartFile();
    CRemoteFindSmartFile(const CRemoteFindSmartFile&) = delete;
    CRemoteFindSmartFile& operator=(const CRemoteFindSmartFile&) = delete;

    bool FindSmartFiles(std::vector<CPlaybackFile*>& files, int userID, unsigned channelNo, long begin, long end,
                        const unsigned char (&mask)[64][96], int sensitivity);
    void Clear();
    void SetPassDeadline(unsigned milliseconds) { m_passDeadlineMs = milliseconds; }

private:
    // One pass of [begin, end): hits that end by begin or start at or after end are counted as
    // received and dropped; one that starts before begin starts there.
    bool OnePass(NET_KX_SMART_SEARCH_PARAM& condition, long begin, long end, std::vector<CPlaybackFile*>& batch,
                 size_t& received);

    std::vector<CPlaybackFile*> m_files;
    boost::object_pool<CDVRSmartFile> m_pool;
    int m_userID = -1;  // login of the search in progress
    unsigned m_passDeadlineMs = CRemoteFindFile::kDefaultPassDeadlineMs;
};
}  // namespace Kestrel
