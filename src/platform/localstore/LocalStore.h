#pragma once
// Local recording: live streams of our stream format written to MP4 files (video copied, not
// re-encoded) in the configured storage folders. The library cuts and names the files, watches the
// free space of the disk and reports through one message callback.
//
// Files: <folder>/LocalRecord/<YYYYMMDD>/<name>_<YYYYMMDDHHMMSS>.mp4, the date and time being the
// local time at which the file was opened; "_2", "_3"... is added when that name exists (a file is
// never overwritten). Separators, control characters and ".." in the name are replaced by "_". A
// file starts at a key frame, carries the device's time of its first frame as its creation time
// and the stream's frame times, and is written as fragmented MP4 that stays readable up to its
// last complete fragment when the writer dies. A stream header with another codec or picture size
// closes the file and starts the next one; so does the size limit (at the next key frame).
//
// Threads: every method may be called from any thread. InputData only copies the data and queues
// it (it never blocks on the disk and never calls the message callback). The library's writer
// thread writes the files and watches the disk; its message thread calls the message callback, in
// order, also after StopRecord of that recording has returned (the user value must stay valid until
// DelLocalStorageClass). GetLastError gives the last error of the calling thread.

#include <cstdint>
#include <vector>

// Error numbers (GetLastError), negative as the library reports them.
#define LOCAL_STORE_NOERROR 0
#define LOCAL_STORE_CREATE_INDEX_ERROR (-1)
#define LOCAL_STORE_INDEX_INIT_ERROR (-2)
#define LOCAL_STORE_INDEX_REPAIR (-3)
#define LOCAL_STORE_DISK_THREAD_ERROR (-4)  // the library's threads could not be started
#define LOCAL_STORE_DISK_FULL (-10)         // no storage folder has room
#define LOCAL_STORE_NOT_INIT (-11)          // Init not called or failed
#define LOCAL_STORE_ANALYZE_ERROR (-12)
#define LOCAL_STORE_CHANNEL_RECORDING (-13)  // a recording of that name is already running
#define LOCAL_STORE_FILE_ERROR (-14)         // a file or folder could not be made or written
#define LOCAL_STORE_PARAMETER_ERROR (-20)

// Messages of the message callback.
#define LOCAL_STORE_MSG_DISK_FULL 1     // info: the storage folder, NUL-terminated
#define LOCAL_STORE_MSG_FILE_REMOVED 4  // info: the removed file's path, NUL-terminated
#define LOCAL_STORE_MSG_FILE_CLOSED 5   // info: tagRecFileCloseInfo

// Data types of InputData.
#define LOCAL_STORE_DATA_HEADER 1  // the 40-byte stream header
#define LOCAL_STORE_DATA_STREAM 2  // stream packets, split or joined at any byte

// Returns 1. info is valid during the call only.
typedef int (*LOCAL_STORE_MSG_CB)(unsigned int message, char* info, unsigned int length, void* user);

// Message 5: the recording's name (cut to 127 bytes) at 0, the closed file's full path from byte
// 128 to the end of the message (NUL-terminated).
#define LOCAL_STORE_CLOSE_PATH_OFFSET 128

struct tagStorePath
{
    char szPath[260];  // a storage folder, NUL-terminated
};

// Settings given once to Init.
struct tagStoreInfo
{
    uint32_t dwMaxRecordNum = 64;  // recordings running at once
    uint32_t dwRes1 = 0;
    uint8_t byCycleWrite = 1;  // 1: when the disk is full the oldest recorded file is removed
    uint8_t byRes2 = 0;
    LOCAL_STORE_MSG_CB fnMsgCallBack = nullptr;
    std::vector<tagStorePath> vecStorePath;  // the storage folders, the first with room is used
    uint32_t dwReserveSpaceGB = 1;           // free space below this counts as a full disk
    uint32_t dwFileSizeMB = 1024;            // a file is cut at the first key frame past this size
    uint8_t byDiskCheck = 1;                 // 1: the free space is checked once a second while recording
};

// Passed with every file operation; not interpreted.
struct tagRecFileInfo
{
    uint32_t dwRes[4];
    uint32_t dwFileType;
    uint8_t byRes;
};

// The storage object. See the threads note above.
class CLocalStorage
{
public:
    virtual ~CLocalStorage() = default;

    // Once; false (LOCAL_STORE_PARAMETER_ERROR, LOCAL_STORE_DISK_THREAD_ERROR) when refused.
    virtual bool Init(const tagStoreInfo& info) = 0;
    // Starts the recording `name`; messages about it carry `user`.
    virtual bool StartRecord(const char* name, void* user, const tagRecFileInfo* fileInfo) = 0;
    // Ends the recording at once: the writer writes what was queued and closes the file (message 5
    // follows). The name may be started again right away.
    virtual bool StopRecord(const char* name, const tagRecFileInfo* fileInfo) = 0;
    // Queues a block of the recording `name`; false when there is no such recording or the block is
    // not accepted (too much queued: the data up to the next key frame is dropped).
    virtual bool InputData(const char* name, int dataType, const uint8_t* data, uint32_t length,
                           const tagRecFileInfo* fileInfo) = 0;
    virtual int GetLastError() = 0;
};

// 0 and the object, or a negative error number.
int NewLocalStorageClass(CLocalStorage** storage);
// Stops every recording, delivers the last messages, ends the threads and frees the object.
int DelLocalStorageClass(CLocalStorage** storage);
