#pragma once
// The local log page's search: one worker thread, reused for every search, asks the local log
// manager for the alarm, operation or system log entries of the filters (oldest first, at most
// kMaxRows), wraps each in a row object (CLogSearchData) and hands the page rows of the result
// table in pages of kPageRows, waiting after each page until the page took it (StartNow) or the
// search is stopped (stop).
//
// Threads: run, the queries and the building of rows on the worker; everything else on the GUI
// thread. m_mutex guards the hand-over: the worker holds it from the emission of a page until it
// waits, and StartNow and stop take it before they wake the worker, so no wake-up is lost and at
// most one page is in flight. The user names are copied on the GUI thread when a search starts
// (the user manager is a GUI-thread object); device, group and camera look-ups are thread-safe.
// SetLogInfo only while the thread does not run.

#include <QIcon>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "LogDataProcess.h"

#include "TreeViewModel.h"

// User key -> name (8-bit, the client's code page).
using LogUserNames = std::map<unsigned, std::string>;

// One entry of a search's result as the row of the table shows it. The record is not owned.
class CLogSearchData
{
public:
    static constexpr unsigned kNone = 0xFFFFFFFFu;

    CLogSearchData(int id, int maxNum) : m_nID(id), m_nMaxNum(maxNum) {}
    virtual ~CLogSearchData() = default;

    virtual int GetID() = 0;
    virtual int GetMaxNum() = 0;
    virtual long GetHappenTime() = 0;
    virtual std::string GetContent() = 0;
    virtual unsigned GetUserLSH() = 0;
    virtual unsigned GetDeviceLSH() { return m_uDeviceLSH; }
    virtual unsigned GetChannelLSH() = 0;
    virtual unsigned GetStreamLSH() { return m_uStreamLSH; }
    virtual unsigned GetGroupLSH() { return m_uGroupLSH; }
    virtual unsigned GetClipFileLSH() { return m_uClipFileLSH; }
    virtual unsigned GetSnapshotLSH() { return m_uSnapshotLSH; }
    virtual std::string GetUserName() { return m_strUserName; }
    virtual std::string GetServerName()
    {
        EnsureNames();
        return m_strServerName;
    }
    virtual std::string GetChannelName()
    {
        EnsureNames();
        return m_strChannelName;
    }
    virtual std::string GetIconName() { return m_strIconName; }
    virtual int GetLogType() = 0;
    virtual std::string GetComment() = 0;
    virtual std::string GetAlarmDetail() { return std::string(); }

protected:
    void SetUserName(const LogUserNames& names, unsigned user);
    // The device and channel names, looked up once when first asked: a search makes up to 10,000
    // entries, and only the page being built needs its names.
    virtual void LookUpNames() {}
    void EnsureNames()
    {
        if (!m_bNamesKnown)
        {
            m_bNamesKnown = true;
            LookUpNames();
        }
    }

    int m_nID;
    int m_nMaxNum;
    unsigned m_uDeviceLSH = kNone;
    unsigned m_uStreamLSH = kNone;
    unsigned m_uGroupLSH = kNone;
    unsigned m_uClipFileLSH = kNone;
    unsigned m_uSnapshotLSH = kNone;
    std::string m_strChannelName;
    std::string m_strUserName;
    std::string m_strServerName;
    std::string m_strIconName;
    bool m_bNamesKnown = false;
};

class CSystemLogSearchData : public CLogSearchData
{
public:
    CSystemLogSearchData(const Kestrel::tagSystemLog* record, int maxNum, const LogUserNames& names);

    int GetID() override { return 0; }
    int GetMaxNum() override { return m_nMaxNum; }
    long GetHappenTime() override { return static_cast<long>(m_pRecord->HappenTime); }
    std::string GetContent() override { return m_pRecord->Content; }
    unsigned GetUserLSH() override { return m_pRecord->CurrentUserLSH; }
    unsigned GetChannelLSH() override { return kNone; }
    int GetLogType() override { return static_cast<int>(m_pRecord->LogType); }
    std::string GetComment() override { return std::string(); }

private:
    const Kestrel::tagSystemLog* m_pRecord;
};

class COperatorLogSearchData : public CLogSearchData
{
public:
    static const char* const kClipIcon;
    static const char* const kSnapshotIcon;

    COperatorLogSearchData(const Kestrel::tagOperationLog* record, int maxNum, const LogUserNames& names);

    int GetID() override { return 0; }
    int GetMaxNum() override { return m_nMaxNum; }
    long GetHappenTime() override { return static_cast<long>(m_pRecord->HappenTime); }
    std::string GetContent() override { return m_pRecord->Content; }
    unsigned GetUserLSH() override { return m_pRecord->CurrentUserLSH; }
    unsigned GetChannelLSH() override { return kNone; }
    int GetLogType() override { return static_cast<int>(m_pRecord->LogType); }
    std::string GetComment() override { return std::string(); }

private:
    void LookUpNames() override;

    const Kestrel::tagOperationLog* m_pRecord;
};

class CAlarmLogSearchData : public CLogSearchData
{
public:
    CAlarmLogSearchData(const Kestrel::tagALarmLog* record, int maxNum, const LogUserNames& names);

    int GetID() override { return 1; }
    int GetMaxNum() override { return m_nMaxNum; }
    long GetHappenTime() override { return static_cast<long>(m_pRecord->HappenTime); }
    std::string GetContent() override { return m_pRecord->Content; }
    unsigned GetUserLSH() override { return m_pRecord->CurrentUserLSH; }
    unsigned GetChannelLSH() override { return m_pRecord->ChannelLSH; }
    int GetLogType() override { return static_cast<int>(m_pRecord->LogType); }
    std::string GetComment() override { return m_pRecord->Comment; }
    std::string GetAlarmDetail() override { return m_pRecord->Details; }

private:
    void LookUpNames() override;

    const Kestrel::tagALarmLog* m_pRecord;
};

// One row object per record: the alarm records, then the operation records, then the system
// records, MaxNum counting through all. The caller owns the row objects.
std::vector<CLogSearchData*> TransformLogs(const std::vector<Kestrel::tagALarmLog>& alarms,
                                           const std::vector<Kestrel::tagOperationLog>& operations,
                                           const std::vector<Kestrel::tagSystemLog>& systems,
                                           const LogUserNames& names = LogUserNames());

class CLogSearchThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kPageRows = 500;
    static constexpr unsigned kMaxRows = 10000;
    // Item data roles of the action cell (column 6).
    static constexpr int kIconNameRole = Qt::UserRole + 104;
    static constexpr int kDeviceRole = Qt::UserRole + 107;
    static constexpr int kGroupRole = Qt::UserRole + 109;
    static constexpr int kStreamRole = Qt::UserRole + 110;
    static constexpr int kClipRole = Qt::UserRole + 114;
    static constexpr int kSnapshotRole = Qt::UserRole + 115;

    CLogSearchThread();
    // Stops the worker and waits until it has ended.
    ~CLogSearchThread() override;

    // Only while the thread does not run.
    void SetLogInfo(unsigned logType, unsigned subType, std::vector<unsigned> users, unsigned group, unsigned camera,
                    long start, long stop);
    // False while a search runs; otherwise starts one and tells whether it still runs.
    bool StartThread();
    // The page has added the last page: the worker builds the next one.
    void StartNow();
    void stop();

    // The table row of a row object; `number` is its running number in the search.
    static CTreeViewItem* BuildRow(CLogSearchData& data, int number, int logType, const QIcon& clipIcon,
                                   const QIcon& snapshotIcon);

signals:
    void SetInfoToView(QList<CTreeViewItem*> items, int shown, int total);

protected:
    void run() override;

private:
    // The entries of the filters, oldest first, at most kMaxRows.
    std::vector<CLogSearchData*> Query(std::vector<Kestrel::tagALarmLog>& alarms,
                                       std::vector<Kestrel::tagOperationLog>& operations,
                                       std::vector<Kestrel::tagSystemLog>& systems) const;
    void Deliver(const std::vector<CLogSearchData*>& rows);

    std::atomic<bool> m_bStop{false};
    unsigned m_uLogType = 0xFFFFFFFFu;
    unsigned m_uSubType = 0xFFFFFFFFu;
    std::vector<unsigned> m_vecUsers;
    unsigned m_uStreamLSH = 0xFFFFFFFFu;
    unsigned m_uGroupLSH = 0xFFFFFFFFu;
    long m_lStart = 0;
    long m_lStop = 0;
    LogUserNames m_userNames;  // copied by StartThread, read by the worker
    // Made on the GUI thread; the worker hands out shared copies.
    QIcon m_clipIcon;
    QIcon m_snapshotIcon;
    QWaitCondition m_condition;
    QMutex m_mutex;
};
