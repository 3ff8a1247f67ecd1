// The project's test discovery on a small project of its own: a program that cannot list its tests
// is one failing test of its own name, and the other programs' tests still run.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "TestSupport.h"

namespace {
struct CResult
{
    int status = -1;
    std::string output;
};

CResult RunCommand(const std::string& command)
{
    CResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
    {
        return result;
    }
    std::array<char, 4096> chunk{};
    size_t n = 0;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
    {
        result.output.append(chunk.data(), n);
    }
    result.status = pclose(pipe);
    return result;
}
}  // namespace

TEST(TestDiscovery, AProgramThatCannotListIsOneFailingTestAndTheRunGoesOn)
{
    const std::string source = KestrelTest::SourceDir();
    const std::string tree = KestrelTest::ProgramDir() + "/fixture";
    const CResult configure = RunCommand("cmake -S '" + source + "/tests/scripts/discovery-fixture' -B '" + tree +
                                         "' -G Ninja -DKESTREL_SOURCE='" + source + "'");
    ASSERT_EQ(configure.status, 0) << configure.output;
    const CResult build = RunCommand("cmake --build '" + tree + "'");
    ASSERT_EQ(build.status, 0) << build.output;

    const CResult first = RunCommand("ctest --test-dir '" + tree + "'");
    EXPECT_NE(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Fine.Passes ..."), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("lists_broken.ListTests ..."), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("1 tests failed out of 2"), std::string::npos) << first.output;

    // The failed listing is not kept: the next run lists again, and the program's failure shows.
    const CResult second = RunCommand("ctest --test-dir '" + tree + "' --output-on-failure -R ListTests");
    EXPECT_NE(second.output.find("the listing broke"), std::string::npos) << second.output;
}
