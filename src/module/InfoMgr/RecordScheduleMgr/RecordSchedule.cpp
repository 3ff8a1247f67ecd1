#include "RecordSchedule.h"

#include <algorithm>

#include "BaseProcess.h"
#include "Error.h"

namespace Kestrel {
namespace {
CRecordingTime FromRow(const tagRecordingTimeData& row)
{
    return CRecordingTime(row.BeginTime, row.EndTime, row.RecordType);
}

bool IsWeekSize(const RecordingWeek& week)
{
    return week.size() == 7 || week.size() == DaysOfWeek;
}
}  // namespace

bool operator==(const CRecordingTime& left, const CRecordingTime& right)
{
    return left.GetRecordType() == right.GetRecordType() &&
           FormatTimeOfDay(left.GetBeginTime()) == FormatTimeOfDay(right.GetBeginTime()) &&
           FormatTimeOfDay(left.GetEndTime()) == FormatTimeOfDay(right.GetEndTime());
}

CRecordSchedule::CRecordSchedule(unsigned templateNo, const std::string& name)
    : m_uTemplateNo(templateNo), m_strName(name)
{
    CRecordScheduleDataProcess::SelectByTemplateNo(m_vsSchduleDays, templateNo);
    if (m_vsSchduleDays.size() != DaysOfWeek)
    {
        throw CError(ERROR_KIND_INCONSISTENT_DATA, "数据库数据异常，m_vsSchduleDays.size() == DaysOfWeek", 0);
    }
    m_vRecordingTimes.resize(DaysOfWeek);
    for (unsigned day = 0; day < DaysOfWeek; ++day)
    {
        CRecordingTimeDataProcess::SelectByScheduleLSH(m_vRecordingTimes[day], m_vsSchduleDays[day].LSH);
    }
}

void CRecordSchedule::GetRecordingTimes(std::vector<CRecordingTime>& times, unsigned week) const
{
    times.clear();
    if (week >= DaysOfWeek)
    {
        return;
    }
    for (const tagRecordingTimeData& row : m_vRecordingTimes[week])
    {
        times.push_back(FromRow(row));
    }
}

void CRecordSchedule::SetRecordingTimes(const std::vector<CRecordingTime>& times, unsigned week)
{
    if (week >= DaysOfWeek)
    {
        return;
    }
    const unsigned dayLSH = m_vsSchduleDays[week].LSH;
    std::vector<tagRecordingTimeData>& spans = m_vRecordingTimes[week];
    CDBTransaction transaction;
    CRecordingTimeDataProcess::DeleteByScheduleLSH(dayLSH);
    spans.clear();
    for (const CRecordingTime& time : times)
    {
        tagRecordingTimeData row;
        row.LSH = static_cast<uint32_t>(-1);
        row.BeginTime = time.GetBeginTime();
        row.EndTime = time.GetEndTime();
        row.RecordType = static_cast<enum tagRecordingTimeData::RecordType>(time.GetRecordType());
        row.RecordScheduleLSH = dayLSH;
        if (CRecordingTimeDataProcess::InsertInto(row))
        {
            spans.push_back(row);
        }
    }
    transaction.Commit();
}

void CRecordSchedule::DelRecordingTimes(unsigned week)
{
    if (week >= DaysOfWeek)
    {
        return;
    }
    CRecordingTimeDataProcess::DeleteByScheduleLSH(m_vsSchduleDays[week].LSH);
    m_vRecordingTimes[week].clear();
}

bool CRecordSchedule::SetTemplateName(const std::string& name)
{
    if (name != m_strName)
    {
        m_strName = name;
        CRecordScheduleTemplateDataProcess::Update(name, m_uTemplateNo);
    }
    return true;
}

bool CRecordSchedule::Compare(const RecordingWeek& week, unsigned spanLimit) const
{
    if (!IsWeekSize(week))
    {
        return false;
    }
    for (size_t day = 0; day < week.size(); ++day)
    {
        const std::vector<tagRecordingTimeData>& own = m_vRecordingTimes[day];
        const std::vector<CRecordingTime>& other = week[day];
        const size_t limit = std::min<size_t>(own.size(), spanLimit);
        for (size_t i = 0; i < limit; ++i)
        {
            if (i >= other.size() || FromRow(own[i]) != other[i])
            {
                return false;
            }
        }
        if (own.size() < spanLimit && own.size() < other.size())
        {
            return false;
        }
    }
    return true;
}

bool operator==(const CRecordSchedule& schedule, const RecordingWeek& week)
{
    if (!IsWeekSize(week))
    {
        return false;
    }
    for (size_t day = 0; day < week.size(); ++day)
    {
        const std::vector<tagRecordingTimeData>& own = schedule.m_vRecordingTimes[day];
        const std::vector<CRecordingTime>& other = week[day];
        if (own.size() != other.size())
        {
            return false;
        }
        for (size_t i = 0; i < own.size(); ++i)
        {
            if (FromRow(own[i]) != other[i])
            {
                return false;
            }
        }
    }
    return true;
}
}  // namespace Kestrel
