#pragma once
// What the control keyboard's commands act on: the selected play window and whether commands are
// blocked. CSingleton<CKBCmdReceverMgr>::Instance().
//
// Threads: GUI thread (the live view selects windows, the login dialog blocks and unblocks, the
// keyboard handler reads). m_bBlocked is atomic so that a keyboard source on another thread may
// test it.

#include <atomic>

#include "Singleton.h"

class CKBCmdReceverMgr : public Kestrel::CSingleton<CKBCmdReceverMgr>
{
public:
    CKBCmdReceverMgr() = default;

    // A number other than the stored one becomes the selected window.
    void SetCurPreviewWndIndex(int index);
    // -1 until a window was selected.
    int GetCurPreviewWndIndex() const;

    int m_nNoSelection = -1;         // not zero until the first change of the selected window
    int m_nCurPreviewWndIndex = -1;  // the selected play window (0..63)
    // Set while the client is locked: keyboard commands are ignored. Read and written directly.
    std::atomic<bool> m_bBlocked{false};
};
