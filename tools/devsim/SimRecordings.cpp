/*
 * Builds a device's recording layout from hashes and answers queries on it; the caller passes in
 * the current time, and nothing here reads the clock. DaySeed() turns key, channel, local date and
 * salt into a seed, and a CRandom started from it draws that day's gaps, motion, alarms or labels.
 * Built() and BuiltAlarms() cache the result up to the local midnight after now, and the queries
 * copy from these caches, filter by range and cut at now. Labels and pictures are worked out per
 * query and merged with the added or injected ones. The private helpers expect m_lock to be held,
 * while Files() and Pictures() take it themselves, so no code that holds it may call them.
 */
#include "SimRecordings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "KXLocalTime.h"

namespace devsim {
namespace {
uint64_t Fnv(const std::string& text, uint64_t hash = 1469598103934665603ull)
{
    // The unsigned type matters: where plain char is signed, a byte of 0x80 or more would be
    // sign-extended before the XOR and give another hash. Empty text returns the starting hash
    // unchanged.
    for (unsigned char c : text)
    {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

uint64_t Mix(uint64_t a, uint64_t b)
{
    // The two arguments play different parts, so swapping them gives another result. DaySeed()
    // nests these calls, and changing the nesting order would move everything in the index.
    uint64_t z = a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// SplitMix64: small, fast and the same on every platform.
class CRandom
{
public:
    explicit CRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // For n of 0 or less the result is 0 and Next() is not called, so the state does not advance.
    // Otherwise the result lies in 0 to n - 1 and exactly one number is used up.
    int64_t Below(int64_t n) { return n <= 0 ? 0 : static_cast<int64_t>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t m_state;
};

// The day's seed: the local date, not the seconds, so that a day is the same whatever the zone's offset.
uint64_t DaySeed(const std::string& key, int channel, int64_t dayStart, uint64_t salt)
{
    time_t t = static_cast<time_t>(dayStart);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Packs the local date into one number: 5 March 2024 becomes 20240305. Any second of the same
    // local day gives the same seed.
    const uint64_t date = static_cast<uint64_t>((tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday);
    return Mix(Mix(Mix(Fnv(key), static_cast<uint64_t>(channel)), date), salt);
}

// A camera's motion grid: 22 columns by 18 rows, the corner of the 64 x 96 cell field that motion
// settings and smart searches use. An event moves in 4 to 15 rows and 4 to 19 columns of it, cut at
// the grid's edge.
constexpr int kMotionGridRows = 18;
constexpr int kMotionGridColumns = 22;

void PlaceMotionArea(CRandom& random, MotionEvent* m)
{
    // top is at most 13 and left at most 17, so the smallest area of 4 by 4 cells still fits (13 +
    // 4 = 17 of 18 rows, 17 + 4 = 21 of 22 columns). Only the larger sizes are cut by std::min.
    m->top = static_cast<int>(random.Below(kMotionGridRows - 4));
    m->left = static_cast<int>(random.Below(kMotionGridColumns - 4));
    m->bottom = std::min(kMotionGridRows, m->top + 4 + static_cast<int>(random.Below(12)));
    m->right = std::min(kMotionGridColumns, m->left + 4 + static_cast<int>(random.Below(16)));
}

// One salt for each kind of draw keeps the streams apart: an extra draw for gaps does not move the
// day's motion or labels. Changing a value moves everything drawn with it.
constexpr uint64_t kSaltGaps = 1;
constexpr uint64_t kSaltMotion = 2;
constexpr uint64_t kSaltAlarm = 3;
constexpr uint64_t kSaltLabels = 4;
constexpr uint64_t kSaltLock = 5;
constexpr uint64_t kSaltCard = 11;

std::string TimeText(int64_t t, const char* format)
{
    time_t s = static_cast<time_t>(t);
    std::tm tm{};
    localtime_r(&s, &tm);
    // The formatted text must fit in 31 characters plus the terminator; the longest format used
    // here, date and time with an underscore, gives 15.
    char text[32];
    strftime(text, sizeof(text), format, &tm);
    return text;
}

bool Overlaps(int64_t b1, int64_t e1, int64_t b2, int64_t e2)
{
    // Both ranges are half-open, so ranges that only touch do not overlap: [10, 20) and [20, 30)
    // give false.
    return b1 < e2 && b2 < e1;
}

long OffsetAt(int64_t t)
{
    long offset = 0;
    kxwire::OffsetAt(t, &offset);
    return offset;
}

// The second passes of repeated hours (clocks set back) in [begin, end), one change a day at most, each
// from the second before the change: the device's local time names none of their seconds, nor an end at
// the change, so the device records nothing then.
std::vector<std::pair<int64_t, int64_t>> RepeatedPasses(int64_t begin, int64_t end)
{
    std::vector<std::pair<int64_t, int64_t>> passes;
    for (int64_t day = begin; day < end; day += 86400)
    {
        // The offsets at both ends of a 86400-second window are compared, and only a drop is
        // followed up; a rise skips local time and repeats none. The last window can reach past
        // end, so a returned pass may start after end and callers must cope with that.
        const long before = OffsetAt(day);
        const long after = OffsetAt(day + 86400);
        if (after >= before)
        {
            continue;
        }
        int64_t lo = day;          // the earlier offset
        int64_t hi = day + 86400;  // the later one
        // Bisection that keeps lo on the earlier offset and hi past the change. It stops with hi
        // as the first second of the new offset.
        while (hi - lo > 1)
        {
            const int64_t mid = lo + (hi - lo) / 2;
            (OffsetAt(mid) == before ? lo : hi) = mid;
        }
        // With the offset falling from 7200 to 3600 at second T, the pass is [T - 1, T + 3600):
        // the last second before the change plus the whole repeated hour.
        passes.emplace_back(hi - 1, hi + (before - after));
    }
    return passes;
}

std::string PictureName(int channel, int64_t time, uint8_t type)
{
    char name[64];
    snprintf(name, sizeof(name), "P%03d_%s_%u", channel, TimeText(time, "%Y%m%d%H%M%S").c_str(), type);
    return name;
}
}  // namespace

const char* const kCardNumbers[3] = {"6222020000000001", "6222020000000002", "6222020000000003"};

std::string RecordingName(int channel, int64_t begin)
{
    char name[64];
    // Channels up to 999 give the 21 characters that ParseRecordingName() insists on, such as
    // CH001_20240305_120000. A four-digit channel makes a longer name, which does not parse back.
    snprintf(name, sizeof(name), "CH%03d_%s", channel, TimeText(begin, "%Y%m%d_%H%M%S").c_str());
    return name;
}

bool ParseRecordingName(const std::string& name, int* channel, int64_t* begin)
{
    // CH<3 digits>_<yyyymmdd>_<hhmmss>
    if (name.size() != 21 || name.compare(0, 2, "CH") != 0 || name[5] != '_' || name[14] != '_')
    {
        return false;
    }
    // Checking for digits first means std::stoi below can neither throw nor accept a sign or
    // blank; it sees four digits at most.
    for (size_t i = 2; i < name.size(); ++i)
    {
        if (i != 5 && i != 14 && (name[i] < '0' || name[i] > '9'))
        {
            return false;
        }
    }
    // Both outputs are written before the final comparison, so after a false result they may hold
    // values that must not be used.
    auto number = [&](size_t at, size_t length) { return std::stoi(name.substr(at, length)); };
    *channel = number(2, 3);
    *begin = kxwire::LocalToSeconds(
        kxwire::LocalFields{number(6, 4), number(10, 2), number(12, 2), number(15, 2), number(17, 2), number(19, 2)});
    return RecordingName(*channel, *begin) == name;  // no 31 February
}

CRecordingIndex::CRecordingIndex(const RecordingSetup& setup, int64_t firstDay)
    : m_setup(setup), m_indexBegin(kxwire::LocalDayStart(firstDay))
{
}

void CRecordingIndex::BuildDays(const std::string& source, int channel, Channel& c, int64_t until)
{
    // The source is added to the serial, so cameras behind one recorder get layouts of their own.
    // An empty source leaves the plain serial, the key that alarms and labels also use.
    const std::string key = m_setup.serial + (source.empty() ? "" : "/" + source);
    // Gaps of every day: sometimes one right at midnight, then one to three anywhere.
    std::vector<std::pair<int64_t, int64_t>> gaps;
    // Days are stepped with NextLocalDayStart() because a local day can last 23 or 25 hours. The
    // build starts at the first index day each time, since packet numbers count all frames
    // recorded before a file.
    for (int64_t day = m_indexBegin; day < until; day = kxwire::NextLocalDayStart(day))
    {
        const int64_t length = kxwire::NextLocalDayStart(day) - day;
        // The order of draws is part of the layout: adding or removing one shifts all later gaps
        // of that day.
        CRandom random(DaySeed(key, channel, day, kSaltGaps));
        if (random.Below(4) == 0)
        {
            // One day in four, on average, starts with a gap of 300 to 1190 seconds.
            gaps.emplace_back(day, day + 300 + 10 * random.Below(90));
        }
        const int64_t count = 1 + random.Below(3);
        for (int64_t i = 0; i < count; ++i)
        {
            const int64_t start = day + 10 * random.Below(length / 10);
            // These gaps last 120 to 1790 seconds and may run past midnight into the next day,
            // which is why they are merged over the whole index and not day by day.
            gaps.emplace_back(start, start + 120 + 10 * random.Below(168));
        }
    }
    // Treating repeated passes as gaps keeps files and motion out of them, so a local time in a
    // file name stands for one recorded second.
    for (const auto& pass : RepeatedPasses(m_indexBegin, until))
    {
        gaps.push_back(pass);
    }
    std::sort(gaps.begin(), gaps.end());
    c.gaps.clear();
    for (const auto& g : gaps)
    {
        // The list must be sorted by start for this single pass to work. Gaps that merely touch
        // are joined too: [100, 200) and [200, 300) become [100, 300). The max keeps the longer
        // end when one gap lies inside another.
        if (!c.gaps.empty() && g.first <= c.gaps.back().second)
        {
            c.gaps.back().second = std::max(c.gaps.back().second, g.second);
        }
        else
        {
            c.gaps.push_back(g);
        }
    }
    // Motion outside the gaps.
    c.motion.clear();
    for (int64_t day = m_indexBegin; day < until; day = kxwire::NextLocalDayStart(day))
    {
        const int64_t dayEnd = kxwire::NextLocalDayStart(day);
        std::vector<MotionEvent> dense;
        if (m_setup.motionEventsPerDay > 0)
        {
            DenseMotionDay(channel, day, dayEnd, DaySeed(key, channel, day, kSaltMotion), &dense);
        }
        for (const MotionEvent& m : dense)
        {
            bool inGap = false;
            for (const auto& g : c.gaps)
            {
                // An event that touches any second of a gap is dropped whole, not shortened. It
                // has been drawn by then, so dropping it does not change the events after it.
                inGap = inGap || Overlaps(m.begin, m.end, g.first, g.second);
            }
            if (!inGap)
            {
                c.motion.push_back(m);
            }
        }
        CRandom random(DaySeed(key, channel, day, kSaltMotion));
        // The count is 0 when dense motion is set. Both ways start from the same seed, but only
        // one of them yields events for a given setup.
        const int64_t count = m_setup.motionEventsPerDay > 0 ? 0 : 4 + random.Below(6);
        for (int64_t i = 0; i < count; ++i)
        {
            MotionEvent m;
            m.channel = channel;
            m.begin = day + random.Below(dayEnd - day - 10);
            m.end = std::min(dayEnd, m.begin + 5 + random.Below(115));
            PlaceMotionArea(random, &m);
            bool inGap = false;
            for (const auto& g : c.gaps)
            {
                inGap = inGap || Overlaps(m.begin, m.end, g.first, g.second);
            }
            if (!inGap)
            {
                c.motion.push_back(m);
            }
        }
    }
    std::sort(c.motion.begin(), c.motion.end(),
              [](const MotionEvent& a, const MotionEvent& b) { return a.begin < b.begin; });
    // Files: every stretch between gaps cut into pieces of the file length.
    const std::vector<AlarmEvent> alarms = source.empty() ? BuiltAlarms(until - 1) : std::vector<AlarmEvent>();
    c.files.clear();
    uint64_t number = 0;
    auto cut = [&](int64_t from, int64_t to) {
        // The loop advances by fileSeconds, which must be above 0. With 600, a stretch of 1500
        // seconds becomes files of 600, 600 and 300.
        for (int64_t b = from; b < to; b += m_setup.fileSeconds)
        {
            RecFile f;
            f.begin = b;
            f.end = std::min<int64_t>(to, b + m_setup.fileSeconds);
            f.firstNumber = number;
            // Only recorded seconds count, so gaps leave no hole in the numbers: at 25 frames a
            // second a 600-second file takes 15000, and the next file starts 15000 higher whatever
            // gap lies between.
            number += static_cast<uint64_t>(f.end - f.begin) * static_cast<uint64_t>(m_setup.frameRate);
            for (const MotionEvent& m : c.motion)
            {
                if (Overlaps(m.begin, m.end, f.begin, f.end))
                {
                    f.type |= 1;
                }
            }
            for (const AlarmEvent& a : alarms)
            {
                if (Overlaps(a.begin, a.end, f.begin, f.end) &&
                    std::find(a.channels.begin(), a.channels.end(), channel) != a.channels.end())
                {
                    f.type |= 2;
                }
            }
            // About one file in 25 is locked. The hash uses the file's own begin and not a running
            // stream, so the outcome does not depend on how many files come before it.
            f.locked =
                Mix(DaySeed(key, channel, kxwire::LocalDayStart(b), kSaltLock), static_cast<uint64_t>(b)) % 25 == 0;
            if (m_setup.cardRecordsPerDay > 0)
            {
                const uint64_t perDay = static_cast<uint64_t>(std::max(1, 86400 / std::max(1, m_setup.fileSeconds)));
                const uint64_t draw =
                    Mix(DaySeed(key, channel, kxwire::LocalDayStart(b), kSaltCard), static_cast<uint64_t>(b));
                // With 600-second files perDay is 144, so cardRecordsPerDay = 10 marks a file when
                // the remainder is 0 to 9, about 10 files in a full day. The quotient then picks
                // the card, which keeps that choice apart from the remainder.
                if (draw % perDay < static_cast<uint64_t>(m_setup.cardRecordsPerDay))
                {
                    f.cardNo = kCardNumbers[(draw / perDay) % 3];
                }
            }
            c.files.push_back(f);
        }
    };
    // t is the end of the last gap passed; each stretch from t to the next gap is cut on its own,
    // so a new file starts right after every gap.
    int64_t t = m_indexBegin;
    for (const auto& g : c.gaps)
    {
        if (g.second <= t)
        {
            continue;
        }
        // A repeated pass can lie beyond until, as RepeatedPasses() looks one whole window ahead.
        if (g.first >= until)
        {
            break;
        }
        if (g.first > t)
        {
            cut(t, g.first);
        }
        t = g.second;
    }
    // A gap that runs past until leaves t beyond it, and then there is nothing left to cut.
    // Otherwise the last file ends at until; as that is later than now, queries show it ending at
    // now.
    if (t < until)
    {
        cut(t, until);
    }
    c.builtUntil = until;
}

void CRecordingIndex::DenseMotionDay(int channel, int64_t day, int64_t dayEnd, uint64_t seed,
                                     std::vector<MotionEvent>* out) const
{
    CRandom random(seed);
    // The slot is at least 8 seconds long, which leaves room for the shortest event. 24 events in
    // 86400 seconds give slots of 3600; 20000 would give 4, raised to 8, and so 10800 events. A
    // remainder shorter than a slot at the day's end stays empty.
    const int64_t slot = std::max<int64_t>(8, (dayEnd - day) / m_setup.motionEventsPerDay);
    for (int64_t b = day; b + slot <= dayEnd; b += slot)
    {
        // Events keep at least one second off the slot's end, so neighbours never touch.
        const int64_t length = 5 + random.Below(std::min<int64_t>(115, slot - 6));
        MotionEvent m;
        m.channel = channel;
        // In a slot of 8 the length is 5 or 6 and the start is at most 2 or 1 seconds in, so the
        // event ends by second 7 of the slot.
        m.begin = b + random.Below(slot - length);
        m.end = m.begin + length;
        PlaceMotionArea(random, &m);
        out->push_back(m);
    }
}

const std::vector<AlarmEvent>& CRecordingIndex::BuiltAlarms(int64_t now)
{
    // The list serves all calls until now reaches m_alarmsUntil, then it is rebuilt from the first
    // index day. The returned reference shows the new content after a rebuild, so callers copy
    // from it or finish with it under the same lock.
    if (m_alarmsUntil > now)
    {
        return m_alarms;
    }
    // Taking the larger of now and the first day builds at least one day even when now lies before
    // the index.
    const int64_t until = kxwire::NextLocalDayStart(std::max(now, m_indexBegin));
    m_alarms.clear();
    const auto passes = RepeatedPasses(m_indexBegin, until);
    const int channels = static_cast<int>(m_setup.channels.size());
    for (int input = 0; input < m_setup.alarmInputs && channels > 0; ++input)
    {
        for (int64_t day = m_indexBegin; day < until; day = kxwire::NextLocalDayStart(day))
        {
            const int64_t dayEnd = kxwire::NextLocalDayStart(day);
            CRandom random(DaySeed(m_setup.serial, 1000 + input, day, kSaltAlarm));
            const int64_t count = 1 + random.Below(3);
            for (int64_t i = 0; i < count; ++i)
            {
                AlarmEvent a;
                a.input = input;
                a.begin = day + random.Below(dayEnd - day - 10);
                a.end = std::min(dayEnd, a.begin + 10 + random.Below(290));
                auto linked = m_setup.alarmChannels.find(input);
                if (linked != m_setup.alarmChannels.end() && !linked->second.empty())
                {
                    a.channels = linked->second;
                }
                else
                {
                    // first is an index into the channel list, not a channel number. The optional
                    // second channel is the next in the list and wraps round: with 4 channels,
                    // index 3 is followed by index 0. With one channel it is left out, so no
                    // channel appears twice.
                    const int first = static_cast<int>((input + random.Below(channels)) % channels);
                    a.channels.push_back(m_setup.channels[static_cast<size_t>(first)]);
                    if (channels > 1 && random.Below(2) == 0)
                    {
                        a.channels.push_back(m_setup.channels[static_cast<size_t>((first + 1) % channels)]);
                    }
                }
                // Out of a repeated pass: one that starts there starts at its end, one that runs into
                // it ends at its start.
                for (const auto& p : passes)
                {
                    if (a.begin >= p.first && a.begin < p.second)
                    {
                        // The end is worked out before begin is overwritten, as it needs the old
                        // length. With a pass of [7199, 10800), an event at [7300, 7400) becomes
                        // [10800, 10900).
                        a.end = std::min(dayEnd, p.second + (a.end - a.begin));
                        a.begin = p.second;
                    }
                    else if (a.begin < p.first && a.end > p.first)
                    {
                        a.end = p.first;
                    }
                }
                // An event moved to or past the end of its day has no length left after the cut at
                // dayEnd and is dropped here.
                if (a.begin < a.end)
                {
                    m_alarms.push_back(a);
                }
            }
        }
    }
    std::sort(m_alarms.begin(), m_alarms.end(), [](const AlarmEvent& a, const AlarmEvent& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.input < b.input;
    });
    m_alarmsUntil = until;
    return m_alarms;
}

CRecordingIndex::Channel& CRecordingIndex::Built(const std::string& source, int channel, int64_t now)
{
    // The first request for a source and channel creates an empty entry, which the check below
    // then fills. References into the std::map stay valid when other entries are added.
    Channel& c = m_channels[Key(source, channel)];
    // After this, builtUntil is later than now. The test for 0 marks a new entry as unbuilt even
    // if now is negative.
    if (c.builtUntil <= now || c.builtUntil == 0)
    {
        BuildDays(source, channel, c, kxwire::NextLocalDayStart(std::max(now, m_indexBegin)));
    }
    return c;
}

bool CRecordingIndex::InRecording(Channel& c, int64_t t) const
{
    // Files are in time order and do not overlap, so only the last one that begins at or before t
    // can hold it.
    auto it =
        std::upper_bound(c.files.begin(), c.files.end(), t, [](int64_t v, const RecFile& f) { return v < f.begin; });
    return it != c.files.begin() && t < std::prev(it)->end;
}

int64_t CRecordingIndex::RecordedNear(Channel& c, int64_t t, int64_t day, int64_t dayEnd) const
{
    if (InRecording(c, t))
    {
        return t;
    }
    // Finds the first file that ends after t; since t itself is not recorded, that file also
    // begins after t. With a gap from 23:50 to 00:10 and t at 23:55 it begins on the next day, so
    // the code below falls back to 23:49:59.
    auto next =
        std::upper_bound(c.files.begin(), c.files.end(), t, [](int64_t v, const RecFile& f) { return v < f.end; });
    if (next != c.files.end() && next->begin < dayEnd && next->begin >= day)
    {
        return next->begin;
    }
    if (next != c.files.begin() && std::prev(next)->end > day)
    {
        return std::max(day, std::prev(next)->end - 1);
    }
    return -1;
}

std::vector<RecFile> CRecordingIndex::Files(const std::string& source, int channel, int64_t begin, int64_t end,
                                            int64_t now)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<RecFile> out;
    Channel& c = Built(source, channel, now);
    end = std::min(end, now);
    auto it =
        std::upper_bound(c.files.begin(), c.files.end(), begin, [](int64_t v, const RecFile& f) { return v < f.end; });
    for (; it != c.files.end() && it->begin < end; ++it)
    {
        RecFile f = *it;
        // Only the copy is shortened; the cached file keeps its full end for later calls with a
        // later now.
        f.end = std::min(f.end, now);
        // The second test matters when now lies before begin: for begin 1000, now 500 and a file
        // [0, 1200), the copy ends at 500 and does not reach the range.
        if (f.end > f.begin && f.end > begin)
        {
            out.push_back(f);
        }
    }
    return out;
}

bool CRecordingIndex::FileByBegin(const std::string& source, int channel, int64_t begin, int64_t now, RecFile* file)
{
    // The one-second range holds one file at most. If begin falls inside a file, that file is
    // found but its own begin differs, and the result is false.
    std::vector<RecFile> files = Files(source, channel, begin, begin + 1, now);
    if (files.empty() || files.front().begin != begin)
    {
        return false;
    }
    *file = files.front();
    return true;
}

std::vector<MotionEvent> CRecordingIndex::Motion(int channel, int64_t begin, int64_t end, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<MotionEvent> out;
    for (const MotionEvent& m : Built("", channel, now).motion)
    {
        if (Overlaps(m.begin, m.end, begin, end) && m.begin < now)
        {
            out.push_back(m);
            out.back().end = std::min(m.end, now);
        }
    }
    return out;
}

std::vector<AlarmEvent> CRecordingIndex::Alarms(int input, int64_t begin, int64_t end, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<AlarmEvent> out;
    for (const AlarmEvent& a : BuiltAlarms(now))
    {
        if (a.input == input && Overlaps(a.begin, a.end, begin, end) && a.begin < now)
        {
            out.push_back(a);
            out.back().end = std::min(a.end, now);
        }
    }
    return out;
}

std::vector<RecLabel> CRecordingIndex::GeneratedLabels(int channel, int64_t begin, int64_t end, int64_t now)
{
    std::vector<RecLabel> out;
    Channel& c = Built("", channel, now);
    end = std::min(end, now);
    const uint64_t serialHash = Fnv(m_setup.serial);
    // Starts at the midnight before begin and draws whole days, so a label gets the same time
    // whatever range is asked for. RecordedNear() keeps a label within its day, so no earlier day
    // can supply one for this range.
    for (int64_t day = std::max(m_indexBegin, kxwire::LocalDayStart(begin)); day < end;
         day = kxwire::NextLocalDayStart(day))
    {
        const int64_t dayEnd = kxwire::NextLocalDayStart(day);
        CRandom random(DaySeed(m_setup.serial, channel, day, kSaltLabels));
        const int64_t count = 1 + random.Below(3);
        for (int64_t i = 0; i < count; ++i)
        {
            RecLabel l;
            l.channel = channel;
            // A label marks a recorded moment: one drawn in a gap moves to the next recording of
            // its day (the last recorded second of the day when none follows).
            l.time = RecordedNear(c, day + random.Below(dayEnd - day), day, dayEnd);
            if (l.time < 0 || l.time < begin || l.time >= end)
            {
                continue;
            }
            l.name = "Label " + TimeText(l.time, "%H:%M:%S");
            char id[64];
            // The identifier holds channel and second, which lets RenameLabel() and DeleteLabel()
            // generate just that second again instead of keeping a list of generated labels.
            snprintf(id, sizeof(id), "G%08X-%03d-%lld", static_cast<unsigned>(serialHash & 0xFFFFFFFFu), channel,
                     static_cast<long long>(l.time));
            l.id = id;
            out.push_back(l);
        }
    }
    std::sort(out.begin(), out.end(), [](const RecLabel& a, const RecLabel& b) { return a.time < b.time; });
    return out;
}

std::vector<RecLabel> CRecordingIndex::Labels(int channel, int64_t begin, int64_t end, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<RecLabel> all = GeneratedLabels(channel, begin, end, now);
    for (const RecLabel& l : m_added)
    {
        if (l.channel == channel && l.time >= begin && l.time < end)
        {
            all.push_back(l);
        }
    }
    std::vector<RecLabel> out;
    for (RecLabel& l : all)
    {
        // Changes are laid over the generated labels on each call. m_renamed holds generated
        // labels only, as added ones are renamed in place; m_deleted covers both kinds.
        if (m_deleted.count(l.id))
        {
            continue;
        }
        auto renamed = m_renamed.find(l.id);
        if (renamed != m_renamed.end())
        {
            l.name = renamed->second;
        }
        out.push_back(l);
    }
    return out;
}

bool CRecordingIndex::AddLabel(int channel, int64_t time, const std::string& name, int64_t now, RecLabel* added)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Channel& c = Built("", channel, now);
    if (time >= now || !InRecording(c, time))
    {
        return false;
    }
    RecLabel l;
    l.channel = channel;
    l.time = time;
    l.name = name;
    char id[64];
    // The running number keeps two labels added at the same second apart, and the leading A keeps
    // them apart from generated ones. A refused label uses up no number.
    snprintf(id, sizeof(id), "A%08X-%03d-%lld-%u", static_cast<unsigned>(Fnv(m_setup.serial) & 0xFFFFFFFFu), channel,
             static_cast<long long>(time), m_nextAdded++);
    l.id = id;
    m_added.push_back(l);
    *added = l;
    return true;
}

RecLabel* CRecordingIndex::FindAdded(const std::string& id)
{
    // The pointer leads into m_added and is good only until a label is added, so it must be used
    // under the same lock.
    for (RecLabel& l : m_added)
    {
        if (l.id == id)
        {
            return &l;
        }
    }
    return nullptr;
}

bool CRecordingIndex::RenameLabel(const std::string& id, const std::string& name, int64_t now)
{
    // An identifier names a label of the index when it is one of the added ones, or when the generated
    // labels of its channel and second hold it.
    std::lock_guard<std::mutex> lock(m_lock);
    // This must come first: a deleted label that was added stays in m_added, and FindAdded() would
    // still find it.
    if (m_deleted.count(id))
    {
        return false;
    }
    if (RecLabel* l = FindAdded(id))
    {
        l->name = name;
        return true;
    }
    int channel = 0;
    long long time = 0;
    unsigned serial = 0;
    // The scan only yields where to look; it also accepts text after the last number and the
    // serial part of another device. The comparison of the whole identifier below decides.
    if (sscanf(id.c_str(), "G%8X-%3d-%lld", &serial, &channel, &time) != 3)
    {
        return false;
    }
    for (const RecLabel& l : GeneratedLabels(channel, time, time + 1, now))
    {
        if (l.id == id)
        {
            m_renamed[id] = name;
            return true;
        }
    }
    return false;
}

bool CRecordingIndex::DeleteLabel(const std::string& id, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_deleted.count(id))
    {
        return false;
    }
    bool known = FindAdded(id) != nullptr;
    int channel = 0;
    long long time = 0;
    unsigned serial = 0;
    if (!known && sscanf(id.c_str(), "G%8X-%3d-%lld", &serial, &channel, &time) == 3)
    {
        for (const RecLabel& l : GeneratedLabels(channel, time, time + 1, now))
        {
            known = known || l.id == id;
        }
    }
    if (known)
    {
        // Deleting only records the identifier, and a second delete of the same one returns false.
        m_deleted.insert(id);
    }
    return known;
}

std::vector<RecPicture> CRecordingIndex::Pictures(int channel, int64_t begin, int64_t end, int64_t now)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<RecPicture> out;
    end = end < 0 ? now : std::min(end, now);
    Channel& c = Built("", channel, now);
    auto add = [&](int64_t t, uint8_t type) {
        // Timed, motion and alarm pictures all need a recorded second. Motion has been kept out of
        // gaps already, but an alarm may begin in one and then has no picture.
        if (t >= begin && t < end && InRecording(c, t))
        {
            out.push_back(RecPicture{channel, t, type, PictureName(channel, t, type), 0});
        }
    };
    if (m_setup.pictureIntervalSeconds > 0)
    {
        for (int64_t day = std::max(m_indexBegin, kxwire::LocalDayStart(begin)); day < end;
             day = kxwire::NextLocalDayStart(day))
        {
            const int64_t dayEnd = kxwire::NextLocalDayStart(day);
            const int64_t interval = m_setup.pictureIntervalSeconds;
            // Rounds up to the next multiple of the interval counted from local midnight: with
            // 3600 and begin at 01:30, (5400 + 3599) / 3600 = 2, so the first picture is at 02:00.
            // On later days the max gives 0 and the first is at midnight.
            const int64_t first = day + (std::max<int64_t>(0, begin - day) + interval - 1) / interval * interval;
            for (int64_t t = first; t < dayEnd && t < end; t += interval)
            {
                add(t, 0);
            }
        }
    }
    for (const MotionEvent& m : c.motion)
    {
        add(m.begin, 1);
    }
    for (const AlarmEvent& a : BuiltAlarms(now))
    {
        if (std::find(a.channels.begin(), a.channels.end(), channel) != a.channels.end())
        {
            add(a.begin, 2);
        }
    }
    for (const RecPicture& p : m_injected)
    {
        // Injected pictures are not checked against the recordings, but since end is at most now,
        // one with a later time stays hidden until then.
        if (p.channel == channel && p.time >= begin && p.time < end)
        {
            out.push_back(p);
        }
    }
    // A stable sort keeps pictures of equal time and type in the order they were put in, generated
    // before injected.
    std::stable_sort(out.begin(), out.end(), [](const RecPicture& a, const RecPicture& b) {
        return a.time != b.time ? a.time < b.time : a.type < b.type;
    });
    return out;
}

bool CRecordingIndex::PictureByName(const std::string& name, int64_t now, RecPicture* picture)
{
    {
        // The lock is held for this block only, because Pictures() below locks the same
        // non-recursive mutex. Injected pictures are looked up first and win over a generated one
        // of the same name.
        std::lock_guard<std::mutex> lock(m_lock);
        for (const RecPicture& p : m_injected)
        {
            if (p.name == name)
            {
                *picture = p;
                return true;
            }
        }
    }
    // P<channel>_<yyyymmddhhmmss>_<type>
    int channel = 0;
    unsigned type = 0;
    char stamp[16] = {};
    // %14[0-9] writes at most 14 digits and a terminator, which fits stamp; the strlen test
    // refuses shorter stamps. The scan is looser than the naming rule, so the name is compared in
    // full at the end.
    if (name.size() > 24 || sscanf(name.c_str(), "P%3d_%14[0-9]_%u", &channel, stamp, &type) != 3 ||
        strlen(stamp) != 14)
    {
        return false;
    }
    kxwire::LocalFields f;
    if (sscanf(stamp, "%4d%2d%2d%2d%2d%2d", &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second) != 6)
    {
        return false;
    }
    const int64_t t = kxwire::LocalToSeconds(f);
    // This has to be tested before Pictures() is called, since Built() lays out recordings for
    // whatever channel number it is given.
    if (std::find(m_setup.channels.begin(), m_setup.channels.end(), channel) == m_setup.channels.end())
    {
        return false;
    }
    for (const RecPicture& p : Pictures(channel, t, t + 1, now))
    {
        if (p.name == name)
        {
            *picture = p;
            return true;
        }
    }
    return false;
}

void CRecordingIndex::InjectPicture(const RecPicture& picture)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_injected.push_back(picture);
}
}  // namespace devsim
