#pragma once
// Provisioning of the main database "RevUzi.db" and the resource database "ResourceSys.db" from
// the shipped template, staging of imported files, the upgrade through the database tool and the
// repair through the sqlite3 shell. Every operation is static, answers a bool and, where the user
// must see a reason, sets a translated text (context QObject); none throws.
//
// Version probes open the file read-only (trusted schema off, a deadline, regular files only) and
// tell a missing or empty file from a busy one and from a damaged one: a damaged file is moved
// aside under a dated name, never deleted. Every database file written here is owner-only (0600)
// and goes in place by a rename inside its folder.
//
// Threads: every operation runs on the calling thread and holds no lock (start-up on the GUI
// thread, UpdateDB on the upgrade thread, the import operations on the import thread). The two
// time bounds are atomics, set by tests before they start anything.

#include <QString>
#include <QStringList>

#include <atomic>
#include <string>

extern const std::string strBenchmarkDB;  // "RevUzi.db.benchmark"
extern const std::string strMaintain;     // "maintain/"

// Runs the external database tool (DBToolName of "Setup.xml", a file of the program folder).
class CDBToolRunner
{
public:
    static const int DefaultTimeoutMs = 30000;

    // Bytes of the tool's error output kept for said (its end).
    static const int MaxSaidBytes = 2000;

    // The tool's exit code; 0 when it cannot be started (or its name is refused) or has not ended
    // within timeoutMs, in which case it is killed. said, when given, receives what the tool wrote
    // to its error output (its last MaxSaidBytes bytes, trimmed).
    static int Run(const QStringList& args, int timeoutMs, QString* said = nullptr);
    static int Run(const QStringList& args) { return Run(args, TimeoutMs()); }
    // The bound of every tool and shell run.
    static int TimeoutMs() { return s_timeoutMs.load(); }
    static void SetTimeoutMs(int milliseconds) { s_timeoutMs.store(milliseconds); }
    // The setting used as a file name only: not empty, no folder separator, not "." or "..".
    static bool IsPlainFileName(const QString& name);
    // The program folder followed by the tool's name; empty when the name is refused.
    static QString ToolPath();

private:
    static std::atomic<int> s_timeoutMs;
};

class RevUziProcess
{
public:
    static const std::string strRepairDBName;  // "RevUzi.db.repair.bak"
    static const std::string strRepairScript;  // "RevUzi.db.repair.sql"
    // The live file an upgrade replaced stays beside it as "RevUzi.db.<yyyyMMdd-HHmmss>" followed
    // by this suffix (".before-upgrade"); the client never removes it.
    static const std::string strBeforeUpgradeSuffix;

    static bool IsDBExisted();
    static bool IsDBWriteable();
    static bool CopyBenchmarkDB(QString& error);
    static bool IsNeedToReplace();
    static bool Replace(QString& error);
    static bool IsDBExpired();
    // Fills a copy of the template from RevUzi.db with the database tool. A tool failure (its exit
    // code and its own reason in error) leaves RevUzi.db untouched. On success the previous file
    // stays under its dated name (strBeforeUpgradeSuffix) and the upgraded one takes the live name
    // by one rename.
    static bool UpdateDB(QString& error);
    static bool IsDB(const QString& path);
    // Stages the picked main database as the work copy: the database tool transfers it into a
    // fresh copy of the template (an older one upgraded with "-level=1", one of the template's
    // version with "-level=0"), so nothing of the file's own schema is staged.
    static bool Import(QString& error, const QString& path);
    static bool ImportMDB(QString& error, const QString& path);
    // Rebuilds RevUzi.db through a text dump into a fresh "RevUzi.db.repair.bak"; true when both
    // shell runs ended cleanly and the rebuilt file has a readable version. The rebuilt file goes
    // in place at the next start (PutRepairInPlace).
    static bool RepairDBDiskImage(QString& error);
    // The same for a damaged file that the start-up moved aside.
    static bool RepairDBDiskImage(QString& error, const std::string& damagedPath);
    // A rebuilt file waiting from an earlier repair becomes RevUzi.db; the file it replaces is kept
    // under a dated name. True when nothing waits or it went in place.
    static bool PutRepairInPlace(QString& error);

    // Moves a file aside in its folder under a dated name; the new path, or empty on failure.
    static std::string MoveAside(const std::string& path);
    // How long a version probe waits for another connection's lock.
    static void SetBusyTimeoutMs(int milliseconds) { s_busyTimeoutMs.store(milliseconds); }
    static int BusyTimeoutMs() { return s_busyTimeoutMs.load(); }

    // Byte-string paths of the program folder.
    static std::string FileFolder();   // for file operations
    static std::string ProbeFolder();  // for version probes
    static std::string LivePath();
    static std::string WorkPath();
    static std::string TemplatePath();

private:
    static std::atomic<int> s_busyTimeoutMs;
};

namespace TransportResource {
extern const std::string g_cstrResourceMaintain;  // "maintain" and one backslash
extern const std::string g_cstrResourceBackDB;    // "ResourceSys_Back.db"
extern const std::string g_cstrResourceTempDB;    // "ResourceSys_Temp.db"

class ResourceProcess
{
public:
    static bool IsNeedToReplace();
    static bool Replace(QString& error);
    static bool IsDB(const std::string& path);
    static bool IsDB(const QString& path);
    // Stages the picked main database as the work copy: the database tool transfers it into a
    // fresh copy of the template (an older one upgraded with "-level=1", one of the template's
    // version with "-level=0"), so nothing of the file's own schema is staged.
    static bool Import(QString& error, const QString& path);
    // Removes the copy that Import staged.
    static void Unstage();
};
}  // namespace TransportResource

// File helpers shared by the maintenance threads.
namespace DBMaintainFile {
// Copies source to a temporary name beside target, sets 0600 and renames it over target. With
// failIfExists an existing target makes it fail. False on any failure (nothing left behind).
bool CopyOwnerOnly(const std::string& source, const std::string& target, bool failIfExists);
bool Exists(const std::string& path);
// The path as the file system's bytes.
std::string Encode(const QString& path);
}  // namespace DBMaintainFile
