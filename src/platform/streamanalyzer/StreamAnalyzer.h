#pragma once
// Stream analyser: finds the packets of our stream format (docs/stream-format.md) in data given in
// chunks of any size, starting anywhere, and reports each packet in a fixed-layout record.
//
// Conventions: AnalyzeDataGetSafeHandle gives a handle or -1; AnalyzeDataGetPacketEx gives 0 when
// a packet was taken (nonzero: more data is needed); every other call gives nonzero on success and
// 0 on failure (unknown handle, bad argument, refused data).
//
// Threads: every function may be called from any thread. A handle is meant for one caller at a
// time; calls on the same handle from several threads are serialised by the handle's own lock.
// AnalyzeDataClose waits for a call running on that handle and then frees it.

#include <cstddef>
#include <cstdint>

// The packet record. Bytes 0..63 mirror the packet header of the stream format, so the packet
// number stands at offset 36 and the packet (frame) type at offset 52; the rest is the analyser's.
struct PACKET_INFO_EX
{
    uint8_t byMagic[4];      // 0: "KXPK" ("KXMS" for a stream header met in the data)
    uint16_t wHeaderSize;    // 4
    uint16_t wVersion;       // 6
    uint32_t dwPayloadSize;  // 8: bytes of pPayload
    uint32_t dwPayloadCrc;   // 12
    uint64_t u64TimeStamp;   // 16: milliseconds on the stream's own clock
    uint16_t wYear;          // 24: device local time of the frame, to the second
    uint8_t byMonth;         // 26
    uint8_t byDay;           // 27
    uint8_t byHour;          // 28
    uint8_t byMinute;        // 29
    uint8_t bySecond;        // 30
    uint8_t byRes1;          // 31
    uint32_t dwDuration;     // 32: milliseconds the frame lasts, 0 unknown
    uint32_t dwPacketNo;     // 36: packet number (0 for types 0 and 10)
    uint16_t wWidth;         // 40: picture size of a video frame
    uint16_t wHeight;        // 42
    uint8_t byRes2[8];       // 44
    uint32_t dwPacketType;   // 52: frame type: 0 stream header, 1 key frame, 2 video, 3 audio, 10 private
    uint32_t dwRes3;         // 56
    uint32_t dwHeaderCrc;    // 60
    // The analyser's own part.
    uint32_t bKeyFrame;            // 64: 1 for a key frame (type 1)
    uint32_t dwPacketSize;         // 68: bytes of pPacketBuffer (header and payload)
    const uint8_t* pPacketBuffer;  // 72: the packet as it stood in the data
    const uint8_t* pPayload;       // 80: the payload (the 40 header bytes for type 0)
    uint64_t u64Offset;            // 88: offset of pPacketBuffer in all data given since the open
};
static_assert(offsetof(PACKET_INFO_EX, dwPacketNo) == 36, "packet number at 36");
static_assert(offsetof(PACKET_INFO_EX, dwPacketType) == 52, "packet type at 52");
static_assert(offsetof(PACKET_INFO_EX, wYear) == 24, "frame date at 24");
static_assert(offsetof(PACKET_INFO_EX, bKeyFrame) == 64, "analyser part after the header");

// A new handle, or -1 when none is left.
int AnalyzeDataGetSafeHandle();
// Starts a new stream on the handle with its 40-byte stream header: all earlier input is forgotten.
// The handle takes data afterwards also when the header is not valid (then 0 is returned).
int AnalyzeDataOpenStreamEx(int handle, const uint8_t* header);
// Appends data; 0 when refused (more than the analyser holds).
int AnalyzeDataInputData(int handle, const uint8_t* data, uint32_t length);
// Takes the next whole packet: 0 when one was taken, nonzero when more data is needed. The
// record's pointers stay valid until the next input, open or close on the handle.
int AnalyzeDataGetPacketEx(int handle, PACKET_INFO_EX* packet);
// The data from the start of the last packet taken to the end of the input; 0 when no packet has
// been taken since the open. Valid until the next input, open or close on the handle.
int AnalyzeDataGetTail(int handle, uint8_t** data, uint32_t* length);
// Frees the handle.
int AnalyzeDataClose(int handle);
