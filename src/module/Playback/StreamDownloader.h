#pragma once
// Copies recordings from a device or an NVR into local video files, by file or by a time range:
// each file's stream is fetched by time through a remote stream and written through the repacking
// storage stream; a finished file gets its final name (with the begin and end of what it holds), a
// thumbnail and a file record. A file an earlier download left unfinished can be continued.
// A new file takes a name of its own (created exclusively, names cut to fit a file record) and
// is never continued; its finished name is one that no file has, so nothing is replaced. The
// finished name's times and the thumbnail come from the packets as they were written (m_facts); the
// thumbnail is made while the file still comes, beside it, and moved into place at the finish.
// A new file is copied into MP4 while it comes (m_mp4Copy, fed with what reached the stream file);
// a whole one is kept as that MP4, a part as the stream file, which a later download can continue.
// A download that ends with the exception state tells why where it knows (GetFailure).
// Between files the next file's stream starts before the finished file's record is stored, so that
// the database's wait for the disk overlaps the next transfer; a file is reported finished only once
// its record is stored.
//
// Threads: Download, DownloadByTime, StopDownload, Disable and SetParams come from the owner's
// thread (never at the same time). Run is the worker (CBaseThread) under m_downloadMutex, which it
// releases around each notification and while it waits up to 40 ms for the stream's end (woken by
// the end; a source that does not tell it is polled, sooner while its end nears: PollWait); it
// also makes the early thumbnail. The stream callback runs on the SDK's
// thread: it writes into m_storage (whose own writer thread writes full buffers, feeds m_facts
// with what it wrote and hands the buffers to m_mp4Copy) and adds to m_doneBytes (atomic), posts m_semHeader, and sets
// m_bWriteFailed; the owner starts and stops the stream only while the worker is not running. Notifications are
// serialised by the observable's mutex; observers read GetState, GetValue and GetLastFile inside Update.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BaseThread.h"
#include "Error.h"
#include "FileDataProcess.h"
#include "ObservableState.h"
#include "PlaybackFile.h"
#include "RemoteStream.h"
#include "StorageStream.h"
#include "StreamFileFacts.h"
#include "StreamMp4Copy.h"
#include "osal.h"

namespace Kestrel {
class CPlaybackLocal;

class CObservableStreamDownloader : public CSerialStateObservable<int32_t, true>
{
public:
    enum StateType
    {
        STATE_DOWNLOAD_STARTED = 1,
        STATE_DOWNLOAD_STOPPED = 2,
        STATE_DOWNLOAD_FINISHED = 3,
        STATE_DOWNLOAD_EXCEPTION = 4,
        STATE_FILE_STARTED = 5,
        STATE_FILE_FINISHED = 6,
    };

    // The value of the notification in progress (state 4 only); -1 outside notifications.
    int32_t GetValue() const { return m_value.load(std::memory_order_relaxed); }

    void NotifyObservers(int32_t state) { CSerialStateObservable<int32_t, true>::NotifyObservers(state); }
    void NotifyObservers(int32_t state, int32_t value)
    {
        NotifyWith(
            state, [&] { m_value.store(value, std::memory_order_relaxed); },
            [&] { m_value.store(-1, std::memory_order_relaxed); });
    }

private:
    std::atomic<int32_t> m_value{-1};
};

class CStreamDownloaderParam
{
public:
    virtual ~CStreamDownloaderParam() = default;
    virtual int GetDownloaderParamType() const { return 0; }
    virtual CStreamDownloaderParam* Clone() const { return new CStreamDownloaderParam(*this); }

    // Key 5 for NVR recordings, key 1 for every other kind; -1 when absent.
    int32_t GetUserID(CPlaybackFile::Type kind) const;
    int64_t GetChannelNo(CPlaybackFile::Type kind) const;

    std::map<CPlaybackFile::Type, int32_t> m_mapUserID;
    std::map<CPlaybackFile::Type, uint32_t> m_mapChannelNo;
    uint32_t m_dwStreamLSH = 0;
    uint32_t m_dwChannelLSH = 0;
    std::string m_strGroupName;
    std::string m_strStreamName;
};

class CStreamDownloaderParamEx : public CStreamDownloaderParam
{
public:
    int GetDownloaderParamType() const override { return 1; }
    CStreamDownloaderParam* Clone() const override { return new CStreamDownloaderParamEx(*this); }

    int32_t m_nDevicePort = 0;
    std::string m_strDeviceAddress;
    std::string m_strDeviceSerial;
};

class CStreamDownloader : public CObservableStreamDownloader, public CBaseThread, public CBaseErrorCode
{
public:
    static constexpr uint32_t kErrRefused = 0;
    static constexpr uint32_t kErrHeaderTimeout = 14;
    static constexpr uint32_t kErrStorageClose = 15;
    static constexpr uint32_t kErrNoDvrLogin = 48;
    static constexpr uint32_t kErrNoLogin = 49;
    static constexpr uint32_t kErrWriteFailed = 17;
    static constexpr unsigned kHeaderWaitMs = 5000;
    static constexpr unsigned kCycleMs = 40;
    static constexpr uint32_t kWriteBufferBytes = 256 * 1024;

    CStreamDownloader();
    ~CStreamDownloader() override;
    CStreamDownloader(const CStreamDownloader&) = delete;
    CStreamDownloader& operator=(const CStreamDownloader&) = delete;

    // The record is copied; refused with code 0 while downloading.
    bool SetParams(const CStreamDownloaderParam* param);
    bool Download(const std::vector<CPlaybackFile*>& files, const std::vector<unsigned long>& resumeIndexes,
                  const std::vector<unsigned int>& resumeKeys);
    bool DownloadByTime(const std::vector<CPlaybackFile*>& files, long begin, long end);

    int GetTotalDownloadPos() const;
    int GetCurDownloadPos();
    bool SetDownloadSpeed(unsigned speed);
    bool IsDownloading() const { return m_curIndex.load() != -1; }
    // Index of the file being downloaded (-1 when idle) and of the file before it (-1 at first).
    int32_t GetCurFileIndex() const { return m_curIndex.load(); }
    int32_t GetPreFileIndex() const { return m_lastIndex.load(); }
    // The record and path of the last finished file, copied under m_downloadMutex (the worker
    // writes them under it): valid inside Update of states 4 and 6, and after them.
    tagClipFileData GetLastFile() const;
    std::string GetFinalPath() const;

    // The byte count done (for progress and tests).
    uint64_t GetDoneBytes() const { return m_doneBytes.load(); }

    // Why the last download ended with the exception state, where it is known: set before state 4
    // is told, so valid inside its Update and after it, until the next download starts. Any thread.
    enum class FailureCause : int
    {
        Unknown = 0,
        WriteFailed = 1,         // a write of the file failed; error: its errno (ENOSPC: the disk is full)
        ConnectionLost = 2,      // the device's stream broke off
        NextFileNotStarted = 3,  // the next file could not start; error: the errno of making its file, 0
                                 // when the device did not start its stream
        Mp4CopyFailed = 4,       // a whole file could not be copied into MP4 (it is kept as a part in our
                                 // stream format); error: the errno of the failed write, 0 when the
                                 // recording cannot be stored in MP4
        RenameFailed = 5,        // a finished file could not take its final name; error: the errno of
                                 // the rename; path: where the file is kept (registered under it)
        ThreadNotStarted = 6,    // the download's thread could not start; error: the errno of making
                                 // it, 0 when it refused to start
        // The owner stopped the download (StopDownload or Disable with the cause):
        CameraOffline = 7,    // the camera's channel went offline (its device logged out or lost its
                              // login, or the channel was disabled)
        CameraDeleted = 8,    // the camera entry was deleted
        DeviceLoggedOut = 9,  // the device was logged out (by the user, or after its login was lost)
        DeviceDeleted = 10,   // the device was deleted
        // A file the local player could not read was not kept (the others were); path: the
        // recording times of each such file ("YYYY-MM-DD hh:mm:ss - hh:mm:ss", local time, the
        // end's date too when it is another day), "; " between them.
        FileNotReadable = 11,
        CameraChanged = 12,  // the owner stopped it: its window plays another camera now
        WindowCleared = 13,  // the owner stopped it: its window plays no camera now
    };
    struct Failure
    {
        FailureCause cause = FailureCause::Unknown;
        int error = 0;
        std::string path;  // RenameFailed: the kept file; FileNotReadable: the files' times; empty otherwise
    };
    Failure GetFailure() const;
    // The whole files of this download that the local player could not read, and so were not kept,
    // however the download ended (any thread).
    struct NotKept
    {
        std::vector<int32_t> indexes;  // their indexes in the list, in order
        std::string times;             // their times as FileNotReadable gives them; empty for none
    };
    NotKept GetNotKept() const;

    // bException: the download ends with the exception state; cause: why its owner stopped it
    // (GetFailure tells it, unless the file could not take its final name: that names where the
    // file is), Unknown when the owner does not say.
    void StopDownload(bool bException, FailureCause cause = FailureCause::Unknown);
    void Disable(FailureCause cause = FailureCause::Unknown);

    static void StreamCallBack(int32_t handle, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    enum class FinishResult
    {
        Done,    // named and registered
        Failed,  // nothing registered
        Kept,    // registered under the name it has, after a failure (rename, storage)
    };
    // Starts the file m_curFile, the list's entry index (which a resume key may name).
    bool StartDownloadFile(int32_t index);
    // The errno of the last StartDownloadFile's failure to make or open the local file; 0 when it
    // did not fail there (the worker, or the owner while it is not running).
    int m_startError = 0;
    // Opens the first file's stream, waits for its header and starts the worker; on failure nothing
    // is left running.
    bool StartFirstFile(bool byTime);
    // FinishFile, then RegisterFile.
    FinishResult StopDownloadFile();
    // Stops the stream and finishes the file (name, thumbnail); its record waits in m_pending.
    // complete: the whole file (or span) came; otherwise a part that may be continued later.
    FinishResult FinishFile(bool complete);
    // Stores the finished file's record (m_lastFile, m_finalPath), if one waits.
    void RegisterFile();
    void StopWithoutNotification();
    // Picks the file that holds t (or comes next) into m_curFile and its index; false past the range.
    bool ChooseFile(long t, int32_t& index);
    bool StepByFile();
    bool StepByTime();
    void EndList();
    bool WaitForHeader();
    // Writes what the storage holds; a failed write sets m_bWriteFailed as one in the callback does.
    void FlushStorage();
    // The worker's sleep after a poll found a stream that does not tell its end at pos: kCycleMs, or
    // less (at least 1 ms) when the file at the pace it has come since it started would be complete
    // sooner.
    unsigned PollWait(int32_t pos) const;
    // The thumbnail of the finished file at path: the one made while the file came, or from its
    // first key frame as it was written, else through the local file player (opened here when it
    // is not open yet).
    bool TakePicture(CPlaybackLocal& local, const CStreamFileFacts::Result& facts, const std::string& path,
                     const std::string& picture);
    // While a new file comes: makes its thumbnail once its first key frame has passed, beside the
    // file under its temporary name (m_earlyPicture), so that the finish only moves it into place.
    void MakeEarlyPicture();
    void DropEarlyPicture();
    void Notify(int32_t state, int32_t value = -1);

    CRemoteStream m_stream;
    // Fed by m_storage's tap with what reached the file (so it outlives m_storage); reset before a
    // stream starts, read after the storage stopped.
    CStreamFileFacts m_facts;
    // A new file's copy into MP4, fed by m_storage's tap with what reached the file (so it outlives
    // m_storage); started with the file, finished or abandoned after the storage stopped.
    CLiveMp4Copy m_mp4Copy;
    CStorageStreamEx m_storage;
    bool m_earlyTried = false;   // the worker (or the owner while it is not running)
    std::string m_earlyPicture;  // the thumbnail made while the file came; empty when none
    std::unique_ptr<CStreamDownloaderParam> m_pParam;
    bool m_bParamsSet = false;
    std::vector<CPlaybackFile*> m_files;
    std::vector<unsigned long> m_resumeIndexes;
    std::vector<unsigned int> m_resumeKeys;
    std::shared_ptr<CPlaybackFile> m_curFile;
    std::atomic<int32_t> m_curIndex{-1};
    std::atomic<int32_t> m_lastIndex{-1};
    int32_t m_resumeKey = -1;
    std::atomic<uint64_t> m_doneBytes{0};
    uint64_t m_totalBytes = 0;
    std::string m_fileStem;  // a new file's name without its number (names cut to fit)
    std::string m_fileName;
    std::string m_filePath;
    long m_startTime = 0;
    std::chrono::steady_clock::time_point m_fileStart;  // the current file's stream was asked for
    std::string m_finalPath;
    tagClipFileData m_lastFile;
    // A finished file's record, not stored yet (the worker, or the owner while it is not running).
    struct PendingRecord
    {
        bool waiting = false;    // set by FinishFile, cleared by RegisterFile
        int32_t resumeKey = -1;  // a continued file: its record's key; only its size changes
        uint32_t channelLSH = 0;
        uint32_t streamLSH = 0;
        long createTime = 0;
        std::string name;
        std::string picture;
        std::string path;
        long begin = 0;
        long end = 0;
        uint64_t size = 0;
        // The stream file copied into `path`: the next new file's stream is written over it (it
        // takes that file's name); else it is removed with the record, after the next file's
        // start (a large file's removal takes a while).
        std::string copied;
    };
    PendingRecord m_pending;
    bool m_bByTime = false;
    long m_rangeBegin = -1;
    long m_rangeEnd = -1;
    bool m_bPreferNVR = false;
    mutable OSAL_Mutex m_downloadMutex;     // also guards m_lastFile and m_finalPath
    OSAL_Mutex m_semMutex;                  // guards m_semHeader against a post during its destruction
    OSAL_SEM_HANDLE m_semHeader = nullptr;  // under m_semMutex
    std::atomic<bool> m_bWriteFailed{false};
    // GetFailure's: written by the worker (or the owner while it is not running) before state 4,
    // under m_failureMutex, which GetFailure takes (any thread).
    mutable std::mutex m_failureMutex;
    Failure m_failure;  // under m_failureMutex
    // GetNotKept's: written by the worker (or the owner while it is not running) under
    // m_failureMutex; the download goes on with the next file and ends with the exception state
    // that names them.
    NotKept m_notKept;
    void SetFailure(FailureCause cause, int error = 0, const std::string& path = std::string());
};
}  // namespace Kestrel
