#pragma once
// The preview pane of a device channel given by login id and channel number (the single-camera
// preview of channels that are no camera entries). It neither snapshots nor records.
//
// Threads: the owner's thread; the values change only while the pane does not preview.

#include <atomic>

#include "BasePreview.h"

namespace Kestrel {
class CPreviewChannel : public CBasePreview
{
public:
    CPreviewChannel() = default;
    ~CPreviewChannel() override { Shutdown(); }

    // Refused while previewing or for a negative login id.
    bool SetParams(int userID, unsigned int channelNo, bool zeroChannel);

    bool GetRealStreamParam(RealStreamParam& param) override;
    int GetUserID() override { return m_iUserID.load(); }
    int GetChannelNo() override { return static_cast<int>(m_uChannelNo.load()); }
    bool GetSnapshotParam(PreviewSnapshotParam&) override { return false; }
    bool GetRecordParam(PreviewRecordParam&) override { return false; }

private:
    std::atomic<int> m_iUserID{-1};
    std::atomic<unsigned> m_uChannelNo{0};
    std::atomic<bool> m_bZeroChannel{false};
};
}  // namespace Kestrel
