#pragma once
// The download dialog of one remote playback window: the record files of the window's last search
// (by file), up to four time periods of its camera (by time) and its tags (by tag), each row with a
// check box and a status, the selected size and the free space of the video folder's disk, flow
// control, and DownLoad, Stop and Cancel. One DownLoad click works through the selected files, then
// the checked periods one after the other, then the selected tags; a file that failed keeps its
// resume key, so that the next click continues it. While a download runs the free space is checked
// every second (CDownloadSpaceWatch); a short disk stops it.
//
// The dialog reaches the page's shared state for its window index and owns none of it: the
// window's remote playback object, its record files and its tags. The window creates the dialog
// on first use (CPlaybackDownLoad(page, index, window), SetDownLoadTitle, InitDownloadFiles, show),
// routes its download events to OnPlaybackRemoteEvent with a queued connection once the dialog
// emits SignalBeginDownLoad, and on its reset calls OnStopDonload, hides the dialog and calls Reset.
// Closing only hides the dialog; a running download goes on.
//
// Threads: GUI thread. The file table is filled by a CDataDistributionThread, one row per
// hand-shake; the events come from the core's threads through the window's queued connection.

#include <QList>
#include <QPersistentModelIndex>
#include <QString>

#include <vector>

#include "BaseDialog.h"
#include "PlaybackDownloadRules.h"
#include "UiEvent.h"
#include "ui_CPlaybackDownloadClass.h"

class CDownloadSpaceWatch;
class CPlayBackWidgetPrivate;
class CStandardItemModel;
class CTableView;
class QCheckBox;
class QDateTimeEdit;
class QProgressBar;
class QStandardItem;
class QTimer;
namespace Kestrel {
class CPlaybackFile;
class CPlaybackRemote;
}  // namespace Kestrel

class CPlaybackDownLoad : public CBaseDialog
{
    Q_OBJECT

public:
    enum Column
    {
        ColumnIndex,
        ColumnBegin,  // "Start Time", or "Tag Name" in the tag table
        ColumnEnd,    // "End Time", or "Tag Time"
        ColumnSize,
        ColumnStatus,
        ColumnCount
    };
    enum Tab
    {
        TabFile,
        TabTime,
        TabTag,
    };
    static constexpr int kMaxSpeed = 32768;

    CPlaybackDownLoad(CPlayBackWidgetPrivate* page, int wndIndex, QWidget* parent);
    ~CPlaybackDownLoad() override;

    // "Files download(name)"; the name also begins the notices of a download's end.
    void SetDownLoadTitle(const QString& name);
    // Fills the periods and both tables once after construction or Reset.
    void InitDownloadFiles();
    void Reset();

    // The tag (by identity in the window's tag list) was added there: its row is inserted.
    void InsertLabelFile(Kestrel::CPlaybackFile* tag);
    void InsertLabelFile(int row, Kestrel::CPlaybackFile* tag);
    // Tag row `row` was removed from the window's tag list.
    void DeleteLabelFiles(int row);
    // Renumbers the tag rows from `row` on; the row count.
    int UpdateTagIndex(int row);

    // Something is selected: file rows, a period or tag rows.
    bool IsHasFile() const;
    // Some record file of the window's last search shares an instant with [begin, end].
    bool IsHasFile(const QDateTime& begin, const QDateTime& end) const;
    // The free-space check while downloading; false without a playback object.
    bool IsEnableDownLoad();

    bool IsChecking() const;
    KestrelUiForMac::Ui_CPlaybackDownloadClass& Form() { return m_form; }
    CStandardItemModel* FileModel() const { return m_pFileModel; }
    CStandardItemModel* TagModel() const { return m_pTagModel; }

signals:
    void SignalFinishedRev();
    void SignalBeginDownLoad();

public slots:
    void OnDownLoad();
    void OnStopDonload();
    void OnDownLoadCheck();
    void OnPlaybackRemoteEvent(const qKestrel::CPlaybackRemoteEvent& event);
    void OnRevItems(const QList<QStandardItem*>& row);
    void OnUpdateDownloadBtnState();
    void OnSelectFileSizeChanged();
    void OnSetFlowControl();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kStatusWidth = 160;
    // Widens the dialog from its first size where the tables' columns (their widths are given) do
    // not fit: every column, Status included, is seen without scrolling sideways.
    void FitTables();
    Kestrel::CPlaybackRemote* Remote() const;
    std::vector<Kestrel::CPlaybackFile*> RecordFiles() const;
    std::vector<Kestrel::CPlaybackFile*> TagFiles() const;
    bool IsIdle(Kestrel::CPlaybackRemote* remote) const;
    void SetupModel(CStandardItemModel* model, CTableView* view, const QStringList& headers);
    static bool IsSelected(const CStandardItemModel* model);
    PlaybackDownloadRules::Periods ReadPeriods() const;
    bool CheckTimeOverlap();
    void DownloadSwitch();
    void DownloadByFile();
    void DownloadByTime();
    void DownloadByTag();
    // Rows of a file or tag download: the checked rows' files handed to the core.
    void DownloadRows(CStandardItemModel* model, const std::vector<Kestrel::CPlaybackFile*>& files, int kind);
    void UpdateState(bool downloading);
    void CheckTimeDownLoadProgress(unsigned int percent);
    void CheckHDFreeSpace();
    void OnSpaceShort(int error);
    QStandardItem* StatusCell(int position) const;
    void Notice(const QString& text, bool fileLink = false);
    void WriteLog(int type, const char* text, const qKestrel::CPlaybackRemoteEvent& event);
    QCheckBox* PeriodCheck(int i) const;
    QDateTimeEdit* PeriodBegin(int i) const;
    QDateTimeEdit* PeriodEnd(int i) const;
    QProgressBar* PeriodBar(int i) const;

    KestrelUiForMac::Ui_CPlaybackDownloadClass m_form;
    CPlayBackWidgetPrivate* m_pWidgetPrivate = nullptr;
    unsigned int m_nWndIndex = 0;
    CStandardItemModel* m_pFileModel = nullptr;
    // The Status cells of the rows of the running file or tag download, in download order; a row
    // removed meanwhile leaves its entry invalid.
    QList<QPersistentModelIndex> m_vecStatusItems;
    CStandardItemModel* m_pTagModel = nullptr;
    QTimer* m_pCheckTimer = nullptr;
    QString m_strName;
    bool m_bNeedInit = true;
    int m_nDownloadType = 0;                       // 0 by file, 1 by time, 2 by tag
    CDownloadSpaceWatch* m_pSpaceWatch = nullptr;  // keeps the space error until the stop event
};
