#pragma once
// One stream decoded from its 40-byte header and shown in one window through one player port
// (CPlayerPort: pause, the speed ladder of steps -3..3 clearing the pause, single frames, display
// region, sound through the sound controller), overlays, and JPEG snapshots of the next displayed
// picture.
//
// Threads: InputStreamData runs on the feeding thread (a stream's data thread, a player worker);
// control calls on the owner's thread; the port's callbacks as CPlayerPort says. The owner
// serialises Play/Stop with the feeding thread (the preview pane does); the flags are atomics so
// the feeding thread may read them beside a control call. The asking thread waits at most 1000 ms
// for the answer to its own snapshot.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "FileDataProcess.h"
#include "ObservableState.h"
#include "PlayerPort.h"
#include "osal.h"

namespace Kestrel {
struct SnapshotParam
{
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strFirstName;
    std::string strSecondName;
};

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
        // The pictures of a recorded stream cannot be decoded (the player's decode-failure callback);
        // live streams do not tell it.
        STATE_DECODE_FAILED = 6,
    };
};

class CPlayStream : public CObservablePlayStream, public CPlayerPort
{
public:
    static constexpr uint32_t kSourceBufferSize = 2097152;

    CPlayStream();
    ~CPlayStream() override;

    bool Play(const unsigned char* header, unsigned int headerLength, void* window, bool skipWhenFull, bool realTime);
    // 1 not playing, 2 dropped (buffer full with skip-when-full), 0 accepted.
    int InputStreamData(const unsigned char* data, unsigned int length);
    bool IsEqualToStreamHead(const unsigned char* header) const;
    void Stop();

    int SetSpeedTo(int step);
    bool SetDisplayBuf(unsigned int frames);
    bool ClearBuf();
    unsigned int GetSourceBufferRemain();

    bool GetPictureSize(unsigned int& width, unsigned int& height);
    bool OpenSmartAnalyze();
    bool CloseSmartAnalyze();
    bool OpenIVS();
    bool CloseIVS();

    bool Snapshot(const SnapshotParam& param, const std::string& path);
    // Plays the stream of header and data without a window and writes its first picture as a JPEG
    // at path (created or replaced); false when none came within kSnapshotWaitMs or data does not
    // fit the source buffer. Stopped again when it returns; no snapshot record is made.
    bool SnapshotOfData(const unsigned char* header, unsigned int headerLength, const unsigned char* data,
                        unsigned int length, const std::string& path);

    std::atomic<bool> m_bSkipWhenFull{false};
    // Record of the last snapshot (owner's thread).
    tagSnapshotFileData m_struSnapshotFile;

protected:
    void OnPortEvent(PortEvent event) override;

private:
    // The snapshot hand-over with the port's display callback set for its time.
    CSnapshotHandOver::Result RequestSnapshot(const std::string& path, const std::function<void()>& feed);

    std::atomic<bool> m_bRealTime{true};
    unsigned char m_byStreamHead[40];  // written by Play and Stop on the owner's thread
};
}  // namespace Kestrel
