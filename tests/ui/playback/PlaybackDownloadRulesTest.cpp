// The download dialog's rules as tables: the period checks, record files in a span, the selected
// size beyond 32 bits, the order of the kinds, and what each state does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaybackDownloadRules.h"

namespace {
using namespace PlaybackDownloadRules;

// Seconds in an hour. Being qint64, it keeps sums such as kDay + 10 * H in 64 bits.
constexpr qint64 H = 3600;
constexpr qint64 kDay = 1773478800;  // any base; only differences matter

// Builds a checked period from hours counted from kDay: P(10, 11) runs from kDay + 36000 to kDay +
// 39600.
Period P(qint64 fromHour, qint64 toHour, qint64 toExtra = 0)
{
    return {true, kDay + fromHour * H, kDay + toHour * H + toExtra};
}

TEST(PlaybackDownloadRulesTest, PeriodChecks)
{
    struct Case
    {
        const char* name;
        Periods periods;
        PeriodCheck::Kind kind;
        // Counts from 1 and is set only for NotEarlier. A Cross involves two periods, so it
        // expects 0, as Ok does.
        int period;
    };
    const Period off{};
    // Reversed on purpose: if it were checked, it would give NotEarlier for period 1. The row that
    // uses it therefore passes only when unchecked periods are skipped.
    Period uncheckedBad = P(12, 11);
    uncheckedBad.checked = false;
    // Begins one second after P(10, 11) ends, the smallest gap that still counts as apart.
    Period nextSecond = P(11, 12);
    nextSecond.begin += 1;
    // The rows fix two rules of order. Every checked period is tested for begin before end before
    // any two are compared, so with periods 1 and 2 identical and 4 reversed the answer is
    // NotEarlier 4, not Cross. Among several reversed periods the lowest number is reported. Ends
    // are inclusive: 10 to 11 and 11 to 12 share one second and so cross.
    const std::vector<Case> cases = {
        {"nothing_checked", {off, off, off, off}, PeriodCheck::Ok, 0},
        {"one_period", {P(10, 11), off, off, off}, PeriodCheck::Ok, 0},
        {"begin_equals_end", {P(10, 10), off, off, off}, PeriodCheck::NotEarlier, 1},
        {"third_reversed_first_reported", {P(10, 11), off, P(12, 11), P(9, 8)}, PeriodCheck::NotEarlier, 3},
        {"reversed_before_cross", {P(10, 11), P(10, 11), off, P(15, 14)}, PeriodCheck::NotEarlier, 4},
        {"unchecked_period_ignored", {uncheckedBad, P(10, 11), off, off}, PeriodCheck::Ok, 0},
        {"ends_touch", {P(10, 11), P(11, 12), off, off}, PeriodCheck::Cross, 0},
        {"next_second_passes", {P(10, 11), nextSecond, off, off}, PeriodCheck::Ok, 0},
        {"one_inside_other", {P(8, 14), off, off, P(10, 11)}, PeriodCheck::Cross, 0},
        {"other_inside_one", {P(10, 11), off, P(8, 14), off}, PeriodCheck::Cross, 0},
        {"four_apart", {P(1, 2), P(3, 4), P(5, 6), P(7, 8)}, PeriodCheck::Ok, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PeriodCheck check = CheckPeriods(c.periods);
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(check.period, c.period);
    }
}

TEST(PlaybackDownloadRulesTest, RecordFilesInASpan)
{
    // Two files with a gap from hour 11 to hour 13, so a span can touch one, cover both or fall
    // between them.
    const std::vector<Span> files = {{kDay + 10 * H, kDay + 11 * H}, {kDay + 13 * H, kDay + 14 * H}};
    struct Case
    {
        const char* name;
        qint64 begin;
        qint64 end;
        bool found;
    };
    // Both ends count as inside a file: a span starting exactly at hour 11 finds the first file,
    // while one starting a second later and ending a second before hour 13 finds none. In
    // file_within_span neither end of the span lies in a file, so a test of the span's ends alone
    // would miss it.
    const std::vector<Case> cases = {
        {"inside_one_file", kDay + 10 * H + 60, kDay + 10 * H + 120, true},
        {"begin_in_file", kDay + 10 * H + 60, kDay + 12 * H, true},
        {"end_in_file", kDay + 12 * H, kDay + 13 * H + 1, true},
        {"file_within_span", kDay + 9 * H, kDay + 15 * H, true},
        {"touch_at_the_end", kDay + 11 * H, kDay + 12 * H, true},
        {"in_the_gap", kDay + 11 * H + 1, kDay + 13 * H - 1, false},
        {"before_all", kDay, kDay + 9 * H, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(HasFile(files, c.begin, c.end), c.found) << c.name;
    }
    EXPECT_FALSE(HasFile({}, kDay, kDay + H)) << "no file";
}

TEST(PlaybackDownloadRulesTest, SelectedSizeIsSummedBeyondFourGiB)
{
    struct Case
    {
        const char* name;
        std::vector<Row> rows;
        quint64 total;
    };
    // The ull suffix matters: 3 << 30 is 3221225472, which does not fit a signed 32-bit int.
    const quint64 k3GiB = 3ull << 30;
    // Two 3 GiB files make 6442450944 bytes, which a 32-bit sum would wrap to 2147483648. Twice
    // 0xFFFFFFFF plus 2 is exactly 2^33, which would wrap to 0. The 5 GiB row needs 64 bits for a
    // single size, not just for the total.
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"unchecked_left_out", {{false, 100}, {true, 7}}, 7},
        {"two_files_of_3_GiB", {{true, k3GiB}, {true, k3GiB}}, 6ull << 30},
        {"largest_32_bit_files", {{true, 0xFFFFFFFFull}, {true, 0xFFFFFFFFull}, {true, 2}}, 0x200000000ull},
        {"tag_over_4_GiB", {{true, 5ull << 30}, {false, k3GiB}}, 5ull << 30},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SelectedBytes(c.rows), c.total) << c.name;
    }
}

TEST(PlaybackDownloadRulesTest, FilesThenPeriodsThenTags)
{
    struct Case
    {
        bool files;
        bool periods;
        bool tags;
        Kind kind;
    };
    // The first flag that is set wins, in the order files, periods, tags; the fourth row shows
    // that a missing middle kind does not let tags overtake files.
    for (const Case& c : std::vector<Case>{{true, true, true, Kind::File},
                                           {false, true, true, Kind::Time},
                                           {false, false, true, Kind::Tag},
                                           {true, false, true, Kind::File},
                                           {false, false, false, Kind::None}})
    {
        EXPECT_EQ(NextKind(c.files, c.periods, c.tags), c.kind) << c.files << c.periods << c.tags;
    }
}

TEST(PlaybackDownloadRulesTest, WhatEachStateDoes)
{
    struct Case
    {
        int state;
        bool locks, unlocks, stopTimer;
        int log;
        Cell cell;
        std::string status;
        ResumeKey key;
        bool untick, needsRow, periodBar, untickPeriod, fileLink, spaceText, chain;
        std::string message;
    };
    // Rows are filled by position, so reordering the neighbouring bools in Case still compiles but
    // compares the wrong fields. States 22, 23 and 24 all unlock, stop the timer and expect log
    // 805, but differ in the resume key: a manual stop clears it, 23 keeps it and an exception
    // stores it. Only 23 chains.
    const std::vector<Case> cases = {
        {21, true, false, false, 804, Cell::None, "", ResumeKey::Keep, false, false, false, false, false, false, false,
         ""},
        {22, false, true, true, 805, Cell::Stopped, "Manual Stop", ResumeKey::Clear, false, true, true, false, true,
         true, false, ""},
        {23, false, true, true, 805, Cell::None, "", ResumeKey::Keep, false, false, true, true, false, false, true, ""},
        // An exception writes the end log too, so no start stays without an end.
        {24, false, true, true, 805, Cell::Stopped, "Download Exception", ResumeKey::Store, false, false, true, false,
         false, false, false, "Download Exception."},
        {25, false, false, false, 0, Cell::Current, "Downloading", ResumeKey::Keep, false, false, false, false, false,
         false, false, ""},
        {26, false, false, false, 0, Cell::Current, "Download Completed", ResumeKey::Clear, true, true, false, false,
         true, false, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        const Reaction r = ReactionTo(c.state);
        EXPECT_TRUE(r.handled);
        EXPECT_EQ(r.locks, c.locks);
        EXPECT_EQ(r.unlocks, c.unlocks);
        EXPECT_EQ(r.stopTimer, c.stopTimer);
        EXPECT_EQ(r.log, c.log);
        EXPECT_EQ(r.cell, c.cell);
        // The status may be a null pointer, from which a std::string must not be built, so null is
        // compared as empty text.
        EXPECT_EQ(r.status ? std::string(r.status) : std::string(), c.status);
        EXPECT_EQ(r.key, c.key);
        EXPECT_EQ(r.untick, c.untick);
        EXPECT_EQ(r.needsRow, c.needsRow);
        EXPECT_EQ(r.periodBar, c.periodBar);
        EXPECT_EQ(r.untickPeriod, c.untickPeriod);
        EXPECT_EQ(r.fileLink, c.fileLink);
        EXPECT_EQ(r.spaceText, c.spaceText);
        EXPECT_EQ(r.chain, c.chain);
        EXPECT_EQ(r.message ? std::string(r.message) : std::string(), c.message);
    }
    // Playback states and the disabled object change nothing.
    for (int state : {0, 1, 8, 19, 20, 27, 28})
    {
        // 20 and 27 lie directly outside the handled range 21 to 26, so they catch a range that is
        // one too wide.
        EXPECT_FALSE(ReactionTo(state).handled) << state;
    }
}

TEST(PlaybackDownloadRulesTest, APositionNamesARowOnlyInsideTheList)
{
    // With three rows the valid positions are 0 to 2; the count itself already gives -1.
    EXPECT_EQ(RowOf(0, 3), 0);
    EXPECT_EQ(RowOf(2, 3), 2);
    EXPECT_EQ(RowOf(3, 3), -1);
    EXPECT_EQ(RowOf(-1, 3), -1);
    // In an empty list even position 0 names no row.
    EXPECT_EQ(RowOf(0, 0), -1);
}
}  // namespace
