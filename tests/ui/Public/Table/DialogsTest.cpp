/*
 * Runs three kinds of dialog: a busy box with an animation, a name input and a log backup path
 * box. The busy box is tested inside exec, which blocks, so each action is queued beforehand and
 * runs from the dialog's own event loop. The other two are shown without blocking and driven
 * directly, with their refusals read from the shared tool tip.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QFrame>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ChaseDialog.h"
#include "InputInfoDlg.h"
#include "LineEdit.h"
#include "PathComboBox.h"
#include "TableTestSupport.h"
#include "ToolTip.h"

namespace {
const QString kMovie = QStringLiteral(":/images/Loading.gif");

using DialogTest = TableTest::WidgetTest;

// Runs the action once the box's own event loop turns.
void OnceRunning(QDialog* dialog, std::function<void()> action)
{
    // A zero timer fires only when an event loop runs, so this must be called before exec. With
    // the dialog as context, the action is dropped if the dialog goes first.
    QTimer::singleShot(0, dialog, std::move(action));
}
}  // namespace

TEST_F(DialogTest, BusyBoxEndsAtTheTickAfterTheRequest)
{
    struct Case
    {
        const char* name;
        bool accept;
        int result;
        int cancels;
    };
    const Case cases[] = {
        {"stop_accepts", true, QDialog::Accepted, 0},
        {"reject_rejects", false, QDialog::Rejected, 1},
    };
    for (const Case& c : cases)
    {
        ChaseDialog box(nullptr, kMovie, QStringLiteral("Search..."), true);
        QSignalSpy cancel(&box, &ChaseDialog::SignalCancel);
        bool stillOpen = false;
        OnceRunning(&box, [&] {
            c.accept ? box.SetStopChase() : box.OnSlotRejectChase();
            // Handles the events already waiting, to show that the request alone does not close
            // the box; it ends later, at a tick.
            QCoreApplication::processEvents();
            stillOpen = box.isVisible();
        });
        EXPECT_EQ(box.exec(), c.result) << c.name;
        EXPECT_TRUE(stillOpen) << c.name;
        // Back to -1 after the end, so no request is left over from this run.
        EXPECT_EQ(box.PendingState(), -1) << c.name;
        EXPECT_EQ(cancel.count(), c.cancels) << c.name;
    }
}

TEST_F(DialogTest, BusyBoxStopsAtOnceWhenAsked)
{
    ChaseDialog box(nullptr, kMovie, QStringLiteral("Loading..."), false);
    QSignalSpy cancel(&box, &ChaseDialog::SignalCancel);
    OnceRunning(&box, [&] { box.OnImmediatelyStopChase(); });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_EQ(cancel.count(), 0);
    // The pending state may settle only after exec has returned, so it is waited for and not read
    // once.
    EXPECT_TRUE(TableTest::WaitFor([&] { return box.PendingState() == -1; }));
}

// A worker that ends at once can have its end delivered while exec is still showing the box,
// before exec's loop runs; exec returns all the same (it used to wait for good).
TEST_F(DialogTest, BusyBoxEndedWhileExecShowsItReturns)
{
    ChaseDialog box(nullptr, kMovie, QStringLiteral("Loading..."), false);
    struct EndOnShow : QObject
    {
        ChaseDialog* box;
        explicit EndOnShow(ChaseDialog* b) : box(b) {}
        // An event filter sees the Show event before the box handles it, which is the earliest
        // point at which the box can be ended during exec.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == box && event->type() == QEvent::Show)
            {
                // Removed first, so the end is requested once and a later show of the box is not
                // caught again.
                box->removeEventFilter(this);
                box->OnImmediatelyStopChase();
            }
            // Returning false lets the Show event go on to the box as usual.
            return false;
        }
    } endOnShow(&box);
    box.installEventFilter(&endOnShow);
    // Without the mend exec would never return: a late safety net shows the box again and rejects it.
    QTimer::singleShot(20000, &box, [&] {
        box.show();
        box.reject();
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

// Return, Enter and Select would click the hidden confirm button; they never end a running box.
TEST_F(DialogTest, BusyBoxIgnoresConfirmKeysAndEscape)
{
    ChaseDialog box(nullptr, kMovie, QStringLiteral("Writing..."), false);
    EXPECT_EQ(box.size(), QSize(280, 190));
    EXPECT_EQ(box.GetTitle(), QStringLiteral("Writing..."));
    QFrame* bottom = box.findChild<QFrame*>(QStringLiteral("m_pBottomFrame"));
    ASSERT_NE(bottom, nullptr);
    QSignalSpy cancel(&box, &ChaseDialog::SignalCancel);
    bool openAfterKeys = false;
    OnceRunning(&box, [&] {
        // Checked while the box is on screen: before that, isVisible is false for every child and
        // would prove nothing.
        EXPECT_FALSE(bottom->isVisible()) << "no bottom bar without Cancel";
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select, Qt::Key_Escape})
        {
            QTest::keyClick(&box, key);
        }
        QCoreApplication::processEvents();
        openAfterKeys = box.isVisible();
        // None of the keys may end the box, so it has to be ended here or exec would not return.
        box.OnImmediatelyStopChase();
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(cancel.count(), 0);
}

TEST_F(DialogTest, BusyBoxCancelRejectsAndPlaysItsAnimation)
{
    ChaseDialog box(nullptr, kMovie, QStringLiteral("Adding..."), true);
    ASSERT_TRUE(box.Movie()->isValid());
    // The animation already runs after construction, before exec shows the box.
    EXPECT_EQ(box.Movie()->state(), QMovie::Running);
    EXPECT_EQ(box.Movie()->frameCount(), 8);
    EXPECT_EQ(box.Movie()->currentPixmap().size(), QSize(44, 44));
    QSignalSpy cancel(&box, &ChaseDialog::SignalCancel);
    // The button is found by its object name, so renaming it in the dialog breaks this test.
    OnceRunning(&box, [&] { box.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click(); });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
    EXPECT_EQ(cancel.count(), 1);
}

TEST_F(DialogTest, NameInputRefusesBlankNamesAndHandsOnTrimmedOnes)
{
    CInputInfoDlg dialog;
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(324, 160));
    QSignalSpy named(&dialog, &CInputInfoDlg::ClickedOKSig);

    // Spaces alone count as empty: no signal is sent, a tip explains why, and the dialog stays
    // open.
    dialog.SetName(QStringLiteral("   "));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(named.count(), 0);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Name cannot be empty."));
    EXPECT_TRUE(dialog.isVisible());

    dialog.SetName(QStringLiteral("  Front  door "));
    dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
    ASSERT_EQ(named.count(), 1);
    // Only the outer spaces are trimmed; the two between the words stay.
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("Front  door"));
    // The second argument is the name field's top left corner in screen coordinates.
    EXPECT_EQ(named.at(0).at(1).toPoint(), dialog.NameEdit()->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(dialog.isVisible()) << "the owner closes the dialog";

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
    {
        QTest::keyClick(&dialog, key);
    }
    // One signal from the button click and one for each of the three keys make four.
    EXPECT_EQ(named.count(), 4);
    EXPECT_TRUE(dialog.isVisible()) << "Return never accepts by itself";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
}

TEST_F(DialogTest, NameFieldHoldsAtMostSixtyFourBytes)
{
    CInputInfoDlg dialog;
    dialog.show();
    dialog.NameEdit()->setFocus();
    // Types 70 letters, of which the last six must be refused. Each letter is a single byte, so
    // here the number of characters equals the number of bytes.
    QTest::keyClicks(dialog.NameEdit(), QString(70, QLatin1Char('n')));
    EXPECT_EQ(dialog.NameEdit()->text().size(), 64);
    EXPECT_EQ(dialog.GetName(), QString(64, QLatin1Char('n')));
    dialog.hide();
}

TEST_F(DialogTest, LogBackupRefusesAnEmptyPathAndEmitsAnyOther)
{
    QList<CPathComboBox::FileDialogRequest> asked;
    // Replaces the real file dialog, which would block the test: the request is recorded and a
    // fixed path is returned.
    CPathComboBox::SetFileDialogFunction([&asked](const CPathComboBox::FileDialogRequest& request) {
        asked << request;
        return QStringList{QStringLiteral("/logs/week")};
    });
    CLogBackup dialog;
    dialog.show();
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Backup Log"));
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), QStringLiteral("Backup"));
    QSignalSpy accepted(&dialog, &CLogBackup::SignalAccepted);

    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("File path cannot be empty."));
    EXPECT_TRUE(dialog.isVisible());

    // Opening this box's list asks for a file instead of showing items.
    dialog.PathBox()->showPopup();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).mode, QFileDialog::AnyFile);
    EXPECT_EQ(asked.at(0).title, QStringLiteral("Select Log Backup File"));
    EXPECT_EQ(asked.at(0).filter, QStringLiteral("XML(*.xml)"));
    // The chosen path had no extension, so /logs/week becomes /logs/week.xml.
    EXPECT_EQ(dialog.PathBox()->currentText(), QStringLiteral("/logs/week.xml"));

    dialog.PathBox()->clear();
    // The first item added to the emptied box becomes its current text, which brings in a path
    // without going through the file dialog and its added extension.
    dialog.PathBox()->addItem(QStringLiteral("/logs/week.txt"));
    dialog.GetConfirmBtn()->click();
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted.at(0).at(0).toString(), QStringLiteral("/logs/week.txt")) << "no .xml check";
    // Unlike the name input, which leaves closing to its owner, this dialog ends itself once a
    // path is accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}
