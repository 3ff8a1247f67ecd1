#pragma once
// One local file played on one player port (CPlayerPort: pause, speed steps that leave the pause
// alone, single frames, sound, display region and draw callback, each step told to the observers):
// open, play into a window or without one, position and snapshot. Without a window it reads a
// finished file's first and last picture times and makes its JPEG thumbnail.
//
// Threads: control calls on the owner's thread; StopPlay is serialised by m_mutexPlay; the port's
// callbacks as CPlayerPort says. Flags are atomics.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

#include "ObservableState.h"
#include "PlayerPort.h"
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
        // The file's pictures cannot be decoded (damaged or foreign payloads); told on the player
        // library's thread, once until pictures decode again.
        STATE_DECODE_FAILED = 13,
    };
};

class CPlaybackLocal : public CObservablePlaybackLocal, public CPlayerPort
{
public:
    CPlaybackLocal();
    ~CPlaybackLocal() override;

    bool StartPlay(const std::string& path, void* window);
    void StopPlay();
    bool SetPlayPos(int percent);
    int GetPlayPos();

    bool Snapshot(const std::string& path);
    // The path of the last snapshot written; empty before the first.
    const std::string& GetSnapshotPath() const { return m_strSnapshotPath; }

    // Seconds of the file's first and last picture (-1 none) and its length, set by StartPlay.
    std::atomic<time_t> m_tBeginTime{-1};
    std::atomic<time_t> m_tEndTime{-1};
    std::atomic<uint32_t> m_uTotalTime{0};

protected:
    void OnPortEvent(PortEvent event) override;

private:
    std::string m_strFilePath;      // owner's thread
    std::string m_strSnapshotPath;  // owner's thread
    OSAL_Mutex m_mutexPlay;
};
}  // namespace Kestrel
