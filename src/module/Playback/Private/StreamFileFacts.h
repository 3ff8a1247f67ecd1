#pragma once
// What the local file player would read from a new file of our stream format - its first and
// last picture time, and where its first key frame stands - gathered from the blocks as they are
// written, so that a finished download need not be read again. It follows the packets by their
// headers and passes over the payloads, and counts the packets as the player does: audio and video
// with a number other than the packet's before. It gives up as soon as the data is not a clean
// packet stream that opens with a stream header; Read reads the packets whose facts it gives back
// from the file and checks them whole (header and payload) as the player does. When either fails,
// the caller opens the file with the player as before. The bytes of the first key frame and the
// packets after it are also kept as they pass, so that a thumbnail can be made while the rest of
// the file still comes (EarlyPicture).
//
// Threads: one writer at a time (no lock of its own); Read after the writer has stopped;
// EarlyPicture on any thread beside the writer (m_pictureReady hands the kept bytes over).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "StreamFormat.h"

namespace Kestrel {
class CStreamFileFacts
{
public:
    // Packets after the first key frame that Read hands out with it for a thumbnail (a decoder
    // that holds pictures back for reordering gives the first one out with them).
    static constexpr uint32_t kPictureFollowers = 8;

    struct Result
    {
        time_t begin = -1;  // seconds of the first and last picture, -1 when it has none
        time_t end = -1;
        std::vector<uint8_t> header;   // the stream header in force at the first key frame
        std::vector<uint8_t> picture;  // that key frame and at most kPictureFollowers packets after it
    };

    // Forgets everything: the next byte fed is the file's first.
    void Reset();
    void Feed(const uint8_t* data, size_t size);
    // The facts of the file at path, which holds exactly the bytes fed since Reset. False when the
    // data was not a clean packet stream, or a packet named does not check in the file; picture is
    // empty when the file has no key frame.
    bool Read(const std::string& path, Result& result) const;
    // Once the first key frame and kPictureFollowers packets after it have passed: the stream
    // header in force and those bytes (the key frame checked whole), for a thumbnail; false before,
    // or when the key frame does not check. The file's facts still come from Read.
    bool EarlyPicture(std::vector<uint8_t>& header, std::vector<uint8_t>& picture) const;

private:
    struct Place
    {
        uint64_t offset = 0;
        uint32_t size = 0;              // header and payload
        uint32_t packed = 0xFFFFFFFFu;  // device time as the player packs it
    };

    // A packet is complete: the thumbnail's data, then Count.
    void Complete();
    // Counts the packet as the player does.
    void Count();
    void Take(const Place& place);

    bool m_lost = false;
    uint64_t m_offset = 0;  // bytes fed since Reset
    uint8_t m_head[KxStream::kPacketHeaderSize];
    uint32_t m_headHave = 0;
    uint32_t m_payloadLeft = 0;
    KxStream::PacketHeader m_packet{};  // the packet whose payload is being passed over
    uint64_t m_packetOffset = 0;
    bool m_haveHeader = false;
    uint64_t m_headerOffset = 0;  // of the last stream header
    bool m_haveNumber = false;
    uint32_t m_lastNumber = 0;
    bool m_haveVideo = false;
    Place m_first;
    Place m_last;
    bool m_haveKey = false;
    Place m_key;
    uint64_t m_keyHeaderOffset = 0;
    uint64_t m_pictureEnd = 0;  // after the last packet of the thumbnail's data
    uint32_t m_followers = 0;
    // The thumbnail's data as it passes: written by the writer until m_pictureReady is set.
    bool m_capturing = false;
    std::vector<uint8_t> m_picture;
    uint8_t m_lastHeader[KxStream::kStreamHeaderSize] = {};
    uint8_t m_pictureHeader[KxStream::kStreamHeaderSize] = {};
    std::atomic<bool> m_pictureReady{false};
};
}  // namespace Kestrel
