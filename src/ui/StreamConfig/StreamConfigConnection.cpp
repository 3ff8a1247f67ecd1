// The Connection page: how the client fetches the camera's stream (its own camera entry).
#include "StreamConfig.h"

void CStreamConfig::SetupConnectionPage() {}
void CStreamConfig::ResetConnection() {}
void CStreamConfig::InitConnectProtocal() {}
void CStreamConfig::GetStreamConfig_Connection() {}
void CStreamConfig::ShowStreamInfo_Connection() {}
bool CStreamConfig::SavePageConnection()
{
    return true;
}
bool CStreamConfig::IsConnectionPageChanged()
{
    return false;
}
void CStreamConfig::RestoreConnectionPage() {}
void CStreamConfig::OnBtnSaveConnection() {}
void CStreamConfig::CurrentSMSChanged(int /*index*/) {}
