#pragma once
// The player library: decodes streams of our stream format (from their 40-byte header) and local
// files (our stream format or MP4), and delivers the pictures to the video sink registered under
// the window handle given to PlayKit_Play (PlayKitSink.h), to the display callback, and to sound.
//
// Conventions: calls returning BOOL give TRUE (1) or FALSE (0); after FALSE, PlayKit_GetLastError
// with the same port tells why (a call with an invalid port keeps its error under that port
// number too). Ports run from 1 to PLAYKIT_MAX_PORT; -1 means none.
//
// Threads: every function may be called from any thread. Control calls of one port are
// serialised; PlayKit_InputData may run on a feeding thread beside them. Each playing port has one
// decoding thread, which is also its display thread: the display, draw and file-end callbacks
// run there (the draw callback also on a sink's thread, see PlayKitSink.h). No callback of a port
// runs once PlayKit_Stop, PlayKit_CloseStream, PlayKit_CloseFile or PlayKit_FreePort has returned;
// these may be called from inside the port's own callbacks. Stopping waits for the decoding thread
// at most PLAYKIT_STOP_DEADLINE_MS; a thread stalled longer is left to end by itself.

#include <cstdint>

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
typedef int BOOL;

#define PLAYKIT_MAX_PORT 256
#define PLAYKIT_STOP_DEADLINE_MS 500

// ---- Error numbers (PlayKit_GetLastError) ------------------------------------------------------
#define PLAYKIT_NOERROR 0
#define PLAYKIT_PARA_OVER 1        // an argument is out of range or missing
#define PLAYKIT_ORDER_ERROR 2      // the call does not fit the port's state (not open, not playing)
#define PLAYKIT_DEC_VIDEO_ERROR 4  // no decoder for the stream's codec
#define PLAYKIT_ALLOC_MEMORY_ERROR 6
#define PLAYKIT_OPEN_FILE_ERROR 7   // the file cannot be opened or read
#define PLAYKIT_CREATE_OBJ_ERROR 8  // the decoding thread cannot be started
#define PLAYKIT_BUF_OVER 11         // the source buffer is full
#define PLAYKIT_CREATE_SOUND_ERROR 12
#define PLAYKIT_FILE_HEADER_ERROR 14  // the stream header is short, corrupt or names no known codec
#define PLAYKIT_NOT_SUPPORT 23
#define PLAYKIT_NO_FREE_PORT 24  // every port is taken
#define PLAYKIT_INVALID_PORT 25  // the port is out of range or not taken
#define PLAYKIT_JPEG_ERROR 26    // the picture cannot be coded or written

// ---- Values ------------------------------------------------------------------------------------
#define PLAYKIT_STREAM_REALTIME 0  // live: pictures are shown as soon as they are decoded
#define PLAYKIT_STREAM_FILE 1      // recorded: pictures are paced by their time stamps

#define PLAYKIT_MIN_SOURCE_BUF 51200
#define PLAYKIT_MAX_SOURCE_BUF (64 * 1024 * 1024)
#define PLAYKIT_MIN_DISPLAY_BUF 1
#define PLAYKIT_MAX_DISPLAY_BUF 50
// Speed steps of PlayKit_Fast and PlayKit_Slow: 2^step times normal speed.
#define PLAYKIT_MAX_SPEED_STEP 4

// Picture type given to the display callback and to PlayKit_ConvertToJpegFile: planar YUV 4:2:0,
// the Y plane (width x height), then U and V ((width+1)/2 x (height+1)/2 each), rows packed.
#define PLAYKIT_T_I420 3

// Packed picture time (PlayKit_GetSpecialData, PlayKit_GetFileTimeEx): bits 26..31 year - 2000,
// 22..25 month, 17..21 day, 12..16 hour, 6..11 minute, 0..5 second.
#define PLAYKIT_NO_TIME 0xFFFFFFFFu

struct PLAYKIT_RECT
{
    int32_t left;
    int32_t top;
    int32_t right;   // exclusive
    int32_t bottom;  // exclusive
};

// Display callback: every decoded picture at full size, on the port's display thread. The buffer
// is valid only during the call and is read only: it may be the decoded picture itself, which the
// sink shows and the decoder refers to. stamp: the picture's time stamp in milliseconds.
typedef void (*PLAYKIT_DISPLAY_CB)(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t stamp,
                                   int32_t type, int32_t reserved);
// Draw callback: after each picture is drawn, with the drawing context of the sink (none when the
// port plays without a sink). The user value is pointer-sized.
typedef void (*PLAYKIT_DRAW_CB)(int port, void* context, intptr_t user);
// End of a file: every picture of the file has been shown. Once per reaching of the end.
typedef void (*PLAYKIT_FILE_END_CB)(int port, void* user);
// The stream's pictures cannot be decoded: PLAYKIT_UNDECODED_RUN video frames in a row gave no
// picture, or the stream or file ended with video frames given and none decoded. Once, then again
// only after a picture has been decoded or the position has moved.
typedef void (*PLAYKIT_DECODE_FAIL_CB)(int port, void* user);
#define PLAYKIT_UNDECODED_RUN 50

// ---- Ports -------------------------------------------------------------------------------------
BOOL PlayKit_GetPort(int* port);
// Stops and closes whatever the port has open, forgets its settings and gives it back.
BOOL PlayKit_FreePort(int port);
int PlayKit_GetLastError(int port);

// ---- Stream mode -------------------------------------------------------------------------------
BOOL PlayKit_SetStreamOpenMode(int port, uint32_t mode);
// header: the 40-byte stream header (fewer bytes are refused); bufferSize: bytes the source buffer
// holds (PLAYKIT_MIN_SOURCE_BUF..PLAYKIT_MAX_SOURCE_BUF).
BOOL PlayKit_OpenStream(int port, const uint8_t* header, uint32_t headerSize, uint32_t bufferSize);
// Appends a block of stream data. FALSE with PLAYKIT_BUF_OVER when the source buffer cannot take it
// whole (nothing is taken); it accepts again once the decoder has drained enough.
BOOL PlayKit_InputData(int port, const uint8_t* data, uint32_t size);
BOOL PlayKit_CloseStream(int port);
BOOL PlayKit_ResetSourceBuffer(int port);
// Bytes waiting in the source buffer.
uint32_t PlayKit_GetSourceBufferRemain(int port);

// ---- File mode ---------------------------------------------------------------------------------
// A local file of our stream format (it starts with "KXMS") or an MP4 file.
BOOL PlayKit_OpenFile(int port, const char* path);
BOOL PlayKit_CloseFile(int port);
BOOL PlayKit_SetFileEndCallback(int port, PLAYKIT_FILE_END_CB callback, void* user);
// Stream and file mode; kept until the port is freed or the callback is replaced.
BOOL PlayKit_SetDecodeFailCallback(int port, PLAYKIT_DECODE_FAIL_CB callback, void* user);
// Packed device times of the file's first and last picture (PLAYKIT_NO_TIME when it has none).
BOOL PlayKit_GetFileTimeEx(int port, uint32_t* begin, uint32_t* end, uint32_t* reserved);
// Length of the file in seconds; 0 when not known.
uint32_t PlayKit_GetFileTime(int port);
// Position as a fraction 0..1 of the file's length; file mode only.
BOOL PlayKit_SetPlayPos(int port, float position);
float PlayKit_GetPlayPos(int port);

// ---- Playing -----------------------------------------------------------------------------------
// window: the handle a video sink was registered under, or none (decoding for the callbacks only).
// On a port that plays already: leaves single-frame mode and pause, and moves to the window given.
BOOL PlayKit_Play(int port, void* window);
BOOL PlayKit_Stop(int port);
BOOL PlayKit_Pause(int port, BOOL pause);
BOOL PlayKit_Fast(int port);
BOOL PlayKit_Slow(int port);
// Shows the next picture and holds there (single-frame mode) until PlayKit_Play.
BOOL PlayKit_OneByOne(int port);
// 0 decodes every frame; more drops the frames no other frame refers to (B-frames).
BOOL PlayKit_ThrowBFrameNum(int port, uint32_t count);
// Ports of one group (any number but 0; 0 leaves the group) that begin playing again together, as
// windows moved to one time do, show their pictures of one moment together: the first to begin
// sets the start of the group's clock and the others take it (paced playing: files and file-mode
// streams).
BOOL PlayKit_SetPaceGroup(int port, intptr_t group);
// The most decoded pictures held for display (a cap, not a pre-roll).
BOOL PlayKit_SetDisplayBuf(int port, uint32_t frames);
uint32_t PlayKit_GetDisplayBuf(int port);
BOOL PlayKit_SetDisplayMode(int port, uint32_t mode);
// Seconds from the first picture to the one shown.
uint32_t PlayKit_GetPlayedTime(int port);
// Packed device time of the picture shown; PLAYKIT_NO_TIME when none.
uint32_t PlayKit_GetSpecialData(int port);
// Packed device time and time stamp (milliseconds on the stream's clock, as in the stream) of the
// picture shown; FALSE when the port has shown none since its stream or file was opened.
BOOL PlayKit_GetShownPicture(int port, uint32_t* packed, int64_t* stamp);
// FALSE while the port plays into a sink that shows nothing now (its window hidden or minimised), no
// dewarped view of it shows and its sound is not playing: its pictures are still decoded, for the
// moment it shows again, and its input may come in batches. TRUE otherwise, also while it plays
// into no sink.
BOOL PlayKit_IsShown(int port);
// Process-wide: called each time a sink that showed nothing shows its port's pictures again, on the
// sink's thread, once PlayKit_IsShown says TRUE for that port. A call under way ends before the
// callback is replaced; the callback must not replace it.
typedef void (*PLAYKIT_SHOWN_CB)(void* user);
BOOL PlayKit_SetShownCallback(PLAYKIT_SHOWN_CB callback, void* user);
// Size of the decoded pictures (of the stream header before the first picture).
BOOL PlayKit_GetPictureSize(int port, int32_t* width, int32_t* height);

// ---- Display -----------------------------------------------------------------------------------
BOOL PlayKit_SetDisplayCallBack(int port, PLAYKIT_DISPLAY_CB callback);
BOOL PlayKit_RegisterDrawFun(int port, PLAYKIT_DRAW_CB callback, intptr_t user);
// Shows only the part rect of the picture (in its pixels) in the sink; none shows the whole
// picture. Region number and destination window must be 0; enable TRUE applies it.
BOOL PlayKit_SetDisplayRegion(int port, uint32_t regionNum, const PLAYKIT_RECT* rect, void* destWindow, BOOL enable);
// Overlay kinds 1 (smart events) and 2 (intelligent analysis); our streams carry none to draw.
BOOL PlayKit_RenderPrivateData(int port, int32_t kind, BOOL show);
// Writes a picture as given to the display callback as a JPEG file (created or replaced).
BOOL PlayKit_ConvertToJpegFile(const char* buffer, int32_t size, int32_t width, int32_t height, int32_t type,
                               const char* path);

// ---- Sound -------------------------------------------------------------------------------------
// The sound of one port at a time; silent where no audio output exists.
BOOL PlayKit_PlaySound(int port);
BOOL PlayKit_StopSound();
// 0..0xFFFF.
BOOL PlayKit_SetVolume(int port, uint16_t volume);
uint16_t PlayKit_GetVolume(int port);

namespace PlayKit {
// The packets a port's live stream copied since it opened to give its decoder its references back
// after a drain (for tests and benchmarks); 0 when the port has no stream.
uint64_t KeptPacketCopies(int port);
}  // namespace PlayKit
