// The file copy worker on real files: stops, missing sources, long paths, a file saved onto itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <string>

#include "CopyFileThread.h"
#include "TestSupport.h"

namespace {
constexpr int kWaitMs = 30000;

class CopyFileThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/copy");
        QDir().mkpath(m_root + QStringLiteral("/in"));
        QDir().mkpath(m_root + QStringLiteral("/out"));
    }
    // The cases of a program share its folder: the next one finds no copies of this one.
    void TearDown() override { QDir(m_root).removeRecursively(); }

    // n sources with distinct contents, and their targets.
    void MakeFiles(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            const QString source = m_root + QStringLiteral("/in/f%1.jpg").arg(i);
            KestrelTest::WriteFile(source.toStdString(), std::string(1000 + i * 37, char('a' + i)));
            m_sources.append(source);
            m_targets.append(m_root + QStringLiteral("/out/f%1.jpg").arg(i));
        }
    }

    // Runs the worker; the outcome it reported.
    std::pair<bool, QStringList> Run(CCopyFileThread& worker)
    {
        QSignalSpy spy(&worker, &CCopyFileThread::SendSaveFinish);
        worker.start();
        EXPECT_TRUE(spy.wait(kWaitMs) || spy.count() == 1);
        EXPECT_TRUE(worker.wait(kWaitMs));
        if (spy.count() != 1)
        {
            return {true, {QStringLiteral("no report")}};
        }
        return {spy.at(0).at(0).toBool(), spy.at(0).at(1).toStringList()};
    }

    bool Copied(int i) const
    {
        return QFile::exists(m_targets.at(i)) && KestrelTest::ReadFile(m_targets.at(i).toStdString()) ==
                                                     KestrelTest::ReadFile(m_sources.at(i).toStdString());
    }

    QString m_root;
    QStringList m_sources;
    QStringList m_targets;
};

TEST_F(CopyFileThreadTest, EveryFileIsCopiedByteForByte)
{
    MakeFiles(3);
    CCopyFileThread worker;
    worker.SetFileInfo(m_sources, m_targets, true);
    const auto result = Run(worker);
    EXPECT_TRUE(result.first);
    EXPECT_TRUE(result.second.isEmpty());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(Copied(i)) << i;
    }
}

TEST_F(CopyFileThreadTest, AStopBeforeTheFirstFileListsEverySource)
{
    MakeFiles(3);
    CCopyFileThread worker;
    worker.SetFileInfo(m_sources, m_targets, true);
    worker.OnStopCopyFileThread();
    const auto result = Run(worker);
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, m_sources);
    EXPECT_FALSE(QFile::exists(m_targets.at(0)));
}

TEST_F(CopyFileThreadTest, AMissingFirstSourceIsTheOnlyOneListed)
{
    MakeFiles(3);
    QFile::remove(m_sources.at(0));
    CCopyFileThread worker;
    worker.SetFileInfo(m_sources, m_targets, true);
    const auto result = Run(worker);
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, QStringList{m_sources.at(0)});
    EXPECT_TRUE(Copied(1));
    EXPECT_TRUE(Copied(2));
}

TEST_F(CopyFileThreadTest, AStopDuringTheSecondOfFiveFinishesItAndListsTheRest)
{
    MakeFiles(5);
    CCopyFileThread worker;
    worker.SetFileInfo(m_sources, m_targets, true);
    // The stop comes while the second file is under way (on the worker's thread, as a cancel may).
    QObject::connect(
        &worker, &CCopyFileThread::SignalCopying, &worker,
        [&worker](int index) {
            if (index == 1)
            {
                worker.OnStopCopyFileThread();
            }
        },
        Qt::DirectConnection);
    const auto result = Run(worker);
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, m_sources.mid(2));
    EXPECT_TRUE(Copied(0));
    EXPECT_TRUE(Copied(1));
    EXPECT_FALSE(QFile::exists(m_targets.at(2)));
}

TEST_F(CopyFileThreadTest, APathPastTheLimitFailsWithoutTouchingTheOthers)
{
    MakeFiles(2);
    // A target of 300 bytes: too long for the copy's buffers.
    QString deep = m_root + QStringLiteral("/out/");
    while (deep.toUtf8().size() < 300 - 7)
    {
        deep += QStringLiteral("d");
    }
    m_targets[0] = deep + QStringLiteral("/f0.jpg");
    ASSERT_GE(m_targets[0].toUtf8().size(), 300);
    CCopyFileThread worker;
    worker.SetFileInfo(m_sources, m_targets, true);
    const auto result = Run(worker);
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, QStringList{m_sources.at(0)});
    EXPECT_TRUE(Copied(1));
}

TEST_F(CopyFileThreadTest, ListsOfDifferentLengthsCopyNothingAndFail)
{
    MakeFiles(2);
    CCopyFileThread worker;
    worker.SetFileInfo(m_sources, m_targets.mid(1), true);
    const auto result = Run(worker);
    EXPECT_FALSE(result.first);
    EXPECT_FALSE(QFile::exists(m_targets.at(1)));
}

TEST_F(CopyFileThreadTest, AFileSavedOntoItselfStaysWholeAndExistingTargetsFollowTheOverwriteFlag)
{
    MakeFiles(2);
    const std::string before = KestrelTest::ReadFile(m_sources.at(0).toStdString());
    KestrelTest::WriteFile(m_targets.at(1).toStdString(), "old");
    // The first target names the source through another spelling of its folder.
    const QStringList targets = {m_root + QStringLiteral("/out/../in/f0.jpg"), m_targets.at(1)};
    {
        CCopyFileThread worker;
        worker.SetFileInfo(m_sources, targets, false);
        const auto result = Run(worker);
        EXPECT_FALSE(result.first);
        EXPECT_EQ(result.second, QStringList{m_sources.at(1)}) << "an existing target stays without overwrite";
    }
    EXPECT_EQ(KestrelTest::ReadFile(m_sources.at(0).toStdString()), before);
    EXPECT_EQ(KestrelTest::ReadFile(m_targets.at(1).toStdString()), "old");
    CCopyFileThread worker;
    worker.SetFileInfo(m_sources, targets, true);
    const auto result = Run(worker);
    EXPECT_TRUE(result.first);
    EXPECT_EQ(KestrelTest::ReadFile(m_sources.at(0).toStdString()), before);
    EXPECT_TRUE(Copied(1));
}
}  // namespace
