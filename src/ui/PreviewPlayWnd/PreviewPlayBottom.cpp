/*
 * Builds the bar's buttons and changes their look, enabled state and grouping as the window's
 * operations report changes. The constructor creates the buttons once; afterwards SetPlayState
 * picks the groups that go into the bar, while the Apply methods touch single buttons and leave
 * the grouping alone, except ApplyInitUi, which resets both. SetLook gives a button its icon and
 * tool tip, and SetEnabled switches several buttons at once. The enabled states are not recomputed
 * from a model: they are the sum of the calls made so far, so a method that leaves a button out
 * keeps its earlier state.
 */
#include "PreviewPlayBottom.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {
// Paths, not ready icons: a QPixmap needs a running QGuiApplication, which static initialisation
// cannot count on. These six are named because the buttons that use them change their picture at
// run time.
const char* const kPlayIcon = ":/images/MainView/PlayBack/play.png";
const char* const kPauseIcon = ":/images/MainView/PlayBack/pause.png";
const char* const kRecordIcon = ":/images/MainView/Preview/record.png";
const char* const kRecordingIcon = ":/images/MainView/Preview/Recording.png";
const char* const kSoundOpenIcon = ":/images/public/Volume/OpenSound.png";
const char* const kSoundClosedIcon = ":/images/public/Volume/CloseSound.png";

// The picture, and a faded copy for the disabled state (the light glyphs of the dark bar keep
// their colour in the style's own disabled look).
QIcon BarIcon(const char* picture)
{
    const QPixmap normal(QString::fromLatin1(picture));
    QIcon icon(normal);
    // A picture that fails to load gives a null pixmap, on which a painter cannot start; the
    // button then simply gets an empty icon.
    if (!normal.isNull())
    {
        QPixmap faded(normal.size());
        // A new QPixmap holds undefined pixels, so it is cleared first; otherwise the faded glyph
        // would be blended over garbage.
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, normal);
        // The painter has to let go of the pixmap before the icon takes its copy.
        painter.end();
        icon.addPixmap(faded, QIcon::Disabled);
    }
    return icon;
}

void SetLook(QToolButton* button, const char* icon, const QString& tip)
{
    // The icon is built anew on each call, faded copy included, so a changed picture also changes
    // its disabled look.
    button->setIcon(BarIcon(icon));
    button->setToolTip(tip);
}

void SetEnabled(std::initializer_list<QToolButton*> buttons, bool enabled)
{
    for (QToolButton* button : buttons)
    {
        button->setEnabled(enabled);
    }
}
}  // namespace

CPreviewPlayBottom::CPreviewPlayBottom(QWidget* parent) : CPlayWndBottom(parent)
{
    CreateButtons();
    // Needs the buttons from CreateButtons, since it hides each of them through its pointer, and
    // those are null until then.
    SetPlayState(StatePreview, false);
}

// The pictures are the light ones the context menus show; on the dark band the buttons are
// light tiles. The hover frame is the style sheet's own drawing.
QString CPreviewPlayBottom::NormalButtonStyle()
{
    // The border is one pixel wide in the normal state too, only transparent, so the content does
    // not shift when the hover border appears.
    return QStringLiteral(
        "QToolButton{border: 1px solid transparent; border-radius: 3px; background: #eff0f1; color: rgb(255, 255, 255)}"
        "QToolButton:hover{border: 1px solid #3daee9; background: #e3f1f9;}"
        "QToolButton:disabled{background: #a9aeb2;}");
}

QString CPreviewPlayBottom::ZoomOnButtonStyle()
{
    // Has no hover or disabled rule, so the button keeps this one look under the cursor as well.
    return QStringLiteral(
        "QToolButton{border: 1px solid #3daee9; border-radius: 3px; background: #b9e0f5; color: rgb(255, 255, 255)}");
}

QString CPreviewPlayBottom::PlayControlStyle()
{
    return QStringLiteral(
        "QToolButton{border: 1px solid #b4b9bd; border-radius: 3px; background: #eff0f1;}\n"
        "QToolButton:hover{border: 1px solid #3daee9; background: #e3f1f9;}\n"
        "QToolButton:disabled{background: #a9aeb2;}");
}

QToolButton* CPreviewPlayBottom::CreateButton(const char* name, bool playControl, const char* icon, const QString& tip)
{
    auto* button = new QToolButton(this);
    // The name is an interface to code that looks buttons up by it. It equals the member's name,
    // odd spellings included, so a change to either has to be made in both places and wherever the
    // name is looked up.
    button->setObjectName(QString::fromLatin1(name));
    if (playControl)
    {
        button->setFixedSize(36, 22);
        button->setStyleSheet(PlayControlStyle());
    }
    else
    {
        button->setFixedSize(25, 25);
        button->setStyleSheet(NormalButtonStyle());
    }
    SetLook(button, icon, tip);
    return button;
}

void CPreviewPlayBottom::CreateButtons()
{
    preview_pBtnQuickTag =
        CreateButton("preview_pBtnQuickTag", false, ":/images/MainView/Preview/QuickAddTag.png", tr("Quick Add Tag"));
    preview_pBtnCustomTag = CreateButton("preview_pBtnCustomTag", false, ":/images/MainView/Preview/CustomAddTag.png",
                                         tr("Custom Add Tag"));
    preview_pBtnDownLoadTag =
        CreateButton("preview_pBtnDownLoadTag", false, ":/images/MainView/Preview/DownLoadTag.png", tr("DownLoad Tag"));
    preview_pBtnSnapshot =
        CreateButton("preview_pBtnSnapshot", false, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"));
    preview_pBtnRecord = CreateButton("preview_pBtnRecord", false, kRecordIcon, tr("Start Recording"));
    preview_pBtnPTZ = CreateButton("preview_pBtnPTZ", false, ":/images/MainView/Preview/PTZ.png", tr("PTZ"));
    preview_pBtnStreamState =
        CreateButton("preview_pBtnStreamState", false, ":/images/MainView/Preview/StreamState.png", tr("Camera State"));
    preview_pBtnStreamConfig = CreateButton("preview_pBtnStreamConfig", false,
                                            ":/images/MainView/Preview/stream_configure.png", tr("Camera Configure"));
    preview_pBtnStopPreview = CreateButton("preview_pBtnStopPreview", false,
                                           ":/images/MainView/ButtonIcon/StopViewing.png", tr("Stop Preview"));
    preview_pBtnSwitchState =
        CreateButton("preview_pBtnSwitchState", false, ":/images/MainView/Preview/playback.png", tr("Switch"));
    preview_pBtnVoiceCtrl = CreateButton("preview_pBtnVoiceCtrl", false, kSoundClosedIcon, tr("Open Sound"));
    preview_pBtnZoom =
        CreateButton("preview_pBtnZoom", false, ":/images/MainView/Preview/eZoom.png", tr("Digital Zoom"));
    preview_pBtnPlaybackVoice = CreateButton("preview_pBtnPlaybackVoice", false, kSoundClosedIcon, tr("Open Voice"));
    preview_pBtnPlaybackRecord = CreateButton("preview_pBtnPlaybackRecord", false, kRecordIcon, tr("Start Recording"));
    preview_pBtnPlaybackSnapshot =
        CreateButton("preview_pBtnPlaybackSnapshot", false, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"));
    preview_pBtnPlay = CreateButton("preview_pBtnPlay", true, kPlayIcon, tr("Play"));
    preview_pBtnStop = CreateButton("preview_pBtnStop", true, ":/images/MainView/PlayBack/stop.png", tr("Stop"));
    preview_pBtnFast = CreateButton("preview_pBtnFast", true, ":/images/MainView/PlayBack/playfastly.png", tr("Fast"));
    preview_pBtnSlow = CreateButton("preview_pBtnSlow", true, ":/images/MainView/PlayBack/playslowly.png", tr("Slow"));
    preview_pBtnSigeleFrame =
        CreateButton("preview_pBtnSigeleFrame", true, ":/images/MainView/PlayBack/forwardplay.png", tr("Single Frame"));

    // Tags start disabled, and only ApplyTagsAllowed can enable them; starting a playback does
    // not.
    preview_pBtnQuickTag->setEnabled(false);
    preview_pBtnCustomTag->setEnabled(false);
    // Gives the property a real value from the start; before the first ApplySoundOpen a reader
    // would otherwise get an invalid QVariant.
    preview_pBtnVoiceCtrl->setProperty("vp", false);
}

QList<QToolButton*> CPreviewPlayBottom::AllButtons() const
{
    // A button added to CreateButtons belongs here too, or HideAllBtns passes over it and it can
    // stay visible in a state it is not part of.
    return {preview_pBtnQuickTag,      preview_pBtnCustomTag,      preview_pBtnDownLoadTag,
            preview_pBtnSnapshot,      preview_pBtnRecord,         preview_pBtnPTZ,
            preview_pBtnStreamState,   preview_pBtnStreamConfig,   preview_pBtnStopPreview,
            preview_pBtnSwitchState,   preview_pBtnVoiceCtrl,      preview_pBtnZoom,
            preview_pBtnPlaybackVoice, preview_pBtnPlaybackRecord, preview_pBtnPlaybackSnapshot,
            preview_pBtnPlay,          preview_pBtnStop,           preview_pBtnFast,
            preview_pBtnSlow,          preview_pBtnSigeleFrame};
}

void CPreviewPlayBottom::HideAllBtns()
{
    for (QToolButton* button : AllButtons())
    {
        button->hide();
    }
}

void CPreviewPlayBottom::SetPlayState(CPreviewPlayBottom::State state, bool withTags)
{
    // All buttons are hidden first because the two states use different groups; only the switch
    // button is in both.
    HideAllBtns();
    QList<QAbstractButton*> left;
    QList<QAbstractButton*> right;
    if (state == StatePreview)
    {
        right << preview_pBtnSnapshot << preview_pBtnRecord << preview_pBtnZoom << preview_pBtnPTZ
              << preview_pBtnStreamState << preview_pBtnStreamConfig << preview_pBtnStopPreview
              << preview_pBtnSwitchState << preview_pBtnVoiceCtrl;
    }
    else
    {
        left << preview_pBtnPlay << preview_pBtnStop << preview_pBtnSlow << preview_pBtnFast << preview_pBtnSigeleFrame;
        // Tags come before the other tools: playback has seven buttons on the right with them and
        // four without. The live state ignores withTags.
        if (withTags)
        {
            right << preview_pBtnQuickTag << preview_pBtnCustomTag << preview_pBtnDownLoadTag;
        }
        right << preview_pBtnPlaybackSnapshot << preview_pBtnPlaybackRecord << preview_pBtnSwitchState
              << preview_pBtnPlaybackVoice;
    }
    AddButtons(left, right);
    LayoutAll();
    m_nPlayState = state;
}

void CPreviewPlayBottom::ApplyInitUi()
{
    preview_pBtnStopPreview->setEnabled(false);
    // Resets the playback buttons even if no playback ran, so that the next one starts from the
    // idle look.
    ApplyPlaybackStopped();
    SetPlayState(StatePreview, false);
    // Hides the bar itself; HideAllBtns hides only the buttons in it.
    hide();
}

void CPreviewPlayBottom::ApplyPreviewStarted(bool stopEnabled)
{
    preview_pBtnStopPreview->setEnabled(stopEnabled);
}

void CPreviewPlayBottom::ApplyPreviewStopped()
{
    preview_pBtnStopPreview->setEnabled(false);
}

void CPreviewPlayBottom::ApplyChannelType(bool zeroChannel)
{
    // Recording, zoom, camera settings and stop preview are left out and keep their state for a
    // zero channel.
    SetEnabled({preview_pBtnSnapshot, preview_pBtnPTZ, preview_pBtnStreamState, preview_pBtnSwitchState,
                preview_pBtnVoiceCtrl},
               !zeroChannel);
}

void CPreviewPlayBottom::ApplyLocalRecording(bool recording)
{
    if (recording)
    {
        SetLook(preview_pBtnRecord, kRecordingIcon, tr("Stop recording"));
    }
    else
    {
        SetLook(preview_pBtnRecord, kRecordIcon, tr("Start recording"));
    }
}

void CPreviewPlayBottom::ApplySoundOpen(bool open)
{
    if (open)
    {
        SetLook(preview_pBtnVoiceCtrl, kSoundOpenIcon, tr("Close Sound"));
    }
    else
    {
        SetLook(preview_pBtnVoiceCtrl, kSoundClosedIcon, tr("Open Sound"));
    }
    // The property is set with the icon and tool tip, so all three tell the same sound state.
    preview_pBtnVoiceCtrl->setProperty("vp", open);
}

void CPreviewPlayBottom::ApplyPtzOpen()
{
    preview_pBtnPTZ->setStyleSheet(NormalButtonStyle());
}

void CPreviewPlayBottom::ApplyZoomOpen(bool open)
{
    // A style sheet set on the widget replaces the former one completely, so going back needs the
    // full normal style.
    preview_pBtnZoom->setStyleSheet(open ? ZoomOnButtonStyle() : NormalButtonStyle());
}

void CPreviewPlayBottom::ApplyTagsAllowed(bool allowed)
{
    SetEnabled({preview_pBtnQuickTag, preview_pBtnCustomTag}, allowed);
}

void CPreviewPlayBottom::SetPlayButtonPaused(bool playing)
{
    // The button shows what a click will do, not what is going on: a running playback shows the
    // pause picture.
    if (playing)
    {
        SetLook(preview_pBtnPlay, kPauseIcon, tr("Pause"));
    }
    else
    {
        SetLook(preview_pBtnPlay, kPlayIcon, tr("Normal Play"));
    }
}

void CPreviewPlayBottom::ApplyPlaybackStopped()
{
    SetLook(preview_pBtnPlay, kPlayIcon, tr("Play"));
    // The download button is not in this list and keeps its state. The tag buttons are, so a new
    // playback needs ApplyTagsAllowed again before they can be used.
    SetEnabled(
        {preview_pBtnStop, preview_pBtnFast, preview_pBtnSlow, preview_pBtnSigeleFrame, preview_pBtnPlaybackVoice,
         preview_pBtnPlaybackRecord, preview_pBtnPlaybackSnapshot, preview_pBtnCustomTag, preview_pBtnQuickTag},
        false);
}

void CPreviewPlayBottom::ApplyPlaybackState(int state)
{
    // Each case changes only the buttons it names, so the result depends on the states before it.
    // After 1, 8 and 9 the same seven buttons are enabled as after 1 alone: 8 turns four of them
    // off and 9 turns those four on again.
    switch (state)
    {
        case 1:
        case 2:
            SetPlayButtonPaused(true);
            SetEnabled({preview_pBtnStop, preview_pBtnFast, preview_pBtnSlow, preview_pBtnSigeleFrame,
                        preview_pBtnPlaybackVoice, preview_pBtnPlaybackRecord, preview_pBtnPlaybackSnapshot},
                       true);
            break;
        case 8:
            SetPlayButtonPaused(false);
            // Stop, sound and clip recording are not touched, so a paused playback can still be
            // stopped.
            SetEnabled({preview_pBtnFast, preview_pBtnSlow, preview_pBtnSigeleFrame, preview_pBtnPlaybackSnapshot},
                       false);
            break;
        case 9:
        case 13:
            SetPlayButtonPaused(true);
            SetEnabled({preview_pBtnFast, preview_pBtnSlow, preview_pBtnSigeleFrame, preview_pBtnPlaybackSnapshot},
                       true);
            // Resuming relies on the stop button's earlier state, while a return to normal speed
            // enables it outright.
            if (state == 13)
            {
                preview_pBtnStop->setEnabled(true);
            }
            break;
        case 12:
            SetPlayButtonPaused(false);
            // Unlike pause, this leaves the single-frame button as it was, so that the user can
            // step on frame by frame.
            SetEnabled({preview_pBtnFast, preview_pBtnSlow, preview_pBtnPlaybackSnapshot}, false);
            break;
        case 14:
            // Recording and sound states change only the look of their own button; enabling it is
            // left to states 1 and 2.
            SetLook(preview_pBtnPlaybackRecord, kRecordingIcon, tr("Stop Recording"));
            break;
        case 15:
            SetLook(preview_pBtnPlaybackRecord, kRecordIcon, tr("Start Recording"));
            break;
        case 18:
            SetLook(preview_pBtnPlaybackVoice, kSoundOpenIcon, tr("Close Voice"));
            break;
        case 19:
            SetLook(preview_pBtnPlaybackVoice, kSoundClosedIcon, tr("Open Voice"));
            break;
        default:
            break;
    }
}
