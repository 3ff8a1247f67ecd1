#pragma once
// One span of a recording day (CRecordingTime) and one of the named week templates
// (CRecordSchedule) with its eight days of spans.
//
// Threads: templates are used on the GUI thread only; they have no lock.

#include <ctime>
#include <string>
#include <vector>

#include "RecordScheduleDataProcess.h"

namespace Kestrel {
class CRecordingTime
{
public:
    CRecordingTime(time_t begin, time_t end, int recordType)
        : m_tBegin(begin), m_tEnd(end), m_eRecordType(static_cast<enum tagRecordingTimeData::RecordType>(recordType))
    {
    }

    time_t GetBeginTime() const { return m_tBegin; }
    time_t GetEndTime() const { return m_tEnd; }
    int GetRecordType() const { return m_eRecordType; }

private:
    time_t m_tBegin;
    time_t m_tEnd;
    enum tagRecordingTimeData::RecordType m_eRecordType;
};

// Equal when the local times of day of begin and end and the record types are equal.
bool operator==(const CRecordingTime& left, const CRecordingTime& right);
inline bool operator!=(const CRecordingTime& left, const CRecordingTime& right)
{
    return !(left == right);
}

typedef std::vector<std::vector<CRecordingTime>> RecordingWeek;

class CRecordSchedule
{
public:
    // Loads the eight day rows and their spans; throws CError kind 4 unless there are eight days.
    CRecordSchedule(unsigned templateNo, const std::string& name);

    // Days 0 (Monday) to 7 (holiday); other numbers give or change nothing.
    void GetRecordingTimes(std::vector<CRecordingTime>& times, unsigned week) const;
    // Replaces the day's spans, stored and in memory, in one transaction.
    void SetRecordingTimes(const std::vector<CRecordingTime>& times, unsigned week);
    void DelRecordingTimes(unsigned week);
    bool SetTemplateName(const std::string& name);

    // Days match when their spans, each list cut to spanLimit entries, are equal. week holds 7
    // (no holiday) or 8 days.
    bool Compare(const RecordingWeek& week, unsigned spanLimit) const;

    unsigned GetTemplateNo() const { return m_uTemplateNo; }
    const std::string& GetTemplateName() const { return m_strName; }

private:
    friend bool operator==(const CRecordSchedule& schedule, const RecordingWeek& week);

    unsigned m_uTemplateNo;
    std::string m_strName;
    std::vector<tagRecordScheduleData> m_vsSchduleDays;
    std::vector<std::vector<tagRecordingTimeData>> m_vRecordingTimes;
};

// Every compared day has the same spans in the same order; a 7-day week ignores the holiday.
bool operator==(const CRecordSchedule& schedule, const RecordingWeek& week);
}  // namespace Kestrel
