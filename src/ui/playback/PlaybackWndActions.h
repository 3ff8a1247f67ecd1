#pragma once
// The context-menu entries of a remote playback window: the transport, digital zoom, the tools,
// fisheye expansion and full screen. The window wires them to its commands and keeps their states
// with the reported playback states.
//
// Threads: GUI thread only (every method and member); no lock.

#include <QCoreApplication>

class QAction;
class QObject;

class CPlaybackWndActions
{
    Q_DECLARE_TR_FUNCTIONS(CPlaybackWnd)

public:
    // Makes the entries, owned by owner, in their first looks.
    void Create(QObject* owner);

    QAction* m_pActPlay = nullptr;
    QAction* m_pActPause = nullptr;
    QAction* m_pActStop = nullptr;
    QAction* m_pActSlow = nullptr;
    QAction* m_pActFast = nullptr;
    QAction* m_pActSingleFrame = nullptr;
    QAction* m_pActDigitalZoom = nullptr;
    QAction* m_pActDownLoad = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActFish = nullptr;
    QAction* m_pActVoice = nullptr;
    QAction* m_pActFullScreen = nullptr;
};
