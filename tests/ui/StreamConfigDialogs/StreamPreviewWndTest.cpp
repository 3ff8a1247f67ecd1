// The settings preview pane and its worker against the emulator: request sequences (a newer
// request replaces a waiting one, a start while playing stops first), the refusals (no preview
// right, a channel of kind 3, a deleted camera), a worker without a preview, closing during a
// start, the pane's two sizes, mouse scripts on the motion grid, and the grid drawn over the
// playing camera's picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

#include <chrono>
#include <cstring>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Channel.h"
#include "Device.h"
#include "InformationDlg.h"
#include "MotionAreaHandler.h"
#include "PaneRaster.h"
#include "ScreenTest.h"
#include "StreamConfigPreviewThread.h"
#include "StreamPreviewWnd.h"
#include "User.h"
#include "UiTestHelpers.h"
#include "VideoSurface.h"

namespace {
using namespace Kestrel;
using KestrelTest::WaitFor;

constexpr std::chrono::milliseconds kWaitMs(30000);

// An event list that holds the worker inside its next notice until released, so that requests
// posted meanwhile wait together for one pass. Entries from the GUI thread never wait.
class CGateEventList : public qKestrel::IEventList
{
public:
    explicit CGateEventList(qKestrel::IEventList* next) : m_next(next) {}

    void Arm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = true;
        m_held = false;
    }
    bool Held()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held;
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_armed = false;
        }
        m_cv.notify_all();
    }

    void OnAddEvent(const QString& text, const QDateTime& time) override
    {
        m_next->OnAddEvent(text, time);
        if (QThread::currentThread() == qApp->thread())
        {
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_armed)
        {
            return;
        }
        m_held = true;
        // Bounded, so that a failing case cannot hang the run.
        m_cv.wait_for(lock, kWaitMs, [this] { return !m_armed; });
    }

private:
    qKestrel::IEventList* m_next;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_armed = false;
    bool m_held = false;
};

class StreamPreviewWndTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"IPC-Gate", "DVR-Lobby"};
        return options;
    }

    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_cameras["A"] = m_core.Stream("IPC-Gate", 1);
        m_cameras["B"] = m_core.Stream("DVR-Lobby", 2);
        m_cameras["X"] = m_core.Stream("DVR-Lobby", 1);
        for (const auto& camera : m_cameras)
        {
            ASSERT_FALSE(camera.second.IsEmpty()) << camera.first;
        }
        m_gate = std::make_unique<CGateEventList>(&m_events);
        qKestrel::SetEventListLookup([this] { return m_gate.get(); });
    }

    void TearDown() override
    {
        m_gate->Release();
        m_pane.reset();
        m_host.reset();
        qKestrel::SetEventListLookup([this] { return &m_events; });
        KestrelUiTest::CScreenTest::TearDown();
    }

    // A fresh pane in a shown host, its outcomes recorded in order.
    void MakePane()
    {
        m_pane.reset();
        m_host = std::make_unique<QWidget>();
        m_host->resize(400, 320);
        m_pane = std::make_unique<CStreamPreviewWnd>(m_host.get());
        m_outcomes.clear();
        QObject::connect(m_pane.get(), &CStreamPreviewWnd::SingalPreviewStarted, [this] { m_outcomes << "Started"; });
        QObject::connect(m_pane.get(), &CStreamPreviewWnd::SignalPreviewStopped, [this] { m_outcomes << "Stopped"; });
        QObject::connect(m_pane.get(), &CStreamPreviewWnd::SingalPreviewFailed, [this] { m_outcomes << "Failed"; });
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    }

    void Start(const std::string& camera)
    {
        CHandle<CStream> stream = m_cameras.at(camera);
        EXPECT_TRUE(m_pane->StartPreview(stream));
    }

    bool Outcomes(int count)
    {
        return WaitFor([&] { return m_outcomes.size() >= count; }, kWaitMs);
    }

    // An operator with the preview right on A and B only.
    void LoginOperatorWithoutX()
    {
        CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
        ASSERT_NE(user, nullptr);
        ASSERT_TRUE(user->SetPermis(1, m_cameras["A"]->GetLSH()));
        ASSERT_TRUE(user->SetPermis(1, m_cameras["B"]->GetLSH()));
        ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    }

    // The camera the pane's preview plays: its name in m_cameras, "none" when nothing plays.
    std::string Playing() const
    {
        if (!m_pane->IsPreviewing())
        {
            return "none";
        }
        for (const auto& camera : m_cameras)
        {
            if (m_pane->m_pPreviewStream->GetStream() == camera.second)
            {
                return camera.first;
            }
        }
        return "other";
    }

    std::vector<std::string> Told() const
    {
        std::vector<std::string> texts;
        for (const QString& text : m_events.Texts())
        {
            texts.push_back(text.toStdString());
        }
        return texts;
    }

    static QString NoticeShown()
    {
        CInformationDlg* notice = CInformationDlg::Current();
        return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
    }

    QImage PaneRaster()
    {
        const QImage image = PaneTest::PaneRaster(*m_pane, kWaitMs);
        EXPECT_FALSE(image.isNull()) << "no picture";
        return image;
    }

    std::map<std::string, CHandle<CStream>> m_cameras;
    std::unique_ptr<CGateEventList> m_gate;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<CStreamPreviewWnd> m_pane;
    QStringList m_outcomes;
};

// Steps: a camera name starts it; "X" is a camera the operator may not preview, whose notice holds
// the worker until "release"; "stop" posts a stop; "wait:N" waits for N outcomes.
TEST_F(StreamPreviewWndTest, RequestsReplaceWaitingOnesAndAStartStopsWhatPlays)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> steps;
        QStringList outcomes;
        std::string playing;
    };
    const std::vector<Case> cases{
        {"a_then_b_in_one_pass_plays_only_b", {"X", "A", "B", "release"}, {"Failed", "Started"}, "B"},
        {"a_stop_replaces_a_waiting_start", {"X", "A", "stop", "release"}, {"Failed"}, "none"},
        {"start_then_stop", {"A", "wait:1", "stop"}, {"Started", "Stopped"}, "none"},
        {"a_start_while_a_plays_stops_first", {"A", "wait:1", "B"}, {"Started", "Stopped", "Started"}, "B"},
        {"a_refused_start_while_a_plays", {"A", "wait:1", "X", "release"}, {"Started", "Stopped", "Failed"}, "none"},
    };
    LoginOperatorWithoutX();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePane();
        for (const std::string& step : c.steps)
        {
            if (step == "X")
            {
                m_gate->Arm();
                Start("X");
                ASSERT_TRUE(WaitFor([&] { return m_gate->Held(); }, kWaitMs)) << "the worker never took X";
            }
            else if (step == "release")
            {
                m_gate->Release();
            }
            else if (step == "stop")
            {
                EXPECT_TRUE(m_pane->StopPreview());
            }
            else if (step.rfind("wait:", 0) == 0)
            {
                ASSERT_TRUE(Outcomes(std::stoi(step.substr(5)))) << m_outcomes.join(", ").toStdString();
            }
            else
            {
                Start(step);
            }
        }
        ASSERT_TRUE(Outcomes(int(c.outcomes.size()))) << m_outcomes.join(", ").toStdString();
        EXPECT_EQ(Playing(), c.playing);
        EXPECT_TRUE(WaitFor([&] { return m_pane->VideoSurface()->HasFeed() == (c.playing != "none"); }, kWaitMs))
            << "the surface's feed";
        // Every request posted so far is done once the worker takes one more (X, held and released);
        // it stops what plays first.
        m_gate->Arm();
        Start("X");
        ASSERT_TRUE(WaitFor([&] { return m_gate->Held(); }, kWaitMs));
        m_gate->Release();
        QStringList expected = c.outcomes;
        if (c.playing != "none")
        {
            expected << "Stopped";
        }
        expected << "Failed";
        ASSERT_TRUE(Outcomes(int(expected.size())));
        EXPECT_EQ(m_outcomes, expected);
    }
}

TEST_F(StreamPreviewWndTest, WithoutThePreviewRightTheWorkerTellsAndFailsWithoutALogin)
{
    LoginOperatorWithoutX();
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    lobby->Logout();
    ASSERT_FALSE(lobby->IsLogin());
    MakePane();
    const std::string name = m_cameras["X"]->GetName();

    Start("X");
    ASSERT_TRUE(Outcomes(1));
    EXPECT_EQ(m_outcomes, QStringList{"Failed"});
    EXPECT_EQ(Told(), std::vector<std::string>{name + " No preview privilege."});
    // The entry was added on the worker; the notice reaches the GUI thread queued.
    const auto entries = m_events.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].thread, std::this_thread::get_id());
    const QString notice = QString::fromStdString(name + " No preview privilege.");
    EXPECT_TRUE(WaitFor([&] { return NoticeShown() == notice; }, kWaitMs)) << NoticeShown().toStdString();
    EXPECT_FALSE(lobby->IsLogin()) << "a login was tried";
    EXPECT_FALSE(m_pane->IsPreviewing());
}

TEST_F(StreamPreviewWndTest, AChannelOfKindThreeAndADeletedCameraFail)
{
    struct Case
    {
        const char* name;
        bool kindThree;
        bool previewRight;
        std::vector<std::string> told;  // with "%n" for the camera's name
    };
    const std::vector<Case> cases{
        {"kind_three", true, true, {}},
        {"kind_three_needs_the_preview_right_too", true, false, {"%n No preview privilege."}},
        {"deleted", false, true, {}},
    };
    int users = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
        CHandle<CStream> camera = m_core.Stream("DVR-Lobby", 3);
        ASSERT_FALSE(camera.IsEmpty());
        const std::string name = camera->GetName();
        const CHandle<CChannel> channel = camera->GetChannel();
        const int32_t typeBefore = channel->GetChannelType();
        const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
        lobby->Logout();
        if (!c.previewRight)
        {
            const std::string user = "Operator " + std::to_string(++users);
            ASSERT_NE(m_core.AddUser(user, tagUserData::Operator), nullptr);
            ASSERT_TRUE(m_core.LoginAs(user));
        }
        if (c.kindThree)
        {
            channel->SetChannelType(3);
        }
        else
        {
            m_core.Group()->Delete(camera);
            ASSERT_TRUE(camera.IsEmpty());
        }
        MakePane();
        const size_t toldBefore = Told().size();

        EXPECT_TRUE(m_pane->StartPreview(camera));
        ASSERT_TRUE(Outcomes(1));
        EXPECT_EQ(m_outcomes, QStringList{"Failed"});
        const std::vector<std::string> all = Told();
        const std::vector<std::string> told(all.begin() + std::ptrdiff_t(toldBefore), all.end());
        std::vector<std::string> expected;
        for (std::string text : c.told)
        {
            expected.push_back(text.replace(text.find("%n"), 2, name));
        }
        EXPECT_EQ(told, expected);
        EXPECT_FALSE(lobby->IsLogin()) << "a login was tried";
        EXPECT_FALSE(m_pane->IsPreviewing());

        if (c.kindThree)
        {
            channel->SetChannelType(typeBefore);
        }
        else
        {
            ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
            ASSERT_FALSE(m_core.Group()->CreateStream(channel, m_core.Group()->GetStreamCount()).IsEmpty());
        }
        ASSERT_TRUE(lobby->Login());
    }
}

TEST_F(StreamPreviewWndTest, AWorkerWithoutAPreviewNeverSignals)
{
    StreamConfigPreviewThread worker(nullptr);
    std::atomic<int> emitted{0};
    // Direct: counted on the worker itself, whatever the event loop does.
    QObject::connect(&worker, &StreamConfigPreviewThread::SingalPreviewStarted, [&] { ++emitted; });
    QObject::connect(&worker, &StreamConfigPreviewThread::SingalPreviewFailed, [&] { ++emitted; });
    QObject::connect(&worker, &StreamConfigPreviewThread::SignalPreviewStopped, [&] { ++emitted; });
    ASSERT_TRUE(worker.InitThread());
    int surface = 0;
    worker.ThreadStartPreview(m_cameras["A"], &surface);
    worker.ThreadStopPreview();
    worker.ThreadStartPreview(m_cameras["B"], &surface);
    EXPECT_EQ(worker.UninitThread(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(emitted.load(), 0);
    EXPECT_TRUE(Told().empty());
}

TEST_F(StreamPreviewWndTest, BeforeAnyStartAStopDoesNothingAndClosingEndsEverything)
{
    MakePane();
    EXPECT_TRUE(m_pane->StopPreview());
    EXPECT_EQ(m_pane->PreviewThread(), nullptr);
    EXPECT_FALSE(m_pane->IsPreviewing());
    EXPECT_FALSE(m_pane->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MOTION)) << "nothing plays";
    EXPECT_EQ(m_pane->DrawMode(), CStreamPreviewWnd::DRAW_MOTION) << "the mode is kept";
    for (const int index : {-1, 10})
    {
        m_pane->SetRectDisplay(index, true);
    }
    for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i)
    {
        EXPECT_FALSE(m_pane->OsdDisplay(i)) << i;
    }

    // Closing while a start may be anywhere in its pass: afterwards nothing plays, nothing more
    // is signalled and a later start does nothing. Several rounds meet the worker at several points.
    for (int round = 0; round < 4; ++round)
    {
        SCOPED_TRACE(round);
        MakePane();
        if (round >= 2)
        {
            Start("B");
            ASSERT_TRUE(Outcomes(1));
        }
        Start("A");
        if (round % 2 == 1)
        {
            QCoreApplication::processEvents();
        }
        m_pane->OnClose();
        EXPECT_EQ(m_pane->PreviewThread(), nullptr);
        EXPECT_EQ(m_pane->m_pPreviewStream, nullptr);
        EXPECT_FALSE(m_pane->IsPreviewing());
        EXPECT_FALSE(m_pane->VideoSurface()->HasFeed());
        const QStringList atClose = m_outcomes;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Stops are true whenever they arrive; a start or failure after closing is dropped, and
        // A's start never shows.
        const QString outcomes = m_outcomes.join(", ");
        EXPECT_EQ(m_outcomes.mid(atClose.size()).count("Stopped"), m_outcomes.size() - atClose.size())
            << outcomes.toStdString();
        EXPECT_EQ(m_outcomes.count("Started"), round >= 2 ? 1 : 0) << outcomes.toStdString();
        EXPECT_EQ(m_outcomes.count("Failed"), 0) << outcomes.toStdString();
        if (round >= 2)
        {
            EXPECT_EQ(m_outcomes.last(), "Stopped") << "B's stop is told";
        }
        Start("A");
        EXPECT_EQ(m_pane->PreviewThread(), nullptr);
        EXPECT_TRUE(m_pane->StopPreview());
        EXPECT_FALSE(m_pane->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_NONE));
    }
}

// The core's state notices as the manager hands them on: a lost stream and a regained one are told
// with the camera's name; other states, the all-ones key and a key no entry has tell nothing.
TEST_F(StreamPreviewWndTest, StreamLossAndRecoveryAreToldWithTheCamerasName)
{
    struct Case
    {
        const char* name;
        int state;
        bool knownKey;
        bool allOnes;
        const char* prefix;  // of the told text after "<name> "; null for nothing told
    };
    const std::vector<Case> cases{
        {"lost", 8, true, false, "Get stream failed, begin reconnect."},
        {"regained", 7, true, false, "Reconnect successful."},
        {"stopped", 2, true, false, nullptr},
        {"all_ones_key", 8, false, true, nullptr},
        {"unknown_key", 7, false, false, nullptr},
    };
    MakePane();
    const QString name = QString::fromStdString(m_cameras["A"]->GetName());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const size_t before = Told().size();
        const uint key = c.knownKey ? m_cameras["A"]->GetLSH() : c.allOnes ? 4294967295u : 987654u;
        m_pane->OnUpdatePreviewState(static_cast<CPreviewStream::StateType>(c.state), key);
        const std::vector<std::string> all = Told();
        if (c.prefix == nullptr)
        {
            EXPECT_EQ(all.size(), before);
            continue;
        }
        ASSERT_EQ(all.size(), before + 1);
        EXPECT_EQ(QString::fromStdString(all.back()).left(name.size() + 1 + int(strlen(c.prefix))),
                  name + QLatin1Char(' ') + QLatin1String(c.prefix));
    }
}

// 18 rows on the 288-line picture, 15 on the 240-line one; every size change clears the cells.
TEST_F(StreamPreviewWndTest, ThePreviewSizeRebuildsTheGrid)
{
    struct Case
    {
        int ntsc;
        QSize size;
        int rows;
    };
    MakePane();
    EXPECT_EQ(m_pane->size(), QSize(352, 288));
    EXPECT_EQ(m_pane->pos(), QPoint(0, 0));
    for (const Case& c : {Case{1, QSize(352, 240), 15}, Case{0, QSize(352, 288), 18}, Case{7, QSize(352, 240), 15}})
    {
        SCOPED_TRACE(c.ntsc);
        m_pane->SetAllMotionCellEnable(true);
        m_pane->SetPreviewSize(c.ntsc);
        EXPECT_EQ(m_pane->size(), c.size);
        EXPECT_EQ(m_pane->VideoSurface()->geometry(), QRect(QPoint(0, 0), c.size));
        EXPECT_EQ(m_pane->PreviewHeight(), c.size.height());
        EXPECT_EQ(m_pane->MotionHandler()->Rows(), c.rows);
        EXPECT_EQ(m_pane->MotionHandler()->Columns(), 22);
        EXPECT_EQ(m_pane->MotionHandler()->Area(), QRect(QPoint(0, 0), c.size));
        EXPECT_EQ(m_pane->MotionHandler()->CellRect(c.rows * 22 - 1),
                  QRect(QPoint(336, c.size.height() - 16), QPoint(351, c.size.height() - 1)));
        QVector<bool> cells;
        m_pane->GetMotionCellInfo(cells);
        EXPECT_EQ(cells, QVector<bool>(c.rows * 22, false));
    }
}

// Mouse scripts on the pane in draw mode 1, on both grids. A script is a list of (press at, release
// at) pairs in cells (row, column); -1 as a row releases below the pane's bottom edge.
TEST_F(StreamPreviewWndTest, MouseScriptsMarkTheMotionCells)
{
    struct Cell
    {
        int row;
        int column;
    };
    struct Drag
    {
        Cell from;
        Cell to;
    };
    struct Case
    {
        const char* name;
        bool allOn;  // the map before the script
        std::vector<Drag> script;
        // The cells whose value differs from the map before, as (rows from-to, columns from-to).
        std::vector<std::pair<Cell, Cell>> changed;
        bool edit = true;
        CStreamPreviewWnd::DrawModeType mode = CStreamPreviewWnd::DRAW_MOTION;
    };
    const std::vector<Case> cases{
        {"a_click_turns_a_clear_cell_on", false, {{{4, 6}, {4, 6}}}, {{{4, 6}, {4, 6}}}},
        {"a_second_click_turns_it_off", false, {{{4, 6}, {4, 6}}, {{4, 6}, {4, 6}}}, {}},
        {"a_drag_from_a_set_cell_clears_the_block", true, {{{2, 3}, {5, 1}}}, {{{2, 1}, {5, 3}}}},
        {"a_drag_from_a_clear_cell_sets_the_block", false, {{{5, 20}, {1, 21}}}, {{{1, 20}, {5, 21}}}},
        {"a_release_below_the_pane_reaches_the_last_row", false, {{{10, 0}, {-1, 0}}}, {{{10, 0}, {-1, 0}}}},
        {"without_editing_nothing_changes", false, {{{4, 6}, {4, 6}}}, {}, false},
        {"draw_mode_none_changes_nothing", false, {{{4, 6}, {6, 8}}}, {}, true, CStreamPreviewWnd::DRAW_NONE},
    };
    MakePane();
    for (const int ntsc : {0, 1})
    {
        const int rows = ntsc != 0 ? 15 : 18;
        const int height = ntsc != 0 ? 240 : 288;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (ntsc != 0 ? " 15 rows" : " 18 rows"));
            m_pane->SetPreviewSize(ntsc);
            m_pane->SetRegisterDrawFun(c.mode);
            m_pane->m_bEditEnabled = c.edit;
            m_pane->SetAllMotionCellEnable(c.allOn);
            m_pane->setCursor(Qt::CrossCursor);
            const auto centre = [&](const Cell& cell) {
                return cell.row < 0 ? QPoint(cell.column * 16 + 8, height + 40)
                                    : QPoint(cell.column * 16 + 8, cell.row * 16 + 8);
            };
            for (const Drag& drag : c.script)
            {
                QTest::mousePress(m_pane.get(), Qt::LeftButton, Qt::NoModifier, centre(drag.from));
                QTest::mouseMove(m_pane.get(), centre(drag.to));
                QTest::mouseRelease(m_pane.get(), Qt::LeftButton, Qt::NoModifier, centre(drag.to));
            }
            QVector<bool> expected(rows * 22, c.allOn);
            for (const auto& block : c.changed)
            {
                const int lastRow = block.second.row < 0 ? rows - 1 : block.second.row;
                for (int r = block.first.row; r <= lastRow; ++r)
                {
                    for (int col = block.first.column; col <= block.second.column; ++col)
                    {
                        expected[r * 22 + col] = !c.allOn;
                    }
                }
            }
            QVector<bool> cells;
            m_pane->GetMotionCellInfo(cells);
            EXPECT_EQ(cells, expected);
            EXPECT_FALSE(m_pane->MotionHandler()->IsDragging());
            if (!c.edit || c.mode == CStreamPreviewWnd::DRAW_NONE)
            {
                EXPECT_EQ(m_pane->cursor().shape(), Qt::ArrowCursor);
            }
        }
    }
}

// The pane plays the camera and its draw callback outlines the cells that are on in red, at the
// cells' pixels of the raster picture; with the cells off the same pixels show the video.
TEST_F(StreamPreviewWndTest, TheGridIsDrawnOverThePlayingCamera)
{
    for (const int ntsc : {0, 1})
    {
        SCOPED_TRACE(ntsc);
        MakePane();
        m_pane->SetPreviewSize(ntsc);
        const int rows = ntsc != 0 ? 15 : 18;
        Start("A");
        ASSERT_TRUE(Outcomes(1));
        ASSERT_EQ(m_outcomes, QStringList{"Started"});
        EXPECT_TRUE(m_pane->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MOTION));
        EXPECT_TRUE(m_pane->VideoSurface()->IdleBackground()) << "updates stay on while video plays";

        QVector<bool> cells(rows * 22, false);
        const int last = rows * 22 - 1;
        for (const int on : {23, 24, 47, last})
        {
            cells[on] = true;
        }
        m_pane->SetMotionCellInfo(cells);
        const QImage marked = PaneRaster();
        ASSERT_EQ(marked.size(), QSize(352, rows * 16));
        const QByteArray shots = qgetenv("KESTREL_SCREENSHOT_DIR");
        if (!shots.isEmpty())
        {
            marked.save(QString::fromLocal8Bit(shots) + QStringLiteral("/StreamPreviewWnd-%1.png").arg(rows));
        }
        // The toolkit's drawer may round a line onto the pixel before it.
        const auto red = [](const QImage& image, int x, int y) {
            for (const QPoint& p : {QPoint(x, y), QPoint(x, y - 1), QPoint(x - 1, y)})
            {
                const QColor colour = image.pixelColor(p);
                if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                {
                    return true;
                }
            }
            return false;
        };
        // Cell 23 spans (16, 16)-(31, 31): its four sides; cell 47 (48, 32)-(63, 47) its top.
        for (const QPoint& p : {QPoint(24, 16), QPoint(24, 31), QPoint(16, 24), QPoint(31, 24), QPoint(56, 32),
                                QPoint(344, rows * 16 - 16)})
        {
            EXPECT_TRUE(red(marked, p.x(), p.y()))
                << p.x() << "," << p.y() << " " << marked.pixelColor(p).name().toStdString();
        }

        m_pane->SetAllMotionCellEnable(false);
        const QImage clear = PaneRaster();
        int redLeft = 0;
        for (const QPoint& p : {QPoint(24, 16), QPoint(16, 24), QPoint(56, 32), QPoint(344, rows * 16 - 16)})
        {
            redLeft += red(clear, p.x(), p.y()) ? 1 : 0;
        }
        EXPECT_LT(redLeft, 4) << "the outlines stayed without cells";

        // While a drag is under way its block is filled green, on top.
        QTest::mousePress(m_pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(88, 136));
        QTest::mouseMove(m_pane.get(), QPoint(136, 168));
        const QImage dragging = PaneRaster();
        if (!shots.isEmpty())
        {
            dragging.save(QString::fromLocal8Bit(shots) + QStringLiteral("/StreamPreviewWnd-drag-%1.png").arg(rows));
        }
        for (const QPoint& p : {QPoint(100, 150), QPoint(130, 160)})
        {
            const QColor colour = dragging.pixelColor(p);
            EXPECT_TRUE(colour.green() > 200 && colour.red() < 60 && colour.blue() < 60)
                << p.x() << "," << p.y() << " " << colour.name().toStdString();
        }
        QTest::mouseRelease(m_pane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(136, 168));
        QVector<bool> dragged;
        m_pane->GetMotionCellInfo(dragged);
        EXPECT_EQ(dragged.count(true), 3 * 4) << "rows 8 to 10, columns 5 to 8";
        m_pane->OnClose();
    }
}
}  // namespace
