#pragma once
// One MP4 file of a recording: video packets of our stream format copied into fragmented MP4
// through libavformat (a fragment per key frame, so a file cut short stays readable).
//
// Threads: one thread at a time (the store's writer thread). No lock, but for the write-behind
// thread's queue (Impl::CWriteBehind, under its own mutex).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StreamFormat.h"

namespace KxLocalStore {
class CMp4File
{
public:
    CMp4File();
    // Before Open: the file's bytes are gathered in buffers of `bytes` (64 KiB at least) and written by a thread of
    // the file's own while the next one fills, instead of after each frame on the caller's; a
    // failed write is told by the next Write or by Close. 0 (the default): written as they come.
    void SetWriteBehind(size_t bytes);
    // Before Open: the frames given to Open and Write are H.264 whose NAL units each carry a
    // 4-byte length instead of a start code, as AppendLengthPrefixed makes them (other codecs are
    // taken as they come). The file holds what it holds for the same frames with start codes.
    void SetLengthPrefixedInput(bool prefixed);
    ~CMp4File();
    CMp4File(const CMp4File&) = delete;
    CMp4File& operator=(const CMp4File&) = delete;

    // Takes the file descriptor of a new, empty file (closed by Close or the destructor) and
    // writes the file's head for the stream `info`, whose parameter sets are taken from the first
    // key frame `keyFrame`. `time` is the device's time of that frame. false with errno-style
    // `error` (0 when the stream itself cannot be stored).
    bool Open(int fd, const KxStream::StreamInfo& info, const uint8_t* keyFrame, uint32_t size,
              const KxStream::FrameTime& time, int& error);
    // One video frame with its time on the stream's clock (milliseconds). false on a failed write.
    bool Write(const uint8_t* payload, uint32_t size, uint64_t timeStamp, bool key, int& error);
    // Writes the last fragment and closes the file; false when that failed.
    bool Close(int& error);

    bool IsOpen() const;
    // Bytes handed to the file so far.
    uint64_t Size() const;

    // Whether frames of this codec can be stored.
    static bool CanStore(uint16_t videoCodec);
    // Whether SetLengthPrefixedInput applies to this codec.
    static bool TakesLengthPrefixed(uint16_t videoCodec);
    // Appends an Annex B frame with each start code replaced by the 4-byte length of its NAL unit.
    static void AppendLengthPrefixed(const uint8_t* annexB, size_t size, std::vector<uint8_t>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
}  // namespace KxLocalStore
