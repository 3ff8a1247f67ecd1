#pragma once
// Shared pieces of the local log tests: log rows written straight into the real database at a
// base time two days ahead (so no expiry deletes them), and the rows of a result table.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <string>
#include <vector>

#include "BaseProcess.h"
#include "LogDataProcess.h"
#include "Singleton.h"
#include "StringResource.h"
#include "UserMgr.h"

namespace LocalLogTest {
constexpr unsigned kNone = 0xFFFFFFFFu;

// 10:00 local time two days from today: no clock change and no expiry in the next hours.
inline long BaseTime()
{
    return static_cast<long>(QDateTime(QDate::currentDate().addDays(2), QTime(10, 0)).toSecsSinceEpoch());
}

inline unsigned CurrentUser()
{
    Kestrel::tagUserData data;
    data.LSH = kNone;
    Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(data);
    return data.LSH;
}

inline Kestrel::tagSystemLog SystemRow(long time, unsigned user, const std::string& text = "login")
{
    Kestrel::tagSystemLog row;
    row.HappenTime = time;
    row.LogType = Kestrel::tagSystemLog::USER_LOGIN;
    Kestrel::CopyToField(row.Content, text);
    row.CurrentUserLSH = user;
    return row;
}

inline Kestrel::tagOperationLog OperationRow(long time, unsigned user, int type = 1300,
                                             const std::string& text = "search")
{
    Kestrel::tagOperationLog row;
    row.HappenTime = time;
    row.LogType = static_cast<enum Kestrel::tagOperationLog::LogType>(type);
    Kestrel::CopyToField(row.Content, text);
    row.CurrentUserLSH = user;
    return row;
}

inline Kestrel::tagALarmLog AlarmRow(long time, unsigned user, unsigned device, unsigned channel,
                                     const std::string& details = "detail")
{
    Kestrel::tagALarmLog row;
    row.HappenTime = time;
    row.LogType = Kestrel::tagALarmLog::MOTION_DETECTION;
    row.DeviceLSH = device;
    row.ChannelLSH = channel;
    Kestrel::CopyToField(row.Content, std::string("alarm"));
    Kestrel::CopyToField(row.Details, details);
    row.CurrentUserLSH = user;
    return row;
}

// Writes the rows in one transaction.
template <typename Process, typename Row>
void Insert(const std::vector<Row>& rows)
{
    Kestrel::CDBTransaction transaction;
    for (const Row& row : rows)
    {
        Process::InsertInto(row);
    }
    transaction.Commit();
}
}  // namespace LocalLogTest
