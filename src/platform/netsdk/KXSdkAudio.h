#pragma once
// The machine's microphone and speaker for voice talk and broadcast: 8 kHz mono, 16-bit samples, through
// Qt Multimedia on a thread of its own. Without a Qt application object or without an audio device (as on
// headless machines) the capture gives silence and the playback drops its samples; every call succeeds.
//
// Threads: any thread may call everything; m_mutex guards the queues and the user counts. The Qt objects
// live on the audio thread only.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kxsdk {
constexpr uint32_t kVoiceRate = 8000;

void MuLawEncode(const int16_t* samples, size_t count, uint8_t* out);
void MuLawDecode(const uint8_t* bytes, size_t count, int16_t* out);

// Capture: runs while at least one user holds it.
void AcquireCapture();
void ReleaseCapture();
// Takes count captured samples; what the microphone has not delivered yet is silence.
void ReadCapture(int16_t* out, size_t count);

// Playback: runs while at least one user holds it.
void AcquirePlayback();
void ReleasePlayback();
void PlaySamples(const int16_t* samples, size_t count);

// Tests replace the microphone: the source fills count samples (null restores the device).
void SetCaptureSourceForTest(std::function<void(int16_t* out, size_t count)> source);
}  // namespace kxsdk
