#pragma once
// The "Files download" dialog of one event playback window: the recording files the event search
// found for the window's channel, one table row each (ID with a check box, start, end, status),
// downloaded through the window's stream downloader of the page's event playback into the local
// video folder. Each file's status follows the downloader's reports; the free space of the video
// folder is watched every second from a successful start on; the start and the end of every
// download are logged. While a download runs, the window's channel button and menu are off, so the
// channel cannot change under it.
//
// Closing (Cancel or the title bar's close button) only hides the dialog; the download goes on and
// the window shows the same dialog again. The destructor stops the download. The playback event
// and the files are not owned: the window deletes the dialog when the page clears its results or
// the channel changes.
//
// Threads: GUI thread, except Update, which runs on the downloader's thread and only emits a
// queued signal with a copy of the downloader's report. The downloader changes only on the GUI
// thread while the dialog is not registered with any.

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <atomic>
#include <vector>

#include "BaseDialog.h"
#include "Observer.h"
#include "UiEvent.h"

namespace KestrelUiForMac {
class Ui_CEventSearchDownLoadClass;
}
namespace Kestrel {
class CPlaybackEvent;
class CPlaybackFile;
class CStreamDownloader;
}  // namespace Kestrel
class CDownloadSpaceWatch;
class CTableView;
class QStandardItemModel;

class CEventSearchDownLoad : public CBaseDialog, public Kestrel::CObserver
{
    Q_OBJECT

public:
    enum Column
    {
        ColumnId,
        ColumnStart,
        ColumnEnd,
        ColumnStatus,
        ColumnCount
    };

    CEventSearchDownLoad(Kestrel::CPlaybackEvent* pEvent, QWidget* parent);
    ~CEventSearchDownLoad() override;

    // The found files of the channel and the downloader of the window (0 to 3) from the playback
    // event; false, changing nothing, when the search found no file of that channel.
    bool SetWindow(unsigned long window, unsigned channel);
    void SetDownloadFiles(const std::vector<Kestrel::CPlaybackFile*>& files, Kestrel::CStreamDownloader* downloader);
    // The owning window's title (prefix, group and camera name): in the dialog's title and in the
    // notices of a download's end.
    void SetDownLoadTitle(const QString& title);
    void SetGroupAndStreamLSH(unsigned int group, unsigned int camera);
    // The owning window's channel button and channel menu, switched off while a download runs.
    void SetChannelControls(QWidget* button, QWidget* menu);

    // The free-space check: true when a downloader is set and the video folder has room.
    bool IsEnableDownLoad();
    bool IsChecking() const;

    CTableView* TableView() const;
    QStandardItemModel* Model() const { return m_pModel; }

    void Update() override;

signals:
    void SignalStreamDownloaderEvent(const qKestrel::CStreamDownloaderEvent& event);

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnStreamDownloaderEvent(const qKestrel::CStreamDownloaderEvent& event);
    void OnHearderCheckStateChanged();

private:
    void InitFrame();
    void OnSpaceShort(int error);
    void SetChannelControlsEnabled(bool enabled);
    void SetStatus(int index, const QString& text);
    int HeaderState() const;
    bool IsBusy() const;
    void WriteLog(int type, const char* text);

    KestrelUiForMac::Ui_CEventSearchDownLoadClass* m_pForm = nullptr;
    Kestrel::CPlaybackEvent* m_pEvent = nullptr;
    QPointer<QWidget> m_pChannelButton;
    QPointer<QWidget> m_pChannelMenu;
    QString m_strTitle;
    unsigned int m_uGroupLSH = unsigned(-1);
    unsigned int m_uStreamLSH = unsigned(-1);
    std::atomic<Kestrel::CStreamDownloader*> m_pDownloader{nullptr};
    QStandardItemModel* m_pModel = nullptr;
    // The status cells of the running download's files, in download order; a refilled table
    // leaves them invalid.
    std::vector<QPersistentModelIndex> m_vecStatusItems;
    std::vector<Kestrel::CPlaybackFile*> m_vecFiles;
    CDownloadSpaceWatch* m_pSpaceWatch = nullptr;
};
