#pragma once
// The PTZ mechanics of one emulated camera channel, and the virtual-PTZ store of a fisheye channel.
//
// CSimPtz keeps position (pan 0..360 degrees, tilt -10..90 degrees with positive looking down, zoom 1..16),
// lens values, switches, 255 presets, one pattern and 16 patrol routes of 32 points. Moves run on the
// clock: the position is worked out from the rates whenever it is read. Every call may come from any
// thread; m_mutex guards everything.
//
// CSimFisheyePtz keeps a fisheye channel's presets and patrol paths in device order and checks every
// record it is given. Any thread; m_mutex guards everything.

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "KXRecords.h"

namespace devsim {
struct PtzPosition
{
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
};

struct PtzPatrolPoint
{
    uint8_t preset = 0;  // 0 an empty point
    uint8_t dwell = 0;
    uint8_t speed = 0;
};

// One request as it reached the channel: move, preset, pattern or patrol command with its values
// (move: stop, speed; preset: number; patrol: route, point, value).
struct PtzRequest
{
    uint32_t command = 0;
    uint32_t a1 = 0;
    uint32_t a2 = 0;
    uint32_t a3 = 0;
    bool refused = false;
};

// What a test reads of the camera.
struct PtzSnapshot
{
    PtzPosition position;
    double focus = 0;
    double iris = 0;
    bool light = false;
    bool wiper = false;
    bool autoPan = false;
    bool recordingPattern = false;
    bool runningPattern = false;
    size_t patternSamples = 0;
    int patrolRunning = 0;  // route, 0 none
    bool moving = false;
    uint32_t lastCommand = 0;  // of the last move request
    uint32_t lastStop = 0;
    uint32_t lastSpeed = 0;
    uint32_t requests = 0;  // PTZ requests that reached the channel
    std::map<int, PtzPosition> presets;
    std::vector<PtzRequest> received;  // the newest requests with a command, oldest first
    std::array<std::array<PtzPatrolPoint, 32>, 16> routes{};
};

class CSimPtz
{
public:
    typedef std::chrono::steady_clock Clock;
    static constexpr int kRoutes = 16;
    static constexpr int kPoints = 32;
    static constexpr int kPresets = 255;

    // Each returns 0 or the SDK error number the device answers with.
    uint32_t Control(uint32_t command, uint32_t stop, uint32_t speed);
    uint32_t Preset(uint32_t command, uint32_t index);
    uint32_t Track(uint32_t command);
    uint32_t Cruise(uint32_t command, uint32_t route, uint32_t point, uint32_t value);
    uint32_t GetCruise(uint32_t route, NET_KX_CRUISE_RET* out);
    // 3D positioning in a picture of the given height / width.
    uint32_t SelZoom(const NET_KX_POINT_FRAME& frame, double aspect);

    PtzPosition Position();
    PtzSnapshot Snapshot();

    // Refuses every later request with that command number with the SDK error (0 accepts it again).
    void RefuseCommand(uint32_t command, uint32_t error);

private:
    void Advance(Clock::time_point now);  // under m_mutex
    void StopMoves();                     // under m_mutex
    void Sample(Clock::time_point now);   // under m_mutex: a pattern point while recording
    // Under m_mutex: counts and keeps the request; the error it is refused with, or 0.
    uint32_t Receive(uint32_t command, uint32_t a1, uint32_t a2, uint32_t a3);

    std::mutex m_mutex;
    Clock::time_point m_last = Clock::now();
    PtzPosition m_pos;
    double m_panRate = 0;  // degrees per second
    double m_tiltRate = 0;
    double m_zoomRate = 0;  // natural log of the zoom per second
    double m_focusRate = 0;
    double m_irisRate = 0;
    double m_focus = 50;
    double m_iris = 50;
    bool m_light = false;
    bool m_wiper = false;
    bool m_autoPan = false;
    uint32_t m_moveCommand = 0;  // the direction move running, 0 none
    std::map<int, PtzPosition> m_presets;
    bool m_recording = false;
    Clock::time_point m_recordStart;
    std::vector<std::pair<double, PtzPosition>> m_pattern;  // seconds from the start, position
    bool m_running = false;
    Clock::time_point m_runStart;
    std::array<std::array<PtzPatrolPoint, kPoints>, kRoutes> m_routes{};
    int m_patrol = 0;  // route running, 0 none
    int m_patrolPoint = 0;
    Clock::time_point m_patrolSince;
    uint32_t m_lastCommand = 0;
    uint32_t m_lastStop = 0;
    uint32_t m_lastSpeed = 0;
    uint32_t m_requests = 0;
    std::map<uint32_t, uint32_t> m_refused;  // command, error
    std::vector<PtzRequest> m_received;
};

struct FisheyePreset
{
    uint32_t number = 0;
    NET_VCA_POINT pos{};
    uint16_t zoom = 0;
};

struct FisheyePathPoint
{
    FisheyePreset preset;
    uint8_t dwell = 0;
    uint8_t speed = 0;  // 0 an empty slot
};

class CSimFisheyePtz
{
public:
    static constexpr int kPoints = 32;

    explicit CSimFisheyePtz(int groups) : m_groups(groups) {}

    // Remote controls 3214 and 3215 (the record as it came).
    uint32_t PresetControl(const uint8_t* data, uint32_t size, int expectedChannel);
    uint32_t CruiseControl(const uint8_t* data, uint32_t size, int expectedChannel);
    // Counts 3226 / 3227.
    void Count(bool paths, NET_KX_FISHEYE_COUNT* out);
    // One page of 3224 / 3225: checks the request and the page size against the paging rule.
    uint32_t Page(bool paths, uint32_t count, const uint8_t* in, uint32_t inSize, uint32_t outSize,
                  std::vector<uint8_t>* out);
    NET_VCA_POINT Position();
    void SetPosition(const NET_VCA_POINT& pos);
    int StreamMode() const { return m_mode; }

    std::vector<FisheyePreset> Presets();
    std::map<uint32_t, std::array<FisheyePathPoint, kPoints>> Paths();
    // Records that were refused (wrong size, channel, command or page), for tests.
    int Refused();
    void SetGroups(int groups);
    // Test hook: refuses one preset or patrol control with the error, after that many more are
    // served (a negative count takes it back). Served and refused controls are counted.
    void RefuseControlAfter(int served, uint32_t error);
    int Controls();

private:
    uint32_t PageSize(uint32_t total, uint32_t groups, uint32_t group) const;
    uint32_t Refuse(uint32_t error);  // under m_mutex
    // A refusal the test hook asks for now, or 0 (under m_mutex).
    uint32_t HookedRefusal();

    std::mutex m_mutex;
    int m_groups;
    int m_mode = FISHEYE_STREAM_MODE_FISHEYE;
    std::vector<FisheyePreset> m_presets;  // device order
    std::map<uint32_t, std::array<FisheyePathPoint, kPoints>> m_paths;
    NET_VCA_POINT m_pos{0.5f, 0.5f};
    int m_refused = 0;
    int m_refuseAfter = -1;
    uint32_t m_refuseError = 0;
    int m_controls = 0;
};
}  // namespace devsim
