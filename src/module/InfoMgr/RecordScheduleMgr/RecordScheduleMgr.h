#pragma once
// The 66 record-schedule templates, loaded once on first use and kept for the process.
// CSingleton<CRecordScheduleMgr>::Instance().
//
// Threads: the getters may be called from any thread; the first one loads under m_mutex and
// publishes the list by m_bLoaded (release). The templates themselves are used on the GUI thread.

#include <atomic>
#include <vector>

#include "RecordSchedule.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
class CRecordScheduleMgr : public CSingleton<CRecordScheduleMgr>
{
public:
    static const unsigned s_uTemplateCount = 66;

    CRecordScheduleMgr() = default;
    virtual ~CRecordScheduleMgr() = default;

    // 66 pointers, template 1 first, valid for the life of the manager.
    void GetRecordSchedule(std::vector<CRecordSchedule*>& schedules);
    // Position 0 to 65; null beyond.
    CRecordSchedule* GetRecordSchedule(unsigned index);
    // The first position in [first, min(first + count, 66)) whose template matches the week (by
    // Compare with spanLimit above 0, otherwise by ==); -1 when none does.
    unsigned MathRecordSchedule(const RecordingWeek& week, unsigned first, unsigned count, unsigned spanLimit);

private:
    // Throws CError kind 4 when the table holds fewer than 66 templates or a template lacks a day.
    void InitSchedules();

    OSAL_Mutex m_mutex;
    std::atomic<bool> m_bLoaded{false};
    std::vector<CRecordSchedule> m_vecSchedules;  // written once under m_mutex before m_bLoaded
};
}  // namespace Kestrel
