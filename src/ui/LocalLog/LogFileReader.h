#pragma once
// The reader behind the log file viewer, free of widgets: one local log backup or device log file
// read into rows under bounds (its size, the length of one field), with progress and a way to stop,
// and an outcome that says what was wrong with a file it refuses or could read only in part.
//
// Threads: any (the viewer reads on a worker); the progress callback runs on the reading thread.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace LogFileReader {
struct Limits
{
    qint64 maxBytes = qint64(32) << 20;  // larger files are refused unread
    int maxFieldChars = 16384;           // a longer field refuses the file
};

enum class Outcome
{
    Read,          // every row
    Cut,           // the file ends inside the document: the rows before the cut
    Damaged,       // not well-formed past some row: the rows before the damage
    Empty,         // no byte
    NotXml,        // binary or plain text: no document at all
    NotMatch,      // another document than a log file
    Declarations,  // a document type declaration (entities): log files never have one
    TooLarge,
    FieldTooLong,
    Unreadable,  // the file cannot be opened
    Stopped,     // the caller stopped the reading
};

enum class Kind
{
    Local,   // a backup of the local log page
    Remote,  // a device's log
};

// A local row's action cell as written: its icon path and the keys of its clip and snapshot
// (kNoKey when the attribute is missing, 0 when it is no number).
constexpr unsigned kNoKey = 0xFFFFFFFFu;
struct Action
{
    bool present = false;
    QString pixmap;
    unsigned clip = kNoKey;
    unsigned snapshot = kNoKey;
};

struct Row
{
    QStringList cells;  // local: 8 (ID .. Notation), remote: 9 (ID .. Description)
    Action action;      // local rows only
};

struct Result
{
    Outcome outcome = Outcome::Read;
    Kind kind = Kind::Local;
    bool alarmLayout = false;  // a local file whose alarm section held rows
    QList<Row> rows;
    qint64 line = 0;  // where a damaged file went wrong
};

// progress(done, total) in bytes, now and then; false stops the reading.
using Progress = std::function<bool(qint64 done, qint64 total)>;
Result Read(const QString& path, const Limits& limits = Limits(), const Progress& progress = Progress());

// What the viewer says of an outcome (empty for Read and Stopped).
QString OutcomeText(const Result& result, const Limits& limits = Limits());
}  // namespace LogFileReader
