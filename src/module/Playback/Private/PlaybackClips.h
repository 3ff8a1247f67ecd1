#pragma once
// Clips of a recorded stream while it plays: the last 3 MiB of the fed stream are kept as a
// pre-record window. The player is fed ahead of what it shows, so a clip starts at the key frame
// at or before the picture shown at its start (the window's first key frame when that picture is
// not known or not in the window) and its MP4 ends with the last frame at or before the picture
// shown at its stop: it holds what was played. It is written through a storage stream into the
// video folder's day folder, cut at the next key frame once a file would pass the split size
// (1 GiB), and every finished file is converted to MP4 (H.264 copied, with the device times),
// named after its first and last picture time, given a JPEG thumbnail and reported with its file
// record (state 1). A part that holds no picture is dropped; one that cannot be converted is kept
// in our stream format under ".kxs". A clip whose finishing steps partly fail is kept and reported
// all the same; state 2 tells that clipping stopped on a failure.
//
// Threads: InputData on the feeding thread (the stream's data thread), the other calls on the
// owner's thread; everything runs under m_mutexClip, notifications included (observers may call
// back on the same thread: the mutex is re-entrant).

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "Error.h"
#include "FileDataProcess.h"
#include "ObservableState.h"
#include "StorageStream.h"
#include "StreamMp4Copy.h"
#include "osal.h"

namespace Kestrel {
struct ClipParam
{
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strFirstName;
    std::string strSecondName;
};

class CObservablePlaybackClips : public CSerialStateObservable<int32_t>
{
public:
    enum StateType
    {
        STATE_CLIP_FINISHED = 1,
        STATE_CLIP_FAILED = 2,
    };
};

class CPlaybackClips : public CObservablePlaybackClips, public CBaseErrorCode
{
public:
    // The player holds up to its 2 MiB source buffer and its decoded pictures beyond the picture
    // it shows; the window reaches a further 1 MiB back, so that it still holds the key frame at or
    // before that picture.
    static constexpr uint32_t kPreRecordSize = 3145728;
    static constexpr uint32_t kSearchPiece = 1048576;
    static constexpr uint64_t kDefaultSplitSize = 1073741824;
    static constexpr uint32_t kNoAnalyzer = 20;
    static constexpr uint32_t kFirstWriteFailed = 17;

    CPlaybackClips();
    ~CPlaybackClips() override;
    CPlaybackClips(const CPlaybackClips&) = delete;
    CPlaybackClips& operator=(const CPlaybackClips&) = delete;

    // A recorded stream (re)opened with this 40-byte header.
    void SetStreamHead(const unsigned char* header);
    // A block the player accepted: the window moves, and a running clip writes it.
    void InputData(const unsigned char* data, unsigned len);
    // fileTime: seconds of the recording being played, -1 none; playing: the player plays a
    // recorded stream; pictureTime: the player's picture time (-1 none); shown: the picture shown
    // now, from whose key frame the clip starts.
    bool StartClips(const ClipParam& param, long fileTime, bool playing, time_t pictureTime,
                    const StreamMoment& shown = StreamMoment());
    // shown: the picture shown now; the clip's last file ends with it (unknown: with all fed).
    void StopClips(const StreamMoment& shown = StreamMoment());
    bool IsClipping();
    // Forgets the window (a new Play of another stream).
    void ResetWindow();

    // Size at which a file is cut (tests use a small one).
    void SetSplitSize(uint64_t bytes);

    // Record of the last finished file; read during state 1 or after it.
    tagClipFileData m_struClipFile;
    std::string m_strLastClipPath;

    enum class Conversion
    {
        Written,     // the MP4 file holds the pictures
        NoPictures,  // the stream holds no key frame up to the end: nothing to store
        Failed,      // the codec cannot be stored, a file stands at mp4Path, or writing failed
    };
    // Converts a stored stream file into a new MP4 file (video copied, device times kept), from
    // its first key frame to its last frame at or before `end`. Unless Written, no MP4 file is
    // left (a file that stood at mp4Path stays as it was).
    static Conversion ConvertToMp4(const std::string& streamPath, const std::string& mp4Path,
                                   const StreamMoment& end = StreamMoment());
    // Extension of a clip kept in our stream format.
    static constexpr const char* kStreamExtension = ".kxs";

private:
    struct Finished
    {
        bool kept = false;    // a file and a record exist
        bool failed = false;  // a step failed: clipping should report it
    };
    struct KeyFrame
    {
        bool found = false;
        uint32_t offset = 0;  // in the window
        std::string day;      // its date, "YYYYMMDD"
    };
    // The latest key frame of the window at or before `shown`; the window's first key frame when
    // `shown` is unknown or every key frame comes after it.
    KeyFrame FindStartKeyFrame(int handle, const StreamMoment& shown) const;
    void UpdateWindow(const unsigned char* data, unsigned len);
    void ClipsStream(const unsigned char* data, unsigned len);
    Finished FinishFile(const StreamMoment& end);
    bool StartPart(const unsigned char* tail, uint32_t tailLen);
    void EndClipping(bool notifyFailure, bool deleteFile);
    void CloseAnalyzer();

    OSAL_Mutex m_mutexClip;
    std::vector<unsigned char> m_pPreRecordBuf;  // empty until the first recorded stream
    uint32_t m_uWindowFill = 0;
    unsigned char m_byStreamHead[40] = {};
    int m_hAnalyze = -1;
    CStorageStream m_storageStream;
    bool m_bClipping = false;
    uint64_t m_uClipWritten = 0;
    uint64_t m_uSplitSize = kDefaultSplitSize;
    ClipParam m_struClipParam;
    std::string m_strFolder;    // day folder, with "/"
    std::string m_strClipBase;  // first + "_" + second (sanitised)
    std::string m_strClipName;  // unfinished file name, no extension
    std::string m_strClipPath;  // unfinished file path, no extension
    time_t m_tClipStart = 0;
};
}  // namespace Kestrel
