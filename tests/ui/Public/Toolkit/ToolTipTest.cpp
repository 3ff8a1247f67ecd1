/*
 * Drives the static CToolTip calls and inspects the single label behind them, reached through
 * CToolLabel::instance. A first text creates the label, a new text reuses it, and an empty text or
 * certain events start or force its closing. Closing has two stages, hiding and then a deferred
 * delete, so tests flush deferred deletes before they expect the instance to be null. A made-up
 * pair of screens keeps the expected positions independent of the real display.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "ToolTip.h"
#include "ToolkitTestSupport.h"
#include "UiHelper.h"

namespace {
using ToolkitTest::WaitFor;

class ToolkitToolTip : public ToolkitTest::WidgetTest
{
protected:
    void SetUp() override
    {
        // Two 800 x 600 screens stand side by side. The second rectangle of the right one is only
        // 560 high, which leaves 40 rows at its bottom where no tip may go.
        qKestrel::SetScreenGeometrySource([] {
            return QList<qKestrel::ScreenGeometry>{
                {QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
                {QRect(800, 0, 800, 600), QRect(800, 0, 800, 560)},
            };
        });
    }
    void TearDown() override
    {
        // The source is global, so it is reset here; otherwise later tests would place their
        // windows on the made-up screens.
        qKestrel::SetScreenGeometrySource(nullptr);
        WidgetTest::TearDown();
    }

    // Null while no label exists. The pointer is read anew on each call because a closed label is
    // deleted later.
    static CToolLabel* Tip() { return CToolLabel::instance; }
};

TEST_F(ToolkitToolTip, ShowsBesideThePointer)
{
    CToolTip::showText(QPoint(100, 100), QStringLiteral("IP address is not correct."), nullptr);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("IP address is not correct."));
    EXPECT_EQ(Tip()->objectName(), QStringLiteral("ctooltip_label"));
    // The tip goes 2 to the right of the pointer and 16 below it.
    EXPECT_EQ(Tip()->pos(), QPoint(102, 116));
    EXPECT_TRUE(Tip()->windowFlags() & Qt::ToolTip);
    EXPECT_EQ(Tip()->ExpireInterval(), 8000);
}

TEST_F(ToolkitToolTip, NoTipMeansNoTextAndEmptyTextShowsNothing)
{
    // With no label the text is null, not merely empty, and asking for an empty text must not
    // create a label.
    EXPECT_TRUE(CToolTip::text().isNull());
    EXPECT_FALSE(CToolTip::isVisible());
    CToolTip::showText(QPoint(10, 10), QString(), nullptr);
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(ToolkitToolTip, SameTextIsLeftAloneAndANewTextReusesTheWindow)
{
    QWidget field;
    CToolTip::showText(QPoint(100, 100), QStringLiteral("first"), &field);
    CToolLabel* tip = Tip();
    ASSERT_NE(tip, nullptr);
    // Moving the tip by hand and starting its hide leaves traces: a repeated call that placed it
    // again or cancelled the hide would change one of them.
    tip->move(5, 5);
    tip->hideTip();
    CToolTip::showText(QPoint(300, 300), QStringLiteral("first"), &field);
    EXPECT_EQ(tip->pos(), QPoint(5, 5));
    EXPECT_TRUE(tip->IsHidePending());

    CToolTip::showText(QPoint(300, 300), QStringLiteral("a second, longer text"), &field);
    // The new text keeps the same label but places it again, at 300 + 2 and 300 + 16, and cancels
    // the hide that was pending.
    EXPECT_EQ(Tip(), tip);
    EXPECT_EQ(tip->pos(), QPoint(302, 316));
    EXPECT_FALSE(tip->IsHidePending());
    EXPECT_EQ(tip->text(), QStringLiteral("a second, longer text"));
    EXPECT_GE(tip->width(), tip->sizeHint().width());
}

TEST_F(ToolkitToolTip, ExpiryGrowsWithLongTexts)
{
    CToolTip::showText(QPoint(10, 10), QString(100, QLatin1Char('x')), nullptr);
    EXPECT_EQ(Tip()->ExpireInterval(), 8000);
    CToolTip::showText(QPoint(10, 10), QString(150, QLatin1Char('y')), nullptr);
    // 100 characters still get 8000 and 150 get 2000 more, which is 40 for each of the 50 extra
    // characters.
    EXPECT_EQ(Tip()->ExpireInterval(), 10000);
}

TEST_F(ToolkitToolTip, EmptyTextClosesAVisibleTipAfterTheHideDelay)
{
    CToolTip::showText(QPoint(10, 10), QStringLiteral("bye"), nullptr);
    ASSERT_TRUE(CToolTip::isVisible());
    CToolTip::showText(QPoint(10, 10), QString(), nullptr);
    // An empty text only starts the delay, so the tip must still be visible here and go once the
    // timer has run.
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_TRUE(Tip()->IsHidePending());
    ASSERT_TRUE(WaitFor([] { return !CToolTip::isVisible(); }));
    ToolkitTest::FlushDeferredDeletes();
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(ToolkitToolTip, PlacementFlipsAtTheScreenEdgesAndStaysOnTheScreen)
{
    CToolTip::showText(QPoint(10, 10), QStringLiteral("measure"), nullptr);
    // The size depends on the font, so it is measured and the expected positions are built from
    // it.
    const QSize size = Tip()->size();
    struct Row
    {
        const char* name;
        QPoint pointer;
        QPoint expected;
    };
    // At the right edge the tip flips to end 2 before the pointer, and at the bottom to end 8
    // above it. On the second screen 550 + 16 = 566 passes the usable 560, so it flips there too.
    // A pointer off both screens gives the corner of the first.
    const Row rows[] = {
        {"inside", QPoint(200, 200), QPoint(202, 216)},
        {"right_edge", QPoint(790, 200), QPoint(790 - size.width() - 2, 216)},
        {"bottom_edge", QPoint(200, 595), QPoint(202, 595 - size.height() - 8)},
        {"corner", QPoint(798, 598), QPoint(798 - size.width() - 2, 598 - size.height() - 8)},
        {"second_screen_right_edge", QPoint(1595, 100), QPoint(1595 - size.width() - 2, 116)},
        {"second_screen_panel", QPoint(1000, 550), QPoint(1002, 550 - size.height() - 8)},
        {"off_every_screen", QPoint(-300, -300), QPoint(0, 0)},
    };
    for (const Row& row : rows)
    {
        // Called directly because showText leaves a tip with an unchanged text where it is.
        Tip()->placeTip(row.pointer, nullptr);
        EXPECT_EQ(Tip()->pos(), row.expected) << row.name;
    }
}

TEST_F(ToolkitToolTip, WindowActivationClosesButClicksAndKeysDoNot)
{
    QWidget other;
    CToolTip::showText(QPoint(10, 10), QStringLiteral("stay"), nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The events go to an unrelated widget, so the tip can react only by watching the events of
    // the whole application.
    QCoreApplication::sendEvent(&other, &press);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&other, &key);
    EXPECT_TRUE(CToolTip::isVisible());
    // Checked before the Leave event, which does start a hide.
    EXPECT_FALSE(Tip()->IsHidePending());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&other, &leave);
    EXPECT_TRUE(Tip()->IsHidePending());

    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&other, &activate);
    // No waiting here: activation closes the tip at once, even with a delayed hide already
    // pending.
    EXPECT_FALSE(CToolTip::isVisible());
    ToolkitTest::FlushDeferredDeletes();
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(ToolkitToolTip, TipRectangleDecidesWhetherTheTipChanged)
{
    QWidget field;
    field.move(0, 0);
    CToolTip::showText(QPoint(20, 20), QStringLiteral("value 5"), &field, QRect(0, 0, 50, 50));
    CToolLabel* tip = Tip();
    const QPoint firstPos = tip->pos();
    const QPoint fieldOrigin = field.mapToGlobal(QPoint(0, 0));
    // Unchanged means the same text, the same widget and a position inside the 50 x 50 rectangle;
    // each line below breaks one of the three. 60 lies outside the width of 50.
    EXPECT_FALSE(tip->tipChanged(QPoint(10, 10), QStringLiteral("value 5"), &field));
    EXPECT_TRUE(tip->tipChanged(QPoint(60, 10), QStringLiteral("value 5"), &field));
    EXPECT_TRUE(tip->tipChanged(QPoint(10, 10), QStringLiteral("value 6"), &field));
    EXPECT_TRUE(tip->tipChanged(QPoint(10, 10), QStringLiteral("value 5"), nullptr));

    // showText takes screen positions while the rectangle is in the field's own coordinates, hence
    // the added origin. (30, 30) is inside and the tip stays; (80, 30) is outside and it moves to
    // 80 + 2 and 30 + 16.
    CToolTip::showText(fieldOrigin + QPoint(30, 30), QStringLiteral("value 5"), &field, QRect(0, 0, 50, 50));
    EXPECT_EQ(tip->pos(), firstPos);
    CToolTip::showText(fieldOrigin + QPoint(80, 30), QStringLiteral("value 5"), &field, QRect(0, 0, 50, 50));
    EXPECT_EQ(tip->pos(), fieldOrigin + QPoint(82, 46));
}

QStringList* g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

// Takes warnings while a list is set and passes other messages to the earlier handler, so they
// still appear in the test output.
void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_warnings != nullptr && type == QtWarningMsg)
    {
        g_warnings->append(message);
        return;
    }
    if (g_previous != nullptr)
    {
        g_previous(type, context, message);
    }
}

TEST_F(ToolkitToolTip, ChangedTextWithoutWidgetKeepsTheRectangleAndWarns)
{
    QWidget field;
    CToolTip::showText(QPoint(20, 20), QStringLiteral("old"), &field, QRect(0, 0, 50, 50));
    QStringList warnings;
    g_warnings = &warnings;
    g_previous = qInstallMessageHandler(Collect);
    // Only this call runs under the handler. Without a widget the new text and position are taken,
    // but the rectangle cannot be tied to anything, so the old widget and rectangle stay and a
    // warning is given.
    CToolTip::showText(QPoint(200, 200), QStringLiteral("new"), nullptr);
    qInstallMessageHandler(g_previous);
    g_warnings = nullptr;

    EXPECT_EQ(CToolTip::text(), QStringLiteral("new"));
    EXPECT_EQ(Tip()->pos(), QPoint(202, 216));
    EXPECT_EQ(Tip()->TipWidget(), &field);
    EXPECT_EQ(Tip()->TipRect(), QRect(0, 0, 50, 50));
    EXPECT_TRUE(warnings.contains(QStringLiteral("CToolTip::setTipRect: Cannot pass null widget if rect is set")));
}

TEST_F(ToolkitToolTip, UpdatableTipNameHideImmediatelyAndPalette)
{
    CToolTip::ShowTextUpdatabel(QPoint(10, 10), QStringLiteral("info"), nullptr);
    EXPECT_EQ(Tip()->objectName(), QStringLiteral("CTooltipLabel"));

    // Palette and font are shared by later tips, so the test saves each one and puts it back.
    const QPalette original = CToolTip::palette();
    QPalette palette = original;
    palette.setColor(QPalette::ToolTipBase, QColor(1, 2, 3));
    CToolTip::setPalette(palette);
    EXPECT_EQ(Tip()->palette().color(QPalette::ToolTipBase), QColor(1, 2, 3));
    CToolTip::setPalette(original);

    CToolTip::HideTipImmediately();
    EXPECT_FALSE(CToolTip::isVisible());
    // The label outlives the immediate hide until its deferred delete runs, so its text can still
    // be read.
    EXPECT_NE(Tip(), nullptr);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("info"));

    // The next tip replaces the hidden one.
    CToolTip::showText(QPoint(10, 10), QStringLiteral("next"), nullptr);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(Tip()->objectName(), QStringLiteral("ctooltip_label"));

    const QFont originalFont = CToolTip::font();
    QFont font = originalFont;
    font.setPointSize(13);
    CToolTip::setFont(font);
    EXPECT_EQ(CToolTip::font().pointSize(), 13);
    CToolTip::setFont(originalFont);
}
}  // namespace
