/*
 * Checks a progress dialog from three sides: the state it is built in, its reaction to single
 * progress reports, and the way its exec loop ends through a button, a worker thread or its own
 * tick. Reports go straight into OnProgressChanged(current, total) or travel through a queued
 * signal as a ProgressInfo. Several cases watch SignalCancel next to the result, because a run
 * that reaches its end must be accepted without a cancel.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMetaType>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <thread>

#include "DialogTestSupport.h"
#include "Progress.h"

// A search thread's progress signal.
class CProgressSource : public QObject
{
    Q_OBJECT

signals:
    // A queued connection copies the argument into an event, so ProgressInfo has to be a type the
    // meta-object system can copy.
    void SignalProgressChanged(ProgressInfo info);
};

namespace {
using KestrelUiTest::ModalAnswer;

class ProgressBox : public DialogTest::DialogFixture
{
};

TEST_F(ProgressBox, ConstructionLeavesOnlyCancel)
{
    CProgress box;
    EXPECT_EQ(box.GetTitle(), QStringLiteral("Progress"));
    EXPECT_EQ(box.size(), QSize(374, 184));
    EXPECT_TRUE(box.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->isHidden());
    EXPECT_FALSE(box.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->isHidden());
    auto* bar = box.findChild<QProgressBar*>(QStringLiteral("pProgressBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_TRUE(QMetaType::fromName("ProgressInfo").isValid());
    // Curved corners: the corner pixel is outside the mask.
    box.show();
    EXPECT_FALSE(box.mask().contains(QPoint(0, 0)));
    // With a size of 374 x 184 this is the centre, and (373, 92) is the last column at half
    // height: the curve may cut the corners but not the straight edge.
    EXPECT_TRUE(box.mask().contains(QPoint(187, 92)));
    EXPECT_TRUE(box.mask().contains(QPoint(373, 92)));
}

struct ReportCase
{
    const char* name;
    int current;
    int total;
    // Percent and bar are separate expectations because a report can move one without the other:
    // -3 of 10 gives percent -30 while the bar stays at 10.
    int percent;
    int bar;
    bool closes;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const ReportCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgressReports : public ProgressBox, public testing::WithParamInterface<ReportCase>
{
};

TEST_P(ProgressReports, SetBarAndCloseAtTheEnd)
{
    const ReportCase& c = GetParam();
    CProgress box;
    box.show();
    // Puts the box at 10 percent first, so that a report without effect shows up as 10.
    box.OnProgressChanged(1, 10);
    QSignalSpy cancel(&box, &CProgress::SignalCancel);
    box.OnProgressChanged(c.current, c.total);
    EXPECT_EQ(box.GetPercent(), c.percent);
    EXPECT_EQ(box.GetBarValue(), c.bar);
    EXPECT_EQ(box.isVisible(), !c.closes);
    if (c.closes)
    {
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
    EXPECT_EQ(cancel.count(), 0);
}

// The share is cut, not rounded: 3 of 7 is 42.86 and gives 42. 29 of 100 guards against floating
// point, where 0.29 * 100 falls just below 29 and would be cut to 28. 9 of 7 is capped at 100.
INSTANTIATE_TEST_SUITE_P(Reports, ProgressReports,
                         testing::Values(ReportCase{"three_of_seven_truncates", 3, 7, 42, 42, false},
                                         ReportCase{"whole_percent_is_exact", 29, 100, 29, 29, false},
                                         ReportCase{"total_reached_closes", 7, 7, 100, 100, true},
                                         ReportCase{"beyond_total_closes", 9, 7, 100, 100, true},
                                         ReportCase{"zero_total_changes_nothing", 5, 0, 10, 10, false},
                                         ReportCase{"negative_current_leaves_bar", -3, 10, -30, 10, false}),
                         [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST_F(ProgressBox, KeysNeverAcceptWhileTheWorkRuns)
{
    CProgress box;
    box.show();
    box.OnProgressChanged(1, 2);
    QSignalSpy accepted(&box, &QDialog::accepted);
    // A plain QDialog may press its default button on Return or Enter and rejects on Escape.
    // Visibility catches either way of closing, the spy an accept.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select, Qt::Key_Escape})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &press);
    }
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(accepted.count(), 0);
}

TEST_F(ProgressBox, CancelRejectsAndSignals)
{
    CProgress box;
    QSignalSpy cancel(&box, &CProgress::SignalCancel);
    // The click is prepared before exec, which does not return until the box closes.
    ModalAnswer answer([](QWidget* modal) { modal->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click(); });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
    EXPECT_EQ(cancel.count(), 1);
}

TEST_F(ProgressBox, WorkerReportsThroughQueuedSignalsUntilTheBoxCloses)
{
    CProgress box;
    CProgressSource source;
    QObject::connect(&source, &CProgressSource::SignalProgressChanged, &box,
                     qOverload<ProgressInfo>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    QSignalSpy cancel(&box, &CProgress::SignalCancel);
    // Lives outside the callback because destroying a thread that is still joinable terminates the
    // program.
    std::thread worker;
    // The thread starts from inside the modal loop. Pages 1 to 4 of 4 stand for 25, 50, 75 and 100
    // percent, and the last report ends exec.
    ModalAnswer start([&](QWidget*) {
        worker = std::thread([&source] {
            for (int page = 1; page <= 4; ++page)
            {
                emit source.SignalProgressChanged(ProgressInfo{page, 4});
            }
        });
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    // If the callback never ran there is no thread, and join would throw.
    if (worker.joinable())
    {
        worker.join();
    }
    EXPECT_FALSE(start.TimedOut());
    EXPECT_EQ(box.GetBarValue(), 100);
    EXPECT_EQ(cancel.count(), 0);
}

TEST_F(ProgressBox, TickAcceptsABoxThatReachedTheEndBeforeItRan)
{
    CProgress box;
    // The end is reached before the box is shown, so exec starts on a finished box and has to be
    // ended by the tick.
    box.OnProgressChanged(10, 10);
    QSignalSpy accepted(&box, &QDialog::accepted);
    // Only a safety net: the first tick (100 ms) ends the loop.
    QTimer::singleShot(4000, &box, &QDialog::reject);
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_EQ(accepted.count(), 1);
    // A closed box is not accepted again on later ticks.
    box.OnUpdateBar();
    box.OnUpdateBar();
    EXPECT_EQ(accepted.count(), 1);
}
}  // namespace

#include "ProgressTest.moc"
