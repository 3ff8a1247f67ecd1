#pragma once
// The tag download dialog of a live-view play window: the tags of the searched day in a table with
// check boxes (one in the header for all), and DownLoad, Stop and Cancel. The checked tags are
// downloaded one after the other through the window's remote playback object; each row shows its
// file's status as the core reports it (SetState, states 21 to 26), the free space of the video
// folder is checked every second while the download runs, and the download rate can be limited
// (flow control, when the constructor's flag shows that row).
//
// The dialog shares the ownership of the tags it shows and of those it downloads, so a later search
// that replaces its own list leaves them valid. Closing only hides the dialog; a running download
// goes on. The destructor stops it. The remote playback object is not owned: its owner deletes the
// dialog before the remote goes.
//
// Threads: GUI thread only; the core's states reach SetState through the play window's queued slot.

#include <QPersistentModelIndex>

#include <vector>

#include "BaseDialog.h"
#include "PlayBackSearch.h"

class CDownloadSpaceWatch;
class CTableView;
class QLineEdit;
class QStandardItemModel;

class CRemoteSearchDownLoad : public CBaseDialog
{
    Q_OBJECT

public:
    // Highest rate in kbps the flow-control field takes.
    static constexpr int kMaxSpeed = 32768;

    enum Column
    {
        ColumnId,
        ColumnName,
        ColumnTime,
        ColumnStatus,
        ColumnCount
    };

    CRemoteSearchDownLoad(QWidget* parent, bool flowControl);
    ~CRemoteSearchDownLoad() override;

    // Stores the remote and the files; with a remote the table is refilled, one row per file.
    void SetDownloadFiles(const std::vector<PlaybackFilePtr>& files, Kestrel::CPlaybackRemote* remote, bool);
    void SetState(Kestrel::CPlaybackRemote::StateType state, const REMOTE_PLAYBACK_DATA& data);

    CTableView* TableView() const { return m_pTableView; }
    QStandardItemModel* Model() const { return m_pModel; }
    bool IsChecking() const;

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnClickedCloseBtn();
    void OnSlotSetSpeedControl();
    void OnHearderCheckStateChanged();

private:
    void SetDownloadStopState();
    // Marks the rows of the files the player could not read (a download's end) with why.
    void MarkNotKept(const REMOTE_PLAYBACK_DATA& data);
    void SetStatus(int index, const QString& text);
    bool IsHeaderChecked() const;
    bool IsDownloading() const;

    CPushButton* m_pBtnDown = nullptr;
    CPushButton* m_pBtnStop = nullptr;
    CPushButton* m_pBtnCancel = nullptr;
    Kestrel::CPlaybackRemote* m_pRemote = nullptr;
    CTableView* m_pTableView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    // The "Status" cells of the running download's files, by the file index the core reports; a
    // refilled table leaves them invalid.
    std::vector<QPersistentModelIndex> m_vecStatusItems;
    std::vector<PlaybackFilePtr> m_vecFiles;
    // The running download's files: the downloader reads them until it ends.
    std::vector<PlaybackFilePtr> m_vecDownloadFiles;
    CDownloadSpaceWatch* m_pSpaceWatch = nullptr;
    bool m_bFlowControl = false;
    QLineEdit* m_pEditSpeed = nullptr;
    CPushButton* m_pBtnSet = nullptr;
};
