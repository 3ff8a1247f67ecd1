#include "DisplayPlayBackVideo.h"

#include <QDebug>

#include "BasePlayWnd.h"
#include "FileMgr.h"
#include "LocalCaptureRules.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
const QString kClipSuffix = QStringLiteral(".mp4");
const QString kThumbnailSuffix = QStringLiteral(".jpg");
}  // namespace

CDisplayPlayBackVideo::CDisplayPlayBackVideo(QWidget* parent) : CDisplayPicture(parent)
{
    connect(PicList(), &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPlayBackVideo::OnClipDbClicked);
}

CDisplayPlayBackVideo::~CDisplayPlayBackVideo() = default;

int CDisplayPlayBackVideo::SetPictureGroup(CHandle<CGroup>& group)
{
    const int result = CDisplayPicture::SetPictureGroup(group);
    m_bViewerEnabled = false;
    return result;
}

std::vector<tagLocalFileRow> CDisplayPlayBackVideo::FindGroupFiles(long begin, long end, unsigned groupLsh)
{
    std::vector<tagClipFileData> records;
    CSingleton<CFileMgr>::Instance()->FindClipFilesByGroup(records, begin, end, groupLsh);
    return LocalFileRows(records);
}

std::vector<tagLocalFileRow> CDisplayPlayBackVideo::FindStreamFiles(long begin, long end, unsigned streamLsh)
{
    std::vector<tagClipFileData> records;
    CSingleton<CFileMgr>::Instance()->FindClipFilesByStream(records, begin, end, streamLsh);
    return LocalFileRows(records);
}

QString CDisplayPlayBackVideo::TitleText() const
{
    return tr("Local Clips");
}

QString CDisplayPlayBackVideo::ThumbnailPath(const tagLocalFileRow& row) const
{
    return LocalCapture::SwapSuffix(row.path, kClipSuffix, kThumbnailSuffix);
}

QString CDisplayPlayBackVideo::GetPicTooltip(const tagLocalFileRow& row) const
{
    return LocalFileTooltip(row, tr("Size(MB):") + LocalCapture::ClipSizeMB(row.size));
}

void CDisplayPlayBackVideo::OnClipDbClicked(unsigned serial)
{
    if (ShownSerials().contains(serial))
    {
        PlayLocalFile(serial);
    }
}

void CDisplayPlayBackVideo::PlayLocalFile(unsigned serial)
{
    CDataItem* item = PageItem(serial);
    if (item == nullptr)
    {
        return;
    }
    const QString path = LocalCapture::SwapSuffix(item->GetData(ROLE_PATH).toString(), kThumbnailSuffix, kClipSuffix);
    const unsigned lsh = item->GetData(ROLE_LSH).toUInt();
    tagClipFileData record;
    if (!CSingleton<CFileMgr>::Instance()->FindClipFileByLSH(record, lsh))
    {
        qDebug() << "FindClipFileByLSH faild: Lsh=" << lsh;
        return;
    }
    int groupLsh = -1;
    int deviceLsh = -1;
    if (!GetLSHByStream(groupLsh, deviceLsh, static_cast<int>(record.StreamLSH)))
    {
        qDebug() << "GetLSHByStream faild: uStreamLSH=" << record.StreamLSH;
        return;
    }
    if (m_pPlayer == nullptr)
    {
        m_pPlayer = new CBasePlayWnd(this, false);
    }
    m_pPlayer->m_uDeviceLSH = static_cast<unsigned>(deviceLsh);
    m_pPlayer->m_uChannelLSH = unsigned(-1);
    m_pPlayer->m_uGroupLSH = static_cast<unsigned>(groupLsh);
    m_pPlayer->m_uStreamLSH = record.StreamLSH;
    m_pPlayer->SetPlayFileName(qKestrel::ConvertFromUnicodeQString(path, false));
    m_pPlayer->show();
    m_pPlayer->OnStartPlay();
}

bool CDisplayPlayBackVideo::SaveAs()
{
    const QList<CDataItem*> items = Selection(tr("Please choose a clip."));
    if (items.isEmpty())
    {
        return false;
    }
    const QStringList sources = PermittedPaths(items, kClipBackupPermission, tr("No backup record file privilege."));
    if (sources.isEmpty())
    {
        return false;
    }
    return SaveAsFiles(sources, false, true);
}

bool CDisplayPlayBackVideo::DeleteFile(unsigned lsh)
{
    return CSingleton<CFileMgr>::Instance()->DelClipFile(lsh, true);
}

bool CDisplayPlayBackVideo::RemovePicture()
{
    return RemoveSelected(tr("Please choose a clip."));
}

bool CDisplayPlayBackVideo::SendEmailWithFile()
{
    return MailSelected(tr("Please choose a clip."), tr("Record"), tr("clip"),
                        tr("The size of file(s) should be less then 5M."), true);
}
