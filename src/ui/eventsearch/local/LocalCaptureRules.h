#pragma once
// The widget-free rules of the local snapshot and clip browsers: the search span, the size texts
// of the tool tips, the suffixes of pictures and clips, the targets of a save as and the mail
// size limit.
//
// Threads: any (pure functions).

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace LocalCapture {
enum SpanCheck
{
    SPAN_OK = 0,
    SPAN_STOP_BEFORE_START = 1,
    SPAN_OVER_MONTH = 2,
};

// Equal times and exactly one calendar month (the start's day clamped to the target month) pass.
SpanCheck CheckSearchSpan(const QDateTime& start, const QDateTime& stop);

// Whole KB, rounded down, but at least 1.
unsigned SnapshotSizeKB(uint32_t bytes);
// MB with two decimals, at least "0.01".
QString ClipSizeMB(uint64_t bytes);

// The path with the suffix `from` replaced by `to` when the file name ends with it (case-sensitive);
// a folder name that holds the text is left alone.
QString SwapSuffix(const QString& path, const QString& from, const QString& to);
// A chosen save name without suffix gets ".jpg" (pictures) or ".mp4" (clips).
QString WithDefaultSuffix(const QString& name, bool picture);

// Where the snapshot viewer's file chooser starts: the newest of the capture folder's dated
// folders (named yyyyMMdd, as snapshots are filed) among the subfolder names, else the capture
// folder itself. Ends with "/".
QString SnapshotStartFolder(const QString& captureFolder, const QStringList& subfolders);

// Targets of several sources saved into one folder: the folder, "/" unless it ends with one, and
// each source's file name; a name that an earlier source already took gets " (2)", " (3)", ...
// before its suffix.
QStringList FolderTargets(const QString& folder, const QStringList& sources);

// The largest mail attachment total that is sent.
constexpr qint64 kMaxMailBytes = 5 * 1024 * 1024;
inline bool MailSizeAllowed(qint64 totalBytes)
{
    return totalBytes <= kMaxMailBytes;
}

// The longest path the copy takes, in bytes of its 8-bit form.
constexpr int kMaxCopyPathBytes = 259;
}  // namespace LocalCapture
