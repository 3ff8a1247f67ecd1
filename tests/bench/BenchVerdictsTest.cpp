#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BenchVerdicts.h"

namespace {
struct Args
{
    explicit Args(std::vector<std::string> words) : text(std::move(words))
    {
        for (std::string& word : text)
        {
            pointers.push_back(word.data());
        }
        pointers.push_back(nullptr);
        argc = int(text.size());
    }
    std::vector<std::string> Left() const
    {
        return std::vector<std::string>(pointers.begin(), pointers.begin() + argc);
    }
    std::vector<std::string> text;
    std::vector<char*> pointers;
    int argc = 0;
};

TEST(BenchVerdictsTest, ExitCodeFollowsTheVerdicts)
{
    struct Case
    {
        std::vector<bool> verdicts;
        bool noFail;
        int exitCode;
    } cases[] = {
        {{}, false, 0},
        {{true, true}, false, 0},
        {{true, false, true}, false, 1},
        {{false}, true, 0},
    };
    for (const Case& c : cases)
    {
        KestrelBench::CVerdicts verdicts;
        verdicts.SetNoFail(c.noFail);
        for (bool met : c.verdicts)
        {
            EXPECT_STREQ(verdicts.Judge(met), met ? "met" : "MISSED");
        }
        EXPECT_EQ(verdicts.ExitCode(), c.exitCode) << c.verdicts.size() << " verdicts, no-fail " << c.noFail;
    }
}

TEST(BenchVerdictsTest, NoFailIsTakenOutOfTheArguments)
{
    Args args({"bench", "--seconds", "5", "--no-fail", "--rate", "100"});
    KestrelBench::TakeNoFail(args.argc, args.pointers.data());
    EXPECT_EQ(args.Left(), (std::vector<std::string>{"bench", "--seconds", "5", "--rate", "100"}));
    EXPECT_EQ(args.pointers[size_t(args.argc)], nullptr);
    KestrelBench::Judge(false);
    EXPECT_EQ(KestrelBench::Verdicts().ExitCode(), 0) << "--no-fail keeps the exit code 0";
}
}  // namespace
