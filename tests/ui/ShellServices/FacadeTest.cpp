#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QDateTime>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

#include "BusinessInterfaceMgr.h"
#include "Error.h"
#include "EventList.h"
#include "Handle.h"
#include "InformationDlg.h"
#include "Observer.h"
#include "RemoteConfig.h"
#include "RemoteConfigErrors.h"
#include "RemoteConfigMgr.h"
#include "ShellTestSupport.h"
#include "WarningDlg.h"

namespace {
using ShellTest::ShellFixture;

class Facade : public ShellFixture
{
};

// A core object as the member template meets it: a last error of kind and code.
class CFailingObject : public Kestrel::CObservable, public Kestrel::CBaseErrorCode
{
};

QString NoticeText()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

TEST_F(Facade, SentenceIsSubjectActionAndErrorText)
{
    struct Row
    {
        const char* name;
        QString subject;
        QString action;
        QString expected;
    };
    const QString error = QStringLiteral("Error code is 7.(Failed to connect to the device.)");
    const Row rows[] = {
        {"subject_and_action", QStringLiteral("Gate DVR"), QStringLiteral("logins failed."),
         QStringLiteral("Gate DVR logins failed. ") + error},
        {"subject_only", QStringLiteral("Gate DVR"), QString(), QStringLiteral("Gate DVR ") + error},
        {"action_only", QString(), QStringLiteral("logins failed."), QStringLiteral("logins failed. ") + error},
        {"neither_no_leading_blank", QString(), QString(), error},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(m_facade->GetLastErrorInfo(0x10001, 7, row.subject, row.action), row.expected) << row.name;
    }
}

// On the GUI thread the entry is stamped at the call and the notice shows at once, with the
// parent's window as its owner.
TEST_F(Facade, GuiThreadAddsEntryAndShowsNotice)
{
    UseEventList();
    QWidget window;
    window.show();
    const QDateTime before = QDateTime::currentDateTime();
    m_facade->ShowInfoAtRightBottomANDAddEvent(QStringLiteral("Saved."), &window);
    const QDateTime after = QDateTime::currentDateTime();

    const auto entries = m_list.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, QStringLiteral("Saved."));
    EXPECT_GE(entries[0].time, before);
    EXPECT_LE(entries[0].time, after);
    EXPECT_EQ(entries[0].thread, std::this_thread::get_id());
    EXPECT_EQ(NoticeText(), QStringLiteral("Saved."));
    EXPECT_EQ(CInformationDlg::Current()->parentWidget(), &window);
}

// An error with no detail still gives the code sentence, as entry and as notice.
TEST_F(Facade, LastErrorWithoutDetailIsTheCodeSentence)
{
    UseEventList();
    m_facade->ShowLastErrorInfo(0x50000, 12, QString(), QString(), nullptr);
    ASSERT_EQ(m_list.Entries().size(), 1u);
    EXPECT_EQ(m_list.Entries()[0].text, QStringLiteral("Error code is 12."));
    EXPECT_EQ(NoticeText(), QStringLiteral("Error code is 12."));
}

// The member template reads a core object's 64-bit last error, by pointer and by handle.
TEST_F(Facade, MemberTemplateSplitsTheLastError)
{
    UseEventList();
    auto* object = new CFailingObject;
    object->SetLastErrorCode(Kestrel::CErrorMgr::CreateErrorCode(
        Kestrel::ERROR_MODULE_PREVIEW, Kestrel::ERROR_SOURCE_LOCAL_STORE, static_cast<uint32_t>(-10)));
    Kestrel::CRelinkableHandle<CFailingObject> owner(object, true);
    Kestrel::CHandle<CFailingObject> handle = owner;
    m_facade->ShowLastErrorInfo(object, QStringLiteral("Camera 1"), QString(), nullptr);
    object->SetLastErrorCode(Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_INFO_MGR, 0, 0x10101));
    m_facade->ShowLastErrorInfo(handle, QString(), QStringLiteral("logins failed."), nullptr);
    const auto entries = m_list.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, QStringLiteral("Camera 1 Error code is 4294967286.The disk is full."));
    EXPECT_EQ(entries[1].text, QStringLiteral("logins failed. Error code is 65793.Device not logged in."));
    owner.UnlinkAndDelete();
}

// Empty texts reach neither the event list nor a notice.
TEST_F(Facade, EmptyTextsAreDropped)
{
    UseEventList();
    QWidget window;
    m_facade->ShowEventInformation(QString());
    m_facade->ShowInfoAtRightBottomANDAddEvent(QString(), &window);
    m_facade->ShowInformationAtScreenRightBottom(QString(), &window, false);
    m_facade->ShowInformationAtScreenRightBottom(QString(), &window, true);
    m_facade->ShowSnapshotAtScreenRightBottom(QString(), &window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_list.Entries().empty());
    EXPECT_EQ(CInformationDlg::Current(), nullptr);
    EXPECT_EQ(CSnapshotInfoWnd::Current(), nullptr);
}

// The notice-only operations add no entry; the snapshot notice carries the path; hiding hides.
TEST_F(Facade, NoticesWithoutEntries)
{
    UseEventList();
    m_facade->ShowInformationAtScreenRightBottom(QStringLiteral("/tmp/clips/a.mp4"), nullptr, true);
    ASSERT_NE(CInformationDlg::Current(), nullptr);
    EXPECT_TRUE(CInformationDlg::Current()->ShownHtml().contains(QStringLiteral("href=")));
    m_facade->ShowSnapshotAtScreenRightBottom(QStringLiteral("/tmp/pictures/b.jpg"), nullptr);
    ASSERT_NE(CSnapshotInfoWnd::Current(), nullptr);
    EXPECT_EQ(CSnapshotInfoWnd::Current()->GetFilePath(), QStringLiteral("/tmp/pictures/b.jpg"));
    EXPECT_TRUE(m_list.Entries().empty());
    m_facade->HideInformation();
    EXPECT_FALSE(CInformationDlg::Current()->isVisible());
}

// Without an event list (before the model registry, and at shut-down) the entry goes nowhere and
// the notice still shows.
TEST_F(Facade, WithoutEventListOnlyTheNoticeShows)
{
    m_facade->ShowInfoAtRightBottomANDAddEvent(QStringLiteral("Saved."), nullptr);
    EXPECT_EQ(NoticeText(), QStringLiteral("Saved."));
    qKestrel::SetEventListLookup([]() -> qKestrel::IEventList* { return nullptr; });
    m_facade->ShowLastErrorInfo(0, 3, QString(), QString(), nullptr);
    EXPECT_EQ(NoticeText(), QStringLiteral("Error code is 3."));
    EXPECT_FALSE(qKestrel::AddToEventList(QStringLiteral("x"), QDateTime::currentDateTime()));
}

// From a worker the entry is added in the worker's thread before the call returns, and the notice
// comes later through the GUI thread's event queue.
TEST_F(Facade, WorkerThreadQueuesTheNotice)
{
    UseEventList();
    QWidget window;
    window.show();
    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        m_facade->ShowLastErrorInfo(0x40000, 5, QStringLiteral("Camera 2"), QString(), &window);
    });
    thread.join();
    // The GUI thread has not run its event loop since: nothing is shown yet.
    EXPECT_EQ(CInformationDlg::Current(), nullptr);
    const auto entries = m_list.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].thread, worker);
    EXPECT_EQ(entries[0].text, QStringLiteral("Camera 2 Error code is 5.This window has been previewing."));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return NoticeText() == entries[0].text; }));
    EXPECT_EQ(CInformationDlg::Current()->parentWidget(), &window);
}

// A parent that is gone when the queued notice arrives: the notice has no parent.
TEST_F(Facade, WorkerThreadParentGoneBeforeTheNotice)
{
    auto window = std::make_unique<QWidget>();
    std::thread thread([&] { m_facade->ShowInformationAtScreenRightBottom(QStringLiteral("Done."), window.get()); });
    thread.join();
    window.reset();
    ASSERT_TRUE(ShellTest::WaitFor([&] { return NoticeText() == QStringLiteral("Done."); }));
    EXPECT_EQ(CInformationDlg::Current()->parentWidget(), nullptr);
}

// Closes the next modal box from the event loop and records that it did.
class CBoxCloser : public QObject
{
public:
    CBoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (box != nullptr)
            {
                m_text = box->findChild<QLabel*>(QStringLiteral("m_pInfoLabel")) != nullptr
                             ? box->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text()
                             : QString();
                m_closed = true;
                box->close();
            }
        });
        m_timer.start(10);
    }
    std::atomic<bool> m_closed{false};
    QString m_text;

private:
    QTimer m_timer;
};

// On the GUI thread the box runs modally: the call returns only after it was closed.
TEST_F(Facade, MessageBoxBlocksOnTheGuiThread)
{
    CBoxCloser closer;
    m_facade->ShowMessageInfo(QStringLiteral("Information"), QStringLiteral("Saved."), nullptr);
    EXPECT_TRUE(closer.m_closed);
    EXPECT_EQ(closer.m_text, QStringLiteral("Saved."));
}

// From a worker the call returns at once; the box runs later on the GUI thread.
TEST_F(Facade, MessageBoxFromWorkerDoesNotWait)
{
    std::atomic<int> answered{0};
    std::thread::id answerThread;
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        EXPECT_EQ(title, QStringLiteral("Information"));
        EXPECT_EQ(text, QStringLiteral("Disk full."));
        EXPECT_FALSE(question);
        answerThread = std::this_thread::get_id();
        ++answered;
        return 0;
    });
    std::thread thread(
        [&] { m_facade->ShowMessageInfo(QStringLiteral("Information"), QStringLiteral("Disk full."), nullptr); });
    thread.join();
    EXPECT_EQ(answered.load(), 0);
    ASSERT_TRUE(ShellTest::WaitFor([&] { return answered.load() == 1; }));
    EXPECT_EQ(answerThread, std::this_thread::get_id());
}

// Once the lookup is replaced, no entry reaches the old list, even from threads adding meanwhile.
TEST_F(Facade, ClearedLookupSendsNothingToTheOldList)
{
    UseEventList();
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::thread thread([&] {
        while (!stop)
        {
            m_facade->ShowEventInformation(QStringLiteral("tick"));
            ++calls;
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() > 100; }, 30000));
    qKestrel::SetEventListLookup({});
    const size_t seen = m_list.Entries().size();
    const int target = calls.load() + 100;
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() > target; }, 30000));
    stop = true;
    thread.join();
    EXPECT_EQ(m_list.Entries().size(), seen);
}
}  // namespace

namespace {
// The remote-configuration front shows the panel library's failures through the facade: the code
// sentence as entry and notice, owned by the failing call's window; once the facade is gone, nothing.
TEST_F(Facade, RemoteConfigFailuresReachTheFacade)
{
    UseEventList();
    auto* panels = Kestrel::CSingleton<Kestrel::CRemoteConfigMgr>::Instance();
    ASSERT_FALSE(panels->IsInit());
    qKestrel::InstallRemoteConfigErrorReporter(m_facade.get());
    QWidget window;
    window.show();

    EXPECT_FALSE(panels->SetDefaultPath("relative/folder"));
    EXPECT_EQ(NoticeText(), QStringLiteral("Error code is %1.").arg(AB_REM_PATH_ERROR));
    EXPECT_FALSE(panels->ShowEncodeDeviceRemoteConfig(1, "admin", static_cast<uint64_t>(window.winId()), &window));
    EXPECT_EQ(NoticeText(), QStringLiteral("Error code is %1.").arg(AB_REM_NOT_INIT));
    EXPECT_EQ(CInformationDlg::Current()->parentWidget(), &window);
    const auto entries = m_list.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, QStringLiteral("Error code is %1.").arg(AB_REM_PATH_ERROR));

    CInformationDlg::Current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    EXPECT_FALSE(panels->SetDefaultPath("relative/folder"));
    QCoreApplication::processEvents();
    EXPECT_EQ(CInformationDlg::Current(), nullptr);
    EXPECT_EQ(m_list.Entries().size(), 2u);
    panels->SetErrorReporter({});
}
}  // namespace
