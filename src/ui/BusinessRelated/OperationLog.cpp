#include "OperationLog.h"

#include <QObject>

#include <ctime>

#include "LocalLogMgr.h"
#include "OperationLogRow.h"
#include "Singleton.h"
#include "StringResource.h"
#include "TextConvert.h"
#include "UserMgr.h"

using namespace Kestrel;

namespace {
const unsigned kNoKey = static_cast<unsigned>(-1);
const unsigned kAutoPan = 29;

// The content of a log type; empty for a type without one.
QString TypeText(int type)
{
    switch (type)
    {
        case 200:
            return QObject::tr("Start Preview");
        case 201:
            return QObject::tr("Stop Preview");
        case 204:
            return QObject::tr("Preview Snapshot");
        case 205:
            return QObject::tr("Start Preview Record");
        case 206:
            return QObject::tr("Stop Preview Record");
        case 300:
            return QObject::tr("PTZ Control");
        case 400:
            return QObject::tr("Start Voice Talk");
        case 401:
            return QObject::tr("Stop Voice Talk");
        case 500:
            return QObject::tr("Synchronize Time");
        case 800:
            return QObject::tr("Start Remote Playback");
        case 801:
            return QObject::tr("Stop Remote Playback");
        case 802:
            return QObject::tr("Start Playback");
        case 803:
            return QObject::tr("Stop Playback");
        case 804:
            return QObject::tr("Start Playback Download");
        case 805:
            return QObject::tr("Stop Playback Download");
        case 806:
            return QObject::tr("Playback Snapshot");
        case 1500:
            return QObject::tr("Add Map");
        case 1501:
            return QObject::tr("Modify Map");
        case 1502:
            return QObject::tr("Remove Map");
        case 1503:
            return QObject::tr("Add hotspot");
        case 1504:
            return QObject::tr("Modify hotspot");
        case 1505:
            return QObject::tr("Remove hotspot");
        case 1506:
            return QObject::tr("Add HotZone");
        case 1507:
            return QObject::tr("Modify HotZone");
        case 1508:
            return QObject::tr("Remove HotZone");
        case 1600:
            return QObject::tr("Email send success");
        case 1601:
            return QObject::tr("Email send failed");
        default:
            return QString();
    }
}

// A row for the camera entry; true also when the entry emptied before its keys were read.
bool WriteStreamRow(enum tagOperationLog::LogType type, const CHandle<CStream>& stream, const QString& content,
                    unsigned userKey = kNoKey)
{
    tagOperationLog row = BusinessLog::NewRow(type, content);
    if (userKey != kNoKey)
    {
        row.CurrentUserLSH = userKey;
    }
    try
    {
        const tagStreamData data = stream->GetStreamData();
        row.GroupLSH = data.GroupLSH;
        row.StreamLSH = data.LSH;
    }
    catch (const CHandleException&)
    {
        return true;
    }
    BusinessLog::AddRow(row);
    return true;
}

// A PTZ row with a fixed text, given translated.
bool WriteFixedStreamRow(const CHandle<CStream>& stream, const QString& content)
{
    if (stream.IsEmpty())
    {
        return false;
    }
    return WriteStreamRow(static_cast<enum tagOperationLog::LogType>(300), stream, content);
}
}  // namespace

namespace BusinessLog {
unsigned CurrentUserLSH()
{
    tagUserData user;
    user.LSH = kNoKey;
    CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user);
    return user.LSH;
}

tagOperationLog NewRow(enum tagOperationLog::LogType type, const QString& content)
{
    tagOperationLog row;
    row.LogType = type;
    CopyToField(row.Content, qKestrel::ConvertFromUnicodeQString(content, false).c_str());
    row.CurrentUserLSH = CurrentUserLSH();
    row.HappenTime = time(nullptr);
    return row;
}

void AddRow(const tagOperationLog& row)
{
    CSingleton<CLocalLogMgr>::Instance()->AddOperationLog(
        row.DeviceLSH, row.GroupLSH, row.StreamLSH, static_cast<long>(row.HappenTime), row.LogType, row.Content,
        row.CurrentUserLSH, row.IsSnapshot, row.SnapShotFileLSH, row.IsClip, row.ClipFileLSH);
}
}  // namespace BusinessLog

bool g_WriteUserLog(enum tagOperationLog::LogType type, CHandle<CStream>& stream)
{
    return g_WriteUserLog(type, stream, kNoKey);
}

bool g_WriteUserLog(enum tagOperationLog::LogType type, CHandle<CStream>& stream, unsigned userKey)
{
    if (stream.IsEmpty())
    {
        return false;
    }
    return WriteStreamRow(type, stream, TypeText(type), userKey);
}

bool g_WriteUserLog(enum tagOperationLog::LogType type)
{
    BusinessLog::AddRow(BusinessLog::NewRow(type, TypeText(type)));
    return true;
}

bool g_WriteUserLog_Emap(enum tagOperationLog::LogType type, CHandle<CGroup>& group)
{
    if (group.IsEmpty())
    {
        return false;
    }
    tagOperationLog row = BusinessLog::NewRow(type, TypeText(type));
    try
    {
        row.GroupLSH = group->GetLSH();
    }
    catch (const CHandleException&)
    {
        return true;
    }
    BusinessLog::AddRow(row);
    return true;
}

bool g_WriteUserLog_Emap(enum tagOperationLog::LogType type, CHandle<CStream>& stream)
{
    return g_WriteUserLog(type, stream);
}

bool g_WriteUserLog_PTZControl(const CHandle<CStream>& stream, unsigned int command, bool start)
{
    if (stream.IsEmpty())
    {
        return false;
    }
    QString content;
    if (command == kAutoPan)
    {
        content = start ? QObject::tr("Start auto turn") : QObject::tr("Stop auto turn");
    }
    else if (start)
    {
        content = QObject::tr("PTZ Control");
    }
    if (content.isEmpty())
    {
        return false;
    }
    return WriteStreamRow(static_cast<enum tagOperationLog::LogType>(300), stream, content);
}

bool g_WriteUserLog_PTZPreset(const CHandle<CStream>& stream, unsigned int)
{
    return WriteFixedStreamRow(stream, QObject::tr("PTZ Preset Operation"));
}

bool g_WriteUserLog_PTZTrack(const CHandle<CStream>& stream, unsigned int)
{
    return WriteFixedStreamRow(stream, QObject::tr("PTZ Track Operation"));
}

bool g_WriteUserLog_PTZCruise(const CHandle<CStream>& stream, unsigned int)
{
    return WriteFixedStreamRow(stream, QObject::tr("PTZ Cruise Operation"));
}
