#pragma once
// Players of recordings that lie on devices: CStreamPlayer plays a time-ordered list of recording
// files from a start time, file after file, through a remote stream and a stream player, with seek,
// speeds, clips, snapshots and sound, and reports numbered states; CMixStreamPlayerEx plays across
// the camera's own files and an NVR's files of the camera, choosing for every moment the list that
// holds it.
//
// Threads: control calls come from the owner's thread (user interface or a playback worker); the
// worker (Run) polls the remote stream every 40 ms; stream data and headers arrive on the device
// SDK's (or the disk-file library's) thread. m_playMutex (re-entrant) guards the file list
// position (m_curIndex, m_nvrIndex, m_curFile), seeking and the position poll. The header path
// meets the opener only through m_semHeader (one semaphore for the player's life) and the atomics
// m_bOpening and m_streamFileBegin. Stopping first makes the data path drop what it gets and
// releases a blocked input, then stops the remote stream (which waits for its callback), then the
// player, so a late header
// can never reopen a stopped player. Notifications run on the thread that causes them (states 2,
// 6, 7 and 18 from the worker); an observer must not call StopPlayback, SetPlaybackTime or another
// locking operation of the same player from inside Update.

#include <atomic>
#include <mutex>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BaseThread.h"
#include "Error.h"
#include "FileDataProcess.h"
#include "ObservableState.h"
#include "Observer.h"
#include "PlayStream.h"
#include "PlaybackClips.h"
#include "PlaybackFile.h"
#include "RemoteStream.h"
#include "osal.h"

namespace Kestrel {
class CObservableStreamPlayer : public CSerialStateObservable<int32_t, true>
{
public:
    enum StateType
    {
        StatePlayStart = 1,
        StatePlayChanged = 2,
        StatePlayStop = 5,
        StatePlayEnd = 6,
        StatePlayException = 7,
        StatePause = 8,
        StateResume = 9,
        StateFast = 10,
        StateSlow = 11,
        StateFrame = 12,
        StateNormal = 13,
        StateClipStart = 14,
        StateClipStop = 15,
        StateClipSaved = 16,
        StateClipFailed = 17,
        StateHeaderTimeout = 18,
        StateSoundOpened = 19,
        StateSoundClosed = 20,
        StateVolumeChanged = 21,
        StateDecodeFailed = 22,  // the pictures of the recording cannot be decoded; it plays on
    };
};

// Which login, channel and window a player uses. Owned by the player once SetParams accepted it.
class CStreamPlayerParam
{
public:
    CStreamPlayerParam() = default;
    CStreamPlayerParam(void* window, int32_t userID, uint32_t channelNo, uint32_t streamLSH, uint32_t channelLSH,
                       const std::string& groupName, const std::string& streamName)
        : m_hWnd(window),
          m_lUserID(userID),
          m_dwChannelNo(channelNo),
          m_dwStreamLSH(streamLSH),
          m_dwChannelLSH(channelLSH),
          m_strGroupName(groupName),
          m_strStreamName(streamName)
    {
    }
    virtual ~CStreamPlayerParam() = default;
    // 0 this record, 1 CMixStreamPlayerParam, 3 CMixStreamPlayerParamEx.
    virtual int GetPlayerParam() const { return 0; }

    void* m_hWnd = nullptr;
    int32_t m_lUserID = -1;
    uint32_t m_dwChannelNo = uint32_t(-1);
    uint32_t m_dwStreamLSH = uint32_t(-1);
    uint32_t m_dwChannelLSH = uint32_t(-1);
    std::string m_strGroupName;
    std::string m_strStreamName;
};

class CMixStreamPlayerParam : public CStreamPlayerParam
{
public:
    CMixStreamPlayerParam() = default;
    CMixStreamPlayerParam(void* window, int32_t userID, uint32_t channelNo, uint32_t streamLSH, uint32_t channelLSH,
                          const std::string& groupName, const std::string& streamName, int32_t nvrUserID,
                          uint32_t nvrChannelNo, bool withDeviceInfo = false)
        : CStreamPlayerParam(window, userID, channelNo, streamLSH, channelLSH, groupName, streamName),
          m_lNVRUserID(nvrUserID),
          m_dwNVRChannelNo(nvrChannelNo),
          m_bWithDeviceInfo(withDeviceInfo)
    {
    }
    int GetPlayerParam() const override { return 1; }

    int32_t m_lNVRUserID = -1;
    uint32_t m_dwNVRChannelNo = 0;
    bool m_bWithDeviceInfo = false;
};

class CMixStreamPlayerParamEx : public CMixStreamPlayerParam
{
public:
    CMixStreamPlayerParamEx(void* window, int32_t userID, uint32_t channelNo, uint32_t streamLSH, uint32_t channelLSH,
                            const std::string& groupName, const std::string& streamName, int32_t nvrUserID,
                            uint32_t nvrChannelNo, bool withDeviceInfo, int32_t port, const std::string& address,
                            const std::string& serial)
        : CMixStreamPlayerParam(window, userID, channelNo, streamLSH, channelLSH, groupName, streamName, nvrUserID,
                                nvrChannelNo, withDeviceInfo),
          m_nDevicePort(port),
          m_strDeviceAddress(address),
          m_strDeviceSerial(serial)
    {
    }
    int GetPlayerParam() const override { return 3; }

    int32_t m_nDevicePort = 0;
    std::string m_strDeviceAddress;
    std::string m_strDeviceSerial;
};

class CStreamPlayer : public CObservableStreamPlayer, public CObserver, public CBaseThread, public CBaseErrorCode
{
public:
    enum ErrorCode
    {
        ErrorPlaying = 1,
        ErrorBadArgument = 8,
        ErrorNoParams = 9,
        ErrorHeaderTimeout = 14,
        ErrorNoFile = 16,
        ErrorNoLogin = 48,
        ErrorNoNVRLogin = 49,
    };
    static constexpr unsigned kHeaderWaitMs = 5000;
    static constexpr unsigned kPollMs = 40;

    explicit CStreamPlayer(bool bRegisterFiles);
    ~CStreamPlayer() override;
    CStreamPlayer(const CStreamPlayer&) = delete;
    CStreamPlayer& operator=(const CStreamPlayer&) = delete;

    bool SetParams(const CStreamPlayerParam* param);
    bool SetPlaybackFiles(const std::vector<CPlaybackFile*>& files);
    void RegisterDrawFun(PlayDrawFun draw, intptr_t user);

    virtual bool StartPlayback(long time);
    bool StartPlayback(int index, long time);
    virtual void StopPlayback(bool bException);
    virtual bool IsPlayback();
    virtual bool SetPlaybackTime(long time);
    // The file being played (a list entry for the plain player), none when idle.
    virtual CPlaybackFile* GetCurPlayFile();

    time_t GetOSDTime();
    unsigned int GetPlayedTime();
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    int SetSpeedTo(int step);
    bool Frame();
    bool Normal();
    bool RefreshPlay();
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // shownTime: the picture time (seconds) the caller shows at the request, -1 none. The clip
    // starts at the key frame at or before the picture shown, and no later than that second when
    // the picture lies in the next one: a window's time label may still show the second before.
    bool StartClips(time_t shownTime = -1);
    void StopClips();
    bool Snapshot();
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    int getPort() const { return m_player.getPort(); }
    void Disable();

    int GetSpeed() const { return m_speed.load(); }
    bool IsClipping() const { return m_bClips.load(); }
    const tagClipFileData& GetLastClip() const { return m_lastClip; }
    const tagSnapshotFileData& GetLastSnapshot() const { return m_lastSnapshot; }

    // Observer of the stream player (sound states).
    void Update() override;

    // A bound that tests shorten: the wait for the first stream header.
    void SetHeaderWaitMs(unsigned milliseconds) { m_headerWaitMs = milliseconds; }
    CPlayStream& GetPlayStream() { return m_player; }
    CRemoteStream& GetRemoteStream() { return m_stream; }

    static void StreamCallBack(int32_t handle, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user);

protected:
    class CClipObserver : public CObserver
    {
    public:
        explicit CClipObserver(CStreamPlayer* owner) : m_owner(owner) {}
        void Update() override;

    private:
        CStreamPlayer* m_owner;
    };

    // What a derived player changes of the plain one: the start times it takes, what it reads on a
    // start (before the first file is located), putting its lists back to their start before a time
    // is located (start and seek), forgetting its position (stop, failure, header time-out), and the
    // file that follows the end of the current one (m_playMutex held; StatePlayChanged when it plays,
    // else StatePlayEnd or StatePlayException).
    virtual bool IsStartTimeAccepted(long time) const { return time >= 0; }
    virtual void OnStart() {}
    virtual void RewindLists() {}
    virtual void ClearPosition();
    virtual int32_t PlayNextLocked();
    virtual bool LocateFileAndPlay(long time);
    virtual bool GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file);
    // Asks the remote stream for the file with the right login; false with the last error set.
    virtual bool RequestStream(const std::shared_ptr<CPlaybackFile>& file);
    // The remote stream of the file from that login and channel (and PC-NVR camera); false with the
    // stream's error set.
    bool StartStream(const std::shared_ptr<CPlaybackFile>& file, int32_t userID, uint32_t channelNo,
                     const NVRParamEx* device = nullptr);
    // The end of a start: the worker running and StatePlayStart told, or everything stopped.
    bool Started(bool ok);
    // Stops clip, data path, stream and player and forgets the position.
    void StopAll();
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

    void InputData(uint8_t* buffer, uint32_t size, bool header);
    void OnClipState(int32_t state);
    // Stops the clip (notifying 15) when on.
    void StopClipsIfOn();
    // The picture the player shows now, where a clip starts or ends.
    StreamMoment ShownMoment();
    // Stops the data path, the remote stream, then the player (see the note above).
    void StopMedia();
    void ReadPlayPerformance();
    long CurrentFileBegin();
    // A list entry as the current file, not owned.
    static std::shared_ptr<CPlaybackFile> Borrowed(CPlaybackFile* file);

    CRemoteStream m_stream;
    CPlayStream m_player;
    CPlaybackClips m_clips;
    CClipObserver m_clipObserver;
    const bool m_bRegisterFiles;
    bool m_bParamsSet = false;
    std::unique_ptr<const CStreamPlayerParam> m_pParam;
    ClipParam m_clipParam;
    SnapshotParam m_snapshotParam;
    std::atomic<unsigned> m_playPerformance{0};
    std::vector<CPlaybackFile*> m_files;
    std::atomic<int32_t> m_curIndex{-1};
    std::shared_ptr<CPlaybackFile> m_curFile;  // m_playMutex
    std::mutex m_drawMutex;                    // the draw callback: set on the GUI thread, read on the SDK's
    PlayDrawFun m_drawFun = nullptr;
    intptr_t m_drawUser = 0;
    std::atomic<int> m_speed{0};
    std::atomic<bool> m_bClips{false};
    float m_displayRegion[4] = {0, 0, 0, 0};
    tagClipFileData m_lastClip;
    tagSnapshotFileData m_lastSnapshot;
    OSAL_SEM_HANDLE m_semHeader = nullptr;  // for the player's whole life
    std::atomic<bool> m_bOpening{false};
    // The begin of the file whose stream was last requested: the header path's clip start reads it
    // instead of m_curFile, whose lock the opener holds while it waits for that header.
    std::atomic<long> m_streamFileBegin{-1};
    std::atomic<bool> m_bStopping{false};
    std::atomic<unsigned> m_headerWaitMs{kHeaderWaitMs};
    OSAL_Mutex m_playMutex{OSAL_MUTEX_RECURSIVE};
};

class CMixStreamPlayerEx : public CStreamPlayer
{
public:
    explicit CMixStreamPlayerEx(bool bRegisterFiles);
    // Ends the worker and stops playback before the members go.
    ~CMixStreamPlayerEx() override;

    bool SetPlaybackFiles(const std::vector<CPlaybackFile*>& ownFiles, const std::vector<CPlaybackFile*>& nvrFiles);
    bool IsPlayback() override;
    // The copy being played (from either list), none when idle.
    CPlaybackFile* GetCurPlayFile() override;

    bool IsPlayingNVRFile();

protected:
    bool IsStartTimeAccepted(long time) const override;
    // Reads the playback priority of the system configuration.
    void OnStart() override;
    void RewindLists() override;
    void ClearPosition() override;
    int32_t PlayNextLocked() override;
    bool LocateFileAndPlay(long time) override;
    bool RequestStream(const std::shared_ptr<CPlaybackFile>& file) override;

private:
    std::vector<CPlaybackFile*> m_nvrFiles;
    std::atomic<int32_t> m_nvrIndex{-1};
    bool m_bPreferNVR = false;
};
}  // namespace Kestrel
