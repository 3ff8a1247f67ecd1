/*
 * Walks the fisheye dialog through mounting, panorama mode, dragging and a saved preset, then
 * reopens it to see that all of this was kept. The steps share one FisheyeState, which carries the
 * live window, the dragged view and its picture from before the drag. Conditions look the dialog
 * up again each time and test it for null before using its panel. Actions rely on the condition of
 * their own step having held.
 */
#include "FisheyeSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "CutModeWidget.h"
#include "FilterView.h"
#include "FishEyeDialog.h"
#include "FishEyeRules.h"
#include "LiveViewSteps.h"
#include "PreviewPlayWnd.h"
#include "VideoSurface.h"
#include "ViewWidget.h"

namespace KestrelE2E {
namespace {
constexpr int kWall = 1;
constexpr int kWallPanoramaPtz = 13;
const QString kEntry = QStringLiteral("Fisheye Expansion");

// Null unless the fisheye dialog is the active modal widget and visible. PanelButton and Presets
// use the result unchecked, so they may only be called while it is open.
FishEyeDialog* Dialog()
{
    auto* dialog = qobject_cast<FishEyeDialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// Finds the button by its object name; an unknown name gives null.
QToolButton* PanelButton(const char* name)
{
    return Dialog()->panel()->findChild<QToolButton*>(QString::fromLatin1(name));
}

FilterView* Presets()
{
    return Dialog()->panel()->findChild<FilterView*>(QStringLiteral("PresetView"));
}

// The shown sub-views of the open dialog that have a picture, PTZ views only when asked.
QList<ViewWidget*> PlayingViews(bool ptzOnly)
{
    QList<ViewWidget*> views;
    // The list comes from the ViewWidget class and not from the dialog, so visibility decides
    // which views count.
    for (ViewWidget* view : ViewWidget::viewList())
    {
        if (view->isVisible() && view->surface()->CurrentPicture() &&
            (!ptzOnly || view->property("FECCORRECTTYPE").toInt() == KestrelFishEye::kCorrectPtz))
        {
            views << view;
        }
    }
    return views;
}

// Delivers the event synchronously, so it has been handled when this returns and may live on the
// stack.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // Qt reports no causing button for a move; the button held during a drag is passed in
    // `buttons`.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The QPointers turn null when their widget is destroyed, so a later step can notice that instead
// of using a dead pointer.
struct FisheyeState
{
    // A null image when the view is gone.
    QImage Grab() const { return ptz.isNull() ? QImage() : ptz->surface()->grab().toImage(); }

    QPointer<CPreviewPlayWnd> wnd;
    QPointer<ViewWidget> ptz;
    QImage before;
};
}  // namespace

void AddFisheyeSteps(CWalk& walk, const QString& camera, const ShotName& shot, std::function<void()> then)
{
    // Every step that needs the state holds a copy of this pointer, which keeps it alive after the
    // function returns.
    auto state = std::make_shared<FisheyeState>();
    walk.Add({QStringLiteral("%1 playing in a window").arg(camera),
              [state, camera] {
                  state->wnd = LiveWindowOf(camera);
                  return !state->wnd.isNull();
              },
              [state] { OpenContextMenu(state->wnd.data()); },
              shot("live"),
              {},
              {}});
    walk.Add({"the window's menu with Fisheye Expansion",
              [] { return MenuEntry(kEntry) != nullptr; },
              [] { PostClickMenuEntry(kEntry); },
              shot("menu"),
              {},
              {}});
    walk.Add({"the fisheye dialog with dewarped views",
              [] { return Dialog() != nullptr && !PlayingViews(false).isEmpty(); },
              [] { QTest::mouseClick(PanelButton("wall"), Qt::LeftButton); },
              shot("fisheye-open"),
              {"FishEyeDialog"},
              {}});

    // Wall mounting, then its panorama with PTZ views.
    walk.Add({"the wall mounting laid out",
              [] {
                  return Dialog() != nullptr && Dialog()->panel()->placeType() == kWall &&
                         !PlayingViews(false).isEmpty();
              },
              [] {
                  // The temporary byte array lives until the end of this statement, so the name
                  // stays valid during the lookup.
                  QToolButton* mode = PanelButton(KestrelFishEye::ModeName(kWallPanoramaPtz).toLatin1().constData());
                  QTest::mouseClick(mode, Qt::LeftButton);
              },
              shot("wall"),
              {"FishEyeDialog"},
              {}});
    walk.Add({"a PTZ view playing in the wall panorama mode",
              [state] {
                  if (Dialog() == nullptr || Dialog()->panel()->cutMode() != kWallPanoramaPtz)
                  {
                      return false;
                  }
                  // Stays in the state as the view to drag, to compare and to save, so all three
                  // concern the same view.
                  const QList<ViewWidget*> ptz = PlayingViews(true);
                  state->ptz = ptz.isEmpty() ? nullptr : ptz.first();
                  return !state->ptz.isNull();
              },
              [state] {
                  // Must be grabbed before the first mouse event, or there is no unmoved picture
                  // to compare with.
                  state->before = state->Grab();
                  ViewWidget* view = state->ptz.data();
                  const QPoint from = view->rect().center();
                  SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
                  // The moves go in steps of (-20, 10) from the centre; the fifth ends at (-100,
                  // 50), the point where the button is released.
                  for (int i = 1; i <= 5; ++i)
                  {
                      SendMouse(view, QEvent::MouseMove, from + QPoint(-20 * i, 10 * i), Qt::LeftButton);
                  }
                  // No button is held any more after the release, hence the empty set.
                  SendMouse(view, QEvent::MouseButtonRelease, from + QPoint(-100, 50), Qt::NoButton);
              },
              shot("wall-panorama-ptz"),
              {"FishEyeDialog"},
              {}});

    // The dragged view saved as preset 1.
    walk.Add({"the PTZ view's picture moved",
              [state] { return !state->ptz.isNull() && ChangedShare(state->before, state->Grab()) > 0.1; },
              [state] {
                  QTest::mouseClick(state->ptz.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                  // The first entry of the point box is the slot the next step expects as "Preset
                  // 1".
                  Dialog()->panel()->findChild<QComboBox*>(QStringLiteral("ptzPointBox"))->setCurrentIndex(0);
                  QTest::mouseClick(PanelButton("addPtzPoint"), Qt::LeftButton);
              },
              shot("dragged"),
              {"FishEyeDialog"},
              {}});
    walk.Add({"preset 1 in the preset list",
              [] {
                  // Exactly one row, so the camera must have had no presets when the walk began.
                  return Dialog() != nullptr && Presets()->model()->rowCount() == 1 &&
                         Presets()->model()->item(0)->text() == QLatin1String("Preset 1");
              },
              [] { Dialog()->reject(); },
              shot("preset-saved"),
              {"FishEyeDialog"},
              {}});

    // Closed and opened again.
    walk.Add({"the live window again",
              [state] { return QApplication::activeModalWidget() == nullptr && state->wnd; },
              [state] { OpenContextMenu(state->wnd.data()); },
              QString(),
              {},
              {}});
    walk.Add({"the menu again",
              [] { return MenuEntry(kEntry) != nullptr; },
              [] { PostClickMenuEntry(kEntry); },
              QString(),
              {},
              {}});
    walk.Add({"the dialog back in the wall panorama mode with the preset",
              [] {
                  // Exact counts: three PTZ views and one other, and all four must have a picture,
                  // since PlayingViews leaves out views without one.
                  return Dialog() != nullptr && Dialog()->panel()->placeType() == kWall &&
                         Dialog()->panel()->cutMode() == kWallPanoramaPtz && Presets()->model()->rowCount() == 1 &&
                         PlayingViews(true).size() == 3 && PlayingViews(false).size() == 4;
              },
              [] { Dialog()->reject(); },
              shot("reopened"),
              {"FishEyeDialog"},
              {}});
    walk.Add({"the dialog closed",
              [] { return QApplication::activeModalWidget() == nullptr; },
              std::move(then),
              QString(),
              {},
              {}});
}
}  // namespace KestrelE2E
