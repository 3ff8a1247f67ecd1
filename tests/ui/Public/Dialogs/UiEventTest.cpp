/*
 * Tests the value events that carry state from worker threads to the GUI thread, building up from
 * their parts. The role-keyed data list inside the custom event comes first, then the defaults,
 * registration and cloning of the event types, since queued delivery depends on a type that can be
 * copied. The delivery cases emit or post from a std::thread and wait until the receiver has
 * recorded the result on the GUI thread. The device cases add an observer that builds its event
 * during the notification, because an event built outside one carries state zero.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>

#include <cstring>
#include <memory>
#include <thread>

#include "DbTestSupport.h"
#include "DialogTestSupport.h"
#include "EventProbe.h"
#include "Observer.h"
#include "UiEvent.h"

namespace {
using DialogTest::WaitFor;
using qKestrel::CCustomEvent;
using qKestrel::CDeviceEvent;
using qKestrel::CStreamDownloaderEvent;
using qKestrel::CStreamPlayerEvent;

// ---- role-keyed data ----

struct SetDataCase
{
    const char* name;
    std::vector<std::pair<QVariant, int>> sets;  // (value, role) in order
    // Compared as a whole sequence, so a record that moved fails the case just as a missing one
    // does.
    std::vector<int> roles;                      // roles left, in order
    int probeRole;
    // An invalid QVariant is expected both for a role that has no record and for one whose record
    // holds an invalid value.
    QVariant expected;  // GetData(probeRole)
};

void PrintTo(const SetDataCase& c, std::ostream* out)
{
    *out << c.name;
}

class UserDataSetData : public testing::TestWithParam<SetDataCase>
{
};

TEST_P(UserDataSetData, KeepsOneRecordPerRoleInFirstSetOrder)
{
    const SetDataCase& c = GetParam();
    CUserDataInterface data;
    for (const auto& [value, role] : c.sets)
    {
        data.SetData(value, role);
    }
    std::vector<int> roles;
    for (const CUserData& record : data.Records())
    {
        roles.push_back(record.role);
    }
    EXPECT_EQ(roles, c.roles);
    const QVariant got = data.GetData(c.probeRole);
    // QVariant equality can hold across numeric types, as with int 5 and double 5.0, so the type
    // is compared on its own.
    EXPECT_EQ(got.metaType(), c.expected.metaType());
    EXPECT_EQ(got, c.expected);
}

// In the second case role 34 gets 1, role 32 gets 2, and then 3 overwrites the record of role 34
// in place, so the order stays 34, 32. An invalid value works in two ways: it adds a record for an
// absent role but removes the record of a present one. Text "5" followed by int 5 must end as the
// int, so a value that merely reads the same does not count as unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rules, UserDataSetData,
    testing::Values(
        SetDataCase{"empty_list_reads_invalid", {}, {}, 32, QVariant()},
        SetDataCase{"roles_kept_in_first_set_order",
                    {{QVariant(1), 34}, {QVariant(2), 32}, {QVariant(3), 34}},
                    {34, 32},
                    34,
                    QVariant(3)},
        SetDataCase{"invalid_on_absent_role_is_appended", {{QVariant(), 33}}, {33}, 33, QVariant()},
        SetDataCase{"invalid_on_present_role_removes_it",
                    {{QVariant(QStringLiteral("a")), 32}, {QVariant(7), 33}, {QVariant(), 32}},
                    {33},
                    32,
                    QVariant()},
        SetDataCase{"equal_value_of_other_type_replaces",
                    {{QVariant(QStringLiteral("5")), 32}, {QVariant(5), 32}},
                    {32},
                    32,
                    QVariant(5)},
        SetDataCase{"equal_value_of_same_type_keeps", {{QVariant(5), 32}, {QVariant(5), 32}}, {32}, 32, QVariant(5)}),
    [](const testing::TestParamInfo<SetDataCase>& info) { return std::string(info.param.name); });

TEST(UserData, CopiesAreIndependentAndTravelInAVariantList)
{
    CUserDataInterface a;
    a.SetData(QStringLiteral("x"), 32);
    CUserDataInterface b = a;
    // If the copy shared its records with the source, this write would show up in a.
    b.SetData(QStringLiteral("y"), 32);
    EXPECT_EQ(a.GetData(32).toString(), QStringLiteral("x"));

    CCustomEvent probe;  // registers the list type
    ASSERT_TRUE(QMetaType::fromName("QList<CUserDataInterface>").isValid());
    const QVariant list = QVariant::fromValue(QList<CUserDataInterface>{a, b});
    EXPECT_STREQ(list.typeName(), "QList<CUserDataInterface>");
    const auto back = list.value<QList<CUserDataInterface>>();
    // Asserted rather than expected, because the next line indexes the second element.
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].GetData(32).toString(), QStringLiteral("y"));
}

// ---- event values ----

TEST(UiEventValues, DefaultsAreTheDocumentedOnes)
{
    CCustomEvent custom;
    EXPECT_EQ(custom.type(), QEvent::User);
    EXPECT_TRUE(custom.m_data.Records().empty());
    // The number is the Qt event type itself. QEvent::User is 1000, so 1103 lies in the range left
    // to applications.
    EXPECT_EQ(CCustomEvent(1103).type(), static_cast<QEvent::Type>(1103));

    CDeviceEvent device;
    EXPECT_EQ(device.type(), QEvent::User);
    EXPECT_EQ(device.m_uState, 0u);
    EXPECT_TRUE(device.m_handle.IsEmpty());

    CStreamPlayerEvent player;
    EXPECT_EQ(player.m_uState, 0u);
    // Minus one as uint32_t is 4294967295, which keeps an unset value apart from a real 0. The
    // same marker is used for the LSH fields and the second value below, while the signed file
    // indexes use plain -1.
    EXPECT_EQ(player.m_uValue, static_cast<uint32_t>(-1));

    CStreamDownloaderEvent downloader;
    EXPECT_EQ(downloader.m_uState, 0u);
    EXPECT_EQ(downloader.m_nCurFileIndex, -1);
    EXPECT_EQ(downloader.m_nPreFileIndex, -1);
    EXPECT_EQ(downloader.m_struDownloadData.LSH, static_cast<uint32_t>(-1));
    EXPECT_EQ(downloader.m_struDownloadData.StreamLSH, static_cast<uint32_t>(-1));
    EXPECT_EQ(downloader.m_struDownloadData.FileSize, 0u);

    qKestrel::CPlaybackRemoteEvent remote;
    EXPECT_EQ(remote.type(), QEvent::User);
    EXPECT_EQ(remote.m_uState, 0u);
    EXPECT_EQ(remote.m_nCurFileIndex, -1);
    EXPECT_EQ(remote.m_nPreFileIndex, -1);
    EXPECT_EQ(remote.m_uSecondValue, static_cast<uint32_t>(-1));
    EXPECT_EQ(remote.m_struClipData.LSH, static_cast<uint32_t>(-1));
    EXPECT_TRUE(remote.m_hStream.IsEmpty());
}

TEST(UiEventValues, GroupAndEntryEventsOfEmptyHandlesCarryStateZero)
{
    qKestrel::CGroupEvent group{Kestrel::CHandle<Kestrel::CGroup>()};
    EXPECT_EQ(group.m_uState, 0u);
    EXPECT_TRUE(group.m_handle.IsEmpty());
    qKestrel::CStreamEvent entry{Kestrel::CHandle<Kestrel::CStream>()};
    EXPECT_EQ(entry.m_uState, 0u);
    EXPECT_TRUE(entry.m_handle.IsEmpty());
    // The caller owns what clone returns. The dynamic_cast shows that the copy kept its class and
    // was not cut down to the QEvent base.
    std::unique_ptr<QEvent> copy(entry.clone());
    EXPECT_NE(dynamic_cast<qKestrel::CStreamEvent*>(copy.get()), nullptr);
}

TEST(UiEventValues, RegisteredUnderTheirReferenceNamesWithCopyAndDefaultConstruction)
{
    // Has to run before the lookups, since fromName gives an invalid type for a name that was not
    // registered.
    qKestrel::RegisterUiEventTypes();
    for (const char* name : {"CCustomEvent&", "CDeviceEvent&", "CGroupEvent&", "CStreamEvent&", "CStreamPlayerEvent&",
                             "CStreamDownloaderEvent&", "CPlaybackRemoteEvent&"})
    {
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
    }
    // The name with the ampersand is an alias for the value type and not a reference type: both
    // lead to one id, so create and destroy work on whole event objects.
    EXPECT_EQ(QMetaType::fromName("CCustomEvent&").id(), QMetaType::fromType<CCustomEvent>().id());
    // Registering again keeps the first id.
    EXPECT_EQ(qRegisterMetaType<CCustomEvent>("CCustomEvent&"), QMetaType::fromType<CCustomEvent>().id());

    const QMetaType downloaderType = QMetaType::fromName("CStreamDownloaderEvent&");
    CStreamDownloaderEvent source;
    source.m_uState = 4;
    source.m_nCurFileIndex = 2;
    std::strcpy(source.m_struDownloadData.FileName, "clip.mp4");
    // With a source pointer create copy-constructs, as a queued connection does for its arguments;
    // without one, as further down, it default-constructs. In both cases the caller owns the
    // memory and gives it back through destroy of the same type.
    void* copy = downloaderType.create(&source);
    EXPECT_EQ(static_cast<CStreamDownloaderEvent*>(copy)->m_uState, 4u);
    EXPECT_EQ(static_cast<CStreamDownloaderEvent*>(copy)->m_nCurFileIndex, 2);
    EXPECT_STREQ(static_cast<CStreamDownloaderEvent*>(copy)->m_struDownloadData.FileName, "clip.mp4");
    downloaderType.destroy(copy);
    void* fresh = downloaderType.create();
    // -1 is the constructor's default, so this tells a constructed event from memory that was only
    // zeroed.
    EXPECT_EQ(static_cast<CStreamDownloaderEvent*>(fresh)->m_nPreFileIndex, -1);
    downloaderType.destroy(fresh);

    const QMetaType remoteType = QMetaType::fromName("CPlaybackRemoteEvent&");
    qKestrel::CPlaybackRemoteEvent remote;
    remote.m_uState = 24;
    remote.m_uNotifyValue = 3;
    remote.m_nTotalDownloadPos = 40;
    std::strcpy(remote.m_struClipData.FileName, "cut.mp4");
    // The fields set above differ from their defaults where those are checked, so a copy that only
    // default-constructs would fail here.
    void* remoteCopy = remoteType.create(&remote);
    const auto* copied = static_cast<qKestrel::CPlaybackRemoteEvent*>(remoteCopy);
    EXPECT_EQ(copied->m_uState, 24u);
    EXPECT_EQ(copied->m_uNotifyValue, 3u);
    EXPECT_EQ(copied->m_nTotalDownloadPos, 40);
    EXPECT_STREQ(copied->m_struClipData.FileName, "cut.mp4");
    remoteType.destroy(remoteCopy);
}

TEST(UiEventValues, CloneKeepsTheWholeValue)
{
    CCustomEvent custom(1106);
    custom.SetData(7u, 33);
    std::unique_ptr<QEvent> clone(custom.clone());
    // The type is asserted before the cast below, because static_cast checks nothing at run time.
    ASSERT_EQ(clone->type(), static_cast<QEvent::Type>(1106));
    EXPECT_EQ(static_cast<CCustomEvent*>(clone.get())->GetData(33).toUInt(), 7u);
}

// ---- delivery from a worker thread ----

class UiEventDelivery : public DialogTest::DialogFixture
{
protected:
    // Emitter and receiver are created on the thread that runs the test. A queued slot runs on the
    // receiver's thread, so it ends up there whichever thread emits.
    CEventEmitter m_emitter;
    CEventReceiver m_receiver;
};

TEST_F(UiEventDelivery, QueuedSignalsArriveOnTheGuiThreadWithCopiedValues)
{
    QObject::connect(&m_emitter, &CEventEmitter::SignalCustomEvent, &m_receiver, &CEventReceiver::OnCustomEvent,
                     Qt::QueuedConnection);
    QObject::connect(&m_emitter, &CEventEmitter::SignalStreamPlayerEvent, &m_receiver,
                     &CEventReceiver::OnStreamPlayerEvent, Qt::QueuedConnection);
    QObject::connect(&m_emitter, &CEventEmitter::SignalStreamDownloaderEvent, &m_receiver,
                     &CEventReceiver::OnStreamDownloaderEvent, Qt::QueuedConnection);
    // The events are locals of the worker and are gone before any slot runs, so the receiver can
    // only see the copies made at each emit.
    std::thread worker([this] {
        CCustomEvent custom(1100);
        custom.SetData(QStringLiteral("rate"), 33);
        custom.SetData(QStringLiteral("12 Mbps"), 34);
        emit m_emitter.SignalCustomEvent(custom);
        custom.SetData(QStringLiteral("changed after emit"), 34);  // the copy in flight stays

        CStreamPlayerEvent player;
        player.m_uState = 3;
        player.m_uValue = 9;
        emit m_emitter.SignalStreamPlayerEvent(player);

        CStreamDownloaderEvent downloader;
        downloader.m_uState = 2;
        downloader.m_nCurFileIndex = 1;
        downloader.m_nPreFileIndex = 0;
        std::strcpy(downloader.m_struDownloadData.FilePath, "/rec/a.mp4");
        emit m_emitter.SignalStreamDownloaderEvent(downloader);
    });
    // Joining first cannot deadlock, because a queued emit only adds to the receiver's event queue
    // and does not wait for the slot.
    worker.join();
    // One thread is recorded for each delivery, so three entries mean that the custom, player and
    // downloader events have all arrived and index 0 of each list may be read.
    ASSERT_TRUE(WaitFor([&] { return m_receiver.m_threads.size() == 3; }));
    for (QThread* thread : m_receiver.m_threads)
    {
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    }
    EXPECT_EQ(m_receiver.m_custom[0].type(), static_cast<QEvent::Type>(1100));
    EXPECT_EQ(m_receiver.m_custom[0].GetData(34).toString(), QStringLiteral("12 Mbps"));
    EXPECT_EQ(m_receiver.m_player[0].m_uState, 3u);
    EXPECT_EQ(m_receiver.m_player[0].m_uValue, 9u);
    EXPECT_EQ(m_receiver.m_downloader[0].m_nCurFileIndex, 1);
    EXPECT_EQ(m_receiver.m_downloader[0].m_nPreFileIndex, 0);
    EXPECT_STREQ(m_receiver.m_downloader[0].m_struDownloadData.FilePath, "/rec/a.mp4");
}

TEST_F(UiEventDelivery, PostedCustomEventArrivesOnTheGuiThread)
{
    std::thread worker([this] {
        // postEvent takes ownership and Qt deletes the event after delivery. It therefore has to
        // come from the heap, and the worker must not touch it once it is posted.
        auto* event = new CCustomEvent(1106);
        event->SetData(5u, 33);
        event->SetData(QStringLiteral("key"), 36);
        QCoreApplication::postEvent(&m_receiver, event);
    });
    worker.join();
    ASSERT_TRUE(WaitFor([&] { return !m_receiver.m_posted.isEmpty(); }));
    EXPECT_EQ(m_receiver.m_threads[0], QCoreApplication::instance()->thread());
    EXPECT_EQ(m_receiver.m_posted[0].type(), static_cast<QEvent::Type>(1106));
    EXPECT_EQ(m_receiver.m_posted[0].GetData(33).toUInt(), 5u);
    EXPECT_EQ(m_receiver.m_posted[0].GetData(36).toString(), QStringLiteral("key"));
}

// ---- device events ----

// Builds a device event inside Update, as a screen's observer does, and emits it.
class DeviceEventObserver : public Kestrel::CObserver
{
public:
    DeviceEventObserver(const Kestrel::CHandle<Kestrel::CDevice>& device, CEventEmitter* emitter)
        : m_hDevice(device), m_pEmitter(emitter)
    {
        // Registers through the member, and the destructor unregisters through the same one, so
        // m_hDevice must not be pointed elsewhere in between.
        RegisterWith(m_hDevice.GetObservable());
    }
    ~DeviceEventObserver() override { UnregisterWith(m_hDevice.GetObservable()); }
    // Runs on the thread that calls NotifyObservers, which is the worker in the test below. The
    // state has to be captured here, while the notification is under way; the queued connection
    // then takes the finished event to the GUI thread.
    void Update() override
    {
        if (!m_hDevice.IsEmpty())
        {
            emit m_pEmitter->SignalDeviceEvent(CDeviceEvent(m_hDevice));
        }
    }

private:
    Kestrel::CHandle<Kestrel::CDevice> m_hDevice;
    // Borrowed, so the emitter must outlive the observer.
    CEventEmitter* m_pEmitter;
};

class DeviceEvent : public UiEventDelivery
{
protected:
    void SetUp() override
    {
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        Kestrel::tagDeviceData row;
        row.LSH = 4242;
        // The device is a plain heap object that the fixture deletes itself in TearDown.
        m_device = Kestrel::CRelinkableHandle<Kestrel::CDevice>(new Kestrel::CDevice(row), true);
    }
    void TearDown() override
    {
        // The pointer is fetched before Unlink, as the handle no longer leads to the device
        // afterwards. Deleting comes after unlinking so that the handle does not refer to a
        // destroyed device.
        Kestrel::CDevice* device = m_device.CurrentLink();
        m_device.Unlink();
        delete device;
        UiEventDelivery::TearDown();
    }

    Kestrel::CRelinkableHandle<Kestrel::CDevice> m_device;
};

TEST_F(DeviceEvent, StateReadInsideTheNotificationArrivesOnTheGuiThread)
{
    QObject::connect(&m_emitter, &CEventEmitter::SignalDeviceEvent, &m_receiver, &CEventReceiver::OnDeviceEvent,
                     Qt::QueuedConnection);
    {
        // The inner scope destroys the observer before the event is awaited, so the queued copy
        // has to stand on its own. The worker is joined inside the scope, which keeps the observer
        // alive for the whole notification.
        DeviceEventObserver observer(m_device, &m_emitter);
        std::thread worker([this] { m_device->NotifyObservers(Kestrel::CObservableDevice::STATE_REFRESHED); });
        worker.join();
    }
    ASSERT_TRUE(WaitFor([&] { return !m_receiver.m_device.isEmpty(); }));
    EXPECT_EQ(m_receiver.m_threads[0], QCoreApplication::instance()->thread());
    EXPECT_EQ(m_receiver.m_device[0].m_uState, static_cast<uint32_t>(Kestrel::CObservableDevice::STATE_REFRESHED));
    EXPECT_TRUE(m_receiver.m_device[0].m_handle == m_device);
}

TEST_F(DeviceEvent, BuiltOutsideANotificationCarriesStateZero)
{
    CDeviceEvent event(m_device);
    // No notification is running, so there is no state to pick up, although the handle does hold a
    // device.
    EXPECT_EQ(event.m_uState, 0u);
    EXPECT_TRUE(event.m_handle == m_device);
    // SetDevice replaces the handle and keeps the state.
    event.m_uState = 5;
    event.SetDevice(Kestrel::CHandle<Kestrel::CDevice>());
    EXPECT_EQ(event.m_uState, 5u);
    EXPECT_TRUE(event.m_handle.IsEmpty());
}

TEST(DeviceEventEmptyHandle, CarriesStateZeroInsteadOfThrowing)
{
    const Kestrel::CHandle<Kestrel::CDevice> empty;
    std::unique_ptr<CDeviceEvent> event;
    // A fatal assertion, because event stays null if the constructor throws and the next lines
    // dereference it.
    ASSERT_NO_THROW(event = std::make_unique<CDeviceEvent>(empty));
    EXPECT_EQ(event->m_uState, 0u);
    EXPECT_TRUE(event->m_handle.IsEmpty());
}
}  // namespace
