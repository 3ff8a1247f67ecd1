#pragma once
// What the stream player and the local file player share: one player port, taken at construction
// and given back at destruction; the port map through which the player library's display and
// file-end callbacks find their player; the playing, pause, single-frame, speed and sound state;
// and the operations both do alike (pause, speed steps, single frames, back to normal, B-frame
// dropping, display region, draw callback, sound, played and picture times). Each player tells its
// own observers, in its own state numbers, through OnPortEvent.
//
// Threads: control calls on the owner's thread; DisplayCBFun and PlayEndCallBack on the player
// library's threads; Update on the thread that changes the sound. The state flags are atomics; the
// snapshot hand-over lives as long as the player.

#include <atomic>
#include <cstdint>
#include <ctime>

#include "Error.h"
#include "Observer.h"
#include "SnapshotHandOver.h"

namespace Kestrel {
// Draw callback of the player: port, drawing context, the pointer-sized user value.
typedef void (*PlayDrawFun)(int port, void* context, intptr_t user);

class CPlayerPort : public CObserver, public CBaseErrorCode
{
public:
    enum PortEvent
    {
        EVENT_PAUSED,
        EVENT_RESUMED,
        EVENT_FRAME,
        EVENT_FASTER,
        EVENT_SLOWER,
        EVENT_NORMAL,
        EVENT_SOUND_OPENED,
        EVENT_SOUND_CLOSED,
        EVENT_VOLUME_CHANGED,
        EVENT_FILE_END,
        EVENT_DECODE_FAILED,  // the pictures cannot be decoded (PLAYKIT_DECODE_FAIL_CB)
    };
    // The longest a snapshot waits for the next displayed picture.
    static constexpr unsigned kSnapshotWaitMs = 1000;

    // Where the two players differ in pausing and stepping.
    struct Rules
    {
        bool pauseKeptOnFailure;  // a refused pause or resume still sets the paused flag
        bool stepResumes;         // a speed step clears the paused flag
    };

    ~CPlayerPort() override;
    CPlayerPort(const CPlayerPort&) = delete;
    CPlayerPort& operator=(const CPlayerPort&) = delete;

    // -1 when the player library had no port to give.
    int getPort() const { return m_lPort; }

    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool Frame();
    // Resumes, steps back to normal speed, leaves single frames and plays on.
    bool Normal();
    bool ThrowBFrame(unsigned int count);
    unsigned int GetPlayedTime();
    // The picture's own time in seconds; -1 when not playing or the picture has none.
    time_t GetOSDTime();
    // The packed device time and the stream time stamp of the picture shown; false when not
    // playing or none has been shown yet.
    bool GetShownPicture(uint32_t& packed, int64_t& stamp);
    bool RegisterDrawFun(PlayDrawFun draw, intptr_t user);
    // Players of one group (not 0; 0 leaves it) moved together show their pictures of one moment
    // together; see PlayKit_SetPaceGroup.
    bool SetPaceGroup(intptr_t group);
    // Fractions of the picture; an empty region shows the whole picture again.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool RefreshPlay() { return true; }

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume();
    // The sound controller's notification: the sound this player held has gone.
    void Update() override;

    bool IsPlaying() const { return m_bPlaying.load(); }
    // Whether its pictures are seen: false only while it plays into a window hidden now. Any thread.
    bool IsShown() const;
    bool IsPaused() const { return m_bPaused.load(); }
    bool IsOneByOne() const { return m_bOneByOne.load(); }
    bool IsSoundOpen() const { return m_bSoundOpen.load(); }
    int GetSpeed() const { return m_iSpeed.load(); }

    static void DisplayCBFun(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t stamp,
                             int32_t type, int32_t reserved);
    static void PlayEndCallBack(int port, void* user);
    static void DecodeFailCallBack(int port, void* user);

protected:
    explicit CPlayerPort(const Rules& rules);

    // Nothing unless the player tells its observers (also while the player is being destroyed).
    virtual void OnPortEvent(PortEvent) {}

    // Each sets the last error and returns false.
    bool PlayerFailed();
    bool NeedPlaying();
    bool ClientFailed(uint32_t number);
    // The flags of a stream or file that has stopped: not paused, no single frames, normal speed,
    // the caller's B-frame count and the window gone.
    void ResetPlayState();
    // Gives the sound back, leaves the port map and frees the port. A player calls it from its own
    // destructor once stopped, so that its observers still hear the sound close.
    void ReleasePort();

    std::atomic<bool> m_bPlaying{false};
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bOneByOne{false};
    std::atomic<bool> m_bSoundOpen{false};
    std::atomic<int> m_iSpeed{0};
    std::atomic<void*> m_hPlayWnd{nullptr};
    std::atomic<unsigned> m_uThrowBFrameNum{0};
    CSnapshotHandOver m_snapshot;

private:
    bool Step(bool faster);

    const Rules m_rules;
    int m_lPort = -1;
};
}  // namespace Kestrel
