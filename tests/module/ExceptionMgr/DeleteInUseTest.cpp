// A device or an NVR deleted while another thread is inside a call on it that waits for the device
// (the emulated device made silent): the deletion and lookups of the manager answer meanwhile, and
// the object goes only once that call has ended.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "AlarmFixture.h"
#include "AlarmMgr.h"
#include "ExceptionMgr.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"

namespace {
using namespace Kestrel;
using namespace alarmtest;
using KestrelTest::WaitFor;

const std::chrono::milliseconds kDeadline(15000);

// The states a subject notifies, read inside Update.
class CStateTrail : public CObserver
{
public:
    explicit CStateTrail(std::function<int32_t()> state) : m_state(std::move(state)) {}
    ~CStateTrail() override
    {
        for (CObservable* subject : m_subjects)
        {
            UnregisterWith(subject);
        }
    }
    void Follow(CObservable* subject)
    {
        m_subjects.push_back(subject);
        RegisterWith(subject);
    }
    void Update() override
    {
        const int32_t state = m_state();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(state);
    }
    bool Saw(int32_t state)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int32_t seen : m_states)
        {
            if (seen == state)
            {
                return true;
            }
        }
        return false;
    }

private:
    std::function<int32_t()> m_state;
    std::vector<CObservable*> m_subjects;
    std::mutex m_mutex;
    std::vector<int32_t> m_states;
};

struct InUseCase
{
    const char* name;
    bool nvr;
};

void PrintTo(const InUseCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeleteInUseTest : public AlarmFixture, public ::testing::WithParamInterface<InUseCase>
{
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        // No keep-alives, and requests wait as long as the test keeps the device silent.
        kxsdk::SetTimingForTest(60000, 120000, 120000);
        m_dvr->Logout();
        ASSERT_TRUE(m_dvr->Login());
        m_nvr->Logout();
        ASSERT_TRUE(m_nvr->Login());
        ASSERT_TRUE(Exceptions()->InitExceptionMgr());
    }
    void TearDown() override
    {
        m_sim.SetSilent(Sim(), false);
        Exceptions()->UninitExceptionMgr();
        CSingleton<CAlarmMgr>::Instance()->Clear();
        AlarmFixture::TearDown();
    }

    static CExceptionMgr* Exceptions() { return CSingleton<CExceptionMgr>::Instance(); }

    // The device or the NVR of the row.
    bool IsNVR() const { return GetParam().nvr; }
    const char* Sim() const { return IsNVR() ? "pcnvr" : "dvr"; }
    int32_t UserId() { return IsNVR() ? m_nvr->GetUserID() : m_dvr->GetUserID(); }
    uint32_t Key() { return IsNVR() ? NVRKey() : DeviceKey(); }
    bool HandleIsEmpty() const { return IsNVR() ? m_nvr.IsEmpty() : m_dvr.IsEmpty(); }
    CObservable* Object() { return IsNVR() ? static_cast<CObservable*>(m_nvr.CurrentLink()) : m_dvr.CurrentLink(); }
    int32_t LogoutEnd() const
    {
        return IsNVR() ? int32_t(CObservableNVR::STATE_LOGOUT) : int32_t(CObservableDevice::STATE_LOGOUT);
    }
    // The state the object notifies; only called while it notifies.
    std::function<int32_t()> StateOf(CObservable* object) const
    {
        if (IsNVR())
        {
            return [object] { return static_cast<CNVR*>(object)->GetState(); };
        }
        return [object] { return static_cast<CDevice*>(object)->GetState(); };
    }
    void Delete()
    {
        if (IsNVR())
        {
            NVRs()->Delete(m_nvr);
        }
        else
        {
            Devices()->Delete(m_dvr);
        }
    }
    bool Listed(uint32_t key)
    {
        return IsNVR() ? !NVRs()->FindNVR(key).IsEmpty() : !Devices()->FindDevice(key).IsEmpty();
    }
    // Arms the object; its guard's alarm handle through the function.
    std::function<int32_t()> Arm()
    {
        if (IsNVR())
        {
            CHandle<CNVRGuard> guard = CSingleton<CAlarmMgr>::Instance()->OnGuard(m_nvr);
            return [guard] { return guard.IsEmpty() ? -2 : guard->GetAlarmHandle(); };
        }
        CHandle<CDeviceGuard> guard = CSingleton<CAlarmMgr>::Instance()->OnGuard(m_dvr);
        return [guard] { return guard.IsEmpty() ? -2 : guard->GetAlarmHandle(); };
    }
    bool CheckTime()
    {
        if (IsNVR())
        {
            return NVRs()->CheckTimeAll();
        }
        std::vector<tagDeviceData> succeeded;
        std::vector<tagDeviceData> failed;
        return Devices()->CheckTimeAll(succeeded, failed) && succeeded.size() == 1;
    }

    size_t PendingDeletions() { return IsNVR() ? NVRs()->PendingDeletions() : Devices()->PendingDeletions(); }

    // Deletes the object while user's one request waits for the silent device: the deletion and the
    // lookup answer at once, and the object goes once the device speaks again.
    void DeleteWhileARequestWaits(int32_t user)
    {
        const uint32_t key = Key();
        ASSERT_TRUE(WaitFor([&] { return kxsdk::PendingCallsForTest(user) == 1; }, kDeadline));
        std::future<void> deletion = std::async(std::launch::async, [this] { Delete(); });
        std::future<bool> lookup =
            std::async(std::launch::async, [&] { return WaitFor([&] { return !Listed(key); }, kDeadline); });
        const bool answered = lookup.wait_for(kDeadline) == std::future_status::ready;
        EXPECT_TRUE(answered) << "a lookup waited for the request on the silent device";
        EXPECT_TRUE(WaitFor([&] { return HandleIsEmpty(); }, kDeadline)) << "every handle is cut at once";
        ASSERT_EQ(deletion.wait_for(kDeadline), std::future_status::ready) << "the deletion waited for the call";
        deletion.get();
        EXPECT_EQ(PendingDeletions(), 1u) << "the object went while a call on it was in flight";
        EXPECT_EQ(kxsdk::PendingCallsForTest(user), 1u);
        ASSERT_TRUE(m_sim.SetSilent(Sim(), false));
        EXPECT_TRUE(WaitFor([&] { return PendingDeletions() == 0; }, kDeadline));
        if (answered)
        {
            EXPECT_TRUE(lookup.get()) << "the object left the list";
        }
    }
};

TEST_P(DeleteInUseTest, DeletingAnArmedObjectWaitsForItsLogoutInTheDisarm)
{
    const std::function<int32_t()> alarmHandle = Arm();
    ASSERT_GE(alarmHandle(), 0);
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions(Sim()) == 1; }));
    CObservable* object = Object();
    // Follows the object itself, past the cut of its handles.
    CStateTrail trail(StateOf(object));
    trail.Follow(object);
    const int32_t user = UserId();
    ASSERT_TRUE(m_sim.SetSilent(Sim(), true));
    // The lost exchange: the manager's thread logs the object out, and its guard disarms first.
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, user, 0, Exceptions());
    DeleteWhileARequestWaits(user);
    EXPECT_TRUE(trail.Saw(LogoutEnd())) << "the logout in flight ran to its end on a whole object";
    EXPECT_EQ(alarmHandle(), -1);
    EXPECT_TRUE(WaitFor([&] { return Exceptions()->GetQueueLength() == 0; }));
    EXPECT_TRUE(WaitFor([&] { return m_sim.ArmedSessions(Sim()) == 0; })) << "the device heard the disarm";
}

TEST_P(DeleteInUseTest, ClockSettingOfAllHoldsOffTheDeletionButNoLookup)
{
    const int32_t user = UserId();
    ASSERT_TRUE(m_sim.SetSilent(Sim(), true));
    std::future<bool> setting = std::async(std::launch::async, [this] { return CheckTime(); });
    DeleteWhileARequestWaits(user);
    ASSERT_EQ(setting.wait_for(kDeadline), std::future_status::ready);
    EXPECT_TRUE(setting.get()) << "the clock of the deleted object was set before it went";
}

INSTANTIATE_TEST_SUITE_P(Objects, DeleteInUseTest,
                         ::testing::Values(InUseCase{"device", false}, InUseCase{"nvr", true}),
                         [](const ::testing::TestParamInfo<InUseCase>& info) { return std::string(info.param.name); });
}  // namespace
