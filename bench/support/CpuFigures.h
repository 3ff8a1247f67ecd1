#pragma once
// The CPU figures the benchmarks print: user plus system CPU seconds of this process and of the
// calling thread (another process's: KestrelTest::ProcessCpuSeconds, EmulatorProcess.h).
//
// Threads: any.

namespace KestrelBench {
double SelfCpuSeconds();
double ThreadCpuSeconds();
}  // namespace KestrelBench
