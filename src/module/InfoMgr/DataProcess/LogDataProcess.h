#pragma once
// The log tables TLog_Alarm, TLog_Operation and TLog_System.
//
// Threads: any; no lock of their own. Writes run on the local log manager's thread inside its
// CDBTransaction, searches on the log page's thread; statements hold the connection lock.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace Kestrel {
struct tagALarmLog
{
    enum LogType
    {
        ALL_TYPES = -1,
        ALARM_INPUT = 0,
        DISK_FULL = 1,
        VIDEO_LOSS = 2,
        MOTION_DETECTION = 3,
        DISK_UNFORMATTED = 4,
        DISK_ERROR = 5,
        VIDEO_TAMPERING = 6,
        VIDEO_STANDARD_MISMATCH = 7,
        ILLEGAL_ACCESS = 8,
        VIDEO_SIGNAL_ERROR = 9,
        RECORDING_ERROR = 10,
        VCA_PLANE_CROSSING = 901,
        VCA_INTRUSION = 904,
        FACE_DETECTION = 1001,
        DEFOCUS = 1101,
        SCENE_CHANGE = 1102,
        AUDIO_EXCEPTION = 1201,
        AUDIO_SUDDEN_CHANGE = 1202,
    };

    tagALarmLog();

    uint32_t LSH;
    uint32_t DeviceLSH;
    uint32_t ChannelLSH;
    uint32_t NVRLSH;
    uint32_t DecoderLSH;
    time_t HappenTime;
    LogType LogType;
    char Content[257];
    char Details[257];
    uint32_t CurrentUserLSH;
    char Comment[257];
};

struct tagOperationLog
{
    // Category c covers the types from c x 100; -1: all.
    enum LogCategories : int
    {
        ALL_CATEGORIES = -1,
    };
    enum LogType : int
    {
        FIRST_TYPE = 0,
    };

    tagOperationLog();

    uint32_t LSH;
    uint32_t DeviceLSH;
    uint32_t GroupLSH;
    uint32_t StreamLSH;
    time_t HappenTime;
    LogType LogType;
    char Content[257];
    uint32_t CurrentUserLSH;
    bool IsSnapshot;
    uint32_t SnapShotFileLSH;
    bool IsClip;
    uint32_t ClipFileLSH;
};

struct tagSystemLog
{
    enum LogType
    {
        ALL_TYPES = -1,
        USER_LOGIN = 0,
        USER_LOGOUT = 1,
        LOCK = 2,
        UNLOCK = 3,
    };

    tagSystemLog();

    uint32_t LSH;
    time_t HappenTime;
    LogType LogType;
    char Content[257];
    uint32_t CurrentUserLSH;
};

// A search limit that limits nothing. Every search hands its rows over oldest first.
constexpr unsigned kNoLimit = 0xFFFFFFFFu;

// The operation-log types of a category, ascending; empty for -1. Throws CError of kind 2 for a
// category the table does not list.
std::vector<enum tagOperationLog::LogType> MappingOperatorLogType(tagOperationLog::LogCategories category);

class CAlarmLogDataProcess
{
public:
    static void InsertInto(const tagALarmLog& row);
    // Sets the comment of every row that matches all eight values; the number of rows changed, -1
    // when the statement failed.
    static int Update(const std::string& comment, unsigned deviceLsh, unsigned channelLsh, unsigned nvrLsh,
                      unsigned decoderLsh, long happenTime, enum tagALarmLog::LogType type, const std::string& details,
                      unsigned userLsh);
    static void DeleteBefor(long moment);
    static void DeleteAll();
    // Rows in [begin, end] of the type (-1: any), of one of the users and devices, concerning no
    // channel or one of the channels; at most limit rows. An empty device or channel list finds
    // nothing and runs no statement.
    static void Select(std::vector<tagALarmLog>& rows, enum tagALarmLog::LogType type, std::vector<unsigned> users,
                       const std::vector<unsigned>& devices, std::vector<unsigned> channels, long begin, long end,
                       unsigned limit);
    // Appends the rows that concern a decoder; only for the types 8 and -1.
    static void SelectDecoderLog(std::vector<tagALarmLog>& rows, enum tagALarmLog::LogType type,
                                 std::vector<unsigned> users, long begin, long end, unsigned limit = kNoLimit);
};

class COperationLogDataProcess
{
public:
    static void InsertInto(const tagOperationLog& row);
    static void Select(std::vector<tagOperationLog>& rows, tagOperationLog::LogCategories category,
                       std::vector<unsigned> users, unsigned groupLsh, unsigned streamLsh, long begin, long end,
                       unsigned limit);
    static void SelectWithoutGroup(std::vector<tagOperationLog>& rows, tagOperationLog::LogCategories category,
                                   std::vector<unsigned> users, long begin, long end, unsigned limit);
    static void DeleteBefor(long moment);
    static void DeleteAll();
};

class CSystemLogDataProcess
{
public:
    static void InsertInto(const tagSystemLog& row);
    static void Select(std::vector<tagSystemLog>& rows, enum tagSystemLog::LogType type, std::vector<unsigned> users,
                       long begin, long end, unsigned limit = kNoLimit);
    static void DeleteBefor(long moment);
    static void DeleteAll();
};
}  // namespace Kestrel
