#pragma once
// The tag list of one playback window: one row per tag of the window (number, name, time) with
// three button cells: rename, delete and play from 30 s before the tag. The window makes it on its
// first "Edit Tag" and shows it again after; its rows are built once from the page's tag list of
// the window, tags added through the window are inserted at their place, and a delete removes its
// row and tells the window (SignalDeleteTag), which refreshes the page's lists.
//
// The dialog reaches the page's shared state for its window index and owns none of it. Every write
// to the device (rename, delete) asks the current user's remote playback right of the camera first.
//
// Threads: GUI thread only.

#include <QString>

#include <ctime>

#include "BaseDialog.h"
#include "PlaybackTagRules.h"
#include "ui_CPlaybackEditTagClass.h"

class CPlayBackWidgetPrivate;
class QStandardItemModel;
namespace Kestrel {
class CPlaybackFile;
class CPlaybackRemote;
}  // namespace Kestrel

class CPlaybackEditTag : public CBaseDialog
{
    Q_OBJECT

public:
    enum Column
    {
        ColumnIndex,
        ColumnName,
        ColumnTime,
        ColumnEdit,
        ColumnDelete,
        ColumnLocation,
        ColumnCount
    };
    // The tag time (column 2) and the time playing starts from (column 5).
    static constexpr int kTimeRole = Qt::UserRole + 1;

    CPlaybackEditTag(CPlayBackWidgetPrivate* data, int windowIndex, QWidget* parent);
    ~CPlaybackEditTag() override;

    // The row of the tag built and inserted at `row`; the numbers from there on follow.
    void InsertLabelFile(int row, Kestrel::CPlaybackFile* tag);
    // The tag (by identity in the page's tag list of the window) was added there: its row goes in.
    void InsertLabelFile(Kestrel::CPlaybackFile* tag);
    // Column 0 of the rows from `row` on: their numbers from 1.
    void UpdateTagIndex(int row);

    // Refuses a tag write to the object's device as the rules say, with its notice (parent
    // `parent`); true when refused.
    static bool RefuseWrite(PlaybackTagRules::TagWrite write, Kestrel::CPlaybackRemote* remote, QWidget* parent);

    QStandardItemModel* Model() const { return m_pTagModel; }
    const KestrelUiForMac::Ui_CPlaybackEditTagClass& Form() const { return m_form; }

signals:
    void SignalDeleteTag(int row);
    void SignalSetPlaybackTime(int windowIndex, time_t time);

public slots:
    void OnClickAction(const QModelIndex& index);
    // The new name of the tag being renamed.
    void OnAddTag(const QString& name);

private:
    static constexpr int kLeastNameWidth = 120;

    void SetColumnWidths(const QStringList& headers);
    Kestrel::CPlaybackRemote* Remote() const;
    unsigned int TagTime(int row) const;
    int RowOfTime(unsigned int time) const;
    // The page's record of the window's tag at that time; null when there is none.
    Kestrel::CPlaybackFile* PageTag(unsigned int time) const;
    void DeleteRow(int row);
    void EditRow(int row);

    KestrelUiForMac::Ui_CPlaybackEditTagClass m_form;
    CPlayBackWidgetPrivate* m_pWidgetPrivate = nullptr;
    int m_nWndIndex = 0;
    QStandardItemModel* m_pTagModel = nullptr;
    unsigned int m_nEditTagTime = 0;
};
