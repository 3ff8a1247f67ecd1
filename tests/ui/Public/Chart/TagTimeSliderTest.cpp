// The tag bar and the tag edit dialog: tags drawn and clicked, the context menu, renaming and
// deleting, and the dialog's name rules.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "ChartSeriesKinds.h"
#include "ChartTestSupport.h"
#include "ChartView.h"
#include "LineEditDialog.h"
#include "TextConvert.h"
#include "TagTimeSlider.h"
#include "ToolTip.h"
#include "WarningDlg.h"

namespace {
using ChartTest::At;
using ChartTest::Pair;
using ChartTest::RunWhenFound;

// Lookup handed to RunWhenFound, so PickFromMenu can reach the menu once it is open.
QWidget* ActivePopup()
{
    return QApplication::activePopupWidget();
}

// Counterpart of ActivePopup for modal dialogs; the rename test reaches the edit dialog through
// it.
QWidget* ActiveModal()
{
    return QApplication::activeModalWidget();
}

// 1024 wide: plot 24..1015; a tag "Door" from 10:00 to 10:30 has its flag at x 437, y 9..26.
class TagTimeSliderTest : public ChartTest::WidgetTest
{
protected:
    void SetUp() override
    {
        ChartTest::WidgetTest::SetUp();
        slider = std::make_unique<CTagTimeSlider>(nullptr);
        slider->resize(1024, 60);
        slider->show();
        view = slider->GetChartView();
        // QWidget::underMouse() reads this attribute. Setting it by hand makes the view count as
        // hovered without a real pointer over it.
        view->setAttribute(Qt::WA_UnderMouse);
        // The range comes before the tag, because a tag's position is counted in seconds from the
        // start of the range.
        slider->SetTimeRange(day, day);
        CDateTimePair tag = Pair(At(day, 10), At(day, 10, 30));
        tag.SetData(QStringLiteral("Door"), qKestrel::ROLE_TAG_NAME);
        QList<CDateTimePair> tags{tag};
        slider->AddTagTime(tags);
        // Delivers what show() and AddTagTime posted, so a pending repaint is done before a test
        // looks at the flag's rectangle.
        QCoreApplication::sendPostedEvents();
        tagTime = time_t(At(day, 10).toSecsSinceEpoch());
    }
    void TearDown() override
    {
        // The provider is static and would otherwise answer the questions of later tests too.
        CWarningDlg::SetAnswerProvider(nullptr);
        // The widget has to go before the base fixture is torn down; view dangles from here on.
        slider.reset();
        ChartTest::WidgetTest::TearDown();
    }
    // Delivers a mouse event straight to the view and returns after it is handled. As in Qt,
    // buttons is the state after the event, so a release names its button but passes NoButton as
    // the state.
    void Send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pos), view->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    // Opens the flag's menu and picks an entry (or none).
    void PickFromMenu(int entry)
    {
        // Set up before the request is emitted: the tests read menuTexts and playTimeMinDuringMenu
        // right after PickFromMenu, so the callback has to run while the emit is still in
        // progress.
        RunWhenFound(ActivePopup, [this, entry](QWidget* widget) {
            auto* menu = qobject_cast<QMenu*>(widget);
            ASSERT_NE(menu, nullptr);
            menuTexts.clear();
            for (QAction* action : menu->actions())
            {
                menuTexts << action->text();
            }
            // A play time of 03:00 would centre the view on 10800 and move the minimum from 0 to
            // -32400. The minimum is stored so the test can see whether the open menu held that
            // back.
            slider->OnPlayTime(At(day, 3));
            playTimeMinDuringMenu = view->m_horizontalAxis.GetMinimum();
            // A negative entry triggers nothing and just closes the menu. Any other value must be
            // a valid index, since at() does not accept one out of range.
            if (entry >= 0)
            {
                menu->actions().at(entry)->trigger();
            }
            // QAction::trigger() does not close the menu it belongs to, so it is closed here.
            menu->close();
        });
        emit view->customContextMenuRequested(flag);
    }

    const QDate day = ChartTest::kPlainDay;
    // Lies on the flag only while the axis shows 0 to 86400: 10:00 is then at 24 + 36000 * 992 /
    // 86400 = 437, and the flag covers x 437 to 454.
    const QPoint flag{440, 15};
    std::unique_ptr<CTagTimeSlider> slider;
    // Owned by the slider; valid until the slider is reset.
    CChartView* view = nullptr;
    // 10:00 in epoch seconds, the form in which the signals name a tag.
    time_t tagTime = 0;
    QStringList menuTexts;
    double playTimeMinDuringMenu = 0;
};

// The tag series takes index 3 and the hover text follows at 4. ReleaseOutsideThePlotEndsTheDrag
// casts the series at index 4, so it relies on this order.
TEST_F(TagTimeSliderTest, SeriesOrderAndTagsDrawn)
{
    EXPECT_EQ(view->GetSeries(3), slider->GetTagSeries());
    EXPECT_EQ(view->GetSeries(4)->GetSeries(), CChartSeries::SERIES_MOUSETEXT);
    EXPECT_EQ(view->GetSeries(1)->GetSeries(), CChartSeries::SERIES_TIMERECT);
    ASSERT_EQ(slider->GetTagSeries()->GetIconRects().size(), 1);
    EXPECT_EQ(slider->GetTagSeries()->GetIconRects().first(), QRect(437, 9, 18, 18));

    CDateTimePair noEnd(At(day, 12), QDateTime());
    // Runs from noon the day before to noon the day after, so both ends are cut to the range: 0
    // and 86400.
    CDateTimePair whole(At(day.addDays(-1), 12), At(day.addDays(1), 12));
    QList<CDateTimePair> tags{noEnd, whole};
    slider->AddTagTime(tags);
    // Two, not three, although the fixture had already added "Door".
    ASSERT_EQ(slider->GetTagSeries()->GetTags().size(), 2);
    EXPECT_EQ(slider->GetTagSeries()->GetTags().at(1).start.x(), 0);
    EXPECT_EQ(slider->GetTagSeries()->GetTags().at(1).end.x(), 86400);

    slider->Reset();
    EXPECT_TRUE(slider->GetTagSeries()->GetTags().isEmpty());
}

// Pressing a flag must not start a drag, and the click reports the tag's own start. The time under
// x 440 would be 416 * 86400 / 992 = 36232 s, about 10:03:52, so an equal tagTime shows that the
// pixel was not used.
TEST_F(TagTimeSliderTest, LeftClickOnAFlagSeeksTheTagOnly)
{
    QSignalSpy one(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy two(slider.get(), qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    Send(QEvent::MouseButtonPress, flag, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_NE(view->cursor().shape(), Qt::OpenHandCursor);
    Send(QEvent::MouseButtonRelease, flag, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.at(0).at(0).value<time_t>(), tagTime);
    // The two-argument signal belongs to clicks on the segment band and stays silent for a flag.
    EXPECT_EQ(two.count(), 0);
}

TEST_F(TagTimeSliderTest, ReleaseOutsideThePlotEndsTheDrag)
{
    Send(QEvent::MouseButtonPress, QPoint(600, 30), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(slider->IsDragging());
    // x 5 is left of the plot, which begins at 24. The drag has to end there too, or the next move
    // would scroll the view.
    Send(QEvent::MouseButtonRelease, QPoint(5, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(slider->IsDragging());
    const double min = view->m_horizontalAxis.GetMinimum();
    Send(QEvent::MouseMove, QPoint(700, 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->m_horizontalAxis.GetMinimum(), min);
    // Outside the plot the hover text is a single space, hence the trim before comparing.
    EXPECT_NE(static_cast<CMouseTextSeries*>(view->GetSeries(4))->m_text.trimmed(), "");
}

TEST_F(TagTimeSliderTest, MenuHoldsPlayTimeAndDeleteAsksFirst)
{
    // Stands in for the user's answer to the question: 0 declines the deletion, 1 further down
    // confirms it.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    QSignalSpy deleted(slider.get(), &CTagTimeSlider::SignalDelTag);
    const double before = view->m_horizontalAxis.GetMinimum();
    PickFromMenu(1);
    EXPECT_EQ(menuTexts, (QStringList{"Edit tag", "Delete tag"}));
    EXPECT_EQ(playTimeMinDuringMenu, before);
    EXPECT_FALSE(slider->IsMenuOpen());
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(slider->GetTagSeries()->GetTags().size(), 1);
    // With the menu closed the same play time moves the view again.
    slider->OnPlayTime(At(day, 3));
    EXPECT_NE(view->m_horizontalAxis.GetMinimum(), before);

    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    // Centres the view on noon, which brings the minimum back to 0. After 03:00 the flag would be
    // near x 809 and the menu request at x 440 would miss it.
    slider->OnPlayTime(At(day, 12));
    QCoreApplication::sendPostedEvents();
    PickFromMenu(1);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<time_t>(), tagTime);
    EXPECT_TRUE(slider->GetTagSeries()->GetTags().isEmpty());
    EXPECT_EQ(slider->GetCurrentTag(), -1);
}

TEST_F(TagTimeSliderTest, RightClickOffTheFlagsDoesNothing)
{
    // x 800 is far right of the flag, which ends at 454.
    emit view->customContextMenuRequested(QPoint(800, 15));
    EXPECT_FALSE(slider->IsMenuOpen());
}

TEST_F(TagTimeSliderTest, RenameReportsTheNewName)
{
    QSignalSpy renamed(slider.get(), &CTagTimeSlider::SignalSetTagLable);
    QSignalSpy begin(slider.get(), &CTagTimeSlider::SignalBeginEditTag);
    QSignalSpy end(slider.get(), &CTagTimeSlider::SignalEndEditTag);
    QString shownTime;
    QString shownName;
    // Has to be set up before PickFromMenu, because the dialog opens and is finished inside that
    // call. The texts are copied out for checks made after the dialog has closed.
    RunWhenFound(ActiveModal, [&](QWidget* widget) {
        auto* dialog = qobject_cast<CLineEditDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        shownTime = dialog->GetTagTimeEdit()->text();
        shownName = dialog->GetTagNameEdit()->text();
        dialog->GetTagNameEdit()->setText(" Gate ");
        dialog->done(QDialog::Accepted);
    });
    PickFromMenu(0);
    EXPECT_EQ(shownTime, "2024-06-12 10:00:00");
    EXPECT_EQ(shownName, "Door");
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), "Gate");
    EXPECT_EQ(renamed.at(0).at(1).value<time_t>(), tagTime);
    EXPECT_EQ(begin.count(), 1);
    EXPECT_EQ(end.count(), 1);
    // 36000 is 10:00 as seconds from the start of the range.
    EXPECT_EQ(slider->GetTagSeries()->GetTagName(36000), "Door");  // until the owner feeds the tags again
}

class LineEditDialogTest : public ChartTest::WidgetTest
{
};

TEST_F(LineEditDialogTest, ConfirmEmitsOnlyAChangedTrimmedName)
{
    struct Case
    {
        const char* typed;
        int saves;
        const char* saved;
    };
    for (const Case& c : {Case{"  Door  ", 0, ""}, Case{"Gate", 1, "Gate"}, Case{" Back door ", 1, "Back door"}})
    {
        CLineEditDialog dialog(nullptr);
        dialog.SetTagTime("2024-06-12 10:00:00");
        // Sets the name that the typed text is compared with: "  Door  " trims to the same name
        // and saves nothing.
        dialog.SetInputText("Door");
        EXPECT_TRUE(dialog.GetTagTimeEdit()->isReadOnly());
        QSignalSpy saved(&dialog, &CLineEditDialog::SignalSaveInput);
        QSignalSpy closed(&dialog, &CLineEditDialog::SignalClosed);
        dialog.GetTagNameEdit()->setText(QString::fromLatin1(c.typed));
        dialog.done(QDialog::Accepted);
        // Must stop the test on a mismatch, since at(0) below needs an entry. The typed text tells
        // which case failed.
        ASSERT_EQ(saved.count(), c.saves) << c.typed;
        if (c.saves == 1)
        {
            EXPECT_EQ(saved.at(0).at(0).toString(), c.saved);
        }
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(LineEditDialogTest, BlankNameIsRefusedAndCancelOnlyCloses)
{
    CLineEditDialog dialog(nullptr);
    dialog.SetInputText("Door");
    dialog.show();
    QSignalSpy saved(&dialog, &CLineEditDialog::SignalSaveInput);
    QSignalSpy closed(&dialog, &CLineEditDialog::SignalClosed);
    dialog.GetTagNameEdit()->setText("    ");
    // Four spaces trim to nothing, so accepting is refused: the dialog stays open, reports no
    // close and shows the tool tip.
    dialog.done(QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), "Tag name cannot be empty.");

    dialog.GetTagNameEdit()->setText("Gate");
    // The name is now valid and changed, so only the rejection keeps it from being saved.
    dialog.done(QDialog::Rejected);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LineEditDialogTest, NameHoldsAtMostFortyBytes)
{
    CLineEditDialog dialog(nullptr);
    dialog.show();
    QTest::keyClicks(dialog.GetTagNameEdit(), QString(45, QLatin1Char('a')));
    EXPECT_EQ(dialog.GetTagNameEdit()->text().size(), 40);

    // Characters of several bytes count in the device code page, where the name is kept.
    CLineEditDialog wide(nullptr);
    wide.show();
    const QChar c(0x6807);
    for (int i = 0; i < 30; ++i)
    {
        // The character travels in the event's text, since Qt::Key has no code for it.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(wide.GetTagNameEdit(), &key);
    }
    const QString name = wide.GetTagNameEdit()->text();
    EXPECT_LE(qKestrel::ConvertFromUnicodeByteArray(name, true).size(), 40);
    // One more character must pass the limit, whatever its size in the code page: at two bytes, 20
    // characters fill 40 and a 21st makes 42; at three, 13 take 39 and a 14th makes 42. Thirty key
    // presses are more than enough in both cases.
    EXPECT_GT(qKestrel::ConvertFromUnicodeByteArray(name + c, true).size(), 40);
}
}  // namespace
