#pragma once
// A descriptor that turns readable once its owner raises it: a loop that polls its sockets polls
// this one too and leaves at once when the emulator stops, rather than at its next poll timeout.
// Where the system gives no such descriptor, Fd is -1, which poll skips: the loop then notices the
// stop at its timeout as before.
//
// Threads: any; Raise and Clear may run beside a poll on Fd.

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace devsim {
class CStopSignal
{
public:
    CStopSignal() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~CStopSignal()
    {
        if (m_fd >= 0)
        {
            close(m_fd);
        }
    }
    CStopSignal(const CStopSignal&) = delete;
    CStopSignal& operator=(const CStopSignal&) = delete;

    int Fd() const { return m_fd; }
    // Wakes every poll on Fd until Clear.
    void Raise()
    {
        const uint64_t one = 1;
        if (m_fd >= 0 && write(m_fd, &one, sizeof(one)) < 0)
        {
            // Full or closed: a poll on it wakes either way.
        }
    }
    // Readies the signal for a new start.
    void Clear()
    {
        uint64_t value = 0;
        if (m_fd >= 0 && read(m_fd, &value, sizeof(value)) < 0)
        {
            // Not raised: nothing to take.
        }
    }

private:
    const int m_fd;
};
}  // namespace devsim
