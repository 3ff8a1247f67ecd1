#include "RecordScheduleDataProcess.h"

#include "BaseProcess.h"

namespace Kestrel {
OSAL_Mutex CRecordScheduleDataProcess::m_mutex;
OSAL_Mutex CRecordingTimeDataProcess::m_mutex;

void CRecordScheduleTemplateDataProcess::SelectAll(std::vector<tagRecordScheduleTemplate>& templates)
{
    templates.clear();
    CBaseProcess::Query("SELECT * FROM TCfg_RecordScheduleTemplate ORDER BY No;", {}, [&](const CSQLite3Recordset& rs) {
        tagRecordScheduleTemplate row;
        row.No = static_cast<uint32_t>(rs.GetInt(0));
        CopyToField(row.Name, rs.GetString(1));
        templates.push_back(row);
    });
}

void CRecordScheduleTemplateDataProcess::Update(const std::string& name, unsigned no)
{
    CBaseProcess::Execute("UPDATE TCfg_RecordScheduleTemplate SET Name = ? WHERE No = ?;", {name, no});
}

void CRecordScheduleDataProcess::SelectByTemplateNo(std::vector<tagRecordScheduleData>& days, unsigned no)
{
    days.clear();
    CBaseProcess::Query("SELECT * FROM TCfg_RecordSchedule WHERE TemplateNo = ? ORDER BY DayOfWeek;", {no},
                        [&](const CSQLite3Recordset& rs) {
                            tagRecordScheduleData day;
                            day.LSH = static_cast<uint32_t>(rs.GetInt(0));
                            day.DayOfWeek = static_cast<tagRecordScheduleData::Week>(rs.GetInt(1));
                            day.TemplateNo = static_cast<uint32_t>(rs.GetInt(2));
                            days.push_back(day);
                        });
}

void CRecordScheduleDataProcess::InsertInto(tagRecordScheduleData& day)
{
    CBaseProcess::InsertKeyed(m_mutex, "INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) VALUES(?, ?);",
                              {static_cast<int32_t>(day.DayOfWeek), day.TemplateNo}, day.LSH);
}

void CRecordScheduleDataProcess::Update(tagRecordScheduleData& day)
{
    CBaseProcess::Execute("UPDATE TCfg_RecordSchedule SET DayOfWeek = ?, TemplateNo = ? WHERE LSH = ?;",
                          {static_cast<int32_t>(day.DayOfWeek), day.TemplateNo, day.LSH});
}

void CRecordScheduleDataProcess::DeleteByTemplateNo(unsigned no)
{
    CBaseProcess::Execute("DELETE FROM TCfg_RecordSchedule WHERE (TemplateNo = ?);", {no});
}

void CRecordingTimeDataProcess::SelectByScheduleLSH(std::vector<tagRecordingTimeData>& spans, unsigned dayLSH)
{
    spans.clear();
    CBaseProcess::Query("SELECT * FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ? ORDER BY BeginTime;", {dayLSH},
                        [&](const CSQLite3Recordset& rs) {
                            tagRecordingTimeData span;
                            span.LSH = static_cast<uint32_t>(rs.GetInt(0));
                            span.BeginTime = rs.GetTime(1);
                            span.EndTime = rs.GetTime(2);
                            span.RecordType = static_cast<enum tagRecordingTimeData::RecordType>(rs.GetInt(3));
                            span.RecordScheduleLSH = static_cast<uint32_t>(rs.GetInt(4));
                            spans.push_back(span);
                        });
}

bool CRecordingTimeDataProcess::InsertInto(tagRecordingTimeData& span)
{
    return CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES(?, ?, ?, ?);",
        {FormatTimeOfDay(span.BeginTime), FormatTimeOfDay(span.EndTime), static_cast<int32_t>(span.RecordType),
         span.RecordScheduleLSH},
        span.LSH);
}

void CRecordingTimeDataProcess::Update(const tagRecordingTimeData& span)
{
    CBaseProcess::Execute(
        "UPDATE TCfg_RecordingTime SET BeginTime = ?, EndTime = ?, RecordType = ?, RecordScheduleLSH = ? WHERE LSH = "
        "?;",
        {FormatTimeOfDay(span.BeginTime), FormatTimeOfDay(span.EndTime), static_cast<int32_t>(span.RecordType),
         span.RecordScheduleLSH, span.LSH});
}

void CRecordingTimeDataProcess::Delete(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TCfg_RecordingTime WHERE (LSH = ?);", {lsh});
}

void CRecordingTimeDataProcess::DeleteByScheduleLSH(unsigned dayLSH)
{
    CBaseProcess::Execute("DELETE FROM TCfg_RecordingTime WHERE (RecordScheduleLSH = ?);", {dayLSH});
}
}  // namespace Kestrel
