#pragma once
// The record, tag and motion search of the playback page, one window after another, behind the
// page's busy box. It logs the windows' devices in when they are not (on this thread, so the GUI
// never waits for a connect time-out), asks each window's playback object for copies of its files
// made under the object's search lock, turns every file into a time-bar segment with its level and
// colour, and stores files and segments per window in the page state. A stop (the busy box's
// Cancel) lets the window in progress finish and searches no further one. SendWriteOver is emitted
// once at the end of every run, also after a stop.
//
// Threads: construction, StartThread, OnStopThread and the destructor on the GUI thread; run on
// the thread itself, which alone writes the result maps of the searched windows while it runs
// (the page touches them only after SendWriteOver). m_mutex guards m_bRunning. The facade's notices
// are handed to the GUI thread by the facade. SignalWindowStarted is emitted on the thread.

#include <QFlags>
#include <QList>
#include <QMutex>
#include <QThread>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

class CDateTimePair;
class CPlayBackWidgetPrivate;

namespace Kestrel {
class CPlaybackFile;
}

enum SearchFileType
{
    RecordFile = 1,
    SmartFile = 2,
    TagFile = 4,
    AllFile = 8,
};
Q_DECLARE_FLAGS(SearchFileTypes, SearchFileType)
Q_DECLARE_OPERATORS_FOR_FLAGS(SearchFileTypes)

class CPlaybackSearchThread : public QThread
{
    Q_OBJECT

public:
    CPlaybackSearchThread(CPlayBackWidgetPrivate* d, QFlags<SearchFileType> flags);
    // Waits until run has returned.
    ~CPlaybackSearchThread() override;

    // Nothing while the thread runs.
    void StartThread();
    // The motion mask of the smart search (64 rows of 96 cells); zero until set.
    void SetSmartScope(const unsigned char (&mask)[64][96]) { std::memcpy(m_byScope, mask, sizeof(m_byScope)); }

    // The level and brush of a file's segment, and of a continuous record's.
    static void ParseFiles(const Kestrel::CPlaybackFile* file, CDateTimePair& pair);
    static void ParseFile(bool card, int code, CDateTimePair& pair);
    // Files as the page's maps hold them (pointers into the copies) and their segments.
    static void StoreFiles(const std::vector<std::shared_ptr<Kestrel::CPlaybackFile>>& copies,
                           std::vector<Kestrel::CPlaybackFile*>& files, QList<CDateTimePair>& pairs);

signals:
    void SendWriteOver();
    // The search of a window begins.
    void SignalWindowStarted(int window);

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    bool IsRunning();
    // The search of every searchable window of the range; false when stopped before the end.
    bool ForEachWindow(const std::function<void(unsigned)>& search);
    bool FindAllFiles();
    bool FindRocordFiles();
    bool FindSmartFiles();
    bool FindTagFiles();
    // The record search of window i with its summary line on failure; true on success.
    bool SearchRecords(unsigned i, QString& failures);
    void SearchTags(unsigned i, long end);
    void ShowSummary(const QString& failures) const;

    CPlayBackWidgetPrivate* m_pPrivate;
    const QFlags<SearchFileType> m_flags;
    bool m_bRunning = false;  // m_mutex
    QMutex m_mutex;
    unsigned char m_byScope[64][96] = {};
};
