#pragma once
// Steps of the Playback page for the walks: cameras of a group checked and today searched (with
// yesterday too while today is too young), the windows played in step from a moment they all
// recorded, and a download by file from the first window whose file our player opens.
//
//   CPlaybackSteps playback(walk, 2, [](const QString& what) { return "5-" + what; });
//   playback.AddCheckCameras("DVR-Lobby", {"DVR-Lobby"});   // the page open (title menu before)
//   playback.AddSearchToday(60, {});
//   playback.AddPlayInStep([] { ... });
//   playback.AddDownloadByFile([] { ... });
//
// Each Add* method's last step runs `then` as its act once its condition holds; the next step of
// the caller waits for what `then` does. Threads: GUI thread (the walk's steps).

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "WalkDriver.h"

class CPlayBackWidget;
class CPlaybackDownLoad;

namespace Kestrel {
class CPlaybackFile;
class CPlaybackRemote;
}  // namespace Kestrel

namespace KestrelE2E {
// The Playback page; null before it is made.
CPlayBackWidget* PlaybackPage();
// The first window's download dialog; null before its first download command.
CPlaybackDownLoad* PlaybackDownloads();
// The remote player of window w; null when it plays nothing.
Kestrel::CPlaybackRemote* PlaybackRemote(int w);
// The time of window w's shown picture; -1 when it plays nothing.
long PictureTime(int w);
// Window w is open and shows a timed picture.
bool ShowsPicture(int w);
// No window of the page is open.
bool NoWindowPlays();
// The files the last search found for window w.
std::vector<Kestrel::CPlaybackFile*> RecordFiles(int w);
// The first moment from which every one of the first `windows` windows recorded `seconds` without
// a gap, ending 10 s before now; -1 when there is none.
long CommonMoment(int windows, long seconds);
// The seconds that window w's searched files hold.
long RecordedSeconds(int w);
// Our player opens the file and finds pictures from within [begin - slack, end + slack] in it.
bool OpensInOurPlayer(const QString& path, long begin, long end, QString* why);
// The notices of a download: its end and the written file's path in the program folder.
QStringList DownloadNotices();

class CPlaybackSteps
{
public:
    using ShotName = std::function<QString(const QString& what)>;

    // `cameras` windows play; shots are named by `shot` from "checked", "searched-today",
    // "in-step", "download-dialog" and "file-downloaded".
    CPlaybackSteps(CWalk& walk, int cameras, ShotName shot);

    // Notices every step from here on expects (the caller's steps too when added through Add).
    QStringList& Background() { return m_background; }
    void Add(Step step);

    // The page shows the groups in its tree; `cameras` camera rows of the group checked.
    void AddCheckCameras(const QString& group, const QStringList& groups);
    // Today searched, yesterday as well while the span lacks a moment all windows recorded for
    // `commonSeconds` or misses `holds` (at once in the first minutes after midnight); ends with
    // every window playing and synchronous playback switched on.
    void AddSearchToday(long commonSeconds, std::function<bool()> holds);
    // A click on the first row of the bar at the common moment: every window plays in step from
    // there; then `then`.
    void AddPlayInStep(std::function<void()> then);
    // The first window's download dialog: the file holding the common moment ticked and
    // downloaded, the new file opened by our player (Downloaded()); then `then`.
    void AddDownloadByFile(std::function<void()> then);

    // Clicks the camera rows of the group in the page's tree until `count` are checked (a zero
    // channel's check is undone by the tree); the names of the checked rows.
    QStringList CheckCameras(const QString& group, int count);
    void Search(const QDate& from, const QDate& to);
    // The search has ended (it unchecks the tree) and no modal window runs.
    bool SearchEnded() const;
    // The new files of the download folder: some, and each opens in our player with pictures of
    // [begin, end]; fails the walk otherwise.
    bool CheckDownloaded(long begin, long end);
    // Remembers the download folder's files before a download.
    void NoteDownloadFolder();

    long Moment() const { return m_moment; }
    bool SearchedBack() const { return m_searchedBack; }
    QStringList Checked() const { return m_checked; }
    // The file the download by file wrote (absolute path); empty before.
    QString Downloaded() const { return m_downloaded; }

private:
    int FileRowHolding(long t) const;

    CWalk& m_walk;
    int m_cameras;
    ShotName m_shot;
    QString m_group;
    QStringList m_background;
    QStringList m_checked;
    bool m_searchedBack = false;
    long m_commonSeconds = 0;
    long m_moment = -1;
    QStringList m_before;
    int m_fileRow = -1;
    QString m_downloaded;
};
}  // namespace KestrelE2E
