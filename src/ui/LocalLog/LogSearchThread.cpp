/*
 * Runs a log search on a worker and feeds the result to the table page by page. StartThread
 * snapshots the user names and starts run, which has Query fill record vectors, wraps the records
 * in row objects and lets Deliver turn these into tree items. After each page Deliver sleeps on
 * m_condition until StartNow or stop wakes it. Row objects hold bare pointers into the vectors, so
 * run keeps the vectors alive and unchanged until the rows are deleted.
 */
#include "LogSearchThread.h"

#include <QDateTime>
#include <QMutexLocker>

#include <algorithm>
#include <exception>

#include "Device.h"
#include "DeviceMgr.h"
#include "Group.h"
#include "GroupMgr.h"
#include "Handle.h"
#include "LocalLogMgr.h"
#include "LocalLogRules.h"
#include "Singleton.h"
#include "Stream.h"
#include "TextConvert.h"
#include "TreeViewModel.h"
#include "User.h"
#include "UserMgr.h"

using Kestrel::CChannel;
using Kestrel::CDevice;
using Kestrel::CDeviceMgr;
using Kestrel::CGroup;
using Kestrel::CGroupMgr;
using Kestrel::CHandle;
using Kestrel::CSingleton;
using Kestrel::CStream;
using Kestrel::tagALarmLog;
using Kestrel::tagOperationLog;
using Kestrel::tagSystemLog;

namespace {
std::string DeviceName(const CHandle<CDevice>& device)
{
    return device.IsEmpty() ? std::string() : std::string(device->GetDeviceData().Name);
}

QString Text(const std::string& text)
{
    return qKestrel::ConvertToUnicode(text.c_str(), false);
}
}  // namespace

// The path doubles as a marker: BuildRow compares a row's icon name with it to choose the icon.
const char* const COperatorLogSearchData::kClipIcon = LocalLogRules::kClipIconPath;
const char* const COperatorLogSearchData::kSnapshotIcon = LocalLogRules::kSnapshotIconPath;

// A key without an entry, such as a user no longer in the list, leaves the name empty.
void CLogSearchData::SetUserName(const LogUserNames& names, unsigned user)
{
    const auto found = names.find(user);
    if (found != names.end())
    {
        m_strUserName = found->second;
    }
}

// Keeps the pointer, so the record must outlive this object; the other two row types do the same.
CSystemLogSearchData::CSystemLogSearchData(const tagSystemLog* record, int maxNum, const LogUserNames& names)
    : CLogSearchData(0, maxNum), m_pRecord(record)
{
    SetUserName(names, record->CurrentUserLSH);
}

COperatorLogSearchData::COperatorLogSearchData(const tagOperationLog* record, int maxNum, const LogUserNames& names)
    : CLogSearchData(0, maxNum), m_pRecord(record)
{
    m_uDeviceLSH = record->DeviceLSH;
    m_uGroupLSH = record->GroupLSH;
    m_uStreamLSH = record->StreamLSH;
    m_uSnapshotLSH = record->SnapShotFileLSH;
    m_uClipFileLSH = record->ClipFileLSH;
    SetUserName(names, record->CurrentUserLSH);
    // A record flagged as both gets the clip icon. With neither flag the icon name stays empty and
    // BuildRow leaves the action cell without data.
    if (record->IsClip)
    {
        m_strIconName = kClipIcon;
    }
    else if (record->IsSnapshot)
    {
        m_strIconName = kSnapshotIcon;
    }
}

// Called through EnsureNames at most once per row, so names that could not be found are not tried
// again.
void COperatorLogSearchData::LookUpNames()
{
    try
    {
        CHandle<CGroup> group;
        CHandle<CStream> stream;
        CHandle<CChannel> channel;
        if (CSingleton<CGroupMgr>::Instance()->FindGroupAndStream(group, stream, m_pRecord->StreamLSH) &&
            !stream.IsEmpty())
        {
            channel = stream->GetChannel();
            if (!channel.IsEmpty())
            {
                m_strChannelName = channel->GetName();
            }
        }
        CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
        // The record's own device key goes first; without one the device is found through the
        // channel. With neither, the server name stays empty.
        if (m_pRecord->DeviceLSH != kNone)
        {
            m_strServerName = DeviceName(devices->FindDevice(m_pRecord->DeviceLSH));
        }
        else if (!channel.IsEmpty())
        {
            m_strServerName = DeviceName(devices->FindDevice(channel));
        }
    }
    catch (const std::exception&)
    {
        // An object vanished meanwhile: its name stays empty.
    }
}

CAlarmLogSearchData::CAlarmLogSearchData(const tagALarmLog* record, int maxNum, const LogUserNames& names)
    : CLogSearchData(1, maxNum), m_pRecord(record)
{
    SetUserName(names, record->CurrentUserLSH);
}

// The channel is looked up within its device, so an unknown device leaves both names empty.
void CAlarmLogSearchData::LookUpNames()
{
    try
    {
        const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(m_pRecord->DeviceLSH);
        if (device.IsEmpty())
        {
            return;
        }
        m_strServerName = DeviceName(device);
        const CHandle<CChannel> channel = device->FindChannel(m_pRecord->ChannelLSH);
        if (!channel.IsEmpty())
        {
            m_strChannelName = channel->GetName();
        }
    }
    catch (const std::exception&)
    {
        // An object vanished meanwhile: its name stays empty.
    }
}

// The rows point at the vectors' elements: do not resize, sort or destroy the vectors while the
// rows are in use. With 3 alarms and 2 operations, MaxNum runs 0 to 2 and then 3 to 4.
std::vector<CLogSearchData*> TransformLogs(const std::vector<tagALarmLog>& alarms,
                                           const std::vector<tagOperationLog>& operations,
                                           const std::vector<tagSystemLog>& systems, const LogUserNames& names)
{
    std::vector<CLogSearchData*> rows;
    rows.reserve(alarms.size() + operations.size() + systems.size());
    for (const tagALarmLog& record : alarms)
    {
        rows.push_back(new CAlarmLogSearchData(&record, static_cast<int>(rows.size()), names));
    }
    for (const tagOperationLog& record : operations)
    {
        rows.push_back(new COperatorLogSearchData(&record, static_cast<int>(rows.size()), names));
    }
    for (const tagSystemLog& record : systems)
    {
        rows.push_back(new CSystemLogSearchData(&record, static_cast<int>(rows.size()), names));
    }
    return rows;
}

CLogSearchThread::CLogSearchThread()
    : m_clipIcon(QString::fromLatin1(COperatorLogSearchData::kClipIcon)),
      m_snapshotIcon(QString::fromLatin1(COperatorLogSearchData::kSnapshotIcon))
{
}

CLogSearchThread::~CLogSearchThread()
{
    // A QThread must not be destroyed while it runs. A query in progress is not interrupted, so
    // the wait can last until it returns; Deliver then sees the stop and emits nothing.
    stop();
    wait();
}

// Plain members written without the lock, which is why the worker must not be running.
void CLogSearchThread::SetLogInfo(unsigned logType, unsigned subType, std::vector<unsigned> users, unsigned group,
                                  unsigned camera, long start, long stop)
{
    m_uLogType = logType;
    m_uSubType = subType;
    m_vecUsers = std::move(users);
    m_uGroupLSH = group;
    m_uStreamLSH = camera;
    m_lStart = start;
    m_lStop = stop;
}

bool CLogSearchThread::StartThread()
{
    // The worker reads m_userNames without a lock, so a running search must be ruled out before
    // the map is cleared.
    if (isRunning())
    {
        return false;
    }
    m_userNames.clear();
    std::vector<Kestrel::CUser*> users;
    CSingleton<Kestrel::CUserMgr>::Instance()->GetAllUsers(users);
    for (const Kestrel::CUser* user : users)
    {
        m_userNames[user->GetLSH()] = user->GetName();
    }
    {
        QMutexLocker lock(&m_mutex);
        // A stop made while no search ran leaves the flag set; without this reset the next search
        // would deliver nothing.
        m_bStop = false;
    }
    start(QThread::InheritPriority);
    // Can be false for a search that started properly but has already ended.
    return !isFinished();
}

void CLogSearchThread::StartNow()
{
    QMutexLocker lock(&m_mutex);
    // A wake-up is not stored: when the worker is not waiting, this call has no effect.
    m_condition.wakeOne();
}

void CLogSearchThread::stop()
{
    QMutexLocker lock(&m_mutex);
    // The flag is set before the wake-up and under the same lock, so the worker finds it set when
    // its wait returns.
    m_bStop = true;
    m_condition.wakeOne();
}

// The records go into the caller's vectors because the returned rows point into them; each vector
// has to be in its final order and size before TransformLogs runs.
std::vector<CLogSearchData*> CLogSearchThread::Query(std::vector<tagALarmLog>& alarms,
                                                     std::vector<tagOperationLog>& operations,
                                                     std::vector<tagSystemLog>& systems) const
{
    const Kestrel::CLocalLogMgr* logs = CSingleton<Kestrel::CLocalLogMgr>::Instance();
    // Used with a stable sort, so entries of the same second keep the order in which the manager
    // returned them.
    const auto oldestFirst = [](const auto& a, const auto& b) { return a.HappenTime < b.HappenTime; };
    switch (m_uLogType)
    {
        case 2:
            logs->FindSystemLogs(systems, static_cast<enum tagSystemLog::LogType>(m_uSubType), m_vecUsers, m_lStart,
                                 m_lStop, kMaxRows);
            std::stable_sort(systems.begin(), systems.end(), oldestFirst);
            break;
        case 1:
            // With a group: that group's entries and those without a group, each oldest first.
            logs->FindOperationLogs(operations, static_cast<tagOperationLog::LogCategories>(m_uSubType), m_vecUsers,
                                    m_uGroupLSH, m_uStreamLSH, m_lStart, m_lStop, kMaxRows);
            std::stable_sort(operations.begin(), operations.end(), oldestFirst);
            // Cut after sorting, so it is the newest entries that go.
            if (operations.size() > kMaxRows)
            {
                operations.resize(kMaxRows);
            }
            break;
        case 0:
        {
            const auto type = static_cast<enum tagALarmLog::LogType>(m_uSubType);
            logs->FindAlarmLogs(alarms, type, m_vecUsers, m_uGroupLSH, m_uStreamLSH, m_lStart, m_lStop, kMaxRows);
            std::vector<tagALarmLog> decoders;
            logs->FindDecoderAlarmLogs(decoders, type, m_vecUsers, m_lStart, m_lStop, kMaxRows);
            alarms.insert(alarms.end(), decoders.begin(), decoders.end());
            // The alarm entries come first, so the decoder entries go first.
            if (alarms.size() > kMaxRows)
            {
                alarms.resize(kMaxRows);
            }
            std::stable_sort(alarms.begin(), alarms.end(), oldestFirst);
            break;
        }
        default:
            break;
    }
    return TransformLogs(alarms, operations, systems, m_userNames);
}

// Copies all it shows into the item, so the row object may be deleted afterwards. The item has no
// parent and the worker does not delete it; it is handed on through SetInfoToView.
CTreeViewItem* CLogSearchThread::BuildRow(CLogSearchData& data, int number, int logType, const QIcon& clipIcon,
                                          const QIcon& snapshotIcon)
{
    auto* item = new CTreeViewItem(nullptr);
    // Texts carry themselves as tool tip: the columns are narrower than long texts.
    const auto setText = [item](int column, const QString& text) {
        item->SetData(column, Qt::DisplayRole, text);
        item->SetData(column, Qt::ToolTipRole, text);
    };
    setText(0, QString::number(number));
    setText(1, QDateTime::fromSecsSinceEpoch(data.GetHappenTime()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    setText(2, Text(data.GetContent()));
    setText(3, Text(data.GetUserName()));
    // The first request for a name triggers the device and channel look-up, so its cost falls on
    // the page being built.
    setText(4, Text(data.GetServerName()));
    // Alarm rows show their detail text in the channel column.
    setText(5, Text(logType == 0 ? data.GetAlarmDetail() : data.GetChannelName()));
    const std::string icon = data.GetIconName();
    // The keys that identify the clip or snapshot are stored only along with an icon.
    if (!icon.empty())
    {
        item->SetData(6, Qt::DecorationRole, icon == COperatorLogSearchData::kClipIcon ? clipIcon : snapshotIcon);
        item->SetData(6, Qt::UserRole + 102, 1);
        item->SetData(6, kIconNameRole, QString::fromLatin1(icon.c_str()));
        item->SetData(6, kDeviceRole, data.GetDeviceLSH());
        item->SetData(6, kGroupRole, data.GetGroupLSH());
        item->SetData(6, kStreamRole, data.GetStreamLSH());
        item->SetData(6, kClipRole, data.GetClipFileLSH());
        item->SetData(6, kSnapshotRole, data.GetSnapshotLSH());
    }
    setText(7, Text(data.GetComment()));
    return item;
}

void CLogSearchThread::Deliver(const std::vector<CLogSearchData*>& rows)
{
    const int total = static_cast<int>(rows.size());
    int next = 0;
    while (!m_bStop)
    {
        if (total == 0)
        {
            // An empty result still sends one signal, with shown equal to total, and does not wait
            // for an answer.
            emit SetInfoToView(QList<CTreeViewItem*>(), 1, 1);
            m_bStop = true;
            break;
        }
        // With 1,200 rows the pages end at 500, 1,000 and 1,200.
        const int end = std::min(next + kPageRows, total);
        QList<CTreeViewItem*> page;
        page.reserve(end - next);
        for (int row = next; row < end; ++row)
        {
            page.append(BuildRow(*rows[static_cast<size_t>(row)], row + 1, static_cast<int>(m_uLogType), m_clipIcon,
                                 m_snapshotIcon));
        }
        {
            // The receiver must get the signal queued on its own thread. A slot run directly on
            // the worker that calls StartNow or stop would block on this mutex, which is not
            // recursive.
            QMutexLocker lock(&m_mutex);
            emit SetInfoToView(page, end, total);
            // A stop during the building of a page still lets that page out, so its items reach
            // the receiver; only the wait is skipped.
            if (!m_bStop)
            {
                m_condition.wait(&m_mutex);
            }
        }
        // Ends after the last page without an extra empty one: with 1,000 rows, 500 + 500 reaches
        // the total. The last page, too, has waited for StartNow or stop by now.
        if (next + kPageRows >= total)
        {
            m_bStop = true;
        }
        next = end;
    }
}

void CLogSearchThread::run()
{
    // Declared here rather than in Query because the rows point into them until the deletion
    // below.
    std::vector<tagALarmLog> alarms;
    std::vector<tagOperationLog> operations;
    std::vector<tagSystemLog> systems;
    std::vector<CLogSearchData*> rows;
    // Other types, including the initial 0xFFFFFFFF, end the thread without any signal.
    if (m_uLogType <= 2)
    {
        try
        {
            rows = Query(alarms, operations, systems);
        }
        catch (const std::exception&)
        {
            // A filter the core refuses (an unknown category) finds nothing.
            rows.clear();
        }
        // Also runs after a failed query, so the page gets the empty result instead of waiting for
        // a signal.
        Deliver(rows);
    }
    m_bStop = false;
    // The rows can go now: the items already handed out hold copies of the texts and keys.
    for (CLogSearchData* row : rows)
    {
        delete row;
    }
}
