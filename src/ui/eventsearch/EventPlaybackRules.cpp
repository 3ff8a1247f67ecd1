/*
 * Maps a player state number to a StateReaction through one switch, with no stored data and no
 * side effects. Each call starts from a default reaction whose fields all say keep or none, and a
 * case sets just the fields that its state changes. A caller can therefore apply the result field
 * by field and leave its widgets alone wherever a field was not set.
 */
#include "EventPlaybackRules.h"

namespace KestrelEventSearch {
StateReaction ReactionToPlayerState(uint32_t state)
{
    StateReaction r;
    switch (state)
    {
        // The sole state that takes a pending channel switch, so the busy mark goes to the camera
        // entry that is current after the switch. State 1 followed by 5 adds a mark and removes
        // one, while state 2 touches none.
        case 1:
            r.controls = PlayControls::Playing;
            r.note = StateNote::Clear;
            r.takePending = true;
            r.mark = BusyMark::Add;
            break;
        case 2:
            r.controls = PlayControls::Playing;
            r.note = StateNote::Clear;
            break;
        case 5:
            r.controls = PlayControls::Stopped;
            r.note = StateNote::Clear;
            r.mark = BusyMark::Remove;
            break;
        case 6:
            r.controls = PlayControls::Stopped;
            r.note = StateNote::Clear;
            r.mark = BusyMark::Remove;
            r.notice = StateNotice::PlayComplete;
            break;
        case 7:
            r.controls = PlayControls::Stopped;
            r.note = StateNote::Clear;
            r.mark = BusyMark::Remove;
            r.notice = StateNotice::NetworkException;
            break;
        case 8:
            r.note = StateNote::SynchronizingUnlessAsked;
            r.capture = CaptureControl::Off;
            break;
        case 9:
        case 13:
            r.capture = CaptureControl::On;
            r.note = StateNote::Clear;
            break;
        case 10:
        case 11:
            r.note = StateNote::Clear;
            break;
        case 12:
            r.note = StateNote::Clear;
            r.capture = CaptureControl::Off;
            break;
        case 14:
            r.record = RecordLook::Recording;
            r.logType = 802;
            break;
        case 15:
            r.record = RecordLook::Idle;
            break;
        case 16:
            r.logType = 803;
            r.notice = StateNotice::ClipPath;
            break;
        case 18:
            r.notice = StateNotice::StreamTimeout;
            break;
        case 19:
            r.sound = SoundLook::Open;
            break;
        case 20:
            r.sound = SoundLook::Closed;
            break;
        case 22:
            r.notice = StateNotice::DecodeFailed;
            break;
        default:
            break;
    }
    return r;
}
}  // namespace KestrelEventSearch
