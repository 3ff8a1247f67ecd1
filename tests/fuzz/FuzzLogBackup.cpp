// The log file viewer's reader (LogFileReader::Read) over the input as a local log backup or a
// device log file, under small bounds so that the size and field refusals are reached; the rows
// it gives must fit the layout of their kind, and a refused file gives none.
#include "LogFileReader.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cstdlib>

namespace {
QString InputPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/kestrel-fuzz-logbackup-%1.xml").arg(::getpid());
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InputPath();
    std::atexit([] { QFile::remove(InputPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(InputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        {
            return 0;
        }
    }
    LogFileReader::Limits limits;
    limits.maxBytes = 1 << 20;
    limits.maxFieldChars = 512;
    int calls = 0;
    const LogFileReader::Result result = LogFileReader::Read(
        InputPath(), limits, [&calls](qint64 done, qint64 total) { return done <= total && ++calls < 1000000; });
    using LogFileReader::Outcome;
    const bool rowsAllowed =
        result.outcome == Outcome::Read || result.outcome == Outcome::Cut || result.outcome == Outcome::Damaged;
    if (!rowsAllowed && !result.rows.isEmpty())
    {
        std::abort();
    }
    const int cells = result.kind == LogFileReader::Kind::Remote ? 9 : 8;
    for (const LogFileReader::Row& row : result.rows)
    {
        if (row.cells.size() != cells)
        {
            std::abort();
        }
        for (const QString& cell : row.cells)
        {
            if (cell.size() > limits.maxFieldChars)
            {
                std::abort();
            }
        }
    }
    LogFileReader::OutcomeText(result, limits);
    return 0;
}
