#pragma once
// Fetches the recorded stream of one descriptor and hands every block to one callback: from a
// device or an NVR by time, from a device by file name, from a PC-NVR by the camera's identity, or
// from a network disk through the disk-file library once the disk's share is mapped (falling back
// to the device by time when it cannot be). Also the stream's position and transfer speed.
//
// Threads: the owner serialises starts, stops, polls and speed changes (no lock of its own), but for
// WaitForEnd, which may overlap a speed change (both read only the atomic handle). Data
// callbacks run on the SDK's or the disk-file library's threads and may overlap a poll; Stop
// returns when no callback runs and none will, so the owner must first release a callback that it
// blocks for flow control. m_lPlayHandle is atomic so callbacks may read it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Error.h"
#include "ObservableState.h"
#include "PlaybackFile.h"

namespace Kestrel {
// handle, data type (1 stream header, 2 stream data), buffer, size, the pointer-sized user value.
typedef void (*RemoteStreamDataCallBack)(int32_t handle, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user);

struct NVRParamEx
{
    uint16_t wPort = 0;
    std::string strAddress;
    std::string strSerial;
};

class CObservableRemoteStream : public CSerialStateObservable<int32_t>
{
};

class CRemoteStream : public CObservableRemoteStream, public CBaseErrorCode
{
public:
    static constexpr uint32_t kInvalidParam = 8;
    static constexpr int32_t kPosBroken = 200;

    CRemoteStream() = default;
    // Does not stop a running request: owners call Stop first.
    ~CRemoteStream() override = default;
    CRemoteStream(const CRemoteStream&) = delete;
    CRemoteStream& operator=(const CRemoteStream&) = delete;

    void SetCallBack(RemoteStreamDataCallBack callback, void* user);
    bool StartByFileName(const std::shared_ptr<CPlaybackFile>& file, int userID);
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channelNo);
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channelNo,
                     const NVRParamEx& device);
    void Stop();
    // 0..100; 0 when stopped; 200 when the position cannot be read (a broken stream).
    int32_t GetStreamPos();
    // Waits at most ms until the position reads 100 or 200 (at once when it does). false at once when
    // the source does not tell its end (a network disk's stream, none running, a failed call): the
    // caller then polls.
    bool WaitForEnd(unsigned ms);
    bool SetStreamSpeed(unsigned speed);

    int32_t GetPlayHandle() const { return m_lPlayHandle.load(); }
    bool IsNASMapped() const { return m_bNASMapped; }

    static void NasCallBack(long handle, unsigned type, unsigned char* buffer, unsigned size, void* user);

private:
    bool StartDeviceByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channelNo, bool fallback);
    bool Started(int32_t handle, const std::shared_ptr<CPlaybackFile>& file);

    std::atomic<int32_t> m_lPlayHandle{-1};
    std::shared_ptr<CPlaybackFile> m_file;
    RemoteStreamDataCallBack m_fnDataCallBack = nullptr;
    void* m_dwCallBackUser = nullptr;
    bool m_bNASMapped = false;
    std::string m_strMappedShare;  // the share mapped for the running request
};
}  // namespace Kestrel
