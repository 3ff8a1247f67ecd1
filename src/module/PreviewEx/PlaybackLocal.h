#pragma once
// One local file played on one player port: open, play into a window or without one, pause, speed
// steps, single frames, position, sound, snapshot, display region and draw callback. Without a
// window it reads a finished file's first and last picture times and makes its JPEG thumbnail.
//
// Threads: control calls on the owner's thread; StopPlay is serialised by m_mutexPlay;
// DisplayCBFun and PlayEndCallBack run on the player library's threads and find the player through
// the port map; Update on the thread that changes the sound. Flags are atomics.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

#include "Error.h"
#include "ObservableState.h"
#include "Observer.h"
#include "PlayStream.h"
#include "SnapshotHandOver.h"
#include "osal.h"

namespace Kestrel {
class CObservablePlaybackLocal : public CSerialStateObservable<int32_t>
{
public:
    enum StateType
    {
        STATE_PLAY_STARTED = 1,
        STATE_PLAY_STOPPED = 2,
        STATE_PAUSED = 3,
        STATE_RESUMED = 4,
        STATE_FRAME = 5,
        STATE_FASTER = 6,
        STATE_SLOWER = 7,
        STATE_NORMAL = 8,
        STATE_VOLUME_CHANGED = 9,
        STATE_SOUND_OPENED = 10,
        STATE_SOUND_CLOSED = 11,
        STATE_FILE_END = 12,
    };
};

class CPlaybackLocal : public CObservablePlaybackLocal, public CObserver, public CBaseErrorCode
{
public:
    static constexpr unsigned kSnapshotWaitMs = 1000;

    CPlaybackLocal();
    ~CPlaybackLocal() override;
    CPlaybackLocal(const CPlaybackLocal&) = delete;
    CPlaybackLocal& operator=(const CPlaybackLocal&) = delete;

    int getPort() const { return m_lPort; }

    bool StartPlay(const std::string& path, void* window);
    void StopPlay();
    bool Pause(bool pause);
    bool Frame();
    bool Fast();
    bool Slow();
    bool Normal();
    bool SetPlayPos(int percent);
    int GetPlayPos();
    unsigned int GetPlayedTime();
    time_t GetOSDTime();
    bool ThrowBFrame(unsigned int count);
    bool RegisterDrawFun(PlayDrawFun draw, intptr_t user);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool RefreshPlay() { return true; }

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume();
    void Update() override;

    bool Snapshot(const std::string& path);

    bool IsPlaying() const { return m_bPlaying.load(); }
    bool IsPaused() const { return m_bPaused.load(); }
    bool IsSoundOpen() const { return m_bSoundOpen.load(); }
    int GetSpeed() const { return m_iSpeed.load(); }

    // Seconds of the file's first and last picture (-1 none) and its length, set by StartPlay.
    std::atomic<time_t> m_tBeginTime{-1};
    std::atomic<time_t> m_tEndTime{-1};
    std::atomic<uint32_t> m_uTotalTime{0};

    static void DisplayCBFun(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t stamp,
                             int32_t type, int32_t reserved);
    static void PlayEndCallBack(int port, void* user);

private:
    bool NeedPlaying();
    bool PlayerFailed();

    int m_lPort = -1;
    std::atomic<bool> m_bPlaying{false};
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bOneByOne{false};
    std::atomic<bool> m_bSoundOpen{false};
    std::atomic<int> m_iSpeed{0};
    std::atomic<void*> m_hPlayWnd{nullptr};
    std::string m_strFilePath;  // owner's thread
    std::atomic<unsigned> m_uThrowBFrameNum{0};
    CSnapshotHandOver m_snapshot;
    OSAL_Mutex m_mutexPlay;
};
}  // namespace Kestrel
