// The alarm preview window against the core and the emulator: stepping through the previewable
// alarms, the camera shown, the preview right and the preview rows of the operation log.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

#include <string>
#include <vector>

#include "AlarmInfo.h"
#include "AlarmModel.h"
#include "AlarmPreview.h"
#include "AlarmTestSupport.h"
#include "PreviewStream.h"
#include "User.h"
#include "VideoSurface.h"

using namespace Kestrel;

namespace AlarmTest {
namespace {
// Alarms reach a CAlarmModel owned by the fixture, either through Raise or through an emulator
// command, and a CAlarmPreview is then opened on an alarm number. The tests press the window's
// buttons and compare its widgets and stream with the core, and most of them also read back the
// logged start and stop rows. The window works on a raw pointer to the model, so teardown runs in
// a fixed order: window, model, base fixture.
class AlarmPreviewTest : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        // An assertion that fails in the base SetUp returns only from that function, so the
        // failure has to be asked for here to stop before the model is built. GoogleTest still
        // runs TearDown then, which copes with a null model and a null window.
        ASSERT_FALSE(HasFatalFailure());
        m_model = std::make_unique<CAlarmModel>();
    }
    void TearDown() override
    {
        if (m_preview != nullptr)
        {
            m_preview->close();
        }
        // A closed window is destroyed by a deferred delete, which needs an event loop to run.
        // Sending these events by hand destroys the window while the model it points to still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_model.reset();
        CAlarmFixture::TearDown();
    }

    unsigned DeviceKey() const { return m_core.Device("DVR-Lobby")->GetDeviceData().LSH; }
    unsigned ChannelKey(int number) const { return m_core.Device("DVR-Lobby")->GetChannelByChanNo(number)->GetLSH(); }

    // A motion alarm of the DVR's channel (previewable) or an HDD alarm (no channel, not previewable).
    void Raise(int channelNo, const std::string& detail)
    {
        // The count is taken before the record goes in, and the helper returns once exactly one
        // more row is listed. Calls in sequence therefore number the alarms in call order,
        // starting from 1.
        const int rows = m_model->rowCount();
        if (channelNo > 0)
        {
            auto* record = CMotionDetectionAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(),
                                                                ChannelKey(channelNo), detail);
            m_model->Receive(record);
            // The caller of Receive keeps ownership of the record, so it is released here on both
            // paths.
            CMotionDetectionAlarmInfo::Destruct(record);
        }
        else
        {
            auto* record = CHDDFullAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), detail);
            m_model->Receive(record);
            CHDDFullAlarmInfo::Destruct(record);
        }
        ASSERT_TRUE(WaitFor([&] { return m_model->rowCount() == rows + 1; }));
    }

    // The window has no parent and m_preview follows only the latest one. A test that opens a
    // second window closes the first itself, because TearDown reaches just the one in m_preview.
    CAlarmPreview* Open(unsigned number)
    {
        m_preview = new CAlarmPreview(number, m_model.get(), nullptr);
        m_preview->show();
        return m_preview;
    }

    // The preview rows (200 and 201) written so far, as (type, entry key).
    std::vector<std::pair<int, int>> PreviewRows()
    {
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<std::pair<int, int>> rows;
        for (const tagOperationLog& row : m_core.OperationRows())
        {
            if (row.LogType == 200 || row.LogType == 201)
            {
                // The text is checked here for each row, so the tests need to compare only type
                // and entry key.
                EXPECT_STREQ(row.Content, row.LogType == 200 ? "Start Preview" : "Stop Preview");
                rows.emplace_back(row.LogType, static_cast<int>(row.StreamLSH));
            }
        }
        return rows;
    }

    int EntryKey(int channelNo) const { return static_cast<int>(m_core.Stream("DVR-Lobby", channelNo)->GetLSH()); }
    static bool Previewing(const CAlarmPreview* preview) { return preview->Preview()->m_bTakeStream.load(); }

    std::unique_ptr<CAlarmModel> m_model;
    // Becomes null by itself when the window is destroyed, which lets tests check the deletion and
    // TearDown skip a window that is gone.
    QPointer<CAlarmPreview> m_preview;
};

TEST_F(AlarmPreviewTest, StepsThroughThePreviewableAlarmsByNumber)
{
    // Alarms 2, 5 and 9 have a camera; the others have none.
    const std::vector<int> channels{0, 1, 0, 0, 2, 0, 0, 0, 1};
    // Index i becomes alarm i + 1: channels[4] is 2, so alarm 5 belongs to channel 2.
    for (size_t i = 0; i < channels.size(); ++i)
    {
        Raise(channels[i], "alarm " + std::to_string(i + 1));
    }
    CAlarmPreview* preview = Open(5);
    const auto& form = preview->Form();
    struct Step
    {
        QPushButton* press;
        unsigned shown;
        bool previous;
        bool next;
        int channel;
    };
    // Opening at 5 leaves a previewable alarm on either side. The first entry presses nothing and
    // checks the window as opened; the next three go back to 2, the lower end, then over 5 to 9,
    // the upper end, where the button leading further is disabled.
    const std::vector<Step> steps{
        {nullptr, 5, true, true, 2},
        {form.m_pPreBtn, 2, false, true, 1},
        {form.m_pNextBtn, 5, true, true, 2},
        {form.m_pNextBtn, 9, true, false, 1},
    };
    for (const Step& step : steps)
    {
        if (step.press != nullptr)
        {
            QTest::mouseClick(step.press, Qt::LeftButton);
        }
        SCOPED_TRACE(step.shown);
        EXPECT_EQ(preview->AlarmId(), step.shown);
        EXPECT_EQ(form.m_pPreBtn->isEnabled(), step.previous);
        EXPECT_EQ(form.m_pNextBtn->isEnabled(), step.next);
        EXPECT_EQ(form.m_pInfoLable->text(), QString::fromStdString("alarm " + std::to_string(step.shown)));
        EXPECT_EQ(form.m_pInfoLable->toolTip(), form.m_pInfoLable->text());
        EXPECT_EQ(form.m_pTypeLable->text(), "Motion Detection Alarm");
        EXPECT_TRUE(Previewing(preview));
        EXPECT_EQ(preview->Preview()->GetStream(), m_core.Stream("DVR-Lobby", step.channel));
    }
    // A change of camera logs the stop of the old entry before the start of the new one. The first
    // start and three changes make 1 + 3 * 2 = 7 rows, and the last start has no stop because that
    // picture is still running.
    const std::vector<std::pair<int, int>> switches{{200, EntryKey(2)}, {201, EntryKey(2)}, {200, EntryKey(1)},
                                                    {201, EntryKey(1)}, {200, EntryKey(2)}, {201, EntryKey(2)},
                                                    {200, EntryKey(1)}};
    EXPECT_EQ(PreviewRows(), switches);

    // A new alarm of the camera shown enables "Next" at once and leaves the picture running.
    Raise(1, "alarm 10");
    EXPECT_TRUE(form.m_pNextBtn->isEnabled());
    EXPECT_EQ(preview->AlarmId(), 9u);
    EXPECT_EQ(PreviewRows(), switches) << "the camera shown is not restarted";
    QTest::mouseClick(form.m_pNextBtn, Qt::LeftButton);
    EXPECT_EQ(preview->AlarmId(), 10u);
    EXPECT_EQ(form.m_pInfoLable->text(), "alarm 10");
    EXPECT_EQ(PreviewRows(), switches) << "same camera, no restart";

    // After the list was cleared an enabled button disables both and the picture stays.
    QTest::mouseClick(form.m_pPreBtn, Qt::LeftButton);
    m_model->ClearAlarm();
    // Clearing the list leaves the buttons as they were; only the click finds nothing to step to
    // and disables both. The step back from 10 to 9 was needed to have "Next" enabled for that
    // click.
    ASSERT_TRUE(form.m_pNextBtn->isEnabled());
    QTest::mouseClick(form.m_pNextBtn, Qt::LeftButton);
    EXPECT_FALSE(form.m_pPreBtn->isEnabled());
    EXPECT_FALSE(form.m_pNextBtn->isEnabled());
    EXPECT_TRUE(Previewing(preview));
    EXPECT_EQ(preview->Preview()->GetStream(), m_core.Stream("DVR-Lobby", 1));
}

TEST_F(AlarmPreviewTest, AlarmFromTheEmulatorShowsItsPicturesOnTheSurface)
{
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 1"));
    ASSERT_TRUE(WaitFor([&] { return m_model->rowCount() == 1; }));
    // The number is read from the row's preview cell, the same role a caller of the window would
    // use, instead of being assumed.
    CAlarmPreview* preview = Open(m_model->index(0, CAlarmModel::COL_PREVIEW).data(CAlarmModel::kNumberRole).toUInt());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    CVideoSurface* surface = preview->Form().m_pSurface;
    ASSERT_TRUE(Previewing(preview)) << preview->Preview()->GetLastErrorCode();
    EXPECT_TRUE(surface->isVisible());
    // The stream counts as taken as soon as the window is open, but the first picture arrives
    // later, hence the separate long wait.
    EXPECT_TRUE(WaitFor([&] { return surface->CurrentPicture() != nullptr; }, std::chrono::milliseconds(20000)))
        << "no picture reached the surface";
    EXPECT_EQ(preview->Form().m_pInfoLable->text(), QString::fromStdString(Detail("DVR-Lobby", 1)));
}

TEST_F(AlarmPreviewTest, WithoutThePreviewRightNothingStartsAndClosingLogsNothing)
{
    CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    Raise(1, "lobby motion");
    // Counting first makes the later check independent of rows that were logged before the window
    // opened.
    const size_t before = PreviewRows().size();
    CAlarmPreview* preview = Open(1);
    EXPECT_FALSE(Previewing(preview));
    EXPECT_EQ(preview->Form().m_pSurface->Feed(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return !Notice().isEmpty(); }, std::chrono::milliseconds(5000)));
    EXPECT_TRUE(Notice().endsWith(" No preview privilege.")) << Notice().toStdString();
    preview->close();
    EXPECT_EQ(PreviewRows().size(), before) << "neither a start nor a stop row";

    // With the right on the camera the same alarm starts.
    ASSERT_TRUE(user->SetPermis(1, EntryKey(1)));
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    preview = Open(1);
    EXPECT_TRUE(Previewing(preview)) << preview->Preview()->GetLastErrorCode();
}

TEST_F(AlarmPreviewTest, ClosingStopsThePictureAndLogsStopPreviewOnce)
{
    Raise(1, "lobby motion");
    CAlarmPreview* preview = Open(1);
    ASSERT_TRUE(Previewing(preview));
    QTest::mouseClick(preview->Form().m_pExitBtn, Qt::LeftButton);
    // Runs the deferred delete now; without it m_preview would still point to the closed window in
    // the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_preview, nullptr) << "the window deletes itself";
    const std::vector<std::pair<int, int>> rows{{200, EntryKey(1)}, {201, EntryKey(1)}};
    EXPECT_EQ(PreviewRows(), rows);

    // A start that fails (the camera's device logged out): nothing shows and closing writes no "Stop Preview".
    m_core.Device("DVR-Lobby")->Logout();
    preview = Open(1);
    EXPECT_FALSE(Previewing(preview));
    EXPECT_EQ(preview->Preview()->GetStream(), m_core.Stream("DVR-Lobby", 1)) << "the entry was handed over";
    preview->close();
    // The same two rows as before also show that the failed start wrote no "Start Preview" row.
    EXPECT_EQ(PreviewRows(), rows);
}

TEST_F(AlarmPreviewTest, DeletedWithItsParentItStillLogsStopPreview)
{
    Raise(1, "lobby motion");
    auto panel = std::make_unique<QWidget>();
    m_preview = new CAlarmPreview(1, m_model.get(), panel.get());
    m_preview->show();
    ASSERT_TRUE(Previewing(m_preview));
    // A parent deletes its children directly, without a close event and without a deferred delete.
    // The stop row must therefore come from the window's destruction, and m_preview is null at
    // once.
    panel.reset();
    EXPECT_EQ(m_preview, nullptr);
    const std::vector<std::pair<int, int>> rows{{200, EntryKey(1)}, {201, EntryKey(1)}};
    EXPECT_EQ(PreviewRows(), rows);
}
}  // namespace
}  // namespace AlarmTest
