#pragma once
// The camera a remote playback window shows, as its keys: the user's rights on it and the
// operation-log rows written for it.
//
// Threads: GUI thread only (every method and member); no lock.

#include <QString>

#include "OperationLogRow.h"

namespace qKestrel {
class CPlaybackRemoteEvent;
}

class CPlaybackWndCamera
{
public:
    void Set(int streamLSH, int groupLSH);
    // No camera (both keys -1).
    void Clear() { Set(-1, -1); }
    int StreamLSH() const { return m_nStreamLSH; }
    int GroupLSH() const { return m_nGroupLSH; }

    // The current user holds that right on the camera.
    bool Permitted(int right) const;
    // An operation-log row of that type and text for the camera, not written yet.
    Kestrel::tagOperationLog NewLogRow(int type, const QString& text) const;
    void WriteLog(int type, const QString& text, bool clip = false, unsigned int clipLSH = unsigned(-1)) const;
    // The operation-log row of a reported state (800..803; 0 writes none).
    void WriteStateLog(int type, const qKestrel::CPlaybackRemoteEvent& event) const;

private:
    int m_nStreamLSH = -1;
    int m_nGroupLSH = -1;
};
