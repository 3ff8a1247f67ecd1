#include "DBProcessThread.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <ctime>

#include "CoreHelper.h"
#include "DBTransfer.h"
#include "FileReplace.h"
#include "LogService.h"
#include "RevUziProcess.h"
#include "TextConvert.h"
#include "osal.h"

namespace {
QString ImportTr(const char* text)
{
    return QCoreApplication::translate("CDBImportThread", text);
}
QString ExportTr(const char* text)
{
    return QCoreApplication::translate("CDBExportThread", text);
}

QString Counter()
{
    return QString::number(static_cast<qlonglong>(std::clock()));
}

void RemoveJobFolder(const QString& folder)
{
    if (!folder.isEmpty())
    {
        Kestrel::DeleteDir(DBMaintainFile::Encode(folder));
    }
}
}  // namespace

bool MakeJobFolder(const QString& path)
{
    return mkdir(DBMaintainFile::Encode(path).c_str(), S_IRWXU) == 0;
}

namespace {
// The errno behind a failed SQLite call on the handle: the system's own when SQLite kept one.
int SystemError(sqlite3* handle, int rc)
{
    const int system = handle != nullptr ? sqlite3_system_errno(handle) : 0;
    if (system != 0)
    {
        return system;
    }
    switch (rc & 0xFF)
    {
        case SQLITE_FULL:
            return ENOSPC;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return EBUSY;
        case SQLITE_READONLY:
            return EROFS;
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return EACCES;
        default:
            return EIO;
    }
}
}  // namespace

bool BackupDatabase(const std::string& source, const std::string& copy, int* error)
{
    int failure = 0;
    int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
    {
        if (error != nullptr)
        {
            *error = errno;
        }
        return false;
    }
    close(fd);
    Kestrel::CSQLite3Conn from;
    sqlite3* to = nullptr;
    bool done = false;
    try
    {
        Kestrel::OpenReadOnly(from, source);
        int rc = sqlite3_open_v2(copy.c_str(), &to, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK)
        {
            sqlite3_backup* backup = sqlite3_backup_init(to, "main", from.m_pDB, "main");
            if (backup != nullptr)
            {
                // All pages in one step: the copy is one consistent snapshot of the source.
                uint32_t deadline = OSAL_GetTimeTick() + static_cast<uint32_t>(CDBToolRunner::TimeoutMs());
                while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED)
                {
                    if (static_cast<int32_t>(OSAL_GetTimeTick() - deadline) > 0)
                    {
                        break;
                    }
                    sqlite3_sleep(5);
                }
                done = rc == SQLITE_DONE;
                // The step's error reaches the target's handle when the backup is finished.
                sqlite3_backup_finish(backup);
                if (!done)
                {
                    failure = SystemError(to, rc);
                }
            }
            else
            {
                failure = SystemError(to, sqlite3_errcode(to));
            }
        }
        else
        {
            failure = SystemError(to, rc);
        }
    }
    catch (const Kestrel::CSQlite3Error& caught)
    {
        done = false;
        failure = SystemError(nullptr, caught.m_iErrorCode);
    }
    sqlite3_close(to);
    from.Close();
    if (!done)
    {
        OSAL_DeleteFile(copy.c_str());
        if (error != nullptr)
        {
            *error = failure != 0 ? failure : EIO;
        }
    }
    return done;
}

// ---- CBaseProcessThread --------------------------------------------------------------------------

CBaseProcessThread::CBaseProcessThread() : QThread(nullptr) {}

CBaseProcessThread::~CBaseProcessThread()
{
    wait();
}

void CBaseProcessThread::Reset() const
{
    m_strErrorMsg.clear();
    m_bSuccess = true;
}

void CBaseProcessThread::run()
{
    Process();
    emit SignalStopThread();
}

// ---- CUpdateNeySysThread ---------------------------------------------------------------------------

bool CUpdateNeySysThread::Process()
{
    QString error;
    if (RevUziProcess::UpdateDB(error))
    {
        Reset();
    }
    else
    {
        m_strErrorMsg = error;
        m_bSuccess = false;
    }
    return m_bSuccess;
}

// ---- CDBImportThread -----------------------------------------------------------------------------------

CDBImportThread::CDBImportThread(const QVector<QString>& files) : m_vecDBFiles(files) {}

CDBImportThread::CDBImportThread(const QString& archive) : m_strArchivePath(archive) {}

bool CDBImportThread::IsLiveDatabase(const QString& path)
{
    QFileInfo chosen(path);
    QString chosenPath = chosen.exists() ? chosen.canonicalFilePath() : chosen.absoluteFilePath();
    for (const char* name : {"RevUzi.db", "ResourceSys.db"})
    {
        QFileInfo live(qKestrel::GetTargetPath() + QLatin1String(name));
        QString livePath = live.exists() ? live.canonicalFilePath() : live.absoluteFilePath();
        if (chosenPath.compare(livePath, Qt::CaseInsensitive) == 0 ||
            chosen.absoluteFilePath().compare(live.absoluteFilePath(), Qt::CaseInsensitive) == 0)
        {
            return true;
        }
    }
    return false;
}

bool CDBImportThread::Process()
{
    QVector<QString> files;
    QString folder;
    if (!m_strArchivePath.isEmpty())
    {
        if (!m_strArchivePath.endsWith(QLatin1String(".zip"), Qt::CaseSensitive))
        {
            m_strErrorMsg = ImportTr(QT_TRANSLATE_NOOP("CDBImportThread", "Invalid parameters: ")) + m_strArchivePath;
            m_bSuccess = false;
            return false;
        }
        QString name = m_strArchivePath + QLatin1Char('.') + Counter();
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
        {
            name = m_strArchivePath + QLatin1Char('.') + Counter();
        }
        // The folder is made here, fresh and private, so the tool never unpacks into a folder
        // that someone else prepared.
        int code = 0;
        if (MakeJobFolder(name))
        {
            folder = name;
            code = CDBToolRunner::Run({QStringLiteral("-decompress"), m_strArchivePath, folder});
        }
        if (code != 1)
        {
            RemoveJobFolder(folder);
            m_strErrorMsg = ImportTr(QT_TRANSLATE_NOOP(
                                "CDBImportThread",
                                "Failed to import the database, failed to decompress database files. Error Code: ")) +
                            QString::number(code);
            m_bSuccess = false;
            return false;
        }
        const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("*.db"), QStringLiteral("*.mdb")},
                                       QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries)
        {
            files.push_back(entry.filePath());
        }
    }
    else if (m_vecDBFiles.isEmpty())
    {
        m_strErrorMsg = ImportTr(QT_TRANSLATE_NOOP("CDBImportThread", "No imported database. "));
        m_bSuccess = false;
        return false;
    }
    else
    {
        files = m_vecDBFiles;
    }

    QString error;
    if (ImportDatabaseFromFiles(error, files))
    {
        Reset();
    }
    else
    {
        m_strErrorMsg = error;
        m_bSuccess = false;
    }
    RemoveJobFolder(folder);
    return m_bSuccess;
}

bool CDBImportThread::ImportDatabaseFromFiles(QString& error, const QVector<QString>& files) const
{
    error.clear();
    bool ok = true;
    bool mainDone = false;
    bool resourceDone = false;
    QVector<QString> notImported;

    auto importOne = [&](bool& done, const QString& path, bool (*operation)(QString&, const QString&)) {
        if (done)
        {
            notImported.push_back(path);
            return;
        }
        done = true;
        QString text;
        if (!operation(text, path))
        {
            notImported.push_back(path);
            ok = false;
            error += text;
        }
    };

    for (const QString& path : files)
    {
        int dot = path.lastIndexOf(QLatin1Char('.'));
        QString extension = dot >= 0 ? path.mid(dot + 1) : path;
        if (extension == QLatin1String("mdb"))
        {
            importOne(mainDone, path, &RevUziProcess::ImportMDB);
        }
        else if (RevUziProcess::IsDB(path))
        {
            importOne(mainDone, path, &RevUziProcess::Import);
        }
        else if (TransportResource::ResourceProcess::IsDB(path))
        {
            importOne(resourceDone, path, &TransportResource::ResourceProcess::Import);
        }
        else
        {
            notImported.push_back(path);
            error +=
                ImportTr(QT_TRANSLATE_NOOP("CDBImportThread", "Unrecognized database: ")) + path + QStringLiteral(". ");
            ok = false;
        }
    }

    if (files.isEmpty() || (ok && !mainDone && !resourceDone))
    {
        error = ImportTr(QT_TRANSLATE_NOOP("CDBImportThread", "No files can be imported."));
        ok = false;
    }
    if (ok && mainDone && m_checkStaged)
    {
        const QString refusal = m_checkStaged(RevUziProcess::WorkPath());
        if (!refusal.isEmpty())
        {
            OSAL_DeleteFile(RevUziProcess::WorkPath().c_str());
            if (resourceDone)
            {
                TransportResource::ResourceProcess::Unstage();
            }
            error = refusal;
            ok = false;
        }
    }
    if (!notImported.isEmpty())
    {
        QString list;
        for (const QString& path : notImported)
        {
            list += path + QLatin1Char(';');
        }
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CDBImportThread::Process]Threse files are not imported: %s",
                 list.toLocal8Bit().constData());
    }
    return ok;
}

// ---- CDBExportThread -----------------------------------------------------------------------------------

CDBExportThread::CDBExportThread(const QString& archive) : m_strArchivePath(archive) {}

bool CDBExportThread::Process()
{
    // An archive already there stays until the new one is whole: the database tool writes it
    // beside the old one and renames it over.
    if (QFileInfo(m_strArchivePath).isDir())
    {
        m_strErrorMsg =
            ExportTr(QT_TRANSLATE_NOOP("CDBExportThread", "Failed to export the database, can not operate file. ")) +
            m_strArchivePath;
        m_bSuccess = false;
        return false;
    }
    QString counter = Counter();
    QString folder = m_strArchivePath + QLatin1Char('.') + counter + QLatin1Char('/');
    if (!MakeJobFolder(folder))
    {
        folder = m_strArchivePath + counter + QLatin1Char('/');
        if (!MakeJobFolder(folder))
        {
            const int folderError = errno;
            m_strErrorMsg =
                ExportTr(QT_TRANSLATE_NOOP("CDBExportThread", "Failed to export the database, can not operate dir. ")) +
                folder + QLatin1Char(' ') + qKestrel::WriteFailureText(folderError);
            m_bSuccess = false;
            return false;
        }
    }
    QString copy = folder + QStringLiteral("RevUzi.db");
    QString source = qKestrel::GetTargetPath() + QStringLiteral("RevUzi.db");
    if (!QFileInfo::exists(source))
    {
        RemoveJobFolder(folder);
        m_strErrorMsg = ExportTr(QT_TRANSLATE_NOOP("CDBExportThread",
                                                   "Failed to export the database, database file does not exist. ")) +
                        source;
        m_bSuccess = false;
        return false;
    }
    OSAL_DeleteFile(DBMaintainFile::Encode(copy).c_str());
    int copyError = 0;
    if (!BackupDatabase(DBMaintainFile::Encode(source), DBMaintainFile::Encode(copy), &copyError))
    {
        RemoveJobFolder(folder);
        // The copy is a file of the job's own folder, gone again: the cause is what the user can act on.
        m_strErrorMsg = ExportTr(QT_TRANSLATE_NOOP("CDBExportThread",
                                                   "Failed to export the database, database file are not operated. ")) +
                        qKestrel::WriteFailureText(copyError);
        m_bSuccess = false;
        return false;
    }
    QString said;
    int code =
        CDBToolRunner::Run({QStringLiteral("-compress"), copy, m_strArchivePath}, CDBToolRunner::TimeoutMs(), &said);
    if (code == 1)
    {
        Reset();
    }
    else
    {
        m_strErrorMsg =
            ExportTr(QT_TRANSLATE_NOOP(
                "CDBExportThread", "Failed to export the database, failed to compress database files. Error code: ")) +
            QString::number(code);
        static const QRegularExpression kErrno(QStringLiteral("\\[errno (\\d+)\\]$"));
        const QRegularExpressionMatch system = kErrno.match(said);
        if (system.hasMatch())
        {
            m_strErrorMsg += QLatin1Char(' ') + qKestrel::WriteFailureText(system.captured(1).toInt());
        }
        m_bSuccess = false;
    }
    RemoveJobFolder(folder);
    return m_bSuccess;
}
