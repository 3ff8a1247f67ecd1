#pragma once
// Camera-like video for the emulator's streams: a street scene with texture, objects crossing it and
// sensor noise on every sample, encoded at a camera's bitrate (H.264 or H.265, no B frames, a closed
// group of pictures with its parameter sets, a key frame every few seconds); or the video track of a
// stream file (MP4 or any container libavformat reads, raw H.264 / H.265 in Annex B, or our own
// stream format). Both give the frames' payloads as the player's stream mode takes them (start
// codes, parameter sets in band).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "StreamFormat.h"

namespace KxDevsim {
struct CameraSettings
{
    uint16_t width = 1280;
    uint16_t height = 720;
    uint16_t frameRate = 25;
    uint32_t kbps = 2000;
    uint16_t codec = KxStream::kVideoH264;  // or kVideoH265
    int keySeconds = 2;                     // seconds between key frames
    int seconds = 4;                        // length of the loop, a whole number of key intervals
};

// Encoded video: the payloads of the frames in order, each with its key mark; the first is a key frame.
struct VideoFrames
{
    KxStream::StreamInfo info;
    std::vector<std::pair<std::vector<uint8_t>, bool>> frames;
    std::string source;  // what made them, for reports
};

// Encodes the scene with libx264 or libx265; false with a reason when the settings are out of range
// (size even within 64..4096, 1..60 fps, 16 kbit/s or more) or the encoder does not open.
bool EncodeCameraScene(const CameraSettings& settings, VideoFrames& out, std::string* error);

// At most `seconds` of the video of a file from its first key frame; false with a reason when it
// cannot be read or holds no video that the player takes (H.264, H.265, MPEG-4, MJPEG).
bool ReadVideoFile(const std::string& path, int seconds, VideoFrames& out, std::string* error);

// Our own stream format: the stream header, then every frame as a video packet (what ReadVideoFile
// reads back). Written beside the path and renamed over it, so that a reader never sees half a file.
bool WriteStreamFile(const std::string& path, const VideoFrames& frames, std::string* error);
}  // namespace KxDevsim
