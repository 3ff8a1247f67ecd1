// The Tampering and Video Loss pages: detection, arming schedule and linkage.
#include "StreamConfig.h"

void CStreamConfig::SetupAlarmPages() {}
void CStreamConfig::ResetAlarmPages() {}
void CStreamConfig::GetStreamConfig_Cover() {}
void CStreamConfig::ShowStreamInfo_Cover() {}
bool CStreamConfig::SavePageCover()
{
    return true;
}
bool CStreamConfig::IsCoverPageChanged()
{
    return false;
}
void CStreamConfig::RestoreCoverPage() {}
void CStreamConfig::GetStreamConfig_VideoLoss() {}
void CStreamConfig::ShowStreamInfo_VideoLoss() {}
bool CStreamConfig::SavePageVideoLoss()
{
    return true;
}
bool CStreamConfig::IsVideoLossPageChanged()
{
    return false;
}
void CStreamConfig::RestoreVideoLossPage() {}
void CStreamConfig::OnBtnSaveCover() {}
void CStreamConfig::OnBtnSaveVideoLoss() {}
void CStreamConfig::OnCoverCheckStateChanged() {}
void CStreamConfig::OnVideoLossCheckStateChanged() {}
void CStreamConfig::SetTamperingAlarmOutState() {}
void CStreamConfig::SetVideolossAlarmOutState() {}
void CStreamConfig::OnShowCoverTemp() {}
void CStreamConfig::OnShowVideoLossTemp() {}
