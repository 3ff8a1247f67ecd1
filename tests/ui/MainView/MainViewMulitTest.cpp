// The live view page against the emulator: cameras dragged from the tree and double-clicked, group
// previews and cycles, the main or sub stream rule, and the windows' connections across re-divisions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest/QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "BusinessTestSupport.h"
#include "Channel.h"
#include "ClientRestoreMgr.h"
#include "CyclePreviewParams.h"
#include "DragSource.h"
#include "GroupMgr.h"
#include "MainViewCycleControl.h"
#include "MainViewGroupTree.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "MainViewTestSupport.h"
#include "MainviewGroupModel.h"
#include "MainviewGroupView.h"
#include "MainviewStartButton.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "SystemCfg.h"
#include "SystemCfgMgr.h"
#include "TabDragPayload.h"
#include "UiSingleton.h"
#include "User.h"
#include "VideoSurface.h"
#include "WarningDlg.h"

#ifndef KESTREL_SURFACE_GL
// Unless the build defines it as 1, the raster branch after the #else below is compiled. The two
// OpenGL tests and the larger set of behaviour tests exclude each other, so one binary holds one
// of the two sets.
#define KESTREL_SURFACE_GL 0
#endif
#if KESTREL_SURFACE_GL
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "GlWarnings.h"
#endif

using Kestrel::CChannel;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;
using SplitData = qKestrel::struSplitTypeData;
using SplitType = CMainViewMulit::SplitType;

namespace {
// Upper bound in milliseconds for polled conditions. A wait ends as soon as its condition holds,
// so the length is paid in full only by a check that fails.
constexpr int kWaitMs = 20000;
// Value of LogType that the re-division test counts in the operation log, one row for each camera
// started.
constexpr int kStartPreviewRow = 200;

// The option lives in a process-wide singleton, so a test that turns it on would affect later
// ones; SetUp and TearDown both put it back to off. Without a system configuration the call does
// nothing.
void SetAutoStream(bool on)
{
    if (Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        config->SetEnableAutoStream(on);
    }
}

// A plain int lets the stored type be compared with the numbers in the test tables and printed
// when an expectation fails.
int StreamTypeOf(const CHandle<CStream>& stream)
{
    return int(stream->GetStreamType());
}

// The channel handle is checked for emptiness before it is dereferenced, so a stream without a
// channel counts as not zero.
bool IsZero(const CHandle<CStream>& stream)
{
    return !stream->GetChannel().IsEmpty() && stream->GetChannel()->GetChannelType() == CChannel::CHANNEL_ZERO;
}

// Fixture that builds a page, its group model and a set of preview windows on top of the simulated
// core. The page gets the windows as raw pointers while m_windows owns them, so the page has to
// give them up before they are destroyed. Question dialogs and the cycle clock are replaced, which
// lets tests choose the answers and turn cycle pages without real waiting.
class MainViewPageTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before a page is built on a core that did not come up.
        if (HasFatalFailure())
        {
            return;
        }
        MainViewTest::InstallLayoutFiles();
        SetAutoStream(false);
        // Questions are recorded and answered at once from m_answer. The function captures this,
        // so TearDown has to replace it before the fixture goes away.
        CWarningDlg::SetAnswerProvider([this](const QString&, const QString& text, bool) {
            m_questions.append(text);
            return m_answer;
        });
        // Cycles read m_now instead of real time, so a page turns when a test moves the value on.
        // The second function is a real sleep of 5 ms, which keeps a loop waiting on the standing
        // clock from spinning.
        CMainViewCycleControl::SetStreamCycleClock([this] { return m_now.load(); },
                                                   [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
        m_model = std::make_unique<CMainviewGroupModel>(nullptr);
        m_page = std::make_unique<CMainViewMulit>(nullptr);
        m_page->resize(1200, 800);
        m_page->GroupTree()->SetGroupModel(m_model.get());
        m_page->show();
        // WindowCount is virtual, and calling it here rather than in the constructor lets a
        // derived fixture change it. Window i is stored at position i in both containers, which
        // Wnd and the layout expectations rely on.
        for (int i = 0; i < WindowCount(); ++i)
        {
            m_windows.push_back(std::make_unique<CPreviewPlayWnd>(i, nullptr));
            m_lent.append(m_windows.back().get());
        }
        m_page->SetAvaliablePlayWnd(m_lent);
        m_page->OpenView();
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that returned early, and then there is no page to stop.
        if (m_page)
        {
            m_page->StopAllPreview();
            // Takes the windows back while they still exist, so the page is left without pointers
            // to them.
            m_page->SetAvaliablePlayWnd({});
        }
        for (auto& wnd : m_windows)
        {
            wnd->StopPreview();
        }
        // The order matters: the page goes first because it was lent the windows and its tree uses
        // the model. Leaving this to the member destructors would destroy m_windows before m_page,
        // since members are destroyed in reverse order of declaration.
        m_page.reset();
        m_windows.clear();
        m_model.reset();
        // This function and the answer provider both hold a pointer to the fixture and are
        // installed globally, so they must not outlive it.
        CMainViewCycleControl::SetStreamCycleClock({}, {});
        CWarningDlg::SetAnswerProvider({});
        SetAutoStream(false);
        BusinessTest::CBusinessTest::TearDown();
    }
    // Sixteen windows are enough for a full 4x4 layout and too few for 5x5, which the layout
    // fallback test depends on.
    virtual int WindowCount() const { return 16; }

    // There is no range check: i must be from 0 to WindowCount() - 1.
    CPreviewPlayWnd* Wnd(int i) const { return m_windows[size_t(i)].get(); }
    // The first top-level row of the model. The index is computed on each call, so it stays right
    // after groups are removed or created, where a stored index would go stale.
    QModelIndex GroupIndex() const { return m_model->index(0, 0); }
    QModelIndex CameraIndex(int row) const { return m_model->index(row, 0, GroupIndex()); }
    // Searches the first group only and returns -1 when the stream is not in it. Drop and
    // CameraIndex use a row as it is given, so a test should assert that it is not negative first.
    int RowOf(const CHandle<CStream>& stream) const
    {
        for (int row = 0; row < m_model->rowCount(GroupIndex()); ++row)
        {
            if (m_model->GetStream(0, row) == stream)
            {
                return row;
            }
        }
        return -1;
    }
    // A camera dragged from the page's tree and dropped on the window.
    void Drop(CPreviewPlayWnd* wnd, int row)
    {
        QMimeData data;
        QByteArray payload;
        // The payload carries a pair of rows: group row 0, the one RowOf searches, and the
        // camera's row within it.
        ConvertIntToArray(0, row, payload);
        data.setData(QStringLiteral("Group/Stream"), payload);
        CMainviewGroupView* tree = m_page->Form().m_pGroupTree;
        // Events sent by hand have no running QDrag behind them, so Qt cannot name a source
        // widget. The scoped object presents the tree as the source until the function returns.
        qKestrel::CScopedDragSource scoped(tree);
        const QPoint centre = wnd->rect().center();
        QDragEnterEvent enter(centre, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the event and the mime data may live on the stack.
        // The drop follows the enter event as it would in a real drag.
        QApplication::sendEvent(wnd, &enter);
        QDropEvent drop(QPointF(centre), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wnd, &drop);
    }
    // A double click as a still mouse gives it: no move between the presses.
    void DoubleClickRow(const QModelIndex& index)
    {
        CMainviewGroupView* tree = m_page->Form().m_pGroupTree;
        // visualRect gives a usable position only for a row that is laid out in view, so the row
        // is scrolled in first. The rectangle is in viewport coordinates, and the events go to the
        // viewport because an item view receives its mouse input there.
        tree->scrollTo(index);
        QWidget* viewport = tree->viewport();
        const QPointF pos = tree->visualRect(index).center();
        const QPointF global = viewport->mapToGlobal(pos);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease})
        {
            // For a release, Qt reports the buttons still held after the event, which is none,
            // while the button that caused it is still the left one.
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, pos, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }
    // True once the window previews exactly this stream and its surface holds a picture, so a
    // connection without decoded video is not enough. qWaitFor keeps processing events, which lets
    // queued signals arrive meanwhile. A timeout returns false and leaves the failure to the
    // caller's expectation.
    static bool ShowsPictures(CPreviewPlayWnd* wnd, const CHandle<CStream>& stream)
    {
        return QTest::qWaitFor(
            [&] {
                return wnd->IsPreviewing() && wnd->GetHStream() == stream &&
                       wnd->PreviewSurface()->CurrentPicture() != nullptr;
            },
            kWaitMs);
    }
    // Both conditions are needed: a window that has stopped previewing but still holds its stream
    // is not idle yet.
    static bool GoesIdle(CPreviewPlayWnd* wnd)
    {
        return QTest::qWaitFor([&] { return !wnd->IsPreviewing() && wnd->GetHStream().IsEmpty(); }, kWaitMs);
    }

    std::unique_ptr<CMainviewGroupModel> m_model;
    std::unique_ptr<CMainViewMulit> m_page;
    std::vector<std::unique_ptr<CPreviewPlayWnd>> m_windows;
    // Borrowed pointers in the order of m_windows. Tests lend the whole list, or its first n
    // entries through mid, to re-divide the windows.
    QVector<CPreviewPlayWnd*> m_lent;
    // The replaced cycle clock. Tests add the panel's dwell time to it directly, so both are in
    // the same unit. It is atomic, so it can be read while another thread changes it.
    std::atomic<int64_t> m_now{1000};
    QStringList m_questions;
    // The answer given to each question: 1 confirms and 0 declines. The default of 1 lets tests
    // that do not care about questions proceed.
    int m_answer = 1;
};

#if KESTREL_SURFACE_GL
// The walk on the OpenGL path (under Xvfb): dragged cameras play through the GL surface.
TEST_F(MainViewPageTest, DraggedCamerasPlayThroughTheOpenGLSurface)
{
    // Without this check the test could pass on a surface that does not use OpenGL and would prove
    // nothing about that path.
    ASSERT_TRUE(Wnd(0)->PreviewSurface()->IsOpenGL());
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    const CHandle<CStream> lobby = m_core.Stream("DVR-Lobby", 1);
    ASSERT_GE(RowOf(gate), 0);
    ASSERT_GE(RowOf(lobby), 0);

    // Windows 0 and 3 are the first and the last of the 2x2 layout, and both are still shown after
    // the change to nine windows.
    Drop(Wnd(0), RowOf(gate));
    Drop(Wnd(3), RowOf(lobby));
    EXPECT_TRUE(ShowsPictures(Wnd(0), gate)) << Told().join("; ").toStdString();
    EXPECT_TRUE(ShowsPictures(Wnd(3), lobby)) << Told().join("; ").toStdString();

    // Another layout keeps both playing on their surfaces.
    m_page->SetLayoutType(SplitData::SPLIT_3X3_9);
    EXPECT_TRUE(ShowsPictures(Wnd(0), gate));
    EXPECT_TRUE(ShowsPictures(Wnd(3), lobby));
    EXPECT_TRUE(Wnd(3)->PreviewSurface()->isVisible());

    m_page->StopAllPreview();
    EXPECT_TRUE(GoesIdle(Wnd(0)));
    EXPECT_TRUE(GoesIdle(Wnd(3)));
}

// Every native window inside the page is an OpenGL one: a raster native child (Qt makes the
// siblings of native widgets native) cannot be flushed by a top level that composes with OpenGL,
// and Qt warns at each flush.
TEST_F(MainViewPageTest, TheNativeWindowsOfAPlayingPageAreOpenGLWindows)
{
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    Drop(Wnd(0), RowOf(gate));
    ASSERT_TRUE(ShowsPictures(Wnd(0), gate)) << Told().join("; ").toStdString();
    // The single layout hides all windows but one and 2x2 brings some back, so native windows are
    // checked through hiding, showing and resizing.
    for (SplitType type : {SplitData::SPLIT_3X3_9, SplitData::SPLIT_1X1_1, SplitData::SPLIT_2X2_4})
    {
        m_page->SetLayoutType(type);
        m_page->repaint();
        QStringList raster;
        for (QWidget* widget : m_page->findChildren<QWidget*>())
        {
            // internalWinId only reports an existing native handle, whereas winId would create one
            // and so change what is being measured. Separate top-level windows are skipped, since
            // they are not composed into the page.
            if (!widget->isWindow() && widget->internalWinId() != 0 &&
                widget->windowHandle()->surfaceType() != QSurface::OpenGLSurface)
            {
                raster << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                              widget->objectName();
            }
        }
        EXPECT_TRUE(raster.isEmpty()) << "layout " << int(type) << ": " << raster.join(", ").toStdString();
    }
    ASSERT_TRUE(ShowsPictures(Wnd(0), gate));
    EXPECT_TRUE(GlTest::GlWarnings().isEmpty()) << GlTest::GlWarnings().join("; ").toStdString();
    // What the screen shows (the composed native windows), at 1024 x 768.
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    // An unset variable reads as an empty array, so a normal run takes no screenshot.
    if (!folder.isEmpty())
    {
        m_page->resize(1024, 768);
        QTest::qWaitFor([&] { return Wnd(0)->width() > 300; }, 5000);
        m_page->repaint();
        QDir().mkpath(QString::fromLocal8Bit(folder));
        QGuiApplication::primaryScreen()
            ->grabWindow(m_page->winId())
            .save(QString::fromLocal8Bit(folder) + QStringLiteral("/LiveViewOpenGL.png"));
    }
    m_page->StopAllPreview();
    EXPECT_TRUE(GoesIdle(Wnd(0)));
}
#else
TEST_F(MainViewPageTest, ReceivedWindowsFallBackToTwoByTwoAndTheFirstIsSelected)
{
    // Sixteen windows are lent but four are shown, so window 3 is the last visible one and window
    // 4 the first hidden one.
    EXPECT_EQ(m_page->Layout()->GetLayoutType(), SplitData::SPLIT_2X2_4);
    EXPECT_EQ(m_page->Layout()->GetShowPlayWndCount(), 4);
    EXPECT_EQ(m_page->GetSelectedPlayWnd(), Wnd(0));
    EXPECT_TRUE(Wnd(3)->isVisible());
    EXPECT_FALSE(Wnd(4)->isVisible());

    // The layout survives re-lending when the windows suffice for it. 4x4 needs 16 and gets 16, so
    // it stays; 5x5 needs 25 and gets 16, so the page drops to 2x2; 3x3 needs 9 and gets exactly
    // 9, so it stays.
    const struct
    {
        const char* name;
        SplitType shown;
        int lent;
        SplitType expected;
    } rows[] = {
        {"as_many_keeps_it", SplitData::SPLIT_4X4_16, 16, SplitData::SPLIT_4X4_16},
        {"fewer_falls_back", SplitData::SPLIT_5X5_25, 16, SplitData::SPLIT_2X2_4},
        {"a_smaller_layout_stays", SplitData::SPLIT_3X3_9, 9, SplitData::SPLIT_3X3_9},
    };
    for (const auto& row : rows)
    {
        // Undoes the shorter list of an earlier row, so each row starts with the full set of
        // windows.
        m_page->SetAvaliablePlayWnd(m_lent);
        m_page->LayoutPlayWnd(row.shown);
        // Selects another window first, so that finding window 0 selected afterwards is the effect
        // of the new lending and not a leftover.
        Wnd(5)->SingleClick();
        m_page->SetAvaliablePlayWnd(m_lent.mid(0, row.lent));
        EXPECT_EQ(m_page->Layout()->GetLayoutType(), row.expected) << row.name;
        EXPECT_EQ(m_page->GetSelectedPlayWnd(), Wnd(0)) << row.name;
    }

    // A closed page holds nothing and selects nothing.
    m_page->SetAvaliablePlayWnd({});
    m_page->CloseView();
    EXPECT_EQ(m_page->GetSelectedPlayWnd(), nullptr);
    EXPECT_EQ(m_page->Layout()->GetLayoutType(), SplitData::SPLIT_NONE);
}

TEST_F(MainViewPageTest, ADraggedCameraPlaysInOneWindowOnlyAndADoubleClickStopsIt)
{
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    const int row = RowOf(gate);
    ASSERT_GE(row, 0);

    Drop(Wnd(0), row);
    ASSERT_TRUE(ShowsPictures(Wnd(0), gate)) << Told().join("; ").toStdString();

    // The same camera dropped on another window moves there.
    Drop(Wnd(1), row);
    ASSERT_TRUE(ShowsPictures(Wnd(1), gate)) << Told().join("; ").toStdString();
    // The first window is checked after the second one shows the camera, so the test covers the
    // end of the move and not the moment between the two.
    EXPECT_TRUE(GoesIdle(Wnd(0)));
    EXPECT_EQ(m_page->GetSelectedPlayWnd(), Wnd(1));

    // A double click on the camera that plays in the selected window stops it.
    DoubleClickRow(CameraIndex(row));
    EXPECT_TRUE(GoesIdle(Wnd(1)));
    EXPECT_FALSE(m_page->IsAnyWindowWorking());

    // Another double click starts it again in the selected window.
    DoubleClickRow(CameraIndex(row));
    EXPECT_TRUE(ShowsPictures(Wnd(1), gate));
}

TEST_F(MainViewPageTest, AGroupOfSevenOnSixteenWindowsChoosesFourByFourEight)
{
    std::vector<CHandle<CStream>> cameras;
    m_core.Group()->GetAllStreams(cameras);
    // The layout and window numbers below hold only for seven cameras, so a change to the
    // simulated devices should stop the test here.
    ASSERT_EQ(cameras.size(), 7u);

    DoubleClickRow(GroupIndex());
    // Seven cameras fit the eight windows of this layout: they take windows 0 to 6, window 7 stays
    // idle, and no cycle is needed.
    EXPECT_EQ(m_page->Layout()->GetLayoutType(), SplitData::SPLIT_4X4_8);
    EXPECT_EQ(m_page->Layout()->SplitManager()->GetLayoutNameByType(SplitData::SPLIT_4X4_8), QStringLiteral("4x4-8"));
    for (size_t i = 0; i < cameras.size(); ++i)
    {
        EXPECT_TRUE(ShowsPictures(Wnd(int(i)), cameras[i])) << "window " << i;
    }
    EXPECT_FALSE(Wnd(7)->IsPreviewing());
    EXPECT_FALSE(m_page->CycleControl()->IsCyclePreview());
    EXPECT_EQ(m_page->Form().m_pBtnStartPreview->GetState(), CMainviewStartButton::STATE_PLAYING);

    // The start button in its playing state stops everything.
    m_page->Form().m_pBtnStartPreview->click();
    for (size_t i = 0; i < cameras.size(); ++i)
    {
        EXPECT_TRUE(GoesIdle(Wnd(int(i)))) << "window " << i;
    }
    EXPECT_EQ(m_page->Form().m_pBtnStartPreview->GetState(), CMainviewStartButton::STATE_STOPPED);
}

// Each camera that does not start is told; the preview counts as started when one camera did.
TEST_F(MainViewPageTest, AGroupPreviewTellsEachFailedStartAndSucceedsWithOne)
{
    // The rows build on each other. IPC-Gate stays logged out from the first row, so the second
    // needs to name only the other two devices to fail all seven cameras.
    const struct
    {
        const char* name;
        std::vector<const char*> loggedOut;
        bool started;
        int told;
    } rows[] = {
        {"one_device_out", {"IPC-Gate"}, true, 1},
        {"all_out", {"DVR-Lobby", "IPC-Yard-PTZ"}, false, 7},
    };
    // Messages add up over the test, so each row waits for the earlier total plus its own: 0 + 1 =
    // 1 after the first row and 1 + 7 = 8 after the second.
    int toldBefore = 0;
    for (const auto& row : rows)
    {
        m_page->StopAllPreview();
        for (const char* device : row.loggedOut)
        {
            m_core.Device(device)->Logout();
        }
        CHandle<CGroup> group = m_core.Group();
        EXPECT_EQ(m_page->CycleControl()->UiStartGroupPreview(group, true), row.started) << row.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return Told().size() == toldBefore + row.told; }, kWaitMs))
            << row.name << ": " << Told().join("; ").toStdString();
        toldBefore = Told().size();
        EXPECT_EQ(m_page->IsAnyWindowWorking(), row.started) << row.name;
    }
}

TEST_F(MainViewPageTest, RedividedWindowsKeepOneConnectionEach)
{
    // The same windows are lent again, cut to eight and lent in full once more. If a window's
    // signals were connected anew each time without dropping the old connection, one group drop
    // would start the preview several times.
    m_page->SetAvaliablePlayWnd(m_lent);
    m_page->SetAvaliablePlayWnd(m_lent.mid(0, 8));
    m_page->SetAvaliablePlayWnd(m_lent);
    std::vector<CHandle<CStream>> cameras;
    m_core.Group()->GetAllStreams(cameras);

    // A group dropped on a window starts once: one "Start Preview" row per camera.
    emit Wnd(9)->SignalDragGroupPreview(m_core.Group()->GetLSH());
    // The group was dropped on window 9, yet its cameras are expected from window 0 on.
    for (size_t i = 0; i < cameras.size(); ++i)
    {
        EXPECT_TRUE(ShowsPictures(Wnd(int(i)), cameras[i])) << "window " << i;
    }
    // Counting before the log has settled could miss rows, and the comparison below needs the
    // exact number.
    ASSERT_TRUE(m_core.SettleLogs());
    int starts = 0;
    for (const Kestrel::tagOperationLog& row : m_core.OperationRows())
    {
        starts += int(row.LogType) == kStartPreviewRow ? 1 : 0;
    }
    // Pictures alone would not reveal a repeated start, because the windows would end up showing
    // the same cameras. A surplus of log rows would.
    EXPECT_EQ(starts, int(cameras.size()));
}

TEST_F(MainViewPageTest, ALayoutChangeRewritesTheHeldViewLayoutOnly)
{
    const QString custom = MainViewTest::CustomFile();
    // The two files differ in the type of their one custom entry. Only the one with type 400 is
    // written again when the layout changes; the file with type 201 must keep its bytes.
    const struct
    {
        const char* name;
        std::string entries;
        bool rewritten;
    } rows[] = {
        {"no_view_layout", MainViewTest::CustomEntry(201, "Mine", 2, 2), false},
        {"a_view_layout", MainViewTest::CustomEntry(400, "View", 2, 3), true},
    };
    for (const auto& row : rows)
    {
        // Spaces the writer does not keep show whether the file was written again.
        const QByteArray before = QByteArray::fromStdString("  " + MainViewTest::CustomDocument(row.entries));
        MainViewTest::WriteText(custom, before);
        m_page->SetAvaliablePlayWnd(m_lent);
        m_page->LayoutPlayWnd(SplitData::SPLIT_3X3_9);
        const QByteArray after = MainViewTest::ReadBytes(custom);
        EXPECT_EQ(after != before, row.rewritten) << row.name;
        if (row.rewritten)
        {
            EXPECT_TRUE(after.contains("<Type>400</Type>")) << row.name;
        }
    }
}

// The stream type each step leaves stored for a playing camera, with the automatic option on and off.
TEST_F(MainViewPageTest, TheStreamTypeFollowsTheWindowsShareOfTheLayout)
{
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    // Each number is the stored type after that step, starting from 1. With the option on, window
    // 0 gets 0 in 2x2, 1 in the smaller cell of 3x3, 0 when maximised and 1 again when restored.
    // With it off, the 1 stays throughout.
    const struct
    {
        const char* name;
        bool automatic;
        int twoByTwo;
        int threeByThree;
        int maximised;
        int restored;
    } rows[] = {
        {"automatic", true, 0, 1, 0, 1},
        {"manual_keeps_the_stored_type", false, 1, 1, 1, 1},
    };
    for (const auto& row : rows)
    {
        // The second row would otherwise begin with the camera still playing in the 3x3 layout the
        // first row ended with.
        m_page->StopAllPreview();
        m_page->LayoutPlayWnd(SplitData::SPLIT_2X2_4);
        SetAutoStream(row.automatic);
        // The option and the starting type are set before the drop, because the type is checked as
        // soon as the camera plays. Starting from 1 makes the automatic change to 0 visible.
        gate->SetStreamType(static_cast<enum Kestrel::tagStreamData::StreamType>(1));
        Drop(Wnd(0), RowOf(gate));
        ASSERT_TRUE(ShowsPictures(Wnd(0), gate)) << row.name;
        EXPECT_EQ(StreamTypeOf(gate), row.twoByTwo) << row.name;

        m_page->LayoutPlayWnd(SplitData::SPLIT_3X3_9);
        EXPECT_EQ(StreamTypeOf(gate), row.threeByThree) << row.name;
        EXPECT_TRUE(ShowsPictures(Wnd(0), gate)) << row.name;

        emit Wnd(0)->DoubleClickedSignal();
        EXPECT_TRUE(m_page->Layout()->SplitManager()->Maximized(Wnd(0))) << row.name;
        EXPECT_EQ(StreamTypeOf(gate), row.maximised) << row.name;
        EXPECT_TRUE(ShowsPictures(Wnd(0), gate)) << row.name;
        // Maximized is checked right after the signal, while covering the play area is polled,
        // which gives the layout time to reach its final geometry.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_page->IsFullPlayArea(Wnd(0)); }, kWaitMs)) << row.name;

        // The same signal toggles: the first one maximised the window, this one restores the 3x3
        // layout.
        emit Wnd(0)->DoubleClickedSignal();
        EXPECT_FALSE(m_page->Layout()->SplitManager()->Maximized(Wnd(0))) << row.name;
        EXPECT_EQ(StreamTypeOf(gate), row.restored) << row.name;
        EXPECT_TRUE(ShowsPictures(Wnd(0), gate)) << row.name;
    }
}

TEST_F(MainViewPageTest, SingleWindowCyclingSetsStreamTypesOnlyWithTheAutomaticOption)
{
    std::vector<CHandle<CStream>> cameras;
    m_core.Group()->GetAllStreams(cameras);
    // False selects cycling in the single selected window; the page-wide cycle is tested with the
    // group of forty.
    m_page->CycleControl()->CyclePanel()->SetCycleType(false);
    m_page->LayoutPlayWnd(SplitData::SPLIT_3X3_9);
    // Each row stores a type that shows the difference. With the option off a stored 1 must stay;
    // with it on a stored 0 must become 1, the type the previous test expects for a window in 3x3.
    const struct
    {
        const char* name;
        bool automatic;
        int stored;
        int expected;
    } rows[] = {
        {"manual_leaves_them", false, 1, 1},
        {"automatic_sets_the_windows_choice", true, 0, 1},
    };
    for (const auto& row : rows)
    {
        SetAutoStream(row.automatic);
        for (const CHandle<CStream>& stream : cameras)
        {
            stream->SetStreamType(static_cast<enum Kestrel::tagStreamData::StreamType>(row.stored));
        }
        // The cycle button works on the tree's current group and the selected window, so both are
        // set before each click.
        m_page->Form().m_pGroupTree->setCurrentIndex(GroupIndex());
        Wnd(2)->SingleClick();
        m_page->Form().m_pBtnCycle->click();
        ASSERT_TRUE(Wnd(2)->IsSingalCyclePreview()) << row.name;
        for (const CHandle<CStream>& stream : cameras)
        {
            // Zero channels keep the stored type even with the option on: in the second row they
            // stay at 0 while the other cameras change to 1.
            EXPECT_EQ(StreamTypeOf(stream), IsZero(stream) ? row.stored : row.expected) << row.name;
        }
        m_page->Form().m_pBtnCycle->click();
        EXPECT_FALSE(Wnd(2)->IsSingalCyclePreview()) << row.name;
    }
}

// What runs is stopped only after the user confirms: the cycle button for a group that cycles in
// another window, a group preview of a cycling group, and closing a working page. A "no" leaves
// everything as it was.
TEST_F(MainViewPageTest, QuestionsBeforeStoppingWhatRunsAndANoChangesNothing)
{
    // The questions are compared letter for letter, so these strings must match the page's wording
    // exactly, spelling included.
    const QString cycleButton = QStringLiteral("This group is cycle preivewing. Are you sure to stop?");
    const QString groupPreview = QStringLiteral("This operation will stop current group cycle, do you want continue?");
    const QString closing = QStringLiteral("This operation will stop preview, do you want continue?");
    m_page->CycleControl()->CyclePanel()->SetCycleType(false);
    CMainviewGroupView* tree = m_page->Form().m_pGroupTree;
    CHandle<CGroup> group = m_core.Group();
    tree->setCurrentIndex(GroupIndex());
    Wnd(2)->SingleClick();
    m_page->Form().m_pBtnCycle->click();
    ASSERT_TRUE(Wnd(2)->IsSingalCyclePreview());

    // The cycle button in another window of the page.
    Wnd(3)->SingleClick();
    // Declining comes first, because it leaves the state as it was and the confirming pass can
    // start from the same point. After 0 the group still cycles in window 2; after 1 the cycle has
    // moved to window 3.
    for (int answer : {0, 1})
    {
        SCOPED_TRACE(answer);
        m_questions.clear();
        m_answer = answer;
        tree->setCurrentIndex(GroupIndex());
        m_page->Form().m_pBtnCycle->click();
        EXPECT_EQ(m_questions, QStringList{cycleButton});
        EXPECT_EQ(Wnd(2)->IsSingalCyclePreview(), answer == 0);
        EXPECT_EQ(Wnd(3)->IsSingalCyclePreview(), answer == 1);
    }

    // A group preview while the group cycles.
    for (int answer : {0, 1})
    {
        SCOPED_TRACE(answer);
        m_questions.clear();
        m_answer = answer;
        EXPECT_EQ(m_page->CycleControl()->UiStartGroupPreview(group, true), answer == 1);
        EXPECT_EQ(m_questions, QStringList{groupPreview});
        EXPECT_EQ(Wnd(3)->IsSingalCyclePreview(), answer == 0);
        // After a "no" the page keeps its 2x2 layout. After a "yes" the seven cameras of the group
        // bring up the layout with eight windows.
        EXPECT_EQ(m_page->Layout()->GetLayoutType(), answer == 0 ? SplitData::SPLIT_2X2_4 : SplitData::SPLIT_4X4_8);
    }
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    ASSERT_FALSE(cameras.empty());
    EXPECT_TRUE(ShowsPictures(Wnd(0), cameras.front()));

    // Closing the working page.
    for (int answer : {0, 1})
    {
        SCOPED_TRACE(answer);
        m_questions.clear();
        m_answer = answer;
        // IsClose is more than a query: it asks while something plays, and after a "yes" it has
        // stopped the previews, so nothing works any more.
        EXPECT_EQ(m_page->IsClose(), answer == 1);
        EXPECT_EQ(m_questions, QStringList{closing});
        EXPECT_EQ(m_page->IsAnyWindowWorking(), answer == 0);
    }
    m_questions.clear();
    EXPECT_TRUE(m_page->IsClose()) << "an idle page closes without asking";
    EXPECT_TRUE(m_questions.isEmpty());
}

// A camera leaving its group stops the windows of the page that show it and the cycles of the group,
// and the tree goes back to the first group; the first group to join an empty tree is selected.
TEST_F(MainViewPageTest, CamerasAndGroupsLeavingOrJoiningTheTreeStopTheirWindowsAndSelectTheFirstGroup)
{
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    const CHandle<CStream> lobby = m_core.Stream("DVR-Lobby", 1);
    ASSERT_GE(RowOf(gate), 0);
    ASSERT_GE(RowOf(lobby), 0);
    m_page->LayoutPlayWnd(SplitData::SPLIT_3X3_9);
    Drop(Wnd(0), RowOf(gate));
    Drop(Wnd(1), RowOf(lobby));
    ASSERT_TRUE(ShowsPictures(Wnd(0), gate)) << Told().join("; ").toStdString();
    ASSERT_TRUE(ShowsPictures(Wnd(1), lobby)) << Told().join("; ").toStdString();
    // The selected window cycles the group on its own.
    m_page->CycleControl()->CyclePanel()->SetCycleType(false);
    CMainviewGroupView* tree = m_page->Form().m_pGroupTree;
    tree->setCurrentIndex(GroupIndex());
    Wnd(2)->SingleClick();
    m_page->Form().m_pBtnCycle->click();
    ASSERT_TRUE(Wnd(2)->IsSingalCyclePreview());
    // The tree's current row is a camera of the group.
    tree->setCurrentIndex(CameraIndex(RowOf(lobby)));

    m_core.Group()->Delete(gate);
    EXPECT_TRUE(GoesIdle(Wnd(0)));
    EXPECT_FALSE(Wnd(2)->IsSingalCyclePreview()) << "the group's cycle stops";
    EXPECT_TRUE(ShowsPictures(Wnd(1), lobby)) << "another camera of the group plays on";
    EXPECT_EQ(tree->currentIndex(), GroupIndex());

    // Without groups nothing is current; the first group made becomes the current row.
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->Delete(m_core.Group());
    // The model follows the group manager through events, so the row count is polled before the
    // tree is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_model->rowCount() == 0; }, kWaitMs));
    EXPECT_TRUE(GoesIdle(Wnd(1)));
    EXPECT_FALSE(tree->currentIndex().isValid());
    const CHandle<CGroup> made = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("Lobby");
    ASSERT_FALSE(made.IsEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_model->rowCount() == 1; }, kWaitMs));
    EXPECT_EQ(tree->currentIndex(), GroupIndex());
    // GroupIndex only names the first row, so the handle is compared as well to prove that this
    // row is the new group.
    EXPECT_EQ(m_model->GetHGroupByIndex(tree->currentIndex()), made);
}

// Full screen of the play area: the page's button takes the play area onto the screen and hides the
// frame window that holds the page; Escape brings both back. Camera configuration from the tree
// leaves full screen for the settings page of the same frame window; a user without the camera
// configuration right is refused with its message and stays in full screen.
TEST_F(MainViewPageTest, FullScreenAndTheCameraConfigurationFromTheTree)
{
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    // The manager is a process-wide singleton, so records left by earlier tests are cleared first.
    // It is cleared again at the end, while host still exists, so no record is left pointing to a
    // destroyed window.
    restore->Clear();
    // The frame window (its record owns the page's holder) that hides while the area is full screen.
    auto host = std::make_unique<QWidget>();
    restore->RecordWnd(0, new QWidget, host.get());
    restore->InsertValue(0, 0, m_page->GetType());
    host->show();
    QWidget* area = m_page->Form().m_pFramePlayArea;
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);

    m_page->Form().m_pBtnFullScreen->click();
    ASSERT_TRUE(m_page->IsFullScreen());
    // A widget can fill the screen only as a top-level window, so the play area is detached from
    // the page and must be a child again after Escape.
    EXPECT_TRUE(area->isWindow());
    EXPECT_TRUE(area->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_FALSE(host->isVisible());
    QTest::keyClick(area, Qt::Key_Escape);
    EXPECT_FALSE(m_page->IsFullScreen());
    EXPECT_FALSE(area->isWindow());
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(host->isVisible());

    struct Row
    {
        const char* name;
        const char* user;
        bool refused;
    };
    ASSERT_NE(m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator), nullptr);
    for (const Row& row : {Row{"operator_refused", "Operator 1", true},
                           Row{"super_user", KestrelUiTest::CCoreFixture::kSuperUser, false}})
    {
        SCOPED_TRACE(row.name);
        // The login changes with each row, because the same request from the tree is judged by the
        // rights of the current user.
        ASSERT_TRUE(m_core.LoginAs(row.user));
        m_page->FullScreenCtrl();
        ASSERT_TRUE(m_page->IsFullScreen());
        // Remembers how many messages there were, so that only those caused by this request are
        // compared.
        const int told = Told().size();
        emit m_page->Form().m_pGroupTree->SignalMenuShowConfig(gate->GetLSH());
        if (row.refused)
        {
            EXPECT_EQ(Told().mid(told), QStringList{QString::fromStdString(gate->GetName()) +
                                                    QStringLiteral(" No camera configure privilege.")});
            EXPECT_TRUE(m_page->IsFullScreen());
            EXPECT_FALSE(host->isVisible());
            // The refusal left the page in full screen, so it is toggled back here. The checks
            // after the branch and the next row then start from the normal state.
            m_page->FullScreenCtrl();
        }
        else
        {
            EXPECT_EQ(Told().mid(told), QStringList());
            EXPECT_FALSE(m_page->IsFullScreen());
        }
        EXPECT_FALSE(m_page->IsFullScreen());
        EXPECT_TRUE(host->isVisible());
    }
    restore->Clear();
}

// Replaces the usual devices with a single one of forty cameras, more than the sixteen windows can
// show at once, so that a group preview has to cycle.
class MainViewPageCycleTest : public MainViewPageTest
{
protected:
    // Only DVR-Lobby remains, with 40 analog channels and no zero channel, so the group holds
    // exactly 40 cameras and the page arithmetic of the test is fixed. The small 352 x 288
    // pictures keep sixteen simultaneous previews light.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.analogChannels = 40;
                    device.zeroChannels = 0;
                    device.channelNames.clear();
                    device.mainStream = {352, 288, 25};
                }
            }
        };
        return options;
    }
};

TEST_F(MainViewPageCycleTest, AGroupOfFortyCyclesInPagesOfSixteen)
{
    std::vector<CHandle<CStream>> cameras;
    m_core.Group()->GetAllStreams(cameras);
    ASSERT_EQ(cameras.size(), 40u);
    const unsigned dwell = m_page->CycleControl()->CyclePanel()->GetCycleTime();

    DoubleClickRow(GroupIndex());
    // Forty cameras exceed the sixteen windows, so the double click that showed a group of seven
    // at once starts a page-wide cycle here.
    EXPECT_EQ(m_page->Layout()->GetLayoutType(), SplitData::SPLIT_4X4_16);
    ASSERT_TRUE(m_page->IsMultiCyclePreview());
    EXPECT_TRUE(m_page->CycleControl()->IsWindowInCyclePreview(Wnd(15)));
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_TRUE(ShowsPictures(Wnd(i), cameras[size_t(i)])) << "first page, window " << i;
    }

    // The next page comes after the panel's dwell time, the one after that wraps to the first camera.
    m_now += dwell + 1;
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_TRUE(ShowsPictures(Wnd(i), cameras[size_t(16 + i)])) << "second page, window " << i;
    }
    m_now += dwell + 1;
    for (int i = 0; i < 16; ++i)
    {
        // The third page starts at camera 32: windows 0 to 7 show cameras 32 to 39, and from
        // window 8 on the index wraps, (32 + 8) % 40 = 0, up to camera 7 in window 15.
        EXPECT_TRUE(ShowsPictures(Wnd(i), cameras[size_t((32 + i) % 40)])) << "third page, window " << i;
    }

    // A camera dropped on a cycling window shows there in place of the cycled one; the cycle goes on.
    Drop(Wnd(3), 0);
    EXPECT_TRUE(ShowsPictures(Wnd(3), cameras[0]));
    EXPECT_TRUE(m_page->IsMultiCyclePreview());
    // Window 4 still has its camera from the third page, (32 + 4) % 40 = 36, while window 3 gave
    // up camera 35 for the dropped one.
    EXPECT_TRUE(ShowsPictures(Wnd(4), cameras[36])) << "the other windows keep their page";

    unsigned savedDwell = 0;
    unsigned groupKey = 0;
    std::vector<int> windows;
    m_page->CycleControl()->GetMulitCycleInfo(savedDwell, groupKey, windows);
    EXPECT_EQ(savedDwell, dwell);
    EXPECT_EQ(groupKey, m_core.Group()->GetLSH());
    // Window 3 still counts as part of the cycle although it shows a dropped camera, so all
    // sixteen windows are reported.
    EXPECT_EQ(windows.size(), 16u);

    // The cycle button stops the running cycle and with it the previews of its windows.
    m_page->Form().m_pBtnCycle->click();
    EXPECT_FALSE(m_page->IsMultiCyclePreview());
    EXPECT_TRUE(GoesIdle(Wnd(0)));
}
#endif
}  // namespace
