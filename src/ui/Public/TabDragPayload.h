#pragma once
// Drag payloads ("Group/Stream", "Group/StreamMap", "PreviewWndIndex/0", "TabItemData"): integers
// as four bytes each, lowest byte first (32-bit two's complement).
//
// Threads: any thread; the functions keep no state.

#include <QByteArray>
#include <QString>

// Appends the value's four bytes to what the array holds.
void ConvertIntToArray(int value, QByteArray& data);
// The value of an array of exactly four bytes; any other size leaves the value unchanged.
void ConvertArrayToInt(QByteArray& data, int& value);
// Replaces the array with the pair: the first value unless negative, then the second unless negative.
void ConvertIntToArray(int first, int second, QByteArray& data);
// Both -1, then the first from bytes 0 to 3 and the second from bytes 4 to 7 where the array is
// long enough.
void ConvertArrayToInt(QByteArray& data, int& first, int& second);

namespace qKestrel {
// The MIME format of a dragged tab: two little-endian 32-bit integers.
inline QString TabItemMimeType()
{
    return QStringLiteral("TabItemData");
}
}  // namespace qKestrel
