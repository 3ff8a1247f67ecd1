#include "RecordScheduleMgr.h"

#include <algorithm>

#include "Error.h"

namespace Kestrel {
void CRecordScheduleMgr::InitSchedules()
{
    if (m_bLoaded.load(std::memory_order_acquire))
    {
        return;
    }
    OSAL_MutexGuard guard(m_mutex);
    if (m_bLoaded.load(std::memory_order_relaxed))
    {
        return;
    }
    std::vector<tagRecordScheduleTemplate> rows;
    CRecordScheduleTemplateDataProcess::SelectAll(rows);
    if (rows.size() < s_uTemplateCount)
    {
        throw CError(ERROR_KIND_INCONSISTENT_DATA, "数据库数据异常，vecTemplates.size() >= 66", 0);
    }
    std::vector<CRecordSchedule> schedules;
    schedules.reserve(s_uTemplateCount);
    for (unsigned position = 0; position < s_uTemplateCount; ++position)
    {
        schedules.emplace_back(position + 1, rows[position].Name);
    }
    m_vecSchedules.swap(schedules);
    m_bLoaded.store(true, std::memory_order_release);
}

void CRecordScheduleMgr::GetRecordSchedule(std::vector<CRecordSchedule*>& schedules)
{
    InitSchedules();
    schedules.clear();
    for (CRecordSchedule& schedule : m_vecSchedules)
    {
        schedules.push_back(&schedule);
    }
}

CRecordSchedule* CRecordScheduleMgr::GetRecordSchedule(unsigned index)
{
    InitSchedules();
    return index < m_vecSchedules.size() ? &m_vecSchedules[index] : nullptr;
}

unsigned CRecordScheduleMgr::MathRecordSchedule(const RecordingWeek& week, unsigned first, unsigned count,
                                                unsigned spanLimit)
{
    InitSchedules();
    const uint64_t end = std::min<uint64_t>(static_cast<uint64_t>(first) + count, m_vecSchedules.size());
    for (uint64_t position = first; position < end; ++position)
    {
        const CRecordSchedule& schedule = m_vecSchedules[position];
        const bool match = spanLimit > 0 ? schedule.Compare(week, spanLimit) : schedule == week;
        if (match)
        {
            return static_cast<unsigned>(position);
        }
    }
    return static_cast<unsigned>(-1);
}
}  // namespace Kestrel
