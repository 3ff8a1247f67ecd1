#pragma once
// A benchmark's verdicts. Every goal is judged through Judge(); the program ends with
// ExitCode(), which is 1 when any goal was missed, so a script can rely on it. --no-fail, taken
// out of the arguments by TakeNoFail() before the benchmark reads its own, keeps the exit code 0
// for exploratory runs. A figure that this machine cannot judge is printed without a verdict.

#include <atomic>
#include <cstdio>
#include <cstring>

namespace KestrelBench {
class CVerdicts
{
public:
    // Records one verdict; returns the word printed beside the figure.
    const char* Judge(bool met)
    {
        (met ? m_met : m_missed).fetch_add(1);
        return met ? "met" : "MISSED";
    }
    int Missed() const { return m_missed.load(); }
    void SetNoFail(bool noFail) { m_noFail = noFail; }

    // Prints the count of goals missed and gives the program's exit code.
    int ExitCode() const
    {
        const int missed = m_missed.load();
        if (missed == 0 && m_met.load() == 0)
        {
            std::printf("verdict: no goal judged (every figure reported)\n");
            return 0;
        }
        if (missed == 0)
        {
            std::printf("verdict: all %d goals met\n", m_met.load());
            return 0;
        }
        std::printf("verdict: %d of %d goals MISSED%s\n", missed, missed + m_met.load(),
                    m_noFail ? " (--no-fail: exit code 0)" : "");
        return m_noFail ? 0 : 1;
    }

private:
    std::atomic<int> m_met{0};
    std::atomic<int> m_missed{0};
    bool m_noFail = false;
};

// The program's verdicts.
inline CVerdicts& Verdicts()
{
    static CVerdicts verdicts;
    return verdicts;
}

inline const char* Judge(bool met)
{
    return Verdicts().Judge(met);
}

// Takes --no-fail out of argv (argc shrinks) and remembers it.
inline void TakeNoFail(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--no-fail") == 0)
        {
            Verdicts().SetNoFail(true);
        }
        else
        {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
}
}  // namespace KestrelBench
