#pragma once
// The limits of the typed values the core reads from the main database: an integer column holds a
// whole number that its record's field takes (32 bits, or 64 for the file sizes), a real column a
// finite number, a VARCHAR(n) column a text of at most n bytes. A value outside them would be read
// cut, as another number or as 0. The rules are given as SQL conditions, so that a whole table is
// checked in one pass by the database itself (NULL reads as 0 or an empty text and holds).
//
// Threads: stateless; any thread.

#include <string>

namespace Kestrel {
struct StoredLimit
{
    enum Kind
    {
        ANY,  // a declared type the core does not read by kind
        INTEGER_32,
        INTEGER_64,
        REAL,
        TEXT,
    };
    Kind kind = ANY;
    int textBytes = 0;  // TEXT: the most bytes
};

// The limit of a column from its declared type ("INTEGER", "REAL", "VARCHAR(64)") in the shipped
// schema; table and column pick the few integer columns that hold 64 bits and the texts the core
// reads whole at any length (the saved live view's Param2), which have no limit.
StoredLimit LimitOfColumn(const std::string& table, const std::string& column, const std::string& declaredType);

// An SQL condition that is true when the column's value holds within the limit; "1" for ANY. The
// column name is quoted here.
std::string HoldsCondition(const std::string& column, const StoredLimit& limit);
}  // namespace Kestrel
