/*
 * Reads the process's CPU time from getrusage and the calling thread's from clock_gettime; the
 * difference of two readings is the CPU spent between them.
 */
#include "CpuFigures.h"

#include <sys/resource.h>
#include <time.h>

namespace KestrelBench {
double SelfCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
}  // namespace KestrelBench
