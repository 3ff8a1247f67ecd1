#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    KestrelTest::SetUpProgramDir();
    // A listing runs no test code: no application, so no platform plugin and no font set-up,
    // whose teardown would load the whole font configuration only to free it.
    if (KestrelTest::ListingOnly())
    {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
