// What each remote playback state does to instant playback, as one table of (state, event) to
// (new state, what is shown); a row lists only what differs from "nothing changes".

#include <gtest/gtest.h>

#include <functional>

#include "InstantPlaybackRules.h"

namespace {
using namespace KestrelInstantPlayback;

// Feeds React with one table row after another and compares the whole Reaction it returns. For
// each row the test takes a default Reaction, sets the new state, lets the row's function add what
// should be shown and hands both results to ExpectSame. A field that a row leaves alone is thereby
// checked to keep its default.
struct Row
{
    const char* name;
    int state;
    int event;
    bool inPage;
    bool named;
    bool spaceErrorPending;
    int newState;
    std::function<void(Reaction&)> shown;
};

// Uses EXPECT for the fields, so one wrong row reports all its differences at once. A field added
// to Reaction goes unchecked until it gets a line here.
void ExpectSame(const Reaction& got, const Reaction& want)
{
    EXPECT_EQ(got.state, want.state);
    EXPECT_EQ(got.stopped, want.stopped);
    EXPECT_EQ(got.bar, want.bar);
    EXPECT_EQ(got.start, want.start);
    EXPECT_EQ(got.running, want.running);
    EXPECT_EQ(got.started, want.started);
    EXPECT_EQ(got.steps, want.steps);
    EXPECT_EQ(got.record, want.record);
    EXPECT_EQ(got.spaceWatchStops, want.spaceWatchStops);
    EXPECT_EQ(got.sound, want.sound);
    EXPECT_EQ(got.download, want.download);
    EXPECT_EQ(got.notice, want.notice);
    EXPECT_EQ(got.spaceError, want.spaceError);
}

TEST(InstantPlaybackRulesTest, EachStateChangesWhatItShows)
{
    // Rows without a visible effect still need a callable, because the loop calls shown for each
    // row and an empty std::function would throw.
    const auto nothing = [](Reaction&) {};
    // Shared by start and resume. They differ in that a start also sets started and moves state 5
    // to 1, while a resume leaves state 8 as it is.
    const auto plays = [](Reaction& r) {
        r.bar = r.running = true;
        r.start = StartEntry::Pause;
    };
    // A row reads as state, event, in a page, named, space error pending, new state. For example
    // 1, 6, false, false, false, 5: event 6 in state 1 leads to 5, and the finished notice comes
    // even without a page or a name.
    const Row rows[] = {
        {"start_from_stopped", 5, 1, true, true, false, 1,
         [&](Reaction& r) {
             plays(r);
             r.started = true;
         }},
        {"resume_keeps_the_state", 8, 2, true, true, false, 8, plays},
        {"stop", 1, 5, true, true, false, 5, [](Reaction& r) { r.stopped = true; }},
        {"finished_also_outside_a_page", 1, 6, false, false, false, 5,
         [](Reaction& r) {
             r.stopped = true;
             r.notice = Notice::Finished;
         }},
        {"exception_in_a_page", 1, 7, true, true, false, 5,
         [](Reaction& r) {
             // The notice needs both a page and a name. The two quiet rows below take away one of
             // them at a time, and playback still stops with state 5 in both.
             r.stopped = true;
             r.notice = Notice::PlaybackException;
         }},
        {"exception_without_a_name_is_quiet", 1, 7, true, false, false, 5, [](Reaction& r) { r.stopped = true; }},
        {"exception_outside_a_page_is_quiet", 1, 7, false, true, false, 5, [](Reaction& r) { r.stopped = true; }},
        {"pause", 1, 8, true, true, false, 8,
         [](Reaction& r) {
             // Pause switches the step entries off, whereas single frame below leaves the frame
             // entry usable, so that the next frame can be asked for.
             r.bar = true;
             r.start = StartEntry::NormalPlay;
             r.steps = StepEntries::Off;
         }},
        {"single_frame_keeps_the_frame_entry", 1, 12, true, true, false, 12,
         [](Reaction& r) {
             r.bar = true;
             r.start = StartEntry::NormalPlay;
             r.steps = StepEntries::OffButFrame;
         }},
        {"normal_speed", 8, 9, true, true, false, 9,
         [](Reaction& r) {
             // Events 9 and 13 show the same things and differ only in the state that is recorded.
             r.bar = true;
             r.start = StartEntry::Pause;
             r.steps = StepEntries::On;
         }},
        {"after_single_frame", 12, 13, true, true, false, 13,
         [](Reaction& r) {
             r.bar = true;
             r.start = StartEntry::Pause;
             r.steps = StepEntries::On;
         }},
        {"fast_only_records_the_state", 1, 10, true, true, false, 10, nothing},
        {"slow_only_records_the_state", 1, 11, true, true, false, 11, nothing},
        {"record_starts", 1, 14, true, true, false, 1,
         [](Reaction& r) {
             // Record, sound and download events keep the playback state, so a clip can start or
             // stop without changing what play and pause do next.
             r.bar = true;
             r.record = ToggleEntry::Running;
         }},
        {"record_stops_and_its_space_watch", 1, 15, true, true, false, 1,
         [](Reaction& r) {
             r.bar = true;
             r.record = ToggleEntry::Idle;
             r.spaceWatchStops = true;
         }},
        {"record_text_then_space_error", 1, 16, true, true, true, 1,
         [](Reaction& r) {
             // The pending space error is shown together with the device's text, but only in a
             // page. Outside one nothing is shown, not even the text.
             r.notice = Notice::DeviceText;
             r.spaceError = true;
         }},
        {"record_text_without_error", 1, 16, true, true, false, 1, [](Reaction& r) { r.notice = Notice::DeviceText; }},
        {"record_text_outside_a_page_keeps_the_error", 1, 16, false, true, true, 1, nothing},
        {"sound_opens", 1, 18, true, true, false, 1,
         [](Reaction& r) {
             r.bar = true;
             r.sound = ToggleEntry::Running;
         }},
        {"sound_closes", 1, 19, true, true, false, 1,
         [](Reaction& r) {
             r.bar = true;
             r.sound = ToggleEntry::Idle;
         }},
        {"download_progress", 1, 21, true, true, false, 1, [](Reaction& r) { r.download = true; }},
        {"download_stopped_file", 1, 25, false, true, false, 1, [](Reaction& r) { r.download = true; }},
        {"download_text_in_a_page", 5, 22, true, true, false, 5,
         [](Reaction& r) {
             r.download = true;
             r.notice = Notice::DeviceText;
         }},
        {"download_text_outside_a_page", 5, 26, false, true, false, 5, [](Reaction& r) { r.download = true; }},
        {"download_complete", 5, 23, true, false, false, 5,
         [](Reaction& r) {
             // The row has no name, yet the notice is expected: unlike a playback exception,
             // completion depends on the page alone.
             r.download = true;
             r.notice = Notice::DownloadComplete;
         }},
        {"download_exception", 5, 24, true, true, false, 5,
         [](Reaction& r) {
             r.download = true;
             r.notice = Notice::DownloadException;
         }},
        {"download_exception_outside_a_page", 5, 24, false, true, false, 5, [](Reaction& r) { r.download = true; }},
        {"unknown_state", 9, 3, true, true, true, 9, nothing},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Reaction want;
        // Set before shown runs, so the row's function needs to deal only with the other fields.
        want.state = row.newState;
        row.shown(want);
        ExpectSame(React(row.state, row.event, row.inPage, row.named, row.spaceErrorPending), want);
    }
}
}  // namespace
