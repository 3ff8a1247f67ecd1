#pragma once
// The record-schedule tables: TCfg_RecordScheduleTemplate, TCfg_RecordSchedule (eight day rows
// per template) and TCfg_RecordingTime (the spans of a day).
//
// Threads: any. Day and span inserts hold the connection lock and then their class's m_mutex
// (see BaseProcess.h).

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "osal.h"

namespace Kestrel {
const unsigned DaysOfWeek = 8;

struct tagRecordScheduleTemplate
{
    uint32_t No = 0;
    char Name[65] = {};
};

struct tagRecordScheduleData
{
    enum Week : int
    {
        Monday = 0,
        Tuesday,
        Wednesday,
        Thursday,
        Friday,
        Saturday,
        Sunday,
        Holiday,
    };

    uint32_t LSH = static_cast<uint32_t>(-1);
    Week DayOfWeek = Monday;
    uint32_t TemplateNo = static_cast<uint32_t>(-1);
};

struct tagRecordingTimeData
{
    enum RecordType : int
    {
        RECORD_TYPE_0 = 0,
    };

    uint32_t LSH = static_cast<uint32_t>(-1);
    time_t BeginTime = 0;  // only the local time of day counts
    time_t EndTime = 0;
    RecordType RecordType = RECORD_TYPE_0;
    uint32_t RecordScheduleLSH = static_cast<uint32_t>(-1);
};

class CRecordScheduleTemplateDataProcess
{
public:
    static void SelectAll(std::vector<tagRecordScheduleTemplate>& templates);
    static void Update(const std::string& name, unsigned no);
};

class CRecordScheduleDataProcess
{
public:
    static void SelectByTemplateNo(std::vector<tagRecordScheduleData>& days, unsigned no);
    static void InsertInto(tagRecordScheduleData& day);
    static void Update(tagRecordScheduleData& day);
    static void DeleteByTemplateNo(unsigned no);

    static OSAL_Mutex m_mutex;
};

class CRecordingTimeDataProcess
{
public:
    // Earliest first.
    static void SelectByScheduleLSH(std::vector<tagRecordingTimeData>& spans, unsigned dayLSH);
    // True when the span was stored; its key lands in span.LSH (-1 otherwise).
    static bool InsertInto(tagRecordingTimeData& span);
    static void Update(const tagRecordingTimeData& span);
    static void Delete(unsigned lsh);
    static void DeleteByScheduleLSH(unsigned dayLSH);

    static OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
