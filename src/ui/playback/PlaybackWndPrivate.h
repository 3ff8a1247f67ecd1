#pragma once
// The parts of a playback window that its tag, smart-search and tool sources share with it.
//
// Threads: GUI thread.

class CPlayBackWidgetPrivate;
class CPlaybackWnd;
class QToolButton;

class CPlaybackWndPrivate
{
public:
    CPlaybackWnd* m_pWnd = nullptr;
    QToolButton* m_pPlayBtn = nullptr;
    QToolButton* m_pPauseBtn = nullptr;
    QToolButton* m_pStopBtn = nullptr;
    QToolButton* m_pFastBtn = nullptr;
    QToolButton* m_pSlowBtn = nullptr;
    QToolButton* m_pSingleFrameBtn = nullptr;
    QToolButton* m_pDigitalZoomBtn = nullptr;
    QToolButton* m_pTagBtn = nullptr;
    QToolButton* m_pSmartBtn = nullptr;
    // The right-hand tool buttons: capture, record, download and sound.
    QToolButton* m_pBtnCapture = nullptr;
    QToolButton* m_pBtnRecord = nullptr;
    QToolButton* m_pBtnDownLoad = nullptr;
    QToolButton* m_pBtnVoice = nullptr;
    CPlayBackWidgetPrivate* m_pWidgetPrivate = nullptr;
    unsigned char m_byAnalysisScope[64][96] = {};
};
