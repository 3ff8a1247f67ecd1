#include "FishEyeControllerSoft.h"

#include <QVariant>

#include "LogService.h"

namespace Kestrel {
namespace {
constexpr unsigned int kNoSubPort = 65535;
constexpr float kStartZoom = 0.005f;
}  // namespace

const char* const CFishEyeControllerSoft::kFloatHide = "FLOAT_HIDE";

CFishEyeControllerSoft::CFishEyeControllerSoft(QObject* parent) : QObject(parent), m_pFishEyeCtrl(new CFishEyeCtrl) {}

CFishEyeControllerSoft::~CFishEyeControllerSoft()
{
    delete m_pFishEyeCtrl;
}

void CFishEyeControllerSoft::SetParam(tagFECCorrectType correct, tagFECPlaceType place, void* handle, int port)
{
    if (handle == nullptr || port < 0)
    {
        return;
    }
    m_correctType = correct;
    m_placeType = place;
    m_hWnd = handle;
    m_lPort = port;
    m_bParamSet = true;
}

bool CFishEyeControllerSoft::IsHidden() const
{
    return property(kFloatHide).toString() == QLatin1String("hide");
}

bool CFishEyeControllerSoft::StartPlay()
{
    if (!m_bParamSet)
    {
        return false;
    }
    unsigned int sub = 0;
    if (!m_pFishEyeCtrl->FishEyeGetSubPort(sub, m_lPort, m_placeType, m_correctType))
    {
        return false;
    }
    m_iSubPort = static_cast<int>(sub);
    m_pFishEyeCtrl->FishEyeSetPTZOutLineShowMode(m_lPort, FEC_PTZ_OUTLINE_SHOW);
    if (m_iSubPort <= 0)
    {
        return false;
    }
    tagFECParam param = {};
    param.fZoom = kStartZoom;
    if (!m_pFishEyeCtrl->FishEyeSetParam(m_lPort, static_cast<unsigned int>(m_iSubPort), param))
    {
        return false;
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__, "FishEyeSetWnd %p", m_hWnd);
    void* window = IsHidden() ? nullptr : m_hWnd;
    if (!m_pFishEyeCtrl->FishEyeSetWnd(m_lPort, static_cast<unsigned int>(m_iSubPort), window))
    {
        return false;
    }
    return true;
}

bool CFishEyeControllerSoft::StopPlay()
{
    if (!m_bParamSet || !m_pFishEyeCtrl->FishEyeDeleteSubPort(m_lPort, static_cast<unsigned int>(m_iSubPort)))
    {
        return false;
    }
    m_iSubPort = -1;
    return true;
}

bool CFishEyeControllerSoft::SetPlaceType(tagFECPlaceType place, bool restart)
{
    m_placeType = place;
    if (!restart)
    {
        return true;
    }
    if (m_bParamSet && m_pFishEyeCtrl->FishEyeDeleteSubPort(m_lPort, static_cast<unsigned int>(m_iSubPort)))
    {
        m_iSubPort = -1;
    }
    return StartPlay();
}

bool CFishEyeControllerSoft::FishEyeEnable()
{
    return m_pFishEyeCtrl != nullptr && CFishEyeCtrl::FishEyeEnable(m_lPort);
}

bool CFishEyeControllerSoft::FishEyeDisable()
{
    return m_pFishEyeCtrl != nullptr && CFishEyeCtrl::FishEyeDisable(m_lPort);
}

bool CFishEyeControllerSoft::setDisplaySwitch(bool on)
{
    if (!on)
    {
        setProperty(kFloatHide, QStringLiteral("hide"));
        return true;
    }
    if (IsHidden())
    {
        setProperty(kFloatHide, QStringLiteral("show"));
        return m_pFishEyeCtrl->FishEyeSetWnd(m_lPort, static_cast<unsigned int>(m_iSubPort), m_hWnd);
    }
    return true;
}

bool CFishEyeControllerSoft::SetFields(uint32_t type, float x, float y, float zoom, float offset)
{
    tagFECParam param = {};
    param.nUpDateType = type;
    param.stPTZParam.fPTZPositionX = x;
    param.stPTZParam.fPTZPositionY = y;
    param.fZoom = zoom;
    param.fWideScanOffset = offset;
    return m_pFishEyeCtrl->FishEyeSetParam(m_lPort, static_cast<unsigned int>(m_iSubPort), param);
}

bool CFishEyeControllerSoft::GetFields(tagFECParam& param)
{
    param = tagFECParam{};
    return m_pFishEyeCtrl->FishEyeGetParam(m_lPort, static_cast<unsigned int>(m_iSubPort), param);
}

bool CFishEyeControllerSoft::SetPTZPosition(float x, float y)
{
    if (!IsValid() || m_correctType != FEC_CORRECT_PTZ)
    {
        return false;
    }
    return SetFields(FEC_UPDATE_PTZ, x, y, 0, 0);
}

bool CFishEyeControllerSoft::GetPTZPosition(float& x, float& y)
{
    tagFECParam param;
    if (!IsValid() || m_correctType != FEC_CORRECT_PTZ || !GetFields(param))
    {
        return false;
    }
    x = param.stPTZParam.fPTZPositionX;
    y = param.stPTZParam.fPTZPositionY;
    return true;
}

bool CFishEyeControllerSoft::SetPTZZoom(float zoom)
{
    if (!IsValid() || m_correctType != FEC_CORRECT_PTZ)
    {
        return false;
    }
    return SetFields(FEC_UPDATE_ZOOM, 0, 0, zoom, 0);
}

bool CFishEyeControllerSoft::GetPTZZoom(float& zoom)
{
    tagFECParam param;
    if (!IsValid() || m_correctType != FEC_CORRECT_PTZ || !GetFields(param))
    {
        return false;
    }
    zoom = param.fZoom;
    return true;
}

bool CFishEyeControllerSoft::SetWideScanOffset(float offset)
{
    if (!IsValid() || m_correctType != FEC_CORRECT_180)
    {
        return false;
    }
    return SetFields(FEC_UPDATE_WIDESCAN, 0, 0, 0, offset);
}

bool CFishEyeControllerSoft::GetWideScanOffset(float& offset)
{
    tagFECParam param;
    if (!IsValid() || m_correctType != FEC_CORRECT_180 || !GetFields(param))
    {
        return false;
    }
    offset = param.fWideScanOffset;
    return true;
}

bool CFishEyeControllerSoft::ScanPTZPos(float step, float* x, float* y)
{
    if (!IsValid() || x == nullptr || y == nullptr)
    {
        return false;
    }
    return m_pFishEyeCtrl->FishEyeScan(*x, *y, m_lPort, static_cast<unsigned int>(m_iSubPort), step, m_placeType);
}

bool CFishEyeControllerSoft::SetPTZOutLineShowMode(tagFECShowMode mode)
{
    return IsValid() && m_pFishEyeCtrl->FishEyeSetPTZOutLineShowMode(m_lPort, mode);
}

bool CFishEyeControllerSoft::Capture(const char* path)
{
    return IsValid() &&
           m_pFishEyeCtrl->FishEyeCapture(m_lPort, static_cast<unsigned int>(m_iSubPort), FEC_CAPTURE_JPEG, path);
}

bool CFishEyeControllerSoft::PTZPos2WindowPos(tagPTZParam a, tagPTZParam b, tagPTZParam c, float* x, float* y) const
{
    if (!IsValid() || x == nullptr || y == nullptr)
    {
        return false;
    }
    const unsigned int sub = static_cast<unsigned int>(m_iSubPort);
    return m_pFishEyeCtrl->FishEyePTZToWindow(*x, *y, m_lPort, sub, sub, a, b, c);
}

bool CFishEyeControllerSoft::PTZPos2WindowPosEx(unsigned int sub, unsigned int ptzSub, tagPTZParam a, tagPTZParam b,
                                                tagPTZParam c, float* x, float* y)
{
    return IsValid() && m_pFishEyeCtrl->FishEyePTZ2WindowEx(m_lPort, sub, ptzSub, a, b, c, x, y);
}

tagPTZParam CFishEyeControllerSoft::NetPosToPlayPos(const tagNET_VCA_POINT& point)
{
    tagPTZParam position;
    position.fPTZPositionX = point.fX;
    position.fPTZPositionY = point.fY;
    return position;
}

unsigned int CFishEyeControllerSoft::setUnSubPortFromScreen(float x, float y)
{
    unsigned int sub = kNoSubPort;
    if (m_pFishEyeCtrl->FishEyeGetCurrentPTZPort(m_lPort, x, y, &sub) &&
        m_pFishEyeCtrl->FishEyeSetCurrentPTZPort(m_lPort, sub))
    {
        return sub;
    }
    return kNoSubPort;
}

bool CFishEyeControllerSoft::commitPTZControlPort()
{
    return m_pFishEyeCtrl->FishEyeSetCurrentPTZPort(m_lPort, static_cast<unsigned int>(m_iSubPort));
}

bool CFishEyeControllerSoft::setFishDragParam(float x, float y, int port, unsigned int sub)
{
    tagFECParam param = {};
    param.nUpDateType = FEC_UPDATE_PTZ;
    param.stPTZParam.fPTZPositionX = x;
    param.stPTZParam.fPTZPositionY = y;
    return m_pFishEyeCtrl->FishEyeSetParam(port, sub, param);
}

bool CFishEyeControllerSoft::Drag(const DragParam& drag)
{
    if (!m_bParamSet || !IsValid())
    {
        return false;
    }
    float x = 0;
    float y = 0;
    const unsigned int sub = static_cast<unsigned int>(m_iSubPort);
    if (!m_pFishEyeCtrl->FishEyePTZToWindow(x, y, m_lPort, sub, sub, drag.stStart, drag.stNow, drag.stOrigin))
    {
        return false;
    }
    if (m_correctType != FEC_CORRECT_PTZ)
    {
        return false;
    }
    return SetFields(FEC_UPDATE_PTZ, x, y, 0, 0);
}
}  // namespace Kestrel
