#pragma once
// A live-view play window's instant playback: the window's record search (CPlayBackSearch, which
// owns the remote playback object), playing the camera's recordings of the day into the window's
// playback surface from a configured number of seconds before now, the play controls, quick and
// custom tags, the tag download dialog, and how each remote playback state changes the window's
// bar, menu and that dialog. Tag names go to the device through TagNameToDevice.
//
// The page drives it: on the window's SwitchToPlayBack it starts the search (Search()), and on
// SearchFinish of this window it fills its time bar and calls OnUpdateDownLoadTag,
// RecordPlaybackStartTime and PlaybackFromStartTime; a click on its time bar calls StartPlayBack.
// The page's time bar is reached through IInstantPlaybackPage when the page implements it.
//
// Threads: GUI thread only; the core's states arrive queued from the search object.

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "InstantPlaybackRules.h"
#include "PlayBackSearch.h"
#include "PlayWndSeams.h"
#include "RemoteSearchDownLoad.h"

class QTimer;
class CPreviewPlayWnd;

// What instant playback needs of the page beyond IPlayWndPage: its time bar.
class IInstantPlaybackPage
{
public:
    virtual ~IInstantPlaybackPage() = default;
    virtual void SetTimeSlider(time_t t) = 0;
};

class CInstantPlayback : public QObject, public IInstantPlayback
{
    Q_OBJECT

public:
    explicit CInstantPlayback(CPreviewPlayWnd* wnd);
    ~CInstantPlayback() override;

    // IInstantPlayback.
    Kestrel::CPlaybackRemote* Playback() override;
    void Run(Action action) override;
    bool IsRecord() override;
    bool IsSoundOpen() override;
    bool CloseSound() override;
    // Deletes the download dialog (its destructor stops a running download).
    void OnCloseDownload() override;
    // Stops the download dialog's download and hides it.
    void OnPreviewStopped() override;
    void SetPage(QWidget* page) override;

    // Used by the page.
    CPlayBackSearch* GetPlaybackPtr() { return m_pPlaybackSearch.get(); }
    void StopPlayback();
    void StartPlayBack(long t);
    void RecordPlaybackStartTime();
    void PlaybackFromStartTime();
    // After each search: refills the download dialog with the search's tags once it has been filled,
    // unless a download runs.
    void OnUpdateDownLoadTag();
    bool IsPlaybacking();
    // The download dialog has been filled and the remote downloads.
    bool IsDownloadTag();
    CRemoteSearchDownLoad* DownloadDialog() const { return m_pDownloadDlg; }
    QDate GetSearchDate();
    time_t GetPlaybackStart() const { return m_tPlaybackStart; }
    int GetPlaybackState() const { return m_nPlaybackState; }

    // "1/8x" ... "1x" ... "8x" for the speed steps -3 ... 3.
    static QString GetSpeedSting(int step);
    // The local clock of RecordPlaybackStartTime (tests pin it).
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

public slots:
    void UpdatePlaybackState(Kestrel::CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint key);
    void OnSlotUpdateSwitchFile();
    void UpdatePlaybackTime();
    void CheckPlaybackVedioSpace();
    void OnSlotSaveTag(const QString& name);

private:
    void SwitchPlayState();
    void PlaybackStartPlay();
    void QuickAddTag();
    void CustomAddTag();
    // Inserts a tag with the device's bytes of its name (empty: a quick tag) and refreshes the tags.
    void InsertTag(const std::string& name);
    void DownLoadTag();
    int GetPreviewStreamDeviceType();
    void VoiceCtrl();
    void PlaybackRecord();
    void PlaybackSnapshot();
    void SetStopPlaybackState(const Kestrel::CHandle<Kestrel::CStream>& camera, uint key);
    // Applies a state's reaction to the bar, the menu entries, the download dialog and the notices
    // that need no camera name.
    void ShowReaction(const KestrelInstantPlayback::Reaction& reaction, int state, const REMOTE_PLAYBACK_DATA& data,
                      const Kestrel::CHandle<Kestrel::CStream>& camera, uint key);
    void SetRunningEntriesEnabled(bool enabled);
    void GetPlaySpeed();
    bool IsDownloading();

    CPreviewPlayWnd* m_pWnd;
    std::unique_ptr<CPlayBackSearch> m_pPlaybackSearch;
    QPointer<QWidget> m_pPage;
    QTimer* m_pPlaybackTimeTimer = nullptr;
    QTimer* m_pPlaybackSpaceTimer = nullptr;
    // Parented to the page; deleted here before the remote it uses goes.
    QPointer<CRemoteSearchDownLoad> m_pDownloadDlg;
    bool m_bDownloadTag = false;
    int m_nPlaybackSpaceError = 0;
    int m_nPlaybackState = 5;
    time_t m_tPlaybackStart = 0;
    std::function<QDateTime()> m_clock;
};
