// The layout picker on real widgets: the split type of each button, the standard buttons a page
// with fewer windows offers, the custom buttons in store order with their names, the pop-up drawn
// offscreen, and its closing when it loses the activation with the cursor off its page.

#include <gtest/gtest.h>

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "InterfaceSplitManager.h"
#include "MainViewTestSupport.h"
#include "MainviewStartButton.h"
#include "SelectCutNum.h"

namespace {
using namespace MainViewTest;
using SplitType = qKestrel::struSplitTypeData::SplitType;

// Long enough to be cut on a button, which allows 30 pixels of text.
const char* const kLongName = "A layout name far longer than thirty pixels";

class SelectCutNumTest : public LayoutFixture
{
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        // The manager is initialised after the base SetUp has installed the files at these paths.
        // The tests write their custom layouts later still, so the picker sees them only through
        // UpdatetCustomLayoutBtns.
        m_manager.Init({CInterfaceSplitManager::DefaultLayoutPath(), CInterfaceSplitManager::CustomLayoutPath()},
                       nullptr, {}, SplitType(0));
    }
    // The grid position (row, column) of a widget of the picker.
    static QPoint Cell(CSelectCutNum& picker, QWidget* widget)
    {
        // The cast is unchecked and relies on the picker's layout being a grid.
        auto* grid = static_cast<QGridLayout*>(picker.layout());
        const int index = grid->indexOf(widget);
        if (index < 0)
        {
            // A widget that is not in the grid gives (-1, -1), which cannot be a real cell. The
            // tests use this to show that an unused button has left the grid.
            return QPoint(-1, -1);
        }
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // The point's x holds the row and its y the column, so QPoint(5, 1) is row 5, column 1.
        return QPoint(row, column);
    }
    // Replaces the whole custom file. An existing picker keeps its buttons until it is told to
    // update.
    void WriteCustom(const std::string& entries)
    {
        WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(entries)));
    }

    CInterfaceSplitManager m_manager;
};

TEST_F(SelectCutNumTest, EachButtonClickGivesItsSplitType)
{
    WriteCustom(CustomEntry(202, "two", 1, 2) + CustomEntry(205, "five", 2, 2));
    CSelectCutNum picker(&m_manager, nullptr);
    picker.UpdatetCustomLayoutBtns();
    picker.show();
    QSignalSpy clicked(&picker, &CSelectCutNum::SignalClickedBtn);
    QSignalSpy edit(&picker, &CSelectCutNum::SignalClickedEditCustomBtn);
    // Where the standard buttons sit: three rows under the label, not in type order.
    const QPoint places[17] = {{1, 0}, {1, 1}, {1, 2}, {1, 4}, {1, 3}, {1, 5}, {2, 1}, {2, 4}, {2, 0},
                               {2, 2}, {2, 3}, {2, 5}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}};
    // Some counts occur twice: types 6 and 9 both show 10, types 7 and 10 both show 13. The text
    // does not identify a button, so the click has to report the type.
    const char* const counts[17] = {"1",  "4",  "6",  "9",  "8",  "10", "13", "16", "10",
                                    "13", "14", "17", "19", "22", "25", "32", "64"};
    // Types start at 1 and the tables at 0. Type 4 with 9 windows sits at {1, 4}, to the right of
    // type 5 with 8 windows at {1, 3}.
    for (int type = 1; type <= 17; ++type)
    {
        QToolButton* button = picker.GetStandardButton(type);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Cell(picker, button), places[type - 1]) << type;
        EXPECT_EQ(button->text(), QLatin1String(counts[type - 1])) << type;
        EXPECT_EQ(button->toolTip(), QLatin1String(counts[type - 1])) << type;
        EXPECT_FALSE(button->icon().isNull()) << type;
        EXPECT_EQ(button->iconSize(), QSize(40, 32));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // The click of the previous round has closed the picker, so it is shown again for each
        // button.
        picker.show();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(clicked.count(), 1) << type;
        // Taking the signal out of the spy brings its count back to 0, so the next round can again
        // expect exactly 1.
        EXPECT_EQ(clicked.takeFirst().at(0).toInt(), type);
        EXPECT_FALSE(picker.isVisible()) << "the picker stays open after layout " << type;
    }
    for (const int type : {202, 205})
    {
        picker.show();
        QTest::mouseClick(picker.GetCustomButton(type), Qt::LeftButton);
        ASSERT_EQ(clicked.count(), 1) << type;
        EXPECT_EQ(clicked.takeFirst().at(0).toInt(), type);
        EXPECT_FALSE(picker.isVisible()) << type;
    }
    picker.show();
    QTest::mouseClick(picker.GetEditButton(), Qt::LeftButton);
    EXPECT_EQ(edit.count(), 1);
    EXPECT_FALSE(picker.isVisible()) << "the editor opens in place of the picker";
    EXPECT_EQ(picker.GetEditButton()->text(), QStringLiteral("Edit"));
    // Opening the editor chooses no layout.
    EXPECT_EQ(clicked.count(), 0);
    // A button that is not the picker's is ignored, and chooses nothing: the picker stays.
    picker.show();
    QToolButton stranger;
    picker.ClickedBtn(&stranger);
    picker.ClickedBtn(nullptr);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("m_pStanderdLabel"))->text(),
              QStringLiteral("Standard Screen Layout:"));
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("m_pCustomLabel"))->text(),
              QStringLiteral("Custom Screen Layout:"));
}

TEST_F(SelectCutNumTest, StandardButtonsUpToTheWindowsOfThePage)
{
    CSelectCutNum picker(&m_manager, nullptr);
    auto hidden = [&] {
        std::vector<int> types;
        for (int type = 1; type <= 17; ++type)
        {
            // The picker is not shown in this test, so isVisible would be false for every button.
            // isHidden tells only whether the button itself was hidden.
            if (picker.GetStandardButton(type)->isHidden())
            {
                types.push_back(type);
            }
        }
        return types;
    };
    EXPECT_TRUE(hidden().empty());
    picker.SetMaxWndNum(16);
    // Type 8 needs exactly 16 windows and stays. Types 12 to 17 need 17 to 64 and go.
    EXPECT_EQ(hidden(), (std::vector<int>{12, 13, 14, 15, 16, 17}));
    picker.SetMaxWndNum(9);
    // Types 4 and 5 with 9 and 8 windows stay, while each type from 6 on needs at least 10.
    EXPECT_EQ(hidden(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    picker.SetMaxWndNum(0);
    EXPECT_EQ(hidden().size(), 17u);
    picker.SetMaxWndNum(64);
    // The larger number brings back all the buttons that 0 has hidden, so each call decides anew
    // and does not only hide more.
    EXPECT_TRUE(hidden().empty());
}

TEST_F(SelectCutNumTest, CustomButtonsInStoreOrderWithTheirNames)
{
    // The order in the file is 203, 201, 300, deliberately not the numeric one. Type 300 stands
    // for an entry that gets no button.
    WriteCustom(CustomEntry(203, kLongName, 2, 2) + CustomEntry(201, "A", 6, 6) +
                CustomEntry(300, "not offered", 1, 1));
    CSelectCutNum picker(&m_manager, nullptr);
    // Nothing is read before the page asks for it.
    EXPECT_TRUE(picker.GetCustomButton(203)->isHidden());
    picker.UpdatetCustomLayoutBtns();

    // The edit button always keeps the first cell of row 5. The custom buttons follow it in file
    // order, so 203 comes before 201.
    EXPECT_EQ(Cell(picker, picker.GetEditButton()), QPoint(5, 0));
    EXPECT_EQ(Cell(picker, picker.GetCustomButton(203)), QPoint(5, 1));
    EXPECT_EQ(Cell(picker, picker.GetCustomButton(201)), QPoint(5, 2));
    for (const int type : {202, 204, 205})
    {
        // A type without an entry in the file is hidden, out of the grid and without text.
        EXPECT_TRUE(picker.GetCustomButton(type)->isHidden()) << type;
        EXPECT_EQ(Cell(picker, picker.GetCustomButton(type)), QPoint(-1, -1)) << type;
        EXPECT_EQ(picker.GetCustomButton(type)->text(), QString()) << type;
    }
    EXPECT_FALSE(picker.GetCustomButton(203)->isHidden());
    QToolButton* named = picker.GetCustomButton(203);
    EXPECT_EQ(named->toolTip(), QLatin1String(kLongName));
    EXPECT_NE(named->text(), QLatin1String(kLongName));
    // The button shows the name cut to 30 pixels with an ellipsis at the end, and the tool tip
    // keeps the whole name.
    EXPECT_TRUE(named->text().endsWith(QChar(0x2026))) << named->text().toStdString();
    EXPECT_LE(named->fontMetrics().horizontalAdvance(named->text()), 30);
    // A page with fewer windows still offers every custom layout (36 windows here).
    picker.SetMaxWndNum(4);
    EXPECT_FALSE(picker.GetCustomButton(201)->isHidden());

    // The editor removed 203: the next update forgets it and closes the gap.
    WriteCustom(CustomEntry(201, "A", 6, 6));
    picker.UpdatetCustomLayoutBtns();
    EXPECT_TRUE(picker.GetCustomButton(203)->isHidden());
    EXPECT_EQ(picker.GetCustomButton(203)->text(), QString());
    // With 203 gone, 201 moves from column 2 to column 1.
    EXPECT_EQ(Cell(picker, picker.GetCustomButton(201)), QPoint(5, 1));
    EXPECT_EQ(Cell(picker, picker.GetEditButton()), QPoint(5, 0));
}

// Two pages above the picker (a live view inside a playback page inside a live view): it tells the
// inner live view and the playback page, not the outer one.
TEST_F(SelectCutNumTest, LosingTheActivationClosesOnlyWithTheCursorOffThePage)
{
    // The outer page is on the stack and owns the other pages, the area and the picker through
    // their parents, so nothing is deleted by hand.
    CTestPage outer(IPopWndOwner::OWNER_LIVE_VIEW);
    auto* playback = new CTestPage(IPopWndOwner::OWNER_PLAYBACK, &outer);
    auto* live = new CTestPage(IPopWndOwner::OWNER_LIVE_VIEW, playback);
    auto* area = new QWidget(live);
    outer.setGeometry(100, 100, 400, 300);
    playback->setGeometry(0, 0, 400, 300);
    live->setGeometry(0, 0, 400, 300);
    area->setGeometry(0, 0, 400, 300);
    outer.show();
    auto* picker = new CSelectCutNum(&m_manager, area);
    // Despite its parent the picker is a window of its own, so it is placed in screen coordinates,
    // here to the right of the page, which ends at x = 500.
    EXPECT_TRUE(picker->isWindow());
    picker->move(600, 100);

    // Gives the picker the activation and takes it away again through the outer page. Both changes
    // are waited for, as the window system reports them later.
    auto deactivate = [&] {
        picker->show();
        picker->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return picker->isActiveWindow(); }));
        outer.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !picker->isActiveWindow(); }));
    };
    QCursor::setPos(area->mapToGlobal(QPoint(200, 150)));
    // The rest depends on where the cursor is, so the test stops if the platform has not moved it.
    // The point is the middle of the 400 x 300 area.
    ASSERT_EQ(QCursor::pos(), area->mapToGlobal(QPoint(200, 150)));
    deactivate();
    EXPECT_TRUE(picker->isVisible());
    // As long as the picker stays open, no page is told that it has hidden itself.
    EXPECT_EQ(live->Hided() + playback->Hided() + outer.Hided(), 0);

    // The page begins at (100, 100), so this point is off it, and off the picker as well.
    QCursor::setPos(QPoint(5, 5));
    deactivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picker->isVisible(); }));
    EXPECT_EQ(live->Hided(), 1);
    EXPECT_EQ(playback->Hided(), 1);
    EXPECT_EQ(outer.Hided(), 0);
}

TEST_F(SelectCutNumTest, WithoutAParentItStays)
{
    CSelectCutNum picker(&m_manager, nullptr);
    QWidget other;
    other.show();
    // The same cursor position that closes the picker over a page. Without a parent there is no
    // page to be off, so losing the activation leaves it open.
    QCursor::setPos(QPoint(5, 5));
    picker.show();
    picker.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker.isActiveWindow(); }));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker.isActiveWindow(); }));
    EXPECT_TRUE(picker.isVisible());
}

// The pop-up as the user sees it: grabbed offscreen, the layout pictures on black in a grey frame.
TEST_F(SelectCutNumTest, DrawnOffscreen)
{
    // Declared before the picker, so the style sheet is in force when the picker is built and is
    // taken away only after the picker is gone.
    const CScopedAppStyleSheet sheet;
    WriteCustom(CustomEntry(201, "Mine", 2, 2));
    CSelectCutNum picker(&m_manager, nullptr);
    picker.UpdatetCustomLayoutBtns();
    picker.show();
    const QImage image = picker.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // A pixel on the left edge at half height belongs to the frame.
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor(102, 100, 98));
    // Inside the frame, away from every button: the black background.
    EXPECT_EQ(image.pixelColor(image.width() - 4, 4), QColor(12, 12, 12));
    // The 2 x 2 picture: its light cells show within the first button's icon.
    QToolButton* four = picker.GetStandardButton(2);
    // The button's rectangle is mapped to the picker because the image shows the whole picker.
    // Widget coordinates match image pixels at a device pixel ratio of 1.
    const QRect button(four->mapTo(&picker, QPoint(0, 0)), four->size());
    int light = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, hence the <= in
    // both loops.
    for (int y = button.top(); y <= button.bottom(); ++y)
    {
        for (int x = button.left(); x <= button.right(); ++x)
        {
            light += image.pixelColor(x, y) == QColor(0xd1, 0xd5, 0xd9) ? 1 : 0;
        }
    }
    // The picture has four cells, and together they must show more than 400 pixels of exactly the
    // light colour.
    EXPECT_GT(light, 4 * 100);
    // Every text fits: the seventeen counts are whole.
    for (int type = 1; type <= 17; ++type)
    {
        QToolButton* b = picker.GetStandardButton(type);
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << type;
    }
    QLabel* custom = picker.findChild<QLabel*>(QStringLiteral("m_pCustomLabel"));
    EXPECT_GE(custom->width(), custom->fontMetrics().horizontalAdvance(custom->text()));
}

TEST(MainviewStartButton, TwoStatesAndNothingElse)
{
    CMainviewStartButton button;
    // QIcon has no comparison, so both icons are rendered at 24 x 24 and their pixels compared.
    auto looksLike = [&](const char* icon) {
        return button.icon().pixmap(QSize(24, 24)).toImage() ==
               QIcon(QLatin1String(icon)).pixmap(QSize(24, 24)).toImage();
    };
    EXPECT_EQ(button.GetState(), 0);
    EXPECT_TRUE(looksLike(":/images/MainView/ButtonIcon/StartViewing.png"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Start Playing"));
    button.SetState(1);
    EXPECT_EQ(button.GetState(), 1);
    EXPECT_TRUE(looksLike(":/images/MainView/ButtonIcon/StopViewing.png"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Stop Playing"));
    // Values other than 0 and 1 are ignored: state, icon and tool tip stay as they were after
    // SetState(1).
    for (const int other : {2, -1})
    {
        button.SetState(other);
        EXPECT_EQ(button.GetState(), 1);
        EXPECT_TRUE(looksLike(":/images/MainView/ButtonIcon/StopViewing.png"));
        EXPECT_EQ(button.toolTip(), QStringLiteral("Stop Playing"));
    }
    button.SetState(0);
    EXPECT_TRUE(looksLike(":/images/MainView/ButtonIcon/StartViewing.png"));
    // Two icons from missing files would both render to null images and compare equal. This checks
    // that the start icon is really there.
    EXPECT_FALSE(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/StartViewing.png")).isNull());
}
}  // namespace
