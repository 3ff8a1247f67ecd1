// The stream-media server path of the shared live stream.

#include <exception>
#include <string>

#include "LogService.h"
#include "RealStream.h"
#include "StreamUrl.h"
#include "VardsClient.h"

namespace Kestrel {
namespace {
const uint32_t kOpenFailed = 50;

int SMSRSCallBack(int, int dataType, unsigned char* data, unsigned int length, void* user)
{
    try
    {
        CRealStream::InputData(
            static_cast<CRealStream*>(user),
            dataType == VARDS_DATA_HEADER ? CRealStreamImpl::DATA_HEADER : CRealStreamImpl::DATA_STREAM, data, length);
    }
    catch (...)
    {
    }
    return 0;
}

int SMSMsgCallBack(int, int, void*)
{
    return 0;
}

// Ends the player's stream and frees it.
void StopAndDestroy(int player)
{
    if (VARDS_Stop(player) == -1)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRealStream::Disconnect]failed to VARDS_Stop");
    }
    VARDS_Destroy(player);
}
}  // namespace

bool CRealStream::BuildSMSUrl(const RealStreamParam& param, std::string& url)
{
    vards::StreamUrl parts;
    parts.serverAddress = param.struSMS.Address;
    parts.serverPort = param.struSMS.Port;
    parts.deviceAddress = param.strDeviceAddr;
    parts.devicePort = param.wDevicePort;
    parts.channelIndex = vards::UrlChannelIndex(param.iChannel, param.bZeroChannel);
    parts.streamType = param.iStreamType;
    parts.user = param.strUser;
    parts.password = param.strPassword;
    return vards::BuildStreamUrl(parts, &url);
}

bool CRealStream::ConnectSMS(uint32_t& source, uint32_t& code)
{
    source = ERROR_SOURCE_STREAM_CLIENT;
    const int player = VARDS_CreatePlayer(nullptr, 0, SMSRSCallBack, SMSMsgCallBack, nullptr);
    m_tLastDataTime.store(Now());
    if (player == -1)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRealStream::Connect]VARDS_CreatePlayer failed, code %u", kOpenFailed);
        code = kOpenFailed;
        return false;
    }
    std::string url;  // carries the credentials: never logged
    if (!BuildSMSUrl(m_struParam, url) || VARDS_OpenURL(player, url.c_str(), this) == -1)
    {
        OSAL_OutputDebug("CRealStream::Connect, VARDS_OpenURL failed, server %s.\n", m_struParam.struSMS.Address);
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRealStream::Connect]VARDS_OpenURL failed, code %u", kOpenFailed);
        VARDS_Destroy(player);
        code = kOpenFailed;
        return false;
    }
    if (VARDS_Play(player) == -1)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRealStream::Connect]VARDS_Play failed, error %d",
                 VARDS_GetLastError(player));
        StopAndDestroy(player);
        code = 0;
        return false;
    }
    m_iStreamHandle.store(player);
    return true;
}

void CRealStream::DisconnectSMS(int handle)
{
    StopAndDestroy(handle);
}

bool CRealStream::GetSMSVideoEffect(int handle, int& brightness, int& contrast, int& saturation, int& hue)
{
    if (VARDS_GetVideoParams(handle, &brightness, &contrast, &saturation, &hue) != 0)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    return true;
}

bool CRealStream::SetSMSVideoEffect(int handle, int brightness, int contrast, int saturation, int hue)
{
    if (VARDS_SetVideoParams(handle, brightness, contrast, saturation, hue) != 0)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    return true;
}
}  // namespace Kestrel
