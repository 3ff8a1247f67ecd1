#pragma once
// One of the four play windows of the event search page. It shows the recording of one camera
// entry that a search found, played by the player of the page's shared event playback with the
// window's index, with a title row (window number, group and camera names, a state note), the
// picture's time, a bottom bar and a context menu: snapshot, clip recording, download of the
// found files, sound and a channel switch. The player's states become widget changes through
// posted events (the table in EventPlaybackRules.h).
//
// Threads: every method runs on the GUI thread, except Update, which the player calls on its own
// threads (its worker, the event playback's worker, or the GUI thread when that changed its
// state): Update reads the player pointer under m_playerLock and the camera entry's key from the
// atomic m_uStreamLSH, and only posts an event. The GUI thread is the only writer of both.

#include <QMutex>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

#include "Handle.h"
#include "Observer.h"
#include "PlayFrame.h"
#include "Stream.h"

class QAction;
class QLabel;
class CElidedLabel;
class QMenu;
class QToolButton;
class CEventPlaybackPlayWnd;

namespace Kestrel {
class CPlaybackEvent;
class CPlaybackFile;
class CStreamDownloader;
class CStreamPlayer;
}  // namespace Kestrel

namespace qKestrel {
class CStreamPlayerEvent;
}

// What the download dialog uses of its window: the channel button and menu it switches off while
// it downloads.
struct CEventPlaybackPlayWndPrivate
{
    CEventPlaybackPlayWnd* m_pWnd = nullptr;
    QToolButton* m_pBtnChannel = nullptr;
    QMenu* m_pChannelMenu = nullptr;
};

// What a download dialog is made from or refreshed with.
struct EventDownloadRequest
{
    CEventPlaybackPlayWndPrivate* owner = nullptr;
    std::vector<Kestrel::CPlaybackFile*> files;
    Kestrel::CStreamDownloader* downloader = nullptr;
    Kestrel::CPlaybackEvent* playbackEvent = nullptr;
    unsigned int window = 0;
    QString title;
    unsigned int groupLSH = unsigned(-1);
    unsigned int streamLSH = unsigned(-1);
};

class CEventPlaybackPlayWnd : public CPlayerFrame, public Kestrel::CObserver
{
    Q_OBJECT

public:
    // Returns the dialog, made as a child of the window when `existing` is null, with the
    // request's title and keys; the window shows it.
    using DownloadDialogMaker =
        std::function<QWidget*(QWidget* existing, CEventPlaybackPlayWnd* wnd, const EventDownloadRequest& request)>;
    // Set at start-up; without one the download entries stay disabled.
    static void SetDownloadDialogMaker(DownloadDialogMaker maker);

    explicit CEventPlaybackPlayWnd(QWidget* parent = nullptr);
    ~CEventPlaybackPlayWnd() override;

    void setObjectName(const QString& name);
    void SetId(int id) override;
    // After SetId.
    void SetPlayBackEvent(Kestrel::CPlaybackEvent* playbackEvent);
    void SetStream(const Kestrel::CHandle<Kestrel::CStream>& stream);
    void SetGroupAndStreamName(QString group, const QString& camera);
    void SetScaleType(int type);
    void SetOSDTime(long time);
    void Reset();

    void Update() override;

    // Read by the page and by tests.
    void* GetPlayWndId() const { return CBasePlayFrame::GetPlayWndId(); }
    Kestrel::CStreamPlayer* Player() const { return m_pPlayer; }
    Kestrel::CPlaybackEvent* PlaybackEvent() const { return m_pPlayBackEvent; }
    const Kestrel::CHandle<Kestrel::CStream>& CurrentStream() const { return m_hStream; }
    const Kestrel::CHandle<Kestrel::CStream>& PendingStream() const { return m_hPendingStream; }
    unsigned int StreamLSH() const { return m_uStreamLSH.load(); }
    QString TitleText() const;
    QString TimeText() const;
    QString StateNote() const { return m_strStateNote; }
    QWidget* DownloadDialog() const { return m_pDownloadDialog.data(); }
    QToolButton* DownloadButton() const { return m_pBtnDownload; }
    QToolButton* CaptureButton() const { return m_pBtnCapture; }
    QToolButton* RecordButton() const { return m_pBtnRecord; }
    QToolButton* SoundButton() const { return m_pBtnSound; }
    QToolButton* ChannelButton() const { return m_pPrivate->m_pBtnChannel; }
    QAction* DownloadAction() const { return m_pActDownload; }
    QAction* SnapshotAction() const { return m_pActSnapshot; }
    QAction* RecordAction() const { return m_pActRecord; }
    QAction* SoundAction() const { return m_pActSound; }
    QAction* FullScreenAction() const { return m_pActFullScreen; }
    QMenu* ChannelMenu() const { return m_pPrivate->m_pChannelMenu; }
    // The entries of the channel menu: the channels of the group's list that no window of the
    // page plays now.
    void FillChannelMenu(QMenu* menu);
    // The context menu as it would open now (the caller owns it).
    QMenu* BuildContextMenu();

signals:
    void SignalVoiceEnableChanded(int id, bool enabled);
    void SignalVoiceStateChanged(int id, bool open);
    void DoubleClicked(int id);
    void FullScreenCtrl();

public slots:
    void OnDownLoad();
    void OnSnapshot();
    void OnRecord();
    void OnSelectChannel();
    void OnOpenVoice();
    void RightMouseResponse(const QPoint& pos);
    void OnSelectAct(QAction* action);
    void OnPause();

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Select();
    QString Names() const;
    void SetTitleText(const QString& text);
    void UpdateTitleName();
    void UnPauseState();
    void SetPlayState();
    void SetStopState(const qKestrel::CStreamPlayerEvent* event);
    void SetViewWindowSize(int width, int height);
    void SetPlayControlsEnabled(bool enabled);
    void SetCaptureEnabled(bool enabled);
    void WriteLog(int type, const QString& text, unsigned int streamLSH, bool clip, unsigned int clipLSH);
    bool PlaysInList() const;
    QString EntryName() const;

    CEventPlaybackPlayWndPrivate* m_pPrivate = nullptr;
    QToolButton* m_pBtnDownload = nullptr;
    QToolButton* m_pBtnCapture = nullptr;
    QToolButton* m_pBtnRecord = nullptr;
    QToolButton* m_pBtnSound = nullptr;
    Kestrel::CPlaybackEvent* m_pPlayBackEvent = nullptr;
    QPointer<QWidget> m_pDownloadDialog;
    Kestrel::CStreamPlayer* m_pPlayer = nullptr;  // guarded by m_playerLock
    QString m_strPrefix;
    QString m_strGroupName;
    QString m_strStreamName;
    QString m_strStateNote;
    QAction* m_pActDownload = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRecord = nullptr;
    QAction* m_pActSound = nullptr;
    QAction* m_pActFullScreen = nullptr;
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    Kestrel::CHandle<Kestrel::CStream> m_hPendingStream;
    CElidedLabel* m_pTitleLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    unsigned int m_uGroupLSH = unsigned(-1);
    std::atomic<unsigned int> m_uStreamLSH{unsigned(-1)};  // written on the GUI thread, read by Update
    bool m_bPauseRequested = false;
    int m_nScaleType = 0;
    int m_nId = -1;
    QMutex m_playerLock;
};
