// Import of a database file picked by the user, with the input as that file: the classification
// the import thread makes (main or resource database, version probe), then the database tool's
// transfer into a fresh copy of the shipped template. Anything but a clean refusal or a clean
// import aborts: a crash, another exit code, a source file changed, an imported target without
// the template's version. Every statement any connection runs is traced: the marker text the seeds
// carry in their values (and the mutations move around) may appear in SQL text only inside a
// quoted identifier, never as a literal or as SQL of its own.
#include "DBToolApp.h"
#include "DBTransfer.h"
#include "RevUziProcess.h"
#include "TestSupport.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const char kMarker[] = "kxmark";
fs::path g_base;
fs::path g_template;
std::vector<char> g_templateBytes;  // written as the target of every run
int g_templateVersion = 0;

// True when the marker stands in the statement outside a double-quoted (or bracketed) identifier.
bool MarkerOutsideIdentifier(const char* sql)
{
    const size_t markerLength = sizeof(kMarker) - 1;
    char quote = 0;
    for (const char* p = sql; *p != '\0'; ++p)
    {
        if (quote != 0)
        {
            if (*p == quote)
            {
                quote = 0;
            }
            continue;
        }
        if (*p == '"' || *p == '`')
        {
            quote = *p;
            continue;
        }
        if (*p == '[')
        {
            quote = ']';
            continue;
        }
        if (std::strncmp(p, kMarker, markerLength) == 0)
        {
            return true;
        }
    }
    return false;
}

int Trace(unsigned type, void*, void* statement, void* text)
{
    if (type == SQLITE_TRACE_STMT)
    {
        const char* sql = static_cast<const char*>(text);
        if (sql != nullptr && std::strncmp(sql, "--", 2) != 0 && MarkerOutsideIdentifier(sql))
        {
            std::fprintf(stderr, "text of the imported file run as SQL: %s\n", sql);
            std::abort();
        }
        (void)statement;
    }
    return 0;
}

int InstallTrace(sqlite3* db, const char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &Trace, nullptr);
    return SQLITE_OK;
}

std::vector<char> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void RemoveDatabase(const fs::path& path)
{
    std::error_code error;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    {
        fs::remove(path.string() + suffix, error);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A memory file system when there is one: every import commits several transactions.
    char memory[] = "/dev/shm/kestrel-fuzz-dbimport-XXXXXX";
    char disk[] = "/tmp/kestrel-fuzz-dbimport-XXXXXX";
    const char* folder = ::mkdtemp(memory);
    if (folder == nullptr && (folder = ::mkdtemp(disk)) == nullptr)
    {
        Fail("no scratch folder");
    }
    g_base = folder;
    g_template = fs::path(KestrelTest::StagedDir()) / "maintain" / "RevUzi.db.benchmark";
    std::string message;
    if (Kestrel::ProbeDBVersion(g_template.string(), g_templateVersion, message, 0) != Kestrel::DB_FILE_READABLE)
    {
        Fail("template database unreadable: " + g_template.string());
    }
    g_templateBytes = ReadAll(g_template);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&InstallTrace));
    std::atexit([] {
        std::error_code error;
        fs::remove_all(g_base, error);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path source = g_base / "picked.db";
    const fs::path target = g_base / "RevUzi.db";
    RemoveDatabase(source);
    RemoveDatabase(target);
    {
        std::ofstream out(source, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // What the import thread asks before it picks an operation.
    const QString picked = QString::fromStdString(source.string());
    RevUziProcess::IsDB(picked);
    TransportResource::ResourceProcess::IsDB(picked);
    int version = 0;
    std::string message;
    Kestrel::ProbeDBVersion(source.string(), version, message, 0);

    // The template read once is written for every run (a file copy failed now and then in long runs).
    {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(g_templateBytes.data(), static_cast<std::streamsize>(g_templateBytes.size()));
        if (!out.flush())
        {
            Fail(std::string("template copy failed: ") + std::strerror(errno));
        }
    }
    const int code = KestrelDBTool::Run({"-update", "-level=1", source.string(), target.string()}, message);
    if (code != KestrelDBTool::EXIT_TOOL_OK && code != KestrelDBTool::EXIT_TOOL_TRANSFER_FAILED)
    {
        Fail("transfer ended with code " + std::to_string(code) + ": " + message);
    }
    if (ReadAll(source) !=
        std::vector<char>(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size))
    {
        Fail("the picked file was changed by the import");
    }
    if (code == KestrelDBTool::EXIT_TOOL_OK)
    {
        int imported = 0;
        if (Kestrel::ProbeDBVersion(target.string(), imported, message, 0) != Kestrel::DB_FILE_READABLE ||
            imported != g_templateVersion)
        {
            Fail("imported database has no readable template version: " + message);
        }
    }
    RemoveDatabase(source);
    RemoveDatabase(target);
    return 0;
}
