#include "DBProvision.h"

#include <QCoreApplication>

#include "DBTransfer.h"
#include "LogService.h"
#include "RevUziProcess.h"
#include "osal.h"

namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}
QString Native(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<int>(bytes.size()));
}
}  // namespace

CDBProvision::Result CDBProvision::Run(QString& error, QString& notice, std::string& damagedPath,
                                       const UpgradeFn& upgrade)
{
    notice.clear();
    damagedPath.clear();
    if (!RevUziProcess::PutRepairInPlace(error))
    {
        return START_FAILED;
    }

    std::string live = RevUziProcess::ProbeFolder() + "RevUzi.db";
    int value = 0;
    std::string message;
    Kestrel::DBFileState state = Kestrel::ProbeDBVersion(live, value, message, RevUziProcess::BusyTimeoutMs());
    if (state == Kestrel::DB_FILE_BUSY)
    {
        error =
            Tr(QT_TRANSLATE_NOOP("QObject", "The database is in use or cannot be read, the client cannot start: %1"))
                .arg(Native(live));
        return START_FAILED;
    }
    if (state == Kestrel::DB_FILE_DAMAGED)
    {
        damagedPath = RevUziProcess::MoveAside(RevUziProcess::LivePath());
        if (damagedPath.empty())
        {
            error = Tr(QT_TRANSLATE_NOOP("QObject", "The database cannot be read and cannot be moved aside: %1"))
                        .arg(Native(live));
            return START_FAILED;
        }
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CDBProvision::Run] RevUzi.db has no readable version (%s), moved to %s.", message.c_str(),
                 damagedPath.c_str());
        error = Tr(QT_TRANSLATE_NOOP("QObject", "The database cannot be read. It was moved to %1 and can be repaired."))
                    .arg(Native(damagedPath));
        return START_REPAIR;
    }

    if (!RevUziProcess::IsDBExisted())
    {
        QString replaceError;
        if (!RevUziProcess::Replace(replaceError))
        {
            if (DBMaintainFile::Exists(RevUziProcess::WorkPath()))
            {
                notice = replaceError;
            }
            if (!RevUziProcess::CopyBenchmarkDB(error))
            {
                return START_FAILED;
            }
        }
    }
    else
    {
        if (!RevUziProcess::IsDBWriteable())
        {
            // The path follows the sentence directly.
            error = Tr(QT_TRANSLATE_NOOP("QObject", "Database is not existed or read only.")) +
                    Native(RevUziProcess::LivePath());
            return START_FAILED;
        }
        if (RevUziProcess::IsNeedToReplace() && !RevUziProcess::Replace(error))
        {
            return START_FAILED;
        }
    }

    if (RevUziProcess::IsDBExpired())
    {
        QString upgradeError;
        bool upgraded = upgrade ? upgrade(upgradeError) : RevUziProcess::UpdateDB(upgradeError);
        if (!upgraded)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "%s", upgradeError.toLocal8Bit().constData());
            error = upgradeError;
            return START_FAILED;
        }
    }
    if (notice.isEmpty() && DBMaintainFile::Exists(RevUziProcess::WorkPath()))
    {
        notice =
            Tr(QT_TRANSLATE_NOOP("QObject",
                                 "The staged database was not used, its version does not match the benchmark database. "
                                 "It is kept at: %1"))
                .arg(Native(RevUziProcess::WorkPath()));
    }

    if (TransportResource::ResourceProcess::IsNeedToReplace() && !TransportResource::ResourceProcess::Replace(error))
    {
        return START_FAILED;
    }
    return START_OK;
}
