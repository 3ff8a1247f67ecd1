#pragma once
// Small text conversions shared by the version parser and the table classes.
// Threads: any; no state.

#include <sstream>
#include <string>
#include <vector>

namespace Kestrel {
// One value of T read from the start of text with ">>"; a value-initialised T when none is read.
template <typename T>
T ConvertFromString(const std::string& text)
{
    std::istringstream in(text);
    T value{};
    in >> value;
    return value;
}

// Splits text at separator; each non-empty piece converted and appended to out (emptied first).
template <typename T>
void StringToArray(std::vector<T>& out, const std::string& text, char separator)
{
    out.clear();
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = text.find(separator, start)) != std::string::npos)
    {
        if (found > start)
        {
            out.push_back(ConvertFromString<T>(text.substr(start, found - start)));
        }
        start = found + 1;
    }
    if (start < text.size())
    {
        out.push_back(ConvertFromString<T>(text.substr(start)));
    }
}

// The value written with "<<" in the stream's default settings; enumerations as integers.
template <typename T>
std::string StringCast(const T& value)
{
    std::ostringstream out;
    if constexpr (std::is_enum_v<T>)
    {
        out << static_cast<std::underlying_type_t<T>>(value);
    }
    else
    {
        out << value;
    }
    return out.str();
}
}  // namespace Kestrel
