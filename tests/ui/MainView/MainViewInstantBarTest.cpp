// The live-view page's instant playback bar and calendar against the emulated DVR: the day's
// search from the bar with the device's tags on the slider, a click, a rename and a delete; and
// the calendar's recording-day marks for the selected window's camera, late results included.
// Times come from the emulator's recording index, so the tests hold on any date.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CalendarWidget.h"
#include "CheckRemoteFileExistThread.h"
#include "ChartSeriesKinds.h"
#include "KXLocalTime.h"
#include "MainViewBarsTestSupport.h"
#include "SimDevice.h"
#include "ChartView.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TagName.h"

namespace {
using BarsTest::CBarsTest;

constexpr int kWaitMs = 30000;

class InstantBarTest : public CBarsTest
{
protected:
    devsim::CSimDevice* Dvr() { return m_core.Sim().Find("DVR-Lobby"); }

    // A recorded stretch of at least three minutes of the lobby camera within the last day.
    int64_t RecordedBegin()
    {
        const int64_t now = Dvr()->DeviceNow();
        for (const devsim::RecFile& f : Dvr()->Recordings().Files("", 1, now - 86400, now, now))
        {
            if (f.end - f.begin >= 180 && f.end <= now - 5 &&
                QDateTime::fromSecsSinceEpoch(f.begin).date() == QDateTime::fromSecsSinceEpoch(f.begin + 180).date())
            {
                return f.begin;
            }
        }
        return -1;
    }
    QMap<int, QVector<CTimeRectSeries::RecordData>> Segments() const
    {
        return static_cast<CTimeRectSeries*>(m_host->slider->GetChartView()->GetSeries(1))->GetSegments();
    }
    // The slider's tags: second of the day shown -> name.
    std::map<int, QString> SliderTags() const
    {
        std::map<int, QString> tags;
        for (const auto& tag : m_host->slider->GetTagSeries()->GetTags())
        {
            tags[tag.start.x()] = tag.name;
        }
        return tags;
    }
    // The device's tags of the day as the slider should show them.
    std::map<int, QString> DeviceTags(const QDate& day)
    {
        const int64_t dayStart = day.startOfDay().toSecsSinceEpoch();
        std::map<int, QString> tags;
        for (const devsim::RecLabel& l : Dvr()->Recordings().Labels(
                 1, dayStart, day.addDays(1).startOfDay().toSecsSinceEpoch(), Dvr()->DeviceNow()))
        {
            tags[int(l.time - dayStart)] = qKestrel::TagNameFromDevice(l.name);
        }
        return tags;
    }
    std::string DeviceTagName(int64_t time)
    {
        for (const devsim::RecLabel& l : Dvr()->Recordings().Labels(1, time - 1, time + 2, Dvr()->DeviceNow()))
        {
            if (l.time == time)
            {
                return l.name;
            }
        }
        return "<none>";
    }
    // The days of the month that the emulator's index gives a recording of the lobby camera.
    QList<QDate> ExpectedDays(int year, int month)
    {
        const QDate from(year, month, 1);
        const int64_t begin = from.startOfDay().toSecsSinceEpoch();
        const int64_t end = from.addMonths(1).startOfDay().toSecsSinceEpoch();
        std::set<int64_t> days;
        for (const auto& file : Dvr()->Recordings().Files("", 1, begin, end, int64_t(time(nullptr))))
        {
            for (int64_t day = kxwire::LocalDayStart(std::max(file.begin, begin)); day < std::min(file.end, end);
                 day = kxwire::NextLocalDayStart(day))
            {
                days.insert(day);
            }
        }
        QList<QDate> dates;
        for (const int64_t day : days)
        {
            dates.append(QDateTime::fromSecsSinceEpoch(day).date());
        }
        return dates;
    }
    // A day clicked in the calendar: the label takes the date, then reports the click.
    void ClickDay(const QDate& day)
    {
        m_host->date->setDate(day);
        m_host->instant->OnCalenderClick(day);
    }
    QList<QDate> Marks() const
    {
        QList<QDate> marks = m_host->date->GetCalendarWidget()->DayTicks(0);
        std::sort(marks.begin(), marks.end());
        return marks;
    }
};

TEST_F(InstantBarTest, PlaysFromTheBarAndDrawsRenamesAndDeletesTheDevicesTags)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    const QDate day = pinned.date();
    const int64_t dayStart = day.startOfDay().toSecsSinceEpoch();
    // Two tags on the device: one named in characters of more than one byte.
    devsim::RecLabel added;
    const QString wide = QString::fromUtf8("\xE5\xA4\xA7\xE9\x97\xA8 east");
    ASSERT_TRUE(
        Dvr()->Recordings().AddLabel(1, begin + 20, qKestrel::TagNameToDevice(wide), Dvr()->DeviceNow(), &added));
    ASSERT_TRUE(Dvr()->Recordings().AddLabel(1, begin + 50, "Gate", Dvr()->DeviceNow(), &added));

    CPreviewPlayWnd* wnd = AddBarWindow(pinned);
    Start(wnd, m_lobby);
    wnd->SingleClick();
    ASSERT_EQ(m_barPage->selected, wnd);
    m_host->instant->SetCalenderDate(day);
    CInstantPlayback* playback = CMainViewInstantBar::InstantOf(wnd);
    ASSERT_NE(playback, nullptr);

    // The window's switch searches the calendar's day; the finish draws the slider and plays from
    // the configured seconds before now.
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_EQ(m_host->instant->CurrentPlaybackSearch(), playback->GetPlaybackPtr());
    std::vector<PlaybackFilePtr> files;
    playback->GetPlaybackPtr()->GetResult(files);
    ASSERT_FALSE(files.empty());
    int segments = 0;
    for (const auto& level : Segments())
    {
        segments += level.size();
    }
    const int64_t dayEnd = day.addDays(1).startOfDay().toSecsSinceEpoch();
    const auto overlapping = std::count_if(files.begin(), files.end(), [&](const PlaybackFilePtr& f) {
        return f->m_tEnd > dayStart && f->m_tBegin < dayEnd;
    });
    EXPECT_EQ(segments, int(overlapping));
    const std::map<int, QString> tags = SliderTags();
    EXPECT_EQ(tags, DeviceTags(day));
    EXPECT_EQ(tags.at(int(begin + 20 - dayStart)), wide);
    EXPECT_EQ(tags.at(int(begin + 50 - dayStart)), QStringLiteral("Gate"));
    const uint32_t back =
        Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetInstantPlaybackTime();
    EXPECT_EQ(playback->GetPlaybackStart(), time_t(begin + 40 - int64_t(back)));

    // A click on the slider plays from there.
    m_host->instant->OnTimeSliderClicked(time_t(begin + 100));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const time_t osd = playback->Playback()->GetPlayer().GetOSDTime();
            return osd >= begin + 100 && osd < begin + 140;
        },
        kWaitMs));

    // A rename reaches the device in its code page, cut on a whole character at the field.
    const QString longName = QString(30, QChar(0x5317));
    m_host->instant->OnModifyTagName(longName, time_t(begin + 50));
    EXPECT_EQ(DeviceTagName(begin + 50), qKestrel::TagNameToDevice(longName));
    EXPECT_LE(DeviceTagName(begin + 50).size(), qKestrel::kTagNameBytes);

    // A delete removes the tag and the refreshed slider shows the device's tags again, while the
    // playback goes on where it is.
    QSignalSpy finish(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish);
    m_host->instant->OnSlotDelTag(time_t(begin + 20));
    ASSERT_TRUE(finish.wait(kWaitMs));
    EXPECT_EQ(DeviceTagName(begin + 20), "<none>");
    EXPECT_EQ(SliderTags(), DeviceTags(day));
    EXPECT_EQ(SliderTags().count(int(begin + 20 - dayStart)), 0u);
    EXPECT_EQ(SliderTags().at(int(begin + 50 - dayStart)),
              qKestrel::TagNameFromDevice(qKestrel::TagNameToDevice(longName)));
    EXPECT_GE(playback->Playback()->GetPlayer().GetOSDTime(), begin + 100) << "not restarted from the start time";
}

TEST_F(InstantBarTest, TheCalendarAndTheSearchFollowTheSelectedWindowOnly)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    CPreviewPlayWnd* wnd = AddBarWindow(pinned);
    CPreviewPlayWnd* idle = AddBarWindow(pinned);
    Start(wnd, m_lobby);

    // A selected window that shows nothing cannot be searched.
    idle->SingleClick();
    EXPECT_FALSE(m_host->instant->SearchPlayBackFile());
    EXPECT_TRUE(Told().contains(QStringLiteral("Search failed!"))) << Told().join("; ").toStdString();

    wnd->SingleClick();
    m_host->instant->SetCalenderDate(pinned.date());
    CInstantPlayback* playback = CMainViewInstantBar::InstantOf(wnd);
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs));
    ASSERT_FALSE(m_host->slider->GetTagSeries()->GetTags().isEmpty() && Segments().isEmpty());

    // Another day in instant playback searches it; the same day again only re-dates the slider.
    QSignalSpy finish(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish);
    const QDate other = pinned.date().addDays(-1);
    ClickDay(other);
    ASSERT_TRUE(finish.wait(kWaitMs));
    EXPECT_EQ(playback->GetSearchDate(), other);
    ClickDay(other);
    EXPECT_FALSE(playback->GetPlaybackPtr()->IsSearching()) << "no search for the day already searched";

    // A finish for a window that is no longer selected leaves the slider alone.
    ClickDay(pinned.date());
    idle->SingleClick();
    m_host->slider->Reset();
    ASSERT_TRUE(finish.wait(kWaitMs));
    EXPECT_TRUE(Segments().isEmpty());
    EXPECT_TRUE(m_host->slider->GetTagSeries()->GetTags().isEmpty());

    // In live preview a click on a day clears the slider and starts no search.
    wnd->SingleClick();
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 5; }, kWaitMs));
    const int searches = finish.count();
    ClickDay(other);
    EXPECT_FALSE(playback->GetPlaybackPtr()->IsSearching());
    QCoreApplication::processEvents();
    EXPECT_EQ(finish.count(), searches);
    EXPECT_TRUE(Segments().isEmpty());

    // Leaving the slider shows the preview tool bar again on a camera row, not on a file node.
    struct Row
    {
        int itemType;
        bool shown;
    };
    const std::vector<Row> rows = {{qKestrel::ITEM_STREAM, true},
                                   {qKestrel::ITEM_GROUP, true},
                                   {qKestrel::ITEM_SNAPSHOTS, false},
                                   {qKestrel::ITEM_CLIPS, false},
                                   {-1, false}};
    for (const Row& row : rows)
    {
        m_barPage->itemType = row.itemType;
        m_host->instant->OnEnterTimeSliderArea();
        EXPECT_FALSE(m_host->previewCtrl->isVisible());
        m_host->instant->OnLeaveTimeSliderArea();
        EXPECT_EQ(m_host->previewCtrl->isVisible(), row.shown) << row.itemType;
    }
}

// More than a month of hour-long recordings, so that the month before this one has recordings.
class RecordingDaysTest : public InstantBarTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = InstantBarTest::Options();
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                device.recordDays = 35;
                device.recordFileSeconds = 3600;
            }
        };
        return options;
    }
};

TEST_F(RecordingDaysTest, TheCalendarMarksTheSelectedCamerasDaysOfTheMonthShown)
{
    CPreviewPlayWnd* wnd = AddBarWindow(QDateTime::currentDateTime());
    CPreviewPlayWnd* idle = AddBarWindow(QDateTime::currentDateTime());
    CCalendarWidget* calendar = m_host->date->GetCalendarWidget();

    // The selected window's preview start asks for the month shown.
    wnd->SingleClick();
    Start(wnd, m_lobby);
    const QList<QDate> thisMonth = ExpectedDays(calendar->YearShown(), calendar->MonthShown());
    ASSERT_FALSE(thisMonth.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks() == thisMonth; }, kWaitMs)) << Marks().size();

    // Another month shown: its days.
    calendar->ShowPreviousMonth();
    const QList<QDate> lastMonth = ExpectedDays(calendar->YearShown(), calendar->MonthShown());
    ASSERT_FALSE(lastMonth.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks() == lastMonth; }, kWaitMs)) << Marks().size();
    calendar->ShowNextMonth();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks() == thisMonth; }, kWaitMs));

    // A result that comes after the selection moved to a window without a camera marks nothing.
    QSignalSpy finished(m_host->instant->DaysWorker(), &CCheckRemoteFileExistThread::SignalCheckFinish);
    m_host->instant->OnCheckRemoteFile();
    EXPECT_TRUE(Marks().isEmpty());
    idle->SingleClick();
    m_host->instant->CheckRemoteFile();
    ASSERT_TRUE(finished.wait(kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Marks().isEmpty());

    // Back on the camera: its days again; its preview stopping clears them.
    wnd->SingleClick();
    m_host->instant->CheckRemoteFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks() == thisMonth; }, kWaitMs));
    Stop(wnd);
    EXPECT_TRUE(Marks().isEmpty());
}
}  // namespace
