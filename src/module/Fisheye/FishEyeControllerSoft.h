#pragma once
// One dewarped view of a fisheye picture: a sub-port of a player port with its correction and
// mounting types, drawn into the video sink registered under a handle (a video surface's
// Handle()), and its virtual PTZ (position, zoom, scan, drag) or panorama offset. The surface's
// own idle background stands in for switching its updates off; the controller leaves them alone.
//
// Threads: the GUI thread only; the player dewarps on its own decoding thread.

#include <QObject>

#include "FishEyeCtrl.h"
#include "KXRecords.h"
#include "PlayKitFisheye.h"

namespace Kestrel {
// A drag in a view: the pointer's window point where it started and where it is now, and the
// PTZ position when it started.
struct DragParam
{
    int nDragType;  // not read here
    tagPTZParam stStart;
    tagPTZParam stNow;
    tagPTZParam stOrigin;
};

class CFishEyeControllerSoft : public QObject
{
    Q_OBJECT

public:
    // The sub-view dynamic property: "hide" while the view is switched off, "show" after.
    static const char* const kFloatHide;

    explicit CFishEyeControllerSoft(QObject* parent = nullptr);
    ~CFishEyeControllerSoft() override;
    CFishEyeControllerSoft(const CFishEyeControllerSoft&) = delete;
    CFishEyeControllerSoft& operator=(const CFishEyeControllerSoft&) = delete;

    // Ignored without a handle or with a negative port.
    void SetParam(tagFECCorrectType correct, tagFECPlaceType place, void* handle, int port);
    bool StartPlay();
    bool StopPlay();
    // With restart: ends the running view and starts a new one (its result).
    bool SetPlaceType(tagFECPlaceType place, bool restart);
    bool IsValid() const { return m_iSubPort > 0; }

    bool FishEyeEnable();
    bool FishEyeDisable();
    bool setDisplaySwitch(bool on);

    // PTZ views (correction type 256) only.
    bool SetPTZPosition(float x, float y);
    bool GetPTZPosition(float& x, float& y);
    bool SetPTZZoom(float zoom);
    bool GetPTZZoom(float& zoom);
    // Panoramas of correction type 512 only.
    bool SetWideScanOffset(float offset);
    bool GetWideScanOffset(float& offset);

    bool ScanPTZPos(float step, float* x, float* y);
    bool SetPTZOutLineShowMode(tagFECShowMode mode);
    // Writes this view's picture as JPEG to the file at path.
    bool Capture(const char* path);
    bool PTZPos2WindowPos(tagPTZParam a, tagPTZParam b, tagPTZParam c, float* x, float* y) const;
    bool PTZPos2WindowPosEx(unsigned int sub, unsigned int ptzSub, tagPTZParam a, tagPTZParam b, tagPTZParam c,
                            float* x, float* y);
    // A point of the device's fisheye picture taken as a view position: the same x and y.
    static tagPTZParam NetPosToPlayPos(const tagNET_VCA_POINT& point);
    // The PTZ sub-view under the point of the overview becomes current; 65535 when none is there.
    unsigned int setUnSubPortFromScreen(float x, float y);
    bool commitPTZControlPort();
    bool setFishDragParam(float x, float y, int port, unsigned int sub);
    bool Drag(const DragParam& drag);

    CFishEyeCtrl* getFishEyeCtrl() const { return m_pFishEyeCtrl; }
    int GetPort() const { return m_lPort; }
    int GetSubPort() const { return m_iSubPort; }

private:
    bool IsHidden() const;
    bool SetFields(uint32_t type, float x, float y, float zoom, float offset);
    bool GetFields(tagFECParam& param);

    tagFECCorrectType m_correctType = FEC_CORRECT_PTZ;
    tagFECPlaceType m_placeType = FEC_PLACE_WALL;
    int m_lPort = -1;
    int m_iSubPort = -1;
    CFishEyeCtrl* m_pFishEyeCtrl;
    bool m_bParamSet = false;
    void* m_hWnd = nullptr;
};
}  // namespace Kestrel
