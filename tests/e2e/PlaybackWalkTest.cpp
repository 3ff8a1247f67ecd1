// A new user plays back the recordings of three cameras in step and downloads them, end to end: the
// client's own start-up in a fresh program folder against kestrel-devsim as a process of its own.
// In one run:
//   1. the super user registered, DVR-Lobby added by IP with "Import to Group" in the guide;
//   2. IPC-Fisheye added with "Import to Group" through Tools, DVR Management;
//   3. View, Playback: three cameras of the group "DVR-Lobby" checked and today searched (with
//      yesterday as well while today is too young to hold what the walk needs);
//   4. synchronous playback switched on and the bar clicked where all three recorded: the three
//      windows play in step;
//   5. faster, then a single frame and play again;
//   6. the first window's tools: a snapshot from its button (a JPEG), a clip started from its menu
//      and stopped from its button (an MP4), a default tag from the tag tool bar (its yellow mark
//      and its row in the tag list), a smart search over an area dragged on the picture (the hits
//      on the bar, "Next Event" moves the picture);
//   7. a download by file and one by time from the first window (the period's bar runs to its
//      end); each downloaded file opens in our player;
//   8. "Hall fisheye" played alone and expanded from its window's menu: the dialog's views show
//      pictures and its time follows a seek on its own bar;
//   9. playback stopped, the client closed through its title bar.
// The device file gives DVR-Lobby a motion event every quarter hour and short files, so that the
// searched span holds what the steps need at any hour. Every wait is bounded; a screenshot per step
// goes to build/e2e/playback/. Each step is a function of its own, so that steps can be appended.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QStandardItemModel>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "AddDvrDialog.h"
#include "ChartSeriesKinds.h"
#include "DateTimePair.h"
#include "DeviceManage.h"
#include "DiskSpace.h"
#include "CutModeWidget.h"
#include "FishEyeDialog.h"
#include "GroupModel.h"
#include "InformationDlg.h"
#include "LiveViewSteps.h"
#include "MediaProbe.h"
#include "ModelManager.h"
#include "MultiTimeSlider.h"
#include "PlayBackWidget.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackDownLoad.h"
#include "PlaybackEditTag.h"
#include "PlaybackFile.h"
#include "PlaybackGroupModel.h"
#include "PlaybackRemote.h"
#include "PlaybackSteps.h"
#include "PlaybackTagToolBar.h"
#include "PlaybackWnd.h"
#include "Singleton.h"
#include "StandardItemModel.h"
#include "TestSupport.h"
#include "VideoSurface.h"
#include "ViewWidget.h"
#include "WalkDriver.h"
#include "WalkExpect.h"
#include "WindowTitle.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
const QString kFisheyeDevice = QStringLiteral("IPC-Fisheye");
// A day younger than this holds too little recording for the fisheye dialog's seek.
constexpr int kFreshDaySeconds = 30 * 60;
// The import names the camera of the channel "Hall fisheye" after its device.
const QString kFisheyeCamera = QStringLiteral("IPC-Fisheye_Camera01");
constexpr int kCameras = 3;
constexpr int kMotionEventsPerDay = 96;
constexpr int kFileSeconds = 120;
// What the steps play and download from a moment all three cameras recorded.
constexpr long kCommonSeconds = 240;
// The smart search needs motion slots recorded before now of which some lie in the dragged area:
// half a day's (48), so that before noon yesterday is searched as well (a day's first hours alone
// may hold none in the area).
constexpr long kSmartSeconds = 48 * 86400 / kMotionEventsPerDay;
constexpr long kPeriodFrom = 5;
constexpr long kPeriodTo = 35;
// Play time a clip records, and the key-frame interval of the emulator's streams.
constexpr long kClipSeconds = 4;
constexpr double kKeyFrameSeconds = 1;

CDeviceManage* DvrManagement()
{
    return dynamic_cast<CDeviceManage*>(Page(CDeviceManage::kPageType));
}

// What libavformat reads of a picture or clip file.
using CProbe = KestrelTest::MediaProbe;
CProbe Probe(const QString& path)
{
    return KestrelTest::ProbeMedia(QFile::encodeName(path).toStdString());
}

// The segments of that level on the first window's row of the page's time bar.
QVector<CTimeRectSeries::RecordData> MarksOnFirstRow(int level)
{
    const QVector<CTimeRectSeries*> rows = PlaybackPage()->Form().m_pMultiTimeSlider->RowSeries();
    return rows.isEmpty() ? QVector<CTimeRectSeries::RecordData>() : rows.front()->GetSegments().value(level);
}

// The visible views of the fisheye dialog that show a picture.
int PlayingViews()
{
    int playing = 0;
    for (ViewWidget* view : ViewWidget::viewList())
    {
        playing += view->isVisible() && view->surface()->CurrentPicture() ? 1 : 0;
    }
    return playing;
}

// The pictures of the visible views of the fisheye dialog, in view order (null: none yet).
std::vector<const void*> ViewPictures()
{
    std::vector<const void*> pictures;
    for (ViewWidget* view : ViewWidget::viewList())
    {
        if (view->isVisible())
        {
            pictures.push_back(view->surface()->CurrentPicture().get());
        }
    }
    return pictures;
}

// The open fisheye dialog's visible mode button of that tool tip.
QToolButton* FisheyeModeButton(const QString& text)
{
    auto* dialog = ActiveModal<FishEyeDialog>();
    if (dialog == nullptr)
    {
        return nullptr;
    }
    for (QToolButton* button : dialog->panel()->findChildren<QToolButton*>())
    {
        if (button->isVisible() && button->toolTip() == text)
        {
            return button;
        }
    }
    return nullptr;
}

// The quiet demo with DVR-Lobby recording two days in short files with a motion event every
// quarter hour.
std::string DenseDemo(std::string* error)
{
    return QuietDemoWith(kDvr,
                         {{QStringLiteral("motionEventsPerDay"), kMotionEventsPerDay},
                          {QStringLiteral("recordDays"), 2},
                          {QStringLiteral("recordFileSeconds"), kFileSeconds}},
                         error);
}

class CPlaybackWalk
{
public:
    CPlaybackWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    // A step that also expects the notices that may still show from earlier steps.
    void Add(Step step) { m_playback.Add(std::move(step)); }

    bool AddStart(QString* error);
    bool AddFisheyeThroughDvrManagement(QString* error);
    void AddFaster();
    void AddSingleFrame();
    void AddDownloadByTime();
    void AddSnapshot();
    void AddClip();
    void AddTag();
    void AddSmartSearch();
    void AddFisheyeDialog();
    void AddStopAndQuit();

    CWalkClient& m_client;
    CWalk& m_walk;
    CPlaybackSteps m_playback{m_walk, kCameras, [](const QString& what) {
                                  static const QHash<QString, QString> kNumbered{
                                      {QStringLiteral("checked"), QStringLiteral("4-checked")},
                                      {QStringLiteral("searched-today"), QStringLiteral("5-searched-today")},
                                      {QStringLiteral("in-step"), QStringLiteral("6-in-step")},
                                      {QStringLiteral("download-dialog"), QStringLiteral("10-download-dialog")},
                                      {QStringLiteral("file-downloaded"), QStringLiteral("11-file-downloaded")}};
                                  return kNumbered.value(what);
                              }};
    // The moment the fisheye dialog seeks to.
    long m_seek = -1;
    const void* m_frame = nullptr;
    long m_smartFrom = -1;
    QStringList m_before;
    long m_clipFrom = -1;
    long m_clipTo = -1;
    int m_tags = 0;
    QPointer<CPlaybackWnd> m_fisheyeWnd;
    std::vector<const void*> m_viewPictures;
};

bool CPlaybackWalk::Build(QString* error)
{
    m_playback.Background() << QStringLiteral("Import succeed!");
    if (!AddStart(error) || !AddFisheyeThroughDvrManagement(error))
    {
        return false;
    }
    // 3. View, Playback: the page with both groups in its tree, three of the DVR's cameras searched.
    m_playback.AddCheckCameras(kDvr, {kDvr, kFisheyeDevice});
    m_playback.AddSearchToday(kCommonSeconds, [] { return RecordedSeconds(0) >= kSmartSeconds; });
    // 4. In step, then faster.
    m_playback.AddPlayInStep([] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnFastPlay, Qt::LeftButton); });
    AddFaster();
    AddSingleFrame();
    // From here on a download's notices may show at any step.
    m_playback.Background() << DownloadNotices();
    AddSnapshot();
    AddClip();
    AddTag();
    AddSmartSearch();
    m_playback.AddDownloadByFile({});
    AddDownloadByTime();
    AddFisheyeDialog();
    AddStopAndQuit();
    return true;
}

// 1. The first start: the super user, then DVR-Lobby through the guide.
bool CPlaybackWalk::AddStart(QString* error)
{
    return AddFirstStartSteps(m_walk, m_client, kDvr, kUser, kPassword, error);
}

// 2. Tools, DVR Management: IPC-Fisheye added with "Import to Group".
bool CPlaybackWalk::AddFisheyeThroughDvrManagement(QString* error)
{
    ListedDevice device;
    if (!FindListed(QString::fromStdString(m_client.Emulator().Listing()), kFisheyeDevice, device))
    {
        *error = QStringLiteral("the emulator's listing names no %1 with a login").arg(kFisheyeDevice);
        return false;
    }
    Add({"the control panel after the guide",
         [] { return ControlPanelShown(); },
         [] { TriggerTitleMenu(CWindowTitle::MENU_DVR_MANAGEMENT); },
         "2-guide-finished",
         {},
         {}});
    Add({"the DVR Management page",
         [] { return DvrManagement() != nullptr && DvrManagement()->isVisible(); },
         [] { PostClick(DvrManagement()->Form().m_pAddBtn); },
         QString(),
         {},
         {}});
    Add({"the add device dialog over DVR Management",
         [] { return ActiveModal<CAddDvrDialog>() != nullptr; },
         [device] { AddDeviceByAddress(device, kFisheyeDevice); },
         QString(),
         {"CAddDvrDialog"},
         {}});
    Add({"IPC-Fisheye's camera in its group",
         [] {
             auto* groups = qobject_cast<CGroupModel*>(
                 Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
             const QModelIndex group = RowNamed(groups, kFisheyeDevice);
             return VisibleActiveModal() == nullptr && group.isValid() && groups->rowCount(group) == 1 &&
                    groups->index(0, 0, group).data().toString() == kFisheyeCamera;
         },
         [] { TriggerTitleMenu(CWindowTitle::MENU_PLAYBACK); },
         "3-dvr-management",
         {"CAddDvrDialog"},
         {}});
    return true;
}

// 5. Faster: the group's speed one step up.
void CPlaybackWalk::AddFaster()
{
    Add({"the three windows one step faster",
         [] {
             for (int w = 0; w < kCameras; ++w)
             {
                 if (PlaybackRemote(w) == nullptr || PlaybackRemote(w)->GetPlayer().GetSpeed() != 1)
                 {
                     return false;
                 }
             }
             return true;
         },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnFramePlay, Qt::LeftButton); },
         "7-faster",
         {},
         {}});
}

// Single frame: the windows step, the next click shows the next picture, play runs on.
void CPlaybackWalk::AddSingleFrame()
{
    Add({"the windows stepping frame by frame",
         [this] {
             for (int w = 0; w < kCameras; ++w)
             {
                 if (PlaybackRemote(w) == nullptr || !PlaybackRemote(w)->GetPlayer().GetPlayStream().IsOneByOne())
                 {
                     return false;
                 }
             }
             m_frame = PlaybackPage()->Window(0)->VideoSurface()->CurrentPicture().get();
             return m_frame != nullptr;
         },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnFramePlay, Qt::LeftButton); },
         "8-single-frame",
         {},
         {}});
    Add({"the next frame shown",
         [this] { return PlaybackPage()->Window(0)->VideoSurface()->CurrentPicture().get() != m_frame; },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnStartPlay, Qt::LeftButton); },
         QString(),
         {},
         {}});
    Add({"the windows playing again",
         [] {
             for (int w = 0; w < kCameras; ++w)
             {
                 if (PlaybackRemote(w) == nullptr || PlaybackRemote(w)->GetPlayer().GetPlayStream().IsOneByOne() ||
                     !ShowsPicture(w))
                 {
                     return false;
                 }
             }
             return true;
         },
         [] {},
         "9-playing-again",
         {},
         {}});
}

// The first window's snapshot from its button: a JPEG in the capture folder and its notice.
void CPlaybackWalk::AddSnapshot()
{
    Add({"the first window's snapshot button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pBtnSnapshot")->isEnabled(); },
         [this] {
             m_before = FilesIn(GetSnapshotPicPath());
             PostClick(PlaybackPage()->Window(0)->Button("playback_pBtnSnapshot"));
         },
         QString(),
         {},
         {}});
    Add({"the snapshot saved",
         [this] {
             CSnapshotInfoWnd* notice = CSnapshotInfoWnd::Current();
             return notice != nullptr && notice->isVisible() && !NewFiles(m_before, GetSnapshotPicPath()).isEmpty();
         },
         [this] {
             const QStringList added = NewFiles(m_before, GetSnapshotPicPath());
             const CProbe probe = added.size() == 1 ? Probe(added.first()) : CProbe();
             if (!added.first().endsWith(QStringLiteral(".jpg")) || !probe.opened || probe.codec != AV_CODEC_ID_MJPEG ||
                 probe.width <= 0)
             {
                 m_walk.Fail(QStringLiteral("snapshots written: %1; not one JPEG that libavformat opens")
                                 .arg(added.join(", ")));
             }
         },
         "snapshot",
         {},
         {"*"}});
}

// The first window's clip: started from the window's menu, stopped from its button after some of
// the stream; the MP4 (written with a picture beside it) opens in libavformat and in our player.
void CPlaybackWalk::AddClip()
{
    Add({"the first window's record button enabled",
         [] {
             return QApplication::activePopupWidget() == nullptr &&
                    PlaybackPage()->Window(0)->Button("playback_pBtnRecord")->isEnabled();
         },
         [this] {
             m_before = FilesIn(GetRecordPath());
             OpenContextMenu(PlaybackPage()->Window(0)->VideoSurface());
         },
         QString(),
         {},
         {"*"}});
    Add({"the window's menu with Start Recording",
         [] { return MenuEntry(QStringLiteral("Start Recording")) != nullptr; },
         [] { PostClickMenuEntry(QStringLiteral("Start Recording")); },
         "clip-menu",
         {},
         {"*"}});
    Add({"the clip recording for a few seconds of play time",
         [this] {
             if (PlaybackPage()->Window(0)->Button("playback_pBtnRecord")->toolTip() !=
                 QStringLiteral("Stop Recording"))
             {
                 return false;
             }
             const long shown = PictureTime(0);
             if (m_clipFrom == -1)
             {
                 m_clipFrom = shown;
             }
             return m_clipFrom > 0 && shown >= m_clipFrom + kClipSeconds;
         },
         [this] {
             m_clipTo = PictureTime(0);
             PostClick(PlaybackPage()->Window(0)->Button("playback_pBtnRecord"));
         },
         "clip-recording",
         {},
         {"*"}});
    Add({"the clip written",
         [] {
             return PlaybackPage()->Window(0)->Button("playback_pBtnRecord")->toolTip() ==
                    QStringLiteral("Start Recording");
         },
         [this] {
             QString why;
             const QStringList added = NewFiles(m_before, GetRecordPath(), {QStringLiteral("*.mp4")});
             const long now = long(QDateTime::currentSecsSinceEpoch());
             if (added.isEmpty())
             {
                 m_walk.Fail(QStringLiteral("no clip in %1").arg(GetRecordPath()));
                 return;
             }
             // A clip that runs into the next recorded file goes on in a part of its own. Every part
             // is an MP4 file with pictures, and together they hold the played span (plus at most
             // a key-frame interval before its start, and the stop's own second).
             double seconds = 0;
             for (const QString& part : added)
             {
                 const CProbe probe = Probe(part);
                 if (!probe.opened || probe.width <= 0 || probe.packets == 0 || !probe.mp4)
                 {
                     m_walk.Fail(QStringLiteral("%1 is not an MP4 file with pictures").arg(part));
                     return;
                 }
                 if (!OpensInOurPlayer(part, m_playback.Moment() - 86400, now, &why))
                 {
                     m_walk.Fail(why);
                     return;
                 }
                 seconds += probe.seconds;
             }
             // (A new recorded file met during the clip ends its part where the player left that
             // file, so parts may hold less than the time the window's clock moved on.)
             const double played = double(m_clipTo - m_clipFrom);
             if ((added.size() == 1 && seconds < played - 1.5) || seconds > played + kKeyFrameSeconds + 1.5)
             {
                 m_walk.Fail(QStringLiteral("the clip of %1 s of play time (%2 to %3) holds %4 s in %5")
                                 .arg(played)
                                 .arg(m_clipFrom)
                                 .arg(m_clipTo)
                                 .arg(seconds)
                                 .arg(added.join(", ")));
             }
         },
         "clip-written",
         {},
         {"*"}});
}

// A default tag from the tag tool bar: one more tag of the window, its yellow mark on the window's
// row of the bar and its row "TAG" in the tag list the bar opens.
void CPlaybackWalk::AddTag()
{
    Add({"the first window's tag button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pOpenTagBtn")->isEnabled(); },
         [this] {
             m_tags = int(PlaybackPage()->Private()->m_mapTagFiles.value(0).size());
             QTest::mouseClick(PlaybackPage()->Window(0)->Button("playback_pOpenTagBtn"), Qt::LeftButton);
         },
         QString(),
         {},
         {"*"}});
    Add({"the tag tool bar over the first window",
         [] {
             CPlaybackTagToolBar* bar = PlaybackPage()->Private()->m_pTagToolBar;
             return bar->isVisible() && bar->Form().m_pDefaultAddTagBtn->isEnabled();
         },
         [] {
             QTest::mouseClick(PlaybackPage()->Private()->m_pTagToolBar->Form().m_pDefaultAddTagBtn, Qt::LeftButton);
         },
         "tag-bar",
         {},
         {"*"}});
    Add({"the tag's mark on the first row",
         [this] {
             const std::vector<Kestrel::CPlaybackFile*> tags = PlaybackPage()->Private()->m_mapTagFiles.value(0);
             return int(tags.size()) == m_tags + 1 &&
                    int(MarksOnFirstRow(qKestrel::TIME_LEVEL_TAG).size()) == m_tags + 1;
         },
         [this] {
             for (const CTimeRectSeries::RecordData& mark : MarksOnFirstRow(qKestrel::TIME_LEVEL_TAG))
             {
                 if (mark.brush.color() != QColor(255, 239, 11) || mark.end.x() - mark.start.x() != 1)
                 {
                     m_walk.Fail(QStringLiteral("a tag mark of %1 s in %2")
                                     .arg(mark.end.x() - mark.start.x())
                                     .arg(mark.brush.color().name()));
                     return;
                 }
             }
             QTest::mouseClick(PlaybackPage()->Private()->m_pTagToolBar->Form().m_pOpeBtn, Qt::LeftButton);
         },
         "tag-added",
         {},
         {"*"}});
    Add({"the tag list with the new tag",
         [this] {
             CPlaybackEditTag* list = PlaybackPage()->Window(0)->EditTagDialog();
             if (list == nullptr || !list->isVisible() || list->Model()->rowCount() != m_tags + 1)
             {
                 return false;
             }
             for (Kestrel::CPlaybackFile* tag : PlaybackPage()->Private()->m_mapTagFiles.value(0))
             {
                 const QString at =
                     QDateTime::fromSecsSinceEpoch(tag->m_tBegin).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                 for (int row = 0; row < list->Model()->rowCount(); ++row)
                 {
                     if (list->Model()->index(row, 1).data().toString() == QStringLiteral("TAG") &&
                         list->Model()->index(row, 2).data().toString() == at)
                     {
                         return true;
                     }
                 }
             }
             return false;
         },
         [] { PlaybackPage()->Window(0)->EditTagDialog()->close(); },
         "tag-list",
         {},
         {"*"}});
}

// Smart search over an area dragged on the picture: the hits on the first row, "Next Event" moves
// the picture to the next one.
void CPlaybackWalk::AddSmartSearch()
{
    Add({"the first window's smart search button enabled",
         [] {
             CPlaybackEditTag* list = PlaybackPage()->Window(0)->EditTagDialog();
             return (list == nullptr || !list->isVisible()) &&
                    PlaybackPage()->Window(0)->Button("playback_pOpenDynamicBtn")->isEnabled();
         },
         [] { QTest::mouseClick(PlaybackPage()->Window(0)->Button("playback_pOpenDynamicBtn"), Qt::LeftButton); },
         QString(),
         {},
         {"*"}});
    Add({"the smart search frame over the first window",
         [] {
             CPlayBackWidgetPrivate* d = PlaybackPage()->Private();
             return d->m_pDynamicFrame->isVisible() && !d->m_pTagToolBar->isVisible() && d->m_pBtnDrawArea->isEnabled();
         },
         [] { QTest::mouseClick(PlaybackPage()->Private()->m_pBtnDrawArea, Qt::LeftButton); },
         "smart-frame",
         {},
         {"*"}});
    Add({"draw-area mode",
         [] { return PlaybackPage()->Window(0)->IsDrawArea(); },
         [] {
             QWidget* video = PlaybackPage()->Window(0)->VideoSurface();
             const QPoint from(video->width() / 4, video->height() / 4);
             const QPoint to(video->width() * 3 / 4, video->height() * 3 / 4);
             QTest::mousePress(video, Qt::LeftButton, Qt::NoModifier, from);
             QTest::mouseMove(video, (from + to) / 2);
             QTest::mouseMove(video, to);
             QTest::mouseRelease(video, Qt::LeftButton, Qt::NoModifier, to);
         },
         QString(),
         {},
         {}});
    Add({"the area dragged over the picture",
         [] {
             const KestrelPlayback::CSmartArea area = PlaybackPage()->Window(0)->PublishedArea();
             return !area.allArea && std::abs(area.left - 0.25) < 0.02 && std::abs(area.bottom - 0.75) < 0.02;
         },
         [] { PostClick(PlaybackPage()->Private()->m_pBtnAnalysis); },
         "smart-area",
         {},
         {}});
    Add({"the motion hits on the first row",
         [] {
             CPlayBackWidgetPrivate* d = PlaybackPage()->Private();
             return VisibleActiveModal() == nullptr && !d->m_mapSmartPairs.value(0).isEmpty() &&
                    !MarksOnFirstRow(qKestrel::TIME_LEVEL_SMART).isEmpty() && d->m_pBtnNextEvent->isEnabled();
         },
         [this] {
             m_smartFrom = PictureTime(0);
             m_frame = PlaybackPage()->Window(0)->VideoSurface()->CurrentPicture().get();
             QTest::mouseClick(PlaybackPage()->Private()->m_pBtnNextEvent, Qt::LeftButton);
         },
         "smart-hits",
         {"ChaseDialog"},
         {"Searching completed."}});
    Add({"the next hit playing",
         [this] {
             if (PlaybackPage()->Window(0)->VideoSurface()->CurrentPicture().get() == m_frame)
             {
                 return false;
             }
             for (const CDateTimePair& hit : PlaybackPage()->Private()->m_mapSmartPairs.value(0))
             {
                 const long begin = long(hit.m_startTime.toSecsSinceEpoch());
                 // The window's time label shows it too.
                 const long shown = long(
                     QDateTime::fromString(PlaybackPage()->Window(0)->TimeText(), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         .toSecsSinceEpoch());
                 if (begin > m_smartFrom + 5 && PictureTime(0) >= begin - 1 && PictureTime(0) <= begin + 6 &&
                     std::abs(shown - PictureTime(0)) <= 2)
                 {
                     return true;
                 }
             }
             return false;
         },
         [] { QTest::mouseClick(PlaybackPage()->Private()->m_pBtnCloseAnalysis, Qt::LeftButton); },
         "smart-next",
         {},
         {"Searching completed."}});
}

// The first period of the time tab: thirty seconds after the moment, its bar to 100.
void CPlaybackWalk::AddDownloadByTime()
{
    Add({"the time tab",
         // The finished file's row is unticked again.
         [] { return !PlaybackDownloads()->IsHasFile(); },
         [this] {
             m_playback.NoteDownloadFolder();
             auto& form = PlaybackDownloads()->Form();
             form.m_pDownloadTabWidget->setCurrentIndex(CPlaybackDownLoad::TabTime);
             if (!form.m_pFirstPeriodCheckBox->isChecked())
             {
                 QTest::mouseClick(form.m_pFirstPeriodCheckBox, Qt::LeftButton);
             }
             form.m_pFirstBeginTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_playback.Moment() + kPeriodFrom));
             form.m_pFirstEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_playback.Moment() + kPeriodTo));
         },
         QString(),
         {},
         {}});
    Add({"the period set",
         [this] {
             auto& form = PlaybackDownloads()->Form();
             return form.m_pFirstPeriodCheckBox->isChecked() && form.m_pDownloadBtn->isEnabled() &&
                    form.m_pFirstBeginTime->dateTime().toSecsSinceEpoch() == m_playback.Moment() + kPeriodFrom;
         },
         [] { QTest::mouseClick(PlaybackDownloads()->Form().m_pDownloadBtn, Qt::LeftButton); },
         "12-period",
         {},
         {}});
    Add({"the period's bar at its end",
         [] {
             auto& form = PlaybackDownloads()->Form();
             return form.m_pFirstProgressBar->value() == 100 && !form.m_pStopBtn->isEnabled();
         },
         [this] {
             if (m_playback.CheckDownloaded(m_playback.Moment() + kPeriodFrom, m_playback.Moment() + kPeriodTo))
             {
                 PlaybackDownloads()->close();
             }
         },
         "13-period-downloaded",
         {},
         {}});
}

// A playback window of "Hall fisheye" expanded in the fisheye dialog, which seeks from its own bar.
void CPlaybackWalk::AddFisheyeDialog()
{
    Add({"the page free for a new search",
         [] { return PlaybackDownloads() == nullptr || !PlaybackDownloads()->isVisible(); },
         [] {
             CPlayBackWidget* page = PlaybackPage();
             QTest::mouseClick(page->Form().m_pStopAllBtn, Qt::LeftButton);
             if (page->Form().m_pSynchronousChkBox->isChecked())
             {
                 QTest::mouseClick(page->Form().m_pSynchronousChkBox, Qt::LeftButton);
             }
         },
         QString(),
         {},
         {}});
    Add({"the windows stopped",
         [] {
             for (int w = 0; w < kCameras; ++w)
             {
                 if (PlaybackPage()->Private()->IsOpen(w))
                 {
                     return false;
                 }
             }
             return !PlaybackPage()->Private()->IsSyncPlayback();
         },
         [this] {
             QTest::mouseClick(PlaybackPage()->Window(0), Qt::LeftButton);
             if (m_playback.CheckCameras(kFisheyeDevice, 1) != QStringList{kFisheyeCamera})
             {
                 m_walk.Fail(QStringLiteral("cannot check %1").arg(kFisheyeCamera));
                 return;
             }
             // The day may have turned since the first search: minutes after midnight hold no long
             // file yet, so yesterday is searched with today.
             const QDate today = QDate::currentDate();
             const bool back = m_playback.SearchedBack() ||
                               QDateTime::currentDateTime() < today.startOfDay().addSecs(kFreshDaySeconds);
             m_playback.Search(back ? today.addDays(-1) : today, today);
         },
         QString(),
         {},
         {}});
    Add({"Hall fisheye playing in the first window",
         [this] {
             if (!m_playback.SearchEnded() || !ShowsPicture(0) || !PlaybackPage()->Window(0)->FishAction()->isEnabled())
             {
                 return false;
             }
             m_fisheyeWnd = PlaybackPage()->Window(0);
             return true;
         },
         [this] { OpenContextMenu(m_fisheyeWnd->VideoSurface()); },
         "fisheye-playing",
         {"ChaseDialog"},
         {}});
    Add({"the window's menu with Fisheye Expansion",
         [] {
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             return menu != nullptr && menu->isVisible() &&
                    menu->actions().contains(PlaybackPage()->Window(0)->FishAction());
         },
         [] {
             QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             const QPoint at = menu->actionGeometry(PlaybackPage()->Window(0)->FishAction()).center();
             QMetaObject::invokeMethod(
                 menu.data(),
                 [menu, at] {
                     if (menu)
                     {
                         QTest::mouseClick(menu.data(), Qt::LeftButton, Qt::NoModifier, at);
                     }
                 },
                 Qt::QueuedConnection);
         },
         QString(),
         {},
         {}});
    Add({"the fisheye dialog with its picture",
         [] {
             auto* dialog = ActiveModal<FishEyeDialog>();
             return dialog != nullptr && dialog->findChild<CMultiTimeSlider*>() != nullptr &&
                    FisheyeModeButton(QStringLiteral("FishEye + 3 PTZ")) != nullptr && PlayingViews() >= 1;
         },
         [] { QTest::mouseClick(FisheyeModeButton(QStringLiteral("FishEye + 3 PTZ")), Qt::LeftButton); },
         "fisheye-dialog",
         {"FishEyeDialog"},
         {}});
    Add({"the fisheye picture and three dewarped views",
         [this] {
             if (PlayingViews() < 4)
             {
                 return false;
             }
             // Half a minute into the last long file: away from where the window plays.
             m_seek = -1;
             for (Kestrel::CPlaybackFile* f : RecordFiles(0))
             {
                 if (f->GetStreamEndTime() - f->GetStreamBegTime() > 60)
                 {
                     m_seek = f->GetStreamBegTime() + 30;
                 }
             }
             return m_seek > 0;
         },
         [this] {
             m_viewPictures = ViewPictures();
             ActiveModal<FishEyeDialog>()->findChild<CMultiTimeSlider*>()->toEmitMouseClick(0, m_seek);
         },
         "fisheye-views",
         {"FishEyeDialog"},
         {}});
    Add({"the fisheye dialog's picture and time at the moment sought",
         [this] {
             auto* label = ActiveModal<FishEyeDialog>()->findChild<QLabel*>(QStringLiteral("labelOSD"));
             const QDateTime shown =
                 QDateTime::fromString(label->text().right(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
             // Every view shows a picture of the new place.
             const std::vector<const void*> now = ViewPictures();
             for (size_t i = 0; i < now.size(); ++i)
             {
                 if (now[i] == nullptr || (i < m_viewPictures.size() && now[i] == m_viewPictures[i]))
                 {
                     return false;
                 }
             }
             return now.size() >= 4 && std::abs(PictureTime(0) - m_seek) <= 5 && shown.isValid() &&
                    std::abs(shown.toSecsSinceEpoch() - m_seek) <= 5;
         },
         [] { ActiveModal<FishEyeDialog>()->reject(); },
         "fisheye-sought",
         {"FishEyeDialog"},
         {}});
}

// 9. Stop all, then the client closed through its title bar.
void CPlaybackWalk::AddStopAndQuit()
{
    Add({"the page with its dialogs closed",
         [] {
             return VisibleActiveModal() == nullptr &&
                    (PlaybackDownloads() == nullptr || !PlaybackDownloads()->isVisible());
         },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pStopAllBtn, Qt::LeftButton); },
         QString(),
         {"FishEyeDialog"},
         {}});
    Add({"every window stopped", [] { return NoWindowPlays(); }, [] { QuitThroughTitleBar(); }, "14-stopped", {}, {}});
    Add({"the quit question",
         [] { return QuitQuestionShown(); },
         [] { ConfirmQuit(); },
         QString(),
         {"CBaseDialog"},
         {}});
}
}  // namespace

TEST(PlaybackWalk, NewUserPlaysThreeCamerasInStepUsesTheWindowToolsDownloadsAndExpandsAFisheye)
{
    CWalkClient client(QStringLiteral("playback"));
    std::string error;
    const std::string devices = DenseDemo(&error);
    ASSERT_FALSE(devices.empty()) << error;
    ASSERT_TRUE(client.Prepare(&error, devices)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    CPlaybackWalk steps(client, walk);
    QString failure;
    ASSERT_TRUE(steps.Build(&failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Playback walk");
}
