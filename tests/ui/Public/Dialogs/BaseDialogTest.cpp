/*
 * Exercises a frameless dialog base class, the title bar it carries and a frame that wraps itself
 * in such a dialog. Input is synthetic: events go straight to a widget, buttons are clicked in
 * code, and signal spies, geometry and rendered pixels show the outcome. Modal runs block, so
 * their input is prepared before the run starts and delivered while it is in progress. Ownership
 * between owner window, dialog and frame is tested by deleting one end and watching the other
 * through guarded pointers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "BaseDialog.h"
#include "DialogTestSupport.h"
#include "UiHelper.h"
#include "UiPalette.h"

namespace {
using KestrelUiTest::ModalAnswer;

// Opens the form to the test.
class ProbeDialog : public CBaseDialog
{
public:
    using CBaseDialog::CBaseDialog;
    KestrelUiForMac::Ui_CBaseDialogClass& Form() { return ui; }
    // Stays null until SetContentWnd has taken a widget.
    QGridLayout* ContentLayout() const { return m_pContentLayout; }
};

class BaseDialog : public DialogTest::DialogFixture
{
protected:
    // Both positions are given by the caller and must agree with where the target stands: a dialog
    // at (100, 100) pressed at local (50, 33) needs global (150, 133). sendEvent delivers at once
    // and takes no ownership, so the event can live on the stack.
    static void Press(QWidget* target, const QPoint& local, const QPoint& global)
    {
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
    // The local position is worked out from where the target stands now, so it stays right after
    // an earlier move has shifted the window. As Qt has it for moves, no button is the cause and
    // the held left button appears only in the button state.
    static void MoveTo(QWidget* target, const QPoint& global)
    {
        QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
    }
    static void Key(QWidget* target, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
    // QIcon has no comparison of its own, so icons are compared by their pixels at one fixed size.
    static QImage IconImage(const QIcon& icon) { return icon.pixmap(20, 20).toImage(); }
};

// The first constructor flag is the bottom bar. With it the object name ends in 2, without it in
// 1, and the name follows later calls to SetBottomVisible as well.
TEST_F(BaseDialog, ConstructionSetsFlagsNamesButtonsAndMargins)
{
    ProbeDialog dialog(nullptr, true, true, true, false, true);
    auto& ui = dialog.Form();
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Qt::Dialog shares a bit with Qt::Window, so the type is masked out and compared whole; a
    // plain bit test would also succeed for an ordinary window.
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CBaseDialogClass2"));
    EXPECT_EQ(ui.m_pConfirmBtn->text(), QStringLiteral("Confirm"));
    EXPECT_EQ(ui.m_pCancelBtn->text(), QStringLiteral("Cancel"));
    // The dialog has not been shown, so isVisible() would be false for every child. isHidden()
    // reports whether the button itself was hidden, which is what the constructor flags decide.
    EXPECT_TRUE(ui.m_pCloseBtn->isHidden());
    EXPECT_TRUE(ui.m_pMaxBtn->isHidden());
    EXPECT_TRUE(ui.m_pCifBtn->isHidden());
    EXPECT_TRUE(ui.m_p4CifBtn->isHidden());
    EXPECT_TRUE(ui.m_pLeftBtn->isHidden());
    EXPECT_FALSE(ui.m_pConfirmBtn->isHidden());
    EXPECT_EQ(ui.m_pTitleWidget->TextMargins(), QMargins(0, 0, 22, 0));
    EXPECT_EQ(dialog.GetSetUpUiWidget(), ui.m_pContentFrame);
    EXPECT_EQ(dialog.GetConfirmBtn(), ui.m_pConfirmBtn);

    dialog.SetBottomVisible(false);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CBaseDialogClass1"));
    EXPECT_TRUE(ui.m_pBottomFrame->isHidden());

    ProbeDialog yesNo(nullptr, false, false, true, true, false);
    EXPECT_EQ(yesNo.objectName(), QStringLiteral("CBaseDialogClass1"));
    EXPECT_EQ(yesNo.Form().m_pConfirmBtn->text(), QStringLiteral("Yes"));
    EXPECT_EQ(yesNo.Form().m_pCancelBtn->text(), QStringLiteral("No"));
    EXPECT_TRUE(yesNo.Form().m_pConfirmBtn->isHidden());
    EXPECT_FALSE(yesNo.Form().m_pLeftBtn->isHidden());
}

// One row of the key table. Here closes means accepted: the test allows no rejection in any row.
// The name becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
struct KeyCase
{
    const char* name;
    int key;
    bool bottomVisible;
    bool confirmEnabled;
    bool closes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class BaseDialogKeys : public BaseDialog, public testing::WithParamInterface<KeyCase>
{
};

// QDialog rejects on Escape by default; the zero count of rejections together with the still
// visible dialog shows that the key is stopped before that happens.
TEST_P(BaseDialogKeys, ReturnEnterSelectClickConfirmEscapeIsSwallowed)
{
    const KeyCase& c = GetParam();
    ProbeDialog dialog(nullptr, c.bottomVisible, true, true, false, true);
    dialog.SetOkBtnEnable(c.confirmEnabled);
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    Key(&dialog, c.key);
    EXPECT_EQ(dialog.isVisible(), !c.closes);
    EXPECT_EQ(accepted.count(), c.closes ? 1 : 0);
    EXPECT_EQ(rejected.count(), 0);
}

// A disabled confirm button blocks Return, since click() does nothing on a disabled button. A
// hidden bottom bar does not block it, so a dialog without visible buttons can still be accepted
// from the keyboard.
INSTANTIATE_TEST_SUITE_P(
    Keys, BaseDialogKeys,
    testing::Values(KeyCase{"return_accepts", Qt::Key_Return, true, true, true},
                    KeyCase{"enter_accepts", Qt::Key_Enter, true, true, true},
                    KeyCase{"select_accepts", Qt::Key_Select, true, true, true},
                    KeyCase{"return_without_bottom_bar_accepts", Qt::Key_Return, false, true, true},
                    KeyCase{"return_with_disabled_confirm_does_nothing", Qt::Key_Return, true, false, false},
                    KeyCase{"escape_stays_open", Qt::Key_Escape, true, true, false},
                    KeyCase{"escape_without_bottom_bar_stays_open", Qt::Key_Escape, false, true, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// With a behaviour flag off a button only emits its signal and leaves closing to the receiver;
// with it on, the cancel and close buttons reject the dialog themselves.
TEST_F(BaseDialog, ButtonBehaviourFlagsChooseBetweenActingAndSignalling)
{
    ProbeDialog dialog;
    auto& ui = dialog.Form();
    dialog.SetShowCloseBtn(true);
    QSignalSpy okSig(&dialog, &CBaseDialog::ClickedOKBtnSig);
    QSignalSpy cancelSig(&dialog, &CBaseDialog::ClickedCancleBtnSig);
    QSignalSpy closeSig(&dialog, &CBaseDialog::ClickedCloseBtnSig);
    QSignalSpy leftSig(&dialog, &CBaseDialog::SignalLeftBtnClicked);
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    dialog.SetOKBtnBehavior(false);
    dialog.SetCancleBtnBehavior(false);
    dialog.SetCloseBtnBehavior(false);
    dialog.show();
    // click() needs an enabled button, not a visible one, so the left button answers here whether
    // or not it is on show.
    ui.m_pConfirmBtn->click();
    ui.m_pCancelBtn->click();
    ui.m_pCloseBtn->click();
    ui.m_pLeftBtn->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(okSig.count(), 1);
    EXPECT_EQ(cancelSig.count(), 1);
    EXPECT_EQ(closeSig.count(), 1);
    EXPECT_EQ(leftSig.count(), 1);

    dialog.SetCloseBtnBehavior(true);
    ui.m_pCloseBtn->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(rejected.count(), 1);

    dialog.SetCancleBtnBehavior(true);
    // Rejecting only hides the dialog, so the same object can be shown again. The spies keep
    // counting across both rounds, hence two rejections below.
    dialog.show();
    ui.m_pCancelBtn->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rejected.count(), 2);
    // Still the one from the first round: a close button that acts does not also send
    // ClickedCloseBtnSig.
    EXPECT_EQ(closeSig.count(), 1);
}

// The signal carries the new state, true when the button changes to the back icon and false when
// it returns. The dialog keeps its size, so resizing is up to whoever receives the signal.
TEST_F(BaseDialog, MaximiseButtonTogglesIconAndSignalsWithoutResizing)
{
    ProbeDialog dialog;
    auto& ui = dialog.Form();
    dialog.SetMaxBtnVisible(true);
    EXPECT_FALSE(ui.m_pMaxBtn->isHidden());
    const QSize size = dialog.size();
    QSignalSpy maxSig(&dialog, &CBaseDialog::SignalMaxBtnClicked);
    const QImage full = IconImage(QIcon(QStringLiteral(":/images/title/full-screen.png")));
    const QImage back = IconImage(QIcon(QStringLiteral(":/images/title/back.png")));
    // Guards the comparisons below: if both resources failed to load, two empty images would be
    // equal and the toggle would prove nothing.
    ASSERT_NE(full, back);
    EXPECT_EQ(IconImage(ui.m_pMaxBtn->icon()), full);

    ui.m_pMaxBtn->click();
    EXPECT_EQ(IconImage(ui.m_pMaxBtn->icon()), back);
    ui.m_pMaxBtn->click();
    EXPECT_EQ(IconImage(ui.m_pMaxBtn->icon()), full);
    ASSERT_EQ(maxSig.count(), 2);
    EXPECT_TRUE(maxSig[0][0].toBool());
    EXPECT_FALSE(maxSig[1][0].toBool());
    EXPECT_EQ(dialog.size(), size);
}

TEST_F(BaseDialog, DragStartsOnlyInTheTopBandAndStaysOnTheAvailableArea)
{
    // A fixed screen makes the limits independent of the machine. The available area is 40 rows
    // shorter than the screen, so the test can tell which of the two bounds the drag.
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)}};
    });
    ProbeDialog dialog;
    dialog.move(100, 100);

    // 33 pixels below the top: no drag.
    Press(&dialog, QPoint(50, 33), QPoint(150, 133));
    MoveTo(&dialog, QPoint(300, 300));
    EXPECT_EQ(dialog.pos(), QPoint(100, 100));
    // Ends the press even though it started no drag, so the next press begins from a clean state.
    // The same event object is sent again after the real drag.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 33), QPointF(300, 300), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);

    // 32 pixels below the top: the grab point follows the pointer.
    Press(&dialog, QPoint(50, 32), QPoint(150, 132));
    MoveTo(&dialog, QPoint(400, 300));
    // The window position is the pointer minus the grab offset: 400 - 50 = 350 and 300 - 32 = 268.
    EXPECT_EQ(dialog.pos(), QPoint(350, 268));
    // Past the available area the grab point stops at its edge.
    MoveTo(&dialog, QPoint(1200, 790));
    // The pointer, not the window, is held inside the area: (1200, 790) becomes (999, 759), the
    // last pixel of 1000 by 760, and then the grab offset is taken off. Most of the window may
    // therefore lie outside.
    EXPECT_EQ(dialog.pos(), QPoint(999 - 50, 759 - 32));
    QCoreApplication::sendEvent(&dialog, &release);
    MoveTo(&dialog, QPoint(10, 10));
    // After the release a move changes nothing, even though the event still reports the left
    // button as held.
    EXPECT_EQ(dialog.pos(), QPoint(949, 727));
}

// The press goes to the title widget, the move to the dialog. The dialog can only follow if the
// title lets the press through to its parent, with the position translated on the way.
TEST_F(BaseDialog, PressOnTheTitleBarPropagatesToTheDialog)
{
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 800)}};
    });
    ProbeDialog dialog;
    dialog.SetTitle(QStringLiteral("Drag me"));
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CTitleWidget* title = dialog.Form().m_pTitleWidget;
    const QPoint local(20, 10);
    QTest::mousePress(title, Qt::LeftButton, Qt::NoModifier, local);
    // Taken before the dialog moves, so adding (30, 40) to it moves the window by just that much,
    // from (100, 100) to (130, 140).
    const QPoint grabGlobal = title->mapToGlobal(local);
    MoveTo(&dialog, grabGlobal + QPoint(30, 40));
    EXPECT_EQ(dialog.pos(), QPoint(130, 140));
    QTest::mouseRelease(title, Qt::LeftButton, Qt::NoModifier, local);
}

TEST_F(BaseDialog, ContentWindowGoesIntoAZeroMarginLayout)
{
    ProbeDialog dialog;
    // A null widget is refused before a layout is created, so the dialog can still take a real one
    // afterwards.
    EXPECT_FALSE(dialog.SetContentWnd(nullptr));
    EXPECT_EQ(dialog.ContentLayout(), nullptr);
    auto* label = new QLabel(QStringLiteral("content"));
    EXPECT_TRUE(dialog.SetContentWnd(label));
    ASSERT_NE(dialog.ContentLayout(), nullptr);
    EXPECT_EQ(dialog.ContentLayout()->contentsMargins(), QMargins(0, 0, 0, 0));
    // Being a child of the content frame, the label is deleted with the dialog and needs no delete
    // here.
    EXPECT_EQ(label->parentWidget(), dialog.GetSetUpUiWidget());
}

// ReConnect has to drop the button's existing connection first. A plain connect would leave both,
// and the click would also accept the dialog that owns the button.
TEST_F(BaseDialog, ReConnectLeavesOnlyTheNewReceiver)
{
    ProbeDialog dialog;
    ProbeDialog other;
    // Makes the receiving slot only signal, so its call can be counted without closing anything.
    other.SetOKBtnBehavior(false);
    QSignalSpy okSig(&other, &CBaseDialog::ClickedOKBtnSig);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // The confirm button's click goes to the other dialog only.
    ASSERT_TRUE(CBaseDialog::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked(bool)), &other,
                                       SLOT(OnConfirmBtnClicked()), Qt::DirectConnection));
    dialog.show();
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(okSig.count(), 1);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(BaseDialog, ExecIsAnsweredFromTheEventLoop)
{
    ProbeDialog dialog;
    // Must exist before exec(), which does not return until the dialog closes.
    ModalAnswer answer([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(answer.TimedOut());
}

// ---- title widget ----

class TitleWidget : public DialogTest::DialogFixture
{
protected:
    // The layout tests measure their expected widths with this same font through Metrics(), so
    // they do not depend on fixed pixel counts.
    void SetUp() override
    {
        m_pTitle = std::make_unique<CTitleWidget>();
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(20);
        m_pTitle->setFont(font);
    }
    // The widget is destroyed first, so it no longer exists when the base fixture tears down.
    void TearDown() override
    {
        m_pTitle.reset();
        DialogTest::DialogFixture::TearDown();
    }
    QFontMetrics Metrics() const { return QFontMetrics(m_pTitle->font()); }
    int Width(const QString& text) const { return Metrics().horizontalAdvance(text); }

    std::unique_ptr<CTitleWidget> m_pTitle;
};

// A centred title must keep half its width below L, or shorter forms are tried in order and the
// first that fits wins. Example with 12 pixels a letter: the title is 60 wide, half 30. For "AB."
// (36, half 18) the limit is 19, the right margin 60 - 38 = 22 and the bar 82, and indeed 82 / 2 -
// 22 = 19.
TEST_F(TitleWidget, CentredTitleThatRunsIntoTheRightMarginIsShortenedWithDots)
{
    const QString title = QStringLiteral("ABCDE");
    m_pTitle->SetTitle(title);
    // In the order they are tried. The first entries are as wide as the title or wider in a
    // fixed-width font, so they can never be the answer there.
    const QStringList candidates{QStringLiteral("ABCDE."), QStringLiteral("ABCD.."), QStringLiteral("ABC.."),
                                 QStringLiteral("AB."),    QStringLiteral("A."),     QStringLiteral(".")};
    const int w = Width(title);
    // For limit L = B/2 - right margin, the bar is as narrow as the title allows: B = W + R, R = W - 2L.
    const auto layoutFor = [&](int limit) {
        // The bar less this margin is exactly the title's width, so the title still fits and the
        // separate path that elides it is not taken.
        const int right = w - 2 * limit;
        m_pTitle->SetTextMargins(0, 0, right, 0);
        return m_pTitle->LayoutText(Metrics(), QRect(0, 0, w + right, 30));
    };
    // Each candidate that can pass (narrower than the title) is chosen when the limit just admits it.
    int tried = 0;
    for (int i = 0; i < candidates.size(); ++i)
    {
        const int half = Width(candidates[i]) / 2;
        bool earlierFails = true;
        for (int j = 0; j < i; ++j)
        {
            earlierFails = earlierFails && Width(candidates[j]) / 2 >= half + 1;
        }
        // Skips a candidate if an earlier one would pass at the same limit, or if the limit comes
        // so close to half the title that the title itself might pass.
        if (!earlierFails || half + 1 > w / 2 - 1)
        {
            continue;
        }
        const CTitleWidget::TextLayout layout = layoutFor(half + 1);
        EXPECT_EQ(layout.text, candidates[i]) << "limit " << half + 1;
        // The rectangle is the whole bar, margins included: the shortened title is still centred
        // on the full width.
        EXPECT_EQ(layout.rect, QRect(0, 0, w + (w - 2 * (half + 1)), 30));
        ++tried;
    }
    // Keeps the loop from passing without checking anything. In a fixed-width font just "AB.",
    // "A." and "." get through the filter, which makes three.
    EXPECT_GE(tried, 3);
    // When none passes the whole title is drawn.
    EXPECT_EQ(layoutFor(Width(QStringLiteral(".")) / 2).text, title);
    // With room to spare the title is drawn unchanged.
    m_pTitle->SetTextMargins(0, 0, 0, 0);
    EXPECT_EQ(m_pTitle->LayoutText(Metrics(), QRect(0, 0, 4 * w, 30)).text, title);
}

// Once the title is wider than the bar less its margins, centring is given up: the elided text is
// left-aligned inside the margins, just as for a left-aligned title.
TEST_F(TitleWidget, TitleWiderThanTheRoomIsElidedInsideTheMargins)
{
    const QString title = QStringLiteral("A long title for a small bar");
    m_pTitle->SetTitle(title);
    m_pTitle->SetTextMargins(5, 2, 22, 3);
    const QRect contents(0, 0, Width(title) / 2, 30);
    // Left 5 and right 22 take 27 off the width; top 2 and bottom 3 leave 25 of 30 rows.
    const QRect shrunk(5, 2, contents.width() - 27, 25);
    const QString elided = Metrics().elidedText(title, Qt::ElideRight, shrunk.width());

    CTitleWidget::TextLayout centred = m_pTitle->LayoutText(Metrics(), contents);
    EXPECT_EQ(centred.text, elided);
    EXPECT_EQ(centred.rect, shrunk);
    EXPECT_TRUE(centred.flags & Qt::AlignLeft);

    m_pTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CTitleWidget::TextLayout left = m_pTitle->LayoutText(Metrics(), contents);
    EXPECT_EQ(left.text, elided);
    EXPECT_EQ(left.rect, shrunk);

    m_pTitle->SetAlignment(Qt::AlignRight | Qt::AlignBaseline);
    // The baseline flag is dropped when the alignment is set; only the right alignment is kept.
    EXPECT_EQ(m_pTitle->GetAlignment(), Qt::Alignment(Qt::AlignRight));
    // Right alignment is neither shortened nor inset: the full title comes back with the untouched
    // rectangle.
    CTitleWidget::TextLayout neither = m_pTitle->LayoutText(Metrics(), contents);
    EXPECT_EQ(neither.text, title);
    EXPECT_EQ(neither.rect, contents);
}

TEST_F(TitleWidget, PaintsBackgroundTitlePictureAndText)
{
    m_pTitle->resize(200, 30);
    m_pTitle->SetBackgroundColor(Qt::red);
    QPixmap picture(10, 10);
    picture.fill(Qt::green);
    m_pTitle->SetTitlePixmap(picture);
    QImage empty(m_pTitle->size(), QImage::Format_ARGB32);
    m_pTitle->render(&empty);
    // Green in column 33 of the last row and red in column 34 pin down the picture's right edge. A
    // 10 by 10 picture drawn at its own size in the top left corner would not reach this pixel.
    EXPECT_EQ(empty.pixelColor(33, 29), QColor(Qt::green));
    EXPECT_EQ(empty.pixelColor(34, 0), QColor(Qt::red));
    // An empty title: background and picture only.
    bool onlyBackground = true;
    // A new QImage has undefined contents, so this also shows that the widget paints every pixel
    // right of the picture.
    for (int y = 0; y < empty.height(); ++y)
    {
        for (int x = 34; x < empty.width(); ++x)
        {
            onlyBackground = onlyBackground && empty.pixelColor(x, y) == QColor(Qt::red);
        }
    }
    EXPECT_TRUE(onlyBackground);

    m_pTitle->SetTitle(QStringLiteral("TITLE"));
    QImage titled(m_pTitle->size(), QImage::Format_ARGB32);
    m_pTitle->render(&titled);
    bool white = false;
    for (int y = 0; y < titled.height() && !white; ++y)
    {
        for (int x = 34; x < titled.width() && !white; ++x)
        {
            // Smoothed glyph edges mix with the red, so one pixel of pure white is enough to prove
            // that text was drawn.
            white = titled.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_TRUE(white);
}

// ---- multi-role frame ----

class MutiroleDialog : public DialogTest::DialogFixture
{
};

TEST_F(MutiroleDialog, ExecWrapsTheFrameAndReturnAcceptsIt)
{
    QWidget owner;
    auto* frame = new CMutiroleDialog(&owner);
    frame->resize(240, 160);
    QString title = QStringLiteral("Image");
    // Runs while ExecDialog is blocking. Escape is sent first and must leave the dialog open; only
    // then does Return end the run.
    ModalAnswer answer([frame](QWidget* modal) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &escape);
        EXPECT_TRUE(modal->isVisible());
        QTest::keyClick(frame, Qt::Key_Return);
    });
    EXPECT_EQ(frame->ExecDialog(&owner, title), QDialog::Accepted);
    // The dialog outlives its run, hidden, and can still be inspected.
    CBaseDialog* wrapper = frame->GetDialog();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetTitle(), title);
    EXPECT_EQ(wrapper->parentWidget(), &owner);
    EXPECT_EQ(frame->parentWidget(), wrapper->GetSetUpUiWidget());
    // The dialog takes the size the frame had before it was wrapped.
    EXPECT_EQ(wrapper->size(), QSize(240, 160));

    // The frame goes first: it leaves the dialog and deletes it.
    QPointer<CBaseDialog> guard(wrapper);
    delete frame;
    EXPECT_TRUE(guard.isNull());
}

TEST_F(MutiroleDialog, ShowWndShowsWithCloseButtonAndNoBottomBar)
{
    QWidget owner;
    // Declared after the owner so that it is destroyed first. Destroying the owner deletes the
    // dialog and the frame inside it, which must not happen to an object on the stack.
    CMutiroleDialog frame;
    QString title = QStringLiteral("Wnd");
    frame.ShowWnd(nullptr, title, 300, 200);
    // Without an owner no dialog is made, and size and position calls work on the frame itself.
    EXPECT_EQ(frame.GetDialog(), nullptr);
    frame.resize(50, 60);
    EXPECT_EQ(frame.GetWidth(), 50);
    frame.MoveWnd(7, 8);
    EXPECT_EQ(frame.pos(), QPoint(7, 8));

    frame.ShowWnd(&owner, title, 300, 200);
    CBaseDialog* wrapper = frame.GetDialog();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_TRUE(wrapper->isVisible());
    EXPECT_EQ(frame.GetWidth(), 300);
    EXPECT_EQ(frame.GetHeight(), 200);
    EXPECT_EQ(wrapper->objectName(), QStringLiteral("CBaseDialogClass1"));
    frame.MoveWnd(20, 30);
    EXPECT_EQ(wrapper->pos(), QPoint(20, 30));

    // The close button only signals; the frame closes its dialog.
    QSignalSpy closeSig(wrapper, &CBaseDialog::ClickedCloseBtnSig);
    // The form is not accessible through CBaseDialog, so the button is looked up by its object
    // name.
    auto* close = wrapper->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->isHidden());
    close->click();
    EXPECT_EQ(closeSig.count(), 1);
    EXPECT_FALSE(wrapper->isVisible());
}

// ShowWnd puts the frame inside a dialog whose parent is the owner, so Qt deletes all three in a
// chain. QPointer owns nothing; it only turns null when the frame is gone.
TEST_F(MutiroleDialog, ParentWindowGoingFirstTakesDialogAndFrame)
{
    auto* owner = new QWidget;
    QPointer<CMutiroleDialog> frame = new CMutiroleDialog;
    QString title = QStringLiteral("Wnd");
    frame->ShowWnd(owner, title, 100, 100);
    delete owner;
    EXPECT_TRUE(frame.isNull());
}

// Preparing the dialog again must not add a second set of connections, or one key press or click
// would be reported several times.
TEST_F(MutiroleDialog, ReturnAcceptsOnceAlsoAfterRepeatedPreparations)
{
    QWidget owner;
    auto* frame = new CMutiroleDialog(&owner);
    frame->resize(240, 160);
    QString title = QStringLiteral("Image");
    frame->ShowWnd(&owner, title, 300, 200);
    CBaseDialog* wrapper = frame->GetDialog();
    ASSERT_NE(wrapper, nullptr);
    auto* close = wrapper->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(wrapper->isVisible());

    // Each run prepares the same dialog again; a screen that saves on accepted() saves once a run.
    for (int run = 0; run < 2; ++run)
    {
        // New spies in each run, so the counts start from zero and a doubled signal shows up in
        // the run that caused it.
        QSignalSpy accepted(wrapper, &QDialog::accepted);
        QSignalSpy finished(wrapper, &QDialog::finished);
        bool consumed = false;
        ModalAnswer answer([frame, &consumed](QWidget*) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(frame, &key);
            // Read here because the event lives only inside this callback. An ignored key would be
            // passed on to the parent widgets, where the dialog has its own handling of Return.
            consumed = key.isAccepted();
        });
        EXPECT_EQ(frame->ExecDialog(&owner, title), QDialog::Accepted) << "run " << run;
        EXPECT_TRUE(answer.Answered());
        EXPECT_TRUE(consumed) << "run " << run;
        EXPECT_EQ(accepted.count(), 1) << "run " << run;
        EXPECT_EQ(finished.count(), 1) << "run " << run;
        // The second run reuses the dialog, so connections made to it from outside stay in force.
        EXPECT_EQ(frame->GetDialog(), wrapper);
    }

    // Four preparations later the close button still closes the dialog once.
    frame->ShowWnd(&owner, title, 300, 200);
    EXPECT_TRUE(wrapper->isVisible());
    QSignalSpy closeSig(wrapper, &CBaseDialog::ClickedCloseBtnSig);
    QSignalSpy rejected(wrapper, &QDialog::rejected);
    close->click();
    EXPECT_EQ(closeSig.count(), 1);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(wrapper->isVisible());
    delete frame;
}

// With no dialog to accept, the frame leaves Return unhandled so that a parent could use it.
TEST_F(MutiroleDialog, KeysWithoutADialogAreIgnored)
{
    CMutiroleDialog frame;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &key);
    EXPECT_FALSE(key.isAccepted());
}

// The dark band behind the title ends with the title: the first rows of the content, with or
// without the bottom bar, are on the light window colour (the style sheet as the application has it).
TEST_F(BaseDialog, TitleBandIsExactlyAsHighAsTheTitle)
{
    QFile file(QStringLiteral(":/qss/Kestrel.qss"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    for (const bool bottom : {true, false})
    {
        ProbeDialog dialog(nullptr, bottom, true, true, false, true);
        dialog.setStyleSheet(sheet);
        dialog.resize(436, 327);
        // The dialog is never shown, so the layout is run by hand before geometry and pixels are
        // read.
        dialog.layout()->activate();
        const QImage image = dialog.grab().toImage();
        // QRect::bottom() is the last row inside the title, so the content starts one row further
        // down.
        const int titleBottom = dialog.Form().m_pTitleWidget->geometry().bottom();
        ASSERT_GE(titleBottom, 30) << bottom;
        // Alpha is forced to opaque on both sides, here and below, so only the colours are
        // compared.
        const QRgb band = qKestrel::Palette::kBar | 0xFF000000u;
        EXPECT_EQ(image.pixel(200, 1) | 0xFF000000u, band) << bottom;
        EXPECT_EQ(image.pixel(200, titleBottom) | 0xFF000000u, band) << bottom;
        for (int y = titleBottom + 1; y < 80; ++y)
        {
            // An ASSERT, so a band that is too high is reported once, at its first wrong row, and
            // not for each row down to 80.
            ASSERT_EQ(image.pixel(200, y) | 0xFF000000u, qKestrel::Palette::kWindow | 0xFF000000u)
                << "bottom bar " << bottom << ", row " << y;
        }
    }
}
}  // namespace
