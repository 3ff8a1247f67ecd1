// Continuing a stored stream file that an earlier download left unfinished: the input is the file
// (after a chunk byte); the same bytes are then fetched again and joined in chunks. The continued
// file may only be cut, never grown or changed before the cut, and must keep its stream header;
// the byte count must match the file at every step. A file whose stream header is not valid may
// only be refused, untouched.
#include "StorageStream.h"
#include "StreamFormat.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
std::string g_folder;
std::string g_path;

[[noreturn]] void Fail(const char* what, uint64_t a, uint64_t b)
{
    std::fprintf(stderr, "%s (%llu, %llu)\n", what, static_cast<unsigned long long>(a),
                 static_cast<unsigned long long>(b));
    std::abort();
}

std::vector<uint8_t> ReadBack()
{
    std::ifstream in(g_path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/kestrel-fuzz-resume-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
    {
        std::abort();
    }
    g_folder = pattern;
    g_path = g_folder + "/download.mp4";
    std::atexit([] {
        ::unlink(g_path.c_str());
        ::rmdir(g_folder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const size_t chunk = data[0] == 0 ? size : data[0];
    const std::vector<uint8_t> stored(data + 1, data + size);
    {
        std::ofstream out(g_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
    }

    Kestrel::CStorageStreamEx storage;
    if (!storage.StartStorage(g_path, true))
    {
        // Only a file whose stream header is not valid may be refused, and it stays as it was.
        if (stored.size() < KxStream::kStreamHeaderSize || KxStream::IsStreamHeader(stored.data(), stored.size()))
        {
            Fail("an existing file could not be continued", stored.size(), 0);
        }
        if (ReadBack() != stored)
        {
            Fail("a refused file changed", stored.size(), 0);
        }
        ::unlink(g_path.c_str());
        return 0;
    }
    const std::vector<uint8_t> kept = ReadBack();
    if (kept.size() > stored.size() || storage.GetWritten() != kept.size())
    {
        Fail("continued file grew or its count is wrong", kept.size(), storage.GetWritten());
    }
    if (!std::equal(kept.begin(), kept.end(), stored.begin()))
    {
        Fail("continued file changed before the cut", kept.size(), stored.size());
    }
    if (stored.size() >= KxStream::kStreamHeaderSize && kept.size() < KxStream::kStreamHeaderSize)
    {
        Fail("continued file lost its stream header", kept.size(), stored.size());
    }

    for (size_t at = 0; at < stored.size(); at += chunk)
    {
        const unsigned len = static_cast<unsigned>(std::min(chunk, stored.size() - at));
        if (storage.InputData(stored.data() + at, len) < 0)
        {
            Fail("join refused data of an open file", at, len);
        }
    }
    const uint64_t written = storage.GetWritten();
    storage.StopStorage(std::string());
    const std::vector<uint8_t> joined = ReadBack();
    if (joined.size() != written || joined.size() < kept.size() ||
        !std::equal(kept.begin(), kept.end(), joined.begin()))
    {
        Fail("joined file does not continue the kept bytes", joined.size(), written);
    }
    ::unlink(g_path.c_str());
    return 0;
}
