/*
 * Turns a log row's keys into a window: Open looks up the record, checks that its file still
 * exists, and then loads the clip into a player or passes the picture path to a registered
 * callback. A failed lookup comes back as text for the caller to show. The callback sits in one
 * function-local static, shared by every owner.
 */
#include "LogActionOpener.h"

#include <QFile>

#include "BasePlayWnd.h"
#include "FileDataProcess.h"
#include "FileMgr.h"
#include "Singleton.h"
#include "TextConvert.h"

namespace LogActionOpener {
namespace {
SnapshotShower& Shower()
{
    static SnapshotShower s_shower;
    return s_shower;
}

void PlayClip(QWidget* owner, const QString& path, const Keys& keys)
{
    // Only direct children count, so each owner reuses its own player and a second clip replaces
    // the first instead of opening another window.
    CBasePlayWnd* player = owner->findChild<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly);
    if (player == nullptr)
    {
        player = new CBasePlayWnd(owner, true);
    }
    player->m_uDeviceLSH = keys.device;
    player->m_uChannelLSH = kNone;
    player->m_uGroupLSH = keys.group;
    player->m_uStreamLSH = keys.stream;
    player->SetPlayFileName(qKestrel::ConvertFromUnicodeQString(path, false));
    player->OnStartPlay();
    player->show();
}
}  // namespace

void SetSnapshotShower(SnapshotShower shower)
{
    Shower() = std::move(shower);
}

QString Open(QWidget* owner, const Keys& keys, const QString& missingSuffix)
{
    Kestrel::CFileMgr* files = Kestrel::CSingleton<Kestrel::CFileMgr>::Instance();
    if (keys.clip != kNone)
    {
        Kestrel::tagClipFileData record;
        const bool found = files->FindClipFileByLSH(record, keys.clip);
        // Without a record the path stays empty, so the notice is the suffix alone.
        const QString path =
            found ? qKestrel::ConvertToUnicode(record.FilePath, sizeof(record.FilePath), false) : QString();
        if (!found || !QFile::exists(path))
        {
            return path + missingSuffix;
        }
        PlayClip(owner, path, keys);
        return QString();
    }
    if (keys.snapshot != kNone)
    {
        Kestrel::tagSnapshotFileData record;
        const bool found = files->FindSnapshotFileByLSH(record, keys.snapshot);
        const QString path =
            found ? qKestrel::ConvertToUnicode(record.FilePath, sizeof(record.FilePath), false) : QString();
        if (!found || !QFile::exists(path))
        {
            return path + missingSuffix;
        }
        // With no shower registered the snapshot is skipped and the result is still empty.
        if (Shower())
        {
            Shower()(owner, path);
        }
    }
    return QString();
}
}  // namespace LogActionOpener
