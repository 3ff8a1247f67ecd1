/*
 * Ties permission checks and operation-log rows to one camera's keys. Set stores the keys, and the
 * later calls read them, so a row carries the camera held when it is made. The state log goes
 * through WriteLog, which fills a row with NewLogRow and adds it.
 */
#include "PlaybackWndCamera.h"

#include <QObject>

#include "Singleton.h"
#include "UiEvent.h"
#include "UserMgr.h"

void CPlaybackWndCamera::Set(int streamLSH, int groupLSH)
{
    m_nStreamLSH = streamLSH;
    m_nGroupLSH = groupLSH;
}

bool CPlaybackWndCamera::Permitted(int right) const
{
    // With no camera the key is -1, and the cast turns it into the largest unsigned value for this
    // check.
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(right,
                                                                                   static_cast<unsigned>(m_nStreamLSH));
}

Kestrel::tagOperationLog CPlaybackWndCamera::NewLogRow(int type, const QString& text) const
{
    Kestrel::tagOperationLog row = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text);
    row.GroupLSH = static_cast<unsigned>(m_nGroupLSH);
    row.StreamLSH = static_cast<unsigned>(m_nStreamLSH);
    return row;
}

void CPlaybackWndCamera::WriteLog(int type, const QString& text, bool clip, unsigned int clipLSH) const
{
    // A caller that leaves out the clip arguments gets IsClip false and the key unsigned(-1).
    Kestrel::tagOperationLog row = NewLogRow(type, text);
    row.IsClip = clip;
    row.ClipFileLSH = clipLSH;
    BusinessLog::AddRow(row);
}

void CPlaybackWndCamera::WriteStateLog(int type, const qKestrel::CPlaybackRemoteEvent& event) const
{
    // A type outside 800 to 803 falls to the default and writes nothing, so the logType 0 of most
    // states can be passed in unchecked.
    switch (type)
    {
        case 800:
            WriteLog(800, QObject::tr("Start Remote Playback"));
            break;
        case 801:
            WriteLog(801, QObject::tr("Stop Remote Playback"));
            break;
        case 802:
            WriteLog(802, QObject::tr("Remote Start Recording"));
            break;
        case 803:
            // This is the one row here tied to a clip: its key comes from the event, so the event
            // must carry the saved clip's data.
            WriteLog(803, QObject::tr("Remote Stop Recording"), true, event.m_struClipData.LSH);
            break;
        default:
            break;
    }
}
