// The play window's mouse, keys, wheel, drops and context menus, by QTest events on real windows
// with a fake PTZ panel that records the commands it is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>

#include "Channel.h"
#include "DragSource.h"
#include "MainviewGroupView.h"
#include "PlayWndTestSupport.h"
#include "StreamLookup.h"
#include "TabDragPayload.h"
#include "VideoSurface.h"

// Built twice: offscreen (the raster path) and under Xvfb (the OpenGL path).
#ifndef KESTREL_PLAYWND_GL
#define KESTREL_PLAYWND_GL 0
#endif
#if KESTREL_PLAYWND_GL
// The macro renames the fixture, and with it the suite in each TEST_F, so the OpenGL build reports
// its results as PlayWndInputGlTest and they can be told from the raster run.
#define PlayWndInputTest PlayWndInputGlTest
#endif

namespace {
using namespace Kestrel;
using Command = PlayWndTest::CFakePtzPanel::Command;
using PlayWndTest::CPlayWndTest;

// A mouse event on the live surface (window point minus the border), delivered as the platform
// would: a button the surface does not take goes on to the window.
void Mouse(CPreviewPlayWnd* wnd, QEvent::Type type, QPoint windowPoint, Qt::MouseButtons held,
           Qt::MouseButton button = Qt::LeftButton)
{
    // Callers give window coordinates, and the surface's position is subtracted here. With the
    // surface at (1, 1), window point (200, 10) arrives as surface point (199, 9). Reading the
    // position on each call keeps this right when a scale type moves the surface.
    QWidget* surface = wnd->PreviewSurface();
    const QPoint local = windowPoint - surface->pos();
    // Qt reports a move with no causing button, so the button is dropped for moves and the held
    // buttons alone tell a drag from a hover.
    QMouseEvent event(type, QPointF(local), QPointF(surface->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so a test can check the recorded commands as soon as the
    // helper returns.
    QApplication::sendEvent(surface, &event);
}

void Press(CPreviewPlayWnd* wnd, QPoint at)
{
    Mouse(wnd, QEvent::MouseButtonPress, at, Qt::LeftButton);
}
void Move(CPreviewPlayWnd* wnd, QPoint to)
{
    Mouse(wnd, QEvent::MouseMove, to, Qt::LeftButton);
}
// Qt's held buttons describe the state after the event, so a release names the left button as its
// cause but holds none.
void Release(CPreviewPlayWnd* wnd, QPoint at)
{
    Mouse(wnd, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// The key goes straight to the window, so the result does not depend on which widget has the
// focus. The autoRepeat flag is what marks a repeat made by a key held down.
void Key(CPreviewPlayWnd* wnd, QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(wnd, &event);
}

// The delta is the angle delta, in eighths of a degree: 120 in y is one notch away from the user,
// and a value in x is a horizontal wheel. The pixel delta stays empty, as with an ordinary mouse.
void Wheel(CPreviewPlayWnd* wnd, QPoint delta)
{
    const QPointF at(200, 150);
    QWheelEvent event(at, QPointF(wnd->mapToGlobal(at.toPoint())), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(wnd, &event);
}

// Separators become "-", so one comparison checks the entries, their order and their grouping.
std::vector<QString> EntryTexts(QMenu* menu)
{
    std::vector<QString> texts;
    for (QAction* action : menu->actions())
    {
        texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// The tolerance applies to each channel on its own: with 6, a wanted 172 accepts 166 to 178. This
// absorbs small differences in how the picture and lines are drawn.
bool NearColour(QRgb seen, int r, int g, int b, int tolerance = 6)
{
    return std::abs(qRed(seen) - r) <= tolerance && std::abs(qGreen(seen) - g) <= tolerance &&
           std::abs(qBlue(seen) - b) <= tolerance;
}

// Whether a pixel near the point has the colour.
bool ColourNear(const QImage& image, QPoint point, int r, int g, int b)
{
    // Searches the 5 x 5 square around the point, so an outline displaced by up to two pixels
    // through rounding or line width still counts. Points outside the image are skipped, because
    // QImage::pixel must not be asked for them.
    for (int dx = -2; dx <= 2; ++dx)
    {
        for (int dy = -2; dy <= 2; ++dy)
        {
            const QPoint p = point + QPoint(dx, dy);
            if (image.rect().contains(p) && NearColour(image.pixel(p), r, g, b))
            {
                return true;
            }
        }
    }
    return false;
}

// The base fixture supplies the page, the pool, the fake panel and the streams. This class adds
// the common starting point of the steering tests, where a press steers at once because the window
// is already selected.
class PlayWndInputTest : public CPlayWndTest
{
protected:
    // A window previewing the PTZ camera, selected, with the PTZ panel shown.
    CPreviewPlayWnd* SteeringWindow()
    {
        CPreviewPlayWnd* wnd = AddWindow();
        Start(wnd, m_yard);
        m_panel->show();
        wnd->SingleClick();
        // Empties the record after the setup, so a test compares against the commands of its own
        // input alone.
        m_panel->commands.clear();
        return wnd;
    }
};

// The expected views follow from a 400 x 300 window with a one pixel border, which leaves 398 x
// 298. At 4:3 the height limits the width: 298 * 4 / 3 gives 397. At 16:9 the width limits the
// height: 398 * 9 / 16 gives 223, and the 75 spare rows put the top at 1 + 37 = 38.
TEST_F(PlayWndInputTest, TheGeometryFitsTheScaleTypeAndTheZonesCutThePictureInNine)
{
    CPreviewPlayWnd* wnd = AddWindow();
    const struct
    {
        const char* name;
        int scale;
        QRect view;
    } sizes[] = {
        {"fill", -1, QRect(1, 1, 398, 298)},
        {"four_three", 1, QRect(1, 1, 397, 298)},
        {"sixteen_nine", 2, QRect(1, 38, 398, 223)},
    };
    for (const auto& row : sizes)
    {
        SCOPED_TRACE(row.name);
        wnd->SetScaleType(row.scale);
        EXPECT_EQ(wnd->ViewRect(), row.view);
        EXPECT_EQ(wnd->PreviewSurface()->geometry(), row.view);
        EXPECT_EQ(wnd->PlaybackSurface()->geometry(), row.view);
    }
    // The scale type is still 16:9 here, yet the bar is 398 wide and starts at row 271, below the
    // picture's last row, 260. It follows the window, not the fitted picture. Its position is
    // compared in global coordinates.
    EXPECT_EQ(wnd->PlayBottom()->size(), QSize(398, 27));
    EXPECT_EQ(wnd->PlayBottom()->pos(), wnd->mapToGlobal(QPoint(1, 271)));

    // The zones are thirds of the view, so the full view must be back before the points below are
    // tried.
    wnd->SetScaleType(-1);
    // View 398 x 298 at (1, 1): columns split at 133 and 265, rows at 100 and 199.
    const struct
    {
        const char* name;
        QPoint at;
        // By place, the codes are 25, 21, 26 in the top row, 23, 29, 24 in the middle and 27, 22,
        // 28 at the bottom. The edge rows pin the splits: x = 132 is still left, 133 to 265 is the
        // middle column and 266 is right.
        int command;
    } zones[] = {
        {"up_left", {10, 10}, 25},        {"up_left_edge", {132, 99}, 25},
        {"up_from_left", {133, 10}, 21},  {"up_to_right", {265, 10}, 21},
        {"up_right", {266, 10}, 26},      {"left", {10, 100}, 23},
        {"centre", {200, 150}, 29},       {"centre_corner", {265, 199}, 29},
        {"right", {390, 199}, 24},        {"down_left", {10, 200}, 27},
        {"down", {200, 290}, 22},         {"down_right", {390, 290}, 28},
        {"outside_top_left", {0, 0}, 25}, {"outside_bottom_right", {399, 299}, 28},
    };
    for (const auto& row : zones)
    {
        // The two outside points lie on the border, beyond the view, and still give the nearest
        // corner's command, so a drag that leaves the picture keeps a direction.
        EXPECT_EQ(wnd->MouseEventToPtzCommand(row.at), row.command) << row.name;
    }
}

TEST_F(PlayWndInputTest, TheFirstClickSelectsAndAHeldButtonSteersByZone)
{
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_yard);
    m_panel->show();
    // The page's window is the active one, as when the user clicks into it.
    QApplication::setActiveWindow(m_page.get());
    // If the window were already selected, the press below would steer and the test would say
    // nothing about a first click.
    ASSERT_FALSE(wnd->IsSelected());
    // This point is in the "up" zone, so a press that steered would record command 21.
    Press(wnd, {200, 10});
    Release(wnd, {200, 10});
    EXPECT_TRUE(wnd->IsSelected());
    EXPECT_EQ(m_page->selected, wnd);
    EXPECT_TRUE(wnd->hasFocus());
    EXPECT_TRUE(m_panel->commands.empty()) << "the first click only selects";
    EXPECT_EQ(m_panel->bound, wnd->PreviewObject());
    EXPECT_EQ(m_panel->pos(), QPoint(5, 5)) << "the panel goes where the pool puts it";

    Press(wnd, {200, 10});
    Move(wnd, {210, 12});   // the same zone: nothing new
    Move(wnd, {390, 150});  // right
    Move(wnd, {395, 160});
    Release(wnd, {395, 160});
    // The second field is 0 for a start and 1 for a stop. Crossing from "up" to "right" sends the
    // new start without a stop for 21, and the release stops the direction in force at the end,
    // 24.
    EXPECT_EQ(m_panel->commands, (std::vector<Command>{{21, 0, 0}, {24, 0, 0}, {24, 1, 0}}));
    EXPECT_TRUE(m_panel->enabled);
    EXPECT_TRUE(Told().isEmpty());
}

// Command 29 behaves as a switch, unlike the directions, which run while the button is held.
// Passing through the centre again within one press must not switch it back off.
TEST_F(PlayWndInputTest, AutomaticPanTogglesOncePerPress)
{
    CPreviewPlayWnd* wnd = SteeringWindow();
    Press(wnd, {200, 150});
    Move(wnd, {205, 155});
    Move(wnd, {200, 10});   // up
    // Returning to the centre records nothing, neither a second 29 nor a stop for 21. Command 21
    // therefore remains the one that the release has to stop.
    Move(wnd, {200, 150});  // back in the centre during the same press
    Release(wnd, {200, 150});
    EXPECT_EQ(m_panel->commands, (std::vector<Command>{{29, 0, 0}, {21, 0, 0}, {21, 1, 0}}))
        << "the release stops the direction, not automatic pan";
    // The state is kept on the channel and outlives the press, which is how the next press knows
    // to send the stop, {29, 1, 0}.
    EXPECT_TRUE(m_yard->GetChannel()->IsAutoTurn());

    m_panel->commands.clear();
    Press(wnd, {200, 150});
    Release(wnd, {200, 150});
    EXPECT_EQ(m_panel->commands, (std::vector<Command>{{29, 1, 0}})) << "the second press turns it off";
    EXPECT_FALSE(m_yard->GetChannel()->IsAutoTurn());
}

TEST_F(PlayWndInputTest, ArrowKeysStartAndStopOnceAndOnlyWhilePreviewing)
{
    CPreviewPlayWnd* wnd = SteeringWindow();
    const struct
    {
        int key;
        int command;
    } keys[] = {{Qt::Key_Left, 23}, {Qt::Key_Up, 21}, {Qt::Key_Right, 24}, {Qt::Key_Down, 22}};
    for (const auto& row : keys)
    {
        SCOPED_TRACE(row.command);
        m_panel->commands.clear();
        Key(wnd, QEvent::KeyPress, row.key, false);
        for (int repeat = 0; repeat < 3; ++repeat)
        {
            // A held key can arrive as pairs of release and press, both flagged as repeats. Taking
            // those releases as real would stop and restart the camera on each pair, so three
            // pairs must add nothing between the one start and the one stop.
            Key(wnd, QEvent::KeyRelease, row.key, true);
            Key(wnd, QEvent::KeyPress, row.key, true);
        }
        Key(wnd, QEvent::KeyRelease, row.key, false);
        EXPECT_EQ(m_panel->commands, (std::vector<Command>{{row.command, 0, 0}, {row.command, 1, 0}}));
    }
    m_panel->commands.clear();
    // A key that is not an arrow must leave the panel alone on both press and release.
    Key(wnd, QEvent::KeyPress, Qt::Key_A, false);
    Key(wnd, QEvent::KeyRelease, Qt::Key_A, false);
    EXPECT_TRUE(m_panel->commands.empty());

    // An idle window neither steers nor takes the panel nor tells a refusal.
    CPreviewPlayWnd* idle = AddWindow(420);
    Key(idle, QEvent::KeyPress, Qt::Key_Left, false);
    Key(idle, QEvent::KeyRelease, Qt::Key_Left, false);
    Wheel(idle, {0, 120});
    // A wheel step sends its stop from a timer, so the test waits two step lengths to catch a late
    // command as well as an immediate one.
    QTest::qWait(CPreviewPlayWnd::kWheelStepMs * 2);
    EXPECT_TRUE(m_panel->commands.empty());
    EXPECT_EQ(m_panel->bound, wnd->PreviewObject());
    EXPECT_TRUE(Told().isEmpty()) << Told().join("; ").toStdString();
}

TEST_F(PlayWndInputTest, AWheelStepEndsOnATimerAndTheGuiThreadGoesOn)
{
    CPreviewPlayWnd* wnd = SteeringWindow();
    const struct
    {
        const char* name;
        QPoint delta;
        int command;
    } rows[] = {{"up", {0, 120}, 12}, {"down", {0, -120}, 11}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_panel->commands.clear();
        Wheel(wnd, row.delta);
        // Exactly one command right after the event shows that the handler returned without
        // waiting for the step to end.
        EXPECT_EQ(m_panel->commands, (std::vector<Command>{{row.command, 0, 0}})) << "the stop comes later";
        // qWaitFor runs the event loop, which lets the stop timer fire. The assertion ends the
        // test if no stop arrives within five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_panel->commands.size() == 2; }, 5000));
        EXPECT_EQ(m_panel->commands.back(), (Command{row.command, 1, 0}));
    }
    m_panel->commands.clear();
    // The y part of the delta is 0, so there is neither an up nor a down step. Starts are recorded
    // synchronously, so no wait is needed to see that none came.
    Wheel(wnd, {120, 0});
    EXPECT_TRUE(m_panel->commands.empty()) << "a horizontal wheel";
}

// The outline is checked while the button is held, then the region on the pictures that follow the
// release. A drag without width, or one from right to left, puts the region back to the whole
// picture.
TEST_F(PlayWndInputTest, TheZoomRectangleIsDrawnOverThePictureAndSetsTheRegion)
{
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    QSignalSpy opened(wnd, &CPreviewPlayWnd::SignalOpenEZoom);
    // EZoom is a toggle: this call opens the zoom, and the one at the end of the test closes it.
    wnd->EZoom();
    ASSERT_TRUE(wnd->IsZoomOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(wnd->Menus().actZoom->text(), "Close Zoom");
    EXPECT_EQ(wnd->PlayBottom()->preview_pBtnZoom->styleSheet(), CPreviewPlayBottom::ZoomOnButtonStyle());
    CVideoSurface* surface = wnd->PreviewSurface();
    // Makes sure that the surface draws by the path this build is meant to cover; otherwise both
    // builds could pass by testing the same one.
    ASSERT_EQ(surface->IsOpenGL(), bool(KESTREL_PLAYWND_GL));
    const QSize size = surface->size();

    const struct
    {
        const char* name;
        QPoint from;
        QPoint to;
        bool zoomed;
    } rows[] = {
        {"dragged", {41, 31}, {201, 151}, true},
        {"same_x", {101, 51}, {101, 121}, false},
        {"right_to_left", {301, 51}, {101, 201}, false},
    };
    // The order of the rows matters: the first leaves the picture zoomed, so the second shows that
    // a drag without width really resets the region.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Press(wnd, row.from);
        Move(wnd, row.to);
        // The grab must come between the move and the release, since the outline exists only
        // during the drag.
        const QImage drawn = surface->grab().toImage();
        const QPoint start = row.from - surface->pos();
        const QPoint end = row.to - surface->pos();
        // With equal x there is no horizontal edge to look for. The right-to-left drag is checked,
        // because its outline is drawn even though it does not zoom.
        if (start.x() != end.x())
        {
            // Samples the middle of the edge. For the first row, with the surface at (1, 1), the
            // drag runs from (40, 30) to (200, 150), so the points are (120, 30) and (120, 150).
            EXPECT_TRUE(ColourNear(drawn, QPoint((start.x() + end.x()) / 2, start.y()), 172, 168, 168)) << "top edge";
            EXPECT_TRUE(ColourNear(drawn, QPoint((start.x() + end.x()) / 2, end.y()), 169, 172, 172)) << "bottom edge";
        }
        Release(wnd, row.to);
        const QImage after = surface->grab().toImage();
        EXPECT_FALSE(ColourNear(after, QPoint((start.x() + end.x()) / 2, end.y()), 169, 172, 172))
            << "the outline goes with the release";
        // Declared outside the lambda so that the picture that met the condition stays held for
        // the region checks below.
        PlayKit::PicturePtr picture;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The region belongs to a picture, and one shown before the release may still
                // carry the old region. The current picture is therefore fetched anew on each try.
                picture = surface->CurrentPicture();
                const PLAYKIT_RECT& r = picture->Region();
                const bool whole =
                    r.left == 0 && r.top == 0 && r.right == picture->Width() && r.bottom == picture->Height();
                return whole != row.zoomed;
            },
            10000));
        if (row.zoomed)
        {
            const PLAYKIT_RECT& r = picture->Region();
            // Surface points scale to picture pixels, rounded by adding 0.5 before the cut to int.
            // For a picture 1920 wide on a surface 398 wide, x = 40 gives 192.96 + 0.5, cut to
            // 193.
            EXPECT_EQ(r.left, int(float(start.x()) / size.width() * picture->Width() + 0.5f));
            EXPECT_EQ(r.top, int(float(start.y()) / size.height() * picture->Height() + 0.5f));
            EXPECT_EQ(r.right, int(float(end.x()) / size.width() * picture->Width() + 0.5f));
            EXPECT_EQ(r.bottom, int(float(end.y()) / size.height() * picture->Height() + 0.5f));
        }
    }
    // Zoom off shows the whole picture again.
    wnd->EZoom();
    EXPECT_FALSE(wnd->IsZoomOpen());
    EXPECT_EQ(wnd->Menus().actZoom->text(), "Open Zoom");
}

TEST_F(PlayWndInputTest, TheThreeDimensionalFrameGoesToThePanel)
{
    CPreviewPlayWnd* wnd = SteeringWindow();
    // The mode is a property of the channel, and it turns the same press, move and release from
    // steering into drawing a frame.
    m_yard->GetChannel()->Set3DPosition(true);
    const QPoint from(51, 41);
    const QPoint to(251, 201);
    Press(wnd, from);
    Move(wnd, to);
    EXPECT_TRUE(m_panel->commands.empty()) << "no steering in 3D mode";
    // With the surface at (1, 1), the frame runs from (50, 40) to (250, 200), so (150, 40) is the
    // middle of its top edge.
    EXPECT_TRUE(ColourNear(wnd->PreviewSurface()->grab().toImage(), QPoint(150, 40), 172, 168, 168));
    Release(wnd, to);
    // The mode is switched off before the assertions that follow, because a failing ASSERT leaves
    // the test at once and would skip a later reset.
    m_yard->GetChannel()->Set3DPosition(false);
    ASSERT_EQ(m_panel->frames.size(), 1u);
    const int w = wnd->PreviewSurface()->width();
    const int h = wnd->PreviewSurface()->height();
    // Surface points, less the margin, on a 0..255 scale.
    const QPoint start = from - wnd->PreviewSurface()->pos();
    const QPoint end = to - wnd->PreviewSurface()->pos();
    // Integer division cuts the fraction. On a 398 x 298 surface, start (50, 40) gives 49 * 255 /
    // 398 = 31 and 39 * 255 / 298 = 33, and end (250, 200) gives 159 and 170.
    EXPECT_EQ(m_panel->frames[0].xTop, (start.x() - 1) * 255 / w);
    EXPECT_EQ(m_panel->frames[0].yTop, (start.y() - 1) * 255 / h);
    EXPECT_EQ(m_panel->frames[0].xBottom, (end.x() - 1) * 255 / w);
    EXPECT_EQ(m_panel->frames[0].yBottom, (end.y() - 1) * 255 / h);
    EXPECT_EQ(m_panel->frames[0].bCounter, 0);
    EXPECT_EQ(m_panel->patternStops, (std::vector<std::tuple<bool, bool, bool>>{{true, true, false}}));
    EXPECT_TRUE(m_panel->commands.empty());
}

TEST_F(PlayWndInputTest, DropsExchangeWindowsOrStartTheTreesCamera)
{
    CPreviewPlayWnd* target = AddWindow(0);
    CPreviewPlayWnd* other = AddWindow(420);
    CMainviewGroupView tree;
    tree.SetParentView(m_page.get());
    CMainviewGroupView foreignTree;
    QWidget foreignPage;
    foreignTree.SetParentView(&foreignPage);

    // Builds the drag data: the type string tells what is dragged and the payload holds two
    // integers. For "Group/Stream" these are the group's row and the camera's row, with -1 for a
    // group alone. The caller owns the result, as drag and drop events do not take ownership of
    // it.
    auto mime = [](const char* type, int first, int second) {
        auto* data = new QMimeData();
        QByteArray payload;
        ConvertIntToArray(first, second, payload);
        data->setData(QString::fromLatin1(type), payload);
        return data;
    };
    auto enters = [&](QObject* source, QMimeData* data) {
        // An event sent by hand has no running QDrag behind it, so the source is set for the life
        // of this scope. The window's answer depends on it, as the entries below show for
        // identical data.
        qKestrel::CScopedDragSource scoped(source);
        QDragEnterEvent event(QPoint(100, 100), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };
    // A drop follows an entry, as on a real display.
    auto drops = [&](QObject* source, QMimeData* data) {
        enters(source, data);
        qKestrel::CScopedDragSource scoped(source);
        QDropEvent event(QPointF(100, 100), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };
    std::unique_ptr<QMimeData> fromWindow(mime("PreviewWndIndex/0", 1, 0));
    const struct
    {
        const char* name;
        QObject* source;
        bool accepted;
    } entries[] = {
        {"another_window", other, true},
        {"itself", target, false},
        {"no_source", nullptr, false},
        {"its_pages_tree", &tree, true},
        {"another_pages_tree", &foreignTree, false},
    };
    for (const auto& row : entries)
    {
        EXPECT_EQ(enters(row.source, fromWindow.get()), row.accepted) << row.name;
    }
    // The play window test of the tree is registered by the play windows.
    {
        qKestrel::CScopedDragSource scoped(other);
        QDragEnterEvent event(QPoint(5, 5), Qt::MoveAction, fromWindow.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &event);
        EXPECT_TRUE(event.isAccepted()) << "a play window's drag counts for the tree";
    }

    EXPECT_TRUE(drops(other, fromWindow.get()));
    EXPECT_EQ(m_pool.exchanges, (std::vector<std::pair<int, int>>{{1, 0}}));
    // A drop on the window that began the drag is refused, and the count below confirms that no
    // second exchange was asked for.
    EXPECT_FALSE(drops(target, fromWindow.get()));
    EXPECT_EQ(m_pool.exchanges.size(), 1u);

    // A group alone.
    QSignalSpy groupDrops(target, &CPreviewPlayWnd::SignalDragGroupPreview);
    std::unique_ptr<QMimeData> group(mime("Group/Stream", 0, -1));
    EXPECT_TRUE(drops(&tree, group.get()));
    ASSERT_EQ(groupDrops.count(), 1);
    EXPECT_EQ(groupDrops.front().front().toUInt(), m_core.Group()->GetLSH());
    // Group row 7 does not exist. The drop is still accepted, but no signal goes out, so a list
    // that changed during the drag does no harm here.
    std::unique_ptr<QMimeData> noGroup(mime("Group/Stream", 7, -1));
    EXPECT_TRUE(drops(&tree, noGroup.get()));
    EXPECT_EQ(groupDrops.count(), 1) << "a row that no longer resolves";

    // A camera: the page starts it in the window, which is selected.
    int row = -1;
    const std::vector<CHandle<CStream>> streams = m_core.Streams();
    // The payload names a camera by its row, so the test looks up where m_gate stands in the list
    // instead of assuming an order.
    for (size_t i = 0; i < streams.size(); ++i)
    {
        row = streams[i] == m_gate ? int(i) : row;
    }
    // A row left at -1 would make the payload below mean the whole group, and the test would then
    // check the wrong kind of drop.
    ASSERT_GE(row, 0);
    std::unique_ptr<QMimeData> camera(mime("Group/Stream", 0, row));
    EXPECT_TRUE(drops(&tree, camera.get()));
    ASSERT_EQ(m_page->started.size(), 1u);
    EXPECT_EQ(m_page->started.front().first, m_gate);
    EXPECT_EQ(m_page->started.front().second, target);
    EXPECT_TRUE(target->IsSelected());
    EXPECT_EQ(target->GetPreviewStream(), m_gate);
}

TEST_F(PlayWndInputTest, TheContextMenuFollowsTheWindowsState)
{
    CPreviewPlayWnd* wnd = AddWindow();
    // These are the texts as built, before PrepareMenu has run. That is why the last entry reads
    // "Exit Full Screen" although the page has not been asked yet.
    EXPECT_EQ(EntryTexts(wnd->PreviewMenu()),
              (std::vector<QString>{"Snapshot", "Start Recording", "-", "PTZ Control", "Open Zoom", "Camera State",
                                    "Camera Configure", "Synchronize Time", "Open Sound", "-", "Stop Preview",
                                    "Fisheye Expansion", "Playback", "-", "Exit Full Screen"}));
    EXPECT_EQ(EntryTexts(wnd->PlaybackMenu()),
              (std::vector<QString>{"Play", "Stop", "Fast", "Slow", "Play Single Frame", "-", "Quick Add Tag",
                                    "Custom Add Tag", "Download Tag", "Snapshot", "Start Recording", "Open Sound", "-",
                                    "Preview"}));
    for (QAction* action : wnd->PreviewMenu()->actions())
    {
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->text().toStdString();
    }

    // Idle: everything off but full screen, whose text follows the page.
    const struct
    {
        const char* name;
        bool fullScreen;
        const char* text;
    } pages[] = {{"windowed", false, "Full Screen"}, {"full_screen", true, "Exit Full Screen"}};
    for (const auto& row : pages)
    {
        m_page->fullScreen = row.fullScreen;
        // PrepareMenu refreshes the entries from the window and the page and returns the menu to
        // open, so it must run again after each change of state.
        ASSERT_EQ(wnd->PrepareMenu(), wnd->PreviewMenu());
        EXPECT_EQ(wnd->Menus().actFullScreen->text(), row.text) << row.name;
        for (QAction* action : wnd->PreviewMenu()->actions())
        {
            // Separators count as enabled actions in Qt, so they are let through along with the
            // full screen entry.
            EXPECT_EQ(action->isEnabled(), action == wnd->Menus().actFullScreen || action->isSeparator())
                << action->text().toStdString();
        }
    }
    EXPECT_EQ(wnd->Menus().actRecord->text(), "Start Recording");

    // The real right click: the live menu opens at the cursor; choosing full screen reaches the page.
    Start(wnd, m_gate);
    QMenu* shown = nullptr;
    // Opening the menu runs a nested event loop that blocks the emit below. The timer has to be
    // set first, so that its callback runs inside that loop, picks the entry and thereby closes
    // the menu.
    QTimer::singleShot(0, wnd, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown != nullptr)
        {
            shown->setActiveAction(wnd->Menus().actFullScreen);
            QTest::keyClick(shown, Qt::Key_Return);
        }
    });
    emit wnd->customContextMenuRequested(QPoint(10, 10));
    // The pointer was stored while the menu was open, so this also shows that the popup was the
    // window's own preview menu.
    EXPECT_EQ(shown, wnd->PreviewMenu());
    EXPECT_EQ(m_page->fullScreenToggles, 1);
    EXPECT_TRUE(wnd->Menus().actSnapshot->isEnabled());
    EXPECT_TRUE(wnd->Menus().actRecord->isEnabled());

    // In instant playback the playback menu opens, though the preview runs underneath.
    QSignalSpy switched(wnd, &CPreviewPlayWnd::SwitchToPlayBack);
    wnd->PlayStateChanged(CPreviewPlayBottom::StatePlayback);
    EXPECT_EQ(switched.count(), 1);
    // State 1 is instant playback and 0 is preview. The two surfaces trade visibility with it, and
    // PrepareMenu chooses its menu by it.
    EXPECT_EQ(wnd->GetWndState(), 1);
    EXPECT_TRUE(wnd->PlaybackSurface()->isVisible());
    EXPECT_FALSE(wnd->PreviewSurface()->isVisible());
    EXPECT_EQ(wnd->PrepareMenu(), wnd->PlaybackMenu());
    // The playback menu has no full screen entry, so that choice is available only from the
    // preview menu.
    EXPECT_FALSE(wnd->PlaybackMenu()->actions().contains(wnd->Menus().actFullScreen));
    wnd->PlayStateChanged(CPreviewPlayBottom::StatePreview);
    EXPECT_EQ(wnd->GetWndState(), 0);
    EXPECT_EQ(wnd->PrepareMenu(), wnd->PreviewMenu());
}

TEST_F(PlayWndInputTest, ADoubleClickZoomsAZeroChannelElseGoesToThePage)
{
    CPreviewPlayWnd* wnd = AddWindow();
    QSignalSpy doubles(wnd, &CPreviewPlayWnd::DoubleClickedSignal);
    Start(wnd, m_gate);
    Mouse(wnd, QEvent::MouseButtonDblClick, {100, 100}, Qt::LeftButton);
    EXPECT_EQ(doubles.count(), 1) << "an ordinary camera";

    CHandle<CStream> zero;
    for (const CHandle<CStream>& stream : m_core.Streams())
    {
        zero = StreamIsZeroChannel(stream) ? stream : zero;
    }
    // Without a zero channel among the streams the rest would prove nothing, so the test stops
    // here.
    ASSERT_FALSE(zero.IsEmpty());
    ASSERT_TRUE(wnd->StartPreview(zero));
    // The new stream replaces a running one and starts asynchronously. The wait asks for both the
    // new stream and an enabled record entry, since the double click needs a preview that is
    // really running.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wnd->GetPreviewStream() == zero && wnd->Menus().actRecord->isEnabled(); }, 20000));
    // Drops the signal counted for the ordinary camera, so the counts below belong to the zero
    // channel alone.
    doubles.clear();
    Mouse(wnd, QEvent::MouseButtonDblClick, {100, 200}, Qt::LeftButton);
    EXPECT_TRUE(ZeroIsFullScreen(zero)) << "the clicked picture enlarged";
    EXPECT_EQ(doubles.count(), 0);
    // With fullPlayArea set, the second double click does two things: it brings back all the
    // pictures and also reaches the page, whereas the first one was used up by the enlargement.
    m_page->fullPlayArea = true;
    Mouse(wnd, QEvent::MouseButtonDblClick, {100, 200}, Qt::LeftButton);
    EXPECT_FALSE(ZeroIsFullScreen(zero)) << "back to all pictures";
    EXPECT_EQ(doubles.count(), 1);
}
}  // namespace
