/*
 * Gives a preview frame its stream manager and its sound and talk manager, and answers for the
 * frame's current stream and picture time. Talk states are passed on as a signal. When a recorded
 * clip is finished, the frame turns it into a start and a stop row in the operation log and a
 * notice on the screen.
 */
#include "BasePreviewPlayFrame.h"

#include <QDateTime>

#include "BusinessInterfaceMgr.h"
#include "GroupMgr.h"
#include "LocalLogMgr.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UserMgr.h"

using namespace Kestrel;

namespace {
const unsigned kNoKey = static_cast<unsigned>(-1);
const int kRecordStartLog = 205;
const int kRecordStopLog = 206;
}  // namespace

CBasePreviewPlayFrame::CBasePreviewPlayFrame(QWidget* parent) : QFrame(parent)
{
    m_pPreviewStreamMgr = new CPreviewStreamMgr;
    m_pSoundTalkMgr = new CSoundTalkMgr(this);
}

CBasePreviewPlayFrame::~CBasePreviewPlayFrame()
{
    // The talk is stopped first, because GetHStream still needs the stream manager that is deleted
    // next.
    m_pSoundTalkMgr->StopVoiceTalk(GetHStream());
    delete m_pPreviewStreamMgr;
    // Set to null at once, since the getters test this pointer and the sound and talk manager,
    // which was given this frame, is still alive.
    m_pPreviewStreamMgr = nullptr;
    delete m_pSoundTalkMgr;
    m_pSoundTalkMgr = nullptr;
}

CHandle<CStream> CBasePreviewPlayFrame::GetHStream() const
{
    if (m_pPreviewStreamMgr == nullptr)
    {
        return CHandle<CStream>();
    }
    CPreviewStream* preview = m_pPreviewStreamMgr->GetPreviewStream();
    // A stream is handed out only while m_bTakeStream is set; callers must be ready for an empty
    // handle.
    if (preview == nullptr || !preview->m_bTakeStream.load())
    {
        return CHandle<CStream>();
    }
    return preview->GetStream();
}

QString CBasePreviewPlayFrame::getOSDTime()
{
    if (m_pPreviewStreamMgr == nullptr)
    {
        return QString();
    }
    // The seconds are shown in the computer's local time zone; 0 gives a date around the start of
    // 1970, not an empty text.
    return QDateTime::fromSecsSinceEpoch(m_pPreviewStreamMgr->getOSDTime()).toString("yyyy-MM-dd hh:mm:ss");
}

void CBasePreviewPlayFrame::SetVoiceTalkState(CObservableStreamVoiceIntercom::StateType state, unsigned int key)
{
    emit SignalUpdateTalkState(state, key);
}

void CBasePreviewPlayFrame::SetPreviewRecordFinishFile()
{
    tagClipFileData clip;
    if (m_pPreviewStreamMgr == nullptr || !m_pPreviewStreamMgr->TakeFinishedClip(clip) || clip.LSH == kNoKey)
    {
        return;
    }
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    CSingleton<CGroupMgr>::Instance()->FindGroupAndStream(group, stream, clip.StreamLSH);
    unsigned groupKey = kNoKey;
    try
    {
        // The group is looked up by the clip's stream key. If none is found, or the handle throws
        // on access, neither the log rows nor the notice are made.
        if (group.IsEmpty())
        {
            return;
        }
        groupKey = group->GetLSH();
    }
    catch (const CHandleException&)
    {
        return;
    }
    tagUserData user;
    // Set beforehand, so the rows carry kNoKey as the user if the call fills nothing in.
    user.LSH = kNoKey;
    CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user);
    CLocalLogMgr* logs = CSingleton<CLocalLogMgr>::Instance();
    // Both rows are written after the clip has ended but carry its own times: a clip from 10:00 to
    // 10:05 gives a start row at 10:00 and a stop row at 10:05. Only the stop row names the clip's
    // key.
    logs->AddOperationLog(kNoKey, groupKey, clip.StreamLSH, static_cast<long>(clip.FileStartTime),
                          static_cast<enum tagOperationLog::LogType>(kRecordStartLog),
                          qKestrel::ConvertFromUnicodeQString(tr("Start Preview Record"), false), user.LSH, false,
                          kNoKey, false, kNoKey);
    logs->AddOperationLog(kNoKey, groupKey, clip.StreamLSH, static_cast<long>(clip.FileStopTime),
                          static_cast<enum tagOperationLog::LogType>(kRecordStopLog),
                          qKestrel::ConvertFromUnicodeQString(tr("Stop Preview Record"), false), user.LSH, false,
                          kNoKey, true, clip.LSH);
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance->ShowInformationAtScreenRightBottom(
        qKestrel::ConvertToUnicode(clip.FilePath, sizeof(clip.FilePath), false), this, true);
}
