// The playback page's camera tree, record types and calendar marks on real widgets over the core
// and the emulated devices: the check limits, the click rules, the card controls, the reset of a
// window whose camera leaves the tree, and the record-day marks of the shown month.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "CalendarWidget.h"
#include "CheckRemoteFileExistThread.h"
#include "Group.h"
#include "KestrelStyle.h"
#include "ModelManager.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackDayMarks.h"
#include "PlaybackGroupModel.h"
#include "PlaybackGroupView.h"
#include "PlaybackRemote.h"
#include "PlaybackSearch.h"
#include "PlaybackSearchTestSupport.h"
#include "RecordFileTypeModel.h"
#include "UiTestHelpers.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CStream;

// Each test runs against the base fixture's core and emulated devices, with a fresh camera tree on
// top whose model and view are built after the core and destroyed before it. Checks go in either
// as check-state writes to the model or as mouse events on the view, and are read back through the
// model. The later tests leave the clicks aside and use the model or the core's streams to drive
// the record types, the search, the day marks and the whole left column. Results that arrive
// through the event loop are awaited, not read at once.
class PlaybackTreeTest : public PlaybackTest::CPlaybackTest
{
protected:
    void SetUp() override
    {
        PlaybackTest::CPlaybackTest::SetUp();
        m_model = std::make_unique<CPlaybackGroupModel>(nullptr);
        m_view = std::make_unique<CPlaybackGroupView>(nullptr);
        m_view->setModel(m_model.get());
        // The Shift rule is tested on three rows selected together, which needs a view that holds
        // more than one selected row.
        m_view->SetMultiSelectEnabled(true);
        m_view->resize(260, 700);
        // A row under a collapsed group has an empty visual rectangle, so a click aimed at its
        // centre would miss it. Expanding comes after the model is set, because there is nothing
        // to expand before.
        m_view->expandAll();
        m_view->show();
    }
    void TearDown() override
    {
        // The view keeps a plain pointer to the model, so it goes first, and both go before the
        // base class takes the core down.
        m_view.reset();
        m_model.reset();
        PlaybackTest::CPlaybackTest::TearDown();
    }

    QModelIndex Row(const CHandle<CStream>& stream) const { return m_model->GetStreamIndex(stream); }
    // An invalid index yields an empty variant, which also reads as 0, so 0 alone does not prove
    // that the stream has a row.
    int State(const CHandle<CStream>& stream) const { return Row(stream).data(Qt::CheckStateRole).toInt(); }
    // Writes the state past the view's click rules; 2 is Qt::Checked and 0 is Qt::Unchecked. The
    // result of setData is dropped because a refused check shows up when State is read afterwards.
    void Check(const CHandle<CStream>& stream, int state = 2)
    {
        m_model->setData(Row(stream), state, Qt::CheckStateRole);
    }
    // Item views take mouse events on their viewport, and visualRect is in viewport coordinates,
    // so the click goes there and not to the view itself. The row must be visible for its centre
    // to be a valid target.
    void Click(const QModelIndex& index, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, keys, m_view->visualRect(index).center());
    }

    std::unique_ptr<CPlaybackGroupModel> m_model;
    std::unique_ptr<CPlaybackGroupView> m_view;
};

TEST_F(PlaybackTreeTest, SeventeenthAndZeroChannelChecksAreUndone)
{
    const std::vector<CHandle<CStream>> streams = m_core.Streams();
    // Seventeen ordinary cameras and the zero channel make eighteen; with fewer, the seventeenth
    // check could not be tried.
    ASSERT_GE(streams.size(), 18u);
    for (const CHandle<CStream>& stream : streams)
    {
        const QModelIndex row = Row(stream);
        EXPECT_EQ(row.data(Qt::CheckStateRole).toInt(), 0);
        // The items are not checkable in Qt's own sense, so the standard delegate does not toggle
        // them on a click and cannot add a second toggle to the view's own.
        EXPECT_FALSE(m_model->itemFromIndex(row)->isCheckable());
    }
    const CHandle<CStream> zero = streams[4];  // DVR-Lobby's zero channel
    ASSERT_EQ(zero->GetChannel()->GetChannelType(), Kestrel::CChannel::CHANNEL_ZERO);
    // Tried while nothing else is checked, so the refusal can only come from the channel type and
    // not from the limit of sixteen.
    Check(zero);
    EXPECT_EQ(State(zero), 0);

    std::vector<CHandle<CStream>> checked;
    for (const CHandle<CStream>& stream : streams)
    {
        if (stream != zero && checked.size() < 17)
        {
            // Stored before the check is tried, so the refused camera is in the list too, at index
            // 16.
            checked.push_back(stream);
            Check(stream);
        }
    }
    // The refused seventeenth check must not push out an earlier one, so the first sixteen are
    // looked at one by one.
    for (size_t k = 0; k < 16; ++k)
    {
        EXPECT_EQ(State(checked[k]), 2) << k;
    }
    EXPECT_EQ(State(checked[16]), 0);
    EXPECT_EQ(m_model->CheckedStreamIndexes().size(), 16);
    // Unchecking is always allowed; then a further camera may be checked.
    Check(checked[0], 0);
    // Fifteen are left after the uncheck, so the camera refused before now becomes the sixteenth.
    Check(checked[16]);
    EXPECT_EQ(State(checked[16]), 2);
}

TEST_F(PlaybackTreeTest, CamerasOfOneDeviceStayApartInANarrowTree)
{
    // The cameras of one device share its name at the start of theirs; cut to a narrow column,
    // each row still shows what tells its camera apart (a channel and the zero channel alike).
    const std::vector<CHandle<CStream>> streams = m_core.Streams();
    ASSERT_GE(streams.size(), 5u);
    // A column a little wider than the shortest name: after the check box and the picture, every
    // name is cut.
    const int shortest = m_view->fontMetrics().horizontalAdvance(Row(streams[0]).data().toString());
    m_view->resize(shortest + 20, 700);
    // A current or selected row is painted with a highlight and would differ from the others
    // whatever its text, which would hide two names that look alike.
    m_view->setCurrentIndex(QModelIndex());
    m_view->clearSelection();
    std::vector<QImage> rows;
    for (int i = 0; i < 5; ++i)  // DVR-Lobby's four channels and its zero channel
    {
        const QModelIndex row = Row(streams[i]);
        ASSERT_TRUE(row.isValid());
        // Guards the premise of the test. With a name 100 pixels wide and a row no wider than the
        // 120 pixel view, 100 is compared with at most 80, so the text cannot fit once the check
        // box and the picture have taken their share.
        ASSERT_GT(m_view->fontMetrics().horizontalAdvance(row.data().toString()), m_view->visualRect(row).width() - 40)
            << "the name must be too long for the column: " << row.data().toString().toStdString();
        rows.push_back(m_view->viewport()->grab(m_view->visualRect(row)).toImage());
    }
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Starting at i + 1 compares each pair once, ten pairs for the five rows.
        for (size_t j = i + 1; j < rows.size(); ++j)
        {
            EXPECT_NE(rows[i], rows[j]) << Row(streams[i]).data().toString().toStdString() << " looks like "
                                        << Row(streams[j]).data().toString().toStdString();
        }
    }
}

TEST_F(PlaybackTreeTest, ClicksToggleByModifier)
{
    const std::vector<CHandle<CStream>> lobby = StreamsOf("DVR-Lobby", 3);
    Click(Row(lobby[0]));
    EXPECT_EQ(State(lobby[0]), 2);
    // The row is checked at this point, so a toggle by the Alt click would show as 0.
    Click(Row(lobby[0]), Qt::AltModifier);
    EXPECT_EQ(State(lobby[0]), 2);
    Click(Row(lobby[0]), Qt::ControlModifier);
    EXPECT_EQ(State(lobby[0]), 0);
    // A group row changes no check state.
    Click(Row(lobby[0]).parent());
    EXPECT_EQ(Row(lobby[0]).parent().data(Qt::CheckStateRole).toInt(), 0);

    // Shift with three selected rows of which one is unchecked checks all, then clears all.
    QItemSelectionModel* selection = m_view->selectionModel();
    // The selection is built through the selection model, since plain clicks would change the
    // check states as well.
    selection->clearSelection();
    for (const CHandle<CStream>& stream : lobby)
    {
        // Select without Clear adds the row to those already selected.
        selection->select(Row(stream), QItemSelectionModel::Select);
    }
    Check(lobby[0]);
    Check(lobby[2]);
    // Only the release is sent: a Shift press would first let the view extend or replace the
    // prepared selection. The state before it is 2, 0, 2, and one unchecked row is enough for all
    // three to be checked.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        m_view->visualRect(Row(lobby[1])).center());
    for (const CHandle<CStream>& stream : lobby)
    {
        EXPECT_EQ(State(stream), 2);
    }
    // The same release now finds 2, 2, 2 and therefore clears all three.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        m_view->visualRect(Row(lobby[1])).center());
    for (const CHandle<CStream>& stream : lobby)
    {
        EXPECT_EQ(State(stream), 0);
    }
}

TEST_F(PlaybackTreeTest, CardControlsFollowTheCheckedDevices)
{
    CRecordFileTypeModel types;
    EXPECT_EQ(types.rowCount(), 9);
    QCheckBox box;
    QLineEdit line;
    QObject::connect(&box, &QCheckBox::toggled, &types, &CRecordFileTypeModel::OnEnableCard);
    QObject::connect(&box, &QCheckBox::toggled, &line, &QLineEdit::setEnabled);
    // The box is the context object, so the connection ends with it. The model belongs to the
    // fixture and outlives these locals, which the lambda holds by reference.
    QObject::connect(m_model.get(), &QAbstractItemModel::dataChanged, &box,
                     [&] { PlaybackSearch::InitCardCheckBox(m_model.get(), &box, &line); });

    // No check has changed yet, so dataChanged has not fired and the first state has to be set by
    // hand.
    PlaybackSearch::InitCardCheckBox(m_model.get(), &box, &line);
    EXPECT_TRUE(box.isEnabled());  // nothing checked
    const std::vector<CHandle<CStream>> atm = StreamsOf(PlaybackTest::kAtm, 2);
    Check(atm[0]);
    Check(atm[1]);
    ASSERT_TRUE(box.isEnabled());
    // Ticking the box emits toggled, which reaches both the type model and the line edit; the list
    // grows from nine rows to eleven.
    box.setChecked(true);
    EXPECT_TRUE(line.isEnabled());
    EXPECT_EQ(types.rowCount(), 11);
    for (int row = 0; row < types.rowCount(); ++row)
    {
        // Row 0 carries 255 and the rows after it count from 0, so row 1 carries 0 and row 10
        // carries 9.
        EXPECT_EQ(types.index(row, 0).data(Qt::UserRole).toInt(), row == 0 ? 255 : row - 1);
    }
    // The same row reads "Alarm" without the card, so the card list replaces the plain one and is
    // not just longer.
    EXPECT_EQ(types.index(3, 0).data().toString(), "Approach Alarm");
    // Gives the line a text, so that its clearing below can be seen.
    line.setText("6222020000000001");

    // A checked camera of another device is enough to take the card query away. The check emits
    // dataChanged, InitCardCheckBox unticks the box, and the box's toggled signal brings the type
    // list back to nine rows.
    Check(m_core.Stream("IPC-Gate", 1));
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(line.isEnabled());
    EXPECT_TRUE(line.text().isEmpty());
    EXPECT_EQ(types.rowCount(), 9);
    EXPECT_EQ(types.index(3, 0).data().toString(), "Alarm");
}

TEST_F(PlaybackTreeTest, ModelMakerOfKey11)
{
    CPlaybackGroupModel::RegisterModelMaker();
    // The maker returns the general model type, and the caller owns the result; the cast below
    // shows which model was really made.
    std::unique_ptr<QAbstractItemModel> made(CModelManager::GetModelMaker(CModelManager::MODEL_PLAYBACK_GROUP)());
    EXPECT_NE(dynamic_cast<CPlaybackGroupModel*>(made.get()), nullptr);
    // The maker is set through static functions and would outlast this test, so an empty one takes
    // its place.
    CModelManager::SetModelMaker(CModelManager::MODEL_PLAYBACK_GROUP, {});
}

TEST_F(PlaybackTreeTest, WindowOfADeletedCameraIsReset)
{
    CPlayBackWidgetPrivate d(nullptr);
    const std::vector<CHandle<CStream>> lobby = StreamsOf("DVR-Lobby", 4);
    for (int w = 0; w < 4; ++w)
    {
        auto* remote = new Kestrel::CPlaybackRemote();
        remote->SetStream(lobby[size_t(w)]);
        d.m_mapPlaybackRemote[unsigned(w)] = remote;
        // One entry per window, so that the removal for window 3 and the survival for window 2 can
        // both be seen.
        d.m_mapRecordPairs[unsigned(w)].append(CDateTimePair());
    }
    std::vector<int> reset;
    CPlaybackSearchHooks hooks;
    hooks.resetWindow = [&](int w) { reset.push_back(w); };
    CPlaybackSearchControls controls;
    controls.model = m_model.get();
    // Created after the windows have their cameras and after the hook is set, so the deletion
    // below finds everything in place.
    CPlaybackSearch search(&d, controls, hooks);

    m_core.Group()->Delete(lobby[3]);
    // The reset may come through the event loop after Delete has returned, so it is awaited.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return !reset.empty(); }));
    // Comparing the whole list also catches a second reset of window 3 or a reset of one of the
    // other windows.
    EXPECT_EQ(reset, std::vector<int>{3});
    EXPECT_FALSE(d.m_mapRecordPairs.contains(3));
    EXPECT_TRUE(d.m_mapRecordPairs.contains(2));
    for (Kestrel::CPlaybackRemote* remote : d.m_mapPlaybackRemote)
    {
        delete remote;
    }
}

TEST_F(PlaybackTreeTest, MarksAreTheRecordedDaysOfTheShownMonth)
{
    CCalendarWidget calendar;
    CCheckRemoteFileExistThread check;
    ASSERT_TRUE(check.InitThread());
    CPlaybackDayMarks marks(&calendar, &check);
    const QDate today = QDate::currentDate();
    // The month before today's holds recordings only when the recorded week reaches into it.
    const QDate shown = today.addMonths(-1);
    calendar.SetSelectedDate(today, today);
    calendar.SetCurrentPage(shown.year(), shown.month());
    // The spy is in place before the check is asked for, so a quick finish is not missed.
    QSignalSpy finished(&check, &CCheckRemoteFileExistThread::SignalCheckFinish);
    marks.OnCheckRemoteFile(m_core.Stream("DVR-Lobby", 1));
    // The recorded week of the days up to `last`, in the shown month.
    auto weekTo = [&](const QDate& last) {
        QList<QDate> days;
        // Counting down from 6 gives the seven days in rising order, as the sorted marks are
        // compared. With today on 3 June and May shown, the days run from 28 May to 3 June and the
        // four in May remain; on 10 June none do.
        for (int back = 6; back >= 0; --back)
        {
            const QDate day = last.addDays(-back);
            if (day.month() == shown.month() && day.year() == shown.year())
            {
                days.append(day);
            }
        }
        return days;
    };
    // wait() sees only signals that come after it starts, so a finish that is already counted has
    // to be accepted first, or the wait would run out its 30 seconds.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(30000));
    // Lets work queued by the finish run before the marks are read.
    QCoreApplication::processEvents();
    QList<QDate> got = calendar.DayTicks(CPlaybackDayMarks::kRecordDayTick);
    // List equality depends on order, and the calendar's order is not relied on.
    std::sort(got.begin(), got.end());
    // The emulator's week ends on the day it started, which is yesterday when the case began just
    // after midnight.
    EXPECT_TRUE(got == weekTo(today) || got == weekTo(today.addDays(-1))) << got.size() << " days marked";

    calendar.SetCurrentPage(today.year(), today.month());
    marks.OnCheckRemoteFile(m_core.Stream("DVR-Lobby", 1));
    // The spy already counts the first check, so it cannot tell when this one ends; the mark
    // itself is awaited instead.
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return calendar.DayTicks(CPlaybackDayMarks::kRecordDayTick).contains(today); }));
    // An empty camera clears the marks within the call, so nothing is awaited here.
    marks.OnCheckRemoteFile(CHandle<CStream>());
    EXPECT_TRUE(calendar.DayTicks(CPlaybackDayMarks::kRecordDayTick).isEmpty());
    check.UninitThread();
}

TEST_F(PlaybackTreeTest, CalendarClickShowsNoonOfTheNearestSearchedDay)
{
    Kestrel::CPlaybackRemote remote;
    // With no camera and no search there is no day to go to, and the answer is an invalid time.
    EXPECT_FALSE(CPlaybackDayMarks::ClickedTime(&remote, QDate::currentDate()).isValid());
    remote.SetStream(m_core.Stream("DVR-Lobby", 1));
    const QDate yesterday = QDate::currentDate().addDays(-1);
    std::vector<Kestrel::CPlaybackFile*> files;
    // The searched span is the single day yesterday, from 00:00:00 to 23:59:59 local time.
    // ClickedTime is given only the remote, so it depends on what this search leaves there.
    ASSERT_TRUE(remote.FindRocordFiles(files, long(QDateTime(yesterday, QTime(0, 0)).toSecsSinceEpoch()),
                                       long(QDateTime(yesterday, QTime(23, 59, 59)).toSecsSinceEpoch()), 255,
                                       Kestrel::LockedType::ALL, std::string()));
    // Five days after the span and nine days before it both land on its one day, at 12:00.
    EXPECT_EQ(CPlaybackDayMarks::ClickedTime(&remote, yesterday.addDays(5)), QDateTime(yesterday, QTime(12, 0)));
    EXPECT_EQ(CPlaybackDayMarks::ClickedTime(&remote, yesterday.addDays(-9)), QDateTime(yesterday, QTime(12, 0)));
}
// The tree, the calendar with its marks and the record-type controls in the page's left column at
// 1024 x 768 with the program's style; saved when KESTREL_SCREENSHOT_DIR names a folder.
TEST_F(PlaybackTreeTest, LeftColumnAt1024x768)
{
    QFile sheet(QStringLiteral(":/qss/Kestrel.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // The application takes ownership of the style object.
    QApplication::setStyle(new CKestrelStyle());
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));

    QWidget window;
    window.resize(1024, 768);
    auto* column = new QWidget(&window);
    column->setObjectName(QStringLiteral("leftColumn"));
    column->setFixedWidth(260);
    auto* layout = new QVBoxLayout(column);
    // The fixture's pointer still owns the view while the column is its parent, so it must leave
    // the column again before the window is destroyed.
    m_view->setParent(column);
    layout->addWidget(m_view.get(), 1);
    auto* calendar = new CCalendarWidget(column);
    // The tree has the stretch and takes the spare height; the minimum keeps the calendar from
    // being squeezed below its hint.
    calendar->setMinimumSize(calendar->sizeHint());
    layout->addWidget(calendar);
    auto* typeRow = new QHBoxLayout();
    typeRow->addWidget(new QLabel(QObject::tr("Record Type"), column));
    auto* types = new QComboBox(column);
    types->setModel(new CRecordFileTypeModel(types));
    typeRow->addWidget(types, 1);
    layout->addLayout(typeRow);
    auto* card = new QCheckBox(QObject::tr("Query By Card No."), column);
    auto* cardNumber = new QLineEdit(column);
    layout->addWidget(card);
    layout->addWidget(cardNumber);
    layout->addWidget(new QPushButton(QObject::tr("Search"), column));
    auto* outer = new QHBoxLayout(&window);
    outer->addWidget(column);
    outer->addStretch(1);
    // The static cast relies on the combo box still having the model given to it above.
    QObject::connect(card, &QCheckBox::toggled, types->model(),
                     [types](bool on) { static_cast<CRecordFileTypeModel*>(types->model())->OnEnableCard(on); });
    QObject::connect(card, &QCheckBox::toggled, cardNumber, &QLineEdit::setEnabled);
    QObject::connect(m_model.get(), &QAbstractItemModel::dataChanged, card,
                     [&] { PlaybackSearch::InitCardCheckBox(m_model.get(), card, cardNumber); });

    CCheckRemoteFileExistThread check;
    ASSERT_TRUE(check.InitThread());
    CPlaybackDayMarks marks(calendar, &check);
    for (const CHandle<CStream>& stream : StreamsOf(PlaybackTest::kAtm, 3))
    {
        Check(stream);
    }
    // Ticked after the cameras are checked, because each check runs InitCardCheckBox again, which
    // can untick the box and empty the line.
    card->setChecked(true);
    cardNumber->setText(QStringLiteral("6222020000000001"));
    m_view->expandAll();
    m_view->setCurrentIndex(Row(m_core.Stream(PlaybackTest::kAtm, 1)));
    marks.OnCheckRemoteFile(m_core.Stream(PlaybackTest::kAtm, 1));
    // The emulator's last recorded day is yesterday when the case began just after midnight.
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        const QList<QDate> ticks = calendar->DayTicks(0);
        return ticks.contains(QDate::currentDate()) || ticks.contains(QDate::currentDate().addDays(-1));
    }));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(types->count(), 11);
    EXPECT_TRUE(cardNumber->isEnabled());
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        // Creates the missing levels of the folder, since saving an image does not.
        QDir().mkpath(QString::fromLocal8Bit(folder));
        window.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/PlaybackLeftColumn.png"));
        types->showPopup();
        QCoreApplication::processEvents();
        // The popup is a top-level window of its own and does not appear in a grab of the main
        // window.
        types->view()->window()->grab().save(QString::fromLocal8Bit(folder) +
                                             QStringLiteral("/PlaybackRecordTypes.png"));
        types->hidePopup();
    }
    check.UninitThread();
    // Without this the window would delete the view as its child and the fixture would delete it a
    // second time.
    m_view->setParent(nullptr);
    // The style sheet belongs to the application and would otherwise style the widgets of later
    // tests.
    qApp->setStyleSheet(QString());
}
}  // namespace
