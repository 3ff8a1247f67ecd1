#pragma once
// The player's fisheye calls behind argument guards, keeping the error of the last failed call.
// A guard that fails returns false without calling the player and without an error.
//
// Threads: the owner's (the GUI thread for the controller); an object is not shared.

#include <cstdint>

#include "Error.h"
#include "PlayKitFisheye.h"

namespace Kestrel {
class CFishEyeCtrl
{
public:
    // No error is kept for these two.
    static bool FishEyeEnable(int port);
    static bool FishEyeDisable(int port);

    bool FishEyeGetSubPort(unsigned int& sub, int port, int place, int correct);
    // A failure keeps no error.
    bool FishEyeDeleteSubPort(int port, unsigned int sub);
    bool FishEyeSetParam(int port, unsigned int sub, const tagFECParam& param);
    bool FishEyeGetParam(int port, unsigned int sub, tagFECParam& param);
    bool FishEyeSetWnd(int port, unsigned int sub, void* window);
    bool FishEyeScan(float& x, float& y, int port, unsigned int sub, float step, int place);
    // Writes the sub-view's picture to the file at path.
    bool FishEyeCapture(int port, unsigned int sub, unsigned int type, const char* path);
    bool FishEyeSetPTZOutLineShowMode(int port, tagFECShowMode mode);
    bool FishEyeGetCurrentPTZPort(int port, float x, float y, unsigned int* sub);
    bool FishEyeSetCurrentPTZPort(int port, unsigned int sub);
    bool FishEyePTZToWindow(float& x, float& y, int port, unsigned int sub, unsigned int ptzSub, const tagPTZParam& a,
                            const tagPTZParam& b, const tagPTZParam& c);
    // As FishEyePTZToWindow, with every coordinate of a, b and c clamped first (ClampPTZParam).
    bool FishEyePTZ2WindowEx(int port, unsigned int sub, unsigned int ptzSub, tagPTZParam a, tagPTZParam b,
                             tagPTZParam c, float* x, float* y);

    // Each coordinate below 0.000001 becomes 0.000001, above 0.9999999999 becomes 1.0.
    static tagPTZParam ClampPTZParam(tagPTZParam param);

    // Module code (3 playback, source 5 player) in the high half, the player's error number low.
    uint64_t GetLastErrorCode() const { return m_lastError.GetLastErrorCode(); }

private:
    // Keeps the player's error of the port and logs the operation with it.
    void Failed(const char* operation, int port);

    CBaseErrorCode m_lastError;
};
}  // namespace Kestrel
