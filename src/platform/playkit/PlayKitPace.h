#pragma once
// The start that the ports of one pace group share. A port paces its pictures from a start: the
// wall time at which a picture of a given stamp was due. It takes a new start whenever its clock
// begins again (a new position, a pause left, a speed changed). Ports that play side by side and
// begin again together (a group of windows moved to one time) would each start at their own first
// picture and keep the offsets those pictures had; in a pace group the first port to begin again
// sets the start and a port that begins again soon after takes it when its own picture lies where
// that start puts the group's clock, so that their pictures of one moment are due together.
//
// Threads: any; the mutex guards the start.

#include <chrono>
#include <cstdint>
#include <mutex>

namespace PlayKit {
class CPaceShare
{
public:
    typedef std::chrono::steady_clock Clock;

    // A start set this long ago is taken by a port that begins again; later its clock begins
    // for a reason of its own.
    static constexpr std::chrono::milliseconds kJoinWithin{2000};
    // A picture at most this far from the group's clock takes the group's start.
    static constexpr int64_t kJoinStampMs = 500;

    struct Start
    {
        Clock::time_point wall;
        int64_t stamp = 0;
    };

    // The start of a port whose clock begins again now with the picture of that stamp, playing at
    // factor times the stream's rate: the group's start, or a new one that becomes the group's.
    Start Begin(Clock::time_point now, int64_t stamp, double factor)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_set && factor == m_factor && now >= m_start.wall && now - m_start.wall <= kJoinWithin)
        {
            const double elapsedMs = std::chrono::duration<double, std::milli>(now - m_start.wall).count();
            const double groupStamp = double(m_start.stamp) + elapsedMs * factor;
            const double off = double(stamp) - groupStamp;
            if (off <= double(kJoinStampMs) && off >= -double(kJoinStampMs))
            {
                return m_start;
            }
        }
        m_set = true;
        m_factor = factor;
        m_start = Start{now, stamp};
        return m_start;
    }

private:
    std::mutex m_mutex;
    bool m_set = false;
    double m_factor = 1.0;
    Start m_start;
};
}  // namespace PlayKit
