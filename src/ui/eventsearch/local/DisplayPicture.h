#pragma once
// The live view's page of the local snapshots of a group: a filter bar (camera, start, stop,
// Search), a paged grid of thumbnails with tool tips and a pager. A double click opens the
// snapshot viewer; save as copies the selected files on a copy worker behind a busy box, remove
// deletes files and records, e-mail mails the selected files. The clip browser derives from it.
//
// Threads: GUI thread only. During a save as the copy worker runs on its own thread; its end comes
// back queued. SignalCopyingFile is emitted on the copy worker's thread.

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <ctime>
#include <vector>

#include "Group.h"
#include "Handle.h"
#include "MainViewBarSeams.h"
#include "PicLabelList.h"
#include "SnapShotDialog.h"
#include "TextConvert.h"
#include "ui_CPictureFilterBar.h"

class CPageInfo;
class QLabel;
class StreamComboModel;

// One file record as the page shows it.
struct tagLocalFileRow
{
    unsigned lsh = 0;
    unsigned streamLsh = 0;
    time_t createTime = 0;
    QString name;
    QString path;
    unsigned long long size = 0;
};

// The shown form of snapshot or clip records (names and paths from the system code page).
template <typename Record>
std::vector<tagLocalFileRow> LocalFileRows(const std::vector<Record>& records)
{
    std::vector<tagLocalFileRow> rows;
    rows.reserve(records.size());
    for (const Record& record : records)
    {
        tagLocalFileRow row;
        row.lsh = record.LSH;
        row.streamLsh = record.StreamLSH;
        row.createTime = record.CreateTime;
        row.name = qKestrel::ConvertToUnicode(record.FileName, false);
        row.path = qKestrel::ConvertToUnicode(record.FilePath, false);
        row.size = record.FileSize;
        rows.push_back(row);
    }
    return rows;
}

// The four tool tip lines of a thumbnail; the size line is given whole.
QString LocalFileTooltip(const tagLocalFileRow& row, const QString& sizeLine);

class CDisplayPicture : public QFrame, public ILocalFileBrowser
{
    Q_OBJECT

public:
    // Roles of the thumbnails' data items.
    enum DataRole
    {
        ROLE_PATH = Qt::UserRole + 1,
        ROLE_NAME = Qt::UserRole + 2,
        ROLE_LSH = Qt::UserRole + 3,
        ROLE_STREAM_LSH = Qt::UserRole + 4,
    };
    static constexpr int kSnapshotBackupPermission = 13;
    static constexpr int kClipBackupPermission = 14;

    explicit CDisplayPicture(QWidget* parent = nullptr);
    ~CDisplayPicture() override;

    QWidget* BrowserWidget() override { return this; }
    // False, with nothing changed, for an index without model or with a negative row or column.
    bool SetStreamComboBoxModel(const QModelIndex& groupIndex) override;
    // 0 when something is shown, -1 when not (or for an empty or deleted group).
    int SetPictureGroup(Kestrel::CHandle<Kestrel::CGroup>& group) override;
    bool SaveAs() override;
    bool RemovePicture() override;
    bool SendEmailWithFile() override;
    virtual void SearchPicture();

    static QString GetFailedFileInfo(const QStringList& paths);

    // What tests look at.
    CPicLabelList* PicList() const { return m_pPicList; }
    QLabel* TitleLabel() const { return m_pTitle; }
    const KestrelUiForMac::Ui_CPictureFilterBar& FilterBar() const { return m_filter; }
    const QList<unsigned>& ShownSerials() const { return m_serials; }
    int RecordCount() const { return m_nRecordCount; }
    SnapShotDialog* Viewer() const { return m_pViewer.data(); }
    // The thumbnail's data item of the page.
    CDataItem* PageItem(unsigned serial) const { return m_pageItems.GetItem(serial); }

public slots:
    void OnSearch();
    void StreamComboSelected(int index);
    void OnSaveAsFinished(bool success, const QStringList& failed);

signals:
    void StopSaveChase();
    void SignalCopyingFile(int index);

protected slots:
    void OnSetPageInfo(unsigned pages, unsigned current);
    void OnLabelClicked();
    void OnLabelDbClicked(unsigned serial);

protected:
    void resizeEvent(QResizeEvent* event) override;

    // The records of the group between the times, and those of one camera entry.
    virtual std::vector<tagLocalFileRow> FindGroupFiles(long begin, long end, unsigned groupLsh);
    virtual std::vector<tagLocalFileRow> FindStreamFiles(long begin, long end, unsigned streamLsh);
    virtual QString GetPicTooltip(const tagLocalFileRow& row) const;
    virtual QString ThumbnailPath(const tagLocalFileRow& row) const;
    virtual QString TitleText() const;
    // Removes the file and its record.
    virtual bool DeleteFile(unsigned lsh);

    int ShowPicList(const std::vector<tagLocalFileRow>& rows);
    void SetPrivateData(const std::vector<tagLocalFileRow>& rows);
    void ClearShown();
    void ShowPicsMgr(unsigned serial);
    // The selected thumbnails' items, in page order; empty shows "choose" text.
    QList<CDataItem*> Selection(const QString& noneText);
    // The paths of the items whose camera has the permission; the refused files' names are told.
    QStringList PermittedPaths(const QList<CDataItem*>& items, int permission, const QString& refusedText);
    bool SaveAsFiles(const QStringList& sources, bool picture, bool overwrite);
    bool GetSaveAsInfo(const QStringList& sources, QStringList& targets, bool picture);
    static bool IsFileExist(const QStringList& paths, QStringList& existing);
    bool RemoveSelected(const QString& noneText);
    bool MailSelected(const QString& noneText, const QString& subject, const QString& body, const QString& tooBig,
                      bool asEvent);

    bool m_bViewerEnabled = false;
    Kestrel::CHandle<Kestrel::CGroup> m_hGroup;

private:
    long StartTime() const;
    long StopTime() const;

    QLabel* m_pTitle = nullptr;
    QFrame* m_pFilterFrame = nullptr;
    KestrelUiForMac::Ui_CPictureFilterBar m_filter;
    CPicLabelList* m_pPicList = nullptr;
    CPageInfo* m_pPageInfo = nullptr;
    StreamComboModel* m_pStreamModel = nullptr;
    CPicDataModel m_pageItems;
    CPicDataModel m_selectionItems;
    QList<unsigned> m_serials;
    int m_nRecordCount = 0;
    QPointer<SnapShotDialog> m_pViewer;
    QMetaObject::Connection m_comboConnection;
};
