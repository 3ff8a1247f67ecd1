// A new user finds and plays the motion events of a camera, end to end: the client's own start-up
// in a fresh program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, the DVR added by IP with "Import to Group" in the guide;
//   2. View, Event Search opened: the event search page;
//   3. the motion events of "Lobby" over the last day (up to now, across midnight when the day is
//      young) searched: the rows and the time bar filled;
//   4. the first event played: its window shows the recording;
//   5. the play area full screen from the window's menu entry, and back with Escape;
//   6. playback stopped;
//   7. the client closed through its title bar.
// The device file gives DVR-Lobby a motion event every quarter hour, so the last day holds events
// at any hour. Every wait is bounded; a screenshot per step goes to build/e2e/event-search/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <cstdio>

#include "EventPlaybackPlayWnd.h"
#include "EventSearch.h"
#include "TableView.h"
#include "VideoSurface.h"
#include "WalkDriver.h"
#include "WindowTitle.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDevice = QStringLiteral("DVR-Lobby");
constexpr int kMotionEventsPerDay = 96;

CEventSearch* EventPage()
{
    return dynamic_cast<CEventSearch*>(Page(qKestrel::struFrameTypeData::FRAME_EVENT_SEARCH));
}

// The quiet demo with DVR-Lobby recording a motion event every quarter hour for two days.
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
        if (device.value(QStringLiteral("name")).toString() == kDevice)
        {
            device.insert(QStringLiteral("motionEventsPerDay"), kMotionEventsPerDay);
            device.insert(QStringLiteral("recordDays"), 2);
            devices[i] = device;
        }
    }
    root.insert(QStringLiteral("devices"), devices);
    return QJsonDocument(root).toJson().toStdString();
}

class CEventSearchWalk
{
public:
    CEventSearchWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    CWalkClient& m_client;
    CWalk& m_walk;
};

bool CEventSearchWalk::Build(QString* error)
{
    // 1. The first start: the super user, then the DVR through the guide.
    if (!AddFirstStartSteps(m_walk, m_client, kDevice, kUser, kPassword, error))
    {
        return false;
    }
    // 2. View, Event Search.
    m_walk.Add({"the control panel after the guide",
                [] { return ControlPanelShown(); },
                [] {
                    for (CWindowTitle* title : MainWindow()->findChildren<CWindowTitle*>())
                    {
                        if (title->IsMainTitle())
                        {
                            title->FindMenuAction(CWindowTitle::MENU_EVENT_SEARCH)->trigger();
                        }
                    }
                },
                QString(),
                {},
                {"Import succeed!"}});
    // 3. The last day of Lobby's motion events; the search runs behind its busy box.
    m_walk.Add({"the event search page with the DVR's cameras",
                [] {
                    CEventSearch* page = EventPage();
                    return page != nullptr && page->isVisible() && page->Form().m_pCmbStream->count() > 0;
                },
                [] {
                    CEventSearch* page = EventPage();
                    const auto& form = page->Form();
                    form.m_pRBtnMotion->click();
                    form.m_pCmbStream->setCurrentIndex(0);
                    const QDateTime now = QDateTime::currentDateTime();
                    form.m_pTimeStart->setDateTime(now.addSecs(-86399));
                    form.m_pTimeStop->setDateTime(now);
                    PostClick(form.m_pSearchBtn);
                },
                "2-event-search",
                {},
                {"Import succeed!"}});
    m_walk.Add({"the found events listed",
                [] {
                    CEventSearch* page = EventPage();
                    return QApplication::activeModalWidget() == nullptr &&
                           page->Form().m_pTableEvent->GetRowCount() > 0 && page->Form().m_pBtnPlay->isEnabled();
                },
                [] {
                    CTableView* table = EventPage()->Form().m_pTableEvent;
                    DoubleClickRow(table, table->model()->index(0, 0));
                },
                "3-events-found",
                {"ChaseDialog"},
                {"Import succeed!"}});
    // 4. The first event plays in window 1.
    m_walk.Add({"the recording playing in the first window",
                [] {
                    CEventPlaybackPlayWnd* wnd = EventPage()->PlayWnd(0);
                    return wnd->CaptureButton()->isEnabled() && wnd->VideoSurface()->CurrentPicture() &&
                           wnd->TimeText() != QStringLiteral("0000-00-00 00:00:00");
                },
                [] { EventPage()->PlayWnd(0)->FullScreenAction()->trigger(); },
                "4-playing",
                {},
                {"Import succeed!"}});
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
                    return !EventPage()->IsFullScreen() && !area->isWindow() && MainWindow()->isVisible();
                },
                [] { PostClick(EventPage()->Form().m_pBtnStop); },
                QString(),
                {},
                {"Import succeed!"}});
    // DOWNLOAD STEP: once the download dialog is wired to the play windows, open it from the first
    // window here, tick the first file, download it and wait for "Download complete!".
    // 6. Stopped.
    m_walk.Add({"playback stopped",
                [] {
                    CEventSearch* page = EventPage();
                    return !page->Playback().IsPlaybackRunning() && page->Form().m_pBtnPlay->isEnabled();
                },
                [] { QuitThroughTitleBar(); },
                "6-stopped",
                {},
                {"Import succeed!"}});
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
    const int status = client.Run(walk);
    EXPECT_TRUE(walk.Failures().isEmpty()) << walk.Failures().join("\n").toStdString();
    EXPECT_EQ(walk.Finished(), walk.Steps()) << "the walk stopped early";
    EXPECT_EQ(status, 0);
    std::printf("Event search walk screenshots: %s\n", client.Shots().toLocal8Bit().constData());
}
