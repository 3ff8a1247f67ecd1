#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <chrono>
#include <memory>

#include "NextModal.h"
#include "UiTestHelpers.h"

namespace {
using KestrelUiTest::ModalAnswer;
using KestrelUiTest::OnNextModal;

class ModalAnswerTest : public testing::Test
{
protected:
    void TearDown() override { KestrelUiTest::ExpectNoWindowsLeft(); }
};

int AnswersAlive()
{
    return static_cast<int>(
        qApp->findChildren<QObject*>(QStringLiteral("KestrelUiTest::OnNextModal"), Qt::FindDirectChildrenOnly).size());
}

// One answer per scope: a later dialog waits for the deadline and is then turned away.
TEST_F(ModalAnswerTest, AnswersOnceThenTurnsAwayPastTheDeadline)
{
    int calls = 0;
    ModalAnswer answer(
        [&calls](QWidget* modal) {
            ++calls;
            qobject_cast<QDialog*>(modal)->accept();
        },
        std::chrono::milliseconds(300));
    QDialog first;
    EXPECT_EQ(first.exec(), QDialog::Accepted);
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(answer.TimedOut());

    QDialog second;
    EXPECT_EQ(second.exec(), QDialog::Rejected);
    EXPECT_TRUE(answer.TimedOut());
    EXPECT_EQ(calls, 1);
}

// A modal window that is no dialog is closed at the deadline.
TEST_F(ModalAnswerTest, ClosesAModalWidgetPastTheDeadline)
{
    ModalAnswer answer([](QWidget*) {}, std::chrono::milliseconds(0));
    auto* widget = new QWidget;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    widget->setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> alive(widget);
    widget->show();
    EXPECT_TRUE(KestrelTest::WaitFor([&alive] { return alive.isNull(); }));
}

// A one-shot answer may open the next modal window from its action; each answer goes once it ran.
TEST_F(ModalAnswerTest, OneShotAnswersNestAndGo)
{
    int inner = QDialog::Rejected;
    OnNextModal(
        [&inner](QWidget* modal) {
            OnNextModal([](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); }, "QDialog");
            QDialog nested(modal);
            inner = nested.exec();
            qobject_cast<QDialog*>(modal)->accept();
        },
        "QDialog");
    QDialog outer;
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_EQ(inner, QDialog::Accepted);
    EXPECT_TRUE(KestrelTest::WaitFor([] { return AnswersAlive() == 0; }));
}

// The class named is waited for: a modal window of another class is left alone.
TEST_F(ModalAnswerTest, OneShotWaitsForTheClassNamed)
{
    QWidget plain;
    plain.setWindowModality(Qt::ApplicationModal);
    plain.show();
    QString answered;
    OnNextModal([&answered](QWidget* modal) { answered = QString::fromLatin1(modal->metaObject()->className()); },
                "QDialog");
    // The poll runs while the plain window is the active modal one.
    EXPECT_FALSE(KestrelTest::WaitFor([&answered] { return !answered.isEmpty(); }, std::chrono::milliseconds(100)));
    EXPECT_EQ(AnswersAlive(), 1);
    plain.close();
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    EXPECT_TRUE(KestrelTest::WaitFor([&answered] { return !answered.isEmpty(); }));
    EXPECT_EQ(answered, QStringLiteral("QDialog"));
    dialog.close();
}
}  // namespace
