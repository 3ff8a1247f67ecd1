/*
 * Tests the message box from three sides: the result it returns for each way of answering, the
 * size and place it takes on given screens, and how its text is wrapped and shown. Modal boxes are
 * answered by a ModalAnswer set up before the blocking call, or by an injected provider that opens
 * no box at all. The layout tests replace the screen geometry, show a CWarningDlg directly and
 * measure its label, which they find by object name. The fixture's TearDown resets these hooks
 * after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QPushButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "UiHelper.h"
#include "WarningDlg.h"

namespace {
using KestrelUiTest::ModalAnswer;

class MessageBox : public DialogTest::DialogFixture
{
protected:
    // Children are looked up by object name, so renaming one in the dialog breaks these tests. The
    // result is null when there is no such child.
    static QPushButton* Button(QWidget* box, const char* name)
    {
        return box->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QLabel* InfoLabel(QWidget* box) { return box->findChild<QLabel*>(QStringLiteral("m_pInfoLabel")); }
};

// One way to answer a box and the result it must give. A row sets either a button or a key.
struct AnswerCase
{
    const char* name;
    // Chooses the call: CheckMessageInfo for a question, ShowMessageInfo for a message.
    bool question;
    const char* button;  // clicked, or null for the key
    int key;
    // 1 when the box is accepted by a key or the confirm button, 0 when it is closed or cancelled.
    int expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageBoxAnswers : public MessageBox, public testing::WithParamInterface<AnswerCase>
{
};

TEST_P(MessageBoxAnswers, ReturnTheDialogResult)
{
    const AnswerCase& c = GetParam();
    bool sawBottomBar = false;
    bool sawCloseButton = false;
    QString seenName;
    // The answer must exist before the box is opened below, because that call returns only once
    // the box has been answered. What the callback sees is kept in locals and checked after the
    // call.
    ModalAnswer answer([&](QWidget* box) {
        seenName = box->objectName();
        sawBottomBar = !box->findChild<QFrame*>(QStringLiteral("m_pBottomFrame"))->isHidden();
        sawCloseButton = !Button(box, "m_pCloseBtn")->isHidden();
        // Escape never closes a message box.
        QTest::keyClick(box, Qt::Key_Escape);
        // Still visible after Escape, so the result checked later comes from the row's own button
        // or key.
        EXPECT_TRUE(box->isVisible());
        if (c.button != nullptr)
        {
            Button(box, c.button)->click();
        }
        else
        {
            QTest::keyClick(box, static_cast<Qt::Key>(c.key));
        }
    });
    const int result = c.question ? CWarningDlg::CheckMessageInfo(QStringLiteral("Information"), QStringLiteral("Go?"))
                                  : CWarningDlg::ShowMessageInfo(QStringLiteral("Error"), QStringLiteral("Failed."));
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(answer.TimedOut());
    EXPECT_EQ(result, c.expected);
    // Only a question has the bottom bar with its confirm and cancel buttons; the close button is
    // there in both kinds.
    EXPECT_EQ(sawBottomBar, c.question);
    EXPECT_TRUE(sawCloseButton);
    EXPECT_EQ(seenName, c.question ? QStringLiteral("CBaseDialogClass2") : QStringLiteral("CBaseDialogClass1"));
}

// The lambda makes each row's name part of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxAnswers,
                         testing::Values(AnswerCase{"message_close_button", false, "m_pCloseBtn", 0, 0},
                                         AnswerCase{"message_return", false, nullptr, Qt::Key_Return, 1},
                                         AnswerCase{"message_select", false, nullptr, Qt::Key_Select, 1},
                                         AnswerCase{"question_confirm", true, "m_pConfirmBtn", 0, 1},
                                         AnswerCase{"question_enter", true, nullptr, Qt::Key_Enter, 1},
                                         AnswerCase{"question_cancel", true, "m_pCancelBtn", 0, 0},
                                         AnswerCase{"question_close_button", true, "m_pCloseBtn", 0, 0}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(MessageBox, InjectedAnswerReplacesTheUser)
{
    QStringList asked;
    // The provider holds a reference to the local list. TearDown takes it off after the test body
    // has ended, and no box may be asked for in between.
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        // The flag is written as a digit, so a question reads "Information|Delete?|1" and a
        // message ends in 0.
        asked << title + QLatin1Char('|') + text + QLatin1Char('|') + QString::number(question);
        return question ? 1 : 0;
    });
    EXPECT_EQ(CWarningDlg::CheckMessageInfo(QStringLiteral("Information"), QStringLiteral("Delete?")), 1);
    // The provider's value comes back unchanged for a message too: 0 here, where a user pressing
    // Return would give 1.
    EXPECT_EQ(CWarningDlg::ShowMessageInfo(QStringLiteral("Error"), QStringLiteral("Failed.")), 0);
    EXPECT_EQ(asked, QStringList({QStringLiteral("Information|Delete?|1"), QStringLiteral("Error|Failed.|0")}));
    // Not even a hidden box may have been created while the provider answers.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

TEST_F(MessageBox, ShortTextGivesTheMinimumSize)
{
    CWarningDlg box;
    box.SetText(QStringLiteral("Saved."));
    box.show();
    EXPECT_EQ(box.size(), QSize(302, 227));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
}

// A box centres on its parent's window at the size it shows with, also from a widget low in that
// window (the alarm panel's question); one the user moved stays where it was put.
TEST_F(MessageBox, CentresOnItsWindowAtItsOwnSize)
{
    const QRect screen(0, 0, 1280, 1024);
    qKestrel::SetScreenGeometrySource([screen] { return QList<qKestrel::ScreenGeometry>{{screen, screen}}; });
    QWidget window;
    window.setGeometry(200, 150, 1024, 768);
    auto* panel = new QWidget(&window);
    // The panel's centre lies near y 684 of the window, while the window's own is near 384. A box
    // centred on the panel instead of its window would be about 300 pixels too low and fail the
    // check.
    panel->setGeometry(0, 600, 1024, 168);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CWarningDlg box(panel);
    box.SetText(QStringLiteral("Are you sure you want to clear alarm information?"));
    box.show();
    // One pixel of tolerance, since QRect::center() rounds when a width or height is even.
    EXPECT_LE(qAbs(box.frameGeometry().center().x() - window.frameGeometry().center().x()), 1) << box.x();
    EXPECT_LE(qAbs(box.frameGeometry().center().y() - window.frameGeometry().center().y()), 1) << box.y();
    // Hidden before the move so that the second show() is what could centre the box again; it must
    // leave the position alone.
    box.hide();
    box.move(40, 30);
    box.show();
    EXPECT_EQ(box.pos(), QPoint(40, 30));
}

TEST_F(MessageBox, LongLineWidensTheBoxToTheText)
{
    // A screen wide enough for the line.
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
    });
    CWarningDlg box;
    const QString text =
        QStringLiteral("Failed to connect to the device, please check the network and the port. ").repeated(2);
    // The sentence is doubled to be wider than the minimum box, yet it still fits on one line of
    // the 1920-pixel screen.
    box.SetText(text);
    box.SetBottomVisible(false);
    // Fitting waits for the box to be shown.
    box.UpdateSize();
    // The size before the first show: UpdateSize() has not yet fitted the box to the text.
    EXPECT_EQ(box.size(), QSize(436, 327));
    box.show();
    QLabel* label = InfoLabel(&box);
    ASSERT_NE(label, nullptr);
    // The text fits the screen, so the box grows sideways instead of wrapping it.
    EXPECT_FALSE(label->wordWrap());
    // Outer margins 4 + 4, side margins 52 + 52, the 54-pixel icon, spacing 6, and 50 pixels.
    EXPECT_EQ(box.width(), 4 + 52 + 54 + 6 + label->minimumSizeHint().width() + 52 + 4 + 50);
    // Only the width grows. One line needs no more height than the short text does, so this is the
    // same 227.
    EXPECT_EQ(box.height(), 227);
}

// A 250-character error: on one line it is far wider than the screens below.
QString LongError()
{
    QString text = QStringLiteral(
        "Failed to download the recording of camera Entrance-North-02 from device 192.168.1.64:8000 into "
        "/home/operator/Videos/Kestrel/Download/Entrance-North-02/20240612/clip.mp4: the device closed the "
        "connection before the end of the file (error 7, network timeout).");
    // left() returns a shorter text unchanged, so the test that uses this asserts the length of
    // 250 itself.
    return text.left(250);
}

struct ScreenCase
{
    const char* name;
    // Each entry holds a screen's full rectangle and then its available one, which may be smaller.
    QList<qKestrel::ScreenGeometry> screens;
    QRect parentGeometry;  // none for a null rectangle
    // The available width of the screen the box belongs to: its parent's, or the first one without
    // a parent.
    int expectedWidth;
};

void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

// A fixture of its own, because a parameterised fixture has a single parameter type and
// MessageBoxAnswers already has another.
class MessageBoxScreens : public MessageBox, public testing::WithParamInterface<ScreenCase>
{
};

TEST_P(MessageBoxScreens, LongTextWrapsWithinTheAvailableWidth)
{
    const ScreenCase& c = GetParam();
    qKestrel::SetScreenGeometrySource([&c] { return c.screens; });
    const QString text = LongError();
    ASSERT_EQ(text.size(), 250);
    QWidget owner;
    // The owner is never shown; its geometry alone has to tell which screen it is on. For a null
    // rectangle the box gets no parent and the owner plays no part.
    owner.setGeometry(c.parentGeometry);
    CWarningDlg box(c.parentGeometry.isNull() ? nullptr : &owner);
    box.SetTitle(QStringLiteral("Error"));
    box.SetText(text);
    box.SetShowCloseBtn(true);
    box.SetBottomVisible(true);
    box.show();
    QLabel* label = InfoLabel(&box);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(box.width(), c.expectedWidth);
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_TRUE(label->wordWrap());
    // The caller must get the text back exactly as set, without any break characters the label's
    // copy may hold.
    EXPECT_EQ(box.GetText(), text);
    // Every wrapped line is shown: the label is as high as the text needs at its width, and lies
    // inside the box above the bottom bar.
    EXPECT_GT(label->height(), 2 * label->fontMetrics().height());
    // heightForWidth() is what the wrapped text needs at the label's actual width; a lower label
    // would cut off its last lines.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    // The label may sit in nested containers, so its corner is mapped to the box before the two
    // rectangles are compared.
    const QRect inBox(label->mapTo(&box, QPoint(0, 0)), label->size());
    EXPECT_TRUE(box.rect().contains(inBox)) << "label " << inBox.x() << "," << inBox.y() << " " << inBox.width() << "x"
                                            << inBox.height() << " in " << box.width() << "x" << box.height();
    const auto* bottom = box.findChild<QFrame*>(QStringLiteral("m_pBottomFrame"));
    ASSERT_NE(bottom, nullptr);
    EXPECT_LE(inBox.bottom(), bottom->geometry().top());
    box.hide();
}

TEST_F(MessageBox, WordWiderThanTheScreenBreaksInsideTheBox)
{
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 640, 480), QRect(0, 0, 640, 450)}};
    });
    // No break point anywhere: letters and digits only.
    const QString word = QStringLiteral("KXDVR0416EntranceNorthRecording").repeated(12);
    // The long word has 31 characters repeated 12 times, 372 in all. Even at two pixels each that
    // is 744, more than the 640 of the screen, so breaking at the spaces around it cannot be
    // enough.
    const QString text = QStringLiteral("Could not write ") + word + QStringLiteral(" now.");
    CWarningDlg box;
    box.SetText(text);
    box.show();
    QLabel* label = InfoLabel(&box);
    ASSERT_NE(label, nullptr);
    // The box takes the whole available width and no more, although the word alone would need a
    // wider one.
    EXPECT_EQ(box.width(), 640);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(box.GetText(), text);
    // Nothing of the word lies beyond the label: its narrowest wrapped form fits the label's width.
    EXPECT_LE(label->minimumSizeHint().width(), label->width());
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    const QRect inBox(label->mapTo(&box, QPoint(0, 0)), label->size());
    EXPECT_TRUE(box.rect().contains(inBox));
    box.hide();
}

// In the second row the parent at x 2100 is on the screen that starts at x 1920. That screen is
// 1024 wide but has 1000 available, so a box measured by the full rectangle or by the first screen
// would miss the expected 1000.
INSTANTIATE_TEST_SUITE_P(
    Screens, MessageBoxScreens,
    testing::Values(ScreenCase{"small_primary_screen", {{QRect(0, 0, 640, 480), QRect(0, 0, 640, 450)}}, QRect(), 640},
                    ScreenCase{"parent_on_a_narrow_second_screen",
                               {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                                {QRect(1920, 0, 1024, 768), QRect(1920, 0, 1000, 728)}},
                               QRect(2100, 200, 400, 300),
                               1000}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// A Thai sentence has no spaces: too wide for a line, it breaks where the text layout finds a word
// boundary, never inside a word nor between a letter and its vowel or tone mark.
TEST_F(MessageBox, WideThaiSentenceBreaksBetweenWords)
{
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 640, 480), QRect(0, 0, 640, 450)}};
    });
    // Thai word boundaries come from a dictionary library the toolkit loads when the system has it.
    QTextBoundaryFinder dictionary(QTextBoundaryFinder::Line, QStringLiteral("ไฟล์บันทึก"));
    // "ไฟล์" takes four UTF-16 units, so position 4 is the border between the two words. It is
    // reported as a boundary only when a dictionary is at work; without one the test has nothing
    // to check and is skipped.
    dictionary.setPosition(4);
    if (!dictionary.isAtBoundary())
    {
        GTEST_SKIP() << "the toolkit finds no Thai word boundaries here (no Thai dictionary library)";
    }
    const QString sentence = QStringLiteral("ค้นหาไฟล์บันทึกระยะไกลได้ในช่วงไม่เกินหนึ่งวันเท่านั้นโปรดเลือกช่วงเวลาใหม่");
    // Two copies of the sentence are joined without a space, so wrapping cannot rely on spaces
    // alone.
    const QString text = sentence + sentence + QStringLiteral(" ") + sentence;
    CWarningDlg box;
    box.SetText(text);
    box.show();
    QLabel* label = InfoLabel(&box);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->wordWrap());
    EXPECT_EQ(box.GetText(), text);
    const QString shown = label->text();
    // The label does not tell where its lines end, so the same text is laid out again with its
    // font, its width and word wrapping.
    QTextLayout layout(shown, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(label->contentsRect().width());
    }
    layout.endLayout();
    // With a single line the loop below would check nothing.
    ASSERT_GT(layout.lineCount(), 2);
    // Boundaries are sought in the original text. A zero-width space in the shown text would
    // itself count as a break point and hide a cut inside a word.
    QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
    // The last line is left out, since it ends where the text does.
    for (int i = 0; i + 1 < layout.lineCount(); ++i)
    {
        const QTextLine line = layout.lineAt(i);
        // Turns the line's end in the shown text into a position in the original by dropping the
        // zero-width spaces before it. With two of them before a line end at 30, for example, the
        // cut is at 28.
        const int cut = int(shown.left(line.textStart() + line.textLength()).remove(QChar(0x200B)).size());
        words.setPosition(cut);
        EXPECT_TRUE(words.isAtBoundary()) << "line " << i << " ends in \"" << text.left(cut).toStdString() << "\"";
    }
    box.hide();
}

TEST_F(MessageBox, MarkupInTheTextIsShownLiterally)
{
    CWarningDlg box;
    const QString hostile = QStringLiteral("<b>cam</b><img src=\"/etc/x.png\"><a href=\"file:///\">open</a>");
    box.SetText(hostile);
    QLabel* label = InfoLabel(&box);
    ASSERT_NE(label, nullptr);
    // The format is set to plain outright; automatic detection could take this text for rich text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.GetText(), hostile);
    // Plain text is as wide as its characters, markup and all.
    EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(hostile));
}

TEST_F(MessageBox, NoticeWindowFlags)
{
    // The same flags that the notice tests expect on a shown notice.
    EXPECT_EQ(GetWindowFlags(), Qt::ToolTip | Qt::FramelessWindowHint);
}
}  // namespace
