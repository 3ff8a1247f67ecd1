#pragma once
// The preview pane of a camera entry (CStream): builds the stream request from the entry, its
// channel and device (directly or through the entry's stream-media server), supplies the snapshot
// and record parameters, and follows the entry when its device logs out, logs in again or the
// entry goes away. A change of the entry's server, stream type or protocol leaves the running
// stream alone: its next reconnection makes the new request.
//
// Threads: SetParem on the owner's thread (never from inside the pane's observers); Update on the
// thread the entry notifies on (device login workers, the thread that changes the entry), where the
// release and the new take run under the pane's m_mutex. m_hStream is a handle with its own lock;
// it changes only in SetParem.

#include "BasePreview.h"
#include "Handle.h"
#include "Stream.h"

namespace Kestrel {
class CPreviewStream : public CBasePreview
{
public:
    CPreviewStream() = default;
    ~CPreviewStream() override;

    // Binds the pane to a camera entry (or to none); binding another entry stops the preview.
    void SetParem(const CHandle<CStream>& stream);
    const CHandle<CStream>& GetStream() const { return m_hStream; }

    bool BeforPreview() override;
    void AfterPreview() override {}
    bool GetRealStreamParam(RealStreamParam& param) override;
    int GetUserID() override;
    int GetChannelNo() override;
    bool GetSnapshotParam(PreviewSnapshotParam& param) override;
    bool GetRecordParam(PreviewRecordParam& param) override;
    void Update() override;

private:
    void FollowStream(int32_t state);

    CHandle<CStream> m_hStream;
    std::atomic<bool> m_bLostToDevice{false};  // the stream stopped because the channel went offline
};
}  // namespace Kestrel
