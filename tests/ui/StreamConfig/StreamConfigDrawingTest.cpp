// The drawing over the settings preview against the emulator: the controls, slider range, edit
// flag and mode per page and box, the blocks handed to the pane, the privacy box, the draw-mode
// combo and the drawing buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSignalBlocker>
#include <QToolButton>
#include <QtTest/QTest>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "CutTextCheck.h"
#include "DevSimConfig.h"
#include "StreamConfig.h"
#include "StreamConfigCutTexts.h"
#include "StreamConfigDrawingRules.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "StreamPreviewWnd.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
const std::string kYard = "IPC-Yard-PTZ";

QRect Coords(int left, int top, int right, int bottom)
{
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

class DrawingFixture : public CStreamConfigTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        const bool ntsc = Ntsc();
        options.configure = [ntsc](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == kYard)
                {
                    device.ntsc = ntsc;
                }
            }
        };
        return options;
    }
    virtual bool Ntsc() const { return false; }
    void SetUp() override
    {
        CStreamConfigTest::SetUp();
        // The cases change working blocks; leaving a page drops those edits.
        AnswerQuestions(0);
    }

    CStreamPreviewWnd* Pane() { return View()->PreviewWnd(); }
    QCheckBox* BoxOf(int page)
    {
        auto& form = View()->Form();
        return page == PageDisplay  ? form.m_pcheckBox_Tampering
               : page == PageMotion ? form.m_pcheckBox_Motion
                                    : form.m_pcheckBox_Cover;
    }

    // The camera on the page with the preview playing, the page's box and the draw-mode combo set
    // as given, and the set-up run again over the state.
    void Open(int page, bool ticked, int drawModeData = kDrawPrivacyData)
    {
        ASSERT_TRUE(Show(Camera(kYard)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Pane()->IsPreviewing(); }, 20000));
        ClickPage(page);
        ASSERT_EQ(View()->CurrentPage(), page);
        if (page >= PageDisplay && page <= PageTampering)
        {
            QSignalBlocker blocker(BoxOf(page));
            BoxOf(page)->setChecked(ticked);
        }
        QComboBox* combo = View()->Form().m_pcomboBox_DrawMode;
        {
            QSignalBlocker blocker(combo);
            combo->setCurrentIndex(combo->findData(drawModeData));
        }
        Reinit();
    }
    // The set-up of the current page over the working blocks as the test left them.
    void Reinit() { View()->OnTamperingCheckStateChanged(); }
    CStreamConfig::DrawingBlocks Blocks() { return View()->DrawingWorkingBlocks(); }

    // Combo, sensitivity (label and slider), whole, delete, delete all: '1' shown.
    std::string Shown()
    {
        auto& form = View()->Form();
        EXPECT_EQ(form.m_plabel_Sensitivity->isHidden(), form.m_pSlider_Sensitivity->isHidden());
        std::string shown;
        for (QWidget* control :
             std::initializer_list<QWidget*>{form.m_pcomboBox_DrawMode, form.m_pSlider_Sensitivity, form.m_pbtnWhole,
                                             form.m_pbtnDelete, form.m_pbtnDeleteAll})
        {
            shown += control->isHidden() ? '0' : '1';
        }
        return shown;
    }
};

struct ModeCase
{
    const char* name;
    int page;
    bool ticked;
    int drawModeData;
    const char* shown;
    int minimum;  // the slider range, where the page sets one
    int maximum;
    bool edit;
    CStreamPreviewWnd::DrawModeType mode;
};

void PrintTo(const ModeCase& row, std::ostream* out)
{
    *out << row.name;
}

class DrawingModeTest : public DrawingFixture, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(DrawingModeTest, PageAndBoxSetControlsRangeEditingAndMode)
{
    const ModeCase& row = GetParam();
    Open(row.page, row.ticked, row.drawModeData);
    ASSERT_FALSE(HasFatalFailure());
    auto& form = View()->Form();
    EXPECT_EQ(Shown(), row.shown);
    if (row.minimum != row.maximum)
    {
        EXPECT_EQ(form.m_pSlider_Sensitivity->minimum(), row.minimum);
        EXPECT_EQ(form.m_pSlider_Sensitivity->maximum(), row.maximum);
    }
    EXPECT_EQ(Pane()->m_bEditEnabled, row.edit);
    EXPECT_EQ(Pane()->DrawMode(), row.mode);
    if (row.page == PageDisplay && !row.ticked)
    {
        EXPECT_EQ(form.m_pcomboBox_DrawMode->currentData().toInt(), kDrawTextData);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DrawingModeTest,
    ::testing::Values(
        ModeCase{"display_privacy", PageDisplay, true, 0, "10011", 0, 0, true, CStreamPreviewWnd::DRAW_PRIVACY},
        ModeCase{"display_text", PageDisplay, true, 1, "10000", 0, 0, true, CStreamPreviewWnd::DRAW_OSD},
        ModeCase{"display_unticked", PageDisplay, false, 0, "00000", 0, 0, true, CStreamPreviewWnd::DRAW_OSD},
        ModeCase{"motion_ticked", PageMotion, true, 0, "01101", -1, 5, true, CStreamPreviewWnd::DRAW_MOTION},
        ModeCase{"motion_unticked", PageMotion, false, 0, "00000", -1, 5, false, CStreamPreviewWnd::DRAW_MOTION},
        ModeCase{"tampering_ticked", PageTampering, true, 0, "01110", 1, 3, true, CStreamPreviewWnd::DRAW_TAMPER},
        ModeCase{"tampering_unticked", PageTampering, false, 0, "00000", 1, 3, false, CStreamPreviewWnd::DRAW_TAMPER},
        ModeCase{"video_loss", PageVideoLoss, true, 0, "00000", 0, 0, true, CStreamPreviewWnd::DRAW_NONE},
        ModeCase{"picture", PagePicture, true, 1, "00000", 0, 0, true, CStreamPreviewWnd::DRAW_NONE}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

class DrawingViewTest : public DrawingFixture
{
};

TEST_F(DrawingViewTest, SliderAndLabelShowTheSensitivityOfThePage)
{
    struct Row
    {
        int page;
        std::function<void(CStreamConfig::DrawingBlocks&)> set;
        int value;
        const char* label;
    };
    const Row rows[] = {
        {PageMotion, [](CStreamConfig::DrawingBlocks& b) { b.motion.byMotionSensitive = 255; }, -1, "Sensitivity(-1) "},
        {PageMotion, [](CStreamConfig::DrawingBlocks& b) { b.motion.byMotionSensitive = 4; }, 4, "Sensitivity(4) "},
        {PageTampering, [](CStreamConfig::DrawingBlocks& b) { b.cover.dwEnableHideAlarm = 0; }, 1, "Sensitivity(1) "},
        {PageTampering, [](CStreamConfig::DrawingBlocks& b) { b.cover.dwEnableHideAlarm = 3; }, 3, "Sensitivity(3) "},
    };
    auto& form = View()->Form();
    for (const Row& row : rows)
    {
        Open(row.page, true);
        ASSERT_FALSE(HasFatalFailure());
        form.m_pSlider_Sensitivity->setValue(2);
        CStreamConfig::DrawingBlocks blocks = Blocks();
        row.set(blocks);
        Reinit();
        EXPECT_EQ(form.m_pSlider_Sensitivity->value(), row.value) << row.label;
        EXPECT_EQ(form.m_plabel_Sensitivity->text().toStdString(), row.label);
    }
}

TEST_F(DrawingViewTest, BlocksReachThePaneHalved)
{
    Open(PageDisplay, true, kDrawPrivacyData);
    ASSERT_FALSE(HasFatalFailure());
    CStreamConfig::DrawingBlocks blocks = Blocks();
    SetPrivacyArea(blocks.privacy, 0, {704, 576, 0, 0});
    SetPrivacyArea(blocks.privacy, 1, {100, 50, 200, 101});
    SetPrivacyArea(blocks.privacy, 2, {});
    SetPrivacyArea(blocks.privacy, 3, {});
    NET_KX_SHOWSTRINGINFO& shown = blocks.showString.struStringInfo[0];
    shown.wShowString = 1;
    shown.wShowStringTopLeftX = 101;
    shown.wShowStringTopLeftY = 57;
    std::memset(shown.sString, 0, sizeof shown.sString);
    std::memcpy(shown.sString, "Gate", 4);
    NET_KX_SHOWSTRINGINFO& flagTwo = blocks.showString.struStringInfo[1];
    flagTwo.wShowString = 2;
    flagTwo.wShowStringTopLeftX = 300;
    std::memcpy(flagTwo.sString, "two", 3);
    for (int line = 2; line < NET_KX_MAX_STRINGNUM_V30; ++line)
    {
        blocks.showString.struStringInfo[line].wShowString = 0;
    }
    blocks.osd.dwShowChanName = 1;
    blocks.osd.wShowNameTopLeftX = 20;
    blocks.osd.wShowNameTopLeftY = 41;
    blocks.osd.dwShowOsd = 0;
    CStreamPreviewWnd* pane = Pane();
    pane->m_areaRects[7] = Coords(1, 2, 3, 4);
    std::memcpy(pane->m_osdTexts[1], "old", 3);
    // No frame was moved by hand (a moved frame keeps its place over the blocks), but line 2 had one.
    std::fill(std::begin(pane->m_osdRects), std::end(pane->m_osdRects), QRect());
    pane->m_osdRects[1] = Coords(5, 6, 7, 8);
    Reinit();

    EXPECT_EQ(pane->m_areaRects[0], Coords(352, 288, 352, 288));
    EXPECT_EQ(pane->m_areaRects[1], Coords(50, 25, 150, 75));
    EXPECT_EQ(pane->m_areaRects[2], Coords(0, 0, 0, 0));
    EXPECT_EQ(pane->m_areaRects[7], Coords(0, 0, 0, 0));
    EXPECT_EQ(pane->m_osdRects[0].topLeft(), QPoint(50, 28));
    EXPECT_EQ(std::string(pane->m_osdTexts[0]), "Gate");
    EXPECT_TRUE(pane->OsdDisplay(0));
    EXPECT_FALSE(pane->OsdDisplay(1)) << "show flag 2";
    EXPECT_TRUE(pane->m_osdRects[1].isNull()) << "a frame not shown has no position";
    EXPECT_EQ(pane->m_osdTexts[1][0], 0);
    EXPECT_TRUE(pane->OsdDisplay(8));
    EXPECT_EQ(pane->m_osdRects[8].topLeft(), QPoint(10, 20));
    EXPECT_FALSE(pane->OsdDisplay(9));
    EXPECT_TRUE(pane->m_osdRects[9].isNull());

    // The tampering area, likewise, in rectangle 0 alone.
    ClickPage(PageTampering);
    {
        QSignalBlocker blocker(BoxOf(PageTampering));
        BoxOf(PageTampering)->setChecked(true);
    }
    SetTamperArea(Blocks().cover, {64, 32, 641, 481});
    pane->m_areaRects[1] = Coords(1, 2, 3, 4);
    Reinit();
    EXPECT_EQ(pane->m_areaRects[0], Coords(32, 16, 352, 256));
    EXPECT_EQ(pane->m_areaRects[1], Coords(0, 0, 0, 0));
    EXPECT_EQ(pane->DrawMode(), CStreamPreviewWnd::DRAW_TAMPER);
}

TEST_F(DrawingViewTest, UntickingThePrivacyBoxGoesToTextFramesAndClearsTheMasks)
{
    Open(PageDisplay, true, kDrawPrivacyData);
    ASSERT_FALSE(HasFatalFailure());
    auto& form = View()->Form();
    Blocks().privacy.dwEnableHide = 1;
    SetPrivacyArea(Blocks().privacy, 2, {10, 10, 100, 100});
    Reinit();
    ASSERT_EQ(Pane()->m_areaRects[2], Coords(5, 5, 55, 55));

    form.m_pcheckBox_Tampering->setChecked(false);
    EXPECT_EQ(form.m_pcomboBox_DrawMode->currentData().toInt(), kDrawTextData);
    EXPECT_EQ(Shown(), "00000");
    EXPECT_EQ(PrivacyArea(Blocks().privacy, 2), DeviceArea{});
    EXPECT_EQ(Blocks().privacy.dwEnableHide, 1) << "the leading field stays";
    EXPECT_EQ(Pane()->m_areaRects[2], Coords(0, 0, 0, 0));
    EXPECT_EQ(Pane()->DrawMode(), CStreamPreviewWnd::DRAW_OSD);
    EXPECT_TRUE(Pane()->m_bEditEnabled) << "the text frames still move";

    // Ticked again the combo stays on the text frames; choosing the privacy zones brings their tools.
    form.m_pcheckBox_Tampering->setChecked(true);
    EXPECT_EQ(Shown(), "10000");
    form.m_pcomboBox_DrawMode->setCurrentIndex(form.m_pcomboBox_DrawMode->findData(kDrawPrivacyData));
    EXPECT_EQ(Shown(), "10011");
    EXPECT_EQ(Pane()->DrawMode(), CStreamPreviewWnd::DRAW_PRIVACY);
}

TEST_F(DrawingViewTest, ModeWaitsForThePreviewWhileControlsFollowThePage)
{
    Open(PageDisplay, true, kDrawPrivacyData);
    ASSERT_FALSE(HasFatalFailure());
    CStreamPreviewWnd* pane = Pane();
    pane->StopPreview();
    ASSERT_TRUE(QTest::qWaitFor([pane] { return !pane->IsPreviewing(); }, 20000));
    ClickPage(PageMotion);
    // The controls follow the page (and its box as the page shows it), the mode waits.
    EXPECT_EQ(Shown(), BoxOf(PageMotion)->isChecked() ? "01101" : "00000");
    {
        QSignalBlocker blocker(BoxOf(PageMotion));
        BoxOf(PageMotion)->setChecked(true);
    }
    Reinit();
    EXPECT_EQ(Shown(), "01101");
    EXPECT_EQ(pane->DrawMode(), CStreamPreviewWnd::DRAW_PRIVACY) << "not applied without a picture";
    CHandle<CStream> camera = Camera(kYard);
    pane->StartPreview(camera);
    EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->DrawMode() == CStreamPreviewWnd::DRAW_MOTION; }, 20000));
}

class DrawingGridTest : public DrawingFixture, public ::testing::WithParamInterface<bool>
{
protected:
    bool Ntsc() const override { return GetParam(); }
};

TEST_P(DrawingGridTest, CellsComeFromTheFirstRowsOf96Bytes)
{
    const int rows = GetParam() ? 15 : 18;
    Open(PageMotion, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(View()->MotionGridRows(), rows);
    NET_KX_MOTION_V30& motion = Blocks().motion;
    std::memset(motion.byMotionScope, 0, sizeof motion.byMotionScope);
    motion.byMotionScope[0][21] = 1;
    motion.byMotionScope[0][22] = 1;  // beyond the grid's 22 columns
    motion.byMotionScope[14][0] = 1;
    motion.byMotionScope[17][5] = 1;  // a PAL row only
    Reinit();
    QVector<bool> cells;
    Pane()->GetMotionCellInfo(cells);
    ASSERT_EQ(cells.size(), rows * 22);
    std::vector<int> marked;
    for (int i = 0; i < cells.size(); ++i)
    {
        if (cells[i])
        {
            marked.push_back(i);
        }
    }
    std::vector<int> expected{21, 14 * 22};
    if (rows == 18)
    {
        expected.push_back(17 * 22 + 5);
    }
    EXPECT_EQ(marked, expected);
}

INSTANTIATE_TEST_SUITE_P(Standards, DrawingGridTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "ntsc" : "pal"; });

enum class Button
{
    Whole,
    Delete,
    DeleteAll,
};

struct ReactionCase
{
    const char* name;
    bool ntsc;
    int page;
    Button button;
    bool playing;
    int selected;  // the pane's selection before the click
    std::function<void(CStreamPreviewWnd*)> check;
};

void PrintTo(const ReactionCase& row, std::ostream* out)
{
    *out << row.name;
}

int MarkedCells(CStreamPreviewWnd* pane)
{
    QVector<bool> cells;
    pane->GetMotionCellInfo(cells);
    return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

class DrawingButtonTest : public DrawingFixture, public ::testing::WithParamInterface<ReactionCase>
{
protected:
    bool Ntsc() const override { return GetParam().ntsc; }
};

TEST_P(DrawingButtonTest, ButtonsEditCellsOrRectanglesOfTheLivePicture)
{
    const ReactionCase& row = GetParam();
    Open(row.page, true);
    ASSERT_FALSE(HasFatalFailure());
    CStreamPreviewWnd* pane = Pane();
    // Every case starts from three cells and two rectangles, rectangle 1 maybe selected.
    QVector<bool> cells(View()->MotionGridRows() * 22, false);
    cells[0] = cells[5] = cells[30] = true;
    pane->SetMotionCellInfo(cells);
    for (QRect& rect : pane->m_areaRects)
    {
        rect = Coords(0, 0, 0, 0);
    }
    pane->m_areaRects[0] = Coords(10, 10, 40, 40);
    pane->m_areaRects[1] = Coords(50, 60, 70, 80);
    pane->m_nSelectedArea = row.selected;
    if (!row.playing)
    {
        pane->StopPreview();
        ASSERT_TRUE(QTest::qWaitFor([pane] { return !pane->IsPreviewing(); }, 20000));
    }
    auto& form = View()->Form();
    QToolButton* button = row.button == Button::Whole    ? form.m_pbtnWhole
                          : row.button == Button::Delete ? form.m_pbtnDelete
                                                         : form.m_pbtnDeleteAll;
    ASSERT_TRUE(button->isVisible()) << "the page offers the button";
    QTest::mouseClick(button, Qt::LeftButton);
    row.check(pane);
}

void Untouched(CStreamPreviewWnd* pane)
{
    EXPECT_EQ(MarkedCells(pane), 3);
    EXPECT_EQ(pane->m_areaRects[0], Coords(10, 10, 40, 40));
    EXPECT_EQ(pane->m_areaRects[1], Coords(50, 60, 70, 80));
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, DrawingButtonTest,
    ::testing::Values(ReactionCase{"whole_marks_every_cell", false, PageMotion, Button::Whole, true, -1,
                                   [](CStreamPreviewWnd* pane) {
                                       EXPECT_EQ(MarkedCells(pane), 18 * 22);
                                       EXPECT_EQ(pane->m_areaRects[1], Coords(50, 60, 70, 80));
                                   }},
                      ReactionCase{"delete_all_clears_every_cell", false, PageMotion, Button::DeleteAll, true, 1,
                                   [](CStreamPreviewWnd* pane) {
                                       EXPECT_EQ(MarkedCells(pane), 0);
                                       EXPECT_EQ(pane->m_areaRects[1], Coords(50, 60, 70, 80));
                                       EXPECT_EQ(pane->m_nSelectedArea, 1);
                                   }},
                      ReactionCase{"whole_pal_area", false, PageTampering, Button::Whole, true, 1,
                                   [](CStreamPreviewWnd* pane) {
                                       EXPECT_EQ(pane->m_areaRects[0], Coords(0, 0, 352, 288));
                                       EXPECT_EQ(pane->m_areaRects[1], Coords(0, 0, 0, 0));
                                       EXPECT_EQ(pane->m_nSelectedArea, 0);
                                       EXPECT_EQ(MarkedCells(pane), 3);
                                   }},
                      ReactionCase{"whole_ntsc_area_reaches_240", true, PageTampering, Button::Whole, true, -1,
                                   [](CStreamPreviewWnd* pane) {
                                       EXPECT_EQ(pane->m_areaRects[0], Coords(0, 0, 352, 240));
                                       EXPECT_EQ(pane->m_nSelectedArea, 0);
                                   }},
                      ReactionCase{"delete_clears_the_selected", false, PageTampering, Button::Delete, true, 1,
                                   [](CStreamPreviewWnd* pane) {
                                       EXPECT_EQ(pane->m_areaRects[0], Coords(10, 10, 40, 40));
                                       EXPECT_EQ(pane->m_areaRects[1], Coords(0, 0, 0, 0));
                                       EXPECT_EQ(pane->m_nSelectedArea, -1);
                                   }},
                      ReactionCase{"delete_without_selection", false, PageDisplay, Button::Delete, true, -1, Untouched},
                      ReactionCase{"delete_all_clears_every_rectangle", false, PageDisplay, Button::DeleteAll, true, 1,
                                   [](CStreamPreviewWnd* pane) {
                                       for (const QRect& rect : pane->m_areaRects)
                                       {
                                           ASSERT_EQ(rect, Coords(0, 0, 0, 0));
                                       }
                                       EXPECT_EQ(pane->m_nSelectedArea, -1);
                                       EXPECT_EQ(MarkedCells(pane), 3);
                                   }},
                      ReactionCase{"whole_without_picture", false, PageMotion, Button::Whole, false, -1, Untouched},
                      ReactionCase{"delete_all_without_picture", false, PageDisplay, Button::DeleteAll, false, 1,
                                   Untouched}),
    [](const ::testing::TestParamInfo<ReactionCase>& info) { return std::string(info.param.name); });

TEST_F(DrawingViewTest, DrawingToolsShowTheirTextsWhole)
{
    for (int page : {PageMotion, PageTampering, PageDisplay})
    {
        Open(page, true);
        ASSERT_FALSE(HasFatalFailure());
        View()->Form().m_pSlider_Sensitivity->setValue(View()->Form().m_pSlider_Sensitivity->minimum());
        // The tool bar under the preview; the pages' own rows are checked with the pages.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        QStringList cut;
        for (const KestrelUiTest::CCutText& found : KestrelUiTest::WithoutExceptions(
                 KestrelUiTest::FindCutTexts(View()), StreamConfigCutTexts::kFixedTooSmall))
        {
            if (found.where.contains(QStringLiteral("QFrame#frame/")))
            {
                cut << found.Describe();
            }
        }
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
        const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            View()->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/drawing-page-%1.png").arg(page));
        }
    }
}
}  // namespace
}  // namespace StreamConfigTest
