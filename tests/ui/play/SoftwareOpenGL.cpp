// Compiled into the tests of the OpenGL drawing path: under Xvfb the only renderer is Mesa's
// software rasteriser, which the client does not draw with on its own. A program that saw one of
// the warnings of GlWarnings.h fails at its end (CTest runs each case as a program of its own).

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <cstdio>

#include "GlWarnings.h"
#include "VideoSurface.h"

namespace {
QMutex g_lock;
QStringList g_warnings;  // guarded by g_lock: Qt may warn from its render threads
QtMessageHandler g_next = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && GlTest::IsGlWarning(message))
    {
        QMutexLocker lock(&g_lock);
        g_warnings.append(message);
    }
    if (g_next != nullptr)
    {
        g_next(type, context, message);
    }
    else
    {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

class CGlWarningCheck : public ::testing::Environment
{
public:
    void TearDown() override
    {
        const QStringList seen = GlTest::GlWarnings();
        EXPECT_TRUE(seen.isEmpty()) << seen.size()
                                    << " warnings of the OpenGL path, the first: " << seen.value(0).toStdString();
    }
};

const bool g_softwareOpenGL = [] {
    CVideoSurface::AllowSoftwareOpenGL(true);
    g_next = qInstallMessageHandler(Collect);
    ::testing::AddGlobalTestEnvironment(new CGlWarningCheck);
    return true;
}();
}  // namespace

namespace GlTest {
bool IsGlWarning(const QString& message)
{
    return message.contains(QLatin1String("makeCurrent() called with non-opengl surface")) ||
           message.contains(QLatin1String("Failed to make context current"));
}

QStringList GlWarnings()
{
    QMutexLocker lock(&g_lock);
    return g_warnings;
}
}  // namespace GlTest
