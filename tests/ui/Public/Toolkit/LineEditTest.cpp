/*
 * Drives the toolkit's line edits with synthetic keys, clicks, drops and focus events, and checks
 * the text, signals, margins and tool tips that follow. The edits with side buttons are examined
 * through their child buttons, the validating edits through the text they put back, and the
 * password edit through each way the clipboard or a drag could reach it. Signal spies are emptied
 * between steps so that a count belongs to one action. Opacity changes take time and are waited
 * for, while texts, margins and tips are checked at once.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "FancyLineEdit.h"
#include "IconButton.h"
#include "LineEdit.h"
#include "ToolTip.h"
#include "ToolkitTestSupport.h"

namespace {
using ToolkitTest::WaitFor;

// Reaches the buttons inside an edit, which the tests need for clicks and geometry.
class ToolkitLineEdit : public ToolkitTest::WidgetTest
{
protected:
    // The side's value serves as the index into the children, which findChildren lists in creation
    // order, so creating the buttons in another order would swap them. Null comes back unless
    // there are exactly two, so a changed structure shows up as a missing button.
    static CIconButton* Button(CFancyLineEdit& edit, CFancyLineEdit::Side side)
    {
        // The companion creates the left button first.
        const QList<CIconButton*> buttons = edit.findChildren<CIconButton*>(Qt::FindDirectChildrenOnly);
        return buttons.size() == 2 ? buttons[side] : nullptr;
    }
};

TEST_F(ToolkitLineEdit, FilterBoxClearButtonAndSignals)
{
    CFilterLineEdit edit;
    edit.resize(200, 24);
    CIconButton* clear = Button(edit, CFancyLineEdit::Right);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(edit.placeholderText(), QStringLiteral("Filter"));
    // Visible here means switched on: with auto-hide, the button of an empty edit still has
    // opacity 0 and takes no text margin.
    EXPECT_TRUE(edit.IsButtonVisible(CFancyLineEdit::Right));
    EXPECT_TRUE(edit.HasAutoHideButton(CFancyLineEdit::Right));
    EXPECT_EQ(edit.ButtonPixmap(CFancyLineEdit::Right).size(), QSize(16, 16));
    EXPECT_EQ(clear->GetIconOpacity(), 0.0f);
    EXPECT_EQ(edit.textMargins().right(), 0);
    EXPECT_TRUE(clear->toolTip().isEmpty());

    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);
    QTest::keyClicks(&edit, QStringLiteral("a"));
    ASSERT_EQ(filter.count(), 1);
    EXPECT_EQ(filter.takeFirst().at(0).toString(), QStringLiteral("a"));
    // The margin is the icon width plus 8, and it appears with the first character so that the
    // text does not run under the icon.
    EXPECT_EQ(edit.textMargins().right(), 16 + 8);
    EXPECT_EQ(clear->toolTip(), QStringLiteral("Clear Text"));
    EXPECT_TRUE(WaitFor([&] { return clear->GetIconOpacity() == 1.0f; }));
    // The button is 4 wider than the margin: 24 + 4 = 28 pixels, from x 172 to 199. The corners of
    // a QRect built from two points are inclusive.
    EXPECT_EQ(clear->geometry(), QRect(QPoint(200 - 24 - 4, 0), QPoint(199, 23)));

    // Setting the text it already holds must not announce a new filter.
    edit.setText(QStringLiteral("a"));
    EXPECT_EQ(filter.count(), 0);

    // Clearing by the button reports the change like typing does, with an empty text, so a
    // listener needs no separate handling of the button.
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(edit.text().isEmpty());
    ASSERT_EQ(filter.count(), 1);
    EXPECT_TRUE(filter.takeFirst().at(0).toString().isEmpty());
    EXPECT_EQ(edit.textMargins().right(), 0);
    EXPECT_TRUE(clear->toolTip().isEmpty());
    EXPECT_TRUE(WaitFor([&] { return clear->GetIconOpacity() == 0.0f; }));
}

TEST_F(ToolkitLineEdit, FancyEditMarginsAndSides)
{
    CFancyLineEdit edit;
    edit.resize(120, 24);
    QPixmap sixteen(16, 16);
    sixteen.fill(Qt::red);
    edit.SetButtonPixmap(CFancyLineEdit::Left, sixteen);
    edit.SetButtonVisible(CFancyLineEdit::Left, true);
    EXPECT_EQ(edit.textMargins().left(), 24);
    // Width 28 is again the 16 pixel icon plus 8 plus 4, this time starting at the left edge.
    EXPECT_EQ(Button(edit, CFancyLineEdit::Left)->geometry(), QRect(0, 0, 28, 24));

    QSignalSpy side(&edit, &CFancyLineEdit::SignalButtonClicked);
    QSignalSpy left(&edit, &CFancyLineEdit::SignalLeftButtonClicked);
    QSignalSpy right(&edit, &CFancyLineEdit::SignalRightButtonClicked);
    // One click gives two signals: the general one carrying the side, and the one for that side.
    // The right side's signal has to stay silent.
    QTest::mouseClick(Button(edit, CFancyLineEdit::Left), Qt::LeftButton);
    ASSERT_EQ(side.count(), 1);
    EXPECT_EQ(side.takeFirst().at(0).value<CFancyLineEdit::Side>(), CFancyLineEdit::Left);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 0);

    // Right to left: the enabled right button sits at the left end, with the left margin.
    CFancyLineEdit rtl;
    rtl.setLayoutDirection(Qt::RightToLeft);
    rtl.resize(120, 24);
    rtl.SetButtonPixmap(CFancyLineEdit::Right, sixteen);
    rtl.SetButtonVisible(CFancyLineEdit::Right, true);
    EXPECT_EQ(rtl.textMargins().left(), 24);
    EXPECT_EQ(rtl.textMargins().right(), 0);
    EXPECT_EQ(Button(rtl, CFancyLineEdit::Right)->geometry().left(), 0);

    // The trigger is tied to the focus policy: on, the button can be reached by Tab; off, it takes
    // no focus at all.
    edit.SetMenuTabFocusTrigger(CFancyLineEdit::Left, true);
    EXPECT_TRUE(edit.HasMenuTabFocusTrigger(CFancyLineEdit::Left));
    EXPECT_EQ(Button(edit, CFancyLineEdit::Left)->focusPolicy(), Qt::TabFocus);
    edit.SetMenuTabFocusTrigger(CFancyLineEdit::Left, false);
    EXPECT_EQ(Button(edit, CFancyLineEdit::Left)->focusPolicy(), Qt::NoFocus);
}

TEST_F(ToolkitLineEdit, ValidatingEditPutsTheLastAcceptedTextBack)
{
    CValidateLineEdit edit;
    QSignalSpy accepted(&edit, &CValidateLineEdit::SignalTextChanged);
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    EXPECT_EQ(accepted.count(), 3);
    // Emptied so that the count after the refused key shows whether that key alone was announced.
    accepted.clear();

    // A refused character leaves three traces: the text returns to abc, no change is signalled,
    // and the tool tip names the refused characters.
    QTest::keyClicks(&edit, QStringLiteral("/"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    EXPECT_EQ(accepted.count(), 0);
    ASSERT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Input cannot contain any of the following characters:\n"
                                               " / \\ : * ? \" < > |"));

    // Typing goes on from the restored text, so a refusal does not block the next valid key.
    QTest::keyClicks(&edit, QStringLiteral("d"));
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted.takeFirst().at(0).toString(), QStringLiteral("abcd"));

    // The apostrophe is allowed here; CValidateLineEditEx refuses it.
    QTest::keyClicks(&edit, QStringLiteral("'"));
    EXPECT_EQ(edit.text(), QStringLiteral("abcd'"));
}

TEST_F(ToolkitLineEdit, PastedRefusedTextLeavesAnEmptyEditEmpty)
{
    CValidateLineEdit edit;
    QSignalSpy accepted(&edit, &CValidateLineEdit::SignalTextChanged);
    QApplication::clipboard()->setText(QStringLiteral("cam:1"));
    // A paste is judged as a whole: one colon refuses all of cam:1 rather than being cut out of
    // it.
    edit.paste();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(accepted.count(), 0);
}

TEST_F(ToolkitLineEdit, ValidatingEditExRefusesTheApostropheToo)
{
    CValidateLineEditEx edit;
    edit.setText(QStringLiteral("Bob"));
    // Keys arrive one at a time, so only the apostrophe is refused and the s after it is accepted,
    // giving Bobs.
    QTest::keyClicks(&edit, QStringLiteral("'s"));
    EXPECT_EQ(edit.text(), QStringLiteral("Bobs"));
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Input cannot contain any of the following characters:\n"
                                               " ' / \\ : * ? \" < > |"));

    CValidateLineEdit custom;
    // The expression describes what is refused, not what is allowed: a matching digit is put back
    // while the letter stays.
    custom.SetRegExp(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("No digits."));
    QTest::keyClicks(&custom, QStringLiteral("a1"));
    EXPECT_EQ(custom.text(), QStringLiteral("a"));
    EXPECT_EQ(CToolTip::text(), QStringLiteral("No digits."));
}

TEST_F(ToolkitLineEdit, PasswordEditHidesTextAndDropsClipboardKeys)
{
    CPasswordLineEdit edit;
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    QTest::keyClicks(&edit, QStringLiteral("secret"));
    EXPECT_EQ(edit.text(), QStringLiteral("secret"));
    EXPECT_NE(edit.displayText(), QStringLiteral("secret"));

    // The clipboard holds another text than the edit, so a paste that got through would show, and
    // so would a copy that overwrote it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    // Shift+Insert is tested on its own because it is a second key for pasting on some platforms.
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("secret"));

    // Cut and copy do nothing without a selection, so the checks below would prove nothing without
    // this.
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Cut);
    EXPECT_EQ(edit.text(), QStringLiteral("secret"));
    QTest::keySequence(&edit, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

TEST_F(ToolkitLineEdit, PasswordEditRefusesDroppedText)
{
    QWidget window;
    auto* edit = new CPasswordLineEdit(&window);
    edit->resize(200, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setText(QStringLiteral("secret"));
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    const QPointF at(20, 12);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // The drop is sent although the drag was refused on entry, so the drop handling is tested by
    // itself and not only the refusal before it.
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    EXPECT_EQ(edit->text(), QStringLiteral("secret"));
}

TEST_F(ToolkitLineEdit, PasswordContextMenuOffersNoPaste)
{
    CPasswordLineEdit edit;
    edit.resize(200, 24);
    edit.setText(QStringLiteral("secret"));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Carries both the local and the global position, as a real right click would; the menu is
    // then found as a child of the edit.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&edit, &event);
    auto* menu = edit.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Whatever the menu offers, nothing of the clipboard reaches the edit.
    int offered = 0;
    for (QAction* action : menu->actions())
    {
        // Separators and disabled entries are passed over, since triggering them would show
        // nothing.
        if (!action->isSeparator() && action->isEnabled())
        {
            ++offered;
            action->trigger();
        }
    }
    // Keeps the test from passing with a menu in which nothing could be triggered.
    EXPECT_GT(offered, 0);
    EXPECT_EQ(edit.text(), QStringLiteral("secret"));
    menu->close();
    // The closed menu is deleted later through the event loop, so the pending deletes have to run
    // before its absence can be checked.
    ToolkitTest::FlushDeferredDeletes();
    EXPECT_EQ(edit.findChild<QMenu*>(), nullptr);
}

// Makes the protected cursorRect of QLineEdit public, so that a test can find the pixel position
// of a character.
class ProbeLineEdit : public CLineEdit
{
public:
    using CLineEdit::CLineEdit;
    using CLineEdit::cursorRect;
};

TEST_F(ToolkitLineEdit, LineEditReportsCursorFocusAndEditing)
{
    ProbeLineEdit edit;
    edit.setText(QStringLiteral("abcdef"));
    edit.resize(200, 24);
    QSignalSpy cursor(&edit, &CLineEdit::SignalCursorPosition);
    QSignalSpy finished(&edit, &CLineEdit::SignalEditingFinished);
    QSignalSpy focus(&edit, &CLineEdit::SignalFocusIn);

    // The cursor goes to 3 only to measure where that is, then back to 0 so that the click has to
    // move it. The single signal counted afterwards shows that moves made by code are not
    // reported, only the one made by the click.
    edit.setCursorPosition(3);
    const QRect between = edit.cursorRect();
    edit.setCursorPosition(0);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, between.center());
    ASSERT_EQ(cursor.count(), 1);
    EXPECT_EQ(cursor.takeFirst().at(0).toInt(), 3);

    // Sent straight to the edit, so the result does not depend on the window system giving focus
    // to a window.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&edit, &focusIn);
    EXPECT_EQ(focus.count(), 1);

    QTest::keyClick(&edit, Qt::Key_Return);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.takeFirst().at(0).toString(), QStringLiteral("abcdef"));
}
}  // namespace
