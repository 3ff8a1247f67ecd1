// A new user finds, plays and downloads the motion events of a camera and takes snapshots and a
// clip in Main View, end to end: the client's own start-up
// in a fresh program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, the DVR added by IP with "Import to Group" in the guide;
//   2. View, Event Search opened: the event search page;
//   3. the motion events of "Lobby" over the last day (up to now, across midnight when the day is
//      young) searched: the rows and the time bar filled;
//   4. the first event played: its window shows the recording;
//   5. the play area full screen from the window's menu entry, and back with Escape;
//   6. the first window's Download: the first file ticked and downloaded;
//   7. the file done and found under the program's download folder;
//   8. playback stopped;
//   9. Main View: the DVR's cameras live, two snapshots taken (10), the second one's notice
//      double-clicked: the snapshot viewer (11); a clip recorded (12);
//  13. the group's snapshot page lists both; the first saved elsewhere (14), the second removed (15);
//  16. the clip page lists the clip; a double click plays it (17);
//  18. the client closed through its title bar.
// The device file gives DVR-Lobby a motion event every quarter hour, so the last day holds events
// at any hour. Every wait is bounded; a screenshot per step goes to build/e2e/event-search/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <cstdio>

#include "BasePlayWnd.h"
#include "DiskSpace.h"
#include "DisplayPicture.h"
#include "DisplayPlayBackVideo.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearch.h"
#include "EventSearchDownLoad.h"
#include "EventSearchSteps.h"
#include "GroupModel.h"
#include "InformationDlg.h"
#include "MainViewMulit.h"
#include "MainviewGroupView.h"
#include "PathComboBox.h"
#include "PicLabelList.h"
#include "PreviewPlayWnd.h"
#include "SnapShotDialog.h"
#include "TableView.h"
#include "TestSupport.h"
#include "VideoSurface.h"
#include "WalkDriver.h"
#include "WalkExpect.h"
#include "WarningDlg.h"
#include "WindowTitle.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDevice = QStringLiteral("DVR-Lobby");
// The import names the camera of the channel "Lobby" after its device.
const QString kCamera = QStringLiteral("DVR-Lobby_Camera01");
constexpr int kMotionEventsPerDay = 96;
constexpr qint64 kClipBytes = 64 * 1024;

CMainViewMulit* MainViewPage()
{
    return dynamic_cast<CMainViewMulit*>(Page(qKestrel::struFrameTypeData::FRAME_MAIN_VIEW));
}

CEventSearchDownLoad* DownloadDialog()
{
    return qobject_cast<CEventSearchDownLoad*>(EventPage()->PlayWnd(0)->DownloadDialog());
}

QStringList MediaFilesIn(const QString& folder)
{
    return FilesIn(folder, {QStringLiteral("*.mp4")});
}

// The program's download folder, with a closing slash.
QString DownloadFolder()
{
    QString folder = GetRecordPath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
    {
        folder += QLatin1Char('/');
    }
    return folder;
}

QStringList SnapshotPaths()
{
    return FilesIn(GetSnapshotPicPath(), {QStringLiteral("*.jpg"), QStringLiteral("*.bmp")});
}

QStringList SnapshotFiles()
{
    QStringList names;
    for (const QString& path : SnapshotPaths())
    {
        names << QFileInfo(path).fileName();
    }
    return names;
}

bool SnapshotNoticeShown()
{
    CSnapshotInfoWnd* notice = CSnapshotInfoWnd::Current();
    return notice != nullptr && notice->isVisible() && QFileInfo::exists(notice->GetFilePath());
}

SnapShotDialog* OpenViewer()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* viewer = qobject_cast<SnapShotDialog*>(widget);
        if (viewer != nullptr && viewer->isVisible() && viewer->PictureLabel()->pixmap().width() > 0)
        {
            return viewer;
        }
    }
    return nullptr;
}

QString ViewerPath(SnapShotDialog* viewer)
{
    return viewer->FileCombo()->currentText();
}

// The shown local file browser of that kind in Main View; null when none shows.
template <typename T>
T* Browser()
{
    for (T* page : MainViewPage()->findChildren<T*>())
    {
        if (page->metaObject() == &T::staticMetaObject && page->isVisible())
        {
            return page;
        }
    }
    return nullptr;
}

// Clicks the DVR group's "SnapShots" or "Local Clips" node in Main View's tree.
void ClickFileNode(qKestrel::ItemType kind)
{
    CMainviewGroupView* tree = MainViewPage()->Form().m_pGroupTree;
    auto* model = qobject_cast<CGroupModel*>(tree->model());
    const QModelIndex group = RowNamed(tree->model(), kDevice);
    tree->expand(group);
    for (int row = 0; model != nullptr && row < model->rowCount(group); ++row)
    {
        const QModelIndex node = model->index(row, 0, group);
        qKestrel::ItemType type = qKestrel::ITEM_GROUP;
        if (model->GetItemType(node, type) && type == kind)
        {
            tree->scrollTo(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(node).center());
            return;
        }
    }
}

// Searches the file page from the given time to the end of today: its own filter starts at
// today's midnight when it shows.
void SearchFilesSince(CDisplayPicture* page, const QDateTime& from)
{
    const auto& filter = page->FilterBar();
    filter.m_pEditStartDateTime->setDateTime(from);
    filter.m_pEditStopDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    QTest::mouseClick(filter.m_pSearchBtn, Qt::LeftButton);
}

bool ClipPlaying(CBasePlayWnd* player)
{
    return !player->GetPlayFileName().empty() && player->Player().m_uTotalTime.load() > 0 &&
           player->Player().m_tBeginTime.load() >= 0 && player->Player().GetPlayPos() > 0;
}

// The quiet demo with DVR-Lobby recording a motion event every quarter hour for two days.
std::string DenseDemo(std::string* error)
{
    return QuietDemoWith(
        kDevice, {{QStringLiteral("motionEventsPerDay"), kMotionEventsPerDay}, {QStringLiteral("recordDays"), 2}},
        error);
}

class CEventSearchWalk
{
public:
    CEventSearchWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    CWalkClient& m_client;
    CWalk& m_walk;
    QPointer<CPreviewPlayWnd> m_live;
    QStringList m_beforeClip;
    QString m_savedAs;
    // A minute before the first snapshot: the file pages search from here, so that a walk crossing
    // midnight still finds what it made the day before.
    QDateTime m_filesFrom;
    QString m_saved;
    QString m_removed;
};

bool CEventSearchWalk::Build(QString* error)
{
    // The notices naming a written video file of the client's program folder.
    const QString kFileNotice = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/client/*.mp4");
    // 1. The first start: the super user, then the DVR through the guide.
    if (!AddFirstStartSteps(m_walk, m_client, kDevice, kUser, kPassword, error))
    {
        return false;
    }
    // 2. View, Event Search.
    m_walk.Add({"the control panel after the guide",
                [] { return ControlPanelShown(); },
                [] { TriggerTitleMenu(CWindowTitle::MENU_EVENT_SEARCH); },
                QString(),
                {},
                {"Import succeed!"}});
    // 3. The last day of Lobby's motion events; 4. the first event plays in window 1.
    EventSearchPlan plan;
    plan.group = kDevice;
    plan.camera = kCamera;
    plan.atLeastSeconds = 86399;
    plan.notices = {"Import succeed!"};
    plan.pageShot = "2-event-search";
    plan.foundShot = "3-events-found";
    plan.playingShot = "4-playing";
    AddMotionEventSteps(m_walk, plan, [] { EventPage()->PlayWnd(0)->FullScreenAction()->trigger(); });
    // 5. The play area full screen from the window's menu entry, and back with Escape.
    m_walk.Add({"the play area full screen over the hidden main window",
                [] {
                    QWidget* area = EventPage()->Form().framePlayArea;
                    return EventPage()->IsFullScreen() && area->isWindow() && area->isVisible() &&
                           !MainWindow()->isVisible() && area->screen() != nullptr &&
                           area->width() >= area->screen()->availableGeometry().width() * 9 / 10;
                },
                [] {
                    QWidget* area = EventPage()->Form().framePlayArea;
                    QTest::keyClick(area, Qt::Key_Escape);
                },
                "5-full-screen",
                {},
                {"Import succeed!"}});
    m_walk.Add({"the play area back in the page",
                [] {
                    QWidget* area = EventPage()->Form().framePlayArea;
                    return !EventPage()->IsFullScreen() && !area->isWindow() && MainWindow()->isVisible() &&
                           EventPage()->PlayWnd(0)->DownloadButton()->isEnabled();
                },
                [] { PostClick(EventPage()->PlayWnd(0)->DownloadButton()); },
                QString(),
                {},
                {"Import succeed!"}});
    // 6. The first window's files downloaded into the program's download folder.
    m_walk.Add({"the files download dialog of the first window",
                [] {
                    CEventSearchDownLoad* dialog = DownloadDialog();
                    return dialog != nullptr && dialog->isVisible() && dialog->Model()->rowCount() > 0;
                },
                [] {
                    CEventSearchDownLoad* dialog = DownloadDialog();
                    dialog->Model()->item(0, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
                    PostClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pDownloadBtn")));
                },
                "6-download",
                {},
                {"Import succeed!"}});
    m_walk.Add({"the first file downloaded",
                [] {
                    CEventSearchDownLoad* dialog = DownloadDialog();
                    const QStandardItem* status = dialog->Model()->item(0, CEventSearchDownLoad::ColumnStatus);
                    return status != nullptr && status->text() == QStringLiteral("Download Completed") &&
                           !MediaFilesIn(DownloadFolder()).isEmpty();
                },
                [] { DownloadDialog()->close(); },
                "7-downloaded",
                {},
                {"Import succeed!", kFileNotice, "*Download Completed."}});
    // 8. Stopped.
    m_walk.Add({"the download dialog closed",
                [] {
                    CEventSearch* page = EventPage();
                    return !DownloadDialog()->isVisible() && page->Form().m_pBtnStop->isEnabled();
                },
                [] { PostClick(EventPage()->Form().m_pBtnStop); },
                QString(),
                {},
                {kFileNotice, "*Download Completed."}});
    m_walk.Add({"playback stopped",
                [] {
                    CEventSearch* page = EventPage();
                    return !page->Playback().IsPlaybackRunning() && page->Form().m_pBtnPlay->isEnabled();
                },
                [] { TriggerTitleMenu(CWindowTitle::MENU_MAIN_VIEW); },
                "8-stopped",
                {},
                {kFileNotice, "*Download Completed."}});
    // 9. Main View: Lobby live, two snapshots and a clip.
    m_walk.Add({"the DVR's group in the Main View's tree",
                [] {
                    return MainViewPage() != nullptr && MainViewPage()->isVisible() &&
                           RowNamed(MainViewPage()->Form().m_pGroupTree->model(), kDevice).isValid();
                },
                [this] {
                    m_filesFrom = QDateTime::currentDateTime().addSecs(-60);
                    CMainviewGroupView* tree = MainViewPage()->Form().m_pGroupTree;
                    DoubleClickRow(tree, RowNamed(tree->model(), kDevice));
                },
                QString(),
                {},
                {kFileNotice, "*Download Completed."}});
    m_walk.Add({"a camera live in a window",
                [this] {
                    for (CPreviewPlayWnd* wnd : MainViewPage()->GetAllPlayWnd())
                    {
                        if (wnd->isVisible() && wnd->IsPreviewing() && wnd->PreviewSurface()->CurrentPicture() &&
                            MainViewPage()->Form().m_pBtnSnapshot->isEnabled())
                        {
                            m_live = wnd;
                            return true;
                        }
                    }
                    return false;
                },
                [this] {
                    QTest::mouseClick(m_live.data(), Qt::LeftButton, Qt::NoModifier, m_live->rect().center());
                    QTest::mouseClick(MainViewPage()->Form().m_pBtnSnapshot, Qt::LeftButton);
                },
                "9-live",
                {},
                {}});
    m_walk.Add({"the first snapshot's notice",
                [] { return SnapshotNoticeShown() && SnapshotFiles().size() == 1; },
                [] { QTest::mouseClick(MainViewPage()->Form().m_pBtnSnapshot, Qt::LeftButton); },
                "10-snapshot",
                {},
                {}});
    m_walk.Add({"the second snapshot's notice",
                [] { return SnapshotNoticeShown() && SnapshotFiles().size() == 2; },
                [] {
                    CSnapshotInfoWnd* notice = CSnapshotInfoWnd::Current();
                    QTest::mouseDClick(notice, Qt::LeftButton, Qt::NoModifier, notice->rect().center());
                },
                QString(),
                {},
                {}});
    m_walk.Add({"the snapshot viewer opened from the notice",
                [] {
                    SnapShotDialog* viewer = OpenViewer();
                    return viewer != nullptr && SnapshotFiles().contains(QFileInfo(ViewerPath(viewer)).fileName());
                },
                [this] {
                    OpenViewer()->close();
                    m_beforeClip = FilesIn(GetRecordPath(), {QStringLiteral("*")});
                    QTest::mouseClick(MainViewPage()->Form().m_pBtnLocalRecord, Qt::LeftButton);
                },
                "11-viewer",
                {},
                {}});
    m_walk.Add(
        {"the clip recording", [this] { return m_live && m_live->IsLocalRecord(); }, [] {}, "12-recording", {}, {}});
    m_walk.Add({"the clip written",
                [this] {
                    for (const QString& path : FilesIn(GetRecordPath(), {QStringLiteral("*")}))
                    {
                        // A few seconds of the stream, so that the clip has a length to play.
                        if (!m_beforeClip.contains(path) && QFileInfo(path).size() > kClipBytes)
                        {
                            return true;
                        }
                    }
                    return false;
                },
                [] { QTest::mouseClick(MainViewPage()->Form().m_pBtnLocalRecord, Qt::LeftButton); },
                QString(),
                {},
                {}});
    // 13. The group's snapshot page lists both snapshots.
    m_walk.Add({"the clip recorded",
                [this] { return m_live && !m_live->IsLocalRecord(); },
                [] { ClickFileNode(qKestrel::ITEM_SNAPSHOTS); },
                QString(),
                {},
                {kFileNotice}});
    m_walk.Add({"the snapshot page",
                [] {
                    CDisplayPicture* page = Browser<CDisplayPicture>();
                    return page != nullptr && page->isVisible();
                },
                [this] { SearchFilesSince(Browser<CDisplayPicture>(), m_filesFrom); },
                QString(),
                {},
                {kFileNotice}});
    m_walk.Add({"the snapshot page with both snapshots",
                [] {
                    CDisplayPicture* page = Browser<CDisplayPicture>();
                    return page != nullptr && page->isVisible() && page->PicList()->Serials().size() == 2;
                },
                [this] {
                    m_savedAs = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/saved/lobby.jpg");
                    QDir().mkpath(QFileInfo(m_savedAs).path());
                    CPathComboBox::SetFileDialogFunction(
                        [this](const CPathComboBox::FileDialogRequest&) { return QStringList{m_savedAs}; });
                    CPicLabelList* list = Browser<CDisplayPicture>()->PicList();
                    m_saved = list->PathOf(list->Serials().at(0));
                    m_removed = list->PathOf(list->Serials().at(1));
                    list->SetPicSelected(list->Serials().at(0));
                    PostClick(MainViewPage()->Form().m_pBtnSave);
                },
                "13-snapshots",
                {"ChaseDialog"},
                {kFileNotice}});
    m_walk.Add({"the first snapshot saved elsewhere",
                [this] {
                    return QApplication::activeModalWidget() == nullptr && QFileInfo(m_savedAs).size() > 0 &&
                           QFileInfo(m_savedAs).size() == QFileInfo(m_saved).size();
                },
                [] {
                    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
                    CPicLabelList* list = Browser<CDisplayPicture>()->PicList();
                    list->SetNoSelectedPic();
                    list->SetPicSelected(list->Serials().at(1));
                    PostClick(MainViewPage()->Form().m_pBtnRemove);
                },
                "14-saved-as",
                {},
                {"Save as successed.", kFileNotice}});
    m_walk.Add({"the second snapshot removed",
                [this] {
                    const QList<unsigned>& shown = Browser<CDisplayPicture>()->PicList()->Serials();
                    return shown.size() == 1 && !QFileInfo::exists(m_removed) && QFileInfo::exists(m_saved);
                },
                [] { ClickFileNode(qKestrel::ITEM_CLIPS); },
                "15-removed",
                {},
                {"Save as successed.", kFileNotice}});
    m_walk.Add({"the clip page",
                [] {
                    CDisplayPlayBackVideo* page = Browser<CDisplayPlayBackVideo>();
                    return page != nullptr && page->isVisible();
                },
                [this] { SearchFilesSince(Browser<CDisplayPlayBackVideo>(), m_filesFrom); },
                QString(),
                {},
                {"Save as successed.", kFileNotice}});
    // 16. The clip page lists the clip; a double click plays it.
    m_walk.Add({"the clip page with the clip",
                [] {
                    CDisplayPlayBackVideo* page = Browser<CDisplayPlayBackVideo>();
                    return page != nullptr && page->isVisible() && page->PicList()->Serials().size() == 1;
                },
                [] {
                    const QList<CPicLabel*> labels =
                        Browser<CDisplayPlayBackVideo>()->PicList()->findChildren<CPicLabel*>();
                    for (CPicLabel* label : labels)
                    {
                        if (label->isVisible())
                        {
                            QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
                            break;
                        }
                    }
                },
                "16-clips",
                {},
                {"Save as successed.", kFileNotice}});
    m_walk.Add({"the clip playing",
                [] {
                    CBasePlayWnd* player = Browser<CDisplayPlayBackVideo>()->Player();
                    return player != nullptr && player->isVisible() && ClipPlaying(player);
                },
                [] { QuitThroughTitleBar(); },
                "17-clip-playing",
                {},
                {"Save as successed.", kFileNotice}});
    m_walk.Add({"the quit question",
                [] { return QuitQuestionShown(); },
                [] { ConfirmQuit(); },
                QString(),
                {"CBaseDialog"},
                {}});
    return true;
}
}  // namespace

TEST(EventSearchWalk, NewUserFindsAndPlaysTheLastDaysMotionEvents)
{
    CWalkClient client(QStringLiteral("event-search"));
    std::string error;
    const std::string devices = DenseDemo(&error);
    ASSERT_FALSE(devices.empty()) << error;
    ASSERT_TRUE(client.Prepare(&error, devices)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    CEventSearchWalk steps(client, walk);
    QString failure;
    ASSERT_TRUE(steps.Build(&failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Event search walk");
}
