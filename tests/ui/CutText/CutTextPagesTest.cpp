// Every page of the client in the main window at 1024 x 768: no text cut without its tool tip, no
// icon under 12 px. One case per page family and language; the known exceptions are sizes the
// screens are given.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QtTest/QTest>

#include "BaseDragFrame.h"
#include "BaseFrame.h"
#include "ControlPanelFrame.h"
#include "AlarmEvent.h"
#include "AlarmInfo.h"
#include "AlarmModel.h"
#include "CutTextMenus.h"
#include "CutTextTestSupport.h"
#include "EMapPreview.h"
#include "ElectronicMap.h"
#include "MapFiles.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "NVRManage.h"
#include "NVRModel.h"
#include "Singleton.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearch.h"
#include "TableView.h"
#include "MainViewBottomBar.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainViewPageBars.h"
#include "PlayWndSeams.h"
#include "PreviewPlayWnd.h"
#include "MainWindow.h"
#include "BaseProcess.h"
#include "LocalLogWidget.h"
#include "StringResource.h"
#include "UserMgr.h"
#include "NextModal.h"
#include "ChartSeriesKinds.h"
#include "MultiTimeSlider.h"
#include "PlaybackSearchThread.h"
#include "PlaybackTagToolBar.h"
#include "PlaybackTestSupport.h"
#include "VideoSurface.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "SelectCutNum.h"
#include "TabScene.h"
#include "AdvancedRecordCfg.h"
#include "AdvancedSnapshotCfg.h"
#include "CapabilityApp.h"
#include "StreamCfgBusiness.h"
#include "StreamCfgCopy.h"
#include "StreamConfig.h"
#include "StreamConfigCutTexts.h"
#include "StreamConfigRules.h"
#include "StreamPreviewWnd.h"
#include "WarningDlg.h"
#include "ViewStoregeManager.h"
#include "VideoOverlay.h"

namespace CutTextTest {
namespace {
using KestrelUiTest::CCutTextException;

// The fixture of the page cases, run once per language. The fixtures derived from it keep its
// helper and change what the simulated devices report before the screens open, so a case belongs
// on the fixture whose device set-up it needs.
class CutTextPages : public CLanguageScreenTest
{
protected:
    // Brings the page up and checks the whole main window around it, so a cut in the title bar or
    // the page strip fails the page's case too. With no exceptions given, no cut is excused. An
    // ASSERT failing in here ends this helper only; the calling case runs on.
    void CheckPage(int type, const QList<CCutTextException>& exceptions = {})
    {
        CBaseFrame* page = ShowPage(type);
        ASSERT_NE(page, nullptr) << "page " << type << " did not show";
        Grab(MainWindow(), QStringLiteral("page-%1").arg(type));
        // The trace covers what follows it in this scope, so each failure of the text check names
        // the page type even when one case checks several pages.
        SCOPED_TRACE(testing::Message() << "page " << type);
        KestrelUiTest::ExpectNoCutTexts(MainWindow(), exceptions);
    }
};

TEST_P(CutTextPages, ControlPanel)
{
    CheckPage(1);
    // The entry chosen last (selected) and the one under the pointer keep their captions legible.
    auto* list = MainWindow()->findChild<QListWidget*>(QStringLiteral("pOperationLWidget"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 1);
    // Selection and hover are both put on entry 0, so its caption is drawn in the two states at
    // once.
    list->setCurrentRow(0);
    auto* panel = qobject_cast<CControlPanelFrame*>(ShowPage(1));
    ASSERT_NE(panel, nullptr);
    // The slot is called directly, so the hover state does not depend on where the pointer is.
    panel->OnItemEntered(list->item(0));
    Settle([] { return true; });
    Grab(MainWindow(), QStringLiteral("page-1-selected"));
    // The rectangle is in the viewport's coordinates, so the picture has to be grabbed from the
    // viewport and not from the list. The caption starts 4 px below the icon: a cell 100 px high
    // with a 64 px icon gives a caption that starts 68 px down and is 32 px high.
    const QRect cell = list->visualItemRect(list->item(0));
    // The caption lines below the icon.
    const QRect caption(cell.left(), cell.top() + list->iconSize().height() + 4, cell.width(),
                        cell.height() - list->iconSize().height() - 4);
    const QImage drawn = list->viewport()->grab(caption).toImage();
    // Legibility is measured on the drawn pixels, as a text can fit its cell and still vanish
    // against the selection's colour. Fewer than 40 contrasting pixels in the caption area fail
    // the case.
    EXPECT_GE(KestrelUiTest::ContrastingPixels(drawn, 90), 40) << "the selected entry's caption is hardly legible";
}

TEST_P(CutTextPages, LiveViews)
{
    // The loop ends with page 16 in front, which is why page 2 is shown again before its menus are
    // checked.
    for (int type : {2, 16})
    {
        CheckPage(type);
    }
    // The layout picker pop-up; its buttons' 40 x 32 icons and 45 px height are given, and its
    // numbers carry their tool tips.
    auto* picker = CViewStoregeManager::Instance()->GetViewByType(2)->findChild<CSelectCutNum*>();
    // The picker is looked up under the view of type 2, whichever page is in front, and shown
    // directly instead of through its button.
    ASSERT_NE(picker, nullptr);
    picker->show();
    ASSERT_TRUE(Settle([picker] { return picker->isVisible(); }));
    Grab(picker, QStringLiteral("layout-picker"));
    KestrelUiTest::ExpectNoCutTexts(picker);
    // Their tool tips hold the numbers, yet the numbers and "Edit" show whole under the icons.
    for (QToolButton* button : picker->findChildren<QToolButton*>())
    {
        // Hidden buttons and those with an icon alone have no text that could be squeezed.
        if (button->isVisible() && !button->text().isEmpty())
        {
            // The icon and one line of text have to fit above each other. In a button 45 px high,
            // a 32 px icon leaves 13 px, so a font line of 14 px fails here.
            EXPECT_LE(button->iconSize().height() + button->fontMetrics().height(), button->height())
                << button->text().toStdString();
        }
    }
    picker->hide();
    // The live view menus need their page shown, and the picker is hidden first so that it does
    // not lie over the windows whose menus open.
    ASSERT_NE(ShowPage(2), nullptr);
    CheckLiveViewMenus(LiveViews());
}

// The live view in its filled state: the PTZ camera playing in the first window and the PTZ panel
// open over the page (a window of its own, checked as such).
TEST_P(CutTextPages, LiveViewPlayingWithThePtzPanel)
{
    ASSERT_NE(ShowPage(2), nullptr);
    CMainViewMulit* live = LiveViews()->GetMainViewByIndex(0);
    ASSERT_NE(live, nullptr);
    // Taking the first window below requires a list that is not empty, so an empty one ends the
    // case here.
    ASSERT_FALSE(live->GetAllPlayWnd().isEmpty());
    CPreviewPlayWnd* wnd = live->GetAllPlayWnd().at(0);
    Kestrel::CHandle<Kestrel::CStream> ptz = m_core.Stream("IPC-Yard-PTZ", 1);
    ASSERT_TRUE(live->UiStartStreamPreview(ptz, wnd));
    // A running preview may not have delivered a picture yet. Waiting for both makes the grab and
    // the check see the window in its filled state.
    ASSERT_TRUE(Settle([wnd] { return wnd->IsPreviewing() && wnd->PreviewSurface()->CurrentPicture() != nullptr; }));
    wnd->ShowPTZ();
    IPtzPanel* panel = LiveViews()->PtzPanel();
    ASSERT_NE(panel, nullptr);
    QWidget* panelWindow = panel->PanelWidget();
    // The pointer is tested before the visibility, here and below, because the panel object may
    // have no widget to give.
    Settle([panelWindow] { return panelWindow != nullptr && panelWindow->isVisible(); });
    Grab(MainWindow(), QStringLiteral("page-2-playing"));
    {
        SCOPED_TRACE("playing");
        KestrelUiTest::ExpectNoCutTexts(MainWindow());
    }
    if (panelWindow != nullptr && panelWindow->isVisible())
    {
        SCOPED_TRACE("PTZ panel");
        // The panel's widget may sit inside a frame, so its top-level window is taken: the frame's
        // title and buttons are then checked along with the panel.
        Grab(panelWindow->window(), QStringLiteral("page-2-ptz-panel"));
        KestrelUiTest::ExpectNoCutTexts(panelWindow->window());
    }
    // The stream is stopped at the end of the case, so that it does not run on into the fixture's
    // teardown.
    wnd->StopPreview();
}

// A live view shows again after its tab was closed, as often as it is asked for.
TEST_P(CutTextPages, ALiveViewShowsAgainAfterItsTabIsClosed)
{
    // Page 1 is opened first, so the live view is not the only page the case has asked for when
    // its tab is closed.
    ASSERT_NE(ShowPage(1), nullptr);
    // The first round shows and closes the live view; the second one proves that it comes back
    // after that, and closes it once more.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_NE(ShowPage(2), nullptr) << "page 2 did not show";
        CBaseDragFrame* frame = MainWindow()->GetFirstContainer();
        CTabScene* tabs = frame->GetTabScene();
        int index = -1;
        for (int i = 0; i < tabs->Count(); ++i)
        {
            // A tab's data holds its page type, so the tab is found without relying on its
            // position or its translated title. With tabs holding 1 and 2 the index becomes 1;
            // with no match it stays -1 and the assertion below stops the case.
            index = tabs->TabData(i).toInt() == 2 ? i : index;
        }
        ASSERT_GE(index, 0);
        frame->OnTabClosed(index);
        // Closing the tab has to hide the view and leave the object in place: it is looked up by
        // its type and used here after the close.
        EXPECT_FALSE(CViewStoregeManager::Instance()->GetViewByType(2)->isVisible());
    }
}

// The live view's snapshot and clip pages in its picture area.
TEST_P(CutTextPages, LiveViewFileBrowsers)
{
    ASSERT_NE(ShowPage(2), nullptr);
    CMainViewContainer* container = LiveViews();
    CMainViewMulit* live = nullptr;
    // The browsers open in the picture area of a view, so the first visible view is taken. The
    // loop ends as soon as one is found, and an index without a view gives null and is passed
    // over.
    for (int v = 0; v < CMainViewContainer::kViewCount && live == nullptr; ++v)
    {
        CMainViewMulit* view = container->GetMainViewByIndex(v);
        live = view != nullptr && view->isVisible() ? view : nullptr;
    }
    ASSERT_NE(live, nullptr);
    Kestrel::CHandle<Kestrel::CGroup> group = m_core.Group();
    // The bottom bar's own method is called, which puts the snapshots of the group into the
    // picture area. The clips below take the same way and replace them, so each is checked before
    // the next is asked for.
    live->Bars()->BottomBar()->DisplaySnapshot(group);
    // The condition holds from the start, so this waits for no particular state of the page.
    Settle([] { return true; });
    Grab(MainWindow(), QStringLiteral("page-2-snapshots"));
    {
        SCOPED_TRACE("snapshots");
        KestrelUiTest::ExpectNoCutTexts(MainWindow());
    }
    live->Bars()->BottomBar()->DisplayLocalClip(group);
    Settle([] { return true; });
    Grab(MainWindow(), QStringLiteral("page-2-clips"));
    {
        SCOPED_TRACE("clips");
        KestrelUiTest::ExpectNoCutTexts(MainWindow());
    }
}

TEST_P(CutTextPages, CameraImport)
{
    CheckPage(6);
    // The menus are opened on the group tree of the page, so the page has to be shown first.
    CheckCameraImportMenus();
}

TEST_P(CutTextPages, UserManagement)
{
    CheckPage(8);
}

TEST_P(CutTextPages, DeviceManagement)
{
    CheckPage(9);
}

TEST_P(CutTextPages, StreamMediaServers)
{
    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    // The model manager is a singleton, so its server model may be there already. It is added only
    // when missing, and then fetched again through the manager so that both ways lead to the same
    // cast.
    if (models->GetModel(CModelManager::MODEL_SMS) == nullptr)
    {
        models->AddModel(CModelManager::MODEL_SMS, new SMSModel(nullptr));
    }
    auto* servers = qobject_cast<SMSModel*>(models->GetModel(CModelManager::MODEL_SMS));
    ASSERT_NE(servers, nullptr);
    // One short and one long name are listed before the page is checked, so the table's columns
    // are tested with texts of different widths. An empty table would show only its headings.
    servers->AddSMS(Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance()->CreateSMS("SMS-Relay", "127.0.0.1", 8554));
    servers->AddSMS(
        Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance()->CreateSMS("Relay of the east wing", "10.0.0.10", 554));
    CheckPage(11);
}

// With NVR-Main listed and logged in, so its serial shows.
TEST_P(CutTextPages, NVRManagement)
{
    // The port is asked of the simulator by device name, and the user and password are those the
    // simulated devices accept, so the login below reaches the simulated recorder.
    const Kestrel::CHandle<Kestrel::CNVR> nvr = Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->CreateNVRByIP(
        "NVR-Main", "127.0.0.1", m_core.Sim().Port("NVR-Main"), KestrelUiTest::CCoreFixture::kDeviceUser,
        KestrelUiTest::CCoreFixture::kDevicePassword);
    // The handle is used right after this, so an empty one must end the case. A failed login only
    // marks it failed, and the page is still checked.
    ASSERT_FALSE(nvr.IsEmpty());
    EXPECT_TRUE(nvr->Login());
    auto* nvrs =
        qobject_cast<NVRModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_NVR));
    ASSERT_NE(nvrs, nullptr);
    nvrs->AddNVR(nvr);
    // CheckPage accepts any page frame, so a placeholder shown for type 10 would pass it. The cast
    // proves that the real page is there.
    EXPECT_NE(qobject_cast<CNVRManage*>(ShowPage(10)), nullptr) << "the page, not its placeholder";
    CheckPage(10);
}

TEST_P(CutTextPages, AlarmAndEvents)
{
    // The page is shown before the panel is looked up and filled, and CheckPage runs only once the
    // long row is in.
    ASSERT_NE(ShowPage(15), nullptr);
    // A row whose texts are wider than the given column widths.
    auto* panel = MainWindow()->findChild<CAlarmEvent*>();
    ASSERT_NE(panel, nullptr);
    CAlarmModel* alarms = panel->GetAlarmModel();
    Kestrel::CHandle<Kestrel::CDevice> lobby = m_core.Device("DVR-Lobby");
    auto* record = Kestrel::CMotionDetectionAlarmInfo::Construct(
        Kestrel::CAlarmInfo::SOURCE_DEVICE, lobby->GetDeviceData().LSH, lobby->GetChannelByChanNo(1)->GetLSH(),
        "DVR-Lobby 127.0.0.1 channel 1 Motion Detection Alarm Start, an area of the picture moved");
    // The record is destroyed right after it is handed over, while the row is awaited only
    // afterwards. The model therefore has to take what it needs during the call and must not keep
    // the pointer.
    alarms->Receive(record);
    Kestrel::CMotionDetectionAlarmInfo::Destruct(record);
    // Exactly one row is expected, so the model has to be empty when the case starts. Clearing it
    // at the end keeps this case's row from staying behind.
    ASSERT_TRUE(Settle([alarms] { return alarms->rowCount() == 1; }));
    CheckPage(15);
    alarms->ClearAlarm();
}

// The e-map page with a map and a hot spot, and the hot spot's live pop-up.
TEST_P(CutTextPages, EMap)
{
    auto* model =
        qobject_cast<EmapModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EMAP));
    ASSERT_NE(model, nullptr);
    const QModelIndex group = model->index(0, 0);
    const QString plan = EmapTestFiles::WritePicture(EmapTestFiles::Folder(QStringLiteral("plans")),
                                                     QStringLiteral("plan.png"), 1200, 900);
    // The map has to exist before a spot can be put on it. The spot goes to row 1 under the group,
    // so the new map is expected to come second there, behind a row 0 that is present already.
    ASSERT_TRUE(model->addMap(group, plan, QStringLiteral("Lobby floor")));
    ASSERT_TRUE(model->CreateHotspot(model->index(1, 0, group), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    CheckPage(3);
    // Asking for the page again only fetches it with its own type; it is already in front.
    auto* page = qobject_cast<CElectronicMap*>(ShowPage(3));
    ASSERT_NE(page, nullptr);
    // In edit mode, with the edit buttons in the bottom bar.
    page->Form().m_pBtnEditEMap->click();
    ASSERT_TRUE(page->IsEditMode());
    Grab(MainWindow(), QStringLiteral("page-3-edit"));
    {
        SCOPED_TRACE("edit mode");
        KestrelUiTest::ExpectNoCutTexts(MainWindow());
    }
    // Back to view mode, which the menu checks and the spot's preview below start from. The single
    // spot made above must still be there, as it is used by its index 0.
    page->Form().m_pBtnViewMap->click();
    ASSERT_EQ(1, page->CameraNodeCount());
    CheckEMapMenus(page);
    page->OnSpotPreview(0);
    // Exactly one pop-up must have opened for the spot; more than one would mean that a window was
    // left from before.
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    CEMapPreviewPlayDlg* popUp = page->PreviewMgr()->Windows().at(0);
    CheckDialog(popUp);
    // The pop-up belongs to the page's preview manager, so it is closed through the manager and
    // not by itself.
    page->PreviewMgr()->CloseAllWnd();
}

// The event search page with the last day's events of Lobby found and played in its windows.
class CutTextEventSearch : public CutTextPages
{
protected:
    // Only DVR-Lobby is changed, found by its name; the other simulated devices keep their default
    // set-up.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    // 96 events a day are one every 15 minutes on average (1440 / 96), so the
                    // search has plenty to find at whatever hour the case runs. Two recorded days
                    // are needed because the last 24 hours nearly always reach back into
                    // yesterday.
                    device.motionEventsPerDay = 96;
                    device.recordDays = 2;
                }
            }
        };
        return options;
    }
};

TEST_P(CutTextEventSearch, EventSearch)
{
    auto* page = qobject_cast<CEventSearch*>(ShowPage(4));
    ASSERT_NE(page, nullptr);
    const QDateTime now = QDateTime::currentDateTime();
    // One second less than a day: at 15:00:00 the search starts at 15:00:01 of the day before. The
    // clock is read once, so both ends of the span come from the same moment.
    page->Form().m_pTimeStart->setDateTime(now.addSecs(-86399));
    page->Form().m_pTimeStop->setDateTime(now);
    page->OnSearchEvent();
    // The rows are counted without waiting, so the search has to be complete when its slot
    // returns.
    ASSERT_GT(page->Form().m_pTableEvent->GetRowCount(), 0);
    page->OnPlay();
    // The capture button becoming enabled is taken as the sign that the first window plays. The
    // wait after it lets the all-zero time give way to a real one before the texts are measured.
    ASSERT_TRUE(Settle([page] { return page->PlayWnd(0)->CaptureButton()->isEnabled(); }));
    Settle([page] { return page->PlayWnd(0)->TimeText() != QStringLiteral("0000-00-00 00:00:00"); });
    Grab(MainWindow(), QStringLiteral("page-4"));
    KestrelUiTest::ExpectNoCutTexts(MainWindow());
    // The window's menu is checked while it still plays; stopping first would take away the state
    // that the menu check asks for.
    CheckEventSearchWindowMenu(page);
    page->OnStopAll();
}

// The playback page with the first four cameras of the DVR playing in its windows.
class CutTextPlayback : public CutTextPages
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }

    // The base sets up the core and the screens first, then the layout files are installed. If the
    // assertion fails, the case's body does not run.
    void SetUp() override
    {
        CutTextPages::SetUp();
        ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
    }
};

TEST_P(CutTextPlayback, Playback)
{
    auto* page = qobject_cast<CPlayBackWidget*>(ShowPage(5));
    ASSERT_NE(page, nullptr);
    // One moment at which all four cameras have recordings, so the four windows can play the same
    // time. Zero or less means that there is none.
    const long moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, 4, 120);
    ASSERT_GT(moment, 0);
    // Windows are counted from 0 and cameras from 1, so window 0 gets camera 1 and window 3 gets
    // camera 4. The records are installed before each start, which relies on them.
    for (int w = 0; w < 4; ++w)
    {
        ASSERT_TRUE(KestrelPlaybackTest::Install(m_core, *page, w, w + 1, moment));
        page->OnStartPlayback(w, moment);
    }
    ASSERT_TRUE(Settle([page] {
        // All four windows must have left the all-zero time; the first one that has not ends this
        // round of the wait.
        for (int w = 0; w < 4; ++w)
        {
            if (page->Window(w)->TimeText() == QStringLiteral("0000-00-00 00:00:00"))
            {
                return false;
            }
        }
        return true;
    }));
    Grab(MainWindow(), QStringLiteral("page-5"));
    KestrelUiTest::ExpectNoCutTexts(MainWindow());
    // The smart-search frame the page keeps for its windows, shown on its own.
    QFrame* frame = page->Private()->m_pDynamicFrame;
    ASSERT_NE(frame, nullptr);
    // The frame is shown outside its usual place, so it is first given the size that its contents
    // ask for.
    frame->adjustSize();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    Grab(frame, QStringLiteral("CPlaybackDynamicFrame"));
    KestrelUiTest::ExpectNoCutTexts(frame);
    // Hidden again, so that it does not cover the page while the menu is opened.
    frame->hide();

    // A playing window's context menu at the pointer, over the page.
    CPlaybackWnd* wnd = page->Window(0);
    bool opened = false;
    // The handler is registered before the signal is emitted, because it has to run while the menu
    // is open: the emit returns only after the handler has closed it. It captures by reference,
    // which holds as it runs within this case.
    KestrelUiTest::OnNextModal(
        [&](QWidget* popup) {
            opened = true;
            KestrelUiTest::ExpectNoCutTexts(popup);
            const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
            if (!folder.isEmpty())
            {
                QImage picture = MainWindow()->grab().toImage();
                QPainter painter(&picture);
                // The menu is a window of its own and is missing from the main window's grab, so
                // it is painted in at its place. With the main window at (100, 50) and the menu at
                // (500, 300) on the screen, it goes to (400, 250).
                painter.drawPixmap(MainWindow()->mapFromGlobal(popup->pos()), popup->grab());
                // The painter has to let go of the image before the image is saved.
                painter.end();
                picture.save(QString::fromLocal8Bit(folder) + QStringLiteral("/page-5-menu.png"));
            }
            popup->close();
        },
        nullptr, true);
    // The pointer is put on the same point that the signal carries, so the menu opens over the
    // window whichever of the two its slot goes by.
    QCursor::setPos(wnd->VideoSurface()->mapToGlobal(QPoint(80, 60)));
    emit wnd->VideoSurface()->customContextMenuRequested(QPoint(80, 60));
    // The text check sits inside the handler, so without this a menu that never opened would pass
    // unnoticed.
    EXPECT_TRUE(opened);
    CheckPlaybackTreeMenu(page);
    page->OnStopAllPlayback();
}

// The playback page with a playing window and its tags on the time bar, and the page's tag bar.
TEST_P(CutTextPlayback, PlaybackTags)
{
    auto* page = qobject_cast<CPlayBackWidget*>(ShowPage(5));
    ASSERT_NE(page, nullptr);
    const long moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, 1, 240);
    ASSERT_GT(moment, 0);
    ASSERT_TRUE(KestrelPlaybackTest::Install(m_core, *page, 0, 1, moment));
    // The window's records on its row of the time bar, as the search leaves them.
    const QDate day = QDateTime::fromSecsSinceEpoch(moment).date();
    CMultiTimeSlider* timeBar = page->Form().m_pMultiTimeSlider;
    // The range runs into the following day, so a recording that crosses midnight keeps its end on
    // the bar.
    timeBar->SetTimeRange(day, day.addDays(1));
    QList<CDateTimePair> records;
    for (const Kestrel::CPlaybackFile* file : page->Private()->m_mapRecordFiles.value(0))
    {
        CDateTimePair pair(QDateTime::fromSecsSinceEpoch(file->m_tBegin), QDateTime::fromSecsSinceEpoch(file->m_tEnd));
        // The pair carries the file's begin and end; the search's own parser then completes it
        // from the file, so the bar gets the same data as after a real search.
        CPlaybackSearchThread::ParseFiles(file, pair);
        records.append(pair);
    }
    // Row 0 of the bar belongs to window 0, the one that plays below.
    timeBar->AddTime(records, 0);
    page->OnStartPlayback(0, moment);
    CPlaybackWnd* wnd = page->Window(0);
    // The tag is added only once the window shows a real time, that is, when playback has a
    // position to put it at.
    ASSERT_TRUE(Settle([wnd] { return wnd->TimeText() != QStringLiteral("0000-00-00 00:00:00"); }));
    wnd->OnAddDefaultTag();
    // The first tag is read below to move the bar, so there must be at least one.
    ASSERT_FALSE(page->Private()->m_mapTagFiles.value(0).empty());
    wnd->Button("playback_pOpenTagBtn")->click();
    // The bar centred on the tag.
    timeBar->OnPlayTime(QDateTime::fromSecsSinceEpoch(page->Private()->m_mapTagFiles.value(0).front()->m_tBegin));
    // The tag reaches the bar's row as a segment of the tag level, and the grab waits for that.
    // The list of rows is tested for being empty before its first one is taken.
    ASSERT_TRUE(Settle([timeBar] {
        const QVector<CTimeRectSeries*> rows = timeBar->RowSeries();
        return !rows.isEmpty() && !rows.front()->GetSegments().value(qKestrel::TIME_LEVEL_TAG).isEmpty();
    }));
    Grab(MainWindow(), QStringLiteral("page-5-tags"));
    KestrelUiTest::ExpectNoCutTexts(MainWindow());
    CPlaybackTagToolBar* bar = page->Private()->m_pTagToolBar;
    // The bar is placed in screen coordinates at the window's lower right, its right edge 4 px
    // inside and its top 60 px above the bottom. For a window of 500 x 300 and a bar 200 px wide
    // that is the point (296, 240) of the window.
    bar->move(wnd->mapToGlobal(QPoint(wnd->width() - bar->width() - 4, wnd->height() - 60)));
    CheckDialog(bar);
    bar->hide();
    page->OnStopAllPlayback();
}

// The local log page with today's operation rows found, one with a clip and one with a snapshot.
TEST_P(CutTextPages, LocalLog)
{
    Kestrel::tagUserData user;
    // The rows are written under the current user's LSH, so that user has to be known before they
    // are built.
    ASSERT_TRUE(Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(user));
    // The rows' day is read once and the page searches it: a day that turns while the case runs (its
    // start at the end of a day, on a loaded machine) would leave the page's own span, today, empty.
    const QDate day = QDate::currentDate();
    // The rows lie at noon and up to 29 seconds after it, far from both ends of the searched day.
    const long noon = static_cast<long>(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch());
    {
        // The 30 rows go in as one transaction, committed and out of scope before the page
        // searches for them.
        Kestrel::CDBTransaction transaction;
        for (int i = 0; i < 30; ++i)
        {
            Kestrel::tagOperationLog row;
            row.HappenTime = noon + i;
            row.LogType = static_cast<enum Kestrel::tagOperationLog::LogType>(1000);
            Kestrel::CopyToField(row.Content, std::string("Start Local Playback of the lobby camera's clip"));
            row.CurrentUserLSH = user.LSH;
            // The remainder shares the rows out: 0 has a clip, 1 has a snapshot, 2 has neither. Of
            // 30 rows each kind gets 10, so the table shows all three forms.
            row.IsClip = i % 3 == 0;
            row.ClipFileLSH = 1;
            row.IsSnapshot = i % 3 == 1;
            row.SnapShotFileLSH = 1;
            Kestrel::COperationLogDataProcess::InsertInto(row);
        }
        transaction.Commit();
    }
    auto* page = qobject_cast<CLocalLogWidget*>(ShowPage(7));
    ASSERT_NE(page, nullptr);
    page->Form().pStartTime->setDateTime(QDateTime(day, QTime(0, 0)));
    page->Form().pEndTime->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    page->Form().pLogTypeCbox->setCurrentIndex(1);
    {
        // The guard lives only for the click and gives a modal window that the search opens a
        // handler which does nothing to it.
        KestrelUiTest::ModalAnswer guard([](QWidget*) {});
        page->on_pSearchBtn_clicked();
    }
    // The search runs on a thread of its own, so the case waits for its end and also for rows in
    // the table; either alone could be seen before the page is filled.
    ASSERT_TRUE(Settle(
        [page] { return page->SearchThread().isFinished() && page->Form().pLocalLogTreeView->GetRowCount() > 0; }));
    Grab(MainWindow(), QStringLiteral("page-7"));
    KestrelUiTest::ExpectNoCutTexts(MainWindow());
    // The filter rows line up by column: each label and field where the one above it is.
    const auto& form = page->Form();
    // Each inner list is one column from top to bottom. The columns differ in length, as only
    // those of the user and the group have a third row.
    const std::vector<std::vector<QWidget*>> columns = {
        {form.pLogTypeLabel, form.pMinorTypeLabel},
        {form.pLogTypeCbox, form.pMinorTypeCbox},
        {form.pUserLabel, form.pGroupLabel, form.pStreamLabel},
        {form.pUserCbox, form.pGroupCbox, form.pStreamCBox},
        {form.pStartTimeLabel, form.pEndTimeLabel},
        {form.pStartTime, form.pEndTime},
    };
    for (const std::vector<QWidget*>& column : columns)
    {
        // The topmost widget sets the measure for its column. Positions are relative to the
        // parent, so the widgets of a column must share one for the comparison to mean anything.
        const QRect first = column.front()->geometry();
        for (const QWidget* below : column)
        {
            EXPECT_EQ(below->x(), first.x()) << below->objectName().toStdString() << " is off its column";
            EXPECT_EQ(below->width(), first.width()) << below->objectName().toStdString() << " is off its column";
        }
    }
}

// The camera settings view on each of its pages, showing the PTZ camera, and its copy dialog.
TEST_P(CutTextPages, CameraSettings)
{
    CBaseFrame* page = ShowPage(CStreamConfig::kPageType);
    auto* view = dynamic_cast<CStreamConfig*>(page);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ChangeToStream(m_core.Stream("IPC-Yard-PTZ", 1)));
    // The order is that of the page numbers: the button at index n has to open page n + 1, so
    // btnOSD at index 3 opens page 4. A button put in the wrong place fails the assertion in the
    // loop.
    QToolButton* const buttons[] = {view->Form().btnPicture,   view->Form().btnQuality, view->Form().btnShedule,
                                    view->Form().btnOSD,       view->Form().btnMotion,  view->Form().btnCover,
                                    view->Form().btnVideoLoss, view->Form().btnPTZ,     view->Form().btnConnection};
    for (int n = 0; n < 9; ++n)
    {
        // A click on a disabled button does nothing, so the page would not change and the
        // assertion below would fail.
        if (!buttons[n]->isEnabled())
        {
            continue;
        }
        buttons[n]->click();
        ASSERT_EQ(view->CurrentPage(), n + 1);
        SCOPED_TRACE(testing::Message() << "settings page " << n + 1);
        KestrelUiTest::ExpectNoCutTexts(MainWindow());
        Grab(MainWindow(), QStringLiteral("camera-settings-%1").arg(n + 1));
    }
    StreamCfgCopy copy(view);
    copy.SetTitle(QStringLiteral("Copy to"));
    auto* model = Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP);
    const QModelIndex group = model->index(0, 0);
    // The table is filled before the dialog is checked, so that its rows are measured and not just
    // its headings.
    copy.AddCamerasToTable(model, group, 0, KestrelStreamConfig::CopyPtz);
    CheckDialog(&copy);
    Grab(&copy, QStringLiteral("camera-settings-copy"));
    // The Schedule page's advanced dialogs on the camera's own blocks and abilities.
    const int login = m_core.Device("IPC-Yard-PTZ")->GetUserID();
    unsigned abilityError = 0;
    AdvancedRecordCfg record(view);
    Kestrel::ChannelInputAbility inputAbility;
    Kestrel::CCapabilityApp::GetChannelInputAbility(inputAbility, abilityError, login, 1, {});
    // The dialog gets the ability, the device type and both configurations before
    // ShowAdvancedInfo, which fills its fields from them. Setting one later would leave the fields
    // without it.
    record.SetChannelInputAbility(inputAbility);
    record.SetTitle(QStringLiteral("Advanced Settings"));
    record.m_deviceType = static_cast<uint16_t>(m_core.Device("IPC-Yard-PTZ")->GetDeviceData().DVRType);
    // Zero means success. A failed read marks the case failed but lets the dialogs still be
    // checked.
    EXPECT_EQ(0, Kestrel::CStreamCfgBusiness::GetRecordParameters(login, 1, &record.m_recordCfg));
    EXPECT_EQ(0, Kestrel::CStreamCfgBusiness::GetCabacPatameters(login, 1, &record.m_cabacCfg));
    record.ShowAdvancedInfo(true);
    CheckDialog(&record);
    Grab(&record, QStringLiteral("camera-settings-advanced-record"));
    // Starts zeroed, so a failed read leaves defined values for the dialogs below.
    tagNET_KX_JPEG_CAPTURE_CFG capture{};
    EXPECT_EQ(0, Kestrel::CStreamCfgBusiness::GetSnapshotCfgParameters(login, 1, &capture));
    Kestrel::JpegCaptureAbility captureAbility;
    Kestrel::CCapabilityApp::GetJpegCaptureAbility(captureAbility, abilityError, login, 1, {});
    // With the camera's capture ability, and without it (the resolutions asked of the device).
    for (const Kestrel::JpegCaptureAbility* ability :
         {&captureAbility, static_cast<Kestrel::JpegCaptureAbility*>(nullptr)})
    {
        // A new dialog for each pass, so the second one does not start with the resolutions that
        // the first one was filled with.
        AdvancedSnapshotCfg snapshot(view);
        snapshot.SetSnapshotParam(login, 1, &capture, ability, true, true);
        snapshot.SetTitle(QStringLiteral("Advanced Settings"));
        CheckDialog(&snapshot);
        Grab(&snapshot, ability ? QStringLiteral("camera-settings-advanced-capture")
                                : QStringLiteral("camera-settings-advanced-capture-fixed"));
    }
    CheckCameraChooserMenu(page);
    // Installed before the view closes, as closing may ask about unsaved changes; the answer 0 is
    // given in code and no dialog waits for a user.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    view->IsClose();
    view->OnClose();
}

// The drawing pages on a DVR camera while its preview plays: Display with its text frames and
// with a privacy zone, Motion with its grid, Tampering with its area, Video Loss, and Connection
// with servers listed. The text frames are windows of their own and are checked as such.
TEST_P(CutTextPages, CameraSettingsDrawingPages)
{
    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::MODEL_SMS) == nullptr)
    {
        models->AddModel(CModelManager::MODEL_SMS, new SMSModel(nullptr));
    }
    auto* servers = qobject_cast<SMSModel*>(models->GetModel(CModelManager::MODEL_SMS));
    ASSERT_NE(servers, nullptr);
    // Listed before the settings page opens, so that the Connection page has a server to show.
    servers->AddSMS(
        Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance()->CreateSMS("Relay of the east wing", "127.0.0.1", 8554));
    auto* view = dynamic_cast<CStreamConfig*>(ShowPage(CStreamConfig::kPageType));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ChangeToStream(m_core.Stream("DVR-Lobby", 1)));
    // The text frames and areas lie over the picture, so the case waits until one has been decoded
    // and not just until the preview runs.
    ASSERT_TRUE(Settle([view] {
        return view->PreviewWnd()->IsPreviewing() && view->PreviewWnd()->VideoSurface()->CurrentPicture() != nullptr;
    }));
    auto& form = view->Form();
    // Leaving a page edited here drops the edits.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    // The picture and the trace carry the same name, so a failure can be matched to its
    // screenshot. The trace ends with the lambda and does not leak into the next state.
    const auto check = [&](const QString& name) {
        SCOPED_TRACE(name.toStdString());
        Grab(MainWindow(), QStringLiteral("camera-settings-drawing-") + name);
        KestrelUiTest::ExpectNoCutTexts(MainWindow());
    };

    form.btnOSD->click();
    ASSERT_EQ(view->CurrentPage(), KestrelStreamConfig::PageDisplay);
    // A click and not setChecked, as only a click emits clicked() for slots that listen to it. A
    // box already checked is left alone, since a click would turn it off.
    if (!form.m_pcheckBox_Tampering->isChecked())
    {
        form.m_pcheckBox_Tampering->click();
    }
    // The mode is chosen by the entry's data and not by its position or its translated text: 1
    // stands for the text frames, 0 below for the privacy zone.
    form.m_pcomboBox_DrawMode->setCurrentIndex(form.m_pcomboBox_DrawMode->findData(1));
    QList<CTextFrame*> frames;
    ASSERT_TRUE(Settle([&frames, view] {
        // Emptied on each try, so the list ends up with the frames visible in the last one and
        // holds none twice. One visible frame is enough to end the wait.
        frames.clear();
        for (int slot = 0; slot < CStreamPreviewWnd::kOsdCount; ++slot)
        {
            if (CTextFrame* frame = view->PreviewWnd()->OsdFrame(slot); frame != nullptr && frame->isVisible())
            {
                frames << frame;
            }
        }
        return !frames.isEmpty();
    })) << "no text frame over the picture";
    check(QStringLiteral("display-text"));
    for (CTextFrame* frame : frames)
    {
        SCOPED_TRACE(frame->GetShowText().toStdString());
        Grab(frame, QStringLiteral("camera-settings-drawing-frame-%1").arg(frames.indexOf(frame)));
        KestrelUiTest::ExpectNoCutTexts(frame);
    }
    form.m_pcomboBox_DrawMode->setCurrentIndex(form.m_pcomboBox_DrawMode->findData(0));
    // The zone is set directly instead of being drawn with the mouse. Both corner points belong to
    // the rectangle, so it measures 121 x 81.
    view->PreviewWnd()->m_areaRects[0] = QRect(QPoint(40, 40), QPoint(160, 120));
    check(QStringLiteral("display-privacy"));

    // Ties a page's button to the number the view must then report, the box that switches the
    // page's fields on, and the name for its picture and trace.
    struct Shown
    {
        QToolButton* button;
        int page;
        QCheckBox* enable;
        const char* name;
    };
    for (const Shown& shown :
         {Shown{form.btnMotion, KestrelStreamConfig::PageMotion, form.m_pcheckBox_Motion, "motion"},
          Shown{form.btnCover, KestrelStreamConfig::PageTampering, form.m_pcheckBox_Cover, "tampering"},
          Shown{form.btnVideoLoss, KestrelStreamConfig::PageVideoLoss, form.m_pcheckBox_VideoLoss, "video-loss"},
          Shown{form.btnConnection, KestrelStreamConfig::PageConnection, form.m_pcheckBox_Connection_UseSMS,
                "connection"}})
    {
        shown.button->click();
        ASSERT_EQ(view->CurrentPage(), shown.page);
        // Switching the feature on brings its fields into their usable state. A disabled box
        // cannot be clicked, and a click on a checked one would switch it off.
        if (shown.enable->isEnabled() && !shown.enable->isChecked())
        {
            shown.enable->click();
        }
        check(QString::fromLatin1(shown.name));
    }
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    view->IsClose();
    view->OnClose();
}

// The Picture page of a camera with effect modes: the mode box and all six rows, filled by the
// running preview.
class CutTextPictureEffects : public CutTextPages
{
protected:
    // Only DVR-Lobby gets another device type, set before the screens open, so the settings page
    // finds a camera that offers effect modes.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.deviceType = 185;
                }
            }
        };
        return options;
    }
};

TEST_P(CutTextPictureEffects, CameraSettingsPicture)
{
    auto* view = dynamic_cast<CStreamConfig*>(ShowPage(CStreamConfig::kPageType));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ChangeToStream(m_core.Stream("DVR-Lobby", 1)));
    auto& form = view->Form();
    // The rows become visible and get their values from the running preview, so visibility alone
    // could be seen too early. The sharpness of 50 shows that the camera's values have arrived.
    ASSERT_TRUE(Settle([&form] {
        return form.m_pVideoEffectModeCmb->isVisible() && form.m_pSlider_Noisa->isVisible() &&
               form.m_pSlider_Sharpness->value() == 50;
    }));
    Grab(MainWindow(), QStringLiteral("camera-settings-picture-effects"));
    KestrelUiTest::ExpectNoCutTexts(MainWindow());
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    view->IsClose();
    view->OnClose();
}
// Each suite is instantiated under its own name: this line does not run the cases of the derived
// fixtures, and their lines do not repeat the cases of this one. A new fixture with TEST_P cases
// needs its own line here.
INSTANTIATE_TEST_SUITE_P(Languages, CutTextPages, testing::ValuesIn(kScreenLanguages), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, CutTextEventSearch, testing::ValuesIn(kScreenLanguages), LanguageName);
// This suite has two cases, so with five languages it would run ten times.
INSTANTIATE_TEST_SUITE_P(Languages, CutTextPlayback, testing::ValuesIn(kScreenLanguages), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, CutTextPictureEffects, testing::ValuesIn(kScreenLanguages), LanguageName);
}  // namespace
}  // namespace CutTextTest
