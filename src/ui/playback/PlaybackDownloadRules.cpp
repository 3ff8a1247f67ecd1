/*
 * Makes the decisions of the download dialog as plain functions that hold no state and touch no
 * widget: whether the checked periods are usable, whether a range meets a file, how much is
 * selected, what to download next, and how to react to a download state. Callers pass in plain
 * values and carry out the returned result themselves.
 */
#include "PlaybackDownloadRules.h"

#include <QtGlobal>

namespace PlaybackDownloadRules {
namespace {
// Both ends are inclusive, so spans that merely touch count as sharing an instant.
bool Within(qint64 t, qint64 begin, qint64 end)
{
    return begin <= t && t <= end;
}
}  // namespace

PeriodCheck CheckPeriods(const Periods& periods)
{
    // Order is checked for every period first, so the crossing test below can rely on begin < end.
    // The number returned counts from 1.
    for (int i = 0; i < kPeriodCount; ++i)
    {
        const Period& p = periods[size_t(i)];
        if (p.checked && p.begin >= p.end)
        {
            return {PeriodCheck::NotEarlier, i + 1};
        }
    }
    for (int i = 0; i < kPeriodCount; ++i)
    {
        // Both orders of a pair are tried because the test only looks for an end of b inside a.
        // With 10-40 and 20-30, the enclosing period is found only when it is a. 10-20 and 20-30
        // also cross, at 20.
        for (int j = 0; j < kPeriodCount; ++j)
        {
            const Period& a = periods[size_t(i)];
            const Period& b = periods[size_t(j)];
            if (i == j || !a.checked || !b.checked)
            {
                continue;
            }
            if (Within(b.begin, a.begin, a.end) || Within(b.end, a.begin, a.end))
            {
                return {PeriodCheck::Cross, 0};
            }
        }
    }
    return {};
}

bool HasFile(const std::vector<Span>& files, qint64 begin, qint64 end)
{
    for (const Span& f : files)
    {
        // The last condition catches a file lying wholly inside the range: for file 10-20 and
        // range 5-30, neither end of the range falls in the file.
        if (Within(begin, f.begin, f.end) || Within(end, f.begin, f.end) || (f.begin >= begin && f.end <= end))
        {
            return true;
        }
    }
    return false;
}

quint64 SelectedBytes(const std::vector<Row>& rows)
{
    quint64 total = 0;
    for (const Row& row : rows)
    {
        if (row.checked)
        {
            total += row.size;
        }
    }
    return total;
}

Kind NextKind(bool filesSelected, bool anyPeriodChecked, bool tagsSelected)
{
    // The order of these tests is the order of work: a checked period waits until no file is
    // selected.
    if (filesSelected)
    {
        return Kind::File;
    }
    if (anyPeriodChecked)
    {
        return Kind::Time;
    }
    if (tagsSelected)
    {
        return Kind::Tag;
    }
    return Kind::None;
}

// The texts are only marked for translation here, so whoever shows them must translate them in the
// CPlaybackDownLoad context. An unknown state leaves the reaction at its defaults.
Reaction ReactionTo(int state)
{
    Reaction r;
    switch (state)
    {
        case StateStarted:
            r.handled = true;
            r.locks = true;
            r.log = 804;
            break;
        case StateStopped:
            r.handled = true;
            r.stopTimer = true;
            r.unlocks = true;
            r.cell = Cell::Stopped;
            r.status = QT_TRANSLATE_NOOP("CPlaybackDownLoad", "Manual Stop");
            r.key = ResumeKey::Clear;
            r.needsRow = true;
            r.periodBar = true;
            r.fileLink = true;
            r.log = 805;
            r.spaceText = true;
            break;
        case StateFinished:
            r.handled = true;
            r.stopTimer = true;
            r.unlocks = true;
            r.log = 805;
            r.periodBar = true;
            r.untickPeriod = true;
            r.chain = true;
            break;
        case StateException:
            r.handled = true;
            r.stopTimer = true;
            r.unlocks = true;
            r.message = QT_TRANSLATE_NOOP("CPlaybackDownLoad", "Download Exception.");
            r.cell = Cell::Stopped;
            r.status = QT_TRANSLATE_NOOP("CPlaybackDownLoad", "Download Exception");
            // Unlike a manual stop, which clears the resume key, an exception stores it.
            r.key = ResumeKey::Store;
            r.periodBar = true;
            // Every start gets its end in the operation log.
            r.log = 805;
            break;
        case StateFileStarted:
            r.handled = true;
            r.cell = Cell::Current;
            r.status = QT_TRANSLATE_NOOP("CPlaybackDownLoad", "Downloading");
            break;
        case StateFileFinished:
            r.handled = true;
            r.cell = Cell::Current;
            r.status = QT_TRANSLATE_NOOP("CPlaybackDownLoad", "Download Completed");
            r.key = ResumeKey::Clear;
            r.untick = true;
            r.needsRow = true;
            r.fileLink = true;
            break;
        default:
            break;
    }
    return r;
}

int RowOf(int position, int count)
{
    // Position 3 of 3 rows gives -1, as does any position when there are no rows.
    return position >= 0 && position < count ? position : -1;
}
}  // namespace PlaybackDownloadRules
