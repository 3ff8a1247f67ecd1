// The database tool's archive unpacking with the input as the .zip file: nothing may be written
// outside the target folder, whatever the entries say.
#include "DBToolApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {
namespace fs = std::filesystem;

fs::path g_base;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/kestrel-fuzz-zip-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
    {
        std::abort();
    }
    g_base = pattern;
    std::atexit([] {
        std::error_code error;
        fs::remove_all(g_base, error);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::error_code error;
    const fs::path run = g_base / "run";
    fs::remove_all(run, error);
    fs::create_directories(run / "sub", error);
    const fs::path archive = run / "sub" / "in.zip";
    {
        std::ofstream out(archive, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const fs::path folder = run / "sub" / "out";
    std::string message;
    KestrelDBTool::Decompress(archive.string(), folder.string(), 1u << 20, message);
    // Only the archive and the target folder may stand beside each other; nothing above them.
    for (const fs::directory_entry& entry : fs::directory_iterator(run, error))
    {
        if (entry.path() != run / "sub")
        {
            std::fprintf(stderr, "written outside the folder: %s\n", entry.path().c_str());
            std::abort();
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(run / "sub", error))
    {
        if (entry.path() != archive && entry.path() != folder)
        {
            std::fprintf(stderr, "written outside the folder: %s\n", entry.path().c_str());
            std::abort();
        }
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
    {
        if (entry.is_symlink())
        {
            std::fprintf(stderr, "link unpacked: %s\n", entry.path().c_str());
            std::abort();
        }
    }
    fs::remove_all(run, error);
    return 0;
}
