// A new user draws over a DVR camera's live picture in the settings view, end to end: the client's
// own start-up in a fresh program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, DVR-Lobby added through the guide with "Import to Group";
//   2. the control panel's Camera Config: the view plays the group's first camera;
//   3. Display: the name frame dragged, a privacy zone drawn; saved;
//   4. Motion: enabled, cells marked with the mouse, sensitivity and an arming template set; saved;
//   5. Tampering: enabled, its area drawn; saved;
//   6. Video Loss: enabled; saved;
//   7. Connection: UDP; saved;
//   8. another camera chosen, then the first again: every drawing is back over the live picture;
//   9. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/camera-settings-drawing/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <memory>

#include "CameraSettingsSteps.h"
#include "GroupComboBox.h"
#include "InformationDlg.h"
#include "PreviewStream.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "RadioEditComb.h"
#include "ScheduleWidget.h"
#include "Singleton.h"
#include "Slider.h"
#include "StreamConfig.h"
#include "StreamPreviewWnd.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;
using namespace KestrelE2E::CameraSettings;

// These account values and the device name feed the first-start steps, and kDvr is used again to
// check the shown camera's name and to choose cameras, so all of these steps must name the same
// device.
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
// An index, not a count: the same 8 picks the name's entry in OsdFrame, OsdDisplay and m_osdRects,
// so the frame widget and its stored rectangle have to stay in step.
constexpr int kNameFrame = 8;
constexpr int kPrivacyMasks = 4;
// This value and kPrivacyModeData are item data of the draw mode box, looked up with findData.
// They are not row numbers, so reordering the box's entries does not affect them.
constexpr int kTextModeData = 1;
constexpr int kPrivacyModeData = 0;
// Compared with both the protocol box's item data and the protocol field of the page's device
// copy, so the two must use the same numbering.
constexpr int kUdp = 1;
constexpr int kSensitivity = 3;

// What the walk drew and chose, to find it again after the camera round trip.
struct Drawn
{
    QString camera;
    // Used twice: first the position before the drag, so that the next step can see a change, then
    // the position after it, which the round trip must find again. The cells and tamper fields go
    // through the same two stages.
    QPoint nameFrame{-1, -1};
    QRect privacy;
    QVector<bool> cells;
    QRect tamper;
    QString schedule;
    // How many save notices earlier steps have already used up; SavedAgain reports success only
    // when the walk has seen more than this.
    int savedNotices = 0;
    // The other camera's feed, and the surface's picture count once a feed after it came.
    PlayKit::FeedPtr otherFeed;
    // Meaningful only once newFeed is true; FreshFeedShows sets both together, and only once in a
    // walk.
    uint64_t takenAtNewFeed = 0;
    bool newFeed = false;
};

CStreamPreviewWnd* Pane()
{
    // There is no null check here, so Pane() may be called only after a step has found the
    // settings view. The steps ensure this by waiting on LivePage first.
    return Settings()->PreviewWnd();
}

void ChooseCamera(int row)
{
    // The qualification is needed: this one-argument function hides the helper of the same name
    // that the using directive brings in, so a plain call would not find the two-argument form.
    // Row 0 is the camera the walk draws on, row 1 the other one.
    CameraSettings::ChooseCamera(kDvr, row);
}

// The page is shown over the live picture of the camera shown.
bool LivePage(int page)
{
    // Page numbers as the steps use them: 1 when the view opens, 4 Display, 5 Motion, 6 Tampering,
    // 7 Video Loss, 9 Connection. The null test must come first because the walk asks this before
    // the view exists.
    CStreamConfig* view = Settings();
    if (view == nullptr || view->CurrentPage() != page)
    {
        return false;
    }
    CStreamPreviewWnd* pane = view->PreviewWnd();
    // Previewing alone is not enough: after a camera change the running stream could still belong
    // to the camera before. Comparing it with the view's current stream rules that out, and the
    // last test waits until a picture has really arrived.
    return pane->IsPreviewing() && pane->m_pPreviewStream != nullptr &&
           pane->m_pPreviewStream->GetStream() == view->CurrentStream() &&
           pane->VideoSurface()->CurrentPicture() != nullptr;
}

// The surface shows pictures of a feed that came after the other camera's: the first camera's
// own, not the last picture of the other one.
bool FreshFeedShows(const std::shared_ptr<Drawn>& drawn)
{
    // This condition keeps state between calls. The first call that meets a new feed only notes
    // the picture count and answers false; later calls compare against that note. With 40 pictures
    // taken at that moment, it turns true once the surface has taken 42.
    CVideoSurface* surface = Pane()->VideoSurface();
    const PlayKit::FeedPtr feed = surface->Feed();
    // A surface between two feeds has none, which counts as not ready, just like still having the
    // other camera's feed.
    if (feed == nullptr || feed == drawn->otherFeed)
    {
        return false;
    }
    if (!drawn->newFeed)
    {
        drawn->newFeed = true;
        drawn->takenAtNewFeed = surface->TakenPictures();
        return false;
    }
    constexpr uint64_t kPictures = 2;
    return surface->TakenPictures() >= drawn->takenAtNewFeed + kPictures;
}

void Tick(QCheckBox* box)
{
    // An already ticked box is left alone, since a click would untick it. click() is used rather
    // than setChecked() because it also emits clicked(), as a user's click does.
    if (!box->isChecked())
    {
        box->click();
    }
}

// A mouse event as the window system delivers it, at a point of the widget.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    // Qt reports no causing button for a move; the button being held travels in the separate
    // buttons argument. On a release that argument is empty, because the left button is already
    // up.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the event can live on the stack and the widget has
    // handled it by the time this returns.
    QApplication::sendEvent(widget, &event);
}

// A press, moves in steps and a release with the left button.
void Drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    constexpr int kSteps = 8;
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= kSteps; ++i)
    {
        // Multiplying before dividing makes the last move land exactly on the end point. From
        // (60,60) to (140,120) the first move is (70,68), as 7.5 rounds up to 8, and the eighth is
        // (140,120).
        SendMouse(widget, QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::LeftButton);
    }
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Drags on the preview's picture (pane coordinates).
void DrawOnPane(const QPoint& from, const QPoint& to)
{
    Drag(Pane(), from, to);
}

// The name's text frame while it shows over the picture.
CTextFrame* NameFrame()
{
    CTextFrame* frame = Pane()->OsdFrame(kNameFrame);
    // The whole && chain is the condition of the ?: operator: the frame must exist, be visible and
    // have its display flag on in the pane; otherwise the result is null.
    return frame != nullptr && frame->isVisible() && Pane()->OsdDisplay(kNameFrame) ? frame : nullptr;
}

// A slot the pane counts as drawn.
bool IsDrawn(const QRect& slot)
{
    // QRect's right() is left() + width() - 1, so a default rectangle has left 0 and right -1 and
    // counts as not drawn. A slot one pixel wide or high does not count either, because its two
    // edges are equal.
    return slot.left() < slot.right() && slot.top() < slot.bottom();
}

// The first privacy mask drawn; empty when none is.
QRect FirstMask()
{
    // The slots are searched in order, so the lowest-numbered drawn one wins and gaps before it do
    // not matter.
    for (int i = 0; i < kPrivacyMasks; ++i)
    {
        if (IsDrawn(Pane()->m_areaRects[i]))
        {
            return Pane()->m_areaRects[i];
        }
    }
    return QRect();
}

bool HasMask(const QRect& mask)
{
    // Every slot is compared, so the zone is found even if it comes back in another slot. The mask
    // passed in must be a drawn one, since an empty rectangle would equal an unused slot; the walk
    // records it only after IsDrawn has accepted it.
    for (int i = 0; i < kPrivacyMasks; ++i)
    {
        if (Pane()->m_areaRects[i] == mask)
        {
            return true;
        }
    }
    return false;
}

QVector<bool> Cells()
{
    // The result is the caller's own list, so a step can keep it and compare it with a later
    // reading to see whether the grid changed.
    QVector<bool> cells;
    Pane()->GetMotionCellInfo(cells);
    return cells;
}

int Marked(const QVector<bool>& cells)
{
    return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

void SelectDrawMode(int data)
{
    QComboBox* box = Settings()->Form().m_pcomboBox_DrawMode;
    // findData gives -1 for a value the box does not hold, which would clear the selection.
    // Choosing the entry that is already current emits no change signal, so callers wait for the
    // pane's draw mode or frame instead of relying on this call.
    box->setCurrentIndex(box->findData(data));
}

// The notices of two saves in a row read alike: the one shown is closed first, as a user closes
// it, and Save is clicked once it has gone, so that the walk sees the next notice anew.
void CloseNotice()
{
    CInformationDlg::HideInformation();
}

void AddSaveClick(CWalk& walk, const QString& page, std::function<QWidget*()> button)
{
    // The button comes as a function because the steps are built before the settings view exists;
    // it is looked up only when the click is due. This step merely waits for the old notice to go,
    // so the action before it must already have called CloseNotice, as it does on each page saved
    // here.
    walk.Add({QStringLiteral("the %1 page's notice closed").arg(page),
              [] { return CInformationDlg::Current() == nullptr || !CInformationDlg::Current()->isVisible(); },
              [button] { PostClick(button()); },
              QString(),
              {},
              {}});
}

// A save notice came after the one counted so far.
bool SavedAgain(const CWalk& walk, const std::shared_ptr<Drawn>& drawn)
{
    // Anchored at the start and with the full stop escaped, so only notices that begin with this
    // exact sentence are counted.
    static const QRegularExpression saved(QStringLiteral("^Save successful\\."));
    int count = 0;
    for (const QString& notice : walk.NoticesSeen())
    {
        count += saved.match(notice).hasMatch() ? 1 : 0;
    }
    // The comparison uses a running total, because successive notices have the same text. After
    // the Display save the stored count is 1, so the Motion save is recognised when the total
    // reaches 2.
    if (count <= drawn->savedNotices)
    {
        return false;
    }
    // A true answer uses up the notices counted: asking again with no newer notice gives false.
    // Any condition built on this function therefore changes state when it is evaluated.
    drawn->savedNotices = count;
    return true;
}

void AddDisplaySteps(CWalk& walk, const std::shared_ptr<Drawn>& drawn)
{
    walk.Add({"the control panel after the guide",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(CStreamConfig::kPageType); },
              "2-guide-finished",
              {},
              {"Import succeed!"}});
    walk.Add({"the settings view playing the group's first camera",
              [] { return ShownCamera().startsWith(kDvr) && LivePage(1); },
              [drawn] {
                  // The name is taken from the view rather than fixed in the test; the round trip
                  // uses it to tell the other camera from this one.
                  drawn->camera = ShownCamera();
                  PostClick(Settings()->Form().btnOSD);
              },
              "3-camera",
              {},
              {"Import succeed!"}});
    walk.Add({"the Display page over the picture",
              [] { return LivePage(4) && Settings()->Form().m_pbtnDisplaySave->isEnabled(); },
              [] {
                  // Mind the names: m_pcheckBox_Tampering is a control of the Display page, ticked
                  // here and checked again in the Display step of the round trip. The Tampering
                  // page's own box is m_pcheckBox_Cover.
                  Tick(Settings()->Form().m_pcheckBox_Tampering);
                  SelectDrawMode(kTextModeData);
              },
              "4-display",
              {},
              {}});
    walk.Add({"the name frame over the picture",
              [] { return NameFrame() != nullptr; },
              [drawn] {
                  CTextFrame* frame = NameFrame();
                  // The drag goes to the frame widget itself, so these are frame coordinates: 4
                  // pixels in from the left edge at half height, a point on the frame whatever its
                  // text makes its size.
                  const QPoint grip(4, frame->height() / 2);
                  // Must be read before the drag, which has been delivered in full when Drag
                  // returns; read afterwards, it would leave the next step no old position to
                  // compare with.
                  drawn->nameFrame = Pane()->m_osdRects[kNameFrame].topLeft();
                  Drag(frame, grip, grip + QPoint(40, 30));
              },
              "5-name-frame",
              {},
              {}});
    walk.Add({"the name frame moved",
              [drawn] { return Pane()->m_osdRects[kNameFrame].topLeft() != drawn->nameFrame; },
              [drawn] {
                  drawn->nameFrame = Pane()->m_osdRects[kNameFrame].topLeft();
                  SelectDrawMode(kPrivacyModeData);
              },
              "6-name-moved",
              {},
              {}});
    walk.Add({"the privacy drawing",
              [] { return Pane()->DrawMode() == CStreamPreviewWnd::DRAW_PRIVACY; },
              [] { DrawOnPane(QPoint(60, 60), QPoint(140, 120)); },
              "7-privacy-mode",
              {},
              {}});
    walk.Add({"a privacy zone drawn",
              [] { return IsDrawn(FirstMask()); },
              [drawn] {
                  // Kept in the pane's own stored form rather than as the dragged points, so the
                  // later comparison is against the same kind of rectangle.
                  drawn->privacy = FirstMask();
                  CloseNotice();
              },
              "8-privacy-drawn",
              {},
              {}});
    AddSaveClick(walk, QStringLiteral("Display"), [] { return Settings()->Form().m_pbtnDisplaySave; });
    walk.Add({"the display saved",
              [&walk, drawn] { return SavedAgain(walk, drawn); },
              [] { PostClick(Settings()->Form().btnMotion); },
              "9-display-saved",
              {},
              {kSaved}});
}

void AddMotionSteps(CWalk& walk, const std::shared_ptr<Drawn>& drawn)
{
    walk.Add({"the Motion page over the picture",
              [] { return LivePage(5) && Settings()->Form().m_pbtnMotionSave->isEnabled(); },
              [] { Tick(Settings()->Form().m_pcheckBox_Motion); },
              "10-motion",
              {},
              {kSaved}});
    walk.Add({"the motion grid editable",
              [] { return Pane()->DrawMode() == CStreamPreviewWnd::DRAW_MOTION && Pane()->m_bEditEnabled; },
              [drawn] {
                  drawn->cells = Cells();
                  DrawOnPane(QPoint(200, 180), QPoint(300, 250));
              },
              "11-motion-enabled",
              {},
              {kSaved}});
    walk.Add({"cells marked",
              [drawn] { return Cells() != drawn->cells && Marked(Cells()) > 0; },
              [drawn] {
                  drawn->cells = Cells();
                  Settings()->Form().m_pSlider_Sensitivity->setValue(kSensitivity);
                  // Showing this popup leads to the modal editor the next step waits for. The call
                  // is handed to Later so that this action can finish first; a modal dialog that
                  // runs its own event loop would otherwise hold the action until it closed.
                  Later([] { Settings()->Form().m_pcomboBox_MotionSchedule->showPopup(); });
              },
              "12-cells-marked",
              {},
              {}});
    walk.Add({"the arming schedule editor",
              [] { return ActiveModal<ScheduleWidget>() != nullptr; },
              [drawn] {
                  ScheduleWidget* editor = ActiveModal<ScheduleWidget>();
                  // The template's text is read while the editor is still open, and its radio
                  // button is chosen before Confirm is clicked. The text is the only thing later
                  // steps have to recognise the choice by.
                  drawn->schedule = editor->Ui().pWorkDayFrame->GetText();
                  editor->Ui().pWorkDayFrame->RadioButton()->click();
                  PostClick(editor->GetConfirmBtn());
              },
              "13-arming-editor",
              {"ScheduleWidget"},
              {}});
    walk.Add({"the template chosen",
              [drawn] {
                  // The empty check matters: without it, a template with no text would match a box
                  // that shows nothing and the step would pass without a choice.
                  return VisibleActiveModal() == nullptr && !drawn->schedule.isEmpty() &&
                         Settings()->Form().m_pcomboBox_MotionSchedule->currentText() == drawn->schedule;
              },
              [] { CloseNotice(); },
              "14-template-chosen",
              {"ScheduleWidget"},
              {}});
    AddSaveClick(walk, QStringLiteral("Motion"), [] { return Settings()->Form().m_pbtnMotionSave; });
    walk.Add({"the motion saved",
              [&walk, drawn] { return SavedAgain(walk, drawn); },
              [] { PostClick(Settings()->Form().btnCover); },
              "15-motion-saved",
              {},
              {kSaved}});
}

void AddAlarmAndConnectionSteps(CWalk& walk, const std::shared_ptr<Drawn>& drawn)
{
    walk.Add({"the Tampering page over the picture",
              [] { return LivePage(6) && Settings()->Form().m_pbtnCoverSave->isEnabled(); },
              [] { Tick(Settings()->Form().m_pcheckBox_Cover); },
              "16-tampering",
              {},
              {kSaved}});
    walk.Add({"the tampering area editable",
              [] { return Pane()->DrawMode() == CStreamPreviewWnd::DRAW_TAMPER && Pane()->m_bEditEnabled; },
              [drawn] {
                  // The slot as it stands before any change, drawn or not, is what the next step
                  // compares with.
                  drawn->tamper = Pane()->m_areaRects[0];
                  // The camera's own area is selected and deleted first; then the new one is drawn.
                  if (IsDrawn(drawn->tamper))
                  {
                      const QPoint inside = drawn->tamper.center();
                      // A press and release at one point with no move between them is a plain
                      // click, which selects the area; the Delete button then acts on that
                      // selection. Both have to happen before the drag, while the old area still
                      // fills the slot.
                      SendMouse(Pane(), QEvent::MouseButtonPress, inside, Qt::LeftButton);
                      SendMouse(Pane(), QEvent::MouseButtonRelease, inside, Qt::NoButton);
                      Settings()->Form().m_pbtnDelete->click();
                  }
                  DrawOnPane(QPoint(30, 40), QPoint(180, 160));
              },
              "17-tampering-enabled",
              {},
              {kSaved}});
    walk.Add({"the tampering area drawn",
              [drawn] { return Pane()->m_areaRects[0] != drawn->tamper && IsDrawn(Pane()->m_areaRects[0]); },
              [drawn] {
                  drawn->tamper = Pane()->m_areaRects[0];
                  CloseNotice();
              },
              "18-tampering-drawn",
              {},
              {}});
    AddSaveClick(walk, QStringLiteral("Tampering"), [] { return Settings()->Form().m_pbtnCoverSave; });
    walk.Add({"the tampering saved",
              [&walk, drawn] { return SavedAgain(walk, drawn); },
              [] { PostClick(Settings()->Form().btnVideoLoss); },
              "19-tampering-saved",
              {},
              {kSaved}});
    walk.Add({"the Video Loss page",
              [] { return LivePage(7) && Settings()->Form().m_pbtnVideoLossSave->isEnabled(); },
              [] {
                  // This page has nothing to draw, so a single action both ticks the box and
                  // closes the Tampering notice ahead of the save.
                  Tick(Settings()->Form().m_pcheckBox_VideoLoss);
                  CloseNotice();
              },
              "20-video-loss",
              {},
              {kSaved}});
    AddSaveClick(walk, QStringLiteral("Video Loss"), [] { return Settings()->Form().m_pbtnVideoLossSave; });
    walk.Add({"the video loss saved",
              [&walk, drawn] { return SavedAgain(walk, drawn); },
              [] { PostClick(Settings()->Form().btnConnection); },
              "21-video-loss-saved",
              {},
              {kSaved}});
    walk.Add({"the Connection page",
              [] { return Settings()->CurrentPage() == 9; },
              [] {
                  QComboBox* protocols = Settings()->Form().m_pcomboBox_Connection_Protocal;
                  // Selected by item data, like the draw mode, so the position of UDP in the list
                  // does not matter.
                  protocols->setCurrentIndex(protocols->findData(kUdp));
                  CloseNotice();
              },
              "22-connection",
              {},
              {kSaved}});
    AddSaveClick(walk, QStringLiteral("Connection"), [] { return Settings()->Form().m_pbtnConnectionSave; });
    walk.Add({"the connection saved",
              [&walk, drawn] {
                  return SavedAgain(walk, drawn) &&
                         Settings()->ConnectionPage().ConnectionDeviceCopy().protocol == kUdp;
              },
              [] { ChooseCamera(1); },
              "23-connection-saved",
              {},
              {kSaved}});
}

void AddRoundTripSteps(CWalk& walk, const std::shared_ptr<Drawn>& drawn)
{
    walk.Add({"another camera playing",
              [drawn] { return !ShownCamera().isEmpty() && ShownCamera() != drawn->camera && LivePage(9); },
              [drawn] {
                  // The feed must be noted before the camera is switched back; afterwards the
                  // surface may already hold the first camera's feed, and FreshFeedShows would
                  // then reject the very feed it waits for.
                  drawn->otherFeed = Pane()->VideoSurface()->Feed();
                  ChooseCamera(0);
              },
              "24-other-camera",
              {},
              {kSaved}});
    walk.Add({"the first camera's connection",
              [drawn] {
                  // The order of the tests counts: FreshFeedShows notes its starting picture count
                  // when first reached, so it runs only once the right camera and page are shown.
                  // The protocol comes last, read from the box after the page has been filled
                  // anew.
                  return ShownCamera() == drawn->camera && LivePage(9) && FreshFeedShows(drawn) &&
                         Settings()->Form().m_pcomboBox_Connection_Protocal->currentData().toInt() == kUdp;
              },
              [] { PostClick(Settings()->Form().btnOSD); },
              "25-connection-back",
              {},
              {kSaved}});
    walk.Add({"the name frame and the privacy zone over the live picture",
              [drawn] {
                  // Position and zone are compared exactly with the values noted before the save,
                  // while the zone may be in any slot.
                  return LivePage(4) && Settings()->Form().m_pcheckBox_Tampering->isChecked() &&
                         Pane()->m_osdRects[kNameFrame].topLeft() == drawn->nameFrame && HasMask(drawn->privacy);
              },
              [] { PostClick(Settings()->Form().btnMotion); },
              "26-display-back",
              {},
              {}});
    walk.Add({"the marked cells over the live picture",
              [drawn] {
                  auto& form = Settings()->Form();
                  // One condition covers all that the Motion save stored: the tick, the cells, the
                  // sensitivity and the template. The walk moves on only when all four are back at
                  // the same time.
                  return LivePage(5) && form.m_pcheckBox_Motion->isChecked() && Cells() == drawn->cells &&
                         form.m_pSlider_Sensitivity->value() == kSensitivity &&
                         form.m_pcomboBox_MotionSchedule->currentText() == drawn->schedule;
              },
              [] { PostClick(Settings()->Form().btnCover); },
              "27-motion-back",
              {},
              {}});
    walk.Add({"the tampering area over the live picture",
              [drawn] {
                  return LivePage(6) && Settings()->Form().m_pcheckBox_Cover->isChecked() &&
                         Pane()->m_areaRects[0] == drawn->tamper;
              },
              [] { PostClick(Settings()->Form().btnVideoLoss); },
              "28-tampering-back",
              {},
              {}});
    walk.Add({"video loss enabled",
              [] { return LivePage(7) && Settings()->Form().m_pcheckBox_VideoLoss->isChecked(); },
              [] { QuitThroughTitleBar(); },
              "29-video-loss-back",
              {},
              {}});
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {"CBaseDialog"},
              {}});
}

bool Build(CWalk& walk, CWalkClient& client, QString* error)
{
    // Nothing else is added when the first-start steps cannot be built; the caller then reports
    // the text left in error.
    if (!AddFirstStartSteps(walk, client, kDvr, kUser, kPassword, error))
    {
        return false;
    }
    // Shared ownership is needed because the steps run after Build has returned: each lambda that
    // uses the record holds its own pointer to this single object.
    auto drawn = std::make_shared<Drawn>();
    // Steps run in the order they are added, and each group starts on the page that the last
    // action of the group before it opened, so these calls cannot be reordered.
    AddDisplaySteps(walk, drawn);
    AddMotionSteps(walk, drawn);
    AddAlarmAndConnectionSteps(walk, drawn);
    AddRoundTripSteps(walk, drawn);
    return true;
}
}  // namespace

TEST(CameraSettingsDrawingWalk, NewUserDrawsOverTheLivePictureAndFindsItAgain)
{
    CWalkClient client(QStringLiteral("camera-settings-drawing"));
    std::string error;
    // An ASSERT leaves the test at once, so no walk is built on a client that could not be
    // prepared.
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    // The guide is permitted for the whole walk; other dialogs, such as the schedule editor or the
    // quit question, are named only in the steps where they are expected.
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(Build(walk, client, &failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Camera settings drawing walk");
}
