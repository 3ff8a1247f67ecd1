/*
 * Tests a settings store that encrypts its values, answers with the caller's default when a value
 * cannot be read, and empties itself when it is destroyed. SetUp points QSettings to a folder
 * below the test program and deletes the file left there, so the tests do not see each other's
 * values. The wipe at program end cannot be observed from within, so the last test starts the same
 * executable as a child process and inspects the file afterwards. Parent and child meet at one
 * file because the child receives the folder as XDG_CONFIG_HOME.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <cstdlib>

#include "ConfigTestSupport.h"
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "TestSupport.h"

namespace {
// The settings store of this test: a folder of its own (XDG_CONFIG_HOME for a child process).
QString StoreFolder()
{
    return QString::fromStdString(KestrelTest::ProgramDir() + "/settings");
}

QString StoreFile()
{
    // On Unix, QSettings names the native file after the organization when no application name is
    // given, so the organization Temporary used in the tests below leads to this file.
    return StoreFolder() + "/Temporary.conf";
}

class TemporaryMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path applies only to QSettings objects created later, so it has to be set before a
        // test constructs its store.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, StoreFolder());
        QFile::remove(StoreFile());
    }
};

TEST_F(TemporaryMgrTest, KeepsValuesEncryptedInAnOwnerOnlyFile)
{
    CTemporaryMgr store;
    EXPECT_FALSE(store.GetValue(QStringLiteral("Device/UserName"), QVariant()).isValid());
    EXPECT_EQ(store.GetValue(QStringLiteral("Device/UserName"), QStringLiteral("dflt")).toString(),
              QStringLiteral("dflt"));

    store.SetValue(QStringLiteral("Device/UserName"), QStringLiteral("operator7"));
    store.SetValue(QStringLiteral("Device/Password"), QStringLiteral("S3cret!pass"));
    store.SetValue(QStringLiteral("NVR/Password"), QString::fromUtf8("\xE5\xAF\x86\xE7\xA0\x81"));
    EXPECT_EQ(store.GetValue(QStringLiteral("Device/UserName")).toString(), QStringLiteral("operator7"));
    EXPECT_EQ(store.GetValue(QStringLiteral("Device/Password")).toString(), QStringLiteral("S3cret!pass"));
    EXPECT_EQ(store.GetValue(QStringLiteral("NVR/Password")).toString(), QString::fromUtf8("\xE5\xAF\x86\xE7\xA0\x81"));

    const QByteArray file = ConfigTest::ReadBytes(StoreFile());
    // The searches below would also succeed on an empty file, so there must be content first. It
    // also shows that the values reach the disk while the store is still alive.
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains("operator7"));
    EXPECT_FALSE(file.contains("S3cret"));
    // Masks the group and other bits for reading and writing and compares them with no flags at
    // all, so a single one of them fails the check.
    EXPECT_EQ(QFile::permissions(StoreFile()) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(TemporaryMgrTest, ValueThatDoesNotDecryptReadsAsTheDefault)
{
    {
        // The inner scope matters: the destructor of raw writes the plain value to disk before the
        // store reads it.
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Temporary"), QString());
        raw.setValue(QStringLiteral("NVR/UserName"), QStringLiteral("plain-admin"));
    }
    CTemporaryMgr store;
    EXPECT_EQ(store.GetValue(QStringLiteral("NVR/UserName"), QStringLiteral("dflt")).toString(),
              QStringLiteral("dflt"));
    // Too long for the cipher: not stored, and no older value lingers.
    store.SetValue(QStringLiteral("NVR/UserName"), QStringLiteral("ok"));
    // The earlier value ok must disappear as well; otherwise a failed write would look like a
    // successful read of old data.
    store.SetValue(QStringLiteral("NVR/UserName"), QString(2000, QLatin1Char('x')));
    EXPECT_FALSE(store.GetValue(QStringLiteral("NVR/UserName")).isValid());
}

TEST_F(TemporaryMgrTest, ClearAndTheDestructorEmptyTheStore)
{
    {
        CTemporaryMgr store;
        store.SetValue(QStringLiteral("Device/UserName"), QStringLiteral("a"));
        store.SetValue(QStringLiteral("Other/Key"), QStringLiteral("b"));
        store.Clear();
        EXPECT_FALSE(store.GetValue(QStringLiteral("Device/UserName")).isValid());
        EXPECT_FALSE(store.GetValue(QStringLiteral("Other/Key")).isValid());
        // Written after Clear, so only the destructor at the end of this block can remove it. It
        // also shows that a cleared store can still be used.
        store.SetValue(QStringLiteral("NVR/Password"), QStringLiteral("c"));
    }
    CTemporaryMgr again;
    EXPECT_FALSE(again.GetValue(QStringLiteral("NVR/Password")).isValid());
}

// Run by the next test in a child process: uses the store and ends normally.
TEST(TemporaryMgrChild, DISABLED_StoresAndExits)
{
    // The DISABLED_ prefix keeps this test out of ordinary runs. The variable covers a run with
    // disabled tests switched on, where the fixture's SetUp does not apply and the user's own
    // settings folder would be used.
    if (qEnvironmentVariableIsEmpty("KESTREL_TEMPORARY_CHILD"))
    {
        GTEST_SKIP() << "run by TemporaryMgrTest.WipedAtTheEndOfARunThatUsedIt";
    }
    // Taken as a singleton so that it lives until the program ends, unlike the local stores in the
    // tests above.
    CTemporaryMgr* store = Kestrel::CSingleton<CTemporaryMgr>::Instance();
    store->SetValue(QStringLiteral("Device/UserName"), QStringLiteral("child-user"));
    EXPECT_EQ(store->GetValue(QStringLiteral("Device/UserName")).toString(), QStringLiteral("child-user"));
    // Proves that the entry was on disk during the run; without this, the empty store seen by the
    // parent could mean that nothing was ever written.
    EXPECT_TRUE(ConfigTest::ReadBytes(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Temporary.conf").contains("Device"));
}

TEST_F(TemporaryMgrTest, WipedAtTheEndOfARunThatUsedIt)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KESTREL_TEMPORARY_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), StoreFolder());
    child.setProcessEnvironment(environment);
    // Runs this very executable with a filter that selects the one child test, which also needs
    // the switch for disabled tests.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TemporaryMgrChild.DISABLED_StoresAndExits"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().constData();
    // The file has to remain: a missing one would also show no keys and could not be told from a
    // store that was never used.
    ASSERT_TRUE(QFile::exists(StoreFile()));

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Temporary"), QString());
    EXPECT_TRUE(settings.allKeys().isEmpty());
}
}  // namespace
