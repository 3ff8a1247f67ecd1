// The Display page: name, date and text display and the privacy masks.
#include "StreamConfig.h"

void CStreamConfig::SetupDisplayPage() {}
void CStreamConfig::ResetDisplay() {}
void CStreamConfig::GetStreamConfig_Display() {}
void CStreamConfig::ShowStreamInfo_Display() {}
bool CStreamConfig::SavePageDisplay()
{
    return true;
}
bool CStreamConfig::IsDisplayPageChanged()
{
    return false;
}
void CStreamConfig::RestoreDisplayPage() {}
void CStreamConfig::OnBtnSaveDisplay() {}
void CStreamConfig::SetDateState() {}
