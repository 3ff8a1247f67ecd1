/*
 * Maps a remote playback event to a Reaction and changes nothing itself, so the caller has to
 * apply the result. React() starts from a Reaction whose fields all mean "leave as is", carries
 * the current state over, and lets each case set only what its event affects.
 */
#include "InstantPlaybackRules.h"

namespace KestrelInstantPlayback {
Reaction React(int state, int event, bool inPage, bool named, bool spaceErrorPending)
{
    // An event without a case returns with just the state copied in; without that copy the default
    // of 5, the stopped state, would come back.
    Reaction r;
    r.state = state;
    switch (event)
    {
        case 1:
        case 2:
            r.bar = true;
            r.start = StartEntry::Pause;
            r.running = true;
            r.started = event == 1;
            // Event 2 gives the same running look as 1 but keeps the caller's state and does not
            // restart the clock: in state 8 it returns 8.
            r.state = event == 1 ? 1 : state;
            break;
        case 5:
        case 6:
        case 7:
            r.stopped = true;
            r.state = 5;
            // Event 5 stops without a notice, and 7 tells one only when there is a page and a
            // camera name.
            if (event == 6)
            {
                r.notice = Notice::Finished;
            }
            else if (event == 7 && inPage && named)
            {
                r.notice = Notice::PlaybackException;
            }
            break;
        case 8:
        case 12:
            r.bar = true;
            r.start = StartEntry::NormalPlay;
            r.steps = event == 8 ? StepEntries::Off : StepEntries::OffButFrame;
            r.state = event;
            break;
        case 9:
        case 13:
            r.bar = true;
            r.start = StartEntry::Pause;
            r.steps = StepEntries::On;
            r.state = event;
            break;
        case 10:
        case 11:
            r.state = event;
            break;
        case 14:
        case 15:
            r.bar = true;
            r.record = event == 14 ? ToggleEntry::Running : ToggleEntry::Idle;
            r.spaceWatchStops = event == 15;
            break;
        case 16:
            r.notice = inPage ? Notice::DeviceText : Notice::None;
            // Outside a page this stays false, so a pending space error is not reported by this
            // reaction.
            r.spaceError = inPage && spaceErrorPending;
            break;
        case 18:
        case 19:
            r.bar = true;
            r.sound = event == 18 ? ToggleEntry::Running : ToggleEntry::Idle;
            break;
        case 21:
        case 25:
            r.download = true;
            break;
        case 22:
        case 26:
            r.download = true;
            r.notice = inPage ? Notice::DeviceText : Notice::None;
            break;
        case 23:
            r.download = true;
            r.notice = inPage ? Notice::DownloadComplete : Notice::None;
            break;
        case 24:
            // The dialog leaves its running state (and its disk watch) in or out of a page.
            r.download = true;
            r.notice = inPage && named ? Notice::DownloadException : Notice::None;
            break;
        default:
            break;
    }
    return r;
}
}  // namespace KestrelInstantPlayback
