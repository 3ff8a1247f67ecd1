#include "BroadcastMembers.h"

#include <QCoreApplication>
#include <QDateTime>

#include "BroadcastCtrl.h"
#include "ErrorInfoMgr.h"
#include "EventList.h"
#include "OperationLogRow.h"
#include "Singleton.h"
#include "UserMgr.h"

namespace BroadcastMembers {
namespace {
constexpr int kBroadcastLogType = 2000;

Kestrel::CBroadcastCtrl* Controller()
{
    return Kestrel::CSingleton<Kestrel::CBroadcastCtrl>::Instance();
}
}  // namespace

bool Join(MemberMap& map, unsigned int key, const Kestrel::CHandle<Kestrel::CDevice>& device)
{
    Kestrel::CBroadcastCtrl* controller = Controller();
    const int index = controller->StartBroadcast() ? controller->BroadcastAddDevice(device, kVoiceChannel) : -1;
    if (index == -1)
    {
        if (map.isEmpty())
        {
            controller->StopBroadcast();  // keeps the last error
        }
        return false;
    }
    map[key] = index;
    WriteLogRow(key, true);
    return true;
}

bool Leave(MemberMap& map, unsigned int key, bool force)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
    {
        return false;
    }
    Kestrel::CBroadcastCtrl* controller = Controller();
    if (!controller->BroadcastDelDevice(it.value(), force))
    {
        qKestrel::AddToEventList(LastErrorText(), QDateTime::currentDateTime());
        if (!force)
        {
            return false;
        }
    }
    map.remove(key);
    if (map.isEmpty())
    {
        controller->StopBroadcast();
    }
    WriteLogRow(key, false);
    return true;
}

void WriteLogRow(unsigned int key, bool start)
{
    const QString text = start ? QCoreApplication::translate("DeviceBroadCastModel", "Start Broadcast")
                               : QCoreApplication::translate("DeviceBroadCastModel", "Stop Broadcast");
    Kestrel::tagOperationLog row =
        BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(kBroadcastLogType), text);
    row.DeviceLSH = key;
    BusinessLog::AddRow(row);
}

QString LastErrorText()
{
    const uint64_t error = Controller()->GetLastErrorCode();
    return Kestrel::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(static_cast<unsigned>(error >> 32),
                                                                        static_cast<unsigned>(error & 0xFFFFFFFFu));
}

bool MayBroadcast(unsigned int key)
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(kBroadcastRight, key);
}
}  // namespace BroadcastMembers
