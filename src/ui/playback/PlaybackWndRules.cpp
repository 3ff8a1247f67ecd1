/*
 * Turns a reported playback state into changed control values and a list of side effects, touching
 * no widget itself. ApplyState edits the caller's controls in place, so whatever a state does not
 * mention keeps its value from the states before it. Playing and stopping states share the helpers
 * PlayState and StopState, and both of these begin with UnPause. The texts for speed, window label
 * and title are built here too.
 */
#include "PlaybackWndRules.h"

namespace KestrelPlayback {
namespace {
void SetEnabled(CPlaybackControls& controls, std::initializer_list<Control> which, bool on)
{
    for (Control c : which)
    {
        controls.enabled[c] = on;
    }
}

void SetPlayEnabled(CPlaybackControls& controls, bool on)
{
    controls.playButtonEnabled = on;
    controls.playActionEnabled = on;
}

// Ends the waiting look of a synchronized pause and refreshes the speed label. While speedWritable
// is false the label keeps its earlier text and visibility.
void UnPause(const CStateContext& context, CPlaybackControls& controls)
{
    controls.synchronizing = false;
    if (context.speedWritable)
    {
        controls.speedText = SpeedText(context.speedStep);
        controls.speedShown = true;
    }
}

void PlayState(const CStateContext& context, CPlaybackControls& controls, CStateEffects& effects)
{
    UnPause(context, controls);
    controls.osdRunning = true;
    controls.timeReset = false;
    SetEnabled(controls, {CtlSingleFrame, CtlFaster, CtlSlower, CtlStop, CtlCapture, CtlRecord, CtlFisheye, CtlSound},
               true);
    // A separate effect, because the volume button belongs to the page and not to these controls.
    effects.voiceEnable = 1;
    controls.playShown = false;
    // The play button's own enabled flag is left alone because the button is hidden now. States
    // that show it again, through StopState or in cases 8 and 12, set that flag themselves.
    controls.playActionEnabled = false;
    controls.pauseActionEnabled = true;
    effects.updateTagToolBar = true;
    controls.enabled[CtlZoom] = true;
    // Switches off the surface's own painting while the player draws; StopState switches it back
    // on with 1.
    effects.surfaceUpdates = 0;
    controls.enabled[CtlSmart] = context.smartSupported;
}

// Shared by states 5, 6 and 7, which differ only in the notice added afterwards. All three
// therefore write log type 801.
void StopState(const CStateContext& context, CPlaybackControls& controls, CStateEffects& effects)
{
    UnPause(context, controls);
    controls.playShown = true;
    controls.pauseActionEnabled = false;
    SetPlayEnabled(controls, true);
    SetEnabled(controls, {CtlStop, CtlSingleFrame, CtlFaster, CtlSlower}, false);
    // Zoom is undone only if it was on, whereas the draw-area mode and the selection are cleared
    // on every stop.
    effects.restoreZoom = context.digitalZoom;
    effects.clearDrawArea = true;
    SetEnabled(controls, {CtlCapture, CtlRecord, CtlFisheye, CtlSound}, false);
    effects.voiceEnable = 0;
    effects.updateTagToolBar = true;
    SetEnabled(controls, {CtlZoom, CtlSmart}, false);
    effects.hideDynamicFrame = true;
    effects.surfaceUpdates = 1;
    effects.removeBusy = true;
    effects.clearSelection = true;
    controls.osdRunning = false;
    controls.timeReset = true;
    effects.logType = 801;
}
}  // namespace

std::string SpeedText(int step)
{
    static const char* const kTexts[] = {"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    // Checked before indexing, as the table holds just the seven steps -3 to 3.
    if (step < -3 || step > 3)
    {
        return std::string();
    }
    // Adding 3 moves the step to a table index: -3 gives 0 and "1/8x", 0 gives 3 and "1x", 3 gives
    // 6 and "8x".
    return kTexts[step + 3];
}

CPlaybackControls EmptyControls()
{
    // The member initializers are the empty look: play button visible and enabled, play action and
    // all control groups disabled.
    return CPlaybackControls();
}

CStateEffects ApplyState(uint32_t state, const CStateContext& context, CPlaybackControls& controls)
{
    CStateEffects effects;
    // Tested before the range check, since 29 lies outside 1 to 19 and would otherwise be returned
    // as unhandled.
    if (state == kDecodeFailedState)
    {
        effects.handled = true;
        effects.notice = StateNotice::DecodeFailed;
        return effects;
    }
    // For a state such as 0 or 20 the controls stay untouched and handled stays false.
    if (state < 1 || state > 19)
    {
        return effects;
    }
    effects.handled = true;
    effects.changed = true;
    switch (state)
    {
        case 1:
            effects.emitPlay = true;
            PlayState(context, controls, effects);
            // State 2 gives the same playing look without this log row, the busy mark or the draw
            // registration, so those belong to state 1 alone.
            effects.logType = 800;
            effects.addBusy = true;
            effects.registerDraw = true;
            break;
        case 2:
            PlayState(context, controls, effects);
            break;
        case 5:
            StopState(context, controls, effects);
            break;
        case 6:
            StopState(context, controls, effects);
            effects.notice = StateNotice::PlaybackComplete;
            break;
        case 7:
            StopState(context, controls, effects);
            effects.notice = StateNotice::NetworkException;
            break;
        case 8:
            // Stop is not touched here, so a paused recording can still be stopped if it could be
            // before.
            controls.playShown = true;
            controls.pauseActionEnabled = false;
            SetEnabled(controls, {CtlSingleFrame, CtlFaster, CtlSlower, CtlCapture}, false);
            // With syncOn set and userPause false, play is disabled and the title shows the
            // synchronizing mark. If the user paused in this window, play is offered at once.
            if (context.syncOn && !context.userPause)
            {
                // The pause was asked for in another window of the group.
                controls.synchronizing = true;
                SetPlayEnabled(controls, false);
            }
            else
            {
                SetPlayEnabled(controls, true);
            }
            // The flag counts for one reported pause; left set, a later pause from another window
            // would look like this user's own.
            effects.clearUserPause = true;
            break;
        case 9:
            controls.playShown = false;
            controls.pauseActionEnabled = true;
            SetEnabled(controls, {CtlSingleFrame, CtlFaster, CtlSlower, CtlCapture}, true);
            UnPause(context, controls);
            SetPlayEnabled(controls, false);
            break;
        case 10:
        case 11:
            UnPause(context, controls);
            // UnPause has just written the new text, so the label decides which end of the range
            // is reached. Step 3 gives "8x" and disables faster; going down to step 2 gives "4x"
            // and enables both again. If speedWritable is false, the earlier text decides.
            if (controls.speedText == "8x")
            {
                controls.enabled[CtlFaster] = false;
            }
            else if (controls.speedText == "1/8x")
            {
                controls.enabled[CtlSlower] = false;
            }
            else
            {
                SetEnabled(controls, {CtlFaster, CtlSlower}, true);
            }
            break;
        case 12:
            UnPause(context, controls);
            controls.enabled[CtlCapture] = false;
            controls.playShown = true;
            controls.pauseActionEnabled = false;
            SetPlayEnabled(controls, true);
            SetEnabled(controls, {CtlFaster, CtlSlower}, false);
            controls.enabled[CtlStop] = true;
            break;
        case 13:
            controls.playShown = false;
            controls.playActionEnabled = false;
            controls.pauseActionEnabled = true;
            SetEnabled(controls, {CtlStop, CtlSingleFrame, CtlFaster, CtlSlower, CtlCapture}, true);
            UnPause(context, controls);
            break;
        case 14:
            // States 14 to 19 leave the values read by PlayStateFlags as they were, so no
            // play-state change is announced.
            effects.changed = false;
            controls.recording = true;
            effects.logType = 802;
            break;
        case 15:
            effects.changed = false;
            controls.recording = false;
            // The kept error is shown once and then cleared, so the next recording that ends
            // normally does not repeat it.
            if (context.clipSpaceError != 0)
            {
                effects.notice = StateNotice::ClipSpaceError;
                effects.clearClipSpaceError = true;
            }
            break;
        case 16:
            effects.changed = false;
            // The stop-recording row belongs to this state and not to 15, because WriteStateLog
            // needs the saved clip's key from the event.
            effects.logType = 803;
            effects.notice = StateNotice::ClipSaved;
            break;
        case 17:
            effects.changed = false;
            effects.notice = StateNotice::CheckClipSpace;
            break;
        case 18:
            effects.changed = false;
            controls.soundOpen = true;
            effects.voiceState = 1;
            effects.showVolume = true;
            break;
        case 19:
            effects.changed = false;
            controls.soundOpen = false;
            effects.voiceState = 0;
            break;
        default:  // 3 and 4 are never sent
            effects.changed = false;
            break;
    }
    return effects;
}

std::vector<bool> PlayStateFlags(const CPlaybackControls& controls)
{
    // Receivers read these flags by position, so the order must not change.
    return {controls.playActionEnabled,  controls.pauseActionEnabled, controls.enabled[CtlStop],
            controls.enabled[CtlFaster], controls.enabled[CtlSlower], controls.enabled[CtlSingleFrame]};
}

std::string TitleText(const std::string& label, const std::string& group, const std::string& camera,
                      const std::string& state)
{
    // The label brings its own colon: " Window01:", "Gate", "Cam" and "Paused" give "
    // Window01:Gate Cam(Paused)".
    std::string text = label + group + " " + camera;
    if (!state.empty())
    {
        text += "(" + state + ")";
    }
    return text;
}

std::string WindowLabel(const std::string& word, unsigned index)
{
    const unsigned number = index + 1;
    // Index 8 becomes 9 and is padded to "09"; index 9 becomes "10" without padding.
    return " " + word + (number < 10 ? "0" : "") + std::to_string(number) + ":";
}
}  // namespace KestrelPlayback
