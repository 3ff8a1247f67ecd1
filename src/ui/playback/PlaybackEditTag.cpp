/*
 * Fills a table with one row per tag of a playback window and turns clicks on its button cells
 * into a jump, a rename or a delete. A tag is known by its begin second, kept under kTimeRole in
 * the time column, because row numbers can shift while a dialog runs its own event loop. Renames
 * and deletes pass RefuseWrite, go to the window's remote object and change the table only after
 * that call succeeds. Tags and remote are looked up again through m_pWidgetPrivate for each
 * action, not kept in the dialog.
 */
#include "PlaybackEditTag.h"

#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QMutexLocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

#include <vector>

#include "BusinessInterfaceMgr.h"
#include "LineEditDialog.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"
#include "Singleton.h"
#include "TableView.h"
#include "TagName.h"
#include "TextConvert.h"
#include "UserMgr.h"
#include "WarningDlg.h"

using Kestrel::CPlaybackFile;
using Kestrel::CPlaybackRemote;
using PlaybackTagRules::TagRefusal;
using PlaybackTagRules::TagWrite;

namespace {
constexpr int kRemotePlaybackRight = 7;
constexpr const char* kTimeFormat = "yyyy-MM-dd hh:mm:ss";

// May be null, so callers test it before they show a notice.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// In-place editing is off, so a name changes only through the rename dialog and its checks. The
// model owns the cell once it is inserted.
QStandardItem* Cell(const QString& text)
{
    auto* cell = new QStandardItem(text);
    cell->setEditable(false);
    return cell;
}

// The text stays empty; kButtonRole is what sets these cells apart from plain ones for CTableView.
QStandardItem* ButtonCell(const char* icon)
{
    QStandardItem* cell = Cell(QString());
    cell->setIcon(QIcon(QString::fromLatin1(icon)));
    cell->setData(true, CTableView::kButtonRole);
    return cell;
}
}  // namespace

CPlaybackEditTag::CPlaybackEditTag(CPlayBackWidgetPrivate* data, int windowIndex, QWidget* parent)
    : CBaseDialog(parent, true, false, true, false), m_pWidgetPrivate(data), m_nWndIndex(windowIndex)
{
    SetShowCloseBtn(true);
    m_form.setupUi(GetSetUpUiWidget());
    // The view is the model's parent, so the model goes with the view.
    m_pTagModel = new QStandardItemModel(0, ColumnCount, m_form.m_pViewLog);
    const QStringList headers{tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Edit"), tr("Delete"), tr("Location")};
    for (int column = 0; column < ColumnCount; ++column)
    {
        m_pTagModel->setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::DisplayRole);
    }
    CTableView* view = m_form.m_pViewLog;
    view->setModel(m_pTagModel);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header has sections only once the model is set, so the widths come after setModel.
    SetColumnWidths(headers);
    view->SetOpenMouseState(true);
    resize(650, 600);
    // This copies the vector, not the tags: the pointers still lead to the page's own records.
    // Without page data the table starts empty.
    const std::vector<CPlaybackFile*> tags = m_pWidgetPrivate != nullptr
                                                 ? m_pWidgetPrivate->m_mapTagFiles.value(unsigned(m_nWndIndex))
                                                 : std::vector<CPlaybackFile*>();
    for (size_t i = 0; i < tags.size(); ++i)
    {
        InsertLabelFile(int(i), tags[i]);
    }
    connect(view, &CTableView::ClickedBtn, this, &CPlaybackEditTag::OnClickAction);
}

CPlaybackEditTag::~CPlaybackEditTag() = default;

// With all given widths kept, the columns take 600 pixels. If the times need 165 instead of 140,
// the 25 extra pixels come off the name column, 190 - 25 = 165, and the sum stays 600. It grows
// only when the name column reaches its own minimum.
void CPlaybackEditTag::SetColumnWidths(const QStringList& headers)
{
    // The given widths, or what a header or a time needs in the style sheet's fonts; the name column
    // (whose cells carry their whole text as tool tip) gives up what the others take beyond theirs.
    CTableView* view = m_form.m_pViewLog;
    // Polishing applies the style sheet now; without it the sizes below could be measured in the
    // wrong font.
    view->ensurePolished();
    QHeaderView* header = view->header();
    header->ensurePolished();
    // The style's text margin on both sides of a cell, plus 8 spare pixels.
    const int textMargin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 8;
    const int given[ColumnCount] = {60, 190, 140, 70, 70, 70};
    int widths[ColumnCount];
    int taken = 0;
    int nameNeed = 0;
    for (int column = 0; column < ColumnCount; ++column)
    {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = column;
        option.text = headers.at(column);
        option.orientation = Qt::Horizontal;
        int need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
        if (column == ColumnTime)
        {
            // Cells are drawn in the view's font, not the header's, so a sample time is measured
            // with it. The wider of header and sample counts.
            need = std::max(need,
                            view->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + textMargin);
        }
        widths[column] = std::max(given[column], need);
        // Only what the other columns take beyond their given widths is summed; the name column is
        // the one that pays for it.
        taken += column == ColumnName ? 0 : widths[column] - given[column];
        nameNeed = column == ColumnName ? need : nameNeed;
    }
    // The name column never falls below kLeastNameWidth or its own header text, even if the table
    // then becomes wider than the given sum.
    widths[ColumnName] = std::max({kLeastNameWidth, nameNeed, widths[ColumnName] - taken});
    for (int column = 0; column < ColumnCount; ++column)
    {
        view->setColumnWidth(column, widths[column]);
    }
}

// The mutex covers only the lookup, not later use of the pointer. Call this again after anything
// that runs an event loop, as DeleteRow does, instead of keeping the result.
CPlaybackRemote* CPlaybackEditTag::Remote() const
{
    if (m_pWidgetPrivate == nullptr)
    {
        return nullptr;
    }
    QMutexLocker lock(&m_pWidgetPrivate->m_mutex);
    return m_pWidgetPrivate->m_mapPlaybackRemote.value(unsigned(m_nWndIndex), nullptr);
}

void CPlaybackEditTag::InsertLabelFile(int row, CPlaybackFile* tag)
{
    if (tag == nullptr)
    {
        return;
    }
    QStandardItem* time = Cell(QDateTime::fromSecsSinceEpoch(tag->m_tBegin).toString(QString::fromLatin1(kTimeFormat)));
    // The raw seconds are the row's key for TagTime and RowOfTime; the shown text is never parsed
    // back.
    time->setData(unsigned(tag->m_tBegin), kTimeRole);
    QStandardItem* location = ButtonCell(":/images/MainView/Preview/playback.png");
    // This cell carries the stream begin time, not the tag time; OnClickAction sends it as the
    // point to play from.
    location->setData(unsigned(tag->GetStreamBegTime()), kTimeRole);
    // Names may be wider than their column: the tool tip holds them whole.
    QStandardItem* name = Cell(qKestrel::TagNameFromDevice(tag->m_strFileName));
    name->setToolTip(name->text());
    m_pTagModel->insertRow(
        row, QList<QStandardItem*>{Cell(QString::number(row + 1)), name, time, ButtonCell(":/images/Playback/Edit.png"),
                                   ButtonCell(":/images/Playback/Delete.png"), location});
    // Inserting at row 2 of five rows moves the old rows 2 to 4 down by one, so their numbers
    // change from 3, 4, 5 to 4, 5, 6.
    UpdateTagIndex(row);
}

// The position in the page's list becomes the row, so the tag must be in that list before this
// call and the table must follow the same order. A tag that isn't found adds nothing.
void CPlaybackEditTag::InsertLabelFile(CPlaybackFile* tag)
{
    if (m_pWidgetPrivate == nullptr)
    {
        return;
    }
    const std::vector<CPlaybackFile*> tags = m_pWidgetPrivate->m_mapTagFiles.value(unsigned(m_nWndIndex));
    for (size_t i = 0; i < tags.size(); ++i)
    {
        if (tags[i] == tag)
        {
            InsertLabelFile(int(i), tag);
            return;
        }
    }
}

// A negative row counts from the top. A row past the end changes nothing, which is the case after
// the last row was deleted.
void CPlaybackEditTag::UpdateTagIndex(int row)
{
    for (int r = std::max(row, 0); r < m_pTagModel->rowCount(); ++r)
    {
        m_pTagModel->setData(m_pTagModel->index(r, ColumnIndex), QString::number(r + 1), Qt::EditRole);
    }
}

bool CPlaybackEditTag::RefuseWrite(TagWrite write, CPlaybackRemote* remote, QWidget* parent)
{
    // This value stays when there is no remote, its stream is empty or the handle throws at once;
    // the permission check below then runs with it.
    unsigned camera = unsigned(-1);
    QString name;
    if (remote != nullptr)
    {
        try
        {
            const Kestrel::CHandle<Kestrel::CStream> stream = remote->GetStream();
            if (!stream.IsEmpty())
            {
                camera = stream->GetLSH();
                name = qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
            }
        }
        catch (const Kestrel::CHandleException&)
        {
            // The entry went: no right is found for it.
        }
    }
    // The null tests short-circuit, so a missing remote is never dereferenced and reaches the
    // rules as plain false flags.
    const TagRefusal refusal = PlaybackTagRules::CheckWrite(
        write, remote != nullptr, remote != nullptr && remote->IsPlaying(),
        remote != nullptr && remote->GetDownloader().GetCurFileIndex() != -1,
        Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(kRemotePlaybackRight, camera));
    if (refusal == TagRefusal::None)
    {
        return false;
    }
    QString text = PlaybackTagRules::RefusalText(refusal, write);
    // Only this refusal depends on the camera, so only its text is led by the camera's name.
    if (refusal == TagRefusal::NoPermission)
    {
        text = name + QStringLiteral(" ") + text;
    }
    if (!text.isEmpty() && Facade() != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(text, parent, false);
    }
    // The write stays refused even when there was no text or no facade to show it.
    return true;
}

unsigned int CPlaybackEditTag::TagTime(int row) const
{
    return m_pTagModel->index(row, ColumnTime).data(kTimeRole).toUInt();
}

// If several rows share a second, the first one is returned.
int CPlaybackEditTag::RowOfTime(unsigned int time) const
{
    for (int row = 0; row < m_pTagModel->rowCount(); ++row)
    {
        if (TagTime(row) == time)
        {
            return row;
        }
    }
    return -1;
}

// Matches by the same second as RowOfTime, but in the page's list. The caller gets the page's own
// record, so a change to it is seen there.
CPlaybackFile* CPlaybackEditTag::PageTag(unsigned int time) const
{
    if (m_pWidgetPrivate == nullptr)
    {
        return nullptr;
    }
    for (CPlaybackFile* tag : m_pWidgetPrivate->m_mapTagFiles.value(unsigned(m_nWndIndex)))
    {
        if (tag != nullptr && tag->m_tBegin == long(time))
        {
            return tag;
        }
    }
    return nullptr;
}

// Clicks in the number, name and time columns do nothing.
void CPlaybackEditTag::OnClickAction(const QModelIndex& index)
{
    switch (index.column())
    {
        case ColumnLocation:
            emit SignalSetPlaybackTime(m_nWndIndex, time_t(index.data(kTimeRole).toUInt()));
            break;
        case ColumnDelete:
            DeleteRow(index.row());
            break;
        case ColumnEdit:
            EditRow(index.row());
            break;
        default:
            break;
    }
}

void CPlaybackEditTag::DeleteRow(int row)
{
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    // A download in progress is refused before the question, so the user isn't asked to confirm
    // something that cannot happen. The result is ignored because the delete ends here either way.
    if (remote->GetDownloader().GetCurFileIndex() != -1)
    {
        RefuseWrite(TagWrite::Delete, remote, this);
        return;
    }
    // Taken before the question: the row number may be stale afterwards, the time still names the
    // tag.
    const unsigned int time = TagTime(row);
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete the tag?"), this) != 1)
    {
        return;
    }
    // The question ran an event loop: the window may have another object or none by now.
    remote = Remote();
    // The check runs again on the fresh pointer, since a download may have started or the right
    // may have changed meanwhile. DeleteLabelFiles is called only when nothing was refused.
    if (RefuseWrite(TagWrite::Delete, remote, this) || !remote->DeleteLabelFiles(long(time)))
    {
        return;
    }
    // Searched again by time, because rows may have been inserted or removed during the question.
    row = RowOfTime(time);
    if (row >= 0 && m_pTagModel->removeRow(row))
    {
        UpdateTagIndex(row);
        emit SignalDeleteTag(row);
    }
}

// exec() blocks here while OnAddTag runs from the dialog's signal, so m_nEditTagTime has to be set
// before it.
void CPlaybackEditTag::EditRow(int row)
{
    CLineEditDialog dialog(this);
    m_nEditTagTime = TagTime(row);
    dialog.SetTagTime(m_pTagModel->index(row, ColumnTime).data().toString());
    dialog.SetInputText(m_pTagModel->index(row, ColumnName).data().toString());
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackEditTag::OnAddTag);
    dialog.exec();
}

void CPlaybackEditTag::OnAddTag(const QString& name)
{
    CPlaybackRemote* remote = Remote();
    const int row = RowOfTime(m_nEditTagTime);
    // Without a remote or a row the rename ends without a notice; RefuseWrite tells its own
    // reason.
    if (remote == nullptr || row < 0 || RefuseWrite(TagWrite::Rename, remote, this))
    {
        return;
    }
    // The page's record holds the name as the device has it. The table text is converted back only
    // when no record is found, as that conversion may not give the same bytes.
    CPlaybackFile* kept = PageTag(m_nEditTagTime);
    const std::string current = kept != nullptr
                                    ? kept->m_strFileName
                                    : qKestrel::TagNameToDevice(m_pTagModel->index(row, ColumnName).data().toString());
    const PlaybackTagRules::TagNameChange change = PlaybackTagRules::NameChange(name, current);
    // When the rules see nothing to write, the device isn't called.
    if (!change.write || !remote->ModifyLabelFile(change.device, long(m_nEditTagTime)))
    {
        return;
    }
    // The name is shown as converted back from the device form, so the table has what was sent and
    // not what was typed.
    const QString shown = qKestrel::TagNameFromDevice(change.device);
    m_pTagModel->setData(m_pTagModel->index(row, ColumnName), shown, Qt::EditRole);
    m_pTagModel->setData(m_pTagModel->index(row, ColumnName), shown, Qt::ToolTipRole);
    if (kept != nullptr)
    {
        // The page's copy reads as the object's record does.
        kept->m_strFileName = change.device;
    }
}
