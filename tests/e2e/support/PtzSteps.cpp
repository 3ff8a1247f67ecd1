/*
 * Queues on a walk the steps that steer a camera from the PTZ panel and judge the result by the
 * picture. The steps share one PtzState, which holds the live window and the reference pictures. A
 * step's condition is polled until it holds, then its action sets up what the next one waits for.
 * A direction button pressed in one action is released in the action of the following step, so the
 * order of the steps matters.
 */
#include "PtzSteps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <memory>

#include "InputInfoDlg.h"
#include "LineEdit.h"
#include "LiveViewSteps.h"
#include "PTZControlWnd.h"
#include "PreviewPlayWnd.h"
#include "VideoSurface.h"

namespace KestrelE2E {
namespace {
// Lives as long as a step's lambda holds it. The window is a QPointer because the client owns it
// and may delete it during the walk.
struct PtzState
{
    // Gives a null image once the window is gone, instead of touching a deleted widget.
    QImage Grab() const { return wnd.isNull() ? QImage() : wnd->PreviewSurface()->grab().toImage(); }

    QPointer<CPreviewPlayWnd> wnd;
    QImage before;
    QImage atPreset;
    QImage last;  // the picture the camera has held since stillFor started
    QElapsedTimer stillFor;
};
}  // namespace

// The first visible panel wins at once; otherwise the first hidden one found is returned, or null
// when there is no panel.
CPTZControlWnd* PtzPanel()
{
    CPTZControlWnd* hidden = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
    {
        if (auto* panel = qobject_cast<CPTZControlWnd*>(widget))
        {
            if (panel->isVisible())
            {
                return panel;
            }
            hidden = hidden != nullptr ? hidden : panel;
        }
    }
    return hidden;
}

void AddPtzSteps(CWalk& walk, const QString& camera, const QString& presetName, const ShotName& shot,
                 std::function<void()> then)
{
    // The steps run after this function has returned, so they share the state by pointer and copy
    // their other arguments.
    auto state = std::make_shared<PtzState>();
    const QString entry = QStringLiteral("PTZ Control");
    walk.Add({QStringLiteral("%1 playing in a window").arg(camera),
              [state, camera] {
                  state->wnd = LiveWindowOf(camera);
                  return !state->wnd.isNull();
              },
              [state] { OpenContextMenu(state->wnd.data()); },
              shot("live"),
              {},
              {}});
    walk.Add({"the window's menu with PTZ Control",
              [entry] { return MenuEntry(entry) != nullptr; },
              [entry] {
                  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                    menu->actionGeometry(MenuEntry(entry)).center());
              },
              shot("menu"),
              {},
              {}});
    walk.Add({"the PTZ panel shown and bound to the window's camera",
              [] {
                  CPTZControlWnd* panel = PtzPanel();
                  // Being shown is not enough: control must be enabled and a stream set before the
                  // arrow buttons are used.
                  return panel != nullptr && panel->isVisible() && panel->IsEnableControl() &&
                         !panel->GetStream().IsEmpty();
              },
              [state] {
                  // Taken before the press, as the baseline for the pan.
                  state->before = state->Grab();
                  // Press without release keeps the button held while the next step waits for the
                  // picture to change.
                  QTest::mousePress(PtzPanel()->Form().m_pBtnLeft, Qt::LeftButton);
              },
              shot("panel-open"),
              {},
              {}});

    // Pan.
    walk.Add({"the picture panned",
              [state] { return ChangedShare(state->before, state->Grab()) > 0.1; },
              [] { QTest::mouseRelease(PtzPanel()->Form().m_pBtnLeft, Qt::LeftButton); },
              shot("panned"),
              {},
              {}});

    // Preset 1 under a name. Still for a whole second: a slow build may show the same picture
    // twice while the camera moves.
    walk.Add({"the camera still",
              [state] {
                  const QImage now = state->Grab();
                  // The first poll only stores a picture and starts the clock. Later polls compare
                  // with that stored picture, not with the previous poll, so a slow drift adds up:
                  // once 5 percent differs, the picture is replaced and the full second starts
                  // again.
                  if (now.isNull() || state->last.isNull() || ChangedShare(state->last, now) >= 0.05)
                  {
                      state->last = now;
                      state->stillFor.start();
                      return false;
                  }
                  return state->stillFor.elapsed() >= 1000;
              },
              [] {
                  CTableView* table = PtzPanel()->Form().m_pTreeViewPreset;
                  table->setCurrentIndex(table->SetIndex(0, 1));
                  // Posted, so that this action returns before the click that brings up the name
                  // dialog is handled.
                  PostClick(PtzPanel()->Form().m_pBtnPresetEdit);
              },
              QString(),
              {},
              {}});
    walk.Add({"the preset name dialog",
              [] { return ActiveModal<CInputInfoDlg>() != nullptr; },
              [presetName] {
                  CInputInfoDlg* dialog = ActiveModal<CInputInfoDlg>();
                  TypeInto(dialog->NameEdit(), presetName);
                  PostClick(dialog->GetConfirmBtn());
              },
              shot("name-dialog"),
              {"CInputInfoDlg"},
              {}});
    walk.Add({"preset 1 named in the panel",
              [presetName] {
                  // Both are needed: the dialog has closed and the table shows the new name.
                  return QApplication::activeModalWidget() == nullptr &&
                         PtzPanel()->Form().m_pTreeViewPreset->GetText(0, 1) == presetName;
              },
              [state] {
                  // The reference for the next two steps, so it must be taken before the camera
                  // moves right.
                  state->atPreset = state->Grab();
                  QTest::mousePress(PtzPanel()->Form().m_pBtnRight, Qt::LeftButton);
              },
              shot("preset-saved"),
              {"CInputInfoDlg"},
              {}});

    // Away and back.
    walk.Add({"the picture moved away",
              [state] { return ChangedShare(state->atPreset, state->Grab()) > 0.1; },
              [] {
                  // The held movement is ended before the preset is called.
                  QTest::mouseRelease(PtzPanel()->Form().m_pBtnRight, Qt::LeftButton);
                  QTest::mouseClick(PtzPanel()->Form().m_pBtnPresetRun, Qt::LeftButton);
              },
              shot("moved-away"),
              {},
              {}});
    // More than 0.1 of the picture had to differ to count as away; less than 0.02 must differ to
    // count as back.
    walk.Add({"the picture back at the preset",
              [state] { return ChangedShare(state->atPreset, state->Grab()) < 0.02; },
              std::move(then),
              shot("preset-called"),
              {},
              {}});
}
}  // namespace KestrelE2E
