#pragma once
// The schema version of a main database: four parts a.b.c.d, stored as one integer in the
// column DatabaseVersion of the defaults row of TCfg_SystemParam.
//
// Threads: CRevUziParser::m_strLastErrorMsg is one process-wide text written without a lock (the
// last failing read wins); everything else is local to the caller.

#include <cstdint>
#include <string>
#include <vector>

#include "Error.h"
#include "SQLite3Conn.h"

namespace Kestrel {
class CRevUziVersion
{
public:
    explicit CRevUziVersion(int value);
    explicit CRevUziVersion(const std::string& text);

    bool IsNull() const { return m_usMajor == 0 && m_usMinor == 0 && m_usRevision == 0 && m_usBuild == 0; }
    std::string ToString() const;

    uint16_t m_usMajor = 0;
    uint16_t m_usMinor = 0;
    uint16_t m_usRevision = 0;
    uint16_t m_usBuild = 0;
};

bool operator==(const CRevUziVersion& a, const CRevUziVersion& b);
bool operator!=(const CRevUziVersion& a, const CRevUziVersion& b);
bool operator<(const CRevUziVersion& a, const CRevUziVersion& b);

class CRevUziParser
{
public:
    // 0.0.0.0 and m_strLastErrorMsg set on any failure; never throws a database error.
    static CRevUziVersion GetVersion(const std::string& path);
    // Throws CSQlite3Error when the query fails; 0.0.0.0 when there is no defaults row.
    static CRevUziVersion GetVersion(CSQLite3Conn& conn);

    static std::string m_strLastErrorMsg;
};

class CDBApp : public CBaseErrorCode
{
public:
    // The raw DatabaseVersion of the file, or -1 with the error state set.
    int GetDBVersion(const std::string& path);
    // The same over an open connection; a failing query throws CSQlite3Error.
    int GetDBVersion(CSQLite3Conn& conn);

    // Data transfer between database versions (DBTransfer.cpp). Each operation opens its own
    // connections on the caller's thread and takes no lock.
    bool ImportData(const std::string& source, const std::string& target, unsigned int level);
    bool Compare(const std::string& a, const std::string& b);
    bool ChangeDefaultSysPath(const std::string& path, const std::string& base);

    void GetTableNames(std::vector<std::string>& names, CSQLite3Conn& conn);
    void ExcludedByLevel(std::vector<std::string>& names, unsigned int level);
    int ClearDataOfTables(CSQLite3Conn& target, const std::vector<std::string>& names);
    int ImportDataOfTables(CSQLite3Conn& source, CSQLite3Conn& target, const std::vector<std::string>& names);
    bool ImportSystemParam(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv);
    bool ImportRecordSchedule(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv);
    bool ImportSnapshotFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv);
    bool ImportClipFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv);
    bool ImportLogOperation(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv);
    bool ImportUserPermission(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv);
    void ImportDataOfSingle(CSQLite3Conn& source, CSQLite3Conn& target, const std::string& table,
                            const std::string& query);

    // The bound of all reads of a source file by ImportData and of both files by Compare, counted
    // from their opening (tests shorten it).
    void SetReadDeadlineMs(int milliseconds) { m_iReadDeadlineMs = milliseconds; }

    std::string m_strErrorMsg;

private:
    int m_iReadDeadlineMs = CSQLite3Conn::ForeignReadMs;
};
}  // namespace Kestrel
