#pragma once
// The checks and choices of the local log page and the log file viewer, free of widgets: the
// searched span and the one the page offers when shown, the backup file name, the columns a log
// type shows, which filters concern a camera, the writer's results, the texts it can write and the
// icon paths a backup file may name.
//
// Threads: any.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace LocalLogRules {
// The stop time may lie at most 30 days less one second after the start time.
constexpr long long kMaxSpanSeconds = 2591999;

enum class SpanCheck
{
    Ok,
    StopBeforeStart,
    TooLong,
};
SpanCheck CheckSpan(long long start, long long stop);

// The span the page offers each time it is shown: the one the user chose stays; otherwise the
// whole of today, 00:00:00 to 23:59:59 local time, whatever day the page was made or last shown.
struct Span
{
    QDateTime start;
    QDateTime stop;
};
Span SpanWhenShown(bool userChose, const Span& shown, const QDate& today);
Span DaySpan(const QDate& day);

// The path with ".xml" appended unless it holds ".xml" anywhere (case-sensitive).
QString BackupPath(const QString& path);

// The result table's layout for a log type: the alarm log shows the alarm details in column 5,
// its notation in column 7 and no server column; the others the channel name and the server.
struct ColumnLayout
{
    bool alarmDetail;   // column 5's header: "Alarm Detail" (true) or "Channel Name"
    bool showServer;    // column 4
    bool showNotation;  // column 7
};
ColumnLayout LayoutFor(int logType);

// The widths one column of the filter grid gives its labels and its fields, which the column's rows
// share so that they line up: the form's 110 px labels and 160 px fields, the fields as wide as the
// widest of them once one grew for its text. The labels then give up what the fields took, so that
// the column keeps the form's width, but stay as wide as their texts need (`labelNeed`: the widest
// word of a label at the smallest font).
constexpr int kFilterLabelWidth = 110;
constexpr int kFilterFieldWidth = 160;
struct FilterColumnWidths
{
    int label;
    int field;

    bool operator==(const FilterColumnWidths& other) const { return label == other.label && field == other.field; }
};
FilterColumnWidths FilterColumn(int widestField, int labelNeed);

// Whether the group and camera filters apply to the log type and sub-type (-1: all).
bool IsRelatedWithStream(int logType, int subType);

// The backup writer's results.
enum WriteResult : int
{
    WRITE_OPEN_FAILED = 0,
    WRITE_DONE = 1,
    // The file could be made but not written whole (a full disk, no permission).
    WRITE_FAILED = 2,
};
// The result of a replacement that ended with errno error (0: done): no such folder or not a
// file is WRITE_OPEN_FAILED, any other failure WRITE_FAILED.
WriteResult WriteResultOf(int error);
// A text as an XML 1.0 file can hold it: every character XML cannot hold (control characters
// other than tab, line feed and carriage return, a lone surrogate, U+FFFE, U+FFFF) becomes the
// replacement character U+FFFD; the rest is unchanged.
QString XmlHoldable(const QString& text);
// Why a backup was not written when the XML writer itself refused the rows.
QString WriterRefusalText();

// The icons of the page's action cells; a backup file's other paths are never read.
inline constexpr const char* kClipIconPath = ":/images/MenuBar/Video.png";
inline constexpr const char* kSnapshotIconPath = ":images/MainView/Preview/snapshot.png";
bool IsActionIconPath(const QString& path);
}  // namespace LocalLogRules
