/*
 * Converts integers to and from drag payload bytes, with -1 standing for an absent value of a
 * pair.
 */
#include "TabDragPayload.h"

#include <QtEndian>

void ConvertIntToArray(int value, QByteArray& data)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    data.append(bytes, 4);
}

void ConvertArrayToInt(QByteArray& data, int& value)
{
    if (data.size() == 4)
    {
        value = qFromLittleEndian<qint32>(data.constData());
    }
}

void ConvertIntToArray(int first, int second, QByteArray& data)
{
    data.clear();
    // The pair (3, 7) becomes 03 00 00 00 07 00 00 00.
    if (first >= 0)
    {
        ConvertIntToArray(first, data);
    }
    if (second >= 0)
    {
        ConvertIntToArray(second, data);
    }
}

void ConvertArrayToInt(QByteArray& data, int& first, int& second)
{
    first = -1;
    second = -1;
    if (data.size() > 3)
    {
        first = qFromLittleEndian<qint32>(data.constData());
    }
    // Four to seven bytes yield only the first value; the second stays -1.
    if (data.size() > 7)
    {
        second = qFromLittleEndian<qint32>(data.constData() + 4);
    }
}
