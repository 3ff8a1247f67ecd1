// The settings preview pane's drawing modes 2 to 4: mouse scripts on the privacy and tampering
// rectangles (slots, selection, cursors), the rectangles drawn over the playing camera's raster
// picture, and the OSD text frames (placing, showing, dragging, the time text of the drawing pass).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AreaRectEditor.h"
#include "PaneRaster.h"
#include "ScreenTest.h"
#include "StreamPreviewWnd.h"
#include "VideoDrawContext.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

namespace {
using namespace Kestrel;

// Upper limit in milliseconds for starting the camera, for getting a picture and for the queued
// text refresh. Each wait ends as soon as its condition holds, so a passing run does not spend it.
constexpr int kWaitMs = 30000;
using Pane = CStreamPreviewWnd;

// Both corners belong to the rectangle, so Slot(16, 32, 64, 80) is 49 pixels wide in QRect's
// terms. The constructor does not sort the corners, which lets the tests store reversed
// rectangles.
QRect Slot(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Not the same as QRect(), whose right and bottom are -1: this one has four zeros and holds the
// single point (0, 0).
const QRect kEmpty = Slot(0, 0, 0, 0);

// Shows the stored corners instead of a width and height, so a reversed rectangle stays
// recognisable in a failure message.
std::string Text(const QRect& r)
{
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ")-(" + std::to_string(r.right()) + ", " +
           std::to_string(r.bottom()) + ")";
}

// The colour at p, or (a line may round onto them) at its left or upper neighbour.
bool ColourNear(const QImage& image, const QPoint& p, const QColor& colour, int tolerance = 40)
{
    // A probe that expects the colour to be absent needs all three pixels to differ from it.
    // Points need x and y of at least 1, or a neighbour falls off the image.
    for (const QPoint& at : {p, p - QPoint(1, 0), p - QPoint(0, 1)})
    {
        const QColor seen = image.pixelColor(at);
        // The tolerance applies to each channel on its own: with 40, (215, 40, 40) still passes as
        // red, (214, 0, 0) does not.
        if (std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance &&
            std::abs(seen.blue() - colour.blue()) <= tolerance)
        {
            return true;
        }
    }
    return false;
}

// A move without a button, as the mouse's tracking delivers it (QTest only moves the cursor then).
void Hover(QWidget* widget, const QPoint& at)
{
    // The position goes in twice, local and global. sendEvent() delivers synchronously and does
    // not take ownership, so the event can live on the stack and the pane has reacted when Hover()
    // returns.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Red is the tampering outline, blue the handles and the outline of a selected privacy area, grey
// the privacy fill.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(130, 130, 130);

// Owns a host window with the pane as its child and gives the tests the shared steps. The tests
// set slots, selection and texts directly in the pane's members, then drive it through events or
// drawing passes.
class PaneDrawingTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // Play() asks the core for a stream by this same name, so the two strings must stay equal.
        options.devices = {"IPC-Gate"};
        return options;
    }

    void TearDown() override
    {
        // The pane is a Qt child of the host. Were the host deleted first, it would delete the
        // pane too, and m_pane would then delete it a second time. Both go before the base class
        // tears down its part.
        m_pane.reset();
        m_host.reset();
        KestrelUiTest::CScreenTest::TearDown();
    }

    void MakePane()
    {
        // The mouse script test calls this once per case. Assigning a new m_host destroys the old
        // host, so the old pane has to be released before that.
        m_pane.reset();
        m_host = std::make_unique<QWidget>();
        m_host->resize(400, 320);
        m_pane = std::make_unique<Pane>(m_host.get());
        m_host->show();
        // ASSERT_TRUE returns without a value, so this helper and Play() must stay void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    }

    void Play()
    {
        // The spy is connected before the start. wait() then runs the event loop until the signal
        // comes or the time is up.
        QSignalSpy started(m_pane.get(), &Pane::SingalPreviewStarted);
        CHandle<CStream> camera = m_core.Stream("IPC-Gate", 1);
        ASSERT_FALSE(camera.IsEmpty());
        m_pane->StartPreview(camera);
        ASSERT_TRUE(started.wait(kWaitMs)) << "the camera never played";
    }

    // One drawing pass of the pane over a picture of its size, as the raster path runs it.
    void DrawPass()
    {
        // The image is never filled and nobody looks at its pixels: the callers want what the pass
        // does to the pane's texts and frames.
        QImage image(m_pane->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        CDrawWithPainter drawer(&painter, image.size());
        CVideoDrawContext context;
        // The context only points to the drawer, which in turn paints through the local painter.
        // All of them live until the call returns, and the painter is destroyed before its image.
        context.pPainter = &drawer;
        context.nWidth = image.width();
        context.nHeight = image.height();
        m_pane->DrawRectWithOpenGL(context);
    }

    void SetText(int slot, const QByteArray& bytes)
    {
        // Clearing the whole slot first leaves no tail of a longer earlier text. "Lobby" gives
        // five bytes and zeros behind them, an empty array gives a slot without text, and a text
        // of kOsdTextBytes or more fills the slot with no terminating zero.
        std::memset(m_pane->m_osdTexts[slot], 0, Pane::kOsdTextBytes);
        std::memcpy(m_pane->m_osdTexts[slot], bytes.constData(), std::min<int>(bytes.size(), Pane::kOsdTextBytes));
    }

    // Declared before m_pane so that it is destroyed after it, the same order TearDown() follows.
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<Pane> m_pane;
};

// Qt 6's own QRect rules differ; the slots keep theirs.
TEST(AreaRects, NormaliseAndContainKeepTheSlotsRules)
{
    struct Case
    {
        // Contains() is asked about this raw rectangle, not about the normalised one, so it has to
        // cope with reversed corners itself.
        QRect rect;
        QRect normalised;
        QPoint inside;
        QPoint outside;
    };
    // An axis is swapped only when right is below left - 1. From left 40, right 39 stays as it is
    // and holds no point, while right 38 is swapped to 38..40. The all-zero slot still holds its
    // one point (0, 0).
    const std::vector<Case> cases{
        {Slot(100, 50, 40, 20), Slot(40, 20, 100, 50), QPoint(100, 50), QPoint(101, 50)},
        {Slot(40, 20, 39, 50), Slot(40, 20, 39, 50), QPoint(-1, -1), QPoint(40, 30)},  // right = left - 1 stays
        {Slot(40, 20, 38, 50), Slot(38, 20, 40, 50), QPoint(38, 20), QPoint(41, 20)},
        {kEmpty, kEmpty, QPoint(0, 0), QPoint(1, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Text(c.rect));
        EXPECT_EQ(AreaRects::Normalised(c.rect), c.normalised);
        // An inside point of (-1, -1) marks a rectangle that holds no point, so there is nothing
        // to test.
        if (c.inside.x() >= 0)
        {
            EXPECT_TRUE(AreaRects::Contains(c.rect, c.inside));
        }
        EXPECT_FALSE(AreaRects::Contains(c.rect, c.outside));
    }
    // QRect() runs from (0, 0) to (-1, -1). That is the right = left - 1 case on both axes, so it
    // is not swapped into something that holds points.
    EXPECT_FALSE(AreaRects::Contains(QRect(), QPoint(0, 0))) << "a default QRect holds no point";
}

// What the editor asks of a drawer, in pane pixels.
struct CRecordingDrawer
{
    struct Line
    {
        QPoint from;
        QPoint to;
        // The width in force when the line was drawn, since a later SetLineWidth() must not change
        // lines already recorded.
        int width;
    };
    void SetColor(int r, int g, int b) { colour = QColor(r, g, b); }
    void SetLineWidth(int w) { width = w; }
    // The two trailing sizes are ignored, so the points are kept exactly as the editor passed
    // them, without scaling.
    void DrawLine(QPoint p1, QPoint p2, int, int) { lines.push_back({p1, p2, width}); }
    void DrawRect(QPoint p1, QPoint p2, int, int) { outlines.push_back({QRect(p1, p2), colour}); }
    // The corners are stored unsorted. A fill from (104, 54) to (100, 50) therefore compares equal
    // only to a rectangle reversed in the same way.
    void DrawSolidRect(QPoint p1, QPoint p2, int, int) { fills.push_back({QRect(p1, p2), colour}); }

    // Gives the x of each vertical line or the y of each horizontal one, in drawing order, so the
    // expected lists also fix that order. A line of zero length would count as vertical.
    std::vector<int> Positions(bool vertical) const
    {
        std::vector<int> at;
        for (const Line& line : lines)
        {
            if ((line.from.x() == line.to.x()) == vertical)
            {
                at.push_back(vertical ? line.from.x() : line.from.y());
            }
        }
        return at;
    }

    QColor colour;
    int width = 1;
    std::vector<Line> lines;
    std::vector<std::pair<QRect, QColor>> outlines;
    std::vector<std::pair<QRect, QColor>> fills;
};

// The tampering lattice of one slot: where its lines and its outline go, selected and not.
TEST(AreaRects, TheTamperingLatticeFollowsTheSelection)
{
    struct Case
    {
        const char* name;
        QRect slot;
        bool selected;
        std::vector<int> xs;  // vertical lines (empty: any count, see lines)
        std::vector<int> ys;
        size_t verticals;
        size_t horizontals;
        QRect outline;
        int lineWidth;
    };
    // Lines are 16 pixels apart and the far edge is left to the outline: 16 to 64 gives 16, 32,
    // 48, and the whole picture gives 352 / 16 = 22 and 288 / 16 = 18. Selection moves the lines
    // two pixels left and up; the outline grows by two at the left and top and by one at the right
    // and bottom, so (16, 32)-(64, 80) becomes (14, 30)-(65, 81).
    const std::vector<Case> cases{
        {"selected", Slot(16, 32, 64, 80), true, {14, 30, 46}, {30, 46, 62}, 3, 3, Slot(14, 30, 65, 81), 2},
        {"not_selected", Slot(16, 32, 64, 80), false, {16, 32, 48}, {32, 48, 64}, 3, 3, Slot(16, 32, 64, 80), 1},
        {"whole_picture_selected", Slot(0, 0, 352, 288), true, {}, {}, 22, 18, Slot(-2, -2, 353, 289), 2},
        {"reversed_not_selected",
         Slot(64, 80, 16, 32),
         false,
         {16, 32, 48},
         {32, 48, 64},
         3,
         3,
         Slot(16, 32, 64, 80),
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QRect areas[Pane::kAreaCount];
        for (QRect& slot : areas)
        {
            // Needed because a default QRect is not all zero, and the outline check below expects
            // exactly kEmpty from an unused slot.
            slot = kEmpty;
        }
        areas[0] = c.slot;
        int selected = c.selected ? 0 : -1;
        CAreaRectEditor editor(areas, Pane::kAreaCount, selected);
        CRecordingDrawer drawer;
        editor.Draw(drawer, CAreaRectEditor::Frame{CAreaRectEditor::Mode::Tamper, 352, 288});
        const std::vector<int> xs = drawer.Positions(true);
        const std::vector<int> ys = drawer.Positions(false);
        EXPECT_EQ(xs.size(), c.verticals);
        EXPECT_EQ(ys.size(), c.horizontals);
        // The whole-picture case leaves both lists empty and is checked by its counts alone.
        if (!c.xs.empty())
        {
            EXPECT_EQ(xs, c.xs);
            EXPECT_EQ(ys, c.ys);
        }
        for (const auto& line : drawer.lines)
        {
            EXPECT_EQ(line.width, c.lineWidth);
        }
        // Slot 0's outline, then one point for every empty slot.
        ASSERT_EQ(drawer.outlines.size(), size_t(Pane::kAreaCount));
        EXPECT_EQ(drawer.outlines[0].first, c.outline) << Text(drawer.outlines[0].first);
        EXPECT_EQ(drawer.outlines[0].second, kRed);
        EXPECT_EQ(drawer.outlines[1].first, kEmpty);
        // The tampering mode draws no filled areas, so every fill recorded here is one of the
        // eight handles.
        EXPECT_EQ(drawer.fills.size(), c.selected ? 8u : 0u) << "handles only when selected";
    }
}

// Privacy: only the first four slots, thin ones skipped; the selected one with handles outside it
// (also when it is stored reversed) and a blue outline one pixel out.
TEST(AreaRects, PrivacyAreasAreFilledAndTheSelectedOneOutlined)
{
    QRect areas[Pane::kAreaCount];
    for (QRect& slot : areas)
    {
        slot = kEmpty;
    }
    areas[0] = Slot(100, 50, 40, 20);  // reversed
    areas[1] = Slot(10, 10, 10, 40);   // one pixel wide
    areas[2] = Slot(200, 100, 260, 150);
    areas[4] = Slot(0, 0, 300, 200);  // beyond the privacy slots
    int selected = 0;
    CAreaRectEditor editor(areas, Pane::kAreaCount, selected);
    CRecordingDrawer drawer;
    editor.Draw(drawer, CAreaRectEditor::Frame{CAreaRectEditor::Mode::Privacy, 352, 288});
    ASSERT_EQ(drawer.outlines.size(), 1u);
    // The stored corners (100, 50)-(40, 20) are sorted to (40, 20)-(100, 50) and then widened by
    // one pixel on each side.
    EXPECT_EQ(drawer.outlines[0].first, Slot(39, 19, 101, 51));
    EXPECT_EQ(drawer.outlines[0].second, kBlue);
    // Eight handles, then the areas of slots 0 and 2. Slot 1 is too thin, and slot 4 is past the
    // privacy slots although it is the largest.
    ASSERT_EQ(drawer.fills.size(), 8u + 2u);
    // The top-left handle of the reversed slot lies beyond its stored left and top.
    EXPECT_EQ(drawer.fills[0].first, Slot(104, 54, 100, 50));
    EXPECT_EQ(drawer.fills[0].second, kBlue);
    // The handles come first in the list, then the areas in slot order. The fill gets the corners
    // as stored, still reversed, unlike the outline.
    EXPECT_EQ(drawer.fills[8].first, areas[0]);
    EXPECT_EQ(drawer.fills[8].second, kGrey);
    EXPECT_EQ(drawer.fills[9].first, areas[2]);
}

// Mouse scripts on the pane in modes 2 and 3. A step: 'h' hovers (moves without a button), 'p'
// moves there and presses, 'm' moves with the button held, 'r' releases.
TEST_F(PaneDrawingTest, MouseScriptsEditTheAreaSlots)
{
    struct Step
    {
        char kind;
        QPoint at;
    };
    struct Case
    {
        const char* name;
        Pane::DrawModeType mode;
        std::vector<QRect> before;
        // The selected slot's index, or -1 for none.
        int selectedBefore;
        std::vector<Step> script;
        std::vector<QRect> after;  // slots 0 on; the others stay all zero
        int selected;
        Qt::CursorShape cursor;
        // Only the two cases that end with a hover over a handle expect one to stay armed; a
        // release disarms it.
        int handle = -1;  // armed after the script
        // Handed to SetPreviewSize(): with 0 the areas are limited to 352 x 288, with 1 to 352 x
        // 240.
        int ntsc = 0;
        bool edit = true;
    };
    // A handle moves its corner by the distance dragged, not to the cursor. Handle 0 is gripped at
    // (38, 18), two pixels off the corner (40, 20); dragged to x 118 it puts the left edge at 40 +
    // 80 = 120, beyond the right edge 100, and the sorted result is 100 to 120.
    const QRect privacy = Slot(40, 20, 100, 50);
    // A move keeps the size when it hits the border. Pressed at (30, 20) and dragged 400 to the
    // right, the slot would span 410 to 460; it stops at 302 to 352, still 50 apart.
    const QRect moved = Slot(10, 10, 60, 40);
    // All privacy slots taken. A press on free space then only drops the selection, and emptying
    // slot 1 makes it the target of the next new area.
    const std::vector<QRect> four{Slot(0, 0, 20, 20), Slot(30, 0, 50, 20), Slot(60, 0, 80, 20), Slot(90, 0, 110, 20)};
    // In the tampering mode coordinates are rounded down to multiples of 16: a drag from (21, 37)
    // to (70, 90) gives (16, 32)-(64, 80). Moving (32, 32)-(96, 96) by (21, 5) gives (53,
    // 37)-(117, 101) and after rounding (48, 32)-(112, 96). A drag within one cell rounds both
    // corners to the same point, which stays in the slot but is not selected.
    const std::vector<Case> cases{
        {"privacy_reversed_drag_is_normalised_and_selected",
         Pane::DRAW_PRIVACY,
         {},
         -1,
         {{'p', {100, 50}}, {'m', {40, 20}}, {'r', {40, 20}}},
         {privacy},
         0,
         Qt::ArrowCursor},
        {"privacy_with_four_valid_slots_starts_nothing",
         Pane::DRAW_PRIVACY,
         four,
         2,
         {{'p', {200, 200}}, {'m', {250, 250}}, {'r', {250, 250}}},
         four,
         -1,
         Qt::ArrowCursor},
        {"privacy_fourth_slot_goes_into_the_first_free_one",
         Pane::DRAW_PRIVACY,
         {four[0], kEmpty, four[2], four[3]},
         -1,
         {{'p', {200, 200}}, {'m', {250, 230}}, {'r', {250, 230}}},
         {four[0], Slot(200, 200, 250, 230), four[2], four[3]},
         1,
         Qt::ArrowCursor},
        {"privacy_hover_on_handle_0_arms_it",
         Pane::DRAW_PRIVACY,
         {privacy},
         0,
         {{'h', {38, 18}}},
         {privacy},
         0,
         Qt::SizeFDiagCursor,
         0},
        {"privacy_hover_on_the_right_middle_handle",
         Pane::DRAW_PRIVACY,
         {privacy},
         0,
         {{'h', {102, 35}}},
         {privacy},
         0,
         Qt::SizeHorCursor,
         6},
        {"privacy_handle_0_past_the_right_edge_is_normalised",
         Pane::DRAW_PRIVACY,
         {privacy},
         0,
         {{'h', {38, 18}}, {'p', {38, 18}}, {'m', {118, 18}}, {'r', {118, 18}}},
         {Slot(100, 20, 120, 50)},
         0,
         Qt::SizeFDiagCursor},
        {"privacy_handle_3_beyond_the_corner_stops_at_w_h",
         Pane::DRAW_PRIVACY,
         {privacy},
         0,
         {{'h', {101, 51}}, {'p', {101, 51}}, {'m', {500, 400}}, {'r', {500, 400}}},
         {Slot(40, 20, 352, 288)},
         0,
         Qt::SizeFDiagCursor},
        {"ntsc_handle_3_stops_at_240",
         Pane::DRAW_PRIVACY,
         {privacy},
         0,
         {{'h', {101, 51}}, {'p', {101, 51}}, {'m', {500, 400}}, {'r', {500, 400}}},
         {Slot(40, 20, 352, 240)},
         0,
         Qt::SizeFDiagCursor,
         -1,
         1},
        {"privacy_move_left_stops_at_0",
         Pane::DRAW_PRIVACY,
         {moved},
         -1,
         {{'p', {30, 20}}, {'m', {0, 20}}, {'r', {0, 20}}},
         {Slot(0, 10, 50, 40)},
         0,
         Qt::OpenHandCursor},
        {"privacy_move_right_stops_at_w",
         Pane::DRAW_PRIVACY,
         {moved},
         -1,
         {{'p', {30, 20}}, {'m', {430, 20}}, {'r', {430, 20}}},
         {Slot(302, 10, 352, 40)},
         0,
         Qt::OpenHandCursor},
        {"privacy_hover_over_a_slot_shows_the_open_hand",
         Pane::DRAW_PRIVACY,
         {moved},
         -1,
         {{'h', {30, 20}}},
         {moved},
         -1,
         Qt::OpenHandCursor},
        {"privacy_a_thin_selected_slot_is_dropped_on_hover",
         Pane::DRAW_PRIVACY,
         {Slot(10, 10, 10, 40)},
         0,
         {{'h', {200, 200}}},
         {Slot(10, 10, 10, 40)},
         -1,
         Qt::ArrowCursor},
        {"tamper_draw_snaps_to_the_lattice",
         Pane::DRAW_TAMPER,
         {},
         -1,
         {{'p', {21, 37}}, {'m', {70, 90}}, {'r', {70, 90}}},
         {Slot(16, 32, 64, 80)},
         0,
         Qt::ArrowCursor},
        {"tamper_press_and_release_within_one_cell_leaves_nothing",
         Pane::DRAW_TAMPER,
         {},
         -1,
         {{'p', {21, 37}}, {'m', {30, 40}}, {'r', {30, 40}}},
         {Slot(16, 32, 16, 32)},
         -1,
         Qt::ArrowCursor},
        {"tamper_click_leaves_nothing",
         Pane::DRAW_TAMPER,
         {},
         -1,
         {{'p', {21, 37}}, {'r', {21, 37}}},
         {Slot(16, 32, 16, 32)},
         -1,
         Qt::ArrowCursor},
        {"tamper_with_one_valid_slot_free_space_starts_nothing",
         Pane::DRAW_TAMPER,
         {Slot(32, 32, 96, 96)},
         0,
         {{'p', {200, 200}}, {'m', {260, 260}}, {'r', {260, 260}}},
         {Slot(32, 32, 96, 96)},
         -1,
         Qt::ArrowCursor},
        {"tamper_press_inside_moves_and_snaps",
         Pane::DRAW_TAMPER,
         {Slot(32, 32, 96, 96)},
         -1,
         {{'p', {40, 40}}, {'m', {61, 45}}, {'r', {61, 45}}},
         {Slot(48, 32, 112, 96)},
         0,
         Qt::OpenHandCursor},
        {"tamper_move_right_snaps_at_release",
         Pane::DRAW_TAMPER,
         {moved},
         -1,
         {{'p', {30, 20}}, {'m', {430, 20}}, {'r', {430, 20}}},
         {Slot(288, 0, 352, 32)},
         0,
         Qt::OpenHandCursor},
        {"tamper_resize_snaps_at_release",
         Pane::DRAW_TAMPER,
         {Slot(16, 32, 64, 80)},
         0,
         {{'h', {65, 81}}, {'p', {65, 81}}, {'m', {90, 100}}, {'r', {90, 100}}},
         {Slot(16, 32, 80, 96)},
         0,
         Qt::SizeFDiagCursor},
        {"without_editing_nothing_changes",
         Pane::DRAW_PRIVACY,
         {moved},
         -1,
         {{'p', {30, 20}}, {'m', {200, 20}}, {'r', {200, 20}}, {'p', {150, 150}}, {'m', {200, 200}}, {'r', {200, 200}}},
         {moved},
         -1,
         Qt::ArrowCursor,
         -1,
         0,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new pane for each case, so that no slot, selection, cursor or armed handle carries
        // over from the one before.
        MakePane();
        m_pane->SetPreviewSize(c.ntsc);
        m_pane->SetRegisterDrawFun(c.mode);
        m_pane->m_bEditEnabled = c.edit;
        for (size_t i = 0; i < c.before.size(); ++i)
        {
            m_pane->m_areaRects[i] = c.before[i];
        }
        m_pane->m_nSelectedArea = c.selectedBefore;
        // No case expects the cross, so a matching shape at the end proves that the pane set the
        // cursor itself.
        m_pane->setCursor(Qt::CrossCursor);
        for (const Step& step : c.script)
        {
            // A real mouse arrives before it presses. The hover lets the pane choose the handle or
            // the hand cursor first, as it would in use.
            if (step.kind == 'h' || step.kind == 'p')
            {
                Hover(m_pane.get(), step.at);
            }
            if (step.kind == 'm')
            {
                // In the scripts an 'm' always follows a 'p', so the button is down and QTest
                // sends a move event to the pane.
                QTest::mouseMove(m_pane.get(), step.at);
            }
            else if (step.kind == 'p')
            {
                QTest::mousePress(m_pane.get(), Qt::LeftButton, Qt::NoModifier, step.at);
            }
            else if (step.kind == 'r')
            {
                QTest::mouseRelease(m_pane.get(), Qt::LeftButton, Qt::NoModifier, step.at);
            }
        }
        for (int i = 0; i < Pane::kAreaCount; ++i)
        {
            // Slots past the end of the list must still be all zero, which also catches an area
            // written into the wrong slot.
            const QRect expected = i < int(c.after.size()) ? c.after[i] : kEmpty;
            EXPECT_EQ(m_pane->m_areaRects[i], expected)
                << "slot " << i << " " << Text(m_pane->m_areaRects[i]) << " expected " << Text(expected);
        }
        EXPECT_EQ(m_pane->m_nSelectedArea, c.selected);
        EXPECT_EQ(m_pane->cursor().shape(), c.cursor);
        const CAreaRectEditor& editor = m_pane->AreaEditor();
        EXPECT_EQ(editor.Handle(), c.handle);
        // Whatever the script did, no drawing, resizing or moving may remain in progress after it.
        EXPECT_FALSE(editor.IsDrawingNew());
        EXPECT_FALSE(editor.IsResizing());
        EXPECT_EQ(editor.MoveIndex(), -1);
    }
}

// Over the playing camera: the tampering slot with its lattice, selected and not, and the privacy
// slots filled grey, the selected one outlined blue with its handles.
TEST_F(PaneDrawingTest, TheAreasAreDrawnOverThePlayingCamera)
{
    MakePane();
    Play();
    ASSERT_TRUE(m_pane->SetRegisterDrawFun(Pane::DRAW_TAMPER));
    m_pane->m_areaRects[0] = Slot(16, 32, 64, 80);
    m_pane->m_nSelectedArea = 0;
    // Optional: when the variable names a directory, each checked picture is also saved there. No
    // expectation depends on it.
    const QByteArray shots = qgetenv("KESTREL_SCREENSHOT_DIR");
    struct Probe
    {
        QPoint at;
        QColor colour;
        bool expected;
    };
    // The lambda returns nothing because the ASSERT inside it needs a void function; a missing
    // picture ends this check before any pixel is read.
    const auto check = [&](const char* name, const std::vector<Probe>& probes) {
        SCOPED_TRACE(name);
        const QImage image = PaneTest::PaneRaster(*m_pane, std::chrono::milliseconds(kWaitMs));
        ASSERT_FALSE(image.isNull()) << "no picture";
        if (!shots.isEmpty())
        {
            image.save(QString::fromLocal8Bit(shots) + QStringLiteral("/PaneAreas-%1.png").arg(QLatin1String(name)));
        }
        for (const Probe& probe : probes)
        {
            // Comparing with the expected flag lets one list hold both colours that must be there
            // and colours that must not.
            EXPECT_EQ(ColourNear(image, probe.at, probe.colour), probe.expected)
                << probe.at.x() << "," << probe.at.y() << " is " << image.pixelColor(probe.at).name().toStdString();
        }
    };
    // Selected: outline (14, 30)-(65, 81), lattice 2 pixels wide at x 14, 30, 46 and y 30, 46, 62.
    check("tamper-selected", {{{14, 55}, kRed, true},
                              {{65, 55}, kRed, true},
                              {{40, 81}, kRed, true},
                              {{30, 55}, kRed, true},
                              {{46, 55}, kRed, true},
                              {{22, 46}, kRed, true},
                              {{22, 62}, kRed, true},
                              {{12, 28}, kBlue, true},
                              {{22, 38}, kRed, false}});
    // Only the selection changes here. The next picture must lose the blue handle at (12, 28) and
    // have its lines back on the slot's own coordinates.
    m_pane->m_nSelectedArea = -1;
    // Not selected: outline (16, 32)-(64, 80), lines at x 16, 32, 48 and y 32, 48, 64.
    check("tamper", {{{16, 55}, kRed, true},
                     {{32, 55}, kRed, true},
                     {{48, 55}, kRed, true},
                     {{64, 55}, kRed, true},
                     {{22, 48}, kRed, true},
                     {{22, 40}, kRed, false},
                     {{12, 28}, kBlue, false}});

    // Both modes use the same slot array, so the tampering area in slot 0 is overwritten below
    // before the next picture.
    ASSERT_TRUE(m_pane->SetRegisterDrawFun(Pane::DRAW_PRIVACY));
    m_pane->m_areaRects[0] = Slot(40, 20, 100, 50);
    m_pane->m_areaRects[1] = Slot(120, 100, 180, 150);
    m_pane->m_nSelectedArea = 0;
    // (70, 35) and (150, 125) are the centres of the two areas. x 39 and 101 lie on the blue
    // outline one pixel outside slot 0, and (37, 17) on its top-left handle. (119, 125) is the
    // same distance from slot 1, which is not selected and so has no outline.
    check("privacy", {{{70, 35}, kGrey, true},
                      {{150, 125}, kGrey, true},
                      {{39, 35}, kBlue, true},
                      {{101, 35}, kBlue, true},
                      {{37, 17}, kBlue, true},
                      {{119, 125}, kBlue, false},
                      {{110, 75}, kGrey, false}});
    // Play() is called in this test alone, and the pane is closed here before TearDown() deletes
    // it.
    m_pane->OnClose();
}

// Frames follow the slots: placed at the pane pixel in screen coordinates, shown by their flag
// when they have text, hidden by any other mode; texts shown whole and as plain text.
TEST_F(PaneDrawingTest, TheOsdFramesArePlacedAndShownByTheirFlags)
{
    MakePane();
    // Ending the OSD mode before it ever began must cope with frames that do not exist yet, and
    // must not create them.
    m_pane->EndDrawOSD();
    EXPECT_TRUE(m_pane->OsdSuspended());
    for (int i = 0; i < Pane::kOsdCount; ++i)
    {
        EXPECT_EQ(m_pane->OsdFrame(i), nullptr) << "EndDrawOSD before any BeginDrawOSD made frame " << i;
    }

    // Fills the slot to its last byte, leaving no terminating zero: the text has to be read by the
    // slot's size.
    const QByteArray full(Pane::kOsdTextBytes, 'W');
    SetText(2, full);
    SetText(3, "<b>Gate</b>");  // right after slot 2's last byte, so reading past it shows
    SetText(4, "Lobby");
    SetText(5, "Door");
    m_pane->m_osdRects[3] = QRect(50, 28, 1, 1);
    m_pane->m_osdRects[4] = QRect(0, 200, 1, 1);
    // Flag and text are both needed: slot 3 has both, slot 4 has text but no flag, and slot 0 gets
    // no text at all.
    m_pane->SetRectDisplay(3, true);
    m_pane->SetRectDisplay(4, false);
    m_pane->SetRectDisplay(5, true);
    m_pane->SetRegisterDrawFun(Pane::DRAW_OSD);
    EXPECT_FALSE(m_pane->OsdSuspended());

    for (int i = 0; i < Pane::kOsdCount; ++i)
    {
        // Frames are made for all slots, shown or not. The ASSERT guards the pointers used below.
        ASSERT_NE(m_pane->OsdFrame(i), nullptr) << i;
    }
    CTextFrame* frame3 = m_pane->OsdFrame(3);
    EXPECT_TRUE(frame3->isVisible());
    EXPECT_FALSE(m_pane->OsdFrame(4)->isVisible());
    EXPECT_TRUE(m_pane->OsdFrame(5)->isVisible());
    EXPECT_FALSE(m_pane->OsdFrame(0)->isVisible()) << "a slot without text";
    EXPECT_EQ(frame3->pos(), m_pane->mapToGlobal(QPoint(50, 28)));
    EXPECT_EQ(m_pane->OsdFrame(4)->pos(), m_pane->mapToGlobal(QPoint(0, 200)));
    EXPECT_EQ(frame3->Border(), QRect(m_pane->mapToGlobal(QPoint(0, 0)), m_pane->mapToGlobal(QPoint(352, 288))));
    EXPECT_EQ(frame3->GetShowText(), QStringLiteral("<b>Gate</b>"));
    // As rich text the label would swallow the tags and show only a bold "Gate".
    EXPECT_EQ(frame3->TextLabel()->textFormat(), Qt::PlainText);

    CTextFrame* frame2 = m_pane->OsdFrame(2);
    EXPECT_EQ(frame2->GetShowText(), QString::fromLatin1(full));
    const QFontMetrics metrics(CTextFrame::GetTextFont());
    // The frame must be at least eight pixels wider than its text, measured in the frame's own
    // font.
    EXPECT_GE(frame2->width(), metrics.horizontalAdvance(QString::fromLatin1(full)) + 8) << "cut text";

    // A slot that lost its text keeps its frame's visibility; another mode hides all.
    SetText(5, "");
    // Slot 5 now has neither text nor flag, yet its frame stays visible: the flag is not applied
    // to a slot without text.
    m_pane->SetRectDisplay(5, false);
    m_pane->SetRegisterDrawFun(Pane::DRAW_OSD);
    EXPECT_TRUE(m_pane->OsdFrame(5)->isVisible());
    m_pane->SetRegisterDrawFun(Pane::DRAW_PRIVACY);
    EXPECT_TRUE(m_pane->OsdSuspended());
    for (int i = 0; i < Pane::kOsdCount; ++i)
    {
        EXPECT_FALSE(m_pane->OsdFrame(i)->isVisible()) << i;
    }
}

// A frame dragged with the mouse: held, the drawing pass leaves the time text and the frames alone;
// dropped, its pane pixel is stored and the next pass writes the time again.
TEST_F(PaneDrawingTest, ADraggedFrameIsStoredWhereItIsDroppedAndHoldsTheTimeRefresh)
{
    MakePane();
    SetText(0, "Gate");
    // A single control character makes slot 9 count as having text, so its frame is shown, and it
    // is easy to tell from a written time.
    SetText(9, QByteArray(1, '\x01'));
    m_pane->m_osdRects[0] = QRect(10, 10, 1, 1);
    m_pane->m_osdRects[9] = QRect(200, 250, 1, 1);
    m_pane->SetRectDisplay(0, true);
    m_pane->SetRectDisplay(9, true);
    m_pane->SetRegisterDrawFun(Pane::DRAW_OSD);
    CTextFrame* frame = m_pane->OsdFrame(0);
    ASSERT_NE(frame, nullptr);
    // The frame is a window of its own and must be on the screen before it gets mouse events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QSignalSpy refreshed(m_pane.get(), &Pane::SignalGetTimeOK);

    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(m_pane->OsdSuspended());
    EXPECT_EQ(m_pane->cursor().shape(), Qt::ClosedHandCursor);
    // The point is relative to the frame, which was gripped at (2, 2): the frame moves by (20,
    // 30), from pane pixel (10, 10) to (30, 40).
    QTest::mouseMove(frame, QPoint(22, 32));
    DrawPass();
    // Delivers whatever the pass may have queued. Without this the zero count and the unmoved
    // frame below could merely mean that a refresh was still waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_EQ(QByteArray(m_pane->m_osdTexts[9]), QByteArray(1, '\x01')) << "time written while a frame is held";
    EXPECT_EQ(frame->pos(), m_pane->mapToGlobal(QPoint(30, 40))) << "the held frame was pulled back";
    // The cursor is now at (2, 2) of the moved frame.
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(m_pane->OsdSuspended());
    EXPECT_EQ(m_pane->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(m_pane->m_osdRects[0].topLeft(), QPoint(30, 40));

    // Taken before and after the pass, because the second may change in between.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    DrawPass();
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(refreshed.count(), 1);
    // Built with an explicit length, so it holds the whole slot with its trailing zeros and not
    // just the text up to the first one.
    const QByteArray time(m_pane->m_osdTexts[9], Pane::kOsdTextBytes);
    // "yyyy-MM-dd HH:mm:ss" is 19 characters long: ten for the date, one space, eight for the
    // time.
    const QString text = QString::fromLatin1(time.left(19));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")).match(text).hasMatch())
        << text.toStdString();
    // With fixed widths and the largest unit first, comparing the strings compares the times.
    EXPECT_TRUE(before <= text && text <= after) << text.toStdString();
    EXPECT_EQ(time.mid(19), QByteArray(Pane::kOsdTextBytes - 19, '\0'));
    // The refresh reaches the frames after the pass, queued.
    EXPECT_EQ(m_pane->OsdFrame(9)->GetShowText(), QString(QChar(1)));
    // Runs the event loop, which the queued refresh needs in order to arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pane->OsdFrame(9)->GetShowText() == text; }, kWaitMs));
    // The refresh also places the frames from their slots, so this frame stays put only because
    // the drop stored its new position.
    EXPECT_EQ(frame->pos(), m_pane->mapToGlobal(QPoint(30, 40)));

    // A report of no slot only resumes.
    m_pane->OnOSDMousePressed();
    // The press above suspends the drawing, so the resume can be seen. Index 12 belongs to no slot
    // and its position must not be stored anywhere.
    m_pane->OnOSDMouseRelease(12, m_pane->mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(m_pane->OsdSuspended());
    EXPECT_EQ(m_pane->m_osdRects[0].topLeft(), QPoint(30, 40));
}
}  // namespace
