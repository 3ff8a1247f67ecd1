#pragma once
// The state the playback page shares with its windows, its search thread, its tag editor, its
// smart search and its download dialog: which playback object each window holds, the search
// conditions and the results per window, the selected window and the two floating bars.
//
// Threads: GUI thread, except the search thread, which fills the result maps while the page waits
// behind its busy box, and the core threads that read m_mapPlaybackRemote under m_mutex.

#include <QList>
#include <QMap>
#include <QMutex>
#include <QVector>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "DateTimePair.h"
#include "UiEvent.h"

namespace Kestrel {
class CPlaybackFile;
class CPlaybackRemote;
class SynPlaybackRemote;
}  // namespace Kestrel
class CInterfaceSplitManager;
class CMultiTimeSlider;
class CPlayBackWidget;
class CPlaybackTagToolBar;
class CPlaybackWnd;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QSlider;
class QToolButton;

class CPlayBackWidgetPrivate
{
public:
    explicit CPlayBackWidgetPrivate(CPlayBackWidget* page) : m_pPlayBackWidget(page) {}

    // Selects window n (0..15): borders, and the volume button for its playback.
    void SetSelectWnd(int n);
    // Every window empty, the results and the synchronous group cleared, the playback objects gone.
    void Clear();
    // Window n's entries of the six result maps and of the three copy maps.
    void ClearOne(int n);
    // Window n's playback object's last error, with its group and camera name.
    void ShowErrorCode(int n);
    bool IsSupportTag(int n);
    bool IsSupportSmart(int n);
    // Any thread: the state of window n's playback object while it notifies, else an empty event.
    qKestrel::CPlaybackRemoteEvent GetPlaybackRemoteEvent(int n, unsigned int first, unsigned int second);
    // Installs window n's playback object (the old one goes); the window observes it.
    void SetPlaybackRemote(int n, Kestrel::CPlaybackRemote* remote);
    // Window n's playback object, or null; adds no entry.
    Kestrel::CPlaybackRemote* Remote(int n) const;
    // Window n's playback object has an open playback.
    bool IsOpen(int n) const;
    // The volume button follows the selected window.
    void SetVoiceEnable(unsigned int n, bool enable);
    void SetVoiceState(unsigned int n, bool open);
    // The group exists and its worker runs.
    bool IsSyncPlayback() const;
    // Every synchronised player with an open playback back to normal speed.
    bool SyncNormal();

    CPlayBackWidget* m_pPlayBackWidget = nullptr;
    time_t m_tBeginTime = std::time(nullptr);
    time_t m_tEndTime = std::time(nullptr);
    int m_nRecordType = 255;  // 255: all types
    int m_nLockedType = 255;  // 255: locked or not
    std::string m_strCardNo;  // local code page
    CMultiTimeSlider* m_pTimeSlider = nullptr;
    Kestrel::SynPlaybackRemote* m_pSynPlayback = nullptr;  // owned by the page
    QAbstractButton* m_pVolumeBtn = nullptr;
    QAbstractButton* m_pFullScreenBtn = nullptr;
    QCheckBox* m_pSynchronousChkBox = nullptr;
    CInterfaceSplitManager* m_pSplitManager = nullptr;  // owned by the page

    // window index -> files found and time-bar segments
    QMap<unsigned int, std::vector<Kestrel::CPlaybackFile*>> m_mapRecordFiles;
    QMap<unsigned int, std::vector<Kestrel::CPlaybackFile*>> m_mapSmartFiles;
    QMap<unsigned int, std::vector<Kestrel::CPlaybackFile*>> m_mapTagFiles;
    QMap<unsigned int, QList<CDateTimePair>> m_mapRecordPairs;
    QMap<unsigned int, QList<CDateTimePair>> m_mapSmartPairs;
    QMap<unsigned int, QList<CDateTimePair>> m_mapTagPairs;
    // The search's own copies of the files, which the three file maps point into.
    QMap<unsigned int, std::vector<std::shared_ptr<Kestrel::CPlaybackFile>>> m_mapRecordCopies;
    QMap<unsigned int, std::vector<std::shared_ptr<Kestrel::CPlaybackFile>>> m_mapSmartCopies;
    QMap<unsigned int, std::vector<std::shared_ptr<Kestrel::CPlaybackFile>>> m_mapTagCopies;

    QVector<CPlaybackWnd*> m_vecPlaybackWnd;                            // index = window 0..15
    QMap<unsigned int, Kestrel::CPlaybackRemote*> m_mapPlaybackRemote;  // owned by the page
    int m_nSearchCount = 0;

    QFrame* m_pDynamicFrame = nullptr;             // smart-search frame
    CPlaybackTagToolBar* m_pTagToolBar = nullptr;  // tag tool bar
    QMap<int, int> m_mapOpenBar;                   // window -> 0 none, 1 smart-search frame, 2 tag bar
    int m_nSensitivity = 1;                        // 1..3
    QToolButton* m_pBtnDrawArea = nullptr;
    QToolButton* m_pBtnAllArea = nullptr;
    QToolButton* m_pBtnClearArea = nullptr;
    QSlider* m_pSensitivitySlider = nullptr;
    QToolButton* m_pBtnAnalysis = nullptr;
    QToolButton* m_pBtnPreviousEvent = nullptr;
    QToolButton* m_pBtnNextEvent = nullptr;
    QToolButton* m_pBtnCloseAnalysis = nullptr;

    int m_nSelectWnd = -1;
    int m_nSearchFirstWnd = 0;
    QMutex m_mutex;  // guards m_mapPlaybackRemote against deletion while a core thread reads it
};
