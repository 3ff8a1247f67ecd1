// Stages 5 and 6: Playback and Event Search.

#include <QPushButton>
#include <QTest>

#include <memory>

#include "AllPagesWalk.h"
#include "EventSearch.h"
#include "EventSearchSteps.h"
#include "PlayBackWidget.h"
#include "PlaybackDownLoad.h"
#include "PlaybackSteps.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// Two of the DVR's cameras play in step.
constexpr int kPlaybackCameras = 2;
// What the two play from a moment both recorded.
constexpr long kCommonSeconds = 60;
// The motion events searched reach back at least this far.
constexpr qint64 kEventSpanSeconds = 3600;
// The camera of the DVR's channel "Lobby", named after its device by the import.
const QString kEventCamera = QStringLiteral("DVR-Lobby_Camera01");

}  // namespace

// Builds the playback steps object and leaves it in the context, where AddEventSearchStage picks
// it up; this stage must therefore be added first.
void AddPlaybackStage(Context& context)
{
    // The lambdas keep this pointer, so the context has to outlive the walk's steps.
    Context* c = &context;
    context.playback = std::make_shared<CPlaybackSteps>(context.walk, kPlaybackCameras,
                                                        [c](const QString& what) { return c->Shot(5, what); });
    CPlaybackSteps& playback = *context.playback;
    // Listed before the first step is added; the event search stage later copies the same list
    // into its plan.
    playback.Background() << QStringLiteral("Import succeed!");
    playback.Add({"the page the Main View left",
                  [] { return PageFree(); },
                  [] { TriggerTitleMenu(CWindowTitle::MENU_PLAYBACK); },
                  QString(),
                  {},
                  {}});
    playback.AddCheckCameras(context.dvr, {context.dvr});
    playback.AddSearchToday(kCommonSeconds, {});
    playback.AddPlayInStep({});
    // Runs when the download is done: the file's path goes into the context before the dialog is
    // closed.
    playback.AddDownloadByFile([c] {
        c->downloadFile = c->playback->Downloaded();
        PlaybackDownloads()->close();
    });
    // Reads the dialog again after close(), so it relies on PlaybackDownloads() still returning
    // the object, now hidden.
    playback.Add({"the download dialog closed",
                  [] { return !PlaybackDownloads()->isVisible() && VisibleActiveModal() == nullptr; },
                  [] { QTest::mouseClick(PlaybackPage()->Form().m_pStopAllBtn, Qt::LeftButton); },
                  QString(),
                  {},
                  {}});
    // The stop click is confirmed here, before the next stage's first step asks for a free page.
    playback.Add({"every playback window stopped",
                  [] { return NoWindowPlays(); },
                  [] {},
                  context.Shot(5, QStringLiteral("stopped")),
                  {},
                  {}});
}

// Dereferences context.playback without a check, so AddPlaybackStage must have run before it.
void AddEventSearchStage(Context& context)
{
    CPlaybackSteps& playback = *context.playback;
    playback.Add({"the Playback page stopped",
                  [] { return PageFree(); },
                  [] { TriggerTitleMenu(CWindowTitle::MENU_EVENT_SEARCH); },
                  QString(),
                  {},
                  {}});
    // The plan names the DVR's group and one camera in it, and asks for events reaching back 3600
    // seconds, which is one hour.
    EventSearchPlan plan;
    plan.group = context.dvr;
    plan.camera = kEventCamera;
    plan.atLeastSeconds = kEventSpanSeconds;
    plan.notices = playback.Background();
    plan.pageShot = context.Shot(6, QStringLiteral("event-search"));
    plan.foundShot = context.Shot(6, QStringLiteral("events-found"));
    plan.playingShot = context.Shot(6, QStringLiteral("event-playing"));
    AddMotionEventSteps(context.walk, plan, [] { PostClick(EventPage()->Form().m_pBtnStop); });
    playback.Add({"the event's playback stopped",
                  [] {
                      // Both signs are needed: playback no longer running, and the Play button
                      // enabled again for another start.
                      CEventSearch* page = EventPage();
                      return !page->Playback().IsPlaybackRunning() && page->Form().m_pBtnPlay->isEnabled();
                  },
                  [] {},
                  context.Shot(6, QStringLiteral("stopped")),
                  {},
                  {}});
}

}  // namespace KestrelE2E::AllPages
