#pragma once
// One stream decoded from its 40-byte header and shown in one window through one player port:
// pause, the speed ladder (steps -3..3), single frames, display region, overlays, sound through
// the sound controller, and JPEG snapshots of the next displayed picture.
//
// Threads: InputStreamData runs on the feeding thread (a stream's data thread, a player worker);
// control calls on the owner's thread; DisplayCBFun on the player library's display thread; Update
// on the thread that changes the sound. The owner serialises Play/Stop with the feeding thread
// (the preview pane does); the flags are atomics so the feeding thread may read them beside a
// control call. The snapshot hand-over (m_snapshot) lives as long as the player; the asking thread
// waits at most 1000 ms for the answer to its own request.

#include <atomic>
#include <cstdint>
#include <string>

#include "Error.h"
#include "FileDataProcess.h"
#include "ObservableState.h"
#include "Observer.h"
#include "SnapshotHandOver.h"
#include "osal.h"

namespace Kestrel {
struct SnapshotParam
{
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strFirstName;
    std::string strSecondName;
};

// Draw callback of the player: port, drawing context, the pointer-sized user value.
typedef void (*PlayDrawFun)(int port, void* context, intptr_t user);

class CObservablePlayStream : public CSerialStateObservable<int32_t, true>
{
public:
    enum StateType
    {
        STATE_CLIP_FINISHED = 1,
        STATE_CLIP_FAILED = 2,
        STATE_SOUND_OPENED = 3,
        STATE_SOUND_CLOSED = 4,
        STATE_VOLUME_CHANGED = 5,
    };
};

class CPlayStream : public CObservablePlayStream, public CObserver, public CBaseErrorCode
{
public:
    static constexpr uint32_t kSourceBufferSize = 2097152;
    static constexpr unsigned kSnapshotWaitMs = 1000;

    CPlayStream();
    ~CPlayStream() override;
    CPlayStream(const CPlayStream&) = delete;
    CPlayStream& operator=(const CPlayStream&) = delete;

    int getPort() const { return m_lPort; }

    bool Play(const unsigned char* header, unsigned int headerLength, void* window, bool skipWhenFull, bool realTime);
    // 1 not playing, 2 dropped (buffer full with skip-when-full), 0 accepted.
    int InputStreamData(const unsigned char* data, unsigned int length);
    bool IsEqualToStreamHead(const unsigned char* header) const;
    void Stop();
    bool RefreshPlay() { return true; }

    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    int SetSpeedTo(int step);
    bool Frame();
    bool Normal();
    bool ThrowBFrame(unsigned int count);
    bool SetDisplayBuf(unsigned int frames);
    bool ClearBuf();
    unsigned int GetPlayedTime();
    unsigned int GetSourceBufferRemain();
    time_t GetOSDTime();

    bool RegisterDrawFun(PlayDrawFun draw, intptr_t user);
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool GetPictureSize(unsigned int& width, unsigned int& height);
    bool OpenSmartAnalyze();
    bool CloseSmartAnalyze();
    bool OpenIVS();
    bool CloseIVS();

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume();
    void Update() override;

    bool Snapshot(const SnapshotParam& param, const std::string& path);

    bool IsPlaying() const { return m_bPlaying.load(); }
    bool IsPaused() const { return m_bPaused.load(); }
    bool IsOneByOne() const { return m_bOneByOne.load(); }
    bool IsSoundOpen() const { return m_bSoundOpen.load(); }
    int GetSpeed() const { return m_iSpeed.load(); }

    std::atomic<bool> m_bSkipWhenFull{false};
    // Record of the last snapshot (owner's thread).
    tagSnapshotFileData m_struSnapshotFile;

    static void DisplayCBFun(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t stamp,
                             int32_t type, int32_t reserved);

private:
    bool NeedPlaying();
    bool PlayerFailed();

    int m_lPort = -1;
    std::atomic<bool> m_bPlaying{false};
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bOneByOne{false};
    std::atomic<bool> m_bSoundOpen{false};
    std::atomic<void*> m_hPlayWnd{nullptr};
    std::atomic<int> m_iSpeed{0};
    std::atomic<unsigned> m_uThrowBFrameNum{0};
    std::atomic<bool> m_bRealTime{true};
    unsigned char m_byStreamHead[40];  // written by Play and Stop on the owner's thread

    CSnapshotHandOver m_snapshot;
};
}  // namespace Kestrel
