#pragma once
// The order of two alarm rows whose sorted column holds equal values, so that the list keeps its
// order however rows arrive: the higher alarm number is the newer row, and of one alarm's two rows
// (the Stop row carries its Start row's number) the Stop row is the newer.
//
// Threads: stateless and pure; any thread.

namespace KestrelAlarm {
struct CRowOrderKey
{
    int number = 0;     // the ID cell's sort key
    bool start = true;  // false for a Stop row
};

// True when row a sorts before row b in ascending order when their sorted cells are equal.
inline bool TieLess(const CRowOrderKey& a, const CRowOrderKey& b)
{
    if (a.number != b.number)
    {
        return a.number < b.number;
    }
    return a.start && !b.start;
}
}  // namespace KestrelAlarm
