// Records inside the encrypted frames of a device: the device information of the login answer and
// the answers of the searches (recordings of a device, of a PC-NVR, the days with recordings,
// labels, motion hits, pictures), taken in by the SDK and turned into descriptors by the finders.
// A device of this file on 127.0.0.1 completes the handshake and the login, then answers every
// request with the next answer of the input.
//
// Input: byte 0 picks the search; the next 80 bytes are the device information; then answers, each
// a status byte (0 for success, else the SDK error number), a 16-bit length and that many bytes;
// status 0xFE instead repeats the answer before it as often as the low length byte says (no bytes
// follow). When the answers run out every request is refused.
//
// Besides crashes, a search that starts a pass of the same kind again without a later start time
// aborts: it would be asked for again and again by a device that answers the same.
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "KXSecureLink.h"
#include "KXWire.h"
#include "PlaybackPicture.h"
#include "RemoteFindFile.h"

#include <netinet/in.h>
#include <sys/socket.h>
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

const char kUser[] = "admin";
const char kPassword[] = "Secret123";
constexpr size_t kMaxAnswers = 64;
constexpr size_t kMaxRepeated = 256;
constexpr uint8_t kRepeat = 0xFE;
constexpr long kBegin = 1700000000;
constexpr long kEnd = kBegin + 86400;

struct Answer
{
    uint32_t status = 0;
    std::vector<uint8_t> bytes;
};

struct Script
{
    NET_KX_DEVICEINFO_V30 info{};
    std::vector<Answer> answers;
};

std::mutex g_scriptLock;
Script g_script;  // guarded by g_scriptLock; read by the device when it takes a connection
int g_listener = -1;
uint16_t g_port = 0;
std::atomic<bool> g_stopping{false};
std::atomic<bool> g_noProgress{false};  // set by the device, taken by the fuzz thread
std::thread g_acceptor;
std::string g_programDir;  // the program folder of this process (picture cache)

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

void Serve(int fd, Script script)
{
    std::map<uint32_t, NET_KX_TIME> passStarts;
    kxwire::CSecureLink link(fd);
    const auto deadline = kxwire::Clock::now() + std::chrono::seconds(5);
    kxwire::LinkKeyConfig keys;
    kxwire::ReadResult result;
    if (!link.ServerHandshake(keys, deadline, &result))
    {
        return;
    }
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    if (link.Read(&header, &payload, deadline) != kxwire::ReadResult::Ok || header.type != kxwire::MSG_LOGIN_REQ)
    {
        return;
    }
    kxwire::LoginRsp reply{};
    uint8_t key[32];
    kxwire::PasswordKey(kUser, kPassword, key);
    kxwire::DeviceProof(key, link.Transcript(), reply.proof);
    reply.sessionId = 1;
    reply.keepAliveMs = 5000;
    reply.deviceInfo = script.info;
    if (!link.Send(kxwire::MSG_LOGIN_RSP, header.requestId, &reply, sizeof(reply), deadline))
    {
        return;
    }
    size_t next = 0;
    while (!g_stopping.load())
    {
        const auto step = kxwire::Clock::now() + std::chrono::seconds(10);
        if (link.Read(&header, &payload, step) != kxwire::ReadResult::Ok)
        {
            return;
        }
        if (header.type == kxwire::MSG_PING)
        {
            link.Send(kxwire::MSG_PONG, header.requestId, nullptr, 0, step);
            continue;
        }
        if (header.type != kxwire::MSG_REQUEST)
        {
            return;
        }
        uint32_t kind = 0;
        NET_KX_TIME start{};
        if (StartOf(payload, kind, start))
        {
            const auto earlier = passStarts.find(kind);
            if (earlier != passStarts.end() && !Later(start, earlier->second))
            {
                g_noProgress.store(true);
            }
            passStarts[kind] = start;
        }
        std::vector<uint8_t> answer(sizeof(kxwire::ResponseHead));
        uint32_t status = NET_KX_OPERATION_FAILED;
        if (next < script.answers.size())
        {
            status = script.answers[next].status;
            answer.insert(answer.end(), script.answers[next].bytes.begin(), script.answers[next].bytes.end());
            ++next;
        }
        std::memcpy(answer.data(), &status, sizeof(status));
        if (!link.Send(kxwire::MSG_RESPONSE, header.requestId, answer.data(), answer.size(), step))
        {
            return;
        }
    }
}

void AcceptLoop()
{
    std::vector<std::thread> connections;
    while (!g_stopping.load())
    {
        const int fd = ::accept(g_listener, nullptr, nullptr);
        if (fd < 0)
        {
            continue;
        }
        if (g_stopping.load())
        {
            ::close(fd);
            break;
        }
        Script script;
        {
            std::lock_guard<std::mutex> lock(g_scriptLock);
            script = g_script;
        }
        connections.emplace_back(Serve, fd, std::move(script));
        // Connections end when the client logs out; join those that did.
        if (connections.size() > 16)
        {
            connections.front().join();
            connections.erase(connections.begin());
        }
    }
    for (std::thread& connection : connections)
    {
        connection.join();
    }
}

void TearDown()
{
    NET_KX_Cleanup();
    g_stopping.store(true);
    ::shutdown(g_listener, SHUT_RDWR);
    // Wakes the acceptor when shutdown does not.
    bool timedOut = false;
    const int fd = kxwire::ConnectTcp("127.0.0.1", g_port, kxwire::Clock::now() + std::chrono::seconds(1), &timedOut);
    if (fd >= 0)
    {
        ::close(fd);
    }
    g_acceptor.join();
    ::close(g_listener);
    std::error_code error;
    std::filesystem::remove_all(g_programDir, error);
}

Script ParseScript(const uint8_t* data, size_t size)
{
    Script script;
    const size_t infoBytes = std::min(size, sizeof(script.info));
    std::memcpy(&script.info, data, infoBytes);
    size_t at = sizeof(script.info);
    size_t entries = 0;
    while (at + 3 <= size && entries < kMaxAnswers && script.answers.size() < kMaxRepeated)
    {
        ++entries;
        if (data[at] == kRepeat)
        {
            for (size_t i = 0; i < data[at + 1] && !script.answers.empty() && script.answers.size() < kMaxRepeated; ++i)
            {
                script.answers.push_back(script.answers.back());
            }
            at += 3;
            continue;
        }
        Answer answer;
        answer.status = data[at];
        const size_t length = std::min<size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        answer.bytes.assign(data + at + 3, data + at + 3 + length);
        script.answers.push_back(std::move(answer));
        at += 3 + length;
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
    g_listener = kxwire::ListenLoopback(AF_INET, 0, &g_port);
    if (g_listener < 0)
    {
        Fail("no listener on 127.0.0.1");
    }
    g_acceptor = std::thread(AcceptLoop);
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
    {
        std::lock_guard<std::mutex> lock(g_scriptLock);
        g_script = script;
    }
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t userId = NET_KX_Login_V30("127.0.0.1", g_port, kUser, kPassword, &info);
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
    if (g_noProgress.exchange(false))
    {
        Fail("a search pass was asked for again without a later start");
    }
    return 0;
}
