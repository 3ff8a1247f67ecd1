/*
 * Parses the test flags before SetUpProgramDir, which reads the listing flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    KestrelTest::SetUpProgramDir();
    return RUN_ALL_TESTS();
}
