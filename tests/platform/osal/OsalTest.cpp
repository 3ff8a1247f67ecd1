/*
 * Runs the OSAL functions against the real system: threads, files, folders, the clock, processors
 * and network adapters. Each test makes the objects and files it needs, and none relies on what
 * another left. Files go under the program folder through InProgramDir. Most calls answer 0 for
 * success, while creating and opening calls are checked against their own invalid handle. Time
 * checks are lower bounds, and the thread checks hold whichever thread runs first, so a loaded
 * machine does not fail them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "osal.h"

namespace {
std::string InProgramDir(const std::string& name)
{
    return KestrelTest::ProgramDir() + "/" + name;
}

TEST(OsalMutex, DefaultMutexIsReentrant)
{
    OSAL_Mutex mutex;
    mutex.Lock();
    mutex.Lock();
    mutex.Unlock();
    // Two locks and one unlock leave the mutex held once. The try has to come from another thread,
    // since a reentrant mutex would let its owner in again.
    EXPECT_FALSE([&] {
        bool locked = false;
        std::thread other([&] { locked = mutex.TryLock(); });
        other.join();
        return locked;
    }());
    mutex.Unlock();
    std::thread other([&] {
        // Succeeds only after the second unlock. The thread that took the mutex also has to
        // release it.
        EXPECT_TRUE(mutex.TryLock());
        mutex.Unlock();
    });
    other.join();
}

TEST(OsalMutex, FunctionFormLocksAndUnlocks)
{
    OSAL_MUTEX_HANDLE mutex = nullptr;
    ASSERT_EQ(OSAL_MutexCreate(&mutex, 0), 0);
    EXPECT_EQ(OSAL_MutexLock(mutex), 0);
    EXPECT_EQ(OSAL_MutexUnlock(mutex), 0);
    EXPECT_EQ(OSAL_MutexDestroy(mutex), 0);
    EXPECT_EQ(OSAL_MutexCreate(nullptr, 0), -1);
}

TEST(OsalSemaphore, TimedWaitTellsPostFromTimeout)
{
    OSAL_SEM_HANDLE sem = nullptr;
    ASSERT_EQ(OSAL_SemCreate(&sem, 0), 0);
    uint32_t before = OSAL_GetTimeTick();
    EXPECT_NE(OSAL_SemTimedWait(sem, 30), 0);
    // The bound is 5 ms under the 30 asked, as room for the tick's coarseness. The unsigned
    // difference stays right when the tick wraps between the two readings.
    EXPECT_GE(OSAL_GetTimeTick() - before, 25u);
    EXPECT_EQ(OSAL_SemPost(sem), 0);
    // The count posted before is still there, so this returns without using its 1000 ms.
    EXPECT_EQ(OSAL_SemTimedWait(sem, 1000), 0);
    std::thread poster([&] { OSAL_SemPost(sem); });
    // The post may come before or after this wait begins; the count makes both orders end with 0.
    EXPECT_EQ(OSAL_SemWait(sem), 0);
    poster.join();
    EXPECT_EQ(OSAL_SemDestroy(sem), 0);
}

void* SetFlag(void* arg)
{
    // 1 means the thread ran and has an id, 2 that it ran with id 0; the initial 0 is left for a
    // thread that never ran.
    static_cast<std::atomic<int>*>(arg)->store(OSAL_Thread_GetSelfId() != 0 ? 1 : 2);
    return nullptr;
}

TEST(OsalThread, CreateAndWait)
{
    std::atomic<int> flag{0};
    OSAL_THREAD_HANDLE thread = OSAL_Thread_Create(SetFlag, &flag, 0x20000, 0, 0, 0);
    ASSERT_NE(thread, OSAL_INVALID_THREAD);
    // The wait comes before the flag is read, and also keeps flag, a local, alive for as long as
    // the thread uses it.
    EXPECT_EQ(OSAL_Thread_Wait(thread), 0);
    EXPECT_EQ(flag.load(), 1);
    EXPECT_EQ(OSAL_Thread_Create(nullptr, nullptr, 0, 0, 0, 0), OSAL_INVALID_THREAD);
    EXPECT_EQ(OSAL_Thread_Wait(OSAL_INVALID_THREAD), -1);
}

TEST(OsalThreadPool, RunsEveryJobAndAtMostMaxThreadsAtOnce)
{
    struct State
    {
        std::atomic<int> done{0};
        std::atomic<int> running{0};
        std::atomic<int> peak{0};
    } state;
    auto job = [](void* arg) -> int {
        auto* s = static_cast<State*>(arg);
        int now = ++s->running;
        int peak = s->peak.load();
        // Raises the peak without a lock. A failed exchange reloads peak, so the loop ends once
        // another job has stored as much: with now 3 and peak 2 it stores 3, but if another job
        // stored 3 first, 3 > 3 is false.
        while (now > peak && !s->peak.compare_exchange_weak(peak, now))
        {
        }
        // Keeps jobs overlapping, so that a pool with too many threads would show in the peak.
        OSAL_Sleep(2);
        --s->running;
        ++s->done;
        return 0;
    };
    OSAL_THREADPOOL_HANDLE pool = OSAL_ThreadPool_CreateEx(1, 3, 0x80000);
    ASSERT_NE(pool, nullptr);
    for (int i = 0; i < 30; ++i)
    {
        ASSERT_EQ(OSAL_ThreadPool_WorkEx(pool, job, &state, 1), 0);
    }
    // Destroying comes before the counters are read, and before state, which the jobs point to,
    // goes out of scope.
    EXPECT_EQ(OSAL_ThreadPool_Destroy(pool), 0);
    EXPECT_EQ(state.done.load(), 30);  // queued jobs are run before destruction returns
    // An upper bound only: a slow machine may never have three jobs running together.
    EXPECT_LE(state.peak.load(), 3);
    // A minimum above the maximum gives no pool.
    EXPECT_EQ(OSAL_ThreadPool_CreateEx(2, 1, 0), nullptr);
}

TEST(OsalFile, FlagsWriteCreateEmptyAndAppend)
{
    std::string path = InProgramDir("a.bin");
    OSAL_FILE_HANDLE file = OSAL_OpenFile(path.c_str(), 22, 8192);
    ASSERT_NE(file, -1);
    uint32_t written = 0;
    ASSERT_EQ(OSAL_WriteFile(file, "hello", 5, &written), 0);
    EXPECT_EQ(written, 5u);
    OSAL_CloseFile(file);

    file = OSAL_OpenFile(path.c_str(), 15, 8192);  // read/write, create, append: keeps content
    ASSERT_NE(file, -1);
    OSAL_WriteFile(file, "!", 1, &written);
    OSAL_FILE_STAT st{};
    ASSERT_EQ(OSAL_FileStat(file, &st), 0);
    // Five bytes of "hello" and the appended "!".
    EXPECT_EQ(st.size, 6);
    int64_t pos = -1;
    EXPECT_EQ(OSAL_FileSeek(file, 0, OSAL_SEEK_END, &pos), 0);
    EXPECT_EQ(pos, 6);
    OSAL_CloseFile(file);

    file = OSAL_OpenFile(path.c_str(), 1, 4096);
    char buffer[16] = {0};
    uint32_t read = 0;
    ASSERT_EQ(OSAL_ReadFile(file, buffer, sizeof(buffer), &read), 0);
    // The string is built from the count read, 6 of the 16 asked for, not from a terminator.
    EXPECT_EQ(std::string(buffer, read), "hello!");
    OSAL_CloseFile(file);

    file = OSAL_OpenFile(path.c_str(), 22, 8192);  // empties
    OSAL_FileStat(file, &st);
    // st still held 6 from the earlier call, so 0 can only come from this one.
    EXPECT_EQ(st.size, 0);
    OSAL_CloseFile(file);

    EXPECT_EQ(OSAL_OpenFile(InProgramDir("missing/x").c_str(), 1, 4096), -1);
    EXPECT_NE(OSAL_GetLastError(), 0);
}

TEST(OsalFile, CopyRenameDeleteAccess)
{
    std::string a = InProgramDir("a.txt"), b = InProgramDir("b.txt"), c = InProgramDir("c.txt");
    KestrelTest::WriteFile(a, "data");
    EXPECT_EQ(OSAL_CopyFile(a.c_str(), b.c_str(), 0), 0);
    EXPECT_EQ(KestrelTest::ReadFile(b), "data");
    // b.txt exists from the copy above, and a last argument of 1 refuses to overwrite it.
    EXPECT_EQ(OSAL_CopyFile(a.c_str(), b.c_str(), 1), -1);
    EXPECT_EQ(OSAL_CopyFile(InProgramDir("none").c_str(), c.c_str(), 0), -1);
    EXPECT_EQ(OSAL_RenameFile(b.c_str(), c.c_str()), 0);
    EXPECT_EQ(OSAL_AccessFile(b.c_str(), OSAL_ACCESS_EXISTS), -1);
    EXPECT_EQ(OSAL_AccessFile(c.c_str(), OSAL_ACCESS_WRITE), 0);
    EXPECT_EQ(OSAL_DeleteFile(c.c_str()), 0);
    EXPECT_NE(OSAL_DeleteFile(c.c_str()), 0);
}

TEST(OsalDir, WalkTellsFileFolderAndLinkWithoutFollowing)
{
    std::string root = InProgramDir("walk");
    ASSERT_EQ(OSAL_MakeDir(root.c_str()), 0);
    // Making a folder that is already there counts as success.
    EXPECT_EQ(OSAL_MakeDir(root.c_str()), 0);
    ASSERT_EQ(OSAL_MakeDir((root + "/sub").c_str()), 0);
    KestrelTest::WriteFile(root + "/file.txt", "x");
    // The link points to a folder, so a walk that followed it would report a folder instead of a
    // link.
    ASSERT_EQ(symlink((root + "/sub").c_str(), (root + "/link").c_str()), 0);

    EXPECT_EQ(OSAL_OpenDir((root + "/file.txt").c_str()), nullptr);
    OSAL_DIR_HANDLE dir = OSAL_OpenDir(root.c_str());
    ASSERT_NE(dir, nullptr);
    // A set, because the order of entries is not defined. The exact comparison below also fails if
    // the walk reports "." or "..".
    std::set<std::pair<std::string, int>> seen;
    OSAL_DIR_ENTRY entry;
    while (OSAL_FindFileInDir(dir, &entry) == 0)
    {
        seen.insert({entry.name, entry.type});
    }
    OSAL_CloseDir(dir);
    std::set<std::pair<std::string, int>> expected = {
        {"sub", OSAL_DIRENT_DIR}, {"file.txt", OSAL_DIRENT_FILE}, {"link", OSAL_DIRENT_LINK}};
    EXPECT_EQ(seen, expected);
    EXPECT_NE(OSAL_RemoveDir(root.c_str()), 0);  // not empty
    EXPECT_EQ(OSAL_RemoveDir((root + "/sub").c_str()), 0);
}

TEST(OsalProgram, ExePathHonoursProgramDirAndRefusesShortBuffer)
{
    char buffer[260];
    ASSERT_EQ(OSAL_GetCurExePath(buffer, sizeof(buffer)), 0);
    std::string path = buffer;
    // The slash makes this a match of the whole folder name: /x/prog does not match /x/program/a.
    EXPECT_EQ(path.rfind(KestrelTest::ProgramDir() + "/", 0), 0u) << path;
    char tiny[8];
    EXPECT_EQ(OSAL_GetCurExePath(tiny, sizeof(tiny)), -1);
}

TEST(OsalTime, TickIsMonotonic)
{
    uint32_t a = OSAL_GetTimeTick();
    OSAL_Sleep(5);
    uint32_t b = OSAL_GetTimeTick();
    // The cast keeps the difference right over a wrap: from 0xFFFFFFFE to 3 is 5. One tick less
    // than the sleep is allowed for rounding.
    EXPECT_GE(static_cast<uint32_t>(b - a), 4u);
}

TEST(OsalSystem, FiguresAreReadable)
{
    int count = OSAL_GetCPUNumber();
    ASSERT_GT(count, 0);
    std::vector<OSAL_CPU_PERFORMANCE> records(count);
    // Goes in as the size of the array in bytes.
    int length = count * static_cast<int>(sizeof(OSAL_CPU_PERFORMANCE));
    ASSERT_EQ(OSAL_GetCPUPerformance(records.data(), &length), 0);
    EXPECT_GT(length, 0);
    const OSAL_CPU_PERFORMANCE& r = records[0];
    EXPECT_LE(r.idleTime, r.userTime + r.systemTime + r.interruptTime + r.waitTime);

    OSAL_ADAPTER_INFO* adapters = nullptr;
    ASSERT_EQ(OSAL_GetAdapterInfo(&adapters), 0);
    ASSERT_NE(adapters, nullptr);  // at least the loopback
    OSAL_NETWORK_FLOW flow{};
    // Taken from an adapter just listed, so the query is about an interface that exists.
    flow.adapterIndex = adapters->adapterIndex;
    EXPECT_EQ(OSAL_GetNetWorkFlowData(&flow), 0);
    OSAL_FreeAdapterInfo(adapters);
}

TEST(OsalAddress, ResolvesLiteralsAndLocalhost)
{
    unsigned char v4[4];
    EXPECT_EQ(OSAL_InetPton(OSAL_AF_INET, "127.0.0.1", v4), 1);
    EXPECT_EQ(v4[0], 127);
    // 0 means the text is not a numeric address; host names are not looked up here.
    EXPECT_EQ(OSAL_InetPton(OSAL_AF_INET, "camera.local", v4), 0);
    OSAL_ADDRESS_INFO* list = nullptr;
    ASSERT_EQ(OSAL_GetAddressInfo("127.0.0.1", 0, 0, &list), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->family, OSAL_AF_INET);
    // Address bytes are in network order, so the first is the 127 of 127.0.0.1.
    EXPECT_EQ(list->address[0], 127);
    OSAL_FreeAddressInfo(list);
}
}  // namespace
