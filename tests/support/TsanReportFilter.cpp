// ThreadSanitizer builds only: the checker's report hook passes over the races that are Qt's own.
//
// Qt is not instrumented, so what Qt does to its own arrays under its own locks (a thread's posted
// events, grown by every thread that queues to it) shows only as the allocator calls Qt makes, and two
// threads queueing at once look like a race between two reallocations, or between one's growth of
// the list and the other's move of an event into its place inside it. A report is passed over when
// every access in it is such a call: the allocator, called from Qt's array code, or a memory function
// called from Qt's hidden code, for an array no template of ours grows. A race with an access of our own code in it (an
// element of our list read while Qt's growth of it is unordered, say) is reported, as is the growth of an array through
// Qt's container templates in our code, whose frames show.
//
// Threads: the hook runs on the thread whose access completes the race, inside the checker.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KESTREL_TSAN_REPORT_FILTER 1
#endif
#endif

#ifdef KESTREL_TSAN_REPORT_FILTER
#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>

extern "C"
{
    // The checker's report interface (compiler-rt's debugging entry points).
    void* __tsan_get_current_report();
    int __tsan_get_report_data(void* report, const char** description, int* count, int* stackCount, int* mopCount,
                               int* locCount, int* mutexCount, int* threadCount, int* uniqueTidCount, void** sleepTrace,
                               unsigned long traceSize);
    int __tsan_get_report_mop(void* report, unsigned long index, int* tid, void** address, int* size, int* write,
                              int* atomic, void** trace, unsigned long traceSize);
    int __tsan_get_report_loc(void* report, unsigned long index, const char** type, void** address, void** start,
                              unsigned long* size, int* tid, int* fd, int* suppressable, void** trace,
                              unsigned long traceSize);
    void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, size_t outSize);
}

namespace __tsan {
struct ReportDesc;
// The checker's weak hook: true passes over the report.
bool OnReport(const ReportDesc* report, bool suppressed);
}  // namespace __tsan

namespace {
constexpr unsigned long kTraceSize = 64;

bool InQtArrayCode(void* pc)
{
    Dl_info info{};
    if (dladdr(pc, &info) == 0 || info.dli_fname == nullptr || info.dli_sname == nullptr)
    {
        return false;
    }
    return std::strstr(info.dli_fname, "libQt6Core.so") != nullptr &&
           std::strncmp(info.dli_sname, "_ZN10QArrayData", std::strlen("_ZN10QArrayData")) == 0;
}

// True when `pc` lies in Qt Core's own hidden code, inside no function Qt exports: the internals
// behind its exported calls (the insertion of a posted event into a thread's list, say), which no
// template of ours is compiled into. An exported function of Qt's (QString::append on a string of
// ours) is not hidden code.
bool InQtHiddenCode(void* pc)
{
    Dl_info info{};
    void* entry = nullptr;
    if (dladdr1(pc, &info, &entry, RTLD_DL_SYMENT) == 0 || info.dli_fname == nullptr ||
        std::strstr(info.dli_fname, "libQt6Core.so") == nullptr)
    {
        return false;
    }
    const char* at = static_cast<const char*>(pc);
    const char* begin = static_cast<const char*>(info.dli_saddr);
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    return symbol == nullptr || begin == nullptr || at >= begin + symbol->st_size;
}
// True when the frame is the checker's own copy of a memory function (memmove, memcpy, memset), which
// the symbolizer names with its interceptor prefix.
bool IsMemoryFunction(void* pc)
{
    char name[256];
    name[0] = '\0';
    __sanitizer_symbolize_pc(pc, "%f", name, sizeof(name));
    const char* bare = name;
    for (const char* prefix : {"___interceptor_", "__interceptor_"})
    {
        if (std::strncmp(bare, prefix, std::strlen(prefix)) == 0)
        {
            bare += std::strlen(prefix);
            break;
        }
    }
    return std::strcmp(bare, "memmove") == 0 || std::strcmp(bare, "memcpy") == 0 || std::strcmp(bare, "memset") == 0;
}
// True when a frame (with the frames inlined into it) is one of Qt's container templates, compiled into
// our code: the array grown or freed is then one of ours.
bool InOurContainerTemplate(void* pc)
{
    char names[2048];
    names[0] = '\0';
    __sanitizer_symbolize_pc(pc, "%f", names, sizeof(names));
    for (const char* name = names; *name != '\0' && name < names + sizeof(names); name += std::strlen(name) + 1)
    {
        if (std::strstr(name, "QArrayDataPointer") != nullptr || std::strstr(name, "ArrayOps") != nullptr ||
            std::strstr(name, "QList<") != nullptr)
        {
            return true;
        }
    }
    return false;
}

// True when the race's memory is a heap block that Qt's array code allocated for an array of its own
// (no container template of ours in the allocation's frames).
bool InABlockOfQtsOwnArray(void* report, int locations)
{
    for (int i = 0; i < locations; ++i)
    {
        const char* type = nullptr;
        void* address = nullptr;
        void* start = nullptr;
        unsigned long size = 0;
        int tid = 0, fd = 0, suppressable = 0;
        void* trace[kTraceSize] = {};
        if (__tsan_get_report_loc(report, static_cast<unsigned long>(i), &type, &address, &start, &size, &tid, &fd,
                                  &suppressable, trace, kTraceSize) == 0 ||
            type == nullptr || std::strcmp(type, "heap") != 0 || trace[1] == nullptr || !InQtArrayCode(trace[1]))
        {
            continue;
        }
        bool ours = false;
        for (unsigned long frame = 2; frame < kTraceSize && trace[frame] != nullptr && !ours; ++frame)
        {
            ours = InOurContainerTemplate(trace[frame]);
        }
        if (!ours)
        {
            return true;
        }
    }
    return false;
}
// Every access of the race is Qt's own work on an array of its own: the allocator called by Qt's array
// code, or a memory function called by Qt's hidden code (a posted event moved into its place in the
// list another thread grows), with a growth among them or the block allocated by Qt's array code.
bool AllAccessesAreQtsOwnArrays(void* report)
{
    const char* description = nullptr;
    int count = 0, stacks = 0, mops = 0, locations = 0, mutexes = 0, threads = 0, tids = 0;
    void* sleep[1] = {nullptr};
    if (__tsan_get_report_data(report, &description, &count, &stacks, &mops, &locations, &mutexes, &threads, &tids,
                               sleep, 1) == 0 ||
        description == nullptr || std::strcmp(description, "data-race") != 0 || mops == 0)
    {
        return false;
    }
    bool grown = false;
    for (int i = 0; i < mops; ++i)
    {
        int tid = 0, size = 0, write = 0, atomic = 0;
        void* address = nullptr;
        void* trace[kTraceSize] = {};
        if (__tsan_get_report_mop(report, static_cast<unsigned long>(i), &tid, &address, &size, &write, &atomic, trace,
                                  kTraceSize) == 0)
        {
            return false;
        }
        // trace[0] is the allocator's or the memory function's own frame, trace[1] its caller.
        if (trace[1] == nullptr)
        {
            return false;
        }
        if (InQtArrayCode(trace[1]))
        {
            grown = true;
        }
        else if (!IsMemoryFunction(trace[0]) || !InQtHiddenCode(trace[1]))
        {
            return false;
        }
        for (unsigned long frame = 2; frame < kTraceSize && trace[frame] != nullptr; ++frame)
        {
            if (InOurContainerTemplate(trace[frame]))
            {
                return false;
            }
        }
    }
    return grown || InABlockOfQtsOwnArray(report, locations);
}
}  // namespace

bool __tsan::OnReport(const ReportDesc* report, bool suppressed)
{
    (void)report;
    return suppressed || AllAccessesAreQtsOwnArrays(__tsan_get_current_report());
}

// Named by the link of every test program, so that the linker takes this file from the support library.
extern "C" void kestrel_tsan_report_filter() {}
#endif
