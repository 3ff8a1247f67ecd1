/*
 * Gives the screens short calls for rights, notices, log rows and import texts. Notices go to the
 * facade and are dropped while none exists; log rows start from BusinessLog::NewRow and get their
 * keys here. WriteImportLog builds on WriteLog, and ImportFailureText on ImportLimitText.
 */
#include "ScreenSupport.h"

#include <QCoreApplication>

#include "BusinessInterfaceMgr.h"
#include "Error.h"
#include "OperationLogRow.h"
#include "Singleton.h"
#include "User.h"
#include "UserMgr.h"

namespace ScreenSupport {
// kNoKey is this module's own mark for no device and is swapped for the user module's none value;
// another key, 0 included, is passed on as given.
bool HasRight(int right, unsigned key)
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(
        right, key == kNoKey ? Kestrel::CUser::s_uNoneParam : key);
}

void Notice(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(text, parent);
    }
}

void NoticeWithEvent(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

void WriteLog(int type, unsigned deviceKey, unsigned groupKey, unsigned streamKey, const QString& text)
{
    Kestrel::tagOperationLog row = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text);
    row.DeviceLSH = deviceKey;
    row.GroupLSH = groupKey;
    row.StreamLSH = streamKey;
    BusinessLog::AddRow(row);
}

void WriteImportLog(const Kestrel::tagDeviceImportResult& result, const QString& addGroupText,
                    const QString& importCameraText)
{
    if (result.group.IsEmpty())
    {
        return;
    }
    try
    {
        const unsigned groupKey = result.group->GetLSH();
        if (result.created)
        {
            // The group's row is queued before its cameras' rows. Rows are queued one by one, so a
            // handle that empties midway ends the loop but leaves the earlier rows in place.
            WriteLog(BusinessLog::kAddGroupLog, kNoKey, groupKey, kNoKey, addGroupText);
        }
        for (const Kestrel::CHandle<Kestrel::CStream>& camera : result.channels.imported)
        {
            WriteLog(BusinessLog::kImportCameraLog, kNoKey, groupKey, camera->GetStreamData().LSH, importCameraText);
        }
    }
    catch (const Kestrel::CHandleException&)
    {
    }
}

QString ImportLimitText(Kestrel::ImportRefusal limit)
{
    return limit == Kestrel::ImportRefusal::GroupFull
               ? QCoreApplication::translate("ScreenSupport", "This group has maximum cameras.")
               : QCoreApplication::translate("ScreenSupport", "Already has maximum cameras.");
}

// For GroupFull and two failed channels the text is "Import failed! This group has maximum
// cameras. The failed channel(s) are:" followed by two lines, one per channel.
QString ImportFailureText(Kestrel::ImportRefusal limit, const QStringList& failedChannels)
{
    QString text = QCoreApplication::translate("ScreenSupport", "Import failed!");
    if (limit != Kestrel::ImportRefusal::None)
    {
        text += QLatin1Char(' ') + ImportLimitText(limit);
    }
    text += QLatin1Char(' ') + QCoreApplication::translate("ScreenSupport", "The failed channel(s) are:");
    for (const QString& entry : failedChannels)
    {
        text += QLatin1Char('\n') + entry;
    }
    return text;
}
}  // namespace ScreenSupport
