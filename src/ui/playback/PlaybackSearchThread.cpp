/*
 * Searches the windows of a range for record, tag and smart files on a worker thread and files the
 * results in the page state. run picks the searches from the flags; the record and tag searches
 * visit the windows through ForEachWindow, while the smart search takes the first window of the
 * range alone. Every search stores owning copies first and then, through StoreFiles, raw pointers
 * into them and their time-bar segments. The tag and smart searches read the record files stored
 * before them to find their end time, so the record search has to come first.
 */
#include "PlaybackSearchThread.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "DateTimePair.h"
#include "ErrorInfoMgr.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"
#include "PlaybackSearch.h"
#include "PlaybackSearchRules.h"
#include "Singleton.h"
#include "StreamLookup.h"

using Kestrel::CPlaybackFile;
using Kestrel::CPlaybackRemote;
using FileCopies = std::vector<std::shared_ptr<CPlaybackFile>>;
static_assert(PlaybackRules::kLevelRole == qKestrel::ROLE_TIME_LEVEL &&
                  PlaybackRules::kBrushRole == qKestrel::ROLE_SEGMENT_BRUSH,
              "segments carry their level and brush under the time bars' roles");

namespace {
// Translates under the class's context from free functions, which have no tr of their own. The
// texts are marked with QT_TRANSLATE_NOOP under the same context name so that the translation
// tools find them.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CPlaybackSearchThread", text);
}

CBusinessInterfaceMgr* Facade()
{
    return CBusinessInterfaceMgr::m_sInstance;
}

// The window's playback object when it has a camera; null otherwise.
CPlaybackRemote* SearchableRemote(CPlayBackWidgetPrivate* d, unsigned i)
{
    // value() leaves the map as it is when window i has no entry, where operator[] would insert
    // one. ForEachWindow and FindSmartFiles take the null as the sign to leave the window alone.
    CPlaybackRemote* remote = d->m_mapPlaybackRemote.value(i, nullptr);
    return remote != nullptr && !remote->GetStream().IsEmpty() ? remote : nullptr;
}

// Files as the maps hold them (pointers into the copies) and their segments.
void StoreFiles(const FileCopies& copies, std::vector<CPlaybackFile*>& files, QList<CDateTimePair>& pairs)
{
    // Both outputs are emptied first, so an empty list of copies also removes the results of an
    // earlier search. files and pairs then grow together: entry n of one describes entry n of the
    // other. The raw pointers live as long as the shared copies, so the caller must keep those in
    // the page state.
    files.clear();
    pairs.clear();
    for (const std::shared_ptr<CPlaybackFile>& file : copies)
    {
        CDateTimePair pair(QDateTime::fromSecsSinceEpoch(file->m_tBegin), QDateTime::fromSecsSinceEpoch(file->m_tEnd));
        CPlaybackSearchThread::ParseFiles(file.get(), pair);
        files.push_back(file.get());
        pairs.append(pair);
    }
}

QString Subject(CPlaybackRemote* remote)
{
    return GetGroupStreamName(remote->GetStream(), QStringLiteral(" "));
}
}  // namespace

// Gives code outside this file access to the local function. The leading :: is needed, because the
// plain name would find this member again and recurse without end. Calls from the other members
// land here as well and are forwarded.
void CPlaybackSearchThread::StoreFiles(const FileCopies& copies, std::vector<CPlaybackFile*>& files,
                                       QList<CDateTimePair>& pairs)
{
    ::StoreFiles(copies, files, pairs);
}

CPlaybackSearchThread::CPlaybackSearchThread(CPlayBackWidgetPrivate* d, QFlags<SearchFileType> flags)
    : m_pPrivate(d), m_flags(flags)
{
}

CPlaybackSearchThread::~CPlaybackSearchThread()
{
    wait();
}

void CPlaybackSearchThread::StartThread()
{
    // A second start during a run is dropped before the flag is touched, so it cannot take back a
    // stop that was already asked for.
    if (isRunning())
    {
        return;
    }
    {
        // The flag is raised before the thread starts. Raised afterwards, the new thread could
        // read false in ForEachWindow and search nothing, or a stop given right after the start
        // could be overwritten. The inner block releases the mutex before start is called.
        QMutexLocker lock(&m_mutex);
        m_bRunning = true;
    }
    start(QThread::InheritPriority);
}

void CPlaybackSearchThread::OnStopThread()
{
    // Lowers the flag and returns at once without waiting. ForEachWindow reads it before each
    // window, so a device call in progress is not broken off.
    QMutexLocker lock(&m_mutex);
    m_bRunning = false;
}

bool CPlaybackSearchThread::IsRunning()
{
    QMutexLocker lock(&m_mutex);
    return m_bRunning;
}

// Runs the chosen searches in a fixed order. Flags of 5, for example, are RecordFile and TagFile
// (1 + 4): the records are stored first and the tag search then ends at the last of them. The
// results of the searches are not looked at here; after a stop each later search sees the lowered
// flag, returns early, and control still reaches SendWriteOver.
void CPlaybackSearchThread::run()
{
    if (m_flags.testFlag(AllFile))
    {
        FindAllFiles();
    }
    if (m_flags.testFlag(RecordFile))
    {
        FindRocordFiles();
    }
    if (m_flags.testFlag(SmartFile))
    {
        FindSmartFiles();
    }
    if (m_flags.testFlag(TagFile))
    {
        FindTagFiles();
    }
    emit SendWriteOver();
}

// Styles a continuous record from its two values without a file object. A level is written in
// every case; without a brush from the rules the segment's brush data is left as it was.
void CPlaybackSearchThread::ParseFile(bool card, int code, CDateTimePair& pair)
{
    const PlaybackRules::SegmentStyle style = PlaybackRules::RecordSegment(card, code);
    pair.SetData(style.level, PlaybackRules::kLevelRole);
    if (style.hasBrush)
    {
        pair.SetData(QBrush(style.colour, Qt::SolidPattern), PlaybackRules::kBrushRole);
    }
}

void CPlaybackSearchThread::ParseFiles(const CPlaybackFile* file, CDateTimePair& pair)
{
    bool card = false;
    int code = 0;
    // The file type says which class the object really has, and that is what makes each
    // static_cast below valid. The three continuous types keep the card flag and record type in
    // separate classes, hence three like branches. For other types card stays false and code 0,
    // and FileSegment is given the type itself to choose by.
    switch (file->GetFileType())
    {
        case CPlaybackFile::FILE_DVR_CONTINUOUS:
        {
            const auto* record = static_cast<const Kestrel::CDVRContinuousFile*>(file);
            card = record->m_bCardRecord;
            code = record->m_nRecordType;
            break;
        }
        case CPlaybackFile::FILE_NVR_CONTINUOUS:
        {
            const auto* record = static_cast<const Kestrel::CNVRContinuousFile*>(file);
            card = record->m_bCardRecord;
            code = record->m_nRecordType;
            break;
        }
        case CPlaybackFile::FILE_NAS_CONTINUOUS:
        {
            const auto* record = static_cast<const Kestrel::CNASContinuousFile*>(file);
            card = record->m_bCardRecord;
            code = record->m_nRecordType;
            break;
        }
        default:
            break;
    }
    const PlaybackRules::SegmentStyle style = PlaybackRules::FileSegment(int(file->GetFileType()), card, code);
    if (style.hasLevel)
    {
        pair.SetData(style.level, PlaybackRules::kLevelRole);
    }
    if (style.hasBrush)
    {
        pair.SetData(QBrush(style.colour, Qt::SolidPattern), PlaybackRules::kBrushRole);
    }
}

// Logs the device in, clears the window's old results and asks for copies of its record files
// within the page's time span and filters. A failure adds one line to failures instead of showing
// a notice, so that a search over several windows ends in a single message. The caller must have
// checked that the window has a playback object with a camera, as ForEachWindow does.
bool CPlaybackSearchThread::SearchRecords(unsigned i, QString& failures)
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    CPlaybackRemote* remote = d->m_mapPlaybackRemote.value(i);
    PlaybackSearch::LogInDevice(remote->GetStream());
    d->ClearOne(int(i));
    FileCopies copies;
    const bool found =
        remote->FindRocordFileCopies(copies, long(d->m_tBeginTime), long(d->m_tEndTime), d->m_nRecordType,
                                     Kestrel::LockedType::Type(d->m_nLockedType), d->m_strCardNo);
    // A failed search stores an empty list, so whatever was gathered before the failure is
    // dropped. StoreFiles then works on the list in the map, the owner that keeps the raw pointers
    // valid after this method returns.
    d->m_mapRecordCopies[i] = found ? copies : FileCopies();
    StoreFiles(d->m_mapRecordCopies[i], d->m_mapRecordFiles[i], d->m_mapRecordPairs[i]);
    if (!found)
    {
        // The 64-bit error carries two 32-bit parts, the upper half passed first.
        // 0x0000000200000007, for example, is looked up as 2 and 7.
        const uint64_t error = remote->GetLastErrorCode();
        failures += GetGroupStreamName(remote->GetStream(), QStringLiteral(": ")) + QLatin1Char(' ') +
                    Kestrel::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(unsigned(error >> 32),
                                                                                 unsigned(error & 0xFFFFFFFFu)) +
                    QLatin1Char('\n');
    }
    return found;
}

// Searches the window's tags from the page's begin time to the given end, which the callers take
// from the last record file. Unlike a record failure, a tag failure is shown at once with the
// camera's name and does not enter the summary.
void CPlaybackSearchThread::SearchTags(unsigned i, long end)
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    CPlaybackRemote* remote = d->m_mapPlaybackRemote.value(i);
    FileCopies copies;
    const bool found = remote->FindLabelFileCopies(copies, long(d->m_tBeginTime), end, std::string());
    d->m_mapTagCopies[i] = found ? copies : FileCopies();
    StoreFiles(d->m_mapTagCopies[i], d->m_mapTagFiles[i], d->m_mapTagPairs[i]);
    if (!found && Facade() != nullptr)
    {
        Facade()->ShowLastErrorInfo(remote, Subject(remote),
                                    Tr(QT_TRANSLATE_NOOP("CPlaybackSearchThread", "Search for label files failed.")),
                                    nullptr);
    }
}

// Shows one message for the whole range: the collected failure lines, or the completion text when
// there are none. FindAllFiles and FindRocordFiles call it after a full pass, so a stopped search
// ends without it.
void CPlaybackSearchThread::ShowSummary(const QString& failures) const
{
    if (Facade() == nullptr)
    {
        return;
    }
    if (!failures.isEmpty())
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            Tr(QT_TRANSLATE_NOOP("CPlaybackSearchThread", "Failed to find file camera(s) are:")) + QLatin1Char('\n') +
                failures,
            nullptr);
    }
    else
    {
        Facade()->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CPlaybackSearchThread", "Searching completed.")), nullptr, false);
    }
}

// Calls search for each window from the first one, so a first window of 4 and a count of 1 visits
// window 4 alone. Windows without a camera are passed over without a signal. The stop flag is read
// before each window, not after the last: a stop that comes during the last search still yields
// true, and the summary is shown.
bool CPlaybackSearchThread::ForEachWindow(const std::function<void(unsigned)>& search)
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    for (int w = d->m_nSearchFirstWnd; w < d->m_nSearchFirstWnd + d->m_nSearchCount; ++w)
    {
        if (!IsRunning())
        {
            return false;
        }
        if (SearchableRemote(d, unsigned(w)) == nullptr)
        {
            continue;
        }
        emit SignalWindowStarted(w);
        search(unsigned(w));
    }
    return true;
}

bool CPlaybackSearchThread::FindAllFiles()
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    QString failures;
    const bool whole = ForEachWindow([&](unsigned i) {
        // Tags are searched only after a successful record search with at least one file. The
        // non-empty check also protects back() below, which is undefined on an empty vector.
        if (SearchRecords(i, failures) && !d->m_mapRecordFiles[i].empty() && d->IsSupportTag(int(i)))
        {
            SearchTags(i, d->m_mapRecordFiles[i].back()->m_tEnd);
        }
    });
    if (whole)
    {
        ShowSummary(failures);
    }
    return whole;
}

bool CPlaybackSearchThread::FindRocordFiles()
{
    QString failures;
    const bool whole = ForEachWindow([&](unsigned i) { SearchRecords(i, failures); });
    if (whole)
    {
        ShowSummary(failures);
    }
    return whole;
}

bool CPlaybackSearchThread::FindTagFiles()
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    return ForEachWindow([&](unsigned i) {
        const std::vector<CPlaybackFile*>& records = d->m_mapRecordFiles[i];
        // Without record files in the window the tag search runs to the end of the page's time
        // span; otherwise it stops where the last record file ends.
        SearchTags(i, records.empty() ? long(d->m_tEndTime) : records.back()->m_tEnd);
    });
}

bool CPlaybackSearchThread::FindSmartFiles()
{
    CPlayBackWidgetPrivate* d = m_pPrivate;
    const unsigned i = unsigned(d->m_nSearchFirstWnd);
    CPlaybackRemote* remote = SearchableRemote(d, i);
    // The smart search needs the record files of the window, as the end of the last one closes its
    // time span. Without them, without a camera or after a stop it returns before anything stored
    // is changed.
    if (!IsRunning() || remote == nullptr || d->m_mapRecordFiles[i].empty())
    {
        return false;
    }
    emit SignalWindowStarted(int(i));
    std::vector<CPlaybackFile*> hits;
    const bool found = remote->FindSmartFiles(hits, long(d->m_tBeginTime), d->m_mapRecordFiles[i].back()->m_tEnd,
                                              m_byScope, d->m_nSensitivity);
    // The hits belong to the playback object until its next smart search; the page keeps copies.
    FileCopies copies;
    if (found)
    {
        for (const CPlaybackFile* hit : hits)
        {
            copies.emplace_back(hit->Duplicate(hit->m_tBegin, -1));
        }
    }
    // Stored on failure and on no hits too, where copies is empty, so the hits of an earlier
    // search do not stay on the time bar.
    d->m_mapSmartCopies[i] = copies;
    StoreFiles(d->m_mapSmartCopies[i], d->m_mapSmartFiles[i], d->m_mapSmartPairs[i]);
    if (Facade() == nullptr)
    {
        return found;
    }
    if (!found)
    {
        Facade()->ShowLastErrorInfo(remote, Subject(remote), QString(), nullptr);
    }
    else if (copies.empty())
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            Subject(remote) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("CPlaybackSearchThread", "no smart file.")),
            nullptr);
    }
    else
    {
        Facade()->ShowInformationAtScreenRightBottom(
            Tr(QT_TRANSLATE_NOOP("CPlaybackSearchThread", "Searching completed.")), nullptr, false);
    }
    return found;
}
