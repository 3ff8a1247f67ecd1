#pragma once
// The text templates of the capability layer: StringToArray and ConvertFromString (shared with the
// table classes) and ArrayToString.
// Threads: any; no state.

#include <sstream>
#include <string>
#include <vector>

#include "StringCast.h"

namespace Kestrel {
// The values in decimal joined by separator; an empty vector gives an empty text.
template <typename T>
void ArrayToString(std::string& out, const std::vector<T>& values, char separator)
{
    std::ostringstream text;
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (i != 0)
        {
            text << separator;
        }
        text << values[i];
    }
    out = text.str();
}
}  // namespace Kestrel
