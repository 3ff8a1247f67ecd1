#pragma once
// The live-stream URL of a stream-media server, built by the client and parsed by the server:
//   rtsp://SERVER:RTSPPORT/DEVICE:DEVICEPORT:VARD-XS9100QX:CHANNELINDEX:STREAMTYPE:USER:PASSWORD/av_stream
// DEVICE stands in brackets when it is not a dotted address (an IPv6 address or a one-word name).
// In USER and PASSWORD the bytes that would change the URL (":", "/", "@", "%", "?", "#", space and
// control characters) are percent-encoded; every other byte stands as it is.
//
// Plain functions without state; any thread. A URL built here carries credentials: never log it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vards {
// Longest URL; the caller formats it into a 1000-byte buffer with its terminating zero.
constexpr size_t kMaxUrlLength = 999;
// Longest address (the server record keeps 64 characters) and longest decoded user name or password.
constexpr size_t kMaxUrlAddress = 63;
constexpr size_t kMaxUrlCredential = 64;
// Channel index of a zero channel.
constexpr int kZeroChannelIndex = 1000;
constexpr const char* kDeviceModel = "VARD-XS9100QX";

struct StreamUrl
{
    std::string serverAddress;
    uint16_t serverPort = 0;
    std::string deviceAddress;
    uint16_t devicePort = 0;
    int channelIndex = 0;  // the device's channel number minus 1, kZeroChannelIndex for a zero channel
    int streamType = 0;    // 0 main stream, 1 sub stream
    std::string user;      // plain, as the device knows them
    std::string password;
};

// The channel index of the URL for a channel number.
inline int UrlChannelIndex(int channelNumber, bool zeroChannel)
{
    return zeroChannel ? kZeroChannelIndex : channelNumber - 1;
}

// Percent-encodes the bytes of a user name or password that would change the URL.
std::string EncodeCredential(const std::string& text);
// Reverses EncodeCredential strictly: false on a stray "%", bad hex digits, "%00", a raw byte that
// should have been encoded, or more than kMaxUrlCredential decoded bytes.
bool DecodeCredential(const std::string& text, std::string* plain);

// Builds the URL; false (out empty) when a field cannot be written (empty or over-long address,
// port 0, channel index or stream type out of range, over-long credentials) or the URL exceeds
// kMaxUrlLength.
bool BuildStreamUrl(const StreamUrl& url, std::string* out);
// Parses a URL as BuildStreamUrl writes it (the server address may also stand in brackets);
// false on anything else.
bool ParseStreamUrl(const std::string& text, StreamUrl* url);
}  // namespace vards
