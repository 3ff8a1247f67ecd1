#pragma once
// Helpers of the transfer between database versions (CDBApp::ImportData and its steps, declared in
// RevUziVersion.h) that the provisioning shares: read-only opening of a database file that comes
// from outside, identifier quoting and a version probe that tells why a version cannot be read.
//
// Threads: every function runs on the caller's thread with its own connection; no shared state.

#include <string>

#include "SQLite3Conn.h"

namespace Kestrel {
// Integer forms of the versions at which the stored data changed.
const int kDBVersion_1_0_0_9999 = 100009999;
const int kDBVersion_1_0_1_0 = 100010000;
const int kDBVersion_1_0_1_9999 = 100019999;

// Opens an existing regular file read-only with CSQLite3Conn::ApplyDefaults, so that nothing in
// the file's own schema (views, triggers) can call functions or write, and bounds all its reads
// by deadlineMs from now; never creates the file. Anything but a regular file (a FIFO, a device,
// a folder) is refused before it is opened. Throws CSQlite3Error like CSQLite3Conn::Open.
void OpenReadOnly(CSQLite3Conn& conn, const std::string& path, int deadlineMs = CSQLite3Conn::ForeignReadMs);

// True when name is an ordinary table of the connection's main schema (not a view, an index or a
// virtual table), compared without regard to case as SQLite resolves names. Throws CSQlite3Error.
bool IsPlainTable(CSQLite3Conn& conn, const std::string& name);

// The name as an SQL identifier in double quotes, inner quotes doubled.
std::string QuoteIdentifier(const std::string& name);

// What reading the version of a main database file found.
enum DBFileState
{
    DB_FILE_MISSING,   // no such file
    DB_FILE_EMPTY,     // a file of 0 bytes
    DB_FILE_BUSY,      // locked by another connection, or cannot be opened for reading now
    DB_FILE_DAMAGED,   // not a database, malformed, or without a readable version
    DB_FILE_READABLE,  // value holds the stored DatabaseVersion (above 0)
};

// Reads the DatabaseVersion of the file read-only; waits at most busyTimeoutMs for another
// connection's lock. A file whose TCfg_SystemParam is not a plain table is damaged. message is
// SQLite's text (or the refusal) when the state is neither missing nor readable.
DBFileState ProbeDBVersion(const std::string& path, int& value, std::string& message, int busyTimeoutMs);

// Sets the owner-only mode (0600) on a database file; false when that fails.
bool SetOwnerOnly(const std::string& path);
}  // namespace Kestrel
