// Instant playback in a live play window against the emulated DVR, driven by a small page that
// does what the live-view page does: on the switch it searches the camera's day, on the search's
// finish it fills its time bar and plays from the configured seconds before now (a pinned clock).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "InformationDlg.h"
#include "InstantPlayback.h"
#include "LineEditDialog.h"
#include "PlayWndTestSupport.h"
#include "RemoteSearchDownLoad.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TagName.h"
#include "TextConvert.h"
#include "User.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CStream;
using PlayWndTest::CFakePage;

// Plays an emulated camera's recordings in a preview window and checks that states, buttons,
// menus, tags, clips and downloads follow. CInstantPage links window and playback: Attach turns
// the window's switch into a search and the search's finish into a start, so one SwitchState call
// sets off the whole chain. The window has to be selected and the clock pinned before that call.
// Results come through the event loop, so the cases wait for conditions with qWaitFor, for at most
// this many milliseconds each.
constexpr int kWaitMs = 30000;

// The live-view page's part in instant playback: search on the switch, time bar and start on the
// finish of the selected window's search, a click on the time bar.
class CInstantPage : public CFakePage, public IInstantPlaybackPage
{
public:
    // Keeps the times instead of moving a bar, so a case can check the first one set as well as
    // the latest.
    void SetTimeSlider(time_t t) override { sliderTimes.push_back(t); }

    // The lambdas hold plain pointers to the window and its playback. The page is the context
    // object, so the connections end with it, and they also end when their sender is destroyed.
    void Attach(CPreviewPlayWnd* wnd, CInstantPlayback* playback)
    {
        QObject::connect(wnd, &CPreviewPlayWnd::SwitchToPlayBack, this, [this, wnd, playback] {
            playback->StopPlayback();
            CHandle<CStream> camera = wnd->GetPreviewStream();
            QDate day = calendarDay;
            // A refusal is counted and not asserted here, because this runs inside a signal
            // handler; the case checks the count later.
            if (!playback->GetPlaybackPtr()->StartSearch(camera, day))
            {
                ++refusedSearches;
            }
        });
        QObject::connect(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish, this,
                         [this, wnd, playback](int index) {
                             // Finishes for other windows stop here, and so do tag refreshes,
                             // which report -1. Without this check, adding or renaming a tag would
                             // start playback again from the beginning. It also means that
                             // barFiles and barTags keep the result of the first search; after a
                             // refresh the cases ask GetTagFiles instead.
                             if (index != wnd->GetWndNOInMaiview() || selected != wnd)
                             {
                                 return;
                             }
                             playback->GetPlaybackPtr()->GetResult(barFiles);
                             playback->GetPlaybackPtr()->GetTagFiles(barTags);
                             playback->OnUpdateDownLoadTag();
                             // Has to come before PlaybackFromStartTime, as it works out the start
                             // from the clock and the configured seconds that the next call then
                             // plays from.
                             playback->RecordPlaybackStartTime();
                             playback->PlaybackFromStartTime();
                         });
    }
    void OnTimeSliderClicked(CInstantPlayback* playback, time_t t)
    {
        // The bar is set first and playback follows, the order in which a click on a real bar
        // would be seen.
        SetTimeSlider(t);
        playback->StartPlayBack(long(t));
    }
    // What the time bar's tag menu does: rename or delete on the device, then refresh the tags.
    bool RenameTag(CInstantPlayback* playback, time_t t, const QString& name)
    {
        // The name is converted to the device's form first, and the tag is addressed by its time,
        // not by its old name.
        const bool ok = playback->Playback()->ModifyLabelFile(qKestrel::TagNameToDevice(name), long(t));
        // The search is repeated whatever the device answered, so the tag list shows what the
        // device really holds. The result of the change itself is returned separately.
        playback->GetPlaybackPtr()->ReStartSearch();
        return ok;
    }
    bool DeleteTag(CInstantPlayback* playback, time_t t)
    {
        const bool ok = playback->Playback()->DeleteLabelFiles(long(t));
        playback->GetPlaybackPtr()->ReStartSearch();
        return ok;
    }

    QDate calendarDay;
    int refusedSearches = 0;
    std::vector<time_t> sliderTimes;
    std::vector<PlaybackFilePtr> barFiles;
    std::vector<PlaybackFilePtr> barTags;
};

class InstantPlaybackTest : public PlayWndTest::CPlayWndTest
{
protected:
    void SetUp() override
    {
        PlayWndTest::CPlayWndTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a fixture that is half built. m_cfg then stays
        // null, which TearDown allows for.
        if (HasFatalFailure())
        {
            return;
        }
        auto page = std::make_unique<CInstantPage>();
        m_instantPage = page.get();
        // The groups are copied from the base fixture's page before the move below replaces and
        // destroys that page. m_instantPage is taken earlier still, because the unique_ptr is
        // empty after the move.
        page->groups = m_page->groups;
        page->resize(1300, 320);
        page->show();
        m_page = std::move(page);
        m_cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
        // The setting lives in a singleton that other cases share, so the old value is kept for
        // TearDown. The 30 seconds set next are the basis of the times expected in the cases.
        m_savedBack = m_cfg->GetInstantPlaybackTime();
        m_cfg->SetInstantPlaybackTime(30);
    }
    void TearDown() override
    {
        // The old value goes back before the base class takes its own fixture down.
        if (m_cfg != nullptr)
        {
            m_cfg->SetInstantPlaybackTime(m_savedBack);
        }
        PlayWndTest::CPlayWndTest::TearDown();
    }

    // A recorded stretch of at least two minutes of the lobby camera within the last day.
    int64_t RecordedBegin() { return m_core.RecordedBegin("DVR-Lobby", 120); }

    // A window previewing the lobby camera that plays back from 10 s into a recorded stretch
    // (the pinned clock's "now" 40 s into it), with the first picture shown.
    CInstantPlayback* StartInstant(CPreviewPlayWnd*& wnd, int64_t& begin)
    {
        // The checks here are EXPECTs because the function returns a pointer. Callers therefore
        // test HasFailure() right after the call, before they use the window or the playback.
        begin = RecordedBegin();
        EXPECT_GT(begin, 0);
        wnd = AddWindow();
        Start(wnd, m_lobby);
        // Selects the window. The page ignores the search's finish for a window that is not
        // selected, and playback would then not start.
        wnd->SingleClick();
        auto owned = std::make_unique<CInstantPlayback>(wnd);
        // The plain pointer is taken before ownership moves to the window, which keeps the object
        // from then on.
        CInstantPlayback* playback = owned.get();
        wnd->SetInstantPlayback(std::move(owned));
        // With 30 seconds configured, a now of begin + 40 makes playback start at begin + 10,
        // inside the recorded stretch. The day searched comes from the same pinned time, so a
        // recording from yesterday is found as well.
        const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
        playback->SetClock([pinned] { return pinned; });
        m_instantPage->calendarDay = pinned.date();
        m_instantPage->Attach(wnd, playback);
        wnd->SwitchState();
        EXPECT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs))
            << Told().join("; ").toStdString();
        // State 1 alone does not show that a picture has been reached. The cases that add tags
        // need the player's picture time, so this waits until it has passed the start of the
        // stretch.
        EXPECT_TRUE(QTest::qWaitFor([&] { return playback->Playback()->GetPlayer().GetOSDTime() > begin; }, kWaitMs));
        return playback;
    }
    // The emulator's labels of the lobby camera around the recorded stretch.
    std::vector<devsim::RecLabel> DeviceLabels(int64_t begin)
    {
        // Looks at the ten minutes from the start of the stretch, by the device's own clock and
        // not the test's.
        devsim::CSimDevice* dvr = m_core.Sim().Find("DVR-Lobby");
        return dvr->Recordings().Labels(1, begin, begin + 600, dvr->DeviceNow());
    }

    // A window in instant playback with a quick tag added, and its tag download dialog, made by
    // the first "Download Tag", with the new tag's row (the last) checked.
    struct TagDownload
    {
        // These pointers own nothing. The dialog and its two buttons must not be used after the
        // preview has been stopped, since that closes the dialog.
        CPreviewPlayWnd* wnd = nullptr;
        CInstantPlayback* playback = nullptr;
        CRemoteSearchDownLoad* dialog = nullptr;
        int row = -1;
        QPushButton* down = nullptr;
        QPushButton* stop = nullptr;
    };
    // Returns nothing and fills d, so that ASSERT can be used inside. A failed ASSERT leaves only
    // this function, which is why callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void OpenTagDownload(TagDownload& d)
    {
        int64_t begin = 0;
        d.playback = StartInstant(d.wnd, begin);
        ASSERT_FALSE(HasFailure());
        // Created after StartInstant, so the first search is not counted and a count of 1 means
        // the refresh after the new tag.
        QSignalSpy finish(d.playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish);
        d.wnd->OnSlotQuickAddTag();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 1; }, kWaitMs)) << Told().join("; ").toStdString();
        std::vector<PlaybackFilePtr> tags;
        ASSERT_TRUE(d.playback->GetPlaybackPtr()->GetTagFiles(tags));
        EXPECT_EQ(d.playback->DownloadDialog(), nullptr) << "made on the first Download Tag";
        d.wnd->OnSlotDownLoadTag();
        d.dialog = d.playback->DownloadDialog();
        ASSERT_NE(d.dialog, nullptr);
        // One row per tag makes the last index usable as the new tag's row.
        ASSERT_EQ(d.dialog->Model()->rowCount(), int(tags.size()));
        d.row = d.dialog->Model()->rowCount() - 1;
        d.dialog->Model()->item(d.row, CRemoteSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
        d.down = d.dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnDown"));
        d.stop = d.dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnStop"));
        ASSERT_NE(d.down, nullptr);
        ASSERT_NE(d.stop, nullptr);
    }

    CInstantPage* m_instantPage = nullptr;
    Kestrel::CSystemCfg* m_cfg = nullptr;
    uint32_t m_savedBack = 0;
};

TEST(InstantPlaybackSpeedText, StepsReadAsThePlayerShowsThem)
{
    // A step n stands for the speed 2 to the power n: -3 reads 1/8x and 3 reads 8x. The last row,
    // 5, lies outside the named steps and gives the bare "x".
    const std::vector<std::pair<int, const char*>> rows = {{-3, "1/8x"}, {-2, "1/4x"}, {-1, "1/2x"}, {0, "1x"},
                                                           {1, "2x"},    {2, "4x"},    {3, "8x"},    {5, "x"}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(CInstantPlayback::GetSpeedSting(row.first), QString::fromLatin1(row.second)) << row.first;
    }
}

TEST_F(InstantPlaybackTest, SwitchSearchesTheDayAndPlaysFromTheSecondsBeforeNow)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    // Builds the window step by step and not through StartInstant, because the checks look at what
    // has happened between the steps, such as the bar's state right after the switch.
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_lobby);
    wnd->SingleClick();
    ASSERT_EQ(m_instantPage->selected, wnd);

    auto owned = std::make_unique<CInstantPlayback>(wnd);
    CInstantPlayback* playback = owned.get();
    wnd->SetInstantPlayback(std::move(owned));
    // The pinned clock: "now" is 40 s into the recording, so playback starts 30 s earlier.
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    playback->SetClock([pinned] { return pinned; });
    m_instantPage->calendarDay = pinned.date();
    m_instantPage->Attach(wnd, playback);

    CPreviewPlayBottom* bar = wnd->PlayBottom();
    wnd->SwitchState();
    // The bar changes within the call itself, whereas state 1 arrives later and has to be waited
    // for.
    EXPECT_EQ(bar->GetState(), CPreviewPlayBottom::StatePlayback);
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_EQ(m_instantPage->refusedSearches, 0);
    EXPECT_FALSE(m_instantPage->barFiles.empty()) << "segments on the time bar";
    EXPECT_EQ(playback->GetPlaybackStart(), time_t(begin + 10));
    ASSERT_FALSE(m_instantPage->sliderTimes.empty());
    EXPECT_EQ(m_instantPage->sliderTimes.front(), time_t(begin + 10)) << "the bar is set before the first picture";
    // The button and the menu entry name what a press would do next, so running playback reads
    // "Pause".
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Pause");
    EXPECT_EQ(wnd->Menus().actPbStart->text(), "Pause");
    EXPECT_TRUE(bar->preview_pBtnStop->isEnabled());
    EXPECT_TRUE(wnd->Menus().actPbFast->isEnabled());
    EXPECT_TRUE(playback->IsPlaybacking());
    // Live view and playback have a surface each, and the switch swaps which one is visible.
    EXPECT_TRUE(wnd->PlaybackSurface()->isVisible());
    EXPECT_FALSE(wnd->PreviewSurface()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PlaybackSurface()->CurrentPicture() != nullptr; }, kWaitMs));

    // Play in state 1 pauses; in 8 it resumes at normal speed.
    wnd->PlaybackStartPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 8; }, kWaitMs));
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Normal Play");
    EXPECT_FALSE(bar->preview_pBtnFast->isEnabled());
    EXPECT_FALSE(wnd->Menus().actPbFast->isEnabled());
    wnd->PlaybackStartPlay();
    // A resumed playback reports 13, not 1, so waiting for 1 here would run into the time limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 13; }, kWaitMs));
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Pause");
    EXPECT_TRUE(bar->preview_pBtnFast->isEnabled());

    // Speed label after two slow steps.
    wnd->PlaybackSlow();
    // Waited for before the second step. Both steps end in state 11, so the second one cannot be
    // told from the state, and the case reads the speed label instead: step -2 is "1/4x".
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 11; }, kWaitMs));
    wnd->PlaybackSlow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->SpeedLabel()->Label()->text() == "1/4x"; }, kWaitMs));

    // A click on the time bar moves the running playback.
    m_instantPage->OnTimeSliderClicked(playback, time_t(begin + 70));
    // The lower bound rules out the old position, which was near begin + 10 and running slowly.
    // The upper bound leaves 40 seconds for the picture to move on before it is read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const time_t osd = playback->Playback()->GetPlayer().GetOSDTime();
            return osd >= begin + 70 && osd < begin + 110;
        },
        kWaitMs));

    // Stop, then play starts again from the instant-playback start.
    wnd->PlaybackStopPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 5; }, kWaitMs));
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Play");
    EXPECT_FALSE(bar->preview_pBtnStop->isEnabled());
    EXPECT_FALSE(wnd->Menus().actPbStop->isEnabled());
    wnd->PlaybackStartPlay();
    // After a stop, playback starts anew with state 1, unlike the resume from pause above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs));

    // Back to live: the remote stops and the live surface shows again.
    wnd->SwitchState();
    // The bar is back in preview at once, while the remote side needs time to report its stop.
    EXPECT_EQ(bar->GetState(), CPreviewPlayBottom::StatePreview);
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 5; }, kWaitMs));
    EXPECT_TRUE(wnd->PreviewSurface()->isVisible());
    EXPECT_FALSE(playback->IsPlaybacking());
}

TEST_F(InstantPlaybackTest, AQuickTagIsAddedAndTheTagsRefreshed)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_lobby);
    wnd->SingleClick();
    auto owned = std::make_unique<CInstantPlayback>(wnd);
    CInstantPlayback* playback = owned.get();
    wnd->SetInstantPlayback(std::move(owned));
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    playback->SetClock([pinned] { return pinned; });
    m_instantPage->calendarDay = pinned.date();
    m_instantPage->Attach(wnd, playback);

    // Nothing plays: a quick tag does nothing.
    QSignalSpy finish(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish);
    // Pressed before the switch on purpose. The count of 1 further down shows that it caused no
    // refresh, since the day's search accounts for that one finish.
    wnd->OnSlotQuickAddTag();
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs));
    // A tag is placed at the picture's time, so the case waits until the player has one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->Playback()->GetPlayer().GetOSDTime() > 0; }, kWaitMs));
    ASSERT_EQ(finish.count(), 1);
    // Filled by the page when the day's search finished, and therefore the number of tags before
    // the new one.
    const size_t before = m_instantPage->barTags.size();

    wnd->OnSlotQuickAddTag();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 2; }, kWaitMs)) << Told().join("; ").toStdString();
    EXPECT_EQ(finish.at(1).at(0).toInt(), -1) << "a refresh";
    std::vector<PlaybackFilePtr> tags;
    ASSERT_TRUE(playback->GetPlaybackPtr()->GetTagFiles(tags));
    EXPECT_EQ(tags.size(), before + 1);
}
}  // namespace

namespace {
TEST_F(InstantPlaybackTest, AClipAndASnapshotOfThePlayback)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_lobby);
    wnd->SingleClick();
    auto owned = std::make_unique<CInstantPlayback>(wnd);
    CInstantPlayback* playback = owned.get();
    wnd->SetInstantPlayback(std::move(owned));
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    playback->SetClock([pinned] { return pinned; });
    m_instantPage->calendarDay = pinned.date();
    m_instantPage->Attach(wnd, playback);
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PlaybackSurface()->CurrentPicture() != nullptr; }, kWaitMs));

    // The same call starts and stops the clip, so each press is followed by a wait for the menu
    // text. A second press that came too early could meet a clip that has not started yet.
    wnd->PlaybackRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actPbRecord->text() == "Stop Recording"; }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_TRUE(wnd->IsRecord());
    EXPECT_EQ(wnd->PlayBottom()->preview_pBtnPlaybackRecord->toolTip(), "Stop Recording");
    wnd->PlaybackRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actPbRecord->text() == "Start Recording"; }, kWaitMs));
    EXPECT_FALSE(wnd->IsRecord());
    // The path is announced after the clip has been closed, so it is waited for separately from
    // the menu text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Notice().isEmpty(); }, kWaitMs)) << "the saved clip's path";
    EXPECT_TRUE(QFileInfo::exists(Notice())) << Notice().toStdString();

    // The saved clip is logged as a start row and a stop row that links the clip's record.
    ASSERT_TRUE(m_core.SettleLogs());
    // Keyed by text, so that a second row with the same text makes emplace return false and is
    // reported. The rows for playback itself share the types 800 and 801, but their texts do not
    // end in "Record".
    std::map<QString, Kestrel::tagOperationLog> clipRows;
    for (const Kestrel::tagOperationLog& row : m_core.OperationRows())
    {
        const QString text = QString::fromLocal8Bit(row.Content);
        if (text.endsWith("Remote Playback Record"))
        {
            EXPECT_TRUE(clipRows.emplace(text, row).second) << text.toStdString() << " twice";
        }
    }
    ASSERT_EQ(clipRows.size(), 2u);
    // The subscript would add an empty entry for a missing text, so the size is asserted first.
    // References into a std::map stay valid while other keys are looked up.
    const Kestrel::tagOperationLog& start = clipRows["Start Remote Playback Record"];
    const Kestrel::tagOperationLog& stop = clipRows["Stop Remote Playback Record"];
    EXPECT_EQ(int(start.LogType), 800);
    EXPECT_FALSE(start.IsClip);
    EXPECT_EQ(int(stop.LogType), 801);
    EXPECT_TRUE(stop.IsClip);
    EXPECT_NE(stop.ClipFileLSH, unsigned(-1));
    EXPECT_GT(start.HappenTime, 0);
    // Equal times are allowed, as a short clip can start and stop within the same second.
    EXPECT_LE(start.HappenTime, stop.HappenTime);
    for (const Kestrel::tagOperationLog* row : {&start, &stop})
    {
        EXPECT_EQ(row->StreamLSH, m_lobby->GetLSH());
        EXPECT_EQ(row->GroupLSH, m_lobby->GetStreamData().GroupLSH);
    }

    wnd->PlaybackSnapshot();
    // Checked without a wait: the snapshot is expected to have reached the page when the call
    // returns.
    ASSERT_EQ(m_instantPage->snapshots.size(), 1u) << Told().join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_instantPage->snapshots.front()));
}
}  // namespace

namespace {
// Runs answer on the next modal tag dialog once it is shown (the caller's exec runs the loop).
class CDialogAnswer
{
public:
    explicit CDialogAnswer(std::function<void(CLineEditDialog*)> answer) : m_answer(std::move(answer))
    {
        // The dialog's exec blocks the caller but keeps the event loop running, so a timer started
        // beforehand still fires and can look for the dialog.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // The cast gives null when there is no modal widget or it is of another type, and the
            // timer then simply tries again after 10 ms.
            auto* dialog = qobject_cast<CLineEditDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isVisible())
            {
                // Stopped before the answer runs. The answer may itself run the event loop, as the
                // custom tag case does with qWaitFor, and the timer would then fire again and
                // answer the same dialog twice.
                m_timer.stop();
                ++answered;
                m_answer(dialog);
            }
        });
        m_timer.start();
    }
    int answered = 0;

private:
    std::function<void(CLineEditDialog*)> m_answer;
    // Declared after m_answer and so destroyed before it; the timer cannot fire into a function
    // that is already gone.
    QTimer m_timer;
};

// The longest start of name whose device bytes fit the label field.
QString FittingStart(const QString& name)
{
    // Converts the whole candidate again for each character, because the limit counts device bytes
    // and not characters. If characters took three bytes and the field had room for eight, two
    // would be kept, as the third would need nine. The loop ends at the first one that does not
    // fit, so the result is a true beginning of the name.
    QString fit;
    for (const QChar c : name)
    {
        if (qKestrel::ConvertFromUnicodeByteArray(fit + c, true).size() > int(qKestrel::kTagNameBytes))
        {
            break;
        }
        fit += c;
    }
    return fit;
}

TEST_F(InstantPlaybackTest, ACustomTagPausesForItsDialogAndKeepsWholeCharactersOfItsName)
{
    CPreviewPlayWnd* wnd = nullptr;
    int64_t begin = 0;
    CInstantPlayback* playback = StartInstant(wnd, begin);
    ASSERT_FALSE(HasFailure());
    QSignalSpy finish(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish);
    Kestrel::CStreamPlayer& player = playback->Playback()->GetPlayer();

    // A long name of characters that take more than one byte: it is cut after a whole character.
    const QString longName = QString(21, QChar(0x6807));
    // Guards the case itself: if the name fitted whole, the cut would not be tested.
    ASSERT_LT(FittingStart(longName).size(), longName.size());
    struct Row
    {
        bool pausedBefore;
        QString name;
    };
    // The order counts. The first row leaves playback running, so the press in the second row
    // pauses it. The tag "Gate" made by the second row is the one that is renamed and deleted
    // later.
    const std::vector<Row> rows = {{false, longName}, {true, QStringLiteral("Gate")}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name.toStdString());
        if (row.pausedBefore)
        {
            wnd->PlaybackStartPlay();
            ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 8; }, kWaitMs));
        }
        // Taken before the tag is added, so the wait below looks for exactly one more finish in
        // each round.
        const int finished = finish.count();
        QString shownTime;
        // Runs inside OnSlotCustomAddTag, which returns only after the dialog has closed. The time
        // is read before the wait for the pause, as it was filled in when the dialog opened.
        CDialogAnswer answer([&](CLineEditDialog* dialog) {
            EXPECT_EQ(dialog->GetTitle(), "Add Custom Tag");
            shownTime = dialog->GetTagTimeEdit()->text();
            EXPECT_TRUE(QTest::qWaitFor([&] { return player.GetPlayStream().IsPaused(); }, kWaitMs));
            // A blank name is refused and the dialog stays.
            dialog->GetTagNameEdit()->setText(QStringLiteral("   "));
            dialog->accept();
            EXPECT_TRUE(dialog->isVisible());
            dialog->GetTagNameEdit()->setText(row.name);
            dialog->accept();
        });
        wnd->OnSlotCustomAddTag();
        ASSERT_EQ(answer.answered, 1);
        // The pause made for the dialog is undone only if playback was running before; a user's
        // own pause stays.
        EXPECT_EQ(player.GetPlayStream().IsPaused(), row.pausedBefore);
        const QDateTime at = QDateTime::fromString(shownTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        ASSERT_TRUE(at.isValid()) << shownTime.toStdString();
        // The tag has to lie inside the recorded stretch, which is at least 120 seconds long.
        EXPECT_GE(at.toSecsSinceEpoch(), begin);
        EXPECT_LT(at.toSecsSinceEpoch(), begin + 120);

        // The device holds the fitting start of the name, and the search reads it back the same.
        ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == finished + 1; }, kWaitMs))
            << Told().join("; ").toStdString();
        const QString expected = FittingStart(row.name);
        ASSERT_FALSE(expected.isEmpty());
        int onDevice = 0;
        // Reads the emulator directly, independent of the client's search, so an error in writing
        // cannot be hidden by the same error in reading. A count of exactly one also rules out a
        // tag that was added twice.
        for (const devsim::RecLabel& label : DeviceLabels(begin))
        {
            if (qKestrel::TagNameFromDevice(label.name) == expected)
            {
                ++onDevice;
                EXPECT_LE(label.name.size(), qKestrel::kTagNameBytes);
            }
        }
        EXPECT_EQ(onDevice, 1);
        std::vector<PlaybackFilePtr> tags;
        ASSERT_TRUE(playback->GetPlaybackPtr()->GetTagFiles(tags));
        const auto read = std::find_if(tags.begin(), tags.end(), [&](const PlaybackFilePtr& tag) {
            return qKestrel::TagNameFromDevice(tag->m_strFileName) == expected;
        });
        ASSERT_NE(read, tags.end());
        // The tag sits at the picture shown (the dialog showed it just before the pause).
        EXPECT_LE(std::abs((*read)->m_tBegin - long(at.toSecsSinceEpoch())), 2L);
    }

    // Renamed and deleted as the time bar does it; every read agrees with what was written.
    std::vector<PlaybackFilePtr> tags;
    playback->GetPlaybackPtr()->GetTagFiles(tags);
    const auto gate =
        std::find_if(tags.begin(), tags.end(), [](const PlaybackFilePtr& tag) { return tag->m_strFileName == "Gate"; });
    ASSERT_NE(gate, tags.end());
    // Copied out now, because GetTagFiles refills the vector below and the iterator is not valid
    // after that. The time is also what the device finds the tag by.
    const time_t t = (*gate)->m_tBegin;
    int finished = finish.count();
    const QString renamed = longName + QStringLiteral("x");
    ASSERT_TRUE(m_instantPage->RenameTag(playback, t, renamed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == finished + 1; }, kWaitMs));
    playback->GetPlaybackPtr()->GetTagFiles(tags);
    EXPECT_EQ(std::count_if(tags.begin(), tags.end(),
                            [&](const PlaybackFilePtr& tag) {
                                return tag->m_tBegin == t &&
                                       qKestrel::TagNameFromDevice(tag->m_strFileName) == FittingStart(renamed);
                            }),
              1);
    finished = finish.count();
    const size_t count = tags.size();
    ASSERT_TRUE(m_instantPage->DeleteTag(playback, t));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == finished + 1; }, kWaitMs));
    playback->GetPlaybackPtr()->GetTagFiles(tags);
    EXPECT_EQ(tags.size(), count - 1);
    EXPECT_TRUE(std::none_of(tags.begin(), tags.end(), [&](const PlaybackFilePtr& tag) {
        return qKestrel::TagNameFromDevice(tag->m_strFileName) == FittingStart(renamed);
    }));

    // During a download no dialog opens.
    ASSERT_TRUE(playback->Playback()->StartDownloadByTime(long(begin), long(begin + 60)));
    // Rejects a dialog if one does open, so that the case fails on the count instead of hanging in
    // the dialog.
    CDialogAnswer none([](CLineEditDialog* dialog) { dialog->reject(); });
    wnd->OnSlotCustomAddTag();
    EXPECT_EQ(none.answered, 0);
    EXPECT_EQ(Notice(), "Please stop download first.");
    // Ends the download that was started only to block the dialog, so that it does not run on into
    // the teardown.
    playback->Playback()->StopDownload();
}

TEST_F(InstantPlaybackTest, AClipIsRefusedWithoutTheRemoteRecordRight)
{
    CPreviewPlayWnd* wnd = nullptr;
    int64_t begin = 0;
    CInstantPlayback* playback = StartInstant(wnd, begin);
    ASSERT_FALSE(HasFailure());
    // The user changes only after playback is running, so the refusal can come from nothing but
    // the record call.
    Kestrel::CUser* user = m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->SetPermis(7, m_lobby->GetLSH()));
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    // Counts the events before the press. The refusal has to appear as a pop-up while this number
    // stays the same.
    const int told = Told().size();

    wnd->PlaybackRecord();
    EXPECT_EQ(Notice(), Name(m_lobby) + " No remote record privilege.");
    EXPECT_EQ(Told().size(), told) << "a pop-up only";
    EXPECT_FALSE(playback->IsRecord());
}

TEST_F(InstantPlaybackTest, StartAndStopAreLoggedForTheCamera)
{
    CPreviewPlayWnd* wnd = nullptr;
    int64_t begin = 0;
    CInstantPlayback* playback = StartInstant(wnd, begin);
    ASSERT_FALSE(HasFailure());
    wnd->PlaybackStopPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 5; }, kWaitMs));
    ASSERT_TRUE(m_core.SettleLogs());
    // Collects just the two playback types in log order. Comparing the whole list checks that each
    // occurs once and that the start comes before the stop.
    std::vector<int> types;
    for (const Kestrel::tagOperationLog& row : m_core.OperationRows())
    {
        if (row.LogType == 800 || row.LogType == 801)
        {
            types.push_back(int(row.LogType));
        }
    }
    EXPECT_EQ(types, (std::vector<int>{800, 801}));
    const std::string key = std::to_string(m_lobby->GetLSH());
    // The client log is polled, since its lines may be written later than the state reaches the
    // window. Both texts have to be present in the same reading.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::string log = m_core.ClientLog();
            return log.find("Start Remote Playback camera " + key) != std::string::npos &&
                   log.find("Remote Playback state 5 camera " + key) != std::string::npos;
        },
        kWaitMs));
}
}  // namespace

namespace {
TEST_F(InstantPlaybackTest, TheTagDownloadDialogFollowsTheDownload)
{
    TagDownload d;
    ASSERT_NO_FATAL_FAILURE(OpenTagDownload(d));
    CPreviewPlayWnd* wnd = d.wnd;
    CInstantPlayback* playback = d.playback;
    CRemoteSearchDownLoad* dialog = d.dialog;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetTitle(),
              "Files download(" + QString::fromStdString(m_core.Group()->GetName()) + " " + Name(m_lobby) + ")");
    QStandardItemModel* model = dialog->Model();
    const int row = d.row;
    QPushButton* down = d.down;
    QPushButton* stop = d.stop;
    ASSERT_TRUE(down->isEnabled());
    // The saved file's path as the GUI thread receives it.
    QString saved;
    // The lambda writes to a local variable. This object is declared after it and so destroyed
    // first, which ends the connection before the variable goes.
    QObject context;
    QObject::connect(playback->GetPlaybackPtr(), &CPlayBackSearch::UpdatePlayStateSig, &context,
                     [&saved](Kestrel::CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint) {
                         // The signal carries the data of every state, so the text is taken as a
                         // path only for this one.
                         if (state == Kestrel::CPlaybackRemote::STATE_DOWNLOAD_FILE_FINISH)
                         {
                             saved = QString::fromLocal8Bit(data.szText);
                         }
                     });

    // Before any state of the download reaches the GUI thread: Download Tag and a search's refresh
    // leave the list as it is, and a download exception ends the dialog's running state and its
    // disk watch, in a page or not.
    down->click();
    ASSERT_TRUE(playback->IsDownloadTag()) << Told().join("; ").toStdString();
    EXPECT_TRUE(dialog->IsChecking());
    wnd->OnSlotDownLoadTag();
    playback->OnUpdateDownLoadTag();
    ASSERT_EQ(model->rowCount(), row + 1);
    EXPECT_EQ(model->item(row, CRemoteSearchDownLoad::ColumnId)->checkState(), Qt::Checked);
    // With no page set, the exception must still reach the dialog.
    wnd->SetMainviewWnd(nullptr);
    REMOTE_PLAYBACK_DATA exception;
    exception.nValue = 0;
    // Called directly and without running the event loop, so it is handled before the states of
    // the real download. It touches only the client's side: the device goes on sending, which is
    // why the completion can still arrive below.
    playback->UpdatePlaybackState(Kestrel::CPlaybackRemote::STATE_DOWNLOAD_EXCEPTION, exception, m_lobby->GetLSH());
    EXPECT_FALSE(dialog->IsChecking());
    EXPECT_FALSE(stop->isEnabled());
    // Stays usable because the list is not rebuilt while the download runs; a reset of the model
    // would make the index invalid.
    const QModelIndex status = model->index(row, CRemoteSearchDownLoad::ColumnStatus);
    EXPECT_EQ(status.data().toString(), "Download Exception");
    // The page is put back before the event loop runs again, as the completion notice is shown
    // only in a page.
    wnd->SetMainviewWnd(m_page.get());

    // Then the core's states: the file's path, the completion, the row's status.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notice() == "Download complete!"; }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_EQ(status.data().toString(), "Download Completed");
    EXPECT_FALSE(playback->IsDownloadTag());
    EXPECT_TRUE(QFileInfo::exists(saved)) << saved.toStdString();

    // Stopping the preview altogether closes the dialog.
    wnd->StopPreview();
    EXPECT_EQ(playback->DownloadDialog(), nullptr);
}
}  // namespace

namespace {
// The DVR sends recordings slowly, so that a tag download still runs when it is stopped.
class SlowInstantPlaybackTest : public InstantPlaybackTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = InstantPlaybackTest::Options();
        // The earlier configure function is captured by value, because the assignment overwrites
        // it. It runs first, so its devices are there when the rate is set, and it may be empty,
        // which has to be checked before the call.
        options.configure = [previous = options.configure](devsim::SimConfig& config) {
            if (previous)
            {
                previous(config);
            }
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    // At 256 kilobits, or 32 kB, a second, one megabyte takes about 31 seconds,
                    // which leaves time to press stop.
                    device.playbackKbps = 256;
                }
            }
        };
        return options;
    }
};

// A tag download stopped by the user (state 22): in a page the stopped file's path is shown at the
// screen's corner, and the dialog marks the file; out of a page only the dialog follows.
TEST_F(SlowInstantPlaybackTest, AStoppedTagDownloadShowsTheStoppedFileInAPage)
{
    TagDownload d;
    ASSERT_NO_FATAL_FAILURE(OpenTagDownload(d));
    CPreviewPlayWnd* wnd = d.wnd;
    CInstantPlayback* playback = d.playback;
    QStandardItemModel* model = d.dialog->Model();
    const int row = d.row;
    QPushButton* down = d.down;
    QPushButton* stop = d.stop;
    // The stop's data (the stopped file's path) as the GUI thread receives it.
    QStringList stopped;
    // Kept from the real stop, so that the same state can be replayed later without a page.
    REMOTE_PLAYBACK_DATA stopData;
    QObject context;
    QObject::connect(playback->GetPlaybackPtr(), &CPlayBackSearch::UpdatePlayStateSig, &context,
                     [&](Kestrel::CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint) {
                         if (state == Kestrel::CPlaybackRemote::STATE_DOWNLOAD_STOP)
                         {
                             stopped << QString::fromLocal8Bit(data.szText);
                             stopData = data;
                         }
                     });
    const QModelIndex status = model->index(row, CRemoteSearchDownLoad::ColumnStatus);

    // Clears a notice left over from before, so that a match further down can only come from this
    // stop.
    CInformationDlg::HideInformation();
    const int told = Told().size();
    QTest::mouseClick(down, Qt::LeftButton);
    // The stop is pressed only after the row reads "Downloading"; an earlier press could find the
    // button disabled and do nothing.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return stop->isEnabled() && status.data().toString() == "Downloading"; }, kWaitMs))
        << Told().join("; ").toStdString();
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.data().toString() == "Manual Stop"; }, kWaitMs));
    ASSERT_EQ(stopped.size(), 1);
    EXPECT_FALSE(stopped.back().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Notice() == stopped.back(); }, kWaitMs)) << Notice().toStdString();
    EXPECT_EQ(Told().size(), told) << "a notice only, no event";
    EXPECT_FALSE(playback->IsDownloadTag());

    // Out of a page the same state reaches the dialog only.
    CInformationDlg::HideInformation();
    // Emptied first, so that "Manual Stop" appearing again proves that the replayed state reached
    // the dialog.
    model->setData(status, QString());
    wnd->SetMainviewWnd(nullptr);
    playback->UpdatePlaybackState(Kestrel::CPlaybackRemote::STATE_DOWNLOAD_STOP, stopData, m_lobby->GetLSH());
    EXPECT_EQ(status.data().toString(), "Manual Stop");
    EXPECT_EQ(Notice(), QString());
    // The page is set again for the teardown, which then finds the window as the fixture made it.
    wnd->SetMainviewWnd(m_page.get());
}
}  // namespace

namespace {
TEST_F(InstantPlaybackTest, AClipStoppedForLackOfSpaceShowsItsPathAndThenTheErrorOnce)
{
    CPreviewPlayWnd* wnd = nullptr;
    int64_t begin = 0;
    CInstantPlayback* playback = StartInstant(wnd, begin);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PlaybackSurface()->CurrentPicture() != nullptr; }, kWaitMs));
    // Every notice in the order shown.
    QStringList shown;
    QObject context;
    QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, &context,
                     [&shown](const QString& text) { shown.push_back(text); });
    // Looked up by its code, so the case does not depend on the wording of the message.
    const QString lowSpace = CErrorInfoMgr::Instance()->GetUiErrorInfo(DISK_SPACE_NOT_ENOUGH);

    struct Row
    {
        bool low;
        int errors;
    };
    // The first round stops for lack of space and expects two notices, the path and the error. The
    // second is an ordinary stop and expects the path alone, which shows that the error was not
    // kept from the round before.
    for (const Row& row : {Row{true, 1}, Row{false, 0}})
    {
        SCOPED_TRACE(row.low);
        wnd->PlaybackRecord();
        ASSERT_TRUE(QTest::qWaitFor([&] { return playback->IsRecord(); }, kWaitMs)) << Told().join("; ").toStdString();
        // Cleared once the clip is running, so that only notices of the stop are counted.
        shown.clear();
        const int told = Told().size();
        if (row.low)
        {
            // Reports one byte less than the least amount, the nearest value that has to count as
            // too little.
            DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
                *total = kVideoLeastBytes * 4;
                *free = kVideoLeastBytes - 1;
                return 0;
            });
            // Called by hand, so the clip is stopped by the check itself and not by a press of the
            // record button.
            playback->CheckPlaybackVedioSpace();
        }
        else
        {
            wnd->PlaybackRecord();
        }
        // The first notice has to be an existing file, which fixes the order: the path comes
        // before the error.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty() && QFileInfo::exists(shown.front()); }, kWaitMs))
            << shown.join("; ").toStdString();
        // An empty query takes the replacement out again, so that the second round is not stopped
        // by the made-up figures.
        DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
        // The error follows the path in the same state.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !playback->IsRecord(); }, kWaitMs));
        EXPECT_EQ(shown.size(), 1 + row.errors) << shown.join("; ").toStdString();
        EXPECT_EQ(shown.count(lowSpace), row.errors);
        // The path is a notice only. The error is also put in the event list, so that list grows
        // by one in the first round and by none in the second.
        EXPECT_EQ(Told().size(), told + row.errors);
    }
}
}  // namespace

namespace {
TEST_F(InstantPlaybackTest, ThePlaybackStartIsTheConfiguredSecondsBeforeNow)
{
    CPreviewPlayWnd* wnd = AddWindow();
    // Lives on the stack and starts nothing; only the clock and the setting matter here, so no
    // device and no wait are involved.
    CInstantPlayback playback(wnd);
    const QDate day(2026, 6, 15);
    // Each row holds the seconds back, now and the expected start. Zero seconds gives now itself,
    // and 300 seconds at 00:05:00 lands exactly on midnight, still on the same day.
    const std::vector<std::tuple<uint32_t, QTime, QTime>> rows = {{30, QTime(10, 0, 0), QTime(9, 59, 30)},
                                                                  {0, QTime(10, 0, 0), QTime(10, 0, 0)},
                                                                  {300, QTime(0, 5, 0), QTime(0, 0, 0)}};
    for (const auto& [back, now, start] : rows)
    {
        // Both the setting and the clock have to be in place before the start is recorded, since
        // it is worked out at that moment.
        m_cfg->SetInstantPlaybackTime(back);
        const QDateTime pinned(day, now);
        playback.SetClock([pinned] { return pinned; });
        playback.RecordPlaybackStartTime();
        EXPECT_EQ(playback.GetPlaybackStart(), time_t(QDateTime(day, start).toSecsSinceEpoch())) << back;
    }
}
}  // namespace
