#pragma once
// The core of the playback page tests: the four cameras of the emulated DVR, a moment all four
// recorded, and windows given a playback object with that stretch found, as the record search
// leaves them.

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <string>
#include <vector>

#include "DevSim.h"
#include "SimDevice.h"
#include "SimRecordings.h"
#include "PlayBackWidget.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"
#include "PlaybackWnd.h"
#include "SynPlaybackRemote.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"

namespace KestrelPlaybackTest {
inline KestrelUiTest::CCoreOptions LobbyOptions()
{
    KestrelUiTest::CCoreOptions options;
    options.devices = {"DVR-Lobby"};
    return options;
}

// The shipped layout files in the test's program folder, as the page reads them.
inline bool InstallLayoutFiles()
{
    const QString target = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/WidgetLayout/");
    const QString source = QString::fromStdString(KestrelTest::StagedDir()) + QStringLiteral("/WidgetLayout/");
    QDir().mkpath(target);
    for (const char* name : {"Default.xml", "CustomWidgetLayout.xml"})
    {
        QFile::remove(target + QLatin1String(name));
        if (!QFile::copy(source + QLatin1String(name), target + QLatin1String(name)))
        {
            return false;
        }
        QFile::setPermissions(target + QLatin1String(name), QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// A moment from which every one of the DVR's first `channels` cameras recorded at least `seconds`,
// within the last day and 5 s before the device's now; -1 when there is none.
inline long CommonRecordedMoment(KestrelUiTest::CCoreFixture& core, int channels, int64_t seconds)
{
    devsim::CSimDevice* dvr = core.Sim().Find("DVR-Lobby");
    if (dvr == nullptr)
    {
        return -1;
    }
    const int64_t now = dvr->DeviceNow();
    auto covered = [&](int channel, int64_t t) {
        for (const devsim::RecFile& f : dvr->Recordings().Files("", channel, t - 3600, t + seconds + 3600, now))
        {
            if (f.begin <= t && f.end >= t + seconds && f.end <= now - 5)
            {
                return true;
            }
        }
        return false;
    };
    for (const devsim::RecFile& f : dvr->Recordings().Files("", 1, now - 86400, now, now))
    {
        for (int64_t t = f.begin + 2; t + seconds <= f.end && t + seconds <= now - 5; t += 30)
        {
            bool all = true;
            for (int c = 2; c <= channels && all; ++c)
            {
                all = covered(c, t);
            }
            if (all)
            {
                return long(t);
            }
        }
    }
    return -1;
}

// Window w of the page with camera `channel` of the DVR and its recordings around `moment` found;
// windows 0..3 join the synchronous group, as the search puts them.
inline bool Install(KestrelUiTest::CCoreFixture& core, CPlayBackWidget& page, int w, int channel, long moment)
{
    CPlayBackWidgetPrivate* d = page.Private();
    auto* remote = new Kestrel::CPlaybackRemote;
    d->SetPlaybackRemote(w, remote);
    page.Window(w)->SetStream(core.Stream("DVR-Lobby", channel));
    std::vector<Kestrel::CPlaybackFile*> files;
    if (!remote->FindRocordFiles(files, moment - 1800, moment + 1800, 255, Kestrel::LockedType::ALL, "") ||
        files.empty())
    {
        return false;
    }
    d->m_mapRecordFiles[static_cast<unsigned>(w)] = files;
    if (w <= 3)
    {
        d->m_pSynPlayback->AddPlaybackRemote(remote, page.Window(w)->GetPlayWndId());
    }
    return true;
}

inline Kestrel::CPlaybackRemote* RemoteOf(CPlayBackWidget& page, int w)
{
    return page.Private()->Remote(w);
}

inline long PictureTime(CPlayBackWidget& page, int w)
{
    Kestrel::CPlaybackRemote* remote = RemoteOf(page, w);
    return remote == nullptr ? -1 : long(remote->GetPlayer().GetOSDTime());
}
}  // namespace KestrelPlaybackTest
