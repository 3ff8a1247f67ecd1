/*
 * Pure functions that decide what the local log page and its helpers do, with no state kept
 * between calls. Each answer depends on the arguments alone, so callers may ask in any order.
 * Times are plain seconds, and log types and sub-types are plain numbers.
 */
#include "LocalLogRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace LocalLogRules {
SpanCheck CheckSpan(long long start, long long stop)
{
    if (stop < start)
    {
        return SpanCheck::StopBeforeStart;
    }
    // The limit itself still passes: with start 0, a stop of 2591999 is Ok and 2592000 is TooLong.
    if (start + kMaxSpanSeconds < stop)
    {
        return SpanCheck::TooLong;
    }
    return SpanCheck::Ok;
}

Span DaySpan(const QDate& day)
{
    return {QDateTime(day, QTime(0, 0, 0)), QDateTime(day, QTime(23, 59, 59))};
}

Span SpanWhenShown(bool userChose, const Span& shown, const QDate& today)
{
    return userChose ? shown : DaySpan(today);
}

FilterColumnWidths FilterColumn(int widestField, int labelNeed)
{
    const int field = std::max(widestField, kFilterFieldWidth);
    // A widest field of 180 leaves labels 110 - 20 = 90, so the sum stays 270. At 230 the labels
    // would get 40; a labelNeed of 60 wins and the column grows to 290.
    return {std::max(kFilterLabelWidth - (field - kFilterFieldWidth), labelNeed), field};
}

WriteResult WriteResultOf(int error)
{
    switch (error)
    {
        case 0:
            return WRITE_DONE;
        case ENOENT:
        case ENOTDIR:
        case EISDIR:
        case EINVAL:
            return WRITE_OPEN_FAILED;
        default:
            return WRITE_FAILED;
    }
}

QString XmlHoldable(const QString& text)
{
    QString holdable;
    holdable.reserve(text.size());
    const QChar replacement(0xFFFD);
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const char16_t unit = text.at(i).unicode();
        // A valid pair is copied whole and ++i skips its second half. Any other surrogate falls
        // into the gap between 0xD7FF and 0xE000 below and is replaced.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode()))
        {
            holdable += text.at(i);
            holdable += text.at(++i);
            continue;
        }
        const bool holds = unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit <= 0xD7FF) ||
                           (unit >= 0xE000 && unit <= 0xFFFD);
        holdable += holds ? text.at(i) : replacement;
    }
    return holdable;
}

QString WriterRefusalText()
{
    return QCoreApplication::translate("CLocalLogWidget", "The rows hold text that cannot be written to the file.");
}

QString BackupPath(const QString& path)
{
    const QString suffix = QStringLiteral(".xml");
    // "a.xml.old" stays as it is, while "a.XML" becomes "a.XML.xml".
    return path.contains(suffix, Qt::CaseSensitive) ? path : path + suffix;
}

ColumnLayout LayoutFor(int logType)
{
    const bool alarm = logType == 0;
    return {alarm, !alarm, alarm};
}

bool IsRelatedWithStream(int logType, int subType)
{
    static const int kAlarm[] = {-1, 0, 2, 3, 6, 9, 10, 901, 904, 1001, 1101, 1102, 1201, 1202};
    static const int kOperation[] = {-1, 2, 3, 4, 5, 6, 8};
    switch (logType)
    {
        case 0:
            return std::find(std::begin(kAlarm), std::end(kAlarm), subType) != std::end(kAlarm);
        case 1:
            return std::find(std::begin(kOperation), std::end(kOperation), subType) != std::end(kOperation);
        default:
            return false;
    }
}

bool IsActionIconPath(const QString& path)
{
    return path == QLatin1String(kClipIconPath) || path == QLatin1String(kSnapshotIconPath);
}
}  // namespace LocalLogRules
