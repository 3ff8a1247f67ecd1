/*
 * Checks the observer pair: who is called, in what order and how often, and what happens to
 * registrations when either side is copied, assigned or destroyed. RegisterWith links an observer
 * and a subject in both directions, and NotifyObservers then calls Update on the registered
 * observers, newest first. An exception from an observer is held until the rest have been called
 * and then comes out as one CError. The last tests add subjects that carry a state during a
 * notification, including a serial form that keeps notifications from several threads apart.
 */
#include "Observer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Error.h"
#include "ObservableState.h"
#include "TestSupport.h"

namespace Kestrel {
namespace {
// Counts its calls and, if given a journal, writes its name there, which makes the call order of
// several probes visible. The optional action runs last, so a probe that throws has already been
// counted and journaled.
class Probe : public CObserver
{
public:
    Probe(std::string name = "", std::vector<std::string>* journal = nullptr)
        : m_name(std::move(name)), m_journal(journal)
    {
    }
    // Copies take the registrations of the source (CObserver's rules) and start counting at 0.
    Probe(const Probe& other) : CObserver(other), m_name(other.m_name), m_journal(other.m_journal) {}
    // Takes over only the registrations. Name, journal, count and action stay those of the target,
    // so a test can go on counting across the assignment.
    Probe& operator=(const Probe& other)
    {
        CObserver::operator=(other);
        return *this;
    }
    void Update() override
    {
        ++m_calls;
        if (m_journal != nullptr)
        {
            m_journal->push_back(m_name);
        }
        if (m_action)
        {
            m_action();
        }
    }
    std::string m_name;
    std::vector<std::string>* m_journal;
    // Atomic because two threads may notify the same probe at once.
    std::atomic<int> m_calls{0};
    std::function<void()> m_action;
};

TEST(ObserverTest, NotifyWithoutObserversDoesNothing)
{
    CObservable subject;
    EXPECT_NO_THROW(subject.NotifyObservers());
}

TEST(ObserverTest, NewestRegistrationIsCalledFirst)
{
    std::vector<std::string> journal;
    CObservable subject;
    Probe a("A", &journal), b("B", &journal), c("C", &journal);
    a.RegisterWith(&subject);
    b.RegisterWith(&subject);
    c.RegisterWith(&subject);
    subject.NotifyObservers();
    EXPECT_EQ(journal, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(ObserverTest, ThrowingObserverDoesNotStopTheOthersAndKindOneComesAfterWithLocksFree)
{
    std::vector<std::string> journal;
    CObservable subject;
    Probe first("first", &journal), thrower("thrower", &journal), last("last", &journal);
    // Registered in reverse, since the newest is called first: the calls run first, thrower, last.
    // The last probe thus comes after the throwing one and shows that the round went on.
    last.RegisterWith(&subject);
    thrower.RegisterWith(&subject);
    first.RegisterWith(&subject);
    thrower.m_action = [] { throw std::out_of_range("bad index"); };
    try
    {
        subject.NotifyObservers();
        FAIL() << "expected CError";
    }
    catch (const CError& error)
    {
        // The out_of_range and its text are not passed on; the caller gets kind 1, code 0 and a
        // fixed message, whatever the observer threw.
        EXPECT_EQ(error.GetKind(), 1);
        EXPECT_EQ(error.GetCode(), 0);
        EXPECT_EQ(error.GetMessage(), "可观察者通知的时候发生的未知错误");
        // The subject's lock is released: registration (a writer) goes through at once.
        Probe late;
        // Registers from inside the catch block. If the lock were still held while the error
        // travels, this call could not get through.
        late.RegisterWith(&subject);
        EXPECT_TRUE(subject.IsRegisterObserver(&late));
        late.UnregisterWith(&subject);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "thrower", "last"}));
}

TEST(ObserverTest, DoubleRegistrationIsCalledTwiceAndOneUnregisterLeavesOne)
{
    CObservable subject;
    Probe probe;
    probe.RegisterWith(&subject);
    probe.RegisterWith(&subject);
    subject.NotifyObservers();
    // One call for each registration: two in the first round, one more after a single unregister,
    // which makes 3, and none once both are gone.
    EXPECT_EQ(probe.m_calls, 2);
    probe.UnregisterWith(&subject);
    subject.NotifyObservers();
    EXPECT_EQ(probe.m_calls, 3);
    probe.UnregisterWith(&subject);
    probe.UnregisterWith(&subject);  // none left: nothing happens
    subject.NotifyObservers();
    EXPECT_EQ(probe.m_calls, 3);
    EXPECT_FALSE(subject.IsRegisterObserver(&probe));
}

TEST(ObserverTest, DestroyingEitherSideRemovesBothRegistrations)
{
    CObservable keeper;
    Probe probe;
    {
        // Dies before the probe does. The probe must forget it, or its own destructor would later
        // reach into a subject that no longer exists.
        CObservable doomed;
        probe.RegisterWith(&doomed);
        probe.RegisterWith(&keeper);
    }
    // The doomed subject left the observer's list: destroying the observer touches only keeper.
    keeper.NotifyObservers();
    EXPECT_EQ(probe.m_calls, 1);

    CObservable subject;
    {
        Probe doomedProbe;
        doomedProbe.RegisterWith(&subject);
        EXPECT_TRUE(subject.IsRegisterObserver(&doomedProbe));
    }
    EXPECT_NO_THROW(subject.NotifyObservers());
}

TEST(ObserverTest, SubjectDestructorAlsoDropsOneSidedEntries)
{
    Probe probe;
    auto* subject = new CObservable;
    // Enters the probe on the subject's side only, so the probe does not know of this entry.
    // Together with the null entry and the regular one, the subject's destructor has three entries
    // to clear, of which just one has a counterpart in the probe.
    subject->RegisterObserver(&probe);
    subject->RegisterObserver(nullptr);
    probe.RegisterWith(subject);
    delete subject;  // must not loop or touch the probe's list wrongly
    SUCCEED();
}

TEST(ObserverTest, NullSubjectsAndObserversAreIgnored)
{
    Probe probe;
    probe.RegisterWith(nullptr);
    probe.UnregisterWith(nullptr);
    CObservable subject;
    // A null observer must not be called: the notification that follows would otherwise go through
    // a null pointer.
    subject.RegisterObserver(nullptr);
    subject.NotifyObservers();
    EXPECT_EQ(probe.m_calls, 0);
}

TEST(ObserverTest, CopiesFollowTheirRules)
{
    CObservable subject;
    Probe source;
    source.RegisterWith(&subject);
    {
        // The copy joins the subject on its own account and counts from 0, so one notification
        // brings both probes to 1. When the block ends only the copy's registration goes, and the
        // next round raises the source to 2.
        Probe copy(source);  // registered with every subject of the source
        subject.NotifyObservers();
        EXPECT_EQ(copy.m_calls, 1);
        EXPECT_EQ(source.m_calls, 1);
    }
    // The copy's destructor left the subject.
    subject.NotifyObservers();
    EXPECT_EQ(source.m_calls, 2);

    CObservable subjectCopy(subject);  // a copy of a subject has no observers
    subjectCopy.NotifyObservers();
    EXPECT_EQ(source.m_calls, 2);

    Probe target;
    CObservable other;
    target.RegisterWith(&other);
    // Assignment counts as a change of the assigned subject: the target is called once by the
    // assignment itself and a second time by the explicit notification. The source stays
    // registered with subject alone and is not called.
    other = subject;  // notifies the target's observers, changes no registration
    EXPECT_EQ(target.m_calls, 1);
    EXPECT_EQ(source.m_calls, 2);
    other.NotifyObservers();
    EXPECT_EQ(target.m_calls, 2);

    Probe assigned;
    CObservable elsewhere;
    assigned.RegisterWith(&elsewhere);
    // Assignment replaces registrations instead of adding to them, so the notification of
    // elsewhere leaves the count at 0 and the one of subject makes it 1.
    assigned = source;  // leaves elsewhere, joins subject
    elsewhere.NotifyObservers();
    EXPECT_EQ(assigned.m_calls, 0);
    subject.NotifyObservers();
    EXPECT_EQ(assigned.m_calls, 1);
}

TEST(ObserverTest, TwoThreadsNotifyWhileAThirdRegisters)
{
    CObservable subject;
    Probe base;
    base.RegisterWith(&subject);
    const int rounds = 2000;
    std::atomic<bool> go{false};
    auto notifier = [&] {
        while (!go)
        {
            std::this_thread::yield();
        }
        for (int i = 0; i < rounds; ++i)
        {
            subject.NotifyObservers();
        }
    };
    // The probes are created before the threads start, so the registrar spends its time
    // registering and overlaps with the two notifiers as much as possible.
    std::vector<std::unique_ptr<Probe>> added;
    for (int i = 0; i < 200; ++i)
    {
        added.push_back(std::make_unique<Probe>());
    }
    std::thread n1(notifier), n2(notifier);
    std::thread registrar([&] {
        while (!go)
        {
            std::this_thread::yield();
        }
        for (auto& p : added)
        {
            p->RegisterWith(&subject);
        }
        // Takes out the even indexes again, 100 of the 200 probes, while notifications may still
        // be running.
        for (size_t i = 0; i < added.size(); i += 2)
        {
            added[i]->UnregisterWith(&subject);
        }
    });
    go = true;
    n1.join();
    n2.join();
    registrar.join();
    // The base probe was registered throughout, so it must have every call of both threads: 2
    // times 2000 is 4000. The added probes joined at some unknown point, so for them only the
    // change in one further round is checked.
    EXPECT_EQ(base.m_calls, 2 * rounds);
    int before = added[1]->m_calls;
    int evenBefore = added[0]->m_calls;
    subject.NotifyObservers();
    EXPECT_EQ(added[1]->m_calls, before + 1);
    EXPECT_EQ(added[0]->m_calls, evenBefore);
}

enum class DeviceState
{
    None = 0,
    Online = 1,
    Offline = 2,
};

// Carries a channel along with the state. NotifyWith gets one function that sets the channel for
// the observers and one that puts it back to 0, so both values can be read only during the round,
// unless an observer throws.
class DeviceSubject : public CStateObservable<DeviceState>
{
public:
    void NotifyObservers(DeviceState state, int channel)
    {
        NotifyWith(
            state, [&] { m_channel = channel; }, [&] { m_channel = 0; });
    }
    using CStateObservable<DeviceState>::NotifyObservers;
    int m_channel = 0;
};

// Inside Update the notifying subject is known on its own thread: the inner one of nested
// notifications (as a handle's link forwards its object's), the outer one again after it, none
// outside, and another thread's at the same moment is its own.
TEST(ObserverTest, TheNotifyingSubjectIsKnownInsideUpdateOnItsThread)
{
    CObservable outer;
    CObservable inner;
    CObservable other;
    std::vector<const CObservable*> seen;
    // Runs a given function as its Update, so each of the three subjects can get a different step
    // of the nested sequence.
    class Recorder : public CObserver
    {
    public:
        explicit Recorder(std::function<void()> update) : m_update(std::move(update)) {}
        void Update() override { m_update(); }

    private:
        std::function<void()> m_update;
    };
    Recorder atOther([&] { seen.push_back(CObservable::NotifyingSubject()); });
    atOther.RegisterWith(&other);
    Recorder atInner([&] {
        seen.push_back(CObservable::NotifyingSubject());
        // Notifies from a second thread while inner is still notifying on this one. Joining at
        // once means that the vector is written by one thread at a time and needs no lock.
        std::thread([&] { other.NotifyObservers(); }).join();
    });
    atInner.RegisterWith(&inner);
    Recorder atOuter([&] {
        inner.NotifyObservers();
        seen.push_back(CObservable::NotifyingSubject());
    });
    atOuter.RegisterWith(&outer);
    EXPECT_EQ(nullptr, CObservable::NotifyingSubject());
    outer.NotifyObservers();
    // The outer action notifies inner before it records anything, so inner comes first, then other
    // from the second thread, then outer. The last entry shows that the end of the nested round
    // restores outer instead of clearing it.
    EXPECT_EQ((std::vector<const CObservable*>{&inner, &other, &outer}), seen);
    EXPECT_EQ(nullptr, CObservable::NotifyingSubject());
}

TEST(ObservableStateTest, StateIsVisibleOnlyInsideUpdate)
{
    DeviceSubject subject;
    Probe probe;
    DeviceState seen = DeviceState::None;
    int seenChannel = -1;
    // The action reads the subject from inside Update, the only time the values are set. The
    // starting values None and -1 differ from the expected Online and 5, so a call that did not
    // happen would show.
    probe.m_action = [&] {
        seen = subject.GetState();
        seenChannel = subject.m_channel;
    };
    probe.RegisterWith(&subject);
    EXPECT_EQ(subject.GetState(), DeviceState::None);
    subject.NotifyObservers(DeviceState::Online, 5);
    EXPECT_EQ(seen, DeviceState::Online);
    EXPECT_EQ(seenChannel, 5);
    EXPECT_EQ(subject.GetState(), DeviceState::None);
    EXPECT_EQ(subject.m_channel, 0);

    // When an observer threw, the state stays until the next notification.
    probe.m_action = [] { throw 1; };
    // Uses the one-argument form that the using declaration keeps visible in DeviceSubject. What
    // is thrown here is a plain int, and it still comes out as a CError.
    EXPECT_THROW(subject.NotifyObservers(DeviceState::Offline), CError);
    EXPECT_EQ(subject.GetState(), DeviceState::Offline);
}

class SerialSubject : public CSerialStateObservable<int, true>
{
};

TEST(ObservableStateTest, SerialFormKeepsEachNotificationsStateAndThreadAndReleasesOnThrow)
{
    SerialSubject subject;
    Probe probe;
    std::atomic<int> mismatches{0};
    // One value per thread: the action runs on the notifying thread and so compares with the state
    // of that very worker, 1 or 2. A state left by the other worker would count as a mismatch.
    thread_local int expected = 0;
    probe.m_action = [&] {
        if (subject.GetState() != expected || subject.GetNotifyThreadId() != OSAL_Thread_GetSelfId())
        {
            ++mismatches;
        }
    };
    probe.RegisterWith(&subject);
    auto worker = [&](int state) {
        expected = state;
        for (int i = 0; i < 500; ++i)
        {
            subject.NotifyObservers(state);
        }
    };
    std::thread t1(worker, 1), t2(worker, 2);
    t1.join();
    t2.join();
    EXPECT_EQ(mismatches, 0);
    // Between notifications both values rest at zero, so a caller outside a round sees neither the
    // last state nor the last thread.
    EXPECT_EQ(subject.GetState(), 0);
    EXPECT_EQ(subject.GetNotifyThreadId(), 0u);

    probe.m_action = [] { throw std::runtime_error("x"); };
    EXPECT_THROW(subject.NotifyObservers(3), CError);
    // The mutex is free for another thread.
    probe.m_action = nullptr;
    // Done on another thread because a recursive mutex would let its own thread in again even if
    // it were still locked. If the throw had left it locked, the join below would not return.
    std::thread other([&] { subject.NotifyObservers(4); });
    other.join();
    EXPECT_EQ(subject.GetState(), 0);
}
}  // namespace
}  // namespace Kestrel
