// Records inside the encrypted frames of a device: the device information of the login answer and
// the answers of the searches (recordings of a device, of a PC-NVR, the days with recordings,
// labels, motion hits, pictures), taken in by the SDK and turned into descriptors by the finders.
// A device of this file on 127.0.0.1 (FuzzFakeDevice.h) completes the handshake and the login, then
// answers every request with the next answer of the input. Each input waits for the device's
// connection threads it started.
//
// Input: byte 0 picks the search; the next 80 bytes are the device information; then the answers of
// FuzzFakeDevice.h.
//
// Besides crashes, a search that starts a pass of the same kind again without a later start time
// aborts: it would be asked for again and again by a device that answers the same.
#include "FuzzFakeDevice.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "KXWire.h"
#include "PlaybackPicture.h"
#include "RemoteFindFile.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace Kestrel;

using KestrelFuzz::Script;
constexpr long kBegin = 1700000000;
constexpr long kEnd = kBegin + 86400;

KestrelFuzz::CFakeDevice g_device;
std::map<uint32_t, NET_KX_TIME> g_passStarts;  // the device's connection threads during an input, cleared between
std::atomic<bool> g_noProgress{false};         // set by the device, taken by the fuzz thread
std::string g_programDir;                      // the program folder of this process (picture cache)

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_device_records: %s\n", what);
    std::abort();
}

// Start time of a search condition of that kind (after FindStartReq); false when there is none.
bool StartOf(const std::vector<uint8_t>& request, uint32_t& kind, NET_KX_TIME& start)
{
    kxwire::FindStartReq head{};
    if (request.size() < sizeof(head))
    {
        return false;
    }
    std::memcpy(&head, request.data(), sizeof(head));
    if (head.op != kxwire::OP_FIND_START)
    {
        return false;
    }
    size_t offset = 0;
    switch (head.kind)
    {
        case kxwire::FIND_FILES:
            offset = offsetof(NET_KX_FILECOND, struStartTime);
            break;
        case kxwire::FIND_FILES_PCNVR:
            offset = offsetof(NET_KX_FIND_FILE_PCNVR, struStartTime);
            break;
        case kxwire::FIND_LABELS:
            offset = offsetof(NET_KX_FIND_LABEL, struStartTime);
            break;
        case kxwire::FIND_SMART:
            offset = offsetof(NET_KX_SMART_SEARCH_PARAM, struStartTime);
            break;
        case kxwire::FIND_PICTURES:
            offset = offsetof(NET_KX_FIND_PICTURE_PARAM, struStartTime);
            break;
        default:
            return false;
    }
    if (request.size() < sizeof(head) + offset + sizeof(start))
    {
        return false;
    }
    kind = head.kind;
    std::memcpy(&start, request.data() + sizeof(head) + offset, sizeof(start));
    return true;
}

bool Later(const NET_KX_TIME& a, const NET_KX_TIME& b)
{
    const uint32_t x[] = {a.dwYear, a.dwMonth, a.dwDay, a.dwHour, a.dwMinute, a.dwSecond};
    const uint32_t y[] = {b.dwYear, b.dwMonth, b.dwDay, b.dwHour, b.dwMinute, b.dwSecond};
    return std::lexicographical_compare(std::begin(y), std::end(y), std::begin(x), std::end(x));
}

// Sees each request of the device: a search start of a kind that does not begin later than the
// one before it makes no progress.
void Watch(const std::vector<uint8_t>& request)
{
    uint32_t kind = 0;
    NET_KX_TIME start{};
    if (StartOf(request, kind, start))
    {
        const auto earlier = g_passStarts.find(kind);
        if (earlier != g_passStarts.end() && !Later(start, earlier->second))
        {
            g_noProgress.store(true);
        }
        g_passStarts[kind] = start;
    }
}

void TearDown()
{
    NET_KX_Cleanup();
    g_device.Stop();
    std::error_code error;
    std::filesystem::remove_all(g_programDir, error);
}

Script ParseScript(const uint8_t* data, size_t size)
{
    Script script;
    const size_t infoBytes = std::min(size, sizeof(script.info));
    std::memcpy(&script.info, data, infoBytes);
    if (size > sizeof(script.info))
    {
        KestrelFuzz::ParseAnswers(data + sizeof(script.info), size - sizeof(script.info), &script);
    }
    return script;
}

void Search(uint8_t kind, int32_t userId)
{
    switch (kind % 6)
    {
        case 0:
        {
            CRemoteFindFile finder;
            finder.SetPassDeadline(2000);
            std::vector<CPlaybackFile*> files;
            finder.FindRocordFiles(files, userId, 1, {}, (kind & 0x80) != 0, kBegin, kEnd, 255, LockedType::ALL, "");
            details::CalculateTotalSize(files, kBegin, kEnd);
            break;
        }
        case 1:
        {
            CRemoteFindFile finder;
            finder.SetPassDeadline(2000);
            std::vector<CPlaybackFile*> files;
            tagDeviceData device;
            finder.FindRocordFiles(files, userId, 1, kBegin, kEnd, 255, LockedType::ALL, "", device);
            break;
        }
        case 2:
        {
            CRemoteFindFileDatas finder;
            finder.SetPassDeadline(2000);
            std::vector<long> days;
            finder.FindFileExistedDates(days, userId, 1, kBegin, kEnd, 255, LockedType::ALL, "");
            break;
        }
        case 3:
        {
            CRemoteFindLabelFile finder;
            finder.SetPassDeadline(2000);
            std::vector<CPlaybackFile*> files;
            finder.FindLabelFiles(files, userId, 1, kBegin, kEnd, "");
            break;
        }
        case 4:
        {
            CRemoteFindSmartFile finder;
            finder.SetPassDeadline(2000);
            std::vector<CPlaybackFile*> files;
            static const unsigned char mask[64][96] = {{1}};
            finder.FindSmartFiles(files, userId, 1, kBegin, kEnd, mask, 2);
            break;
        }
        default:
        {
            CPlaybackPicture pictures;
            pictures.SetParams(userId, 1);
            std::vector<CPictureFile*> found;
            pictures.FindPicFiles(found, kBegin, kEnd, 255, "");
            for (unsigned long i = 0; i < found.size(); ++i)
            {
                details::PictureCacheFileName(i, found[i]->m_strFileName);
            }
            break;
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/kestrel-fuzz-records-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
    {
        Fail("no scratch folder");
    }
    g_programDir = pattern;
    ::setenv("KESTREL_PROGRAM_DIR", pattern, 1);
    // Pass starts are compared as local times: no daylight saving turn may reorder them.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    if (NET_KX_Init() == 0)
    {
        Fail("SDK start failed");
    }
    kxsdk::SetTimingForTest(5000, 20000, 1000);
    if (!g_device.Start(Watch))
    {
        Fail("no device on 127.0.0.1");
    }
    std::atexit(TearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const Script script = ParseScript(data + 1, size - 1);
    g_device.SetScript(script);
    g_passStarts.clear();
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t userId =
        NET_KX_Login_V30("127.0.0.1", g_device.Port(), KestrelFuzz::kUser, KestrelFuzz::kPassword, &info);
    if (userId < 0)
    {
        Fail("login to the device of this file failed");
    }
    if (std::memcmp(&info, &script.info, sizeof(info)) != 0)
    {
        Fail("device information changed on its way");
    }
    Search(data[0], userId);
    NET_KX_Logout_V30(userId);
    g_device.WaitIdle();  // the device's threads of this input end with it
    if (g_noProgress.exchange(false))
    {
        Fail("a search pass was asked for again without a later start");
    }
    return 0;
}
