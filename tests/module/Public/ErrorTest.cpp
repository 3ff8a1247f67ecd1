#include "Error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Singleton.h"

namespace Kestrel {
namespace {
// A sink that records each offer in a shared journal and answers as told.
class RecordingSink : public CErrorImpl
{
public:
    RecordingSink(std::string name, std::vector<std::string>* journal, bool accept = false)
        : m_name(std::move(name)), m_journal(journal), m_accept(accept)
    {
    }
    bool Receive(const CError* error) override
    {
        m_journal->push_back(m_name);
        m_lastKind = error->GetKind();
        if (m_onReceive)
        {
            m_onReceive();
        }
        return m_accept;
    }

    std::string m_name;
    std::vector<std::string>* m_journal;
    bool m_accept;
    int m_lastKind = 0;
    std::function<void()> m_onReceive;
};

class ErrorSinkTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (CErrorImpl* sink : m_registered)
        {
            m_mgr.DelErrorImpl(sink);
        }
    }
    bool Add(CErrorImpl* sink)
    {
        m_registered.push_back(sink);
        return m_mgr.AddErrorImpl(sink);
    }

    CErrorImplMgr m_mgr;
    std::vector<CErrorImpl*> m_registered;
    std::vector<std::string> m_journal;
    CError m_error{3, "statement failed", 11};
};

TEST_F(ErrorSinkTest, NewestSinkIsOfferedFirstAndEverySinkOnce)
{
    RecordingSink a("A", &m_journal), b("B", &m_journal), c("C", &m_journal);
    ASSERT_TRUE(Add(&a));
    ASSERT_TRUE(Add(&b));
    ASSERT_TRUE(Add(&c));
    EXPECT_FALSE(m_mgr.AddErrorImpl(&b));  // already registered
    EXPECT_FALSE(m_mgr.AddErrorImpl(nullptr));

    EXPECT_FALSE(m_mgr.Send(&m_error));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(a.m_lastKind, 3);
}

TEST_F(ErrorSinkTest, SendIsTrueWhenAnySinkAcceptsAndStillOffersTheRest)
{
    RecordingSink older("older", &m_journal, false), taker("taker", &m_journal, true),
        newest("newest", &m_journal, false);
    Add(&older);
    Add(&taker);
    Add(&newest);
    EXPECT_TRUE(m_mgr.Send(&m_error));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"newest", "taker", "older"}));
}

TEST_F(ErrorSinkTest, SendWithoutSinksIsFalse)
{
    EXPECT_FALSE(m_mgr.Send(&m_error));
}

TEST_F(ErrorSinkTest, AsyncRemovalDuringReceiveSkipsTheSinkAndIsPurgedNextSend)
{
    RecordingSink back("back", &m_journal, true), front("front", &m_journal);
    Add(&back);
    Add(&front);
    front.m_onReceive = [&] { m_mgr.DelErrorImplAsyn(&back); };

    EXPECT_FALSE(m_mgr.Send(&m_error));  // the only accepting sink was skipped
    EXPECT_EQ(m_journal, (std::vector<std::string>{"front"}));

    front.m_onReceive = nullptr;
    m_journal.clear();
    m_mgr.Send(&m_error);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"front"}));

    // Purged and the removal list emptied: it can be registered again and is offered again.
    EXPECT_TRUE(m_mgr.AddErrorImpl(&back));
    m_journal.clear();
    EXPECT_TRUE(m_mgr.Send(&m_error));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"back", "front"}));
}

TEST_F(ErrorSinkTest, SinkRemovingItselfAsynchronouslyIsGoneAfterwards)
{
    RecordingSink self("self", &m_journal, true);
    Add(&self);
    self.m_onReceive = [&] { m_mgr.DelErrorImplAsyn(&self); };
    EXPECT_TRUE(m_mgr.Send(&m_error));
    EXPECT_FALSE(m_mgr.Send(&m_error));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"self"}));
}

TEST_F(ErrorSinkTest, RecordingAnUnregisteredSinkChangesNothing)
{
    RecordingSink a("A", &m_journal, true), stranger("stranger", &m_journal, true);
    Add(&a);
    m_mgr.DelErrorImplAsyn(&stranger);
    m_mgr.DelErrorImplAsyn(&stranger);
    EXPECT_TRUE(m_mgr.Send(&m_error));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"A"}));
}

TEST_F(ErrorSinkTest, DelErrorImplRemovesAtOnce)
{
    RecordingSink a("A", &m_journal, true);
    Add(&a);
    m_mgr.DelErrorImpl(&a);
    EXPECT_FALSE(m_mgr.Send(&m_error));
    EXPECT_TRUE(m_journal.empty());
}

TEST_F(ErrorSinkTest, ThrowingSinkReleasesTheLockAndLeavesTheListUsable)
{
    RecordingSink a("A", &m_journal, true), thrower("thrower", &m_journal);
    Add(&a);
    Add(&thrower);
    thrower.m_onReceive = [] { throw std::runtime_error("sink failed"); };
    EXPECT_THROW(m_mgr.Send(&m_error), std::runtime_error);

    // The list lock is free for another thread (the owner could re-enter it anyway).
    RecordingSink late("late", &m_journal, false);
    m_registered.push_back(&late);
    auto added = std::async(std::launch::async, [&] { return m_mgr.AddErrorImpl(&late); });
    ASSERT_EQ(added.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(added.get());

    thrower.m_onReceive = nullptr;
    m_journal.clear();
    EXPECT_TRUE(m_mgr.Send(&m_error));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"late", "thrower", "A"}));
}

TEST(RaiseErrorTest, ThrowsWhenNoSinkTakesItAndReturnsWhenOneDoes)
{
    CError error(4, "missing row", 0);
    try
    {
        RaiseError(error);
        FAIL() << "no sink is registered: RaiseError must throw";
    }
    catch (const CError& thrown)
    {
        EXPECT_EQ(thrown.GetKind(), 4);
        EXPECT_EQ(thrown.GetCode(), 0);
        EXPECT_EQ(thrown.GetMessage(), "missing row");
    }

    std::vector<std::string> journal;
    RecordingSink taker("taker", &journal, true);
    CErrorImplMgr* mgr = CSingleton<CErrorImplMgr>::Instance();
    ASSERT_TRUE(mgr->AddErrorImpl(&taker));
    EXPECT_NO_THROW(RaiseError(error));
    mgr->DelErrorImpl(&taker);
    EXPECT_EQ(journal.size(), 1u);
}

TEST(CErrorTest, KeepsFieldsInConstructionOrderAndCopiesThem)
{
    CError error(3, "disk image malformed", 11);
    CError copy = error;
    EXPECT_EQ(copy.GetKind(), 3);
    EXPECT_EQ(copy.GetCode(), 11);
    EXPECT_EQ(copy.GetMessage(), "disk image malformed");
    EXPECT_STREQ(copy.what(), std::exception().what());  // what() stays the base's
}

TEST(ErrorCodeTest, PacksModuleAndSourceIntoTheHalves)
{
    EXPECT_EQ(CErrorMgr::CreateModuleCode(3, 5), 0x30005u);
    uint64_t code = CErrorMgr::CreateErrorCode(2, 1, 7);
    EXPECT_EQ(code >> 32, 0x20001u);
    EXPECT_EQ(code & 0xFFFFFFFFu, 7u);

    uint64_t full = CErrorMgr::CreateErrorCode(ERROR_MODULE_PREVIEW, ERROR_SOURCE_PLAYKIT, 0xFFFFFFFFu);
    EXPECT_EQ(full >> 32, 0x40005u);
    EXPECT_EQ(full & 0xFFFFFFFFu, 0xFFFFFFFFu);

    uint64_t top = CErrorMgr::CreateErrorCode(ERROR_MODULE_VOICE_TALK, ERROR_SOURCE_OPEN_API, 0x80000000u);
    EXPECT_EQ(top, 0x000A000980000000ull);
}

TEST(ErrorCodeTest, FreshCodesReadZeroAndConstOwnersCanRecord)
{
    CBaseErrorCode base;
    EXPECT_EQ(base.GetLastErrorCode(), 0u);
    base.SetLastErrorCode(CErrorMgr::CreateErrorCode(3, 1, 23));
    EXPECT_EQ(base.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 1, 23));

    const CSimpleErrorCode simple;
    EXPECT_EQ(simple.GetLastErrorSource(), 0u);
    EXPECT_EQ(simple.GetLastErrorNumber(), 0u);
    simple.SetLastErrorCode(ERROR_SOURCE_STREAM_CLIENT, 42);
    EXPECT_EQ(simple.GetLastErrorSource(), 3u);
    EXPECT_EQ(simple.GetLastErrorNumber(), 42u);
}

// Operations of one object fail on several threads at once: every code read is one that was set,
// whole, and a copy carries the code.
TEST(ErrorCodeTest, CodesSetOnSeveralThreadsAreReadWhole)
{
    CBaseErrorCode owner;
    const uint64_t codes[] = {CErrorMgr::CreateErrorCode(3, 1, 0xFFFFFFFFu), CErrorMgr::CreateErrorCode(2, 4, 1)};
    std::atomic<bool> done{false};
    std::vector<std::thread> writers;
    for (const uint64_t code : codes)
    {
        writers.emplace_back([&owner, &done, code] {
            for (int i = 0; i < 20000 && !done.load(); ++i)
            {
                owner.SetLastErrorCode(code);
            }
        });
    }
    int odd = 0;
    for (int i = 0; i < 20000; ++i)
    {
        const uint64_t seen = owner.GetLastErrorCode();
        odd += seen != 0 && seen != codes[0] && seen != codes[1] ? 1 : 0;
    }
    done.store(true);
    for (std::thread& writer : writers)
    {
        writer.join();
    }
    EXPECT_EQ(odd, 0);
    const CBaseErrorCode copy(owner);
    EXPECT_EQ(copy.GetLastErrorCode(), owner.GetLastErrorCode());
    CBaseErrorCode assigned;
    assigned = owner;
    EXPECT_EQ(assigned.GetLastErrorCode(), owner.GetLastErrorCode());
}
}  // namespace
}  // namespace Kestrel
