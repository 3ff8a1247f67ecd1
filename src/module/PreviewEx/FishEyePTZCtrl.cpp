#include "FishEyePTZCtrl.h"

#include <algorithm>
#include <cstring>

#include "osal.h"

namespace PreviewLogical {
namespace {
constexpr uint32_t kCountChannel = 1;  // the count records are read on channel 1

// The SDK's speed range of a move.
int ClampSpeed(int speed)
{
    return speed <= 0 ? 1 : (speed > 7 ? 7 : speed);
}
}  // namespace

// A device may hold presets set by another client with numbers or places no screen can show.
bool CFishEyePTZCtrl::IsUsablePreset(uint32_t number, const NET_VCA_POINT& pos)
{
    const auto inPicture = [](float v) { return v >= 0.0f && v <= 1.0f; };  // false for NaN
    return number >= 1 && number <= kMaxPresets && inPicture(pos.fX) && inPicture(pos.fY);
}

bool CFishEyePTZCtrl::ReadCount(uint32_t command, NET_KX_FISHEYE_COUNT& count) const
{
    if (!HasLogin())
    {
        return false;
    }
    memset(&count, 0, sizeof(count));
    uint32_t returned = 0;
    if (!NET_KX_GetDVRConfig(m_pInfo->userID, command, kCountChannel, &count, sizeof(count), &returned))
    {
        OSAL_OutputDebug("NET_KX_GetDVRConfig %u failed, device SDK error %u\n", command, NET_KX_GetLastError());
        return false;
    }
    return returned == sizeof(count);
}

template <typename Entry, typename Take>
bool CFishEyePTZCtrl::ReadPages(uint32_t countCommand, uint32_t pageCommand, uint32_t cap, Take take) const
{
    NET_KX_FISHEYE_COUNT count;
    if (!ReadCount(countCommand, count))
    {
        return false;
    }
    // The device's figures are bounded before they size a request.
    const int64_t total = std::min<uint32_t>(count.dwTotal, cap);
    const int64_t groups = std::min<uint32_t>(count.dwGroups, cap);
    const int64_t pageSize = groups ? total / groups + 1 : total;
    for (int64_t g = 1; g <= groups; ++g)
    {
        const int64_t n = g == groups ? total - (groups - 1) * pageSize : pageSize;
        if (n <= 0)
        {
            return true;
        }
        NET_KX_FISHEYE_PAGE_COND cond{};
        cond.dwSize = sizeof(cond);
        cond.dwChannel = static_cast<uint32_t>(m_pInfo->channel);
        cond.dwGroupNo = static_cast<uint32_t>(g);
        std::vector<uint32_t> statuses(static_cast<size_t>(n), 1);
        std::vector<Entry> entries(static_cast<size_t>(n));
        if (!NET_KX_GetDeviceConfig(m_pInfo->userID, pageCommand, static_cast<uint32_t>(n), &cond, sizeof(cond),
                                    statuses.data(), entries.data(),
                                    static_cast<uint32_t>(entries.size() * sizeof(Entry))))
        {
            OSAL_OutputDebug("NET_KX_GetDeviceConfig %u page %lld failed, device SDK error %u\n", pageCommand,
                             static_cast<long long>(g), NET_KX_GetLastError());
            return false;
        }
        for (size_t i = 0; i < entries.size(); ++i)
        {
            if (statuses[i] == 0)
            {
                take(entries[i]);
            }
        }
    }
    return true;
}

bool CFishEyePTZCtrl::GetAllPresets(std::vector<FishEyePresetInfo>& presets) const
{
    presets.clear();
    return ReadPages<NET_KX_FISHEYE_PRESET_INFO>(NET_KX_GET_FISHEYE_PRESET_COUNT, NET_KX_GET_FISHEYE_PRESET_LIST,
                                                 kMaxPresets, [&](const NET_KX_FISHEYE_PRESET_INFO& e) {
                                                     if (!IsUsablePreset(e.dwPresetNo, e.struPos))
                                                     {
                                                         return;
                                                     }
                                                     FishEyePresetInfo p;
                                                     p.presetNo = static_cast<int>(e.dwPresetNo);
                                                     p.pos = e.struPos;
                                                     p.zoom = e.wZoom;
                                                     presets.push_back(p);
                                                 });
}

bool CFishEyePTZCtrl::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths) const
{
    paths.clear();
    return ReadPages<NET_KX_FISHEYE_CRUISE_INFO>(
        NET_KX_GET_FISHEYE_CRUISE_COUNT, NET_KX_GET_FISHEYE_CRUISE_LIST, kMaxPaths,
        [&](const NET_KX_FISHEYE_CRUISE_INFO& e) {
            FishEyeCruisePathInfo path;
            path.pathNo = static_cast<int>(e.dwPathNo);
            for (const NET_KX_FISHEYE_CRUISE_POINT& slot : e.struCruisePoint)
            {
                if (slot.bySpeed == 0 || !IsUsablePreset(slot.dwPresetNo, slot.struPos))
                {
                    continue;
                }
                FishEyeCruisePtInfo point;
                point.preset.presetNo = static_cast<int>(slot.dwPresetNo);
                point.preset.pos = slot.struPos;
                point.preset.zoom = slot.wZoom;
                point.dwell = slot.byDwell;
                point.speed = slot.bySpeed;
                path.points.push_back(point);
            }
            paths.push_back(path);
        });
}

bool CFishEyePTZCtrl::AddPreset(const FishEyePresetInfo& preset)
{
    if (!m_pInfo)
    {
        return false;
    }
    NET_KX_FISHEYE_PRESET_CTRL r{};
    r.dwSize = sizeof(r);
    r.dwChannel = static_cast<uint32_t>(m_pInfo->channel);
    r.dwCommand = SET_PRESET;
    r.struPos = preset.pos;
    r.dwPresetNo = static_cast<uint32_t>(preset.presetNo);
    r.wZoom = preset.zoom;
    return NET_KX_RemoteControl(m_pInfo->userID, NET_KX_FISHEYE_PRESET_CTRL_CMD, &r, sizeof(r)) != 0;
}

bool CFishEyePTZCtrl::RemovePreset(const FishEyePresetInfo& preset)
{
    if (!m_pInfo)
    {
        return false;
    }
    NET_KX_FISHEYE_PRESET_CTRL r{};
    r.dwSize = sizeof(r);
    r.dwChannel = static_cast<uint32_t>(m_pInfo->channel);
    r.dwCommand = CLE_PRESET;
    r.struPos = preset.pos;
    r.dwPresetNo = static_cast<uint32_t>(preset.presetNo);
    return NET_KX_RemoteControl(m_pInfo->userID, NET_KX_FISHEYE_PRESET_CTRL_CMD, &r, sizeof(r)) != 0;
}

bool CFishEyePTZCtrl::CruiseControl(uint32_t command, unsigned int path, unsigned int point, uint16_t input,
                                    const FishEyePresetInfo* preset)
{
    if (!m_pInfo)
    {
        return false;
    }
    NET_KX_PTZ_CRUISE_PARAM r{};
    r.dwSize = sizeof(r);
    r.dwChannel = static_cast<uint32_t>(m_pInfo->channel);
    r.dwCommand = command;
    r.wPathNo = static_cast<uint16_t>(path);
    r.wPointNo = static_cast<uint16_t>(point);
    r.wInput = input;
    if (preset)
    {
        r.struPos = preset->pos;
        r.wZoom = preset->zoom;
    }
    return NET_KX_RemoteControl(m_pInfo->userID, NET_KX_FISHEYE_CRUISE_CTRL_CMD, &r, sizeof(r)) != 0;
}

bool CFishEyePTZCtrl::AddPresetToCruise(unsigned int path, unsigned int point, const FishEyePresetInfo& preset)
{
    return CruiseControl(FILL_PRE_SEQ, path, point, static_cast<uint16_t>(preset.presetNo), &preset);
}

bool CFishEyePTZCtrl::SetCruisePtDwell(unsigned int path, unsigned int point, unsigned char dwell)
{
    return CruiseControl(SET_SEQ_DWELL, path, point, dwell, nullptr);
}

bool CFishEyePTZCtrl::SetCruisePtSpeed(unsigned int path, unsigned int point, unsigned char speed)
{
    return CruiseControl(SET_SEQ_SPEED, path, point, speed, nullptr);
}

bool CFishEyePTZCtrl::RemovePresetFromCurisePt(unsigned int path, unsigned int point)
{
    return CruiseControl(CLE_PRE_SEQ, path, point, 0, nullptr);
}

bool CFishEyePTZCtrl::RemoveCurisePath(unsigned int path)
{
    return CruiseControl(DEL_SEQ, path, 0, 0, nullptr);
}

bool CFishEyePTZCtrl::GetPresertCount(unsigned long& count) const
{
    NET_KX_FISHEYE_COUNT record;
    if (!ReadCount(NET_KX_GET_FISHEYE_PRESET_COUNT, record))
    {
        return false;
    }
    count = record.dwTotal;
    return true;
}

bool CFishEyePTZCtrl::GetCruiseCount(unsigned long& count) const
{
    NET_KX_FISHEYE_COUNT record;
    if (!ReadCount(NET_KX_GET_FISHEYE_CRUISE_COUNT, record))
    {
        return false;
    }
    count = record.dwTotal;
    return true;
}

bool CFishEyePTZCtrl::Preset(unsigned int command, unsigned int index)
{
    return HasLogin() && NET_KX_PTZPreset_Other(m_pInfo->userID, m_pInfo->channel, command, index) != 0;
}

bool CFishEyePTZCtrl::Cruise(unsigned int command, unsigned char path, unsigned char point, unsigned short input)
{
    return HasLogin() && NET_KX_PTZCruise_Other(m_pInfo->userID, m_pInfo->channel, command, path, point, input) != 0;
}

bool CFishEyePTZCtrl::Control(unsigned int command, bool stop, int speed)
{
    return HasLogin() && NET_KX_PTZControlWithSpeed_Other(m_pInfo->userID, m_pInfo->channel, command, stop ? 1 : 0,
                                                          static_cast<uint32_t>(ClampSpeed(speed))) != 0;
}

bool CFishEyePTZCtrl::GetPTZPos(tagNET_VCA_POINT& pos) const
{
    if (!m_pInfo)
    {
        return false;
    }
    tagNET_VCA_POINT read{};
    uint32_t returned = 0;
    if (!NET_KX_GetDVRConfig(m_pInfo->userID, NET_KX_GET_FISHEYE_PTZ_POS, m_pInfo->channel, &read, sizeof(read),
                             &returned) ||
        returned != sizeof(read))
    {
        return false;
    }
    pos = read;
    return true;
}

bool CFishEyePTZCtrl::SetPTZPos(const tagNET_VCA_POINT& pos)
{
    if (!m_pInfo)
    {
        return false;
    }
    tagNET_VCA_POINT copy = pos;
    return NET_KX_SetDVRConfig(m_pInfo->userID, NET_KX_SET_FISHEYE_PTZ_POS, m_pInfo->channel, &copy, sizeof(copy)) != 0;
}

bool CFishEyePTZCtrl::GetFishEyeMode(tagFISHEYE_STREAM_OUTPUT_MODE_& mode) const
{
    if (!m_pInfo)
    {
        return false;
    }
    int32_t channel = m_pInfo->channel;
    uint32_t status = 1;
    uint8_t record[sizeof(NET_KX_FISHEYE_STREAM_STATUS)] = {};
    if (!NET_KX_GetDeviceStatus(m_pInfo->userID, NET_KX_GET_FISHEYE_STREAM_STATUS, 1, &channel, sizeof(channel),
                                &status, record, sizeof(record)) ||
        status != 0)
    {
        return false;
    }
    mode = static_cast<tagFISHEYE_STREAM_OUTPUT_MODE_>(record[4]);
    return true;
}

bool CFishEyePTZCtrl::RegisterFishEyeStatus(int& handle, int userID, FishEyeStatusCallback callback, void* user)
{
    if (!m_pInfo)
    {
        handle = -1;
        return false;
    }
    handle = NET_KX_StartRemoteConfig(userID, NET_KX_FISHEYE_PTZ_STATUS_CFG, nullptr, 0, callback, user);
    return handle != -1;
}

bool CFishEyePTZCtrl::UnregisterFishEyeStatus(int handle)
{
    return m_pInfo && NET_KX_StopRemoteConfig(handle) != 0;
}

bool CFishEyePTZCtrl::Drag(int handle, const tagNET_VCA_POINT& from, const tagNET_VCA_POINT& to, unsigned int id)
{
    if (!m_pInfo)
    {
        return false;
    }
    NET_KX_FISHEYE_DRAG r{};
    r.dwChannel = static_cast<uint32_t>(m_pInfo->channel);
    r.dwId = id == static_cast<unsigned int>(-1) ? 0 : id;
    r.struFrom = from;
    r.struTo = to;
    return NET_KX_SendRemoteConfig(handle, NET_KX_FISHEYE_DRAG_TYPE, &r, sizeof(r)) != 0;
}
}  // namespace PreviewLogical
