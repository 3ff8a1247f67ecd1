/*
 * Checks handles that reach an object through a shared link, and the pins that hold the object
 * against deletion. Copies of a handle share one link, so a cut through the owner handle empties
 * them together. The link observes its object and is itself observed: a notification from the
 * camera runs through the link to a Follower, and a cut notifies the Follower as well. The later
 * tests cover deletion through the owner, which cuts first, tells the observers, and lets the
 * object go once the pins on it are gone. Several tests run these steps against other threads, so
 * the counters they share are atomic.
 */
#include "Handle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <thread>
#include <vector>

#include "Error.h"
#include "TestSupport.h"

namespace Kestrel {
namespace {
// The target object of the handles. Its destructor adds one to an optional counter, which lets a
// test tell a cut link from a deleted object. The counter must outlive the camera, so the tests
// declare it before the owner handle.
class Camera : public CObservable
{
public:
    explicit Camera(int id = 0, std::atomic<int>* deleted = nullptr) : m_id(id), m_deleted(deleted) {}
    ~Camera() override
    {
        if (m_deleted != nullptr)
        {
            ++*m_deleted;
        }
    }
    int m_id;
    std::atomic<int>* m_deleted;
};

using CameraHandle = CHandle<Camera>;
using CameraOwnerHandle = CRelinkableHandle<Camera>;

// Follows a camera through a handle, recording what it finds when called.
class Follower : public CObserver
{
public:
    // Registration goes through the member, not the parameter: the member's copy keeps the link
    // alive for as long as this follower is registered with it.
    explicit Follower(const CameraHandle& handle) : m_handle(handle) { RegisterWith(m_handle.GetObservable()); }
    // The body runs before m_handle is destroyed, so the link still exists when the follower
    // leaves it, even if this was its last handle.
    ~Follower() override { UnregisterWith(m_handle.GetObservable()); }
    void Update() override
    {
        // The count and the emptiness are recorded before the action runs, so a call whose action
        // throws is still counted.
        ++m_calls;
        m_sawEmpty = m_handle.IsEmpty();
        if (m_action)
        {
            m_action();
        }
    }
    CameraHandle m_handle;
    // Atomic because a deletion on another thread may call Update while the test thread polls the
    // count.
    std::atomic<int> m_calls{0};
    bool m_sawEmpty = false;
    std::function<void()> m_action;
};

// Upper bound for waits on other threads; a step that does not happen then ends in a failed check
// after ten seconds.
const std::chrono::seconds kDeadline(10);

// Checks the two ways of reaching the object through an empty handle: operator-> with its exact
// message, and CurrentLink with the exception type made for Camera. FAIL returns from this helper
// only, so the calling test goes on.
void ExpectEmptyThrows(const CameraHandle& handle)
{
    EXPECT_TRUE(handle.IsEmpty());
    try
    {
        handle->m_id;
        FAIL() << "operator-> must throw";
    }
    catch (const CHandleException& e)
    {
        EXPECT_STREQ(e.what(), "empty Handle cannot be dereferenced");
    }
    EXPECT_THROW(handle.CurrentLink(), CGeneralHandleException<Camera>);
}

TEST(HandleTest, DefaultHandlesAreEmptyDistinctAndThrow)
{
    CameraHandle a, b;
    ExpectEmptyThrows(a);
    // Two default handles are both empty and still unequal, as identity belongs to the link and
    // not to the object. Exactly that makes the ordering below hold for them, while a copy equals
    // its source and sorts neither before nor after it.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a < b || b < a);
    CameraHandle copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_FALSE(copy < a || a < copy);
}

TEST(HandleTest, LinkedHandleDereferencesAndIdentityIsTheLinks)
{
    Camera camera(7);
    CameraOwnerHandle first(&camera, true), second(&camera, true);
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(first->m_id, 7);
    EXPECT_EQ(first.CurrentLink(), &camera);
    EXPECT_NE(first, second);  // same object, two links

    // The map orders handles by link. Both entries lead to the same camera, yet they stay two
    // keys, and a copy of the first handle finds the first entry instead of adding a third.
    std::map<CameraHandle, int> byHandle;
    byHandle[first] = 1;
    byHandle[second] = 2;
    CameraHandle copyOfFirst = first;
    EXPECT_EQ(byHandle[copyOfFirst], 1);
    EXPECT_EQ(byHandle.size(), 2u);
    // The camera is on the stack, so its links are only cut; UnlinkAndDelete would delete an
    // object that new did not create.
    first.Unlink();
    second.Unlink();
}

TEST(HandleTest, UnlinkEmptiesEveryCopyMadeBeforeOrAfterAndTellsEachObserverOnce)
{
    auto* camera = new Camera(1);
    CameraOwnerHandle owner(camera, true);
    CameraHandle before = owner;
    // Three copies made from a copy, not from the owner: the cut must reach them too, since they
    // share the one link.
    std::vector<CameraHandle> stored(3, before);
    Follower f1(before), f2(owner);

    // Deletion protocol: fetch, unlink, delete.
    Camera* object = owner.CurrentLink();
    // The pointer has to be fetched before this call, because afterwards no handle of the link
    // gives it out. The observers run inside the call and already find their handles empty.
    owner.Unlink();
    EXPECT_EQ(f1.m_calls, 1);
    EXPECT_EQ(f2.m_calls, 1);
    EXPECT_TRUE(f1.m_sawEmpty);
    EXPECT_TRUE(f2.m_sawEmpty);
    // The object still exists at this point; the link no longer observes it.
    camera->NotifyObservers();
    EXPECT_EQ(f1.m_calls, 1);
    delete object;

    // A copy taken after the cut shares the cut link: it is empty, and it equals the owner just as
    // the earlier copies do.
    CameraHandle after = owner;
    ExpectEmptyThrows(before);
    ExpectEmptyThrows(after);
    ExpectEmptyThrows(owner);
    for (const auto& h : stored)
    {
        ExpectEmptyThrows(h);
        EXPECT_EQ(h, owner);
    }

    // A second cut notifies nobody; the protocol's first step throws on a cut handle.
    owner.Unlink();
    EXPECT_EQ(f1.m_calls, 1);
    EXPECT_THROW(owner.CurrentLink(), CHandleException);
}

TEST(HandleTest, ObjectNotificationsAreForwardedThroughTheLink)
{
    Camera camera;
    CameraOwnerHandle owner(&camera, true);
    Follower follower(owner);
    int seenId = -1;
    // The action reads the id through the follower's own handle, so it shows that the object is
    // still reachable while a forwarded notification runs. With m_id set to 12 beforehand, seenId
    // goes from -1 to 12.
    follower.m_action = [&] { seenId = follower.m_handle->m_id; };
    camera.m_id = 12;
    camera.NotifyObservers();
    EXPECT_EQ(follower.m_calls, 1);
    EXPECT_EQ(seenId, 12);
    EXPECT_FALSE(follower.m_sawEmpty);
    // Unlink notifies the follower once more. With the action still set, it would dereference a
    // handle that is empty by then, and Unlink would end in an error.
    follower.m_action = nullptr;
    owner.Unlink();
}

TEST(HandleTest, ThrowingLinkObserverGivesKindOneAfterTheCut)
{
    Camera camera;
    CameraOwnerHandle owner(&camera, true);
    Follower thrower(owner), other(owner);
    thrower.m_action = [] { throw std::runtime_error("observer failed"); };
    try
    {
        // The observer's runtime_error does not come out as such: Unlink reports a CError of kind
        // 1. The cut stands all the same, and the other follower has been told.
        owner.Unlink();
        FAIL() << "expected CError";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetKind(), 1);
    }
    EXPECT_EQ(other.m_calls, 1);
    EXPECT_TRUE(owner.IsEmpty());
}

TEST(HandleTest, SelfAssignmentChangesNothingAndDroppingTheLastHandleUnregistersTheLink)
{
    Camera camera;
    CameraOwnerHandle owner(&camera, true);
    // The owner is the only handle of its link here. An assignment that released the old link
    // before taking the new one would drop the last reference and delete the link.
    owner = owner;
    EXPECT_FALSE(owner.IsEmpty());
    EXPECT_TRUE(
        camera.IsRegisterObserver(static_cast<CObserver*>(static_cast<CameraHandle::CLink*>(owner.GetObservable()))));

    int calls = 0;
    {
        // A second link to the same camera, held by this one handle. The camera now has two links
        // registered, and the checks below concern only the new one.
        CameraHandle extra(&camera, true);
        class Counter : public CObserver
        {
        public:
            explicit Counter(int* calls) : m_count(calls) {}
            void Update() override { ++*m_count; }
            int* m_count;
        } counter(&calls);
        counter.RegisterWith(extra.GetObservable());
        camera.NotifyObservers();
        EXPECT_EQ(calls, 1);
        // Kept as a bare address. After the assignment below the link is gone, and the pointer
        // serves only to be looked up among the camera's observers, not to be dereferenced.
        auto* link = static_cast<CameraHandle::CLink*>(extra.GetObservable());
        EXPECT_TRUE(camera.IsRegisterObserver(link));
        extra = CameraHandle();  // the last handle of that link: the link is deleted and leaves the camera
        EXPECT_FALSE(camera.IsRegisterObserver(link));
        camera.NotifyObservers();
        // The counter was registered with the deleted link, so the camera's second notification no
        // longer has a way to it and the count stays at 1.
        EXPECT_EQ(calls, 1);
    }
    owner.Unlink();
}

TEST(HandleTest, ConcurrentCopiesAssignmentsAndDereferencesDuringUnlink)
{
    auto* camera = new Camera(3);
    CameraOwnerHandle owner(camera, true);
    const CameraHandle source = owner;
    std::atomic<bool> go{false}, cut{false};
    std::atomic<int> derefOk{0}, derefAfterCutOk{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
    {
        threads.emplace_back([&, t] {
            CameraHandle mine;
            while (!go)
            {
                std::this_thread::yield();
            }
            for (int i = 0; i < 3000; ++i)
            {
                // Read before the dereference, so a success counts against the test only if Unlink
                // had already returned by then. A thread that reads false here may see either
                // outcome, because the cut can fall between this line and the dereference.
                bool wasCut = cut.load();
                // Swaps between the shared link and a fresh empty one, so six threads keep taking
                // and dropping references to the same link while it is being cut.
                mine = (i % 2 == 0) ? source : CameraHandle();
                CameraHandle copy(source);
                try
                {
                    int id = copy->m_id;
                    if (id == 3)
                    {
                        ++derefOk;
                    }
                    if (wasCut)
                    {
                        ++derefAfterCutOk;
                    }
                }
                catch (const CHandleException&)
                {
                }
                (void)t;
            }
        });
    }
    go = true;
    std::this_thread::yield();
    owner.Unlink();
    cut = true;
    for (auto& t : threads)
    {
        t.join();
    }
    // A plain dereference does not hold the object, so the camera may be deleted only after the
    // threads using it have been joined.
    delete camera;
    EXPECT_EQ(derefAfterCutOk, 0);
    EXPECT_TRUE(source.IsEmpty());
}
TEST(HandlePinTest, PinsTheLinkedObjectAndIsEmptyForAnEmptyOrCutHandle)
{
    std::atomic<int> deleted{0};
    CameraOwnerHandle owner(new Camera(5, &deleted), true);
    const CameraHandle copy = owner;
    {
        CameraHandle::CPin pin = copy.Pin();
        ASSERT_TRUE(pin);
        EXPECT_FALSE(pin.IsEmpty());
        EXPECT_EQ(pin->m_id, 5);
        EXPECT_EQ(pin.Get(), owner.CurrentLink());
        // Moving hands the pin over: the source becomes empty and the object stays pinned through
        // the new pin until the end of this block.
        CameraHandle::CPin moved(std::move(pin));
        EXPECT_TRUE(pin.IsEmpty());
        EXPECT_EQ((*moved).m_id, 5);
    }
    CameraHandle::CPin none = CameraHandle().Pin();
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Get(), nullptr);
    try
    {
        none->m_id;
        FAIL() << "an empty pin must throw";
    }
    catch (const CHandleException& e)
    {
        EXPECT_STREQ(e.what(), "empty Handle cannot be dereferenced");
    }
    // The pins above ended with their block, so nothing delays the deletion and the count is 1 as
    // soon as the call returns.
    owner.UnlinkAndDelete();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(copy.Pin()) << "no pin starts on a cut link";
    owner.UnlinkAndDelete();
    EXPECT_EQ(deleted, 1) << "a cut link deletes nothing again";
}

TEST(HandlePinTest, DeletionWaitsForAPinOfAnotherThread)
{
    std::atomic<int> deleted{0};
    CameraOwnerHandle owner(new Camera(8, &deleted), true);
    const CameraHandle copy = owner;
    Follower follower(copy);
    // Two signals fix the order: the user thread sets pinned once it holds its pin, and reads the
    // object only after release. The cut and the checks in between therefore run while the pin is
    // held.
    KestrelTest::CFlag pinned, release;
    std::atomic<int> readAfterCut{-1};
    std::thread user([&] {
        CameraHandle::CPin pin = copy.Pin();
        pinned.Set();
        release.WaitFor();
        readAfterCut = pin->m_id;
    });
    ASSERT_TRUE(pinned.WaitFor());
    // std::launch::async gives the deletion a thread of its own. A deferred task would not start
    // here, and the wait for the follower's call would fail.
    std::future<void> deletion = std::async(std::launch::async, [&] { owner.UnlinkAndDelete(); });
    // The cut comes first: handles are empty and the observers told while the object lives on.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return follower.m_calls == 1; }));
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_FALSE(copy.Pin());
    // A wait of zero only asks for the state: timeout means that UnlinkAndDelete has not returned
    // and is still held up by the pin.
    EXPECT_EQ(deletion.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    EXPECT_EQ(deleted, 0);
    release.Set();
    ASSERT_EQ(deletion.wait_for(kDeadline), std::future_status::ready);
    user.join();
    EXPECT_EQ(readAfterCut, 8) << "the pinned object stayed whole";
    EXPECT_EQ(deleted, 1);
}

TEST(HandlePinTest, ADeletingThreadThatPinsTheObjectItselfDeletesItWithItsLastPin)
{
    std::atomic<int> deleted{0};
    CameraOwnerHandle owner(new Camera(9, &deleted), true);
    const CameraHandle copy = owner;
    KestrelTest::CFlag pinned;
    std::atomic<bool> otherSawCut{false};
    // Another thread holds a pin until it sees the cut: the deletion waits for that one only.
    std::thread other([&] {
        CameraHandle::CPin pin = copy.Pin();
        pinned.Set();
        otherSawCut = KestrelTest::WaitFor([&] { return copy.IsEmpty(); }, kDeadline);
    });
    ASSERT_TRUE(pinned.WaitFor());
    {
        CameraHandle::CPin outer = copy.Pin();
        CameraHandle::CPin inner = copy.Pin();
        // This thread holds two pins, so waiting for them here would block it forever. The call
        // returns with the handles cut and the object alive, and the deletion passes to the last
        // of these pins.
        owner.UnlinkAndDelete();
        other.join();
        EXPECT_TRUE(otherSawCut);
        EXPECT_EQ(deleted, 0) << "this thread still uses it";
        EXPECT_EQ(inner->m_id, 9);
        EXPECT_TRUE(copy.IsEmpty());
        {
            // Takes over the inner pin and releases it at the end of the block. Of this thread's
            // two pins one is then left, so the count of deletions is still 0; it becomes 1 when
            // outer ends.
            CameraHandle::CPin dropped(std::move(inner));
        }
        EXPECT_EQ(deleted, 0) << "one pin of this thread is left";
        EXPECT_EQ(outer->m_id, 9);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(HandlePinTest, AnObserverFailureComesOutAfterTheDeletion)
{
    std::atomic<int> deleted{0};
    CameraOwnerHandle owner(new Camera(1, &deleted), true);
    Follower thrower(owner);
    thrower.m_action = [] { throw std::runtime_error("observer failed"); };
    try
    {
        // The failure is held back until the work is done: when the CError arrives, the link is
        // cut and the camera deleted, so the caller has nothing left to clean up.
        owner.UnlinkAndDelete();
        FAIL() << "expected CError";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetKind(), 1);
    }
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(owner.IsEmpty());
}

TEST(HandlePinTest, ConcurrentPinsNeverReachADeletedObject)
{
    std::atomic<int> deleted{0};
    CameraOwnerHandle owner(new Camera(4, &deleted), true);
    const CameraHandle source = owner;
    std::atomic<bool> go{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
    {
        threads.emplace_back([&] {
            while (!go)
            {
                std::this_thread::yield();
            }
            for (int i = 0; i < 3000; ++i)
            {
                CameraHandle copy(source);
                CameraHandle::CPin pin = copy.Pin();
                // An empty pin is a normal result once the link is cut and is skipped. A pin that
                // did start must show the right id and no deletion for as long as it is held.
                if (pin && (pin->m_id != 4 || deleted.load() != 0))
                {
                    ++wrong;
                }
            }
        });
    }
    go = true;
    std::this_thread::yield();
    owner.UnlinkAndDelete();
    // Checked before the threads are joined: the call itself waits for their pins, so the deletion
    // is complete when it returns even though they are still looping.
    EXPECT_EQ(deleted, 1);
    for (auto& t : threads)
    {
        t.join();
    }
    EXPECT_EQ(wrong, 0);
}
}  // namespace
}  // namespace Kestrel
