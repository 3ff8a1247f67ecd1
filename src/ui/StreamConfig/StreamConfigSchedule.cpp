// The Schedule page: the recording and picture capture schedules and their advanced dialogs.
#include "StreamConfig.h"

void CStreamConfig::GetStreamConfig_Schedule() {}

void CStreamConfig::ShowStreamInfo_Schedule() {}

bool CStreamConfig::IsSchedulePageChanged()
{
    return false;
}

void CStreamConfig::OnBtnSaveSchedule() {}

void CStreamConfig::RestoreSchedulePage() {}
