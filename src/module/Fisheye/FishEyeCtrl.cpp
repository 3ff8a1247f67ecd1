#include "FishEyeCtrl.h"

#include "LogService.h"

namespace Kestrel {
namespace {
float ClampCoordinate(float value)
{
    if (double(value) < 0.000001)
    {
        return 0.000001f;
    }
    if (double(value) > 0.9999999999)
    {
        return 1.0f;
    }
    return value;
}
}  // namespace

bool CFishEyeCtrl::FishEyeEnable(int port)
{
    if (!PlayKit_FEC_Enable(port))
    {
        PlayKit_GetLastError(port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeDisable(int port)
{
    return PlayKit_FEC_Disable(port) != FALSE;
}

void CFishEyeCtrl::Failed(const char* operation, int port)
{
    const int error = PlayKit_GetLastError(port);
    m_lastError.SetLastErrorCode(
        CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_PLAYKIT, static_cast<uint32_t>(error)));
    WriteLog(LOG_DBG, __FILE__, __LINE__, "%s failed, error %d", operation, error);
}

bool CFishEyeCtrl::FishEyeGetSubPort(unsigned int& sub, int port, int place, int correct)
{
    if (port <= 0)
    {
        return false;
    }
    if (!PlayKit_FEC_GetPort(port, &sub, static_cast<tagFECPlaceType>(place), static_cast<tagFECCorrectType>(correct)))
    {
        Failed("PlayKit_FEC_GetPort", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeDeleteSubPort(int port, unsigned int sub)
{
    if (port <= 0 || sub == 0)
    {
        return false;
    }
    return PlayKit_FEC_DelPort(port, sub) != FALSE;
}

bool CFishEyeCtrl::FishEyeSetParam(int port, unsigned int sub, const tagFECParam& param)
{
    if (port <= 0 || sub == 0)
    {
        return false;
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__, "PlayKit_FEC_SetParam port %d, sub-port %u, zoom %f", port, sub,
             static_cast<double>(param.fZoom));
    if (!PlayKit_FEC_SetParam(port, sub, &param))
    {
        Failed("PlayKit_FEC_SetParam", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeGetParam(int port, unsigned int sub, tagFECParam& param)
{
    if (port <= 0 || sub == 0)
    {
        return false;
    }
    if (!PlayKit_FEC_GetParam(port, sub, &param))
    {
        Failed("PlayKit_FEC_GetParam", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeSetWnd(int port, unsigned int sub, void* window)
{
    if (port <= 0 || sub == 0)
    {
        return false;
    }
    if (!PlayKit_FEC_SetWnd(port, sub, window))
    {
        Failed("PlayKit_FEC_SetWnd", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeScan(float& x, float& y, int port, unsigned int sub, float step, int place)
{
    if (port <= 0 || sub == 0)
    {
        return false;
    }
    if (!PlayKit_FEC_Scan(port, sub, step, &x, &y, static_cast<tagFECPlaceType>(place)))
    {
        Failed("PlayKit_FEC_Scan", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeCapture(int port, unsigned int sub, unsigned int type, const char* path)
{
    if (port <= 0 || sub == 0)
    {
        return false;
    }
    if (!PlayKit_FEC_Capture(port, sub, type, path))
    {
        Failed("PlayKit_FEC_Capture", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeSetPTZOutLineShowMode(int port, tagFECShowMode mode)
{
    if (port <= 0)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "FishEyeSetPTZOutLineShowMode port %d failure", port);
        return false;
    }
    if (!PlayKit_FEC_SetPTZOutLineShowMode(port, mode))
    {
        Failed("PlayKit_FEC_SetPTZOutLineShowMode", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeGetCurrentPTZPort(int port, float x, float y, unsigned int* sub)
{
    if (!PlayKit_FEC_GetCurrentPTZPort(port, x, y, sub))
    {
        Failed("PlayKit_FEC_GetCurrentPTZPort", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyeSetCurrentPTZPort(int port, unsigned int sub)
{
    if (!PlayKit_FEC_SetCurrentPTZPort(port, sub))
    {
        Failed("PlayKit_FEC_SetCurrentPTZPort", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyePTZToWindow(float& x, float& y, int port, unsigned int sub, unsigned int ptzSub,
                                      const tagPTZParam& a, const tagPTZParam& b, const tagPTZParam& c)
{
    if (!PlayKit_FEC_PTZ2WindowEx(port, sub, ptzSub, a, b, c, &x, &y))
    {
        Failed("PlayKit_FEC_PTZ2WindowEx", port);
        return false;
    }
    return true;
}

bool CFishEyeCtrl::FishEyePTZ2WindowEx(int port, unsigned int sub, unsigned int ptzSub, tagPTZParam a, tagPTZParam b,
                                       tagPTZParam c, float* x, float* y)
{
    if (port <= 0)
    {
        return false;
    }
    if (!PlayKit_FEC_PTZ2WindowEx(port, sub, ptzSub, ClampPTZParam(a), ClampPTZParam(b), ClampPTZParam(c), x, y))
    {
        Failed("PlayKit_FEC_PTZ2WindowEx", port);
        return false;
    }
    return true;
}

tagPTZParam CFishEyeCtrl::ClampPTZParam(tagPTZParam param)
{
    return tagPTZParam{ClampCoordinate(param.fPTZPositionX), ClampCoordinate(param.fPTZPositionY)};
}
}  // namespace Kestrel
