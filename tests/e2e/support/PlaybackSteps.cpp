/*
 * Drives the Playback page through queued walk steps and answers questions about its windows,
 * recorded files and downloads. The Add* methods only queue steps; the conditions and acts in them
 * run later, so values such as the common moment pass from step to step through members. The order
 * is therefore fixed: checking cameras sets the group, searching needs the checked cameras and
 * finds the moment, and synchronous play and download by file both use that moment. The free
 * functions read the live page and hold no state of their own.
 */
#include "PlaybackSteps.h"

#include <QDateTime>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <utility>

#include "CalendarWidget.h"
#include "DiskSpace.h"
#include "MultiTimeSlider.h"
#include "PlayBackWidget.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackDownLoad.h"
#include "PlaybackFile.h"
#include "PlaybackGroupModel.h"
#include "PlaybackLocal.h"
#include "PlaybackRemote.h"
#include "PlaybackWnd.h"
#include "StandardItemModel.h"
#include "TestSupport.h"
#include "TextConvert.h"
#include "VideoSurface.h"

namespace KestrelE2E {
namespace {
// The window's searched files joined where one ends as the next begins, as [begin, end] pairs.
std::vector<std::pair<long, long>> Stretches(int w)
{
    std::vector<std::pair<long, long>> files;
    for (Kestrel::CPlaybackFile* f : RecordFiles(w))
    {
        files.emplace_back(f->GetStreamBegTime(), f->GetStreamEndTime());
    }
    // Sorting by begin time lets one pass do the joining, since a file can then only extend the
    // last stretch or start a new one.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<long, long>> joined;
    for (const auto& file : files)
    {
        // One second of tolerance counts as no gap: files 100..200 and 201..300 become 100..300,
        // while a file beginning at 202 starts a new stretch.
        if (!joined.empty() && file.first <= joined.back().second + 1)
        {
            // The maximum matters when a file lies inside the one before it: 100..300 followed by
            // 150..200 must still end at 300.
            joined.back().second = std::max(joined.back().second, file.second);
        }
        else
        {
            joined.push_back(file);
        }
    }
    return joined;
}
}  // namespace

CPlayBackWidget* PlaybackPage()
{
    return dynamic_cast<CPlayBackWidget*>(Page(CPlayBackWidget::kPageType));
}

// Only the dialog may be null here; the page itself must already exist, as its first window is
// asked for without a check.
CPlaybackDownLoad* PlaybackDownloads()
{
    return PlaybackPage()->Window(0)->DownLoadDialog();
}

Kestrel::CPlaybackRemote* PlaybackRemote(int w)
{
    return PlaybackPage()->Private()->Remote(w);
}

long PictureTime(int w)
{
    Kestrel::CPlaybackRemote* remote = PlaybackRemote(w);
    return remote == nullptr ? -1 : long(remote->GetPlayer().GetOSDTime());
}

bool ShowsPicture(int w)
{
    CPlaybackWnd* wnd = PlaybackPage()->Window(w);
    // The test for an open window comes first, so a closed one is rejected before its surface is
    // looked at. The time must be above 0, which also rules out the -1 of a window without a
    // remote player.
    return PlaybackPage()->Private()->IsOpen(w) && wnd->VideoSurface()->CurrentPicture() && PictureTime(w) > 0;
}

bool NoWindowPlays()
{
    for (int w = 0; w < CPlayBackWidget::kWindowCount; ++w)
    {
        if (PlaybackPage()->Private()->IsOpen(w))
        {
            return false;
        }
    }
    return true;
}

std::vector<Kestrel::CPlaybackFile*> RecordFiles(int w)
{
    // A window without an entry gives an empty vector. The vector is a copy, but its pointers lead
    // to the page's own file objects.
    return PlaybackPage()->Private()->m_mapRecordFiles.value(static_cast<unsigned>(w));
}

// Tries moments in the first window's stretches only, since a common moment must lie in one of
// them, and checks the other windows against each. At least one window is required. With 60
// seconds wanted, stretches 1000..1100 and 1010..1200 give 1017: 1002 is before the second
// window's begin, and the next try, 15 seconds later, fits both up to 1077.
long CommonMoment(int windows, long seconds)
{
    // The last ten seconds before now are left out, so the span found does not reach up to the
    // present.
    const long latest = long(QDateTime::currentSecsSinceEpoch()) - 10;
    std::vector<std::vector<std::pair<long, long>>> stretches;
    for (int w = 0; w < windows; ++w)
    {
        stretches.push_back(Stretches(w));
    }
    auto covered = [&](int w, long t) {
        for (const auto& [begin, end] : stretches[size_t(w)])
        {
            if (begin <= t && end >= t + seconds)
            {
                return true;
            }
        }
        return false;
    };
    for (const auto& [begin, end] : stretches.front())
    {
        // Starts two seconds inside the stretch, not on its edge, and moves in steps of 15
        // seconds, so the result is the first fitting moment on that grid, not the earliest
        // possible second.
        for (long t = begin + 2; t + seconds <= end && t + seconds <= latest; t += 15)
        {
            bool all = true;
            for (int w = 1; w < windows && all; ++w)
            {
                all = covered(w, t);
            }
            if (all)
            {
                return t;
            }
        }
    }
    return -1;
}

// Adds the length of each file by itself: gaps between files do not count, and a second held by
// two files counts twice.
long RecordedSeconds(int w)
{
    long seconds = 0;
    for (Kestrel::CPlaybackFile* f : RecordFiles(w))
    {
        seconds += f->GetStreamEndTime() - f->GetStreamBegTime();
    }
    return seconds;
}

// Plays the file locally without a window just to learn its time range, which is read before the
// player is stopped. The reason is written on each failure, so the pointer must not be null.
bool OpensInOurPlayer(const QString& path, long begin, long end, QString* why)
{
    Kestrel::CPlaybackLocal local;
    if (!local.StartPlay(qKestrel::ConvertFromUnicodeQString(path, false), nullptr))
    {
        *why = QStringLiteral("our player does not open %1").arg(path);
        return false;
    }
    const long first = long(local.m_tBeginTime.load());
    const long last = long(local.m_tEndTime.load());
    local.StopPlay();
    constexpr long kSlack = 40;
    // The file may reach up to 40 seconds past either end: for a wanted 1000..2000, a range of
    // 965..2030 passes and one beginning at 955 fails. A last time before the first is refused
    // too.
    if (first < begin - kSlack || last > end + kSlack || last < first)
    {
        *why = QStringLiteral("%1 holds %2..%3, not within %4..%5").arg(path).arg(first).arg(last).arg(begin).arg(end);
        return false;
    }
    return true;
}

QStringList DownloadNotices()
{
    return {QStringLiteral("*Download Completed."),
            QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/client/*")};
}

CPlaybackSteps::CPlaybackSteps(CWalk& walk, int cameras, ShotName shot)
    : m_walk(walk), m_cameras(cameras), m_shot(std::move(shot))
{
}

void CPlaybackSteps::Add(Step step)
{
    // The background notices are copied in when the step is added, so one noted later does not
    // reach steps already queued.
    step.notices << m_background;
    m_walk.Add(std::move(step));
}

void CPlaybackSteps::AddCheckCameras(const QString& group, const QStringList& groups)
{
    // Kept because a second search has to check the same group's cameras again.
    m_group = group;
    Add({"the Playback page with its groups",
         [groups] {
             CPlayBackWidget* page = PlaybackPage();
             if (page == nullptr || !page->isVisible() || page->GroupModel() == nullptr)
             {
                 return false;
             }
             for (const QString& name : groups)
             {
                 if (!RowNamed(page->GroupModel(), name).isValid())
                 {
                     return false;
                 }
             }
             return true;
         },
         [this] {
             m_checked = CheckCameras(m_group, m_cameras);
             if (m_checked.size() != m_cameras)
             {
                 m_walk.Fail(QStringLiteral("checked %1 of the group's cameras").arg(m_checked.join(", ")));
             }
         },
         QString(),
         {},
         {}});
}

// Works by real clicks, so a row must be expanded and scrolled into view before its rectangle can
// be hit. A click toggles, so the rows are expected to be unchecked at the start. Only rows found
// checked after their click count, and the list is shorter than asked when the group runs out of
// rows.
QStringList CPlaybackSteps::CheckCameras(const QString& group, int count)
{
    CPlayBackWidget* page = PlaybackPage();
    QTreeView* tree = page->Form().m_pPlayBackTreeView;
    CPlaybackGroupModel* model = page->GroupModel();
    const QModelIndex parent = RowNamed(model, group);
    tree->expand(parent);
    QStringList checked;
    for (int row = 0; row < model->rowCount(parent) && checked.size() < count; ++row)
    {
        const QModelIndex camera = model->index(row, 0, parent);
        tree->scrollTo(camera);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(camera).center());
        if (camera.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            checked << camera.data().toString();
        }
    }
    return checked;
}

void CPlaybackSteps::Search(const QDate& from, const QDate& to)
{
    CPlayBackWidget* page = PlaybackPage();
    page->Form().m_pCalendarWidget->SetSelectedDate(from, to);
    PostClick(page->Form().m_pSearchBtn);
}

// Also true before a search when nothing is checked, so the steps first wait for the checked
// cameras and then also for files in the first window.
bool CPlaybackSteps::SearchEnded() const
{
    CPlayBackWidget* page = PlaybackPage();
    return VisibleActiveModal() == nullptr && page->GroupModel()->CheckedStreamIndexes().isEmpty();
}

void CPlaybackSteps::AddSearchToday(long commonSeconds, std::function<bool()> holds)
{
    m_commonSeconds = commonSeconds;
    // Every search tells its end.
    m_background << QStringLiteral("Searching completed.");
    // An empty extra condition counts as met. The moment is worked out anew at each call, because
    // a recording too recent at first can become old enough while the walk waits.
    auto spanHolds = [this, holds] { return CommonMoment(m_cameras, m_commonSeconds) > 0 && (!holds || holds()); };
    Add({"the cameras checked",
         [this] { return PlaybackPage()->GroupModel()->CheckedStreamIndexes().size() == m_cameras; },
         [this] {
             // Minutes after midnight today may hold no file yet: yesterday is searched with it.
             const QDate today = QDate::currentDate();
             // With a span of 60 seconds, yesterday is included at once until 00:03:00.
             m_searchedBack = QDateTime::currentDateTime() < today.startOfDay().addSecs(m_commonSeconds + 120);
             Search(m_searchedBack ? today.addDays(-1) : today, today);
         },
         m_shot(QStringLiteral("checked")),
         {},
         {}});
    // Decides whether today is enough. If not, the cameras are checked again, since the ended
    // search left none checked, and yesterday is added. This happens at most once; after that the
    // next step simply waits for the span to hold.
    Add({"today's search ended",
         [this] { return SearchEnded() && !RecordFiles(0).empty(); },
         [this, spanHolds] {
             if (spanHolds() || m_searchedBack)
             {
                 return;
             }
             m_searchedBack = true;
             QTest::mouseClick(PlaybackPage()->Window(0), Qt::LeftButton);
             if (CheckCameras(m_group, m_cameras).size() != m_cameras)
             {
                 m_walk.Fail(QStringLiteral("cannot check the cameras again"));
                 return;
             }
             const QDate today = QDate::currentDate();
             Search(today.addDays(-1), today);
         },
         m_shot(QStringLiteral("searched-today")),
         {"ChaseDialog"},
         {}});
    Add({"a searched span that holds the walk's steps",
         [this, spanHolds] {
             if (!SearchEnded() || !spanHolds())
             {
                 return false;
             }
             for (int w = 0; w < m_cameras; ++w)
             {
                 if (!ShowsPicture(w))
                 {
                     return false;
                 }
             }
             return true;
         },
         [this] {
             // Fixed here once, so playback and download both refer to the same moment even as
             // newer recordings arrive.
             m_moment = CommonMoment(m_cameras, m_commonSeconds);
             // The click toggles the box, so synchronous playback must be off before it; the first
             // step of synchronous play waits for it to be on.
             QTest::mouseClick(PlaybackPage()->Form().m_pSynchronousChkBox, Qt::LeftButton);
         },
         QString(),
         {"ChaseDialog"},
         {}});
}

void CPlaybackSteps::AddPlayInStep(std::function<void()> then)
{
    Add({"synchronous playback on",
         [] { return PlaybackPage()->Private()->IsSyncPlayback(); },
         [this] { PlaybackPage()->Form().m_pMultiTimeSlider->toEmitMouseClick(0, m_moment); },
         QString(),
         {},
         {}});
    Add({"the windows playing in step from the clicked moment",
         [this] {
             std::vector<long> shown;
             for (int w = 0; w < m_cameras; ++w)
             {
                 // A window the group holds until the others catch up is paused meanwhile.
                 if (!ShowsPicture(w) || PictureTime(w) < m_moment - 2 ||
                     PlaybackRemote(w)->GetPlayer().GetPlayStream().IsPaused())
                 {
                     return false;
                 }
                 shown.push_back(PictureTime(w));
             }
             const auto [low, high] = std::minmax_element(shown.begin(), shown.end());
             // The pictures may be at most three seconds apart and all must be past the clicked
             // moment, which shows that playback has moved on. For moment 1000, pictures at 1001
             // and 1004 pass; 1000 and 1002 do not, nor do 1001 and 1005.
             return *high - *low <= 3 && *low > m_moment;
         },
         then ? std::move(then) : [] {},
         m_shot(QStringLiteral("in-step")),
         {},
         {}});
}

int CPlaybackSteps::FileRowHolding(long t) const
{
    const std::vector<Kestrel::CPlaybackFile*> files = RecordFiles(0);
    for (size_t row = 0; row < files.size(); ++row)
    {
        // The end is exclusive, so a moment where one file ends and the next begins belongs to the
        // later one.
        if (files[row]->GetStreamBegTime() <= t && files[row]->GetStreamEndTime() > t)
        {
            return int(row);
        }
    }
    return -1;
}

void CPlaybackSteps::NoteDownloadFolder()
{
    m_before = FilesIn(GetRecordPath());
}

// New files are those absent from the list noted before the download, so that list must be taken
// before the download starts.
bool CPlaybackSteps::CheckDownloaded(long begin, long end)
{
    // The download writes a picture of the file beside it.
    const QStringList added = NewFiles(m_before, GetRecordPath(), {QStringLiteral("*.mp4")});
    if (added.isEmpty())
    {
        m_walk.Fail(QStringLiteral("nothing was downloaded into %1").arg(GetRecordPath()));
        return false;
    }
    for (const QString& path : added)
    {
        QString why;
        if (!OpensInOurPlayer(path, begin, end, &why))
        {
            m_walk.Fail(why);
            return false;
        }
    }
    // Only the first file of the first successful check is kept; later checks do not replace it.
    if (m_downloaded.isEmpty())
    {
        m_downloaded = added.first();
    }
    return true;
}

void CPlaybackSteps::AddDownloadByFile(std::function<void()> then)
{
    for (const QString& notice : DownloadNotices())
    {
        // Avoids listing the same notice twice when a walk adds more than one download.
        if (!m_background.contains(notice))
        {
            m_background << notice;
        }
    }
    Add({"the first window's download button enabled",
         [] { return PlaybackPage()->Window(0)->Button("playback_pBtnDownLoad")->isEnabled(); },
         [] { PostClick(PlaybackPage()->Window(0)->Button("playback_pBtnDownLoad")); },
         QString(),
         {"CProgress"},
         {}});
    Add({"the download dialog listing the first window's files",
         [] {
             return PlaybackDownloads() != nullptr && PlaybackDownloads()->isVisible() &&
                    PlaybackDownloads()->FileModel()->rowCount() == int(RecordFiles(0).size());
         },
         [this] {
             // The row found in the window's file list is used as the row in the dialog, so both
             // must have the same order. The step's condition has already made sure that their
             // sizes match.
             m_fileRow = FileRowHolding(m_moment);
             if (m_fileRow < 0)
             {
                 m_walk.Fail(QStringLiteral("no searched file holds the moment"));
                 return;
             }
             NoteDownloadFolder();
             CPlaybackDownLoad* dialog = PlaybackDownloads();
             dialog->Form().m_pDownloadTabWidget->setCurrentIndex(CPlaybackDownLoad::TabFile);
             dialog->Form().m_pFileView->scrollTo(dialog->FileModel()->index(m_fileRow, 0));
             dialog->FileModel()->item(m_fileRow, CPlaybackDownLoad::ColumnIndex)->setCheckState(Qt::Checked);
             QTest::mouseClick(dialog->Form().m_pDownloadBtn, Qt::LeftButton);
         },
         m_shot(QStringLiteral("download-dialog")),
         {"CProgress"},
         {}});
    Add({"the file downloaded",
         [this] {
             const QStandardItem* status =
                 PlaybackDownloads()->FileModel()->item(m_fileRow, CPlaybackDownLoad::ColumnStatus);
             return status != nullptr && status->text() == QStringLiteral("Download Completed") &&
                    !PlaybackDownloads()->Form().m_pStopBtn->isEnabled();
         },
         [this, then] {
             // The downloaded file is compared with the whole range of the chosen record file, not
             // with the span around the moment. The follow-up runs only if that check passes.
             Kestrel::CPlaybackFile* file = RecordFiles(0).at(size_t(m_fileRow));
             if (CheckDownloaded(file->GetStreamBegTime(), file->GetStreamEndTime()) && then)
             {
                 then();
             }
         },
         m_shot(QStringLiteral("file-downloaded")),
         {},
         {}});
}
}  // namespace KestrelE2E
