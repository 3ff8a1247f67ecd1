/*
 * Turns a column's declared type into a StoredLimit, and that limit into SQL text the database can
 * test on each row. LimitOfColumn classifies the column, with two small helpers picking out the
 * exceptions by table and column name. HoldsCondition then writes the matching condition. A type
 * that is not recognised ends as ANY, whose condition holds for every row.
 */
#include "StoredLimits.h"

#include <cctype>
#include <cstdlib>

#include "DBTransfer.h"

namespace Kestrel {
namespace {
// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which a plain char may hold.
std::string Upper(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

bool Is64BitColumn(const std::string& table, const std::string& column)
{
    const std::string t = Upper(table);
    return (t == "TINFO_CLIPFILE" || t == "TINFO_SNAPSHOTFILE") && Upper(column) == "FILESIZE";
}

// The saved live view's parameters are written and read whole, whatever their length.
bool IsTextReadWhole(const std::string& table, const std::string& column)
{
    return Upper(table).compare(0, 7, "TSTATE_") == 0 && Upper(column) == "PARAM2";
}
}  // namespace

StoredLimit LimitOfColumn(const std::string& table, const std::string& column, const std::string& declaredType)
{
    const std::string type = Upper(declaredType);
    StoredLimit limit;
    if (type == "INTEGER")
    {
        limit.kind = Is64BitColumn(table, column) ? StoredLimit::INTEGER_64 : StoredLimit::INTEGER_32;
    }
    else if (type == "REAL")
    {
        limit.kind = StoredLimit::REAL;
    }
    else if (type.compare(0, 8, "VARCHAR(") == 0 && type.size() > 9 && type.back() == ')' &&
             !IsTextReadWhole(table, column))
    {
        // atoi starts after the eight characters of "VARCHAR(" and stops at the bracket, so
        // "VARCHAR(64)" gives 64. "VARCHAR(0)" leaves the limit at ANY.
        const int bytes = std::atoi(type.c_str() + 8);
        if (bytes > 0)
        {
            limit.kind = StoredLimit::TEXT;
            limit.textBytes = bytes;
        }
    }
    return limit;
}

std::string HoldsCondition(const std::string& column, const StoredLimit& limit)
{
    const std::string c = QuoteIdentifier(column);
    const std::string isNull = "typeof(" + c + ") = 'null'";
    switch (limit.kind)
    {
        case StoredLimit::INTEGER_32:
            // Unsigned fields are stored as their signed 32 bits; older files may hold them unsigned.
            return "(" + isNull + " OR (typeof(" + c + ") = 'integer' AND " + c +
                   " BETWEEN -2147483648 AND 4294967295))";
        case StoredLimit::INTEGER_64:
            return "(" + isNull + " OR typeof(" + c + ") = 'integer')";
        // Integers pass because they convert to a finite real; the BETWEEN shuts out both
        // infinities.
        case StoredLimit::REAL:
            return "(" + isNull + " OR typeof(" + c + ") = 'integer' OR (typeof(" + c + ") = 'real' AND " + c +
                   " BETWEEN -1.7976931348623157e308 AND 1.7976931348623157e308))";
        // length() of a text counts characters, so the cast to BLOB is what makes it count bytes:
        // "é" in UTF-8 counts as 2.
        case StoredLimit::TEXT:
            return "(" + isNull + " OR (typeof(" + c + ") = 'text' AND length(CAST(" + c +
                   " AS BLOB)) <= " + std::to_string(limit.textBytes) + "))";
        case StoredLimit::ANY:
        default:
            return "1";
    }
}
}  // namespace Kestrel
