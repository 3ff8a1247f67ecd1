#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "AlarmFixture.h"
#include "AlarmMgr.h"
#include "ExceptionMgr.h"
#include "KXNetSDK.h"
#include "Observer.h"
#include "SimDevice.h"
#include "VoiceIntercom.h"

namespace {
using namespace Kestrel;
using namespace alarmtest;
using KestrelTest::WaitFor;

// The talk states the intercom notifies, on whichever thread it notifies them.
class TalkStates : public CObserver
{
public:
    TalkStates() { RegisterWith(Voice()); }
    ~TalkStates() override { UnregisterWith(Voice()); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(Voice()->GetState());
    }
    std::vector<int32_t> States()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    static CVoiceIntercom* Voice() { return CSingleton<CVoiceIntercom>::Instance(); }

private:
    std::mutex m_mutex;
    std::vector<int32_t> m_states;
};

class ExceptionMgrTest : public AlarmFixture
{
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        ASSERT_TRUE(Mgr()->InitExceptionMgr());
    }
    void TearDown() override
    {
        Mgr()->UninitExceptionMgr();
        CSingleton<CAlarmMgr>::Instance()->Clear();
        AlarmFixture::TearDown();
    }
    static CExceptionMgr* Mgr() { return CSingleton<CExceptionMgr>::Instance(); }
};

TEST_F(ExceptionMgrTest, ALostDeviceIsLoggedOutAndItsAlarmChannelClosedFirst)
{
    CHandle<CDeviceGuard> guard = CSingleton<CAlarmMgr>::Instance()->OnGuard(m_dvr);
    ASSERT_FALSE(guard.IsEmpty());
    ASSERT_GE(guard->GetAlarmHandle(), 0);
    ASSERT_TRUE(m_sim.DropConnections("dvr", true, true));
    ASSERT_TRUE(WaitFor([&] { return !m_dvr->IsLogin(); }));
    EXPECT_EQ(m_dvr->GetUserID(), -1);
    EXPECT_EQ(guard->GetAlarmHandle(), -1);
    EXPECT_TRUE(m_nvr->IsLogin()) << "only the lost login is touched";
    ASSERT_TRUE(WaitFor([&] { return Mgr()->GetQueueLength() == 0; }));
    ASSERT_TRUE(m_dvr->Login()) << "a later login brings it back";
    EXPECT_GE(guard->GetAlarmHandle(), 0);
}

TEST_F(ExceptionMgrTest, ALostNVRIsLoggedOut)
{
    ASSERT_TRUE(m_sim.DropConnections("pcnvr", true, true));
    ASSERT_TRUE(WaitFor([&] { return !m_nvr->IsLogin(); }));
    EXPECT_TRUE(m_dvr->IsLogin());
}

TEST_F(ExceptionMgrTest, EntriesAreLookedUpWhenHandledAndUnknownOnesAreDropped)
{
    const int32_t id = m_dvr->GetUserID();
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, id, 0, Mgr());
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, id, 0, Mgr());
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, 123456, 0, Mgr());
    CExceptionMgr::ExceptionCallBack(0x8003, m_nvr->GetUserID(), 0, Mgr());
    // A voice-talk break is handled at once on the calling thread, never queued.
    CExceptionMgr::ExceptionCallBack(EXCEPTION_AUDIOEXCHANGE, m_nvr->GetUserID(), 0, Mgr());
    ASSERT_TRUE(WaitFor([&] { return Mgr()->GetQueueLength() == 0; }));
    EXPECT_FALSE(m_dvr->IsLogin());
    EXPECT_TRUE(m_nvr->IsLogin());
}

// The device breaks off a running talk: the SDK reports it through the manager's registered
// callback, which stops the talk at once (state 3, then 2) without touching the login. A talk
// exception for another login id leaves the talk running.
TEST_F(ExceptionMgrTest, ABrokenTalkIsStoppedThroughTheRegisteredCallback)
{
    CVoiceIntercom* voice = TalkStates::Voice();
    ASSERT_TRUE(voice->StartVoice(m_dvr->GetUserID()));
    TalkStates states;
    CExceptionMgr::ExceptionCallBack(EXCEPTION_AUDIOEXCHANGE, m_nvr->GetUserID(), 0, Mgr());
    EXPECT_TRUE(voice->IsTalking()) << "a talk exception of another login";
    EXPECT_TRUE(states.States().empty());

    m_sim.Find("dvr")->DropVoice();
    EXPECT_TRUE(WaitFor([&] { return states.States().size() >= 2; }));
    EXPECT_FALSE(voice->IsTalking());
    EXPECT_EQ(states.States(), (std::vector<int32_t>{3, 2}));
    EXPECT_TRUE(m_dvr->IsLogin());
    EXPECT_EQ(Mgr()->GetQueueLength(), 0u) << "a talk exception is never queued";
    voice->StopVoice(voice->GetUserID(), false);
}

TEST_F(ExceptionMgrTest, AfterShutDownNothingIsLoggedOut)
{
    Mgr()->UninitExceptionMgr();
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, m_dvr->GetUserID(), 0, Mgr());
    EXPECT_EQ(Mgr()->GetQueueLength(), 1u);
    EXPECT_TRUE(m_dvr->IsLogin());
    ASSERT_TRUE(Mgr()->InitExceptionMgr());
    ASSERT_TRUE(WaitFor([&] { return !m_dvr->IsLogin(); })) << "the queued entry is handled at the next start";
}
}  // namespace
