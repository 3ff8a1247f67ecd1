#include "RevUziProcess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>

#include "BaseProcess.h"
#include "ClientConfigMgr.h"
#include "CoreHelper.h"
#include "DBTransfer.h"
#include "LogService.h"
#include "RevUziVersion.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "osal.h"

const std::string strBenchmarkDB = "RevUzi.db.benchmark";
const std::string strMaintain = "maintain/";
const std::string RevUziProcess::strRepairDBName = "RevUzi.db.repair.bak";
const std::string RevUziProcess::strRepairScript = "RevUzi.db.repair.sql";
const std::string RevUziProcess::strBeforeUpgradeSuffix = ".before-upgrade";
std::atomic<int> CDBToolRunner::s_timeoutMs(CDBToolRunner::DefaultTimeoutMs);
std::atomic<int> RevUziProcess::s_busyTimeoutMs(Kestrel::CSQLite3Conn::BusyTimeoutMs);

namespace TransportResource {
const std::string g_cstrResourceMaintain = "maintain\\";
const std::string g_cstrResourceBackDB = "ResourceSys_Back.db";
const std::string g_cstrResourceTempDB = "ResourceSys_Temp.db";
}  // namespace TransportResource

namespace {
const char kChmodLog[] = "[RevUziProcess::CopyBenchmarkDB] Unable to chmod the database file--RevUzi.db.";

QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString Native(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<int>(bytes.size()));
}

struct Probe
{
    Kestrel::DBFileState state = Kestrel::DB_FILE_MISSING;
    int value = 0;
    std::string message;

    bool Readable() const { return state == Kestrel::DB_FILE_READABLE; }
    Kestrel::CRevUziVersion Version() const { return Kestrel::CRevUziVersion(Readable() ? value : 0); }
};

Probe ProbeFile(const std::string& path)
{
    Probe probe;
    probe.state = Kestrel::ProbeDBVersion(path, probe.value, probe.message, RevUziProcess::BusyTimeoutMs());
    return probe;
}

// A file whose version cannot be read: an empty one is removed, a damaged one moved aside.
void SetAsideUnreadable(const std::string& path, const Probe& probe)
{
    if (probe.state == Kestrel::DB_FILE_EMPTY)
    {
        OSAL_DeleteFile(path.c_str());
    }
    else if (probe.state == Kestrel::DB_FILE_DAMAGED)
    {
        std::string moved = RevUziProcess::MoveAside(path);
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[RevUziProcess] %s has no readable version (%s), moved to %s.",
                 path.c_str(), probe.message.c_str(), moved.empty() ? "nowhere" : moved.c_str());
    }
}

void SetLiveMode(const std::string& path)
{
    if (!Kestrel::SetOwnerOnly(path))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "%s", kChmodLog);
    }
}

// The dot-command argument in double quotes with C escapes, as the shell reads it back.
QString ShellQuote(const std::string& path)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : Native(path))
    {
        switch (c.unicode())
        {
            case '\\':
                quoted += QStringLiteral("\\\\");
                break;
            case '"':
                quoted += QStringLiteral("\\\"");
                break;
            case '\n':
                quoted += QStringLiteral("\\n");
                break;
            case '\r':
                quoted += QStringLiteral("\\r");
                break;
            case '\t':
                quoted += QStringLiteral("\\t");
                break;
            default:
                quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

// One run of the sqlite3 shell on database with the given input; true when it started, ended
// within the bound and exited with 0. Files it creates are owner-only.
bool RunShell(const std::string& database, const QString& input, bool& started)
{
    QProcess shell;
    shell.setChildProcessModifier([] { umask(077); });
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    shell.start(QStringLiteral("sqlite3"), QStringList{Native(database)}, QIODevice::ReadWrite);
    started = shell.waitForStarted(CDBToolRunner::TimeoutMs());
    if (!started)
    {
        return false;
    }
    shell.write(input.toLocal8Bit());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(CDBToolRunner::TimeoutMs()))
    {
        shell.kill();
        shell.waitForFinished(1000);
        return false;
    }
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

bool RenameInto(const std::string& from, const std::string& to)
{
    return OSAL_RenameFile(from.c_str(), to.c_str()) == 0;
}

// The failure text of a tool run: the text and the exit code, then the tool's own reason.
QString ToolFailure(const char* text, int code, const QString& said)
{
    QString error = Tr(text) + QStringLiteral(" %1").arg(code);
    if (!said.isEmpty())
    {
        error += QLatin1Char('\n') + said;
    }
    return error;
}

// path + "." + the local time + suffix, with "-<n>" before the suffix when taken; empty when no free
// name is found.
std::string DatedName(const std::string& path, const std::string& suffix)
{
    std::string stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::string name = path + "." + stamp + suffix;
    for (int n = 2; DBMaintainFile::Exists(name) && n < 1000; ++n)
    {
        name = path + "." + stamp + "-" + std::to_string(n) + suffix;
    }
    return DBMaintainFile::Exists(name) ? std::string() : name;
}

// The live file under a dated name too (a second link, else a copy), so that replacing the live
// name leaves it whole. The dated path, or empty on failure.
std::string KeepPrevious(const std::string& live)
{
    std::string kept = DatedName(live, RevUziProcess::strBeforeUpgradeSuffix);
    if (kept.empty())
    {
        return kept;
    }
    if (::link(live.c_str(), kept.c_str()) == 0 || DBMaintainFile::CopyOwnerOnly(live, kept, true))
    {
        return kept;
    }
    return std::string();
}
}  // namespace

// ---- file helpers ---------------------------------------------------------------------------------

namespace DBMaintainFile {
bool Exists(const std::string& path)
{
    return OSAL_AccessFile(path.c_str(), OSAL_ACCESS_EXISTS) != -1;
}

std::string Encode(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool CopyOwnerOnly(const std::string& source, const std::string& target, bool failIfExists)
{
    if (failIfExists && Exists(target))
    {
        return false;
    }
    std::string part = target + ".part";
    OSAL_DeleteFile(part.c_str());
    if (OSAL_CopyFile(source.c_str(), part.c_str(), 1) != 0)
    {
        OSAL_DeleteFile(part.c_str());
        return false;
    }
    if (!Kestrel::SetOwnerOnly(part) || !RenameInto(part, target))
    {
        OSAL_DeleteFile(part.c_str());
        return false;
    }
    return true;
}
}  // namespace DBMaintainFile

// ---- the database tool ------------------------------------------------------------------------------

bool CDBToolRunner::IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString CDBToolRunner::ToolPath()
{
    const QString& name = Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetDBToolName();
    if (!IsPlainFileName(name))
    {
        return QString();
    }
    return qKestrel::GetTargetPath() + name;
}

int CDBToolRunner::Run(const QStringList& args, int timeoutMs, QString* said)
{
    if (said != nullptr)
    {
        said->clear();
    }
    QString program = ToolPath();
    if (program.isEmpty())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CDBToolRunner::Run] The database tool name is refused.");
        return 0;
    }
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    if (said == nullptr)
    {
        tool.setStandardErrorFile(QProcess::nullDevice());
    }
    tool.start(program, args, QIODevice::ReadWrite);
    if (!tool.waitForStarted(timeoutMs))
    {
        return 0;
    }
    tool.closeWriteChannel();
    if (!tool.waitForFinished(timeoutMs))
    {
        tool.kill();
        tool.waitForFinished(1000);
        return 0;
    }
    if (said != nullptr)
    {
        QByteArray text = tool.readAllStandardError().trimmed();
        if (text.size() > MaxSaidBytes)
        {
            text = text.right(MaxSaidBytes);
        }
        *said = QString::fromLocal8Bit(text);
    }
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : 0;
}

// ---- RevUziProcess ----------------------------------------------------------------------------------

std::string RevUziProcess::FileFolder()
{
    return Kestrel::GetCurExeDir();
}
std::string RevUziProcess::ProbeFolder()
{
    return Kestrel::CBaseProcess::GetDBFolder();
}
std::string RevUziProcess::LivePath()
{
    return FileFolder() + "RevUzi.db";
}
std::string RevUziProcess::WorkPath()
{
    return FileFolder() + strMaintain + "RevUzi.db";
}
std::string RevUziProcess::TemplatePath()
{
    return FileFolder() + strMaintain + strBenchmarkDB;
}

std::string RevUziProcess::MoveAside(const std::string& path)
{
    std::string moved = DatedName(path, ".damaged");
    return !moved.empty() && RenameInto(path, moved) ? moved : std::string();
}

bool RevUziProcess::IsDBExisted()
{
    std::string live = ProbeFolder() + "RevUzi.db";
    Probe probe = ProbeFile(live);
    if (probe.state == Kestrel::DB_FILE_BUSY)
    {
        return true;
    }
    if (!probe.Readable())
    {
        SetAsideUnreadable(live, probe);
        return false;
    }
    return DBMaintainFile::Exists(LivePath());
}

bool RevUziProcess::IsDBWriteable()
{
    return OSAL_AccessFile(LivePath().c_str(), OSAL_ACCESS_WRITE) != -1;
}

bool RevUziProcess::CopyBenchmarkDB(QString& error)
{
    if (!ProbeFile(ProbeFolder() + strMaintain + strBenchmarkDB).Readable())
    {
        error =
            Tr(QT_TRANSLATE_NOOP("QObject", "Failed to copy benchmark database, benchmark database is not existed."));
        return false;
    }
    if (!DBMaintainFile::CopyOwnerOnly(TemplatePath(), LivePath(), false))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to copy benchmark database, unable to copy database."));
        return false;
    }
    SetLiveMode(LivePath());
    return true;
}

bool RevUziProcess::IsNeedToReplace()
{
    std::string templ = ProbeFolder() + strMaintain + strBenchmarkDB;
    std::string work = ProbeFolder() + strMaintain + "RevUzi.db";
    Probe templateProbe = ProbeFile(templ);
    Probe workProbe = ProbeFile(work);
    if (!workProbe.Readable())
    {
        SetAsideUnreadable(work, workProbe);
    }
    if (!templateProbe.Readable())
    {
        SetAsideUnreadable(templ, templateProbe);
    }
    return templateProbe.Readable() && workProbe.Readable() && workProbe.Version() == templateProbe.Version();
}

bool RevUziProcess::Replace(QString& error)
{
    Probe templateProbe = ProbeFile(ProbeFolder() + strMaintain + strBenchmarkDB);
    Probe workProbe = ProbeFile(ProbeFolder() + strMaintain + "RevUzi.db");
    if (workProbe.state == Kestrel::DB_FILE_MISSING)
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to replace database, unable to copy database."));
        return false;
    }
    // Only a copy of the template's version goes live; an older one is upgraded right after it.
    bool usable = workProbe.Readable() && templateProbe.Readable() && !(templateProbe.Version() < workProbe.Version());
    if (!usable)
    {
        if (!workProbe.Readable() && workProbe.state != Kestrel::DB_FILE_BUSY)
        {
            SetAsideUnreadable(ProbeFolder() + strMaintain + "RevUzi.db", workProbe);
        }
        error =
            Tr(QT_TRANSLATE_NOOP("QObject",
                                 "The staged database was not used, its version does not match the benchmark database. "
                                 "It is kept at: %1"))
                .arg(Native(WorkPath()));
        return false;
    }
    Probe liveProbe = ProbeFile(ProbeFolder() + "RevUzi.db");
    if (liveProbe.state == Kestrel::DB_FILE_DAMAGED && MoveAside(LivePath()).empty())
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to replace database, unable to copy database."));
        return false;
    }
    if (!Kestrel::SetOwnerOnly(WorkPath()) || !RenameInto(WorkPath(), LivePath()))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to replace database, unable to copy database."));
        return false;
    }
    SetLiveMode(LivePath());
    return true;
}

bool RevUziProcess::IsDBExpired()
{
    std::string templ = ProbeFolder() + strMaintain + strBenchmarkDB;
    std::string live = ProbeFolder() + "RevUzi.db";
    Probe templateProbe = ProbeFile(templ);
    if (!templateProbe.Readable())
    {
        SetAsideUnreadable(templ, templateProbe);
    }
    Probe liveProbe = ProbeFile(live);
    if (!liveProbe.Readable() && liveProbe.state != Kestrel::DB_FILE_BUSY)
    {
        SetAsideUnreadable(live, liveProbe);
    }
    return templateProbe.Readable() && liveProbe.Readable() && liveProbe.Version() < templateProbe.Version();
}

bool RevUziProcess::UpdateDB(QString& error)
{
    // Versions first: nothing is staged for a live database that needs no upgrade.
    Probe templateProbe = ProbeFile(ProbeFolder() + strMaintain + strBenchmarkDB);
    Probe liveProbe = ProbeFile(ProbeFolder() + "RevUzi.db");
    if (!templateProbe.Readable() || !liveProbe.Readable() || !(liveProbe.Version() < templateProbe.Version()))
    {
        return false;
    }
    OSAL_DeleteFile(WorkPath().c_str());
    if (!DBMaintainFile::CopyOwnerOnly(TemplatePath(), WorkPath(), true))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to upgrade database, unable to copy database."));
        return false;
    }
    QString said;
    int code = CDBToolRunner::Run(
        {QStringLiteral("-update"), QStringLiteral("-level=1"), Native(LivePath()), Native(WorkPath())},
        CDBToolRunner::TimeoutMs(), &said);
    if (code != 1)
    {
        error = ToolFailure("Failed to upgrade database, error code:", code, said);
        OSAL_DeleteFile(WorkPath().c_str());
        return false;
    }
    Probe result = ProbeFile(ProbeFolder() + strMaintain + "RevUzi.db");
    if (!result.Readable() || result.Version() != templateProbe.Version())
    {
        error =
            Tr(QT_TRANSLATE_NOOP("QObject",
                                 "The staged database was not used, its version does not match the benchmark database. "
                                 "It is kept at: %1"))
                .arg(Native(WorkPath()));
        return false;
    }
    // The previous file stays under a dated name; one rename then replaces the live name.
    std::string kept = KeepPrevious(LivePath());
    if (kept.empty())
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to upgrade database, unable to copy database."));
        OSAL_DeleteFile(WorkPath().c_str());
        return false;
    }
    if (!RenameInto(WorkPath(), LivePath()))
    {
        OSAL_DeleteFile(kept.c_str());  // a second name of the live file, which is unchanged
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to upgrade database, unable to copy database."));
        return false;
    }
    Kestrel::SetOwnerOnly(LivePath());
    WriteLog(LOG_INF, __FILE__, __LINE__, "[RevUziProcess::UpdateDB] The database before the upgrade is kept at %s.",
             kept.c_str());
    return true;
}

bool RevUziProcess::IsDB(const QString& path)
{
    return ProbeFile(path.toUtf8().toStdString()).Readable();
}

bool RevUziProcess::Import(QString& error, const QString& path)
{
    Probe templateProbe = ProbeFile(ProbeFolder() + strMaintain + strBenchmarkDB);
    Probe fileProbe = ProbeFile(path.toUtf8().toStdString());
    if (!fileProbe.Readable())
    {
        error = Tr(QT_TRANSLATE_NOOP(
                    "QObject", "Failed to import database, the database version is NOT valid. The database pathe: ")) +
                path + QStringLiteral(".");
        return false;
    }
    if (templateProbe.Version() < fileProbe.Version())
    {
        error = Tr(QT_TRANSLATE_NOOP(
            "QObject", "Failed to import database, the database version is higher than the benchmark database."));
        return false;
    }
    // Every accepted file is transferred into a fresh copy of the template, so nothing of its own
    // schema (views, triggers) is staged. A file of the template's version keeps all its logs.
    const QString level =
        fileProbe.Version() < templateProbe.Version() ? QStringLiteral("-level=1") : QStringLiteral("-level=0");
    OSAL_DeleteFile(WorkPath().c_str());
    if (!DBMaintainFile::CopyOwnerOnly(TemplatePath(), WorkPath(), true))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to import database, unable to copy database."));
        return false;
    }
    QString said;
    int code = CDBToolRunner::Run({QStringLiteral("-update"), level, path, Native(WorkPath())},
                                  CDBToolRunner::TimeoutMs(), &said);
    if (code == 1)
    {
        return true;
    }
    error = ToolFailure("Failed to import database, error code:", code, said);
    OSAL_DeleteFile(WorkPath().c_str());
    return false;
}

bool RevUziProcess::ImportMDB(QString& error, const QString& path)
{
    OSAL_DeleteFile(WorkPath().c_str());
    if (!DBMaintainFile::CopyOwnerOnly(TemplatePath(), WorkPath(), true))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to import database, unable to copy database."));
        return false;
    }
    int code = CDBToolRunner::Run({QStringLiteral("-fromwren"), path, Native(WorkPath())});
    if (code == 1)
    {
        return true;
    }
    error =
        Tr(QT_TRANSLATE_NOOP("QObject", "Failed to import database, error code:")) + QStringLiteral(" %1").arg(code);
    OSAL_DeleteFile(WorkPath().c_str());
    return false;
}

bool RevUziProcess::RepairDBDiskImage(QString& error)
{
    return RepairDBDiskImage(error, LivePath());
}

bool RevUziProcess::RepairDBDiskImage(QString& error, const std::string& damagedPath)
{
    std::string dump = FileFolder() + strRepairScript;
    std::string rebuilt = FileFolder() + strRepairDBName;
    // A rebuild always starts from nothing: a leftover file would mix old rows in.
    OSAL_DeleteFile(dump.c_str());
    OSAL_DeleteFile(rebuilt.c_str());

    bool started = false;
    bool dumped =
        RunShell(damagedPath, QStringLiteral(".output ") + ShellQuote(dump) + QStringLiteral("\n.dump\n"), started);
    if (!started)
    {
        OSAL_DeleteFile(dump.c_str());
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Requires the application to repair a database."));
        return false;
    }
    bool read = false;
    if (dumped)
    {
        read = RunShell(rebuilt, QStringLiteral(".read ") + ShellQuote(dump) + QStringLiteral("\n"), started);
        if (!started)
        {
            OSAL_DeleteFile(dump.c_str());
            OSAL_DeleteFile(rebuilt.c_str());
            error = Tr(QT_TRANSLATE_NOOP("QObject", "Requires the application to repair a database."));
            return false;
        }
    }
    OSAL_DeleteFile(dump.c_str());
    if (!dumped || !read || !ProbeFile(rebuilt).Readable())
    {
        OSAL_DeleteFile(rebuilt.c_str());
        error =
            Tr(QT_TRANSLATE_NOOP("QObject", "Failed to repair the database, the damaged database cannot be rebuilt."));
        return false;
    }
    Kestrel::SetOwnerOnly(rebuilt);
    return true;
}

bool RevUziProcess::PutRepairInPlace(QString& error)
{
    std::string rebuilt = FileFolder() + strRepairDBName;
    if (!DBMaintainFile::Exists(rebuilt))
    {
        return true;
    }
    if (!ProbeFile(rebuilt).Readable())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[RevUziProcess::PutRepairInPlace] %s has no readable version, removed.",
                 rebuilt.c_str());
        OSAL_DeleteFile(rebuilt.c_str());
        return true;
    }
    if (DBMaintainFile::Exists(LivePath()) && MoveAside(LivePath()).empty())
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to replace database, unable to copy database."));
        return false;
    }
    if (!RenameInto(rebuilt, LivePath()))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to replace database, unable to copy database."));
        return false;
    }
    SetLiveMode(LivePath());
    return true;
}

// ---- TransportResource::ResourceProcess -----------------------------------------------------------

namespace TransportResource {
namespace {
std::string BackPath()
{
    return RevUziProcess::FileFolder() + g_cstrResourceMaintain + g_cstrResourceBackDB;
}
std::string TempPath()
{
    return RevUziProcess::FileFolder() + g_cstrResourceMaintain + g_cstrResourceTempDB;
}
}  // namespace

bool ResourceProcess::IsNeedToReplace()
{
    if (!DBMaintainFile::Exists(BackPath()))
    {
        return false;
    }
    if (!DBMaintainFile::CopyOwnerOnly(BackPath(), TempPath(), false))
    {
        return false;
    }
    if (IsDB(TempPath()))
    {
        return true;
    }
    OSAL_DeleteFile(BackPath().c_str());
    return false;
}

bool ResourceProcess::IsDB(const std::string& path)
{
    Kestrel::CSQLite3Conn conn;
    try
    {
        Kestrel::OpenReadOnly(conn, path);
        Kestrel::CSQLite3Recordset rs;
        bool found = false;
        if (conn.Execute("select name from sqlite_master", rs))
        {
            while (!rs.m_bEOF && !found)
            {
                found = rs.GetString(0) == "TMatrix";
                rs.Next();
            }
        }
        rs.Detach();
        conn.Close();
        return found;
    }
    catch (const Kestrel::CSQlite3Error&)
    {
        conn.Close();
        return false;
    }
}

bool ResourceProcess::IsDB(const QString& path)
{
    return IsDB(path.toUtf8().toStdString());
}

bool ResourceProcess::Replace(QString& error)
{
    if (!DBMaintainFile::CopyOwnerOnly(BackPath(), RevUziProcess::FileFolder() + "ResourceSys.db", false))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to replace database, unable to copy database."));
        return false;
    }
    OSAL_DeleteFile(BackPath().c_str());
    return true;
}

bool ResourceProcess::Import(QString& error, const QString& path)
{
    if (!DBMaintainFile::CopyOwnerOnly(DBMaintainFile::Encode(path), BackPath(), false))
    {
        error = Tr(QT_TRANSLATE_NOOP("QObject", "Failed to import database, unable to copy database."));
        OSAL_DeleteFile(BackPath().c_str());
        return false;
    }
    return true;
}

void ResourceProcess::Unstage()
{
    OSAL_DeleteFile(BackPath().c_str());
}
}  // namespace TransportResource
