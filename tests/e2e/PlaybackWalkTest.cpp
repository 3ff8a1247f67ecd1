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
//   6. a download by file and one by time from the first window (the period's bar runs to its
//      end); each downloaded file opens in our player;
//   7. playback stopped, the client closed through its title bar.
// The device file gives DVR-Lobby a motion event every quarter hour and short files, so that the
// searched span holds what the steps need at any hour. Every wait is bounded; a screenshot per step
// goes to build/e2e/playback/. Each step is a function of its own, so that steps can be appended.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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
#include <cstdio>
#include <utility>
#include <vector>

#include "AddDvrDialog.h"
#include "CalendarWidget.h"
#include "DeviceManage.h"
#include "DiskSpace.h"
#include "FishEyeDialog.h"
#include "GroupModel.h"
#include "InformationDlg.h"
#include "ModelManager.h"
#include "MultiTimeSlider.h"
#include "PlayBackWidget.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackDownLoad.h"
#include "PlaybackFile.h"
#include "PlaybackGroupModel.h"
#include "PlaybackLocal.h"
#include "PlaybackRemote.h"
#include "PlaybackWnd.h"
#include "Singleton.h"
#include "StandardItemModel.h"
#include "TextConvert.h"
#include "TestSupport.h"
#include "VideoSurface.h"
#include "ViewWidget.h"
#include "WalkDriver.h"
#include "WindowTitle.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
const QString kFisheyeDevice = QStringLiteral("IPC-Fisheye");
// The import names the camera of the channel "Hall fisheye" after its device.
const QString kFisheyeCamera = QStringLiteral("IPC-Fisheye_Camera01");
constexpr int kCameras = 3;
constexpr int kMotionEventsPerDay = 96;
constexpr int kFileSeconds = 120;
// What the steps play and download from a moment all three cameras recorded.
constexpr long kCommonSeconds = 240;
// The smart search needs a few of the motion slots recorded before now.
constexpr long kSmartSeconds = 3 * 86400 / kMotionEventsPerDay;
constexpr long kPeriodFrom = 5;
constexpr long kPeriodTo = 35;
constexpr qint64 kClipBytes = 64 * 1024;

CPlayBackWidget* PlaybackPage()
{
    return dynamic_cast<CPlayBackWidget*>(Page(CPlayBackWidget::kPageType));
}

CDeviceManage* DvrManagement()
{
    return dynamic_cast<CDeviceManage*>(Page(CDeviceManage::kPageType));
}

// The first window's download dialog; null before its first download command.
CPlaybackDownLoad* Downloads()
{
    return PlaybackPage()->Window(0)->DownLoadDialog();
}

void TriggerTitleMenu(int entry)
{
    for (CWindowTitle* title : MainWindow()->findChildren<CWindowTitle*>())
    {
        if (title->IsMainTitle())
        {
            title->FindMenuAction(entry)->trigger();
        }
    }
}

// Files under the folder at any depth, as paths; only those of the name patterns when given.
QStringList FilesIn(const QString& folder, const QStringList& patterns = {})
{
    QStringList found;
    if (folder.isEmpty())
    {
        return found;
    }
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        found << it.next();
    }
    found.sort();
    return found;
}

// The files of the folder that `before` did not hold and that have bytes.
QStringList NewFiles(const QStringList& before, const QString& folder, const QStringList& patterns = {})
{
    QStringList added;
    for (const QString& path : FilesIn(folder, patterns))
    {
        if (!before.contains(path) && QFileInfo(path).size() > 0)
        {
            added << path;
        }
    }
    return added;
}

// Our player opens the file and finds pictures from within [begin - slack, end + slack] in it.
bool OpensInOurPlayer(const QString& path, long begin, long end, QString* why)
{
    Kestrel::CPlaybackLocal local;
    if (!local.StartPlay(qKestrel::ConvertFromUnicodeQString(path, false), nullptr))
    {
        *why = QStringLiteral("our player does not open %1").arg(path);
        return false;
    }
    const long first = long(local.m_tBeginTime.load());
    const long last = long(local.m_tEndTime.load());
    local.StopPlay();
    constexpr long kSlack = 40;
    if (first < begin - kSlack || last > end + kSlack || last < first)
    {
        *why = QStringLiteral("%1 holds %2..%3, not within %4..%5").arg(path).arg(first).arg(last).arg(begin).arg(end);
        return false;
    }
    return true;
}

Kestrel::CPlaybackRemote* Remote(int w)
{
    return PlaybackPage()->Private()->Remote(w);
}

long PictureTime(int w)
{
    Kestrel::CPlaybackRemote* remote = Remote(w);
    return remote == nullptr ? -1 : long(remote->GetPlayer().GetOSDTime());
}

bool ShowsPicture(int w)
{
    CPlaybackWnd* wnd = PlaybackPage()->Window(w);
    return PlaybackPage()->Private()->IsOpen(w) && wnd->VideoSurface()->CurrentPicture() && PictureTime(w) > 0;
}

std::vector<Kestrel::CPlaybackFile*> RecordFiles(int w)
{
    return PlaybackPage()->Private()->m_mapRecordFiles.value(static_cast<unsigned>(w));
}

// The window's searched files joined where one ends as the next begins, as [begin, end] pairs.
std::vector<std::pair<long, long>> Stretches(int w)
{
    std::vector<std::pair<long, long>> files;
    for (Kestrel::CPlaybackFile* f : RecordFiles(w))
    {
        files.emplace_back(f->GetStreamBegTime(), f->GetStreamEndTime());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::pair<long, long>> joined;
    for (const auto& file : files)
    {
        if (!joined.empty() && file.first <= joined.back().second + 1)
        {
            joined.back().second = std::max(joined.back().second, file.second);
        }
        else
        {
            joined.push_back(file);
        }
    }
    return joined;
}

// The first moment from which every one of the first `windows` windows recorded `seconds` without
// a gap, ending 10 s before now; -1 when there is none.
long CommonMoment(int windows, long seconds)
{
    const long latest = long(QDateTime::currentSecsSinceEpoch()) - 10;
    std::vector<std::vector<std::pair<long, long>>> stretches;
    for (int w = 0; w < windows; ++w)
    {
        stretches.push_back(Stretches(w));
    }
    auto covered = [&](int w, long t) {
        for (const auto& [begin, end] : stretches[size_t(w)])
        {
            if (begin <= t && end >= t + seconds)
            {
                return true;
            }
        }
        return false;
    };
    for (const auto& [begin, end] : stretches.front())
    {
        for (long t = begin + 2; t + seconds <= end && t + seconds <= latest; t += 15)
        {
            bool all = true;
            for (int w = 1; w < windows && all; ++w)
            {
                all = covered(w, t);
            }
            if (all)
            {
                return t;
            }
        }
    }
    return -1;
}

long RecordedSeconds(int w)
{
    long seconds = 0;
    for (Kestrel::CPlaybackFile* f : RecordFiles(w))
    {
        seconds += f->GetStreamEndTime() - f->GetStreamBegTime();
    }
    return seconds;
}

// A visible tool button of that name anywhere in the client (the page's floating bars are windows).
QToolButton* VisibleButton(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        for (QToolButton* button : top->findChildren<QToolButton*>(name))
        {
            if (button->isVisible())
            {
                return button;
            }
        }
    }
    return nullptr;
}

// The quiet demo with DVR-Lobby recording two days in short files with a motion event every
// quarter hour.
std::string DenseDemo(std::string* error)
{
    const std::string quiet = QuietEphemeralDemo(error);
    if (quiet.empty())
    {
        return quiet;
    }
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(quiet)).object();
    QJsonArray devices = root.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i)
    {
        QJsonObject device = devices[i].toObject();
        if (device.value(QStringLiteral("name")).toString() == kDvr)
        {
            device.insert(QStringLiteral("motionEventsPerDay"), kMotionEventsPerDay);
            device.insert(QStringLiteral("recordDays"), 2);
            device.insert(QStringLiteral("recordFileSeconds"), kFileSeconds);
            devices[i] = device;
        }
    }
    root.insert(QStringLiteral("devices"), devices);
    return QJsonDocument(root).toJson().toStdString();
}

class CPlaybackWalk
{
public:
    CPlaybackWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    // A step that also expects the notices that may still show from earlier steps.
    void Add(Step step);

    bool AddStart(QString* error);
    bool AddFisheyeThroughDvrManagement(QString* error);
    void AddOpenPlayback();
    void AddSearchToday();
    void AddPlayInStep();
    void AddFaster();
    void AddSingleFrame();
    void AddDownloadByFile();
    void AddDownloadByTime();
    // Steps of the window's tools; out of the run until the window has them (Build says which).
    [[maybe_unused]] void AddSnapshot();
    [[maybe_unused]] void AddClip();
    [[maybe_unused]] void AddTag();
    [[maybe_unused]] void AddSmartSearch();
    [[maybe_unused]] void AddFisheyeDialog();
    void AddStopAndQuit();

    // Clicks the camera rows of the group in the page's tree until `count` are checked (a zero
    // channel's check is undone by the tree); the names of the checked rows.
    QStringList CheckCameras(const QString& group, int count);
    void Search(const QDate& from, const QDate& to);
    bool SearchEnded() const;
    bool SpanHoldsTheWalk() const;
    int FileRowHolding(long t) const;
    bool CheckDownloaded(long begin, long end);

    CWalkClient& m_client;
    CWalk& m_walk;
    QStringList m_background{QStringLiteral("Import succeed!")};
    QStringList m_checked;
    bool m_searchedBack = false;
    long m_moment = -1;
    const void* m_frame = nullptr;
    QStringList m_before;
    int m_fileRow = -1;
    int m_tags = 0;
    QPointer<CPlaybackWnd> m_fisheyeWnd;
};

void CPlaybackWalk::Add(Step step)
{
    step.notices << m_background;
    m_walk.Add(std::move(step));
}

bool CPlaybackWalk::Build(QString* error)
{
    if (!AddStart(error) || !AddFisheyeThroughDvrManagement(error))
    {
        return false;
    }
    AddOpenPlayback();
    // Every search tells its end.
    m_background << QStringLiteral("Searching completed.");
    AddSearchToday();
    AddPlayInStep();
    AddFaster();
    AddSingleFrame();
    // From here on a download's notices may show at any step.
    m_background << QStringLiteral("*Download Completed.")
                 << QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/client/*");
    // AddSnapshot(): joins the run when the window's snapshot command is built.
    // AddClip(): joins the run when the window's clip command is built.
    // AddTag(): joins the run when the window's tag tool bar is built.
    // AddSmartSearch(): joins the run when the window's smart search is built.
    AddDownloadByFile();
    AddDownloadByTime();
    // AddFisheyeDialog(): joins the run when the window opens the fisheye dialog.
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
    Add({"the control panel after the guide", [] { return ControlPanelShown(); },
         [] { TriggerTitleMenu(CWindowTitle::MENU_DVR_MANAGEMENT); }, "2-guide-finished", {}, {}});
    Add({"the DVR Management page",
         [] { return DvrManagement() != nullptr && DvrManagement()->isVisible(); },
         [] { PostClick(DvrManagement()->Form().m_pAddBtn); }, QString(), {}, {}});
    Add({"the add device dialog over DVR Management", [] { return ActiveModal<CAddDvrDialog>() != nullptr; },
         [device] {
             CAddDvrDialog* dialog = ActiveModal<CAddDvrDialog>();
             const auto& form = dialog->Form();
             QTest::mouseClick(form.m_pRadioBtnIP, Qt::LeftButton);
             TypeInto(form.m_pNickNameLEdit, kFisheyeDevice);
             TypeInto(form.m_pIpLEdit, device.address);
             TypeInto(form.m_pPortLEdit, device.port);
             TypeInto(form.m_pUserNameLEdit, device.user);
             TypeInto(form.m_pPasswordLEdit, device.password);
             if (!form.m_pImportCheck->isChecked())
             {
                 QTest::mouseClick(form.m_pImportCheck, Qt::LeftButton);
             }
             PostClick(dialog->GetConfirmBtn());
         },
         QString(), {"CAddDvrDialog"}, {}});
    Add({"IPC-Fisheye's camera in its group",
         [] {
             auto* groups = qobject_cast<CGroupModel*>(
                 Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
             const QModelIndex group = RowNamed(groups, kFisheyeDevice);
             return VisibleActiveModal() == nullptr && group.isValid() && groups->rowCount(group) == 1 &&
                    groups->index(0, 0, group).data().toString() == kFisheyeCamera;
         },
         [] { TriggerTitleMenu(CWindowTitle::MENU_PLAYBACK); }, "3-dvr-management", {"CAddDvrDialog"}, {}});
    return true;
}

// 3. View, Playback: the page with both groups in its tree.
void CPlaybackWalk::AddOpenPlayback()
{
    Add({"the Playback page with both groups",
         [] {
             CPlayBackWidget* page = PlaybackPage();
             return page != nullptr && page->isVisible() && page->GroupModel() != nullptr &&
                    RowNamed(page->GroupModel(), kDvr).isValid() &&
                    RowNamed(page->GroupModel(), kFisheyeDevice).isValid();
         },
         [this] {
             m_checked = CheckCameras(kDvr, kCameras);
             if (m_checked.size() != kCameras)
             {
                 m_walk.Fail(QStringLiteral("checked %1 of the group's cameras").arg(m_checked.join(", ")));
             }
         },
         QString(), {}, {}});
}

QStringList CPlaybackWalk::CheckCameras(const QString& group, int count)
{
    CPlayBackWidget* page = PlaybackPage();
    QTreeView* tree = page->Form().m_pPlayBackTreeView;
    CPlaybackGroupModel* model = page->GroupModel();
    const QModelIndex parent = RowNamed(model, group);
    tree->expand(parent);
    QStringList checked;
    for (int row = 0; row < model->rowCount(parent) && checked.size() < count; ++row)
    {
        const QModelIndex camera = model->index(row, 0, parent);
        tree->scrollTo(camera);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(camera).center());
        if (camera.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            checked << camera.data().toString();
        }
    }
    return checked;
}

void CPlaybackWalk::Search(const QDate& from, const QDate& to)
{
    CPlayBackWidget* page = PlaybackPage();
    page->Form().m_pCalendarWidget->SetSelectedDate(from, to);
    PostClick(page->Form().m_pSearchBtn);
}

bool CPlaybackWalk::SearchEnded() const
{
    // The search unchecks the tree when it has ended.
    CPlayBackWidget* page = PlaybackPage();
    return VisibleActiveModal() == nullptr && page->GroupModel()->CheckedStreamIndexes().isEmpty();
}

bool CPlaybackWalk::SpanHoldsTheWalk() const
{
    return CommonMoment(kCameras, kCommonSeconds) > 0 && RecordedSeconds(0) >= kSmartSeconds;
}

// Today searched; while today is too young to hold what the steps need, yesterday is searched too.
void CPlaybackWalk::AddSearchToday()
{
    Add({"three cameras checked",
         [] { return PlaybackPage()->GroupModel()->CheckedStreamIndexes().size() == kCameras; },
         [this] { Search(QDate::currentDate(), QDate::currentDate()); }, "4-checked", {}, {}});
    Add({"today's search ended",
         [this] { return SearchEnded() && !RecordFiles(0).empty(); },
         [this] {
             if (SpanHoldsTheWalk())
             {
                 return;
             }
             m_searchedBack = true;
             QTest::mouseClick(PlaybackPage()->Window(0), Qt::LeftButton);
             if (CheckCameras(kDvr, kCameras).size() != kCameras)
             {
                 m_walk.Fail(QStringLiteral("cannot check the cameras again"));
                 return;
             }
             const QDate today = QDate::currentDate();
             Search(today.addDays(-1), today);
         },
         "5-searched-today", {"ChaseDialog"}, {}});
    Add({"a searched span that holds the walk's steps",
         [this] {
             if (!SearchEnded() || !SpanHoldsTheWalk())
             {
                 return false;
             }
             for (int w = 0; w < kCameras; ++w)
             {
                 if (!ShowsPicture(w))
                 {
                     return false;
                 }
             }
             return true;
         },
         [this] {
             m_moment = CommonMoment(kCameras, kCommonSeconds);
             QTest::mouseClick(PlaybackPage()->Form().m_pSynchronousChkBox, Qt::LeftButton);
         },
         QString(), {"ChaseDialog"}, {}});
}

// 4. In step: a click on the first row where all three recorded moves the group there.
void CPlaybackWalk::AddPlayInStep()
{
    Add({"synchronous playback on",
         [] { return PlaybackPage()->Private()->IsSyncPlayback(); },
         [this] { PlaybackPage()->Form().m_pMultiTimeSlider->toEmitMouseClick(0, m_moment); }, QString(), {}, {}});
    Add({"the three windows playing in step from the clicked moment",
         [this] {
             std::vector<long> shown;
             for (int w = 0; w < kCameras; ++w)
             {
                 // A window the group holds until the others catch up is paused meanwhile.
                 if (!ShowsPicture(w) || PictureTime(w) < m_moment - 2 ||
                     Remote(w)->GetPlayer().GetPlayStream().IsPaused())
                 {
                     return false;
                 }
                 shown.push_back(PictureTime(w));
             }
             const auto [low, high] = std::minmax_element(shown.begin(), shown.end());
             return *high - *low <= 3 && *low > m_moment;
         },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnFastPlay, Qt::LeftButton); }, "6-in-step", {}, {}});
}

// 5. Faster: the group's speed one step up.
void CPlaybackWalk::AddFaster()
{
    Add({"the three windows one step faster",
         [] {
             for (int w = 0; w < kCameras; ++w)
             {
                 if (Remote(w) == nullptr || Remote(w)->GetPlayer().GetSpeed() != 1)
                 {
                     return false;
                 }
             }
             return true;
         },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnFramePlay, Qt::LeftButton); }, "7-faster", {}, {}});
}

// Single frame: the windows step, the next click shows the next picture, play runs on.
void CPlaybackWalk::AddSingleFrame()
{
    Add({"the windows stepping frame by frame",
         [this] {
             for (int w = 0; w < kCameras; ++w)
             {
                 if (Remote(w) == nullptr || !Remote(w)->GetPlayer().GetPlayStream().IsOneByOne())
                 {
                     return false;
                 }
             }
             m_frame = PlaybackPage()->Window(0)->VideoSurface()->CurrentPicture().get();
             return m_frame != nullptr;
         },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnFramePlay, Qt::LeftButton); }, "8-single-frame", {},
         {}});
    Add({"the next frame shown",
         [this] { return PlaybackPage()->Window(0)->VideoSurface()->CurrentPicture().get() != m_frame; },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pBtnStartPlay, Qt::LeftButton); }, QString(), {}, {}});
    Add({"the windows playing again",
         [] {
             for (int w = 0; w < kCameras; ++w)
             {
                 if (Remote(w) == nullptr || Remote(w)->GetPlayer().GetPlayStream().IsOneByOne() || !ShowsPicture(w))
                 {
                     return false;
                 }
             }
             return true;
         },
         [] {}, "9-playing-again", {}, {}});
}

// The first window's snapshot: a JPEG in the capture folder and its notice.
void CPlaybackWalk::AddSnapshot()
{
    Add({"the first window's snapshot button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pBtnSnapshot")->isEnabled(); },
         [this] {
             m_before = FilesIn(GetSnapshotPicPath());
             PostClick(PlaybackPage()->Window(0)->Button("playback_pBtnSnapshot"));
         },
         QString(), {}, {}});
    Add({"the snapshot saved",
         [this] {
             CSnapshotInfoWnd* notice = CSnapshotInfoWnd::Current();
             const QStringList added = NewFiles(m_before, GetSnapshotPicPath());
             return notice != nullptr && notice->isVisible() && added.size() == 1 &&
                    added.first().endsWith(QStringLiteral(".jpg")) && QImage(added.first()).width() > 0;
         },
         [] {}, "snapshot", {}, {"*"}});
}

// The first window's clip: recording for a few seconds of the stream, then stopped; the file opens.
void CPlaybackWalk::AddClip()
{
    Add({"the first window's record button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pBtnRecord")->isEnabled(); },
         [this] {
             m_before = FilesIn(GetRecordPath());
             PostClick(PlaybackPage()->Window(0)->Button("playback_pBtnRecord"));
         },
         QString(), {}, {}});
    Add({"the clip recording",
         [this] {
             const QStringList added = NewFiles(m_before, GetRecordPath());
             return PlaybackPage()->Window(0)->Button("playback_pBtnRecord")->toolTip() ==
                        QStringLiteral("Stop Recording") &&
                    added.size() == 1 && QFileInfo(added.first()).size() > kClipBytes;
         },
         [] { PostClick(PlaybackPage()->Window(0)->Button("playback_pBtnRecord")); }, "clip-recording", {}, {}});
    Add({"the clip written",
         [] {
             return PlaybackPage()->Window(0)->Button("playback_pBtnRecord")->toolTip() ==
                    QStringLiteral("Start Recording");
         },
         [this] {
             QString why;
             const QStringList added = NewFiles(m_before, GetRecordPath());
             const long now = long(QDateTime::currentSecsSinceEpoch());
             if (added.size() != 1 || !OpensInOurPlayer(added.first(), m_moment - 86400, now, &why))
             {
                 m_walk.Fail(added.size() == 1 ? why : QStringLiteral("clips written: %1").arg(added.join(", ")));
             }
         },
         QString(), {}, {"*"}});
}

// A default tag from the tag tool bar: one more tag of the window, named "TAG", marked on its row.
void CPlaybackWalk::AddTag()
{
    Add({"the first window's tag button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pOpenTagBtn")->isEnabled(); },
         [this] {
             m_tags = int(PlaybackPage()->Private()->m_mapTagFiles.value(0).size());
             QTest::mouseClick(PlaybackPage()->Window(0)->Button("playback_pOpenTagBtn"), Qt::LeftButton);
         },
         QString(), {}, {}});
    Add({"the tag tool bar", [] { return VisibleButton(QStringLiteral("m_pDefaultAddTagBtn")) != nullptr; },
         [] { QTest::mouseClick(VisibleButton(QStringLiteral("m_pDefaultAddTagBtn")), Qt::LeftButton); }, "tag-bar",
         {}, {}});
    Add({"the tag added",
         [this] {
             const std::vector<Kestrel::CPlaybackFile*> tags = PlaybackPage()->Private()->m_mapTagFiles.value(0);
             return int(tags.size()) == m_tags + 1 && !PlaybackPage()->Private()->m_mapTagPairs.value(0).isEmpty();
         },
         [] {}, "tag-added", {}, {}});
}

// Smart search over the whole picture: the hits on the first row, "Next Event" plays one.
void CPlaybackWalk::AddSmartSearch()
{
    Add({"the first window's smart search button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pOpenDynamicBtn")->isEnabled(); },
         [] { QTest::mouseClick(PlaybackPage()->Window(0)->Button("playback_pOpenDynamicBtn"), Qt::LeftButton); },
         QString(), {}, {}});
    Add({"the smart search bar",
         [] {
             CPlayBackWidgetPrivate* d = PlaybackPage()->Private();
             return d->m_pDynamicFrame != nullptr && d->m_pDynamicFrame->isVisible() && d->m_pBtnAllArea->isEnabled();
         },
         [] {
             CPlayBackWidgetPrivate* d = PlaybackPage()->Private();
             QTest::mouseClick(d->m_pBtnAllArea, Qt::LeftButton);
             PostClick(d->m_pBtnAnalysis);
         },
         "smart-bar", {}, {}});
    Add({"the motion hits on the first row",
         [] {
             CPlayBackWidgetPrivate* d = PlaybackPage()->Private();
             return VisibleActiveModal() == nullptr && !d->m_mapSmartPairs.value(0).isEmpty() &&
                    d->m_pBtnNextEvent->isEnabled();
         },
         [this] {
             m_moment = PictureTime(0);
             QTest::mouseClick(PlaybackPage()->Private()->m_pBtnNextEvent, Qt::LeftButton);
         },
         "smart-hits", {"ChaseDialog"}, {"Searching completed."}});
    Add({"the next hit playing",
         [this] {
             for (const CDateTimePair& hit : PlaybackPage()->Private()->m_mapSmartPairs.value(0))
             {
                 const long begin = long(hit.m_startTime.toSecsSinceEpoch());
                 if (begin > m_moment && std::abs(PictureTime(0) - begin) <= 3)
                 {
                     return true;
                 }
             }
             return false;
         },
         [] {}, "smart-next", {}, {"Searching completed."}});
}

int CPlaybackWalk::FileRowHolding(long t) const
{
    const std::vector<Kestrel::CPlaybackFile*> files = RecordFiles(0);
    for (size_t row = 0; row < files.size(); ++row)
    {
        if (files[row]->GetStreamBegTime() <= t && files[row]->GetStreamEndTime() > t)
        {
            return int(row);
        }
    }
    return -1;
}

// The new files of the download folder: some, and every one opens in our player with pictures of
// [begin, end].
bool CPlaybackWalk::CheckDownloaded(long begin, long end)
{
    // The download writes a picture of the file beside it.
    const QStringList added = NewFiles(m_before, GetRecordPath(), {QStringLiteral("*.mp4")});
    if (added.isEmpty())
    {
        m_walk.Fail(QStringLiteral("nothing was downloaded into %1").arg(GetRecordPath()));
        return false;
    }
    for (const QString& path : added)
    {
        QString why;
        if (!OpensInOurPlayer(path, begin, end, &why))
        {
            m_walk.Fail(why);
            return false;
        }
    }
    return true;
}

// 6. The first window's download dialog: the file that holds the moment, ticked and downloaded.
void CPlaybackWalk::AddDownloadByFile()
{
    Add({"the first window's download button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pBtnDownLoad")->isEnabled(); },
         [] { PostClick(PlaybackPage()->Window(0)->Button("playback_pBtnDownLoad")); }, QString(), {"CProgress"},
         {}});
    Add({"the download dialog listing the first window's files",
         [] {
             return Downloads() != nullptr && Downloads()->isVisible() &&
                    Downloads()->FileModel()->rowCount() == int(RecordFiles(0).size());
         },
         [this] {
             m_fileRow = FileRowHolding(m_moment);
             if (m_fileRow < 0)
             {
                 m_walk.Fail(QStringLiteral("no searched file holds the moment"));
                 return;
             }
             m_before = FilesIn(GetRecordPath());
             CPlaybackDownLoad* dialog = Downloads();
             dialog->Form().m_pDownloadTabWidget->setCurrentIndex(CPlaybackDownLoad::TabFile);
             dialog->Form().m_pFileView->scrollTo(dialog->FileModel()->index(m_fileRow, 0));
             dialog->FileModel()->item(m_fileRow, CPlaybackDownLoad::ColumnIndex)->setCheckState(Qt::Checked);
             QTest::mouseClick(dialog->Form().m_pDownloadBtn, Qt::LeftButton);
         },
         "10-download-dialog", {"CProgress"}, {}});
    Add({"the file downloaded",
         [this] {
             const QStandardItem* status = Downloads()->FileModel()->item(m_fileRow, CPlaybackDownLoad::ColumnStatus);
             return status != nullptr && status->text() == QStringLiteral("Download Completed") &&
                    !Downloads()->Form().m_pStopBtn->isEnabled();
         },
         [this] {
             Kestrel::CPlaybackFile* file = RecordFiles(0).at(size_t(m_fileRow));
             CheckDownloaded(file->GetStreamBegTime(), file->GetStreamEndTime());
         },
         "11-file-downloaded", {}, {}});
}

// The first period of the time tab: thirty seconds after the moment, its bar to 100.
void CPlaybackWalk::AddDownloadByTime()
{
    Add({"the time tab",
         // The finished file's row is unticked again.
         [] { return !Downloads()->IsHasFile(); },
         [this] {
             m_before = FilesIn(GetRecordPath());
             auto& form = Downloads()->Form();
             form.m_pDownloadTabWidget->setCurrentIndex(CPlaybackDownLoad::TabTime);
             if (!form.m_pFirstPeriodCheckBox->isChecked())
             {
                 QTest::mouseClick(form.m_pFirstPeriodCheckBox, Qt::LeftButton);
             }
             form.m_pFirstBeginTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_moment + kPeriodFrom));
             form.m_pFirstEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_moment + kPeriodTo));
         },
         QString(), {}, {}});
    Add({"the period set",
         [this] {
             auto& form = Downloads()->Form();
             return form.m_pFirstPeriodCheckBox->isChecked() && form.m_pDownloadBtn->isEnabled() &&
                    form.m_pFirstBeginTime->dateTime().toSecsSinceEpoch() == m_moment + kPeriodFrom;
         },
         [] { QTest::mouseClick(Downloads()->Form().m_pDownloadBtn, Qt::LeftButton); }, "12-period", {}, {}});
    Add({"the period's bar at its end",
         [] {
             auto& form = Downloads()->Form();
             return form.m_pFirstProgressBar->value() == 100 && !form.m_pStopBtn->isEnabled();
         },
         [this] {
             if (CheckDownloaded(m_moment + kPeriodFrom, m_moment + kPeriodTo))
             {
                 Downloads()->close();
             }
         },
         "13-period-downloaded", {}, {}});
}

// A playback window of "Hall fisheye" expanded in the fisheye dialog, which seeks from its own bar.
void CPlaybackWalk::AddFisheyeDialog()
{
    Add({"the page free for a new search",
         [] { return Downloads() == nullptr || !Downloads()->isVisible(); },
         [] {
             CPlayBackWidget* page = PlaybackPage();
             QTest::mouseClick(page->Form().m_pStopAllBtn, Qt::LeftButton);
             if (page->Form().m_pSynchronousChkBox->isChecked())
             {
                 QTest::mouseClick(page->Form().m_pSynchronousChkBox, Qt::LeftButton);
             }
         },
         QString(), {}, {}});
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
             if (CheckCameras(kFisheyeDevice, 1) != QStringList{kFisheyeCamera})
             {
                 m_walk.Fail(QStringLiteral("cannot check %1").arg(kFisheyeCamera));
                 return;
             }
             const QDate today = QDate::currentDate();
             Search(m_searchedBack ? today.addDays(-1) : today, today);
         },
         QString(), {}, {}});
    Add({"Hall fisheye playing in the first window",
         [this] {
             if (!SearchEnded() || !ShowsPicture(0) || !PlaybackPage()->Window(0)->FishAction()->isEnabled())
             {
                 return false;
             }
             m_fisheyeWnd = PlaybackPage()->Window(0);
             return true;
         },
         [this] {
             OpenContextMenu(m_fisheyeWnd->VideoSurface());
         },
         "fisheye-playing", {"ChaseDialog"}, {}});
    Add({"the window's menu with Fisheye Expansion",
         [] {
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             return menu != nullptr && menu->isVisible() && menu->actions().contains(PlaybackPage()->Window(0)->FishAction());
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
         QString(), {}, {}});
    Add({"the fisheye dialog with dewarped views",
         [this] {
             auto* dialog = ActiveModal<FishEyeDialog>();
             if (dialog == nullptr || dialog->findChild<CMultiTimeSlider*>() == nullptr)
             {
                 return false;
             }
             for (ViewWidget* view : ViewWidget::viewList())
             {
                 if (view->isVisible() && view->surface()->CurrentPicture())
                 {
                     m_moment = -1;
                     for (Kestrel::CPlaybackFile* f : RecordFiles(0))
                     {
                         if (f->GetStreamEndTime() - f->GetStreamBegTime() > 60)
                         {
                             m_moment = f->GetStreamBegTime() + 30;
                         }
                     }
                     return m_moment > 0;
                 }
             }
             return false;
         },
         [this] { ActiveModal<FishEyeDialog>()->findChild<CMultiTimeSlider*>()->toEmitMouseClick(0, m_moment); },
         "fisheye-dialog", {"FishEyeDialog"}, {}});
    Add({"the fisheye dialog's picture at the moment sought",
         [this] { return std::abs(PictureTime(0) - m_moment) <= 5; },
         [] { ActiveModal<FishEyeDialog>()->reject(); }, "fisheye-sought", {"FishEyeDialog"}, {}});
}

// 7. Stop all, then the client closed through its title bar.
void CPlaybackWalk::AddStopAndQuit()
{
    Add({"the page with its dialogs closed",
         [] { return VisibleActiveModal() == nullptr && (Downloads() == nullptr || !Downloads()->isVisible()); },
         [] { QTest::mouseClick(PlaybackPage()->Form().m_pStopAllBtn, Qt::LeftButton); }, QString(),
         {"FishEyeDialog"}, {}});
    Add({"every window stopped",
         [] {
             for (int w = 0; w < CPlayBackWidget::kWindowCount; ++w)
             {
                 if (PlaybackPage()->Private()->IsOpen(w))
                 {
                     return false;
                 }
             }
             return true;
         },
         [] { QuitThroughTitleBar(); }, "14-stopped", {}, {}});
    Add({"the quit question", [] { return QuitQuestionShown(); }, [] { ConfirmQuit(); }, QString(), {"CBaseDialog"},
         {}});
}
}  // namespace

TEST(PlaybackWalk, NewUserPlaysThreeCamerasInStepAndDownloadsByFileAndByTime)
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
    const int status = client.Run(walk);
    EXPECT_TRUE(walk.Failures().isEmpty()) << walk.Failures().join("\n").toStdString();
    EXPECT_EQ(walk.Finished(), walk.Steps()) << "the walk stopped early";
    EXPECT_EQ(status, 0);
    std::printf("Playback walk screenshots: %s\n", client.Shots().toLocal8Bit().constData());
}
