#pragma once
// The checks that end a walk test: the client ran every step of the walk without a failure and
// exited cleanly, and each known cut of the walk's own still stands for a cut it found. Prints
// where the screenshots are.

#include <gtest/gtest.h>

#include <cstdio>

#include "WalkDriver.h"

namespace KestrelE2E {
inline void ExpectWalkRan(CWalkClient& client, CWalk& walk, const char* label)
{
    const int status = client.Run(walk);
    EXPECT_TRUE(walk.Failures().isEmpty()) << walk.Failures().join("\n").toStdString();
    EXPECT_TRUE(walk.CutTexts().isEmpty()) << walk.CutTexts().size() << " cut texts:\n"
                                           << walk.CutTexts().join("\n").toStdString();
    EXPECT_TRUE(walk.StaleCutExceptions().isEmpty()) << "known cuts of the walk that match nothing any more:\n"
                                                     << walk.StaleCutExceptions().join("\n").toStdString();
    EXPECT_EQ(walk.Finished(), walk.Steps()) << "the walk stopped early";
    EXPECT_EQ(status, 0);
    std::printf("%s screenshots: %s\n", label, client.Shots().toLocal8Bit().constData());
}
}  // namespace KestrelE2E
