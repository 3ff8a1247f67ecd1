#include "DisplayPicture.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QResizeEvent>

#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "CopyFileThread.h"
#include "DiskSpace.h"
#include "EmailSend.h"
#include "ErrorInfoMgr.h"
#include "FileMgr.h"
#include "LocalCaptureRules.h"
#include "ModelManager.h"
#include "ComboModels.h"
#include "PageInfo.h"
#include "PathComboBox.h"
#include "Singleton.h"
#include "SnapShotDialog.h"
#include "TextConvert.h"
#include "UserMgr.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace {
constexpr int kGroupsWithCamerasModel = 1;

CBusinessInterfaceMgr* Facade()
{
    return CBusinessInterfaceMgr::m_sInstance;
}

qint64 TotalSize(const QStringList& paths)
{
    qint64 total = 0;
    for (const QString& path : paths)
    {
        total += QFileInfo(path).size();
    }
    return total;
}
}  // namespace

CDisplayPicture::CDisplayPicture(QWidget* parent) : QFrame(parent)
{
    m_pTitle = new QLabel(tr("Local Snapshots"), this);
    m_pTitle->setObjectName(QStringLiteral("m_pTitleLabel"));
    m_pTitle->setMinimumHeight(30);
    m_pFilterFrame = new QFrame(this);
    m_filter.setupUi(m_pFilterFrame);
    m_filter.retranslateUi(m_pFilterFrame);
    m_pPicList = new CPicLabelList(172, 120, this);
    m_pPicList->setObjectName(QStringLiteral("m_pPicList"));
    m_pPageInfo = new CPageInfo(this);
    m_pStreamModel = new StreamComboModel(true);
    m_pStreamModel->setParent(this);
    m_filter.m_pComboStream->setModel(m_pStreamModel);
    m_pPicList->SetModel(&m_pageItems);

    connect(m_pPicList, &CPicLabelList::SignalSetPageInfo, this, &CDisplayPicture::OnSetPageInfo);
    connect(m_pPicList, &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPicture::OnLabelDbClicked);
    connect(m_pPicList, &CPicLabelList::SignalLabelClicked, this, &CDisplayPicture::OnLabelClicked);
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, m_pPicList, &CPicLabelList::OnShowPage);
    connect(m_filter.m_pSearchBtn, &QPushButton::clicked, this, &CDisplayPicture::OnSearch);
    m_pPageInfo->HideAllPage();
}

CDisplayPicture::~CDisplayPicture()
{
    // The list forgets its items in the page's model, so it goes while the model is there.
    delete m_pPicList;
    m_pPicList = nullptr;
}

void CDisplayPicture::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width() - 20;
    const int h = event->size().height();
    m_pFilterFrame->setGeometry(10, 10, w, m_pFilterFrame->height());
    const int titleTop = m_pFilterFrame->geometry().bottom() + 1;
    m_pTitle->setGeometry(10, titleTop, w, m_pTitle->height());
    const int pagerHeight = m_pPageInfo->sizeHint().height();
    m_pPageInfo->setGeometry(10, h - pagerHeight, w, pagerHeight);
    const int listTop = m_pTitle->geometry().bottom() + 1 + 10;
    m_pPicList->setGeometry(10, listTop, w, qMax(0, h - pagerHeight - listTop));
    QFrame::resizeEvent(event);
}

bool CDisplayPicture::SetStreamComboBoxModel(const QModelIndex& groupIndex)
{
    if (groupIndex.row() < 0 || groupIndex.column() < 0 || groupIndex.model() == nullptr)
    {
        return false;
    }
    disconnect(m_comboConnection);
    m_pStreamModel->LoadStreamInfo(CModelManager::Instance()->GetModel(kGroupsWithCamerasModel), groupIndex.row());
    m_filter.m_pComboStream->setModel(m_pStreamModel);
    m_filter.m_pComboStream->setCurrentIndex(0);
    m_comboConnection = connect(m_filter.m_pComboStream, qOverload<int>(&QComboBox::currentIndexChanged), this,
                                &CDisplayPicture::StreamComboSelected);
    return true;
}

void CDisplayPicture::ClearShown()
{
    m_pPicList->DelPics(m_serials);
    m_serials.clear();
    m_pPageInfo->HideAllPage();
}

int CDisplayPicture::SetPictureGroup(CHandle<CGroup>& group)
{
    m_bViewerEnabled = true;
    unsigned groupLsh = 0;
    try
    {
        if (group.IsEmpty())
        {
            return -1;
        }
        groupLsh = group->GetLSH();
    }
    catch (const CHandleException&)
    {
        return -1;
    }
    m_hGroup = group;
    ClearShown();
    m_filter.m_pEditStopDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    const std::vector<tagLocalFileRow> rows = FindGroupFiles(StartTime(), StopTime(), groupLsh);
    m_nRecordCount = static_cast<int>(rows.size());
    return ShowPicList(rows);
}

long CDisplayPicture::StartTime() const
{
    return static_cast<long>(m_filter.m_pEditStartDateTime->dateTime().toSecsSinceEpoch());
}

long CDisplayPicture::StopTime() const
{
    return static_cast<long>(m_filter.m_pEditStopDateTime->dateTime().toSecsSinceEpoch());
}

void CDisplayPicture::OnSearch()
{
    m_pPicList->SetNoSelectedPic();
    SearchPicture();
}

void CDisplayPicture::StreamComboSelected(int)
{
    m_pPicList->SetNoSelectedPic();
    SearchPicture();
}

void CDisplayPicture::SearchPicture()
{
    const QDateTime start = m_filter.m_pEditStartDateTime->dateTime();
    const QDateTime stop = m_filter.m_pEditStopDateTime->dateTime();
    switch (LocalCapture::CheckSearchSpan(start, stop))
    {
        case LocalCapture::SPAN_STOP_BEFORE_START:
            Facade()->ShowInformationAtScreenRightBottom(tr("The start time should be earlier than  end time."), this);
            return;
        case LocalCapture::SPAN_OVER_MONTH:
            Facade()->ShowInformationAtScreenRightBottom(tr("Only support the snapshot query within one month period."),
                                                         this);
            return;
        case LocalCapture::SPAN_OK:
            break;
    }
    std::vector<tagLocalFileRow> rows;
    const int index = m_filter.m_pComboStream->currentIndex();
    if (index <= 0)
    {
        unsigned groupLsh = unsigned(-1);
        try
        {
            if (!m_hGroup.IsEmpty())
            {
                groupLsh = m_hGroup->GetLSH();
            }
        }
        catch (const CHandleException&)
        {
        }
        if (groupLsh != unsigned(-1))
        {
            rows = FindGroupFiles(StartTime(), StopTime(), groupLsh);
        }
    }
    else
    {
        const int stream = m_pStreamModel->index(index, 0).data(Qt::UserRole).toInt();
        rows = FindStreamFiles(StartTime(), StopTime(), static_cast<unsigned>(stream));
    }
    m_nRecordCount = static_cast<int>(rows.size());
    ClearShown();
    ShowPicList(rows);
}

std::vector<tagLocalFileRow> CDisplayPicture::FindGroupFiles(long begin, long end, unsigned groupLsh)
{
    std::vector<tagSnapshotFileData> records;
    CSingleton<CFileMgr>::Instance()->FindSnapshotFilesByGroup(records, begin, end, groupLsh);
    return LocalFileRows(records);
}

std::vector<tagLocalFileRow> CDisplayPicture::FindStreamFiles(long begin, long end, unsigned streamLsh)
{
    std::vector<tagSnapshotFileData> records;
    CSingleton<CFileMgr>::Instance()->FindSnapshotFilesByStream(records, begin, end, streamLsh);
    return LocalFileRows(records);
}

QString CDisplayPicture::TitleText() const
{
    return tr("Local Snapshots");
}

QString CDisplayPicture::ThumbnailPath(const tagLocalFileRow& row) const
{
    return row.path;
}

QString LocalFileTooltip(const tagLocalFileRow& row, const QString& sizeLine)
{
    const QString created =
        QDateTime::fromSecsSinceEpoch(row.createTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return CDisplayPicture::tr("Name:") + QLatin1Char(' ') + row.name + QLatin1Char('\n') +
           CDisplayPicture::tr("Path:") + QLatin1Char(' ') + row.path + QLatin1Char('\n') + sizeLine +
           QLatin1Char('\n') + CDisplayPicture::tr("Create Time:") + QLatin1Char(' ') + created;
}

QString CDisplayPicture::GetPicTooltip(const tagLocalFileRow& row) const
{
    return LocalFileTooltip(
        row, tr("Size(KB):") + QString::number(LocalCapture::SnapshotSizeKB(static_cast<uint32_t>(row.size))));
}

int CDisplayPicture::ShowPicList(const std::vector<tagLocalFileRow>& rows)
{
    m_pTitle->setText(TitleText());
    if (rows.empty())
    {
        return -1;
    }
    QList<QString> paths;
    QList<QString> tips;
    for (const tagLocalFileRow& row : rows)
    {
        paths.append(ThumbnailPath(row));
        tips.append(GetPicTooltip(row));
    }
    m_serials = m_pPicList->AddPics(paths);
    m_pPicList->SetLabelTips(tips);
    m_pPicList->setVisible(true);
    SetPrivateData(rows);
    return 0;
}

void CDisplayPicture::SetPrivateData(const std::vector<tagLocalFileRow>& rows)
{
    for (int i = 0; i < m_serials.size() && i < static_cast<int>(rows.size()); ++i)
    {
        CDataItem* item = m_pageItems.GetItem(m_serials.at(i));
        if (item == nullptr)
        {
            continue;
        }
        const tagLocalFileRow& row = rows.at(static_cast<size_t>(i));
        item->SetData(row.path, ROLE_PATH);
        item->SetData(row.name, ROLE_NAME);
        item->SetData(row.lsh, ROLE_LSH);
        item->SetData(row.streamLsh, ROLE_STREAM_LSH);
    }
}

void CDisplayPicture::OnSetPageInfo(unsigned pages, unsigned current)
{
    m_pPageInfo->SetPageInfo(static_cast<int>(pages));
    m_pPageInfo->ShowSelectedPage(current);
}

void CDisplayPicture::OnLabelClicked()
{
    if (QApplication::keyboardModifiers() != Qt::ControlModifier)
    {
        m_pPicList->SetNoSelectedPic();
    }
}

void CDisplayPicture::OnLabelDbClicked(unsigned serial)
{
    if (m_bViewerEnabled && m_serials.contains(serial))
    {
        ShowPicsMgr(serial);
    }
}

void CDisplayPicture::ShowPicsMgr(unsigned serial)
{
    CDataItem* item = m_pageItems.GetItem(serial);
    if (item == nullptr)
    {
        return;
    }
    if (m_pViewer.isNull())
    {
        m_pViewer = new SnapShotDialog(this);
    }
    m_pViewer->SetSnapFile(item->GetData(ROLE_PATH).toString());
    m_pViewer->show();
}

QList<CDataItem*> CDisplayPicture::Selection(const QString& noneText)
{
    QList<CDataItem*> items;
    for (unsigned serial : m_pPicList->GetSelectedPics(&m_selectionItems))
    {
        if (CDataItem* item = m_selectionItems.GetItem(serial))
        {
            items.append(item);
        }
    }
    if (items.isEmpty())
    {
        Facade()->ShowInformationAtScreenRightBottom(noneText, this);
    }
    return items;
}

QStringList CDisplayPicture::PermittedPaths(const QList<CDataItem*>& items, int permission, const QString& refusedText)
{
    QStringList paths;
    QStringList refused;
    for (CDataItem* item : items)
    {
        const unsigned stream = item->GetData(ROLE_STREAM_LSH).toUInt();
        const QString path = item->GetData(ROLE_PATH).toString();
        if (CSingleton<CUserMgr>::Instance()->VerifyCurUserPermis(permission, stream))
        {
            paths.append(path);
        }
        else
        {
            refused.append(path);
        }
    }
    if (!refused.isEmpty())
    {
        QString text = refusedText;
        if (!paths.isEmpty())
        {
            text += QLatin1Char('\n') + GetFailedFileInfo(refused);
        }
        Facade()->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
    return paths;
}

bool CDisplayPicture::SaveAs()
{
    const QList<CDataItem*> items = Selection(tr("Please choose a picture."));
    if (items.isEmpty())
    {
        return false;
    }
    const QStringList sources =
        PermittedPaths(items, kSnapshotBackupPermission, tr("No backup capture file privilege."));
    if (sources.isEmpty())
    {
        return false;
    }
    return SaveAsFiles(sources, true, true);
}

bool CDisplayPicture::SaveAsFiles(const QStringList& sources, bool picture, bool overwrite)
{
    QStringList targets;
    if (!GetSaveAsInfo(sources, targets, picture))
    {
        return false;
    }
    const qint64 total = TotalSize(sources);
    const int space = CheckHDSpace(QFileInfo(targets.first()).absolutePath(), static_cast<unsigned long long>(total));
    if (space != 0)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)), this);
        return false;
    }
    QStringList existing;
    if (IsFileExist(targets, existing) &&
        CWarningDlg::CheckMessageInfo(tr("Information"),
                                      tr("Some files are already exist, do you want overwrite them?"), this) != 1)
    {
        return false;
    }
    ChaseDialog chase(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."), true);
    connect(this, &CDisplayPicture::StopSaveChase, &chase, &ChaseDialog::OnImmediatelyStopChase);
    CCopyFileThread worker;
    worker.SetFileInfo(sources, targets, overwrite);
    connect(&worker, &CCopyFileThread::SendSaveFinish, this, &CDisplayPicture::OnSaveAsFinished, Qt::QueuedConnection);
    connect(&worker, &CCopyFileThread::SignalCopying, this, &CDisplayPicture::SignalCopyingFile, Qt::DirectConnection);
    connect(&chase, &ChaseDialog::SignalCancel, &worker, &CCopyFileThread::OnStopCopyFileThread, Qt::DirectConnection);
    worker.start(QThread::InheritPriority);
    chase.exec();
    worker.wait();
    return true;
}

bool CDisplayPicture::GetSaveAsInfo(const QStringList& sources, QStringList& targets, bool picture)
{
    targets.clear();
    if (sources.isEmpty())
    {
        return false;
    }
    CPathComboBox::FileDialogRequest request;
    request.parent = this;
    request.title = tr("Save as");
    request.directory = sources.first();
    request.options = QFileDialog::DontConfirmOverwrite;
    if (sources.size() == 1)
    {
        request.mode = QFileDialog::AnyFile;
        request.filter = picture ? tr("Image Files") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)")
                                 : tr("Video Files") + QStringLiteral(" (*.mp4)");
        const QStringList chosen = CPathComboBox::RunFileDialog(request);
        if (chosen.isEmpty() || chosen.first().isEmpty())
        {
            return false;
        }
        targets.append(LocalCapture::WithDefaultSuffix(chosen.first(), picture));
        return true;
    }
    request.mode = QFileDialog::Directory;
    request.options |= QFileDialog::ShowDirsOnly;
    const QStringList chosen = CPathComboBox::RunFileDialog(request);
    if (chosen.isEmpty() || chosen.first().isEmpty())
    {
        return false;
    }
    targets = LocalCapture::FolderTargets(chosen.first(), sources);
    return true;
}

bool CDisplayPicture::IsFileExist(const QStringList& paths, QStringList& existing)
{
    existing.clear();
    for (const QString& path : paths)
    {
        if (QFileInfo::exists(path))
        {
            existing.append(path);
        }
    }
    return !existing.isEmpty();
}

QString CDisplayPicture::GetFailedFileInfo(const QStringList& paths)
{
    QString text = tr("Files:");
    for (const QString& path : paths)
    {
        text += QLatin1Char('\n') + QFileInfo(path).fileName();
    }
    return text;
}

void CDisplayPicture::OnSaveAsFinished(bool success, const QStringList& failed)
{
    emit StopSaveChase();
    if (success)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Save as successed."), this);
        return;
    }
    Facade()->ShowInformationAtScreenRightBottom(GetFailedFileInfo(failed) + QLatin1Char('\n') + tr("Save as failed!"),
                                                 this);
}

bool CDisplayPicture::DeleteFile(unsigned lsh)
{
    return CSingleton<CFileMgr>::Instance()->DelSnapshotFile(lsh, true);
}

bool CDisplayPicture::RemovePicture()
{
    return RemoveSelected(tr("Please choose a picture."));
}

bool CDisplayPicture::RemoveSelected(const QString& noneText)
{
    CPicDataModel selected;
    const QList<unsigned> serials = m_pPicList->GetSelectedPics(&selected);
    if (serials.isEmpty())
    {
        Facade()->ShowInformationAtScreenRightBottom(noneText, this);
        return false;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Delete File"), tr("Are you sure you want to delete selected files?"), this) !=
        1)
    {
        return true;
    }
    QList<unsigned> removed;
    bool failed = false;
    uint64_t error = 0;
    for (unsigned serial : serials)
    {
        CDataItem* item = selected.GetItem(serial);
        if (item == nullptr)
        {
            continue;
        }
        if (DeleteFile(item->GetData(ROLE_LSH).toUInt()))
        {
            removed.append(serial);
        }
        else
        {
            failed = true;
            error = CSingleton<CFileMgr>::Instance()->GetLastErrorCode();
        }
    }
    // The thumbnails of the removed files leave the grid, also after a partial failure.
    const unsigned next = removed.isEmpty() ? CPicLabelList::kNone : m_pPicList->GetNextPicLsh(removed.last());
    m_pPicList->DelPics(removed);
    if (failed)
    {
        Facade()->ShowLastErrorInfo(static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu),
                                    QString(), tr("Remove file failed!"), this);
        return false;
    }
    if (next != CPicLabelList::kNone && !removed.contains(next))
    {
        m_pPicList->SetPicSelected(next);
    }
    else if (m_pPicList->GetFirstPicLsh() != CPicLabelList::kNone)
    {
        m_pPicList->SetPicSelected(m_pPicList->GetFirstPicLsh());
    }
    return true;
}

bool CDisplayPicture::MailSelected(const QString& noneText, const QString& subject, const QString& body,
                                   const QString& tooBig, bool asEvent)
{
    const QList<CDataItem*> items = Selection(noneText);
    if (items.isEmpty())
    {
        return false;
    }
    QStringList paths;
    for (CDataItem* item : items)
    {
        paths.append(item->GetData(ROLE_PATH).toString());
    }
    if (!LocalCapture::MailSizeAllowed(TotalSize(paths)))
    {
        if (asEvent)
        {
            Facade()->ShowInfoAtRightBottomANDAddEvent(tooBig, this);
        }
        else
        {
            Facade()->ShowInformationAtScreenRightBottom(tooBig, this);
        }
        return false;
    }
    return SendEmail(subject, body, paths, this);
}

bool CDisplayPicture::SendEmailWithFile()
{
    return MailSelected(tr("Please choose a picture."), tr("Snapshot"), tr("Picture"),
                        tr("The size of file(s) should be less than 5M."), false);
}
