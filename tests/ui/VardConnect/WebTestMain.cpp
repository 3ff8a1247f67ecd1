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
    // The web engine cannot start its sandbox as root (these machines and CI); this test alone
    // switches it off. The client never does.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
