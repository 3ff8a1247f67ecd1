#pragma once
// One-off worker threads of the long database jobs: the upgrade at start-up, the import of an
// archive or of database files, and the export of the main database into an archive.
//
// Threads: the caller (GUI thread) constructs the object, connects SignalStopThread (emitted on
// the worker thread, delivered queued), starts it, and reads m_bSuccess and m_strErrorMsg only
// after the signal has arrived; Process runs on the worker thread. The destructor waits for the
// thread to end.

#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>
#include <string>

class CBaseProcessThread : public QThread
{
    Q_OBJECT

public:
    CBaseProcessThread();
    ~CBaseProcessThread() override;

    // Empties the text and marks success.
    void Reset() const;

    mutable std::atomic<bool> m_bSuccess{false};
    mutable QString m_strErrorMsg;

signals:
    void SignalStopThread();

protected:
    void run() override;
    virtual bool Process() = 0;
};

class CUpdateNeySysThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    CUpdateNeySysThread() = default;

protected:
    bool Process() override;
};

class CDBImportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBImportThread(const QVector<QString>& files);
    explicit CDBImportThread(const QString& archive);

    bool ImportDatabaseFromFiles(QString& error, const QVector<QString>& files) const;
    // True for the live "RevUzi.db" or "ResourceSys.db" of the program folder (without regard
    // to case), which the import command refuses before any thread starts.
    static bool IsLiveDatabase(const QString& path);

    QVector<QString> m_vecDBFiles;
    QString m_strArchivePath;
    // Set before start; runs on the worker on the main database this import staged, before the
    // import is accepted. A text that is not empty refuses the import: it becomes the error, and
    // every file the import staged is removed, so the next start keeps the current databases.
    std::function<QString(const std::string& staged)> m_checkStaged;

protected:
    bool Process() override;
};

class CDBExportThread : public CBaseProcessThread
{
    Q_OBJECT

public:
    explicit CDBExportThread(const QString& archive);

    QString m_strArchivePath;

protected:
    bool Process() override;
};

// A folder beside the archive for one job: the archive path, the separator and the process's
// processor-time counter, created fresh and owner-only. False when it cannot be made.
bool MakeJobFolder(const QString& path);
// A consistent copy of a database in use (SQLite's online backup), owner-only. On failure no copy
// is left and *error (when given) holds the errno of the cause (ENOSPC for a full disk).
bool BackupDatabase(const std::string& source, const std::string& copy, int* error = nullptr);
