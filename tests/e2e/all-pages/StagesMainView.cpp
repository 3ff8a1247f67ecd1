// Stage 4: the Main View.

#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "AllPagesWalk.h"
#include "FisheyeSteps.h"
#include "InformationDlg.h"
#include "LiveViewSteps.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "PTZControlWnd.h"
#include "PreviewPlayWnd.h"
#include "PtzSteps.h"
#include "SplitTypeData.h"
#include "VideoSurface.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// The cameras of the second group (stage 3), by their channel names.
const QString kGate = QStringLiteral("Gate");
const QString kPtz = QStringLiteral("Yard PTZ");
const QString kFisheye = QStringLiteral("Hall fisheye");
// New pictures seen while the clip records: about a second of the camera's 25 frames a second.
constexpr int kClipFrames = 25;

QImage Picture(CPreviewPlayWnd* wnd)
{
    return wnd != nullptr ? wnd->PreviewSurface()->grab().toImage() : QImage();
}

// The picture differs from the earlier one of the same size: new frames arrived.
bool Moved(const QImage& before, const QImage& now)
{
    return !before.isNull() && before.size() == now.size() && ChangedShare(before, now) > 0;
}

// A file the walk made: absolute, there and not empty; empty otherwise.
QString MadeFile(const QString& path)
{
    const QFileInfo file(path);
    return !path.isEmpty() && file.isFile() && file.size() > 0 ? file.absoluteFilePath() : QString();
}

struct LiveState
{
    QList<QImage> first;            // the first pictures of the three cameras
    QPointer<CPreviewPlayWnd> wnd;  // the window the captures are taken from
    QImage recordingFrom;           // the last new picture seen while recording
    int framesRecorded = 0;
};
}  // namespace

void AddMainViewStage(Context& context)
{
    CWalk& walk = context.walk;
    auto state = std::make_shared<LiveState>();
    const QStringList cameras{kGate, kPtz, kFisheye};

    // The second group in a 2x2 layout, every picture moving.
    AddOpenGroupInMainViewSteps(walk, context.secondGroup);
    walk.Add({"the second group's cameras in the 2x2 layout",
              [cameras] {
                  if (MainViewPage()->Layout()->GetLayoutType() != qKestrel::struSplitTypeData::SPLIT_2X2_4 ||
                      MainViewPage()->Layout()->GetShowPlayWndCount() != 4)
                  {
                      return false;
                  }
                  for (const QString& camera : cameras)
                  {
                      if (LiveWindowOf(camera) == nullptr)
                      {
                          return false;
                      }
                  }
                  return true;
              },
              [state, cameras] {
                  state->first.clear();
                  for (const QString& camera : cameras)
                  {
                      state->first << Picture(LiveWindowOf(camera));
                  }
              },
              QString(),
              {},
              {}});
    walk.Add({"moving pictures in the three windows",
              [state, cameras] {
                  for (int i = 0; i < cameras.size(); ++i)
                  {
                      if (!Moved(state->first.value(i), Picture(LiveWindowOf(cameras[i]))))
                      {
                          return false;
                      }
                  }
                  return true;
              },
              [] {},
              context.Shot(4, QStringLiteral("2x2-live")),
              {},
              {}});

    // The PTZ panel pans "Yard PTZ" and calls a preset back; then it is closed.
    const Context* shared = &context;
    AddPtzSteps(
        walk, kPtz, QStringLiteral("Yard gate"),
        [shared](const QString& what) { return shared->Shot(4, QStringLiteral("ptz-") + what); },
        [] { QTest::mouseClick(PtzPanel()->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn")), Qt::LeftButton); });
    walk.Add({"the PTZ panel closed",
              [] { return PtzPanel() == nullptr || !PtzPanel()->isVisible(); },
              [] {},
              QString(),
              {},
              {}});

    // The fisheye dialog on "Hall fisheye".
    AddFisheyeSteps(
        walk, kFisheye, [shared](const QString& what) { return shared->Shot(4, QStringLiteral("fisheye-") + what); },
        [] {});

    // A snapshot and a clip from the window of "Gate", through the bottom bar.
    walk.Add({"the Gate window",
              [state] { return (state->wnd = LiveWindowOf(kGate)) != nullptr; },
              [state] { QTest::mouseClick(state->wnd.data(), Qt::LeftButton); },
              QString(),
              {},
              {}});
    walk.Add({"the Gate window selected",
              [state] { return state->wnd && MainViewPage()->GetSelectedPlayWnd() == state->wnd.data(); },
              [] { QTest::mouseClick(MainViewPage()->Form().m_pBtnSnapshot, Qt::LeftButton); },
              QString(),
              {},
              {}});
    Context* out = &context;
    walk.Add({"the snapshot shown at the corner",
              [] {
                  CSnapshotInfoWnd* shown = CSnapshotInfoWnd::Current();
                  return shown != nullptr && shown->isVisible() && !MadeFile(shown->GetFilePath()).isEmpty();
              },
              [out] {
                  out->snapshotFile = MadeFile(CSnapshotInfoWnd::Current()->GetFilePath());
                  QTest::mouseClick(MainViewPage()->Form().m_pBtnLocalRecord, Qt::LeftButton);
              },
              context.Shot(4, QStringLiteral("snapshot")),
              {},
              {}});
    walk.Add({"the Gate window recording",
              [state] { return state->wnd && state->wnd->IsLocalRecord(); },
              [state] { state->recordingFrom = Picture(state->wnd.data()); },
              QString(),
              {},
              {}});
    // Stopped, the clip's file is told at the corner.
    const QString clipNotice = QStringLiteral("*/LocalRecord/*");
    walk.Add({"a second of frames recorded",
              [state] {
                  if (!state->wnd)
                  {
                      return false;
                  }
                  const QImage now = Picture(state->wnd.data());
                  if (Moved(state->recordingFrom, now))
                  {
                      state->recordingFrom = now;
                      ++state->framesRecorded;
                  }
                  return state->framesRecorded >= kClipFrames;
              },
              [] { QTest::mouseClick(MainViewPage()->Form().m_pBtnLocalRecord, Qt::LeftButton); },
              context.Shot(4, QStringLiteral("recording")),
              {},
              {}});
    CWalk* seen = &walk;
    walk.Add({"the clip saved",
              [state, seen] {
                  const QStringList notices = seen->NoticesSeen();
                  return state->wnd && !state->wnd->IsLocalRecord() && !notices.isEmpty() &&
                         notices.last().contains(QLatin1String("/LocalRecord/")) && !MadeFile(notices.last()).isEmpty();
              },
              [seen, out] {
                  out->clipFile = MadeFile(seen->NoticesSeen().last());
                  QTest::mouseClick(MainViewPage()->Form().m_pBtnStartPreview, Qt::LeftButton);
              },
              context.Shot(4, QStringLiteral("clip-saved")),
              {},
              {clipNotice}});
    // The bottom bar's stop ends every preview: the later stages start from a quiet client.
    walk.Add({"the previews stopped",
              [] { return !MainViewPage()->IsAnyWindowWorking(); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
              context.Shot(4, QStringLiteral("stopped")),
              {},
              {clipNotice}});
    walk.Add({"the control panel after the Main View",
              [] { return ControlPanelShown(); },
              [] {},
              QString(),
              {},
              {clipNotice}});
}

}  // namespace KestrelE2E::AllPages
