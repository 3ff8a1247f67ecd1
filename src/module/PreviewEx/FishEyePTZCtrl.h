#pragma once
// Virtual-PTZ presets and patrol paths kept by a fisheye device, read and edited through the device SDK
// for one login id and channel.
//
// Threads: the cut-mode panel calls from the GUI thread; the listings wait for one SDK request per page.
// A registered status callback runs on the SDK's thread. No member changes after SetPTZCtrlImpl /
// SetStream, which the owner calls before using the controller.

#include <cstdint>
#include <vector>

#include "KXNetSDK.h"

namespace PreviewLogical {
struct PTZInfo
{
    int userID = -1;
    int channel = -1;
};

struct FishEyePresetInfo
{
    int presetNo = 0;
    tagNET_VCA_POINT pos{};
    uint16_t zoom = 0;  // the view's zoom x 1000
};

struct FishEyeCruisePtInfo
{
    FishEyePresetInfo preset;
    uint8_t dwell = 0;
    uint8_t speed = 0;
};

struct FishEyeCruisePathInfo
{
    int pathNo = 0;
    std::vector<FishEyeCruisePtInfo> points;  // in the device's order
};

typedef void (*FishEyeStatusCallback)(unsigned int type, void* data, unsigned int length, void* user);

class CFishEyePTZCtrl
{
public:
    // Bounds on what a device may report before it sizes anything.
    static constexpr uint32_t kMaxPresets = 256;
    static constexpr uint32_t kMaxPaths = 64;
    // Whether a listed preset (or patrol point) is one a screen can show: numbered 1 to kMaxPresets
    // and placed inside the picture; the lists leave out the others.
    static bool IsUsablePreset(uint32_t number, const NET_VCA_POINT& pos);

    void SetPTZCtrlImpl(PTZInfo* info) { m_pInfo = info; }

    bool GetAllPresets(std::vector<FishEyePresetInfo>& presets) const;
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths) const;
    bool AddPreset(const FishEyePresetInfo& preset);
    bool RemovePreset(const FishEyePresetInfo& preset);
    bool AddPresetToCruise(unsigned int path, unsigned int point, const FishEyePresetInfo& preset);
    bool SetCruisePtDwell(unsigned int path, unsigned int point, unsigned char dwell);
    bool SetCruisePtSpeed(unsigned int path, unsigned int point, unsigned char speed);
    bool RemovePresetFromCurisePt(unsigned int path, unsigned int point);
    bool RemoveCurisePath(unsigned int path);
    bool GetPresertCount(unsigned long& count) const;
    bool GetCruiseCount(unsigned long& count) const;
    bool Preset(unsigned int command, unsigned int index);
    bool Cruise(unsigned int command, unsigned char path, unsigned char point, unsigned short input);
    bool Control(unsigned int command, bool stop, int speed);
    bool GetPTZPos(tagNET_VCA_POINT& pos) const;
    bool SetPTZPos(const tagNET_VCA_POINT& pos);
    bool GetFishEyeMode(tagFISHEYE_STREAM_OUTPUT_MODE_& mode) const;
    bool RegisterFishEyeStatus(int& handle, int userID, FishEyeStatusCallback callback, void* user);
    bool UnregisterFishEyeStatus(int handle);
    bool Drag(int handle, const tagNET_VCA_POINT& from, const tagNET_VCA_POINT& to, unsigned int id);

private:
    // The count record of 3226 or 3227; false without a target or login id, or when the device refuses.
    bool ReadCount(uint32_t command, NET_KX_FISHEYE_COUNT& count) const;
    // Pages of 3224 or 3225 by the device's rule; page(entries, statuses, n) takes each page's answer.
    template <typename Entry, typename Take>
    bool ReadPages(uint32_t countCommand, uint32_t pageCommand, uint32_t cap, Take take) const;
    bool CruiseControl(uint32_t command, unsigned int path, unsigned int point, uint16_t input,
                       const FishEyePresetInfo* preset);
    bool HasLogin() const { return m_pInfo && m_pInfo->userID != -1; }

    PTZInfo* m_pInfo = nullptr;
};

class CFishEyePTZCtrlStream
{
public:
    CFishEyePTZCtrlStream() { m_ctrl.SetPTZCtrlImpl(&m_info); }
    CFishEyePTZCtrlStream(const CFishEyePTZCtrlStream&) = delete;
    CFishEyePTZCtrlStream& operator=(const CFishEyePTZCtrlStream&) = delete;

    void SetStream(int userID, unsigned int channel)
    {
        m_info.userID = userID;
        m_info.channel = static_cast<int>(channel);
    }

    bool GetAllPresets(std::vector<FishEyePresetInfo>& presets) const { return m_ctrl.GetAllPresets(presets); }
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths) const { return m_ctrl.GetAllCruisePaths(paths); }
    bool AddPreset(const FishEyePresetInfo& preset) { return m_ctrl.AddPreset(preset); }
    bool RemovePreset(const FishEyePresetInfo& preset) { return m_ctrl.RemovePreset(preset); }
    bool AddPresetToCruise(unsigned int path, unsigned int point, const FishEyePresetInfo& preset)
    {
        return m_ctrl.AddPresetToCruise(path, point, preset);
    }
    bool SetCruisePtDwell(unsigned int path, unsigned int point, unsigned char dwell)
    {
        return m_ctrl.SetCruisePtDwell(path, point, dwell);
    }
    bool SetCruisePtSpeed(unsigned int path, unsigned int point, unsigned char speed)
    {
        return m_ctrl.SetCruisePtSpeed(path, point, speed);
    }
    bool RemovePresetFromCurisePt(unsigned int path, unsigned int point)
    {
        return m_ctrl.RemovePresetFromCurisePt(path, point);
    }
    bool RemoveCurisePath(unsigned int path) { return m_ctrl.RemoveCurisePath(path); }
    bool GetPresertCount(unsigned long& count) const { return m_ctrl.GetPresertCount(count); }
    bool GetCruiseCount(unsigned long& count) const { return m_ctrl.GetCruiseCount(count); }
    bool Preset(unsigned int command, unsigned int index) { return m_ctrl.Preset(command, index); }
    bool Cruise(unsigned int command, unsigned char path, unsigned char point, unsigned short input)
    {
        return m_ctrl.Cruise(command, path, point, input);
    }
    bool Control(unsigned int command, bool stop, int speed) { return m_ctrl.Control(command, stop, speed); }
    bool GetPTZPos(tagNET_VCA_POINT& pos) const { return m_ctrl.GetPTZPos(pos); }
    bool SetPTZPos(const tagNET_VCA_POINT& pos) { return m_ctrl.SetPTZPos(pos); }
    bool GetFishEyeMode(tagFISHEYE_STREAM_OUTPUT_MODE_& mode) const { return m_ctrl.GetFishEyeMode(mode); }
    bool RegisterFishEyeStatus(int& handle, int userID, FishEyeStatusCallback callback, void* user)
    {
        return m_ctrl.RegisterFishEyeStatus(handle, userID, callback, user);
    }
    bool UnregisterFishEyeStatus(int handle) { return m_ctrl.UnregisterFishEyeStatus(handle); }
    bool Drag(int handle, const tagNET_VCA_POINT& from, const tagNET_VCA_POINT& to, unsigned int id)
    {
        return m_ctrl.Drag(handle, from, to, id);
    }

private:
    CFishEyePTZCtrl m_ctrl;
    PTZInfo m_info;
};
}  // namespace PreviewLogical
