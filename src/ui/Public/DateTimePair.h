#pragma once
// The value record the time bars are fed with: a start and an end date-time and role-keyed data
// (32 tag name, 132 time level, 133 segment brush).
//
// Threads: a plain value; copies are independent.

#include <QDateTime>
#include <QVariant>

#include "UiEvent.h"

namespace qKestrel {
// Time levels of time-bar segments: the device's record-type codes, and two of the bars' own.
enum TimeLevel : int
{
    TIME_LEVEL_SMART = 100,  // smart-search results
    TIME_LEVEL_TAG = 101,    // tags; kept out of the multi-row bar's pair store
};

enum DateTimePairRole
{
    ROLE_TAG_NAME = 32,
    ROLE_TIME_LEVEL = 132,
    ROLE_SEGMENT_BRUSH = 133,
};
}  // namespace qKestrel

class CDateTimePair
{
public:
    CDateTimePair() = default;
    CDateTimePair(const QDateTime& start, const QDateTime& end) : m_startTime(start), m_endTime(end) {}

    // The rules of CUserDataInterface::SetData and GetData.
    void SetData(const QVariant& value, int role) { m_data.SetData(value, role); }
    QVariant GetData(int role) const { return m_data.GetData(role); }

    QDateTime m_startTime;
    QDateTime m_endTime;
    CUserDataInterface m_data;
};
