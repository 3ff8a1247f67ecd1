/*
 * Checks both ends of the discovery event path: LddpDataCallBack turns a raw device record into a
 * CLddpEvent posted to a QObject, and a small receiver stores what the Qt event loop delivers. The
 * first test calls the callback by hand with null, overlong and unterminated input. The second
 * lets the discovery library call it for emulated devices. Both wait for a serial number to turn
 * up in the receiver and then inspect the stored copies.
 */
#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <cstring>
#include <vector>

#include "../support/UiTestHelpers.h"
#include "LddpEvent.h"
#include "LddpUiFixture.h"

namespace {
// Keeps every discovery event it is sent.
struct Received
{
    int32_t m_kind;
    UiLDDP_DEVICE_INFO m_info;
};

class CReceiver : public QObject
{
public:
    // In order of arrival; the tests read it on the thread that runs the event loop.
    std::vector<Received> events;

protected:
    // Qt routes event types from QEvent::User upwards here, so the type is checked before the cast
    // to CLddpEvent.
    void customEvent(QEvent* event) override
    {
        if (event->type() == CLddpEvent::kType)
        {
            const auto* e = static_cast<CLddpEvent*>(event);
            // Kind and record are copied out because Qt deletes a posted event once it has been
            // delivered.
            events.push_back({e->m_kind, e->m_info});
        }
    }
};

// Starts from a zeroed record, so a text that is not set here reads as empty. The serial is copied
// without a length check and must fit its field with the terminator.
tagLDDP_DEVICE_INFO Record(const char* serial)
{
    tagLDDP_DEVICE_INFO info{};
    strcpy(info.szSerialNO, serial);
    strcpy(info.szIPv4Address, "127.0.0.1");
    strcpy(info.szIPv4SubnetMask, "255.0.0.0");
    info.iResult = LDDP_EVENT_ONLINE;
    info.iPort = 8000;
    return info;
}

// Serves as the wait condition as well as a check, so it must tolerate an empty list, for which it
// returns false.
bool Has(const CReceiver& receiver, const char* serial)
{
    for (const Received& e : receiver.events)
    {
        if (strcmp(e.m_info.szSerialNumber, serial) == 0)
        {
            return true;
        }
    }
    return false;
}
}  // namespace

TEST(LddpEventTest, RecordsAreDroppedOrCopiedBounded)
{
    CReceiver receiver;
    struct Case
    {
        const char* name;
        tagLDDP_DEVICE_INFO info;
        bool posted;
    };
    std::vector<Case> cases;
    tagLDDP_DEVICE_INFO all = Record("ALL");
    // The eight tested texts run for 64 bytes and more (the last one over the event kind).
    memset(&all, 'A', 224 + 64);
    cases.push_back({"all_eight_texts_64_or_more", all, false});
    // Starts from the overlong record and shortens one text. The six bytes copied are the five
    // letters and the terminator; the event kind is set again because the fill ran over it.
    tagLDDP_DEVICE_INFO shortSerial = all;
    memcpy(shortSerial.szSerialNO, "SHORT", 6);
    shortSerial.iResult = LDDP_EVENT_ONLINE;
    cases.push_back({"one_short_serial_is_enough", shortSerial, true});
    tagLDDP_DEVICE_INFO full = Record("FULL");
    memset(full.szIPv4Address, '1', sizeof(full.szIPv4Address));  // no terminator in its 16 bytes
    memset(full.szSoftwareVersion, 'V', sizeof(full.szSoftwareVersion));
    memset(full.szBootTime, 'T', sizeof(full.szBootTime));
    memset(full.szDeviceDescription, 'D', sizeof(full.szDeviceDescription));
    memset(full.szMAC, 'M', sizeof(full.szMAC));
    cases.push_back({"full_fields", full, true});
    for (const Case& c : cases)
    {
        LddpDataCallBack(&c.info, static_cast<QObject*>(&receiver));
    }
    LddpDataCallBack(nullptr, static_cast<QObject*>(&receiver));
    const tagLDDP_DEVICE_INFO noUser = Record("NO-USER");
    LddpDataCallBack(&noUser, nullptr);
    // Posted events of equal priority reach one receiver in posting order. Once "LAST" has
    // arrived, whatever the earlier calls posted has arrived too, so the count below needs no
    // further delay.
    const tagLDDP_DEVICE_INFO last = Record("LAST");
    LddpDataCallBack(&last, static_cast<QObject*>(&receiver));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Has(receiver, "LAST"); })) << "the last event never arrived";
    // SHORT, FULL and LAST. The overlong record, the null record and the null receiver add
    // nothing.
    EXPECT_EQ(receiver.events.size(), 3u);
    EXPECT_FALSE(Has(receiver, "NO-USER"));
    for (const Received& e : receiver.events)
    {
        EXPECT_EQ(e.m_info.byFilled, 1);
        EXPECT_EQ(e.m_kind, LDDP_EVENT_ONLINE);
        if (strcmp(e.m_info.szSerialNumber, "FULL") == 0)
        {
            // The address takes its own 16 bytes and no byte of the mask behind it.
            EXPECT_EQ(std::string(e.m_info.szIpv4Address), std::string(16, '1'));
            // The source fields were filled to their last byte, so the copy has to cut the text
            // and end it itself: 19 characters remain here, 23 for the start time.
            EXPECT_EQ(std::string(e.m_info.szSoftwareVersion), std::string(19, 'V'));
            EXPECT_EQ(std::string(e.m_info.szStartTime), std::string(23, 'T'));
            EXPECT_EQ(std::string(e.m_info.szDeviceTypeName), std::string(23, 'D'));
            EXPECT_EQ(std::string(e.m_info.szMacAddress), std::string(19, 'M'));
            EXPECT_STREQ(e.m_info.szIpv4SubnetMask, "255.0.0.0");
        }
        if (strcmp(e.m_info.szSerialNumber, "SHORT") == 0)
        {
            // A length below the field size proves that there is a terminator inside the field,
            // although the source text had none in its own.
            EXPECT_LT(strnlen(e.m_info.szMacAddress, sizeof(e.m_info.szMacAddress)), sizeof(e.m_info.szMacAddress));
            EXPECT_LT(strnlen(e.m_info.szAuxText, sizeof(e.m_info.szAuxText)), sizeof(e.m_info.szAuxText));
        }
    }
}

TEST_F(LddpUiFixture, DiscoveredDevicesArriveAsPostedEvents)
{
    CReceiver receiver;
    ASSERT_EQ(LDDP_Start_V30(&LddpDataCallBack, 1, static_cast<QObject*>(&receiver)), 1);
    ASSERT_EQ(LDDP_SendInquiry(), 1);
    ASSERT_TRUE(KestrelTest::WaitFor(
        [&] { return Has(receiver, Serial("IPC-New").c_str()) && Has(receiver, Serial("DVR-Lobby").c_str()); },
        std::chrono::milliseconds(20000)))
        << "the emulated devices were never discovered";
    // The receiver is a local object and is gone before TearDown runs, so discovery is stopped
    // here while it still exists.
    ASSERT_EQ(LDDP_Stop(), 1);
    // Other emulated devices may have answered as well; for those the event kind alone is checked.
    for (const Received& e : receiver.events)
    {
        EXPECT_EQ(e.m_kind, LDDP_EVENT_ONLINE);
        if (Serial("IPC-New") == e.m_info.szSerialNumber)
        {
            EXPECT_EQ(e.m_info.byInactive, 1);
            EXPECT_EQ(e.m_info.iPort, m_sim.Port("IPC-New"));
            EXPECT_STREQ(e.m_info.szDeviceTypeName, "KX-IPC2120");
            EXPECT_EQ(e.m_info.byAbilityFlags, 0x60);
        }
        if (Serial("DVR-Lobby") == e.m_info.szSerialNumber)
        {
            EXPECT_EQ(e.m_info.byInactive, 0);
            EXPECT_EQ(e.m_info.iDeviceType, 90);
        }
    }
}
