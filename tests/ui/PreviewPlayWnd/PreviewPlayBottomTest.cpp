// The live play window's bottom bar: its twenty buttons as other screens find them by name, the
// groups of each play state and their overflow, and the looks the window's operations give them.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "PreviewPlayBottom.h"

namespace {
// A fixed size, a pixel ratio of 1.0 and one pixel format make two images comparable with ==,
// whatever the scaling of the screen. An icon without a picture gives a null image.
QImage Picture(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the button shows the packaged picture.
bool ShowsPicture(const QToolButton* button, const char* picture)
{
    const QIcon expected(QString::fromLatin1(picture));
    // Without the null check, a misspelt resource path would compare equal to a button that has no
    // icon, and the test would pass for nothing.
    return !Picture(expected).isNull() && Picture(button->icon()) == Picture(expected);
}

QToolButton* Button(CPreviewPlayBottom& bar, const std::string& name)
{
    auto* button = bar.findChild<QToolButton*>(QString::fromStdString(name));
    // A fatal assertion cannot be used in a function that returns a value, so a missing button is
    // reported here and null is returned; callers assert on the pointer before using it.
    EXPECT_NE(button, nullptr) << name;
    return button;
}

// The visible widgets of a row, by object name without the "preview_pBtn" prefix; "|" for the
// row's stretch, "X" for the extend button.
std::string Row(QLayout* layout, QSpacerItem* spacer, QWidget* extend)
{
    // Walks the layout in order, so the string pins both which buttons are there and their
    // sequence. A narrow live bar, for example, reads "| Snapshot Record Zoom PTZ X".
    std::string row;
    for (int i = 0; i < layout->count(); ++i)
    {
        QLayoutItem* item = layout->itemAt(i);
        std::string name;
        // Items that leave the name empty, such as hidden buttons, add nothing to the string. The
        // test is isHidden and not isVisible because most bars here are never shown, and a child
        // of an unshown parent is not visible even when nobody hid it.
        if (item == spacer)
        {
            name = "|";
        }
        else if (item->widget() != nullptr && !item->widget()->isHidden())
        {
            name = item->widget() == extend
                       ? "X"
                       : item->widget()->objectName().remove(QStringLiteral("preview_pBtn")).toStdString();
        }
        if (!name.empty())
        {
            // The separator goes in front of every name but the first, so the result has no space
            // at either end and can be compared exactly.
            row += (row.empty() ? "" : " ") + name;
        }
    }
    return row;
}

std::string Bar(CPreviewPlayBottom& bar)
{
    return Row(bar.Form().hlayoutToolBtns, bar.Form().horizontalSpacer, bar.Form().m_pBtnExtend);
}
std::string Top(CPreviewPlayBottom& bar)
{
    // The extension has no extend button of its own. Passing null is harmless in Row, which
    // compares only widgets that are not null.
    return Row(bar.Form().hlayoutExtendTop, bar.Form().horizontalSpacer_2, nullptr);
}
std::string Bottom(CPreviewPlayBottom& bar)
{
    // The frame must be asked first: hiding it does not mark the buttons inside as hidden, so Row
    // would still list them. "-" also tells a hidden row from a shown one that is empty.
    return bar.Form().m_pFrameExtendBottom->isHidden()
               ? "-"
               : Row(bar.Form().hlayoutExtendBottom, bar.Form().horizontalSpacer_3, nullptr);
}

// Looks at a bar on which no operation has been called, so the expected values are the ones the
// constructor leaves. Other screens look the buttons up by these object names, which makes a
// changed name a break for them.
TEST(PreviewPlayBottomTest, TheTwentyButtonsAsCreated)
{
    const struct
    {
        const char* name;
        QSize size;
        const char* picture;
        const char* tip;
    } rows[] = {
        {"preview_pBtnQuickTag", {25, 25}, ":/images/MainView/Preview/QuickAddTag.png", "Quick Add Tag"},
        {"preview_pBtnCustomTag", {25, 25}, ":/images/MainView/Preview/CustomAddTag.png", "Custom Add Tag"},
        {"preview_pBtnDownLoadTag", {25, 25}, ":/images/MainView/Preview/DownLoadTag.png", "DownLoad Tag"},
        {"preview_pBtnSnapshot", {25, 25}, ":/images/MainView/Preview/snapshot.png", "Snapshot"},
        {"preview_pBtnRecord", {25, 25}, ":/images/MainView/Preview/record.png", "Start Recording"},
        {"preview_pBtnPTZ", {25, 25}, ":/images/MainView/Preview/PTZ.png", "PTZ"},
        {"preview_pBtnStreamState", {25, 25}, ":/images/MainView/Preview/StreamState.png", "Camera State"},
        {"preview_pBtnStreamConfig", {25, 25}, ":/images/MainView/Preview/stream_configure.png", "Camera Configure"},
        {"preview_pBtnStopPreview", {25, 25}, ":/images/MainView/ButtonIcon/StopViewing.png", "Stop Preview"},
        {"preview_pBtnSwitchState", {25, 25}, ":/images/MainView/Preview/playback.png", "Switch"},
        {"preview_pBtnVoiceCtrl", {25, 25}, ":/images/public/Volume/CloseSound.png", "Open Sound"},
        {"preview_pBtnZoom", {25, 25}, ":/images/MainView/Preview/eZoom.png", "Digital Zoom"},
        {"preview_pBtnPlaybackVoice", {25, 25}, ":/images/public/Volume/CloseSound.png", "Open Voice"},
        {"preview_pBtnPlaybackRecord", {25, 25}, ":/images/MainView/Preview/record.png", "Start Recording"},
        {"preview_pBtnPlaybackSnapshot", {25, 25}, ":/images/MainView/Preview/snapshot.png", "Snapshot"},
        {"preview_pBtnPlay", {36, 22}, ":/images/MainView/PlayBack/play.png", "Play"},
        {"preview_pBtnStop", {36, 22}, ":/images/MainView/PlayBack/stop.png", "Stop"},
        {"preview_pBtnFast", {36, 22}, ":/images/MainView/PlayBack/playfastly.png", "Fast"},
        {"preview_pBtnSlow", {36, 22}, ":/images/MainView/PlayBack/playslowly.png", "Slow"},
        {"preview_pBtnSigeleFrame", {36, 22}, ":/images/MainView/PlayBack/forwardplay.png", "Single Frame"},
    };
    CPreviewPlayBottom bar;
    // The table lists twenty different names, so together with this count a button added to the
    // bar without a row here is noticed.
    ASSERT_EQ(bar.AllButtons().size(), 20);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        QToolButton* button = Button(bar, row.name);
        ASSERT_NE(button, nullptr);
        // Equal minimum and maximum sizes mean the button is fixed, which the overflow calculation
        // by width depends on in the tests below.
        EXPECT_EQ(button->minimumSize(), row.size);
        EXPECT_EQ(button->maximumSize(), row.size);
        EXPECT_TRUE(ShowsPicture(button, row.picture));
        EXPECT_EQ(button->toolTip().toStdString(), row.tip);
        // Only the two buttons that add a tag start disabled; the download button beside them
        // starts enabled.
        const bool tagAdding =
            std::string(row.name) == "preview_pBtnQuickTag" || std::string(row.name) == "preview_pBtnCustomTag";
        EXPECT_EQ(button->isEnabled(), !tagAdding);
        // Width tells the two kinds apart: the five play controls are 36 wide, the other fifteen
        // buttons 25, and each kind has its own style sheet.
        const bool playControl = row.size.width() == 36;
        EXPECT_EQ(button->styleSheet(),
                  playControl ? CPreviewPlayBottom::PlayControlStyle() : CPreviewPlayBottom::NormalButtonStyle());
    }
    const QVariant vp = Button(bar, "preview_pBtnVoiceCtrl")->property("vp");
    // The type is checked as well as the value, because a property that was never set gives an
    // invalid QVariant, whose toBool is false too.
    EXPECT_EQ(vp.typeId(), QMetaType::Bool);
    EXPECT_FALSE(vp.toBool());
    // The style sheets draw the hover frame themselves: no picture is named in them.
    EXPECT_FALSE(CPreviewPlayBottom::NormalButtonStyle().contains(QStringLiteral("url(")));
    EXPECT_FALSE(CPreviewPlayBottom::PlayControlStyle().contains(QStringLiteral("url(")));
}

// Each row gives a width and a state, and expects the exact content of the bar and of both
// extension rows. In playback the play controls stand left of the stretch and the rest right of
// it; in live preview everything stands right of it.
TEST(PreviewPlayBottomTest, EachStatePutsItsGroupsIntoTheBarAndTheRestIntoTheExtension)
{
    const struct
    {
        const char* name;
        int width;
        CPreviewPlayBottom::State state;
        // Matters in playback only: the row "live_tags_ignored" passes true and expects the same
        // bar as "live".
        bool withTags;
        // At 300 pixels the five controls and three tag buttons take 5 x 36 + 3 x 25 = 255, which
        // leaves too little for the other four, so they move to the extension. At 400 the full set
        // of 5 x 36 + 7 x 25 = 355 fits.
        std::string bar;
        // Takes the overflow from the right group. When even the play controls do not fit, as at
        // 150 pixels, the whole right group is here.
        std::string top;      // "" when nothing overflows
        // Takes the play controls that did not fit, so it appears only when the left group itself
        // is cut: at 150 pixels Play, Stop and Slow stay in the bar, and Fast and SigeleFrame come
        // here.
        std::string bottom;   // "-" when the extension's bottom row is hidden
        // One extension row gives 31, two give 57, so the height shows whether room was made for
        // the bottom row.
        int extensionHeight;  // 0 when nothing overflows
    } rows[] = {
        {"live", 400, CPreviewPlayBottom::StatePreview, false,
         "| Snapshot Record Zoom PTZ StreamState StreamConfig StopPreview SwitchState VoiceCtrl", "", "-", 0},
        {"live_tags_ignored", 400, CPreviewPlayBottom::StatePreview, true,
         "| Snapshot Record Zoom PTZ StreamState StreamConfig StopPreview SwitchState VoiceCtrl", "", "-", 0},
        {"live_narrow", 150, CPreviewPlayBottom::StatePreview, false, "| Snapshot Record Zoom PTZ X",
         "StreamState StreamConfig StopPreview SwitchState VoiceCtrl |", "-", 31},
        {"playback", 400, CPreviewPlayBottom::StatePlayback, false,
         "Play Stop Slow Fast SigeleFrame | PlaybackSnapshot PlaybackRecord SwitchState PlaybackVoice", "", "-", 0},
        {"playback_tags", 400, CPreviewPlayBottom::StatePlayback, true,
         "Play Stop Slow Fast SigeleFrame | QuickTag CustomTag DownLoadTag PlaybackSnapshot PlaybackRecord SwitchState "
         "PlaybackVoice",
         "", "-", 0},
        {"playback_tags_tail_overflows", 300, CPreviewPlayBottom::StatePlayback, true,
         "Play Stop Slow Fast SigeleFrame | QuickTag CustomTag DownLoadTag X",
         "PlaybackSnapshot PlaybackRecord SwitchState PlaybackVoice |", "-", 31},
        {"playback_controls_overflow", 150, CPreviewPlayBottom::StatePlayback, false, "| Play Stop Slow X",
         "PlaybackSnapshot PlaybackRecord SwitchState PlaybackVoice |", "Fast SigeleFrame |", 57},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CPreviewPlayBottom bar;
        // The width has to be set before the state, since the state switch is what shares the
        // buttons out by the room there is.
        bar.resize(row.width, 28);
        // From the other state, so that the switch itself is what is checked.
        bar.SetPlayState(row.state == CPreviewPlayBottom::StatePreview ? CPreviewPlayBottom::StatePlayback
                                                                       : CPreviewPlayBottom::StatePreview,
                         true);
        bar.SetPlayState(row.state, row.withTags);
        EXPECT_EQ(bar.GetState(), row.state);
        EXPECT_EQ(Bar(bar), row.bar);
        // Without overflow only the extend button is checked; what the extension rows hold then is
        // left open.
        if (row.extensionHeight == 0)
        {
            EXPECT_TRUE(bar.Form().m_pBtnExtend->isHidden());
        }
        else
        {
            EXPECT_EQ(Top(bar), row.top);
            EXPECT_EQ(Bottom(bar), row.bottom);
            EXPECT_EQ(bar.ExtendWnd()->height(), row.extensionHeight);
        }
        // Every button outside the state's groups is hidden.
        int shown = 0;
        for (QToolButton* button : bar.AllButtons())
        {
            shown += button->isHidden() ? 0 : 1;
        }
        // Joins what the three rows show, so that a button may be found in any of them.
        const std::string all = Bar(bar) + " " + Top(bar) + " " + Bottom(bar);
        int named = 0;
        for (QToolButton* button : bar.AllButtons())
        {
            const std::string name = button->objectName().remove(QStringLiteral("preview_pBtn")).toStdString();
            // The spaces around the name force whole-word matches; otherwise "Play" would be found
            // inside "PlaybackVoice" and "Snapshot" inside "PlaybackSnapshot".
            named += (" " + all + " ").find(" " + name + " ") != std::string::npos ? 1 : 0;
        }
        // Row leaves out hidden buttons, so a difference means that a button is left unhidden
        // outside the rows on display. For "live_narrow" both counts are 9: four in the bar and
        // five in the extension.
        EXPECT_EQ(shown, named);
        EXPECT_FALSE(bar.preview_pBtnSwitchState->isHidden()) << "the one button of both states";
    }
}

// One look of a button: enabled, picture, tool tip.
struct CLook
{
    // The full object name with its prefix, as Button looks it up; the short names are used only
    // in the row strings.
    const char* button;
    // Has no "unchecked" value, unlike the two below: every look listed states whether the button
    // is enabled.
    bool enabled;
    const char* picture;  // unchecked when null
    const char* tip;      // unchecked when null
};

// Every row runs its steps on a new bar and then checks only the buttons it lists. Many rows first
// bring a button into the opposite look, so that the last step has something to change and the
// check cannot pass on the look the bar was created with.
TEST(PreviewPlayBottomTest, TheWindowsOperationsGiveTheButtonsTheirLooks)
{
    using Steps = std::function<void(CPreviewPlayBottom&)>;
    const char* const play = ":/images/MainView/PlayBack/play.png";
    const char* const pause = ":/images/MainView/PlayBack/pause.png";
    const char* const record = ":/images/MainView/Preview/record.png";
    const char* const recording = ":/images/MainView/Preview/Recording.png";
    const char* const soundOn = ":/images/public/Volume/OpenSound.png";
    const char* const soundOff = ":/images/public/Volume/CloseSound.png";
    const struct
    {
        const char* name;
        Steps steps;
        std::vector<CLook> looks;
    } rows[] = {
        {"idle",
         [](CPreviewPlayBottom& bar) { bar.ApplyInitUi(); },
         {{"preview_pBtnStopPreview", false, nullptr, nullptr},
          {"preview_pBtnPlay", true, play, "Play"},
          {"preview_pBtnStop", false, nullptr, nullptr},
          {"preview_pBtnFast", false, nullptr, nullptr},
          {"preview_pBtnSlow", false, nullptr, nullptr},
          {"preview_pBtnSigeleFrame", false, nullptr, nullptr},
          {"preview_pBtnPlaybackVoice", false, nullptr, nullptr},
          {"preview_pBtnPlaybackRecord", false, nullptr, nullptr},
          {"preview_pBtnPlaybackSnapshot", false, nullptr, nullptr},
          {"preview_pBtnQuickTag", false, nullptr, nullptr},
          {"preview_pBtnCustomTag", false, nullptr, nullptr},
          {"preview_pBtnDownLoadTag", true, nullptr, nullptr},
          {"preview_pBtnSnapshot", true, nullptr, nullptr}}},
        {"preview_started",
         [](CPreviewPlayBottom& bar) {
             // The idle look disables StopPreview, so finding it enabled afterwards is the work of
             // ApplyPreviewStarted(true).
             bar.ApplyInitUi();
             bar.ApplyPreviewStarted(true);
             bar.ApplyChannelType(false);
         },
         {{"preview_pBtnStopPreview", true, nullptr, nullptr}, {"preview_pBtnSnapshot", true, nullptr, nullptr}}},
        {"preview_started_in_a_cycle",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyInitUi();
             // With false the stop button stays as the idle look left it, disabled: a start inside
             // a cycle gives the user nothing to stop here.
             bar.ApplyPreviewStarted(false);
         },
         {{"preview_pBtnStopPreview", false, nullptr, nullptr}}},
        {"zero_channel",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPreviewStarted(true);
             // Comes after the start, because it takes away five buttons and must leave the rest
             // alone: recording, zoom, camera configuration and stopping still work on a zero
             // channel.
             bar.ApplyChannelType(true);
         },
         {{"preview_pBtnSnapshot", false, nullptr, nullptr},
          {"preview_pBtnPTZ", false, nullptr, nullptr},
          {"preview_pBtnStreamState", false, nullptr, nullptr},
          {"preview_pBtnSwitchState", false, nullptr, nullptr},
          {"preview_pBtnVoiceCtrl", false, nullptr, nullptr},
          {"preview_pBtnRecord", true, nullptr, nullptr},
          {"preview_pBtnZoom", true, nullptr, nullptr},
          {"preview_pBtnStopPreview", true, nullptr, nullptr},
          {"preview_pBtnStreamConfig", true, nullptr, nullptr}}},
        {"camera_after_zero_channel",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyChannelType(true);
             // The same bar may show an ordinary camera after a zero channel, so false has to
             // enable the buttons again and not merely leave them untouched.
             bar.ApplyChannelType(false);
         },
         {{"preview_pBtnSnapshot", true, nullptr, nullptr}, {"preview_pBtnVoiceCtrl", true, nullptr, nullptr}}},
        {"preview_stopped",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPreviewStarted(true);
             bar.ApplyPreviewStopped();
         },
         {{"preview_pBtnStopPreview", false, nullptr, nullptr}}},
        {"local_recording",
         [](CPreviewPlayBottom& bar) { bar.ApplyLocalRecording(true); },
         {{"preview_pBtnRecord", true, recording, "Stop recording"}}},
        {"local_recording_stopped",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyLocalRecording(true);
             // The tip expected here is "Start recording", while a new button says "Start
             // Recording". The comparison is exact, so the two spellings are pinned separately.
             bar.ApplyLocalRecording(false);
         },
         {{"preview_pBtnRecord", true, record, "Start recording"}}},
        {"sound_open",
         [](CPreviewPlayBottom& bar) { bar.ApplySoundOpen(true); },
         {{"preview_pBtnVoiceCtrl", true, soundOn, "Close Sound"}}},
        {"sound_closed",
         [](CPreviewPlayBottom& bar) {
             bar.ApplySoundOpen(true);
             // Opened first, because a new button already shows the closed picture and the tip
             // "Open Sound".
             bar.ApplySoundOpen(false);
         },
         {{"preview_pBtnVoiceCtrl", true, soundOff, "Open Sound"}}},
        {"tags_allowed",
         [](CPreviewPlayBottom& bar) { bar.ApplyTagsAllowed(true); },
         {{"preview_pBtnQuickTag", true, nullptr, nullptr}, {"preview_pBtnCustomTag", true, nullptr, nullptr}}},
        {"tags_refused",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyTagsAllowed(true);
             // Allowed first, because both buttons are disabled on a new bar anyway.
             bar.ApplyTagsAllowed(false);
         },
         {{"preview_pBtnQuickTag", false, nullptr, nullptr}, {"preview_pBtnCustomTag", false, nullptr, nullptr}}},
        {"playback_started",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyInitUi();
             // State 1 enables the playback buttons that the idle look disabled, but not QuickTag:
             // tags depend on ApplyTagsAllowed alone.
             bar.ApplyPlaybackState(1);
         },
         {{"preview_pBtnPlay", true, pause, "Pause"},
          {"preview_pBtnStop", true, nullptr, nullptr},
          {"preview_pBtnFast", true, nullptr, nullptr},
          {"preview_pBtnSlow", true, nullptr, nullptr},
          {"preview_pBtnSigeleFrame", true, nullptr, nullptr},
          {"preview_pBtnPlaybackVoice", true, nullptr, nullptr},
          {"preview_pBtnPlaybackRecord", true, nullptr, nullptr},
          {"preview_pBtnPlaybackSnapshot", true, nullptr, nullptr},
          {"preview_pBtnQuickTag", false, nullptr, nullptr}}},
        {"playback_located",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyInitUi();
             // State 2 is expected to leave Play and Stop looking as state 1 does.
             bar.ApplyPlaybackState(2);
         },
         {{"preview_pBtnPlay", true, pause, "Pause"}, {"preview_pBtnStop", true, nullptr, nullptr}}},
        {"paused",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackState(1);
             // State 8 turns Play into "Normal Play" and disables speed, single frame and
             // snapshot. Stop and the clip record button keep what state 1 gave them.
             bar.ApplyPlaybackState(8);
         },
         {{"preview_pBtnPlay", true, play, "Normal Play"},
          {"preview_pBtnFast", false, nullptr, nullptr},
          {"preview_pBtnSlow", false, nullptr, nullptr},
          {"preview_pBtnSigeleFrame", false, nullptr, nullptr},
          {"preview_pBtnPlaybackSnapshot", false, nullptr, nullptr},
          {"preview_pBtnStop", true, nullptr, nullptr},
          {"preview_pBtnPlaybackRecord", true, nullptr, nullptr}}},
        {"resumed",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackState(1);
             bar.ApplyPlaybackState(8);
             // State 9 gives back the four buttons that state 8 disabled, and the pause look of
             // Play.
             bar.ApplyPlaybackState(9);
         },
         {{"preview_pBtnPlay", true, pause, "Pause"},
          {"preview_pBtnFast", true, nullptr, nullptr},
          {"preview_pBtnSlow", true, nullptr, nullptr},
          {"preview_pBtnSigeleFrame", true, nullptr, nullptr},
          {"preview_pBtnPlaybackSnapshot", true, nullptr, nullptr}}},
        {"resumed_does_not_enable_stop",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackStopped();
             // State 9 enables the speed buttons but does not touch Stop, so a Stop disabled by
             // ApplyPlaybackStopped remains so.
             bar.ApplyPlaybackState(9);
         },
         {{"preview_pBtnStop", false, nullptr, nullptr}, {"preview_pBtnFast", true, nullptr, nullptr}}},
        {"normal_speed_enables_stop",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackStopped();
             // State 13 differs from 9 in exactly this: from the same stopped bar it does enable
             // Stop.
             bar.ApplyPlaybackState(13);
         },
         {{"preview_pBtnStop", true, nullptr, nullptr}, {"preview_pBtnPlay", true, pause, "Pause"}}},
        {"single_frame",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackState(1);
             // State 12 looks like 8 except that SigeleFrame stays enabled, so the user can step
             // on to the next frame.
             bar.ApplyPlaybackState(12);
         },
         {{"preview_pBtnPlay", true, play, "Normal Play"},
          {"preview_pBtnFast", false, nullptr, nullptr},
          {"preview_pBtnSlow", false, nullptr, nullptr},
          {"preview_pBtnPlaybackSnapshot", false, nullptr, nullptr},
          {"preview_pBtnSigeleFrame", true, nullptr, nullptr}}},
        {"clip_recording",
         [](CPreviewPlayBottom& bar) { bar.ApplyPlaybackState(14); },
         {{"preview_pBtnPlaybackRecord", true, recording, "Stop Recording"}}},
        {"clip_recording_stopped",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackState(14);
             // State 14 comes first to put the recording picture up; 15 then has to bring back the
             // picture and tip of a new button.
             bar.ApplyPlaybackState(15);
         },
         {{"preview_pBtnPlaybackRecord", true, record, "Start Recording"}}},
        {"playback_sound",
         [](CPreviewPlayBottom& bar) { bar.ApplyPlaybackState(18); },
         {{"preview_pBtnPlaybackVoice", true, soundOn, "Close Voice"}}},
        {"playback_sound_closed",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackState(18);
             // The same pattern as with the live sound, but on the playback button, whose tips say
             // "Voice" instead of "Sound".
             bar.ApplyPlaybackState(19);
         },
         {{"preview_pBtnPlaybackVoice", true, soundOff, "Open Voice"}}},
        {"other_states_change_nothing",
         [](CPreviewPlayBottom& bar) {
             bar.ApplyPlaybackState(1);
             // These codes and the ones used in the rows around make up 0 to 20 without a gap, and
             // -1 stands for a value outside. A code that gains a meaning has to leave this list
             // and get its own row.
             for (int state : {0, 3, 4, 5, 6, 7, 10, 11, 16, 17, 20, -1})
             {
                 bar.ApplyPlaybackState(state);
             }
         },
         {{"preview_pBtnPlay", true, pause, "Pause"}, {"preview_pBtnFast", true, nullptr, nullptr}}},
        {"playback_stopped",
         [](CPreviewPlayBottom& bar) {
             // Without this the disabled tag buttons would prove nothing, since they start out
             // disabled; here stopping has to withdraw the permission. DownLoadTag is not part of
             // that and stays enabled.
             bar.ApplyTagsAllowed(true);
             bar.ApplyPlaybackState(1);
             bar.ApplyPlaybackStopped();
         },
         {{"preview_pBtnPlay", true, play, "Play"},
          {"preview_pBtnStop", false, nullptr, nullptr},
          {"preview_pBtnSigeleFrame", false, nullptr, nullptr},
          {"preview_pBtnPlaybackVoice", false, nullptr, nullptr},
          {"preview_pBtnPlaybackSnapshot", false, nullptr, nullptr},
          {"preview_pBtnQuickTag", false, nullptr, nullptr},
          {"preview_pBtnCustomTag", false, nullptr, nullptr},
          {"preview_pBtnDownLoadTag", true, nullptr, nullptr}}},
    };
    // The looks told apart below are different pictures.
    EXPECT_NE(Picture(QIcon(QString::fromLatin1(play))), Picture(QIcon(QString::fromLatin1(pause))));
    // If two of these pictures were the same, a button stuck in the wrong look would still pass
    // the picture checks.
    EXPECT_NE(Picture(QIcon(QString::fromLatin1(record))), Picture(QIcon(QString::fromLatin1(recording))));
    EXPECT_NE(Picture(QIcon(QString::fromLatin1(soundOn))), Picture(QIcon(QString::fromLatin1(soundOff))));
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new bar for each row keeps one row's steps from leaking into the next, so rows can be
        // added or reordered freely.
        CPreviewPlayBottom bar;
        row.steps(bar);
        for (const CLook& look : row.looks)
        {
            SCOPED_TRACE(look.button);
            QToolButton* button = Button(bar, look.button);
            // Ends the whole test at the first missing button, because the checks below use the
            // pointer.
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isEnabled(), look.enabled);
            if (look.picture != nullptr)
            {
                EXPECT_TRUE(ShowsPicture(button, look.picture));
            }
            if (look.tip != nullptr)
            {
                EXPECT_EQ(button->toolTip().toStdString(), look.tip);
            }
        }
    }
}

// The "vp" property is a copy of the sound state that other windows can read from the button by
// name, so ApplySoundOpen has to keep it in step with the picture in both directions.
TEST(PreviewPlayBottomTest, TheSoundButtonCarriesTheSoundStateForOtherWindows)
{
    CPreviewPlayBottom bar;
    QToolButton* sound = Button(bar, "preview_pBtnVoiceCtrl");
    ASSERT_NE(sound, nullptr);
    bar.ApplySoundOpen(true);
    EXPECT_TRUE(sound->property("vp").toBool());
    bar.ApplySoundOpen(false);
    EXPECT_FALSE(sound->property("vp").toBool());
    // The playback sound leaves it alone.
    bar.ApplyPlaybackState(18);
    // State 18 opens the playback sound. If it wrote to the live button as well, "vp" would now be
    // true.
    EXPECT_FALSE(sound->property("vp").toBool());
    // An invalid variant means that the playback button has no such property at all, not merely
    // one that is false.
    EXPECT_FALSE(bar.preview_pBtnPlaybackVoice->property("vp").isValid());
}

TEST(PreviewPlayBottomTest, ZoomAndPtzStyles)
{
    CPreviewPlayBottom bar;
    bar.ApplyZoomOpen(true);
    EXPECT_EQ(bar.preview_pBtnZoom->styleSheet(), CPreviewPlayBottom::ZoomOnButtonStyle());
    // Were the two styles equal, the checks around this line could not tell an open zoom from a
    // closed one.
    EXPECT_NE(CPreviewPlayBottom::ZoomOnButtonStyle(), CPreviewPlayBottom::NormalButtonStyle());
    bar.ApplyZoomOpen(false);
    EXPECT_EQ(bar.preview_pBtnZoom->styleSheet(), CPreviewPlayBottom::NormalButtonStyle());
    // The highlighted style is put on by hand, because a new button already has the normal one and
    // ApplyPtzOpen would then have nothing to change.
    bar.preview_pBtnPTZ->setStyleSheet(CPreviewPlayBottom::ZoomOnButtonStyle());
    bar.ApplyPtzOpen();
    EXPECT_EQ(bar.preview_pBtnPTZ->styleSheet(), CPreviewPlayBottom::NormalButtonStyle());
}

TEST(PreviewPlayBottomTest, TheIdleLookHidesTheBarInLivePreview)
{
    CPreviewPlayBottom bar;
    bar.resize(400, 28);
    // Starts from playback, so that both the live state and the hidden Play button found below are
    // the work of ApplyInitUi.
    bar.SetPlayState(CPreviewPlayBottom::StatePlayback, true);
    // A bar that was never shown is not visible in any case; only after show() does the check
    // below prove that the idle look hides it.
    bar.show();
    bar.ApplyInitUi();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.GetState(), CPreviewPlayBottom::StatePreview);
    EXPECT_TRUE(bar.preview_pBtnPlay->isHidden());
}
TEST(PreviewPlayBottomTest, AtTheBarWidthOfA400PixelWindowEveryGroupFits)
{
    // The window gives its bar its width less the two border pixels, 27 high.
    CPreviewPlayBottom bar;
    // 400 less one border pixel on each side is 398. The size is fixed, so the bar keeps it while
    // the groups are exchanged.
    bar.setFixedSize(398, 27);
    for (const auto& state : {std::make_pair(CPreviewPlayBottom::StatePreview, false),
                              std::make_pair(CPreviewPlayBottom::StatePlayback, false),
                              std::make_pair(CPreviewPlayBottom::StatePlayback, true)})
    {
        bar.SetPlayState(state.first, state.second);
        // -1 means that no button has to move to the extension. The fullest case is playback with
        // tags, whose buttons alone take 355 of the 398 pixels, so wider buttons or one or two
        // more could break it. The counts are read after SetPlayState, for the state just set.
        EXPECT_EQ(bar.GetTurningIndex(bar.LeftCount(), bar.RightCount()), -1) << state.first << state.second;
        EXPECT_TRUE(bar.Form().m_pBtnExtend->isHidden());
    }
}
}  // namespace
