// The Motion page: detection grid, sensitivity, arming schedule and linkage.
#include "StreamConfig.h"

void CStreamConfig::SetupMotionPage() {}
void CStreamConfig::ResetMotion() {}
void CStreamConfig::GetStreamConfig_Motion() {}
void CStreamConfig::ShowStreamInfo_Motion() {}
bool CStreamConfig::SavePageMotion()
{
    return true;
}
bool CStreamConfig::IsMotionPageChanged()
{
    return false;
}
void CStreamConfig::RestoreMotionPage() {}
void CStreamConfig::OnBtnSaveMotion() {}
void CStreamConfig::OnMontionCheckStateChanged() {}
void CStreamConfig::SetMotionAlarmOutState() {}
void CStreamConfig::OnShowMotionTemp() {}
