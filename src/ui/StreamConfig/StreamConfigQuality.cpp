// The Quality page: the main and sub stream's compression, audio and interface type.
#include "StreamConfig.h"

void CStreamConfig::GetStreamConfig_Quality() {}

void CStreamConfig::ShowStreamInfo_Quality() {}

bool CStreamConfig::IsQualityPageChanged()
{
    return false;
}

void CStreamConfig::OnBtnSaveQuality() {}

void CStreamConfig::RestoreQualityPage() {}
