/*
 * Simulates a moving camera head and the preset and path store of a fisheye camera. CSimPtz has no
 * timer: calls that use the position first run Advance, which works out from the elapsed time
 * where a pattern, a patrol or the set rates have brought the head, and then make their change.
 * Its command calls pass through Receive, which logs them and can refuse them on demand.
 * CSimFisheyePtz checks raw request structures, edits its presets and paths and hands them out in
 * pages. Each class guards its state with its own mutex.
 */
#include "SimPtz.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace devsim {
namespace {
constexpr uint32_t kErrParameter = 17;
constexpr uint32_t kErrNotSupported = 23;
constexpr uint32_t kErrOperation = 29;
constexpr size_t kKeptRequests = 256;  // requests a snapshot shows
constexpr uint32_t kEntryMissing = 1;  // status word of a page entry beyond the total

constexpr double kDegreesPerSpeed = 8.0;  // pan and tilt rate per speed step
// The rate applies to the logarithm of the zoom: speed 7 gives 1.05 per second, a factor of about
// 2.86 each second.
constexpr double kZoomPerSpeed = 0.15;    // log zoom per second per speed step
constexpr double kAutoPanRate = 12.0;
constexpr double kMinTilt = -10.0;
constexpr double kMaxTilt = 90.0;
constexpr double kMaxZoom = 16.0;

double Wrap(double pan)
{
    // floor also handles negative angles: -30 becomes 330, and 725 becomes 5.
    return pan - 360.0 * std::floor(pan / 360.0);
}

void Clamp(PtzPosition& p)
{
    p.pan = Wrap(p.pan);
    p.tilt = std::max(kMinTilt, std::min(kMaxTilt, p.tilt));
    p.zoom = std::max(1.0, std::min(kMaxZoom, p.zoom));
}

double Seconds(CSimPtz::Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

PtzPosition Between(const PtzPosition& a, const PtzPosition& b, double f)
{
    PtzPosition p;
    double d = b.pan - a.pan;
    // From 350 to 10 the difference of -340 becomes 20, so halfway is 0 and not 180.
    d -= 360.0 * std::round(d / 360.0);  // the short way round
    p.pan = Wrap(a.pan + d * f);
    p.tilt = a.tilt + (b.tilt - a.tilt) * f;
    // Zoom moves by equal factors: halfway from 1 to 4 is 2. Needs zooms above zero, which Clamp
    // provides.
    p.zoom = a.zoom * std::pow(b.zoom / a.zoom, f);
    return p;
}
}  // namespace

// Call under m_mutex and before changing a rate or mode, so that the time gone by counts for the
// old motion. A pattern run goes before a patrol, and both go before the rates.
void CSimPtz::Advance(Clock::time_point now)
{
    const double dt = Seconds(now - m_last);
    // Moves on in every mode. Rates set during a pattern or patrol have no effect while it runs,
    // and that time is not made up afterwards.
    m_last = now;
    if (dt <= 0)
    {
        return;
    }
    if (m_running && m_pattern.size() >= 2)
    {
        const double length = m_pattern.back().first;
        // The last sample's time is the length of the pattern, and fmod makes it repeat. A length
        // of zero would have no valid remainder.
        double t = length > 0 ? std::fmod(Seconds(now - m_runStart), length) : 0;
        size_t i = 1;
        // Finds the pair of samples around t. With samples at 0, 2 and 5 seconds and t = 3, i ends
        // at 2 and the position is a third of the way from the second to the third.
        while (i + 1 < m_pattern.size() && m_pattern[i].first < t)
        {
            ++i;
        }
        const auto& a = m_pattern[i - 1];
        const auto& b = m_pattern[i];
        const double span = b.first - a.first;
        // Two samples of the same instant have no span; the later one is taken.
        m_pos = Between(a.second, b.second, span > 0 ? std::min(1.0, (t - a.first) / span) : 1.0);
        return;
    }
    if (m_patrol)
    {
        auto& route = m_routes[static_cast<size_t>(m_patrol - 1)];
        const PtzPatrolPoint& point = route[static_cast<size_t>(m_patrolPoint)];
        // One call goes on by at most one point, however long the gap, and the new dwell starts
        // now. A dwell of 0 counts as one second.
        if (Seconds(now - m_patrolSince) >= std::max<int>(1, point.dwell))
        {
            int next = m_patrolPoint + 1;
            // A route ends at its first point without a preset or at kPoints, then starts over.
            if (next >= kPoints || route[static_cast<size_t>(next)].preset == 0)
            {
                next = 0;
            }
            m_patrolPoint = next;
            m_patrolSince = now;
            auto preset = m_presets.find(route[static_cast<size_t>(next)].preset);
            // If the preset has been deleted, the head stays where it is for that point's dwell.
            if (preset != m_presets.end())
            {
                m_pos = preset->second;
            }
        }
        return;
    }
    // Auto pan adds to a manual pan, so the two can run together. Clamp at the end wraps the pan
    // and holds tilt and zoom at their limits.
    m_pos.pan += (m_panRate + (m_autoPan ? kAutoPanRate : 0)) * dt;
    m_pos.tilt += m_tiltRate * dt;
    m_pos.zoom *= std::exp(m_zoomRate * dt);
    m_focus = std::max(0.0, std::min(100.0, m_focus + m_focusRate * dt));
    m_iris = std::max(0.0, std::min(100.0, m_iris + m_irisRate * dt));
    Clamp(m_pos);
}

// Leaves a recording going, so a preset recall or a zoom to a frame is recorded as a jump.
void CSimPtz::StopMoves()
{
    m_panRate = m_tiltRate = m_zoomRate = m_focusRate = m_irisRate = 0;
    m_moveCommand = 0;
    m_autoPan = false;
    m_running = false;
    m_patrol = 0;
}

void CSimPtz::Sample(Clock::time_point now)
{
    // Only moments of control calls are recorded; Between fills in the motion when the pattern
    // runs.
    if (m_recording)
    {
        m_pattern.emplace_back(Seconds(now - m_recordStart), m_pos);
    }
}

// Called with m_mutex held. A non-zero result is the error the caller must return at once. The
// log's last field tells only of refusals set by RefuseCommand: a call later turned down for its
// parameters is logged with false.
uint32_t CSimPtz::Receive(uint32_t command, uint32_t a1, uint32_t a2, uint32_t a3)
{
    ++m_requests;
    auto it = m_refused.find(command);
    const uint32_t error = it != m_refused.end() ? it->second : 0;
    // Drops the oldest entry; m_requests goes on counting.
    if (m_received.size() >= kKeptRequests)
    {
        m_received.erase(m_received.begin());
    }
    m_received.push_back(PtzRequest{command, a1, a2, a3, error != 0});
    return error;
}

void CSimPtz::RefuseCommand(uint32_t command, uint32_t error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Error 0 lifts the refusal.
    if (error == 0)
    {
        m_refused.erase(command);
    }
    else
    {
        m_refused[command] = error;
    }
}

uint32_t CSimPtz::Control(uint32_t command, uint32_t stop, uint32_t speed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const uint32_t refused = Receive(command, stop, speed, 0))
    {
        return refused;
    }
    // The speed is checked on a stop as well, so a stop with speed 0 is refused.
    if (stop > 1 || speed < 1 || speed > 7)
    {
        return kErrParameter;
    }
    const auto now = Clock::now();
    Advance(now);
    const bool on = stop == 0;
    const double rate = kDegreesPerSpeed * speed;
    switch (command)
    {
        case 2:
            m_light = on;
            break;
        case 3:
            m_wiper = on;
            break;
        case 11:
        case 12:
            // Both directions share one rate, so stopping either command ends the zoom. Focus and
            // iris below work alike.
            m_zoomRate = on ? (command == 11 ? 1 : -1) * kZoomPerSpeed * speed : 0;
            break;
        case 13:
        case 14:
            m_focusRate = on ? (command == 13 ? -1 : 1) * 5.0 * speed : 0;
            break;
        case 15:
        case 16:
            m_irisRate = on ? (command == 15 ? 1 : -1) * 5.0 * speed : 0;
            break;
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        {
            if (!on)
            {
                // A stop ends only the move it names: stopping 21 while 24 runs changes nothing in
                // the motion, though it is kept as the last command.
                if (m_moveCommand == command)
                {
                    m_panRate = m_tiltRate = 0;
                    m_moveCommand = 0;
                }
                break;
            }
            // A manual move ends a patrol and a pattern run.
            m_patrol = 0;
            m_running = false;
            // Signs of pan and tilt for commands 21 to 28. Command 25 at speed 3 gives -24 degrees
            // per second on both axes.
            static const int kDirections[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
            const int* d = kDirections[command - 21];
            m_panRate = d[0] * rate;
            m_tiltRate = d[1] * rate;
            m_moveCommand = command;
            break;
        }
        case 29:
            m_autoPan = on;
            if (on)
            {
                m_patrol = 0;
                m_running = false;
            }
            break;
        default:
            // Returns before the last-command fields and the sample, so an unknown command leaves
            // no trace there.
            return kErrNotSupported;
    }
    m_lastCommand = command;
    m_lastStop = stop;
    m_lastSpeed = speed;
    Sample(now);
    return 0;
}

uint32_t CSimPtz::Preset(uint32_t command, uint32_t index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const uint32_t refused = Receive(command, index, 0, 0))
    {
        return refused;
    }
    if (index < 1 || index > kPresets)
    {
        return kErrParameter;
    }
    const auto now = Clock::now();
    Advance(now);
    switch (command)
    {
        case 8:
            // Advance has just run, so a preset set during a move holds the position of this
            // moment. The move goes on.
            m_presets[static_cast<int>(index)] = m_pos;
            return 0;
        case 9:
            // Deleting a preset that does not exist succeeds; recalling one gives kErrOperation.
            m_presets.erase(static_cast<int>(index));
            return 0;
        case 39:
        {
            auto it = m_presets.find(static_cast<int>(index));
            if (it == m_presets.end())
            {
                return kErrOperation;
            }
            // The recall ends any motion and then jumps, with no travel time.
            StopMoves();
            m_pos = it->second;
            Sample(now);
            return 0;
        }
        default:
            return kErrNotSupported;
    }
}

uint32_t CSimPtz::Track(uint32_t command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const uint32_t refused = Receive(command, 0, 0, 0))
    {
        return refused;
    }
    const auto now = Clock::now();
    Advance(now);
    switch (command)
    {
        case 34:
            // Recording and running exclude each other. A second 34 during a recording starts it
            // afresh.
            if (m_running)
            {
                return kErrOperation;
            }
            m_recording = true;
            m_recordStart = now;
            m_pattern.clear();
            Sample(now);
            return 0;
        case 35:
            if (!m_recording)
            {
                return kErrOperation;
            }
            // The closing sample keeps a pause at the end. With the one taken at the start it
            // gives the two samples that 36 needs, even if nothing moved.
            Sample(now);
            m_recording = false;
            return 0;
        case 36:
            if (m_recording || m_pattern.size() < 2)
            {
                return kErrOperation;
            }
            // Must come before m_running is set, as it clears that flag too.
            StopMoves();
            m_running = true;
            m_runStart = now;
            return 0;
        case 44:
            m_running = false;
            return 0;
        default:
            return kErrNotSupported;
    }
}

uint32_t CSimPtz::Cruise(uint32_t command, uint32_t route, uint32_t point, uint32_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const uint32_t refused = Receive(command, route, point, value))
    {
        return refused;
    }
    if (route < 1 || route > kRoutes)
    {
        return kErrParameter;
    }
    const auto now = Clock::now();
    Advance(now);
    auto& points = m_routes[route - 1];
    const bool pointCommand = command >= 30 && command <= 33;
    if (pointCommand && (point < 1 || point > kPoints))
    {
        return kErrParameter;
    }
    // Only commands 30 to 33 address a point. For the others p stays null, and point and value are
    // merely logged.
    PtzPatrolPoint* p = pointCommand ? &points[point - 1] : nullptr;
    switch (command)
    {
        case 30:
            if (value < 1 || value > kPresets)
            {
                return kErrParameter;
            }
            p->preset = static_cast<uint8_t>(value);
            // A new point gets a dwell of 2 and a speed of 4; changing the preset of an existing
            // one keeps its own.
            p->dwell = p->dwell ? p->dwell : 2;
            p->speed = p->speed ? p->speed : 4;
            return 0;
        case 31:
            if (value < 1 || value > 255 || p->preset == 0)
            {
                // A value out of range is reported before a point that has no preset.
                return value < 1 || value > 255 ? kErrParameter : kErrOperation;
            }
            p->dwell = static_cast<uint8_t>(value);
            return 0;
        case 32:
            if (value < 1 || value > 40 || p->preset == 0)
            {
                return value < 1 || value > 40 ? kErrParameter : kErrOperation;
            }
            p->speed = static_cast<uint8_t>(value);
            return 0;
        case 33:
            // The points after it move up by one.
            std::move(points.begin() + point, points.end(), points.begin() + point - 1);
            // The point number starts at 1, so begin() + point is already the next one. For the
            // last point nothing moves and this line alone clears it.
            points.back() = PtzPatrolPoint{};
            // A patrol goes on while the route has a first point. If it stood on a slot that is
            // now empty, Advance waits one second and returns to the first point.
            if (m_patrol == static_cast<int>(route) && points[0].preset == 0)
            {
                m_patrol = 0;
            }
            return 0;
        case 37:
            if (points[0].preset == 0)
            {
                return kErrOperation;
            }
            // Clears m_patrol, so the route is set after it.
            StopMoves();
            m_patrol = static_cast<int>(route);
            m_patrolPoint = 0;
            m_patrolSince = now;
            // Looked up first because the index operator would create a missing preset.
            if (m_presets.count(points[0].preset))
            {
                m_pos = m_presets[points[0].preset];
            }
            return 0;
        case 38:
            if (m_patrol == static_cast<int>(route))
            {
                m_patrol = 0;
            }
            return 0;
        case 41:
        case 42:
            return 0;  // the editor's brackets around an added point
        case 43:
            points.fill(PtzPatrolPoint{});
            if (m_patrol == static_cast<int>(route))
            {
                m_patrol = 0;
            }
            return 0;
        default:
            return kErrNotSupported;
    }
}

uint32_t CSimPtz::GetCruise(uint32_t route, NET_KX_CRUISE_RET* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counted like a command but not logged, and RefuseCommand does not reach it.
    ++m_requests;
    if (route < 1 || route > kRoutes)
    {
        return kErrParameter;
    }
    memset(out, 0, sizeof(*out));
    const auto& points = m_routes[route - 1];
    // Stops at the first empty point; the zeroed rest marks the end for the reader.
    for (int i = 0; i < kPoints && points[static_cast<size_t>(i)].preset; ++i)
    {
        out->struCruisePoint[i].PresetNum = points[static_cast<size_t>(i)].preset;
        out->struCruisePoint[i].Dwell = points[static_cast<size_t>(i)].dwell;
        out->struCruisePoint[i].Speed = points[static_cast<size_t>(i)].speed;
    }
    return 0;
}

uint32_t CSimPtz::SelZoom(const NET_KX_POINT_FRAME& f, double aspect)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_requests;
    auto inRange = [](int32_t v) { return v >= 0 && v <= 255; };
    if (!inRange(f.xTop) || !inRange(f.yTop) || !inRange(f.xBottom) || !inRange(f.yBottom))
    {
        return kErrParameter;
    }
    const auto now = Clock::now();
    Advance(now);
    StopMoves();
    // The picture is 60 degrees wide at zoom 1 and narrows as the zoom grows.
    const double fovH = 60.0 / m_pos.zoom;
    const double fovV = fovH * aspect;
    const double cx = (f.xTop + f.xBottom) / 2.0 / 255.0;
    const double cy = (f.yTop + f.yBottom) / 2.0 / 255.0;
    // Shifts the view to the middle of the frame. At zoom 1, x from 51 to 153 has its centre at
    // 0.4, so pan changes by -6 degrees; the width of 0.4 then makes the zoom 2.5.
    m_pos.pan += (cx - 0.5) * fovH;
    m_pos.tilt += (cy - 0.5) * fovV;
    // The lower bound keeps the division finite and limits one step to a factor of 16. A frame
    // without width only moves the centre.
    const double width = std::max(std::abs(f.xBottom - f.xTop) / 255.0, 1.0 / 16);
    if (f.xBottom > f.xTop)
    {
        m_pos.zoom /= width;  // drawn left to right: the rectangle fills the picture
    }
    else if (f.xBottom < f.xTop)
    {
        // Drawn right to left, the frame zooms out by the same factor.
        m_pos.zoom *= width;
    }
    Clamp(m_pos);
    Sample(now);
    return 0;
}

PtzPosition CSimPtz::Position()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reading also moves the simulation on, so a patrol or preset change can happen here.
    Advance(Clock::now());
    return m_pos;
}

PtzSnapshot CSimPtz::Snapshot()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Advance(Clock::now());
    PtzSnapshot s;
    s.position = m_pos;
    s.focus = m_focus;
    s.iris = m_iris;
    s.light = m_light;
    s.wiper = m_wiper;
    s.autoPan = m_autoPan;
    s.recordingPattern = m_recording;
    s.runningPattern = m_running;
    s.patternSamples = m_pattern.size();
    s.patrolRunning = m_patrol;
    // Tells of pan, tilt, zoom and auto pan only; patrols and pattern runs have their own fields.
    s.moving = m_panRate != 0 || m_tiltRate != 0 || m_zoomRate != 0 || m_autoPan;
    s.lastCommand = m_lastCommand;
    s.lastStop = m_lastStop;
    s.lastSpeed = m_lastSpeed;
    s.requests = m_requests;
    s.presets = m_presets;
    s.received = m_received;
    s.routes = m_routes;
    return s;
}

// ---- Fisheye -----------------------------------------------------------------------------------
uint32_t CSimFisheyePtz::Refuse(uint32_t error)
{
    // Counts malformed and unsupported requests. Refusals because of the stored state
    // (kErrOperation) and hooked ones are returned without it.
    ++m_refused;
    return error;
}

uint32_t CSimFisheyePtz::HookedRefusal()
{
    ++m_controls;
    if (m_refuseAfter < 0)
    {
        return 0;
    }
    // With a count of 2, two calls pass, the third is refused and the counter reaches -1, which
    // turns the hook off again.
    if (m_refuseAfter-- > 0)
    {
        return 0;
    }
    return m_refuseError;
}

uint32_t CSimFisheyePtz::PresetControl(const uint8_t* data, uint32_t size, int expectedChannel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const uint32_t hooked = HookedRefusal())
    {
        return hooked;
    }
    NET_KX_FISHEYE_PRESET_CTRL r;
    if (size != sizeof(r))
    {
        return Refuse(kErrParameter);
    }
    // Copied out after the exact size check, because the bytes need not be aligned for the
    // structure.
    memcpy(&r, data, sizeof(r));
    static const uint8_t zero[sizeof(r.byRes)] = {};
    if (r.dwSize != sizeof(r) || static_cast<int>(r.dwChannel) != expectedChannel || r.dwPresetNo == 0 ||
        memcmp(r.byRes, zero, sizeof(zero)) != 0)
    {
        return Refuse(kErrParameter);
    }
    auto it = std::find_if(m_presets.begin(), m_presets.end(),
                           [&](const FisheyePreset& p) { return p.number == r.dwPresetNo; });
    if (r.dwCommand == 8)
    {
        FisheyePreset p{r.dwPresetNo, r.struPos, r.wZoom};
        // An existing preset is replaced in place and a new one goes to the end, so the order that
        // Page numbers by stays stable.
        if (it != m_presets.end())
        {
            *it = p;
        }
        else
        {
            m_presets.push_back(p);
        }
        return 0;
    }
    if (r.dwCommand == 9)
    {
        if (r.wZoom != 0)
        {
            return Refuse(kErrParameter);
        }
        if (it == m_presets.end())
        {
            return kErrOperation;
        }
        m_presets.erase(it);
        return 0;
    }
    return Refuse(kErrNotSupported);
}

uint32_t CSimFisheyePtz::CruiseControl(const uint8_t* data, uint32_t size, int expectedChannel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const uint32_t hooked = HookedRefusal())
    {
        return hooked;
    }
    NET_KX_PTZ_CRUISE_PARAM r;
    if (size != sizeof(r))
    {
        return Refuse(kErrParameter);
    }
    memcpy(&r, data, sizeof(r));
    static const uint8_t zero[sizeof(r.byRes)] = {};
    if (r.dwSize != sizeof(r) || static_cast<int>(r.dwChannel) != expectedChannel || r.wPathNo == 0 ||
        memcmp(r.byRes, zero, sizeof(zero)) != 0)
    {
        return Refuse(kErrParameter);
    }
    const bool pointCommand = r.dwCommand >= 30 && r.dwCommand <= 33;
    if (pointCommand && (r.wPointNo < 1 || r.wPointNo > kPoints))
    {
        return Refuse(kErrParameter);
    }
    // Removes the whole path; the point number is not looked at.
    if (r.dwCommand == 43)
    {
        return m_paths.erase(r.wPathNo) ? 0 : kErrOperation;
    }
    if (!pointCommand)
    {
        return Refuse(kErrNotSupported);
    }
    if (r.dwCommand == 30)
    {
        // The index operator creates the path with its first point.
        FisheyePathPoint& p = m_paths[r.wPathNo][r.wPointNo - 1u];
        p.preset = FisheyePreset{r.wInput, r.struPos, r.wZoom};
        p.dwell = p.dwell ? p.dwell : 5;
        // A non-zero speed is the mark of a slot in use, so a new point must get one.
        p.speed = p.speed ? p.speed : 4;
        return 0;
    }
    auto path = m_paths.find(r.wPathNo);
    if (path == m_paths.end() || path->second[r.wPointNo - 1u].speed == 0)
    {
        return kErrOperation;
    }
    FisheyePathPoint& p = path->second[r.wPointNo - 1u];
    if (r.dwCommand == 31)
    {
        // Larger values are cut to what a byte holds: 300 becomes 255.
        p.dwell = static_cast<uint8_t>(std::min<uint16_t>(r.wInput, 255));
    }
    else if (r.dwCommand == 32)
    {
        // Zero would turn the slot into an unused one.
        if (r.wInput == 0)
        {
            return Refuse(kErrParameter);
        }
        p.speed = static_cast<uint8_t>(std::min<uint16_t>(r.wInput, 255));
    }
    else
    {
        // Only this slot is emptied; the later points keep their numbers, unlike on a CSimPtz
        // route. A path without used slots is removed, so it is not counted or paged.
        p = FisheyePathPoint{};
        bool any = false;
        for (const auto& slot : path->second)
        {
            any = any || slot.speed != 0;
        }
        if (!any)
        {
            m_paths.erase(path);
        }
    }
    return 0;
}

void CSimFisheyePtz::Count(bool paths, NET_KX_FISHEYE_COUNT* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    memset(out, 0, sizeof(*out));
    out->dwSize = sizeof(*out);
    out->dwTotal = static_cast<uint32_t>(paths ? m_paths.size() : m_presets.size());
    out->dwGroups = out->dwTotal ? static_cast<uint32_t>(m_groups) : 0;
}

uint32_t CSimFisheyePtz::PageSize(uint32_t total, uint32_t groups, uint32_t group) const
{
    // Pages hold total / groups + 1 entries and the last takes the rest: 7 entries in 3 groups
    // give 3, 3 and 1. With 2 entries in 4 groups the rest is -1, so the last page is empty and
    // the third has one entry beyond the total.
    const int64_t size = groups ? total / groups + 1 : total;
    const int64_t n = group == groups ? static_cast<int64_t>(total) - (groups - 1) * size : size;
    return n > 0 ? static_cast<uint32_t>(n) : 0;
}

uint32_t CSimFisheyePtz::Page(bool paths, uint32_t count, const uint8_t* in, uint32_t inSize, uint32_t outSize,
                              std::vector<uint8_t>* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    NET_KX_FISHEYE_PAGE_COND cond;
    const uint32_t entrySize = paths ? sizeof(NET_KX_FISHEYE_CRUISE_INFO) : sizeof(NET_KX_FISHEYE_PRESET_INFO);
    if (inSize != sizeof(cond) || outSize != count * entrySize)
    {
        return Refuse(kErrParameter);
    }
    memcpy(&cond, in, sizeof(cond));
    const uint32_t total = static_cast<uint32_t>(paths ? m_paths.size() : m_presets.size());
    const uint32_t groups = total ? static_cast<uint32_t>(m_groups) : 0;
    // With nothing stored, groups is 0 and any group number fails here, before the division by
    // groups below.
    if (cond.dwSize != sizeof(cond) || cond.dwGroupNo < 1 || cond.dwGroupNo > groups ||
        count != PageSize(total, groups, cond.dwGroupNo))
    {
        return Refuse(kErrParameter);
    }
    // Must use the same page size as PageSize, or pages would overlap or leave gaps.
    const uint32_t first = (cond.dwGroupNo - 1) * (total / groups + 1);
    // The count status words come first, then the entries. The zero fill is what a missing entry
    // shows.
    out->assign(count * sizeof(uint32_t) + outSize, 0);
    uint8_t* statuses = out->data();
    uint8_t* entries = out->data() + count * sizeof(uint32_t);
    // Gives the map's paths an index, in order of path number. The pointers hold because m_mutex
    // is kept to the end.
    std::vector<const std::pair<const uint32_t, std::array<FisheyePathPoint, kPoints>>*> pathList;
    for (const auto& p : m_paths)
    {
        pathList.push_back(&p);
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t index = first + i;
        uint32_t status = index < total ? 0 : kEntryMissing;
        memcpy(statuses + i * sizeof(uint32_t), &status, sizeof(status));
        if (status)
        {
            continue;
        }
        uint8_t* entry = entries + i * entrySize;
        if (!paths)
        {
            NET_KX_FISHEYE_PRESET_INFO e{};
            e.dwSize = sizeof(e);
            e.dwPresetNo = m_presets[index].number;
            e.struPos = m_presets[index].pos;
            e.wZoom = m_presets[index].zoom;
            memcpy(entry, &e, sizeof(e));
            continue;
        }
        NET_KX_FISHEYE_CRUISE_INFO e{};
        e.dwSize = sizeof(e);
        e.dwPathNo = pathList[index]->first;
        // Every slot is written, the unused ones with speed 0.
        for (int k = 0; k < kPoints; ++k)
        {
            const FisheyePathPoint& p = pathList[index]->second[static_cast<size_t>(k)];
            e.struCruisePoint[k].dwPresetNo = p.preset.number;
            e.struCruisePoint[k].struPos = p.preset.pos;
            e.struCruisePoint[k].wZoom = p.preset.zoom;
            e.struCruisePoint[k].byDwell = p.dwell;
            e.struCruisePoint[k].bySpeed = p.speed;
        }
        memcpy(entry, &e, sizeof(e));
    }
    return 0;
}

NET_VCA_POINT CSimFisheyePtz::Position()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The control requests above do not change this position; SetPosition does.
    return m_pos;
}

void CSimFisheyePtz::SetPosition(const NET_VCA_POINT& pos)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pos = pos;
}

std::vector<FisheyePreset> CSimFisheyePtz::Presets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_presets;
}

std::map<uint32_t, std::array<FisheyePathPoint, CSimFisheyePtz::kPoints>> CSimFisheyePtz::Paths()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths;
}

int CSimFisheyePtz::Refused()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refused;
}

void CSimFisheyePtz::RefuseControlAfter(int served, uint32_t error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // 0 refuses the very next control request, and a negative number turns the hook off.
    m_refuseAfter = served;
    m_refuseError = error;
}

int CSimFisheyePtz::Controls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_controls;
}

void CSimFisheyePtz::SetGroups(int groups)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Changes the page sizes at once, so a client paging by an earlier count can be refused.
    m_groups = groups;
}
}  // namespace devsim
