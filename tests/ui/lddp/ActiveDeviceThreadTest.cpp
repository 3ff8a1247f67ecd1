#include <QMetaType>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

#include "../support/UiTestHelpers.h"
#include "ActiveDeviceThread.h"
#include "LddpEvent.h"
#include "LddpUiFixture.h"

Q_DECLARE_METATYPE(QList<uint>)

namespace {
Kestrel::tagDeviceData Record(const std::string& serial, const std::string& address, uint16_t port,
                              const std::string& password)
{
    Kestrel::tagDeviceData d;
    d.LSH = static_cast<uint32_t>(-1);
    strncpy(d.Identifier, serial.c_str(), sizeof(d.Identifier) - 1);
    strncpy(d.Address, address.c_str(), sizeof(d.Address) - 1);
    d.Port = port;
    strncpy(d.UserPwd, password.c_str(), sizeof(d.UserPwd) - 1);
    d.StarChanNo = 1;
    d.DVRType = -1;
    d.ServerPort = 80;
    return d;
}

struct Results
{
    QList<uint> succeeded;
    QList<uint> failed;
    QList<uint> errors;
    bool over = false;
    bool endBeforeOver = false;
};

// Runs the worker to its end; the results as its signals delivered them on this thread.
Results RunWorker(const QList<Kestrel::tagDeviceData>& records, int mode, bool stopFirst = false)
{
    qRegisterMetaType<QList<uint>>("QList<unsigned int>");
    Results results;
    CActiveDeviceThread worker(records, mode);
    bool ended = false;
    QObject context;
    QObject::connect(&worker, &CActiveDeviceThread::SignalActiveEnd, &context,
                     [&](const QList<uint>& s, const QList<uint>& f, const QList<uint>& e) {
                         results.succeeded = s;
                         results.failed = f;
                         results.errors = e;
                         ended = true;
                     });
    QObject::connect(&worker, &CActiveDeviceThread::SignalOver, &context, [&] {
        results.over = true;
        results.endBeforeOver = ended;
    });
    if (stopFirst)
    {
        worker.OnStopThread();
    }
    worker.start();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return results.over; }, std::chrono::milliseconds(60000)))
        << "the worker never said it was over";
    return results;
}
}  // namespace

TEST(ActiveDeviceThreadTest, RecordsThatAreNotAttemptedFailWith250)
{
    struct Case
    {
        const char* name;
        QList<Kestrel::tagDeviceData> records;
        int mode;
        bool stopFirst;
        QList<uint> failed;
    };
    const Kestrel::tagDeviceData any = Record("KX-1", "127.0.0.1", 8000, "Abcdefgh123");
    const Case cases[] = {
        {"empty_list", {}, 1, false, {}},
        {"unknown_mode", {any, any}, 3, false, {}},
        {"stopped_before_start", {any, any, any}, 2, true, {0, 1, 2}},
        {"mode2_port_0", {Record("", "127.0.0.1", 0, "Abcdefgh123")}, 2, false, {0}},
        {"mode2_no_address", {Record("", "", 8000, "Abcdefgh123")}, 2, false, {0}},
        {"mode2_no_password", {Record("", "127.0.0.1", 8000, "")}, 2, false, {0}},
        {"mode1_no_serial", {Record("", "127.0.0.1", 8000, "Abcdefgh123")}, 1, false, {0}},
        {"mode1_no_password", {Record("KX-1", "", 0, "")}, 1, false, {0}},
    };
    for (const Case& c : cases)
    {
        const Results r = RunWorker(c.records, c.mode, c.stopFirst);
        EXPECT_TRUE(r.endBeforeOver) << c.name;
        EXPECT_TRUE(r.succeeded.isEmpty()) << c.name;
        EXPECT_EQ(r.failed, c.failed) << c.name;
        EXPECT_EQ(r.errors, QList<uint>(c.failed.size(), 250u)) << c.name;
    }
}

TEST_F(LddpUiFixture, ThroughTheSdkTheFailedDeviceGetsItsOwnCode)
{
    uint32_t error = 0;
    EXPECT_FALSE(Login("IPC-New", "Abcdefgh12345678", &error));
    EXPECT_EQ(error, 250u);
    const QList<Kestrel::tagDeviceData> records = {
        Record("", "127.0.0.1", m_sim.Port("IPC-New"), "Abcdefgh12345678"),
        Record("", "127.0.0.1", m_sim.Port("IPC-Gate"), "Abcdefgh12345678"),  // active already
        Record("", "127.0.0.1", m_sim.Port("IPC-New2"), "Abcdefgh12345678"),
    };
    const Results r = RunWorker(records, 2);
    EXPECT_EQ(r.succeeded, QList<uint>({0, 2}));
    EXPECT_EQ(r.failed, QList<uint>({1}));
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors[0], 29u);                        // the device's refusal, as the SDK reports it
    EXPECT_TRUE(Login("IPC-New", "Abcdefgh12345678"));  // all 16 bytes reached the device
    EXPECT_TRUE(Login("IPC-New2", "Abcdefgh12345678"));
    EXPECT_FALSE(Login("IPC-New", "Abcdefgh1234567"));
    EXPECT_TRUE(Login("IPC-Gate", "Demo12345"));
}

namespace {
class CSink : public QObject
{
public:
    QList<QString> serials;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() == CLddpEvent::kType)
        {
            serials.append(QString::fromLatin1(static_cast<CLddpEvent*>(event)->m_info.szSerialNumber));
        }
    }
};
}  // namespace

TEST_F(LddpUiFixture, ThroughDiscoveryTheFailedDeviceGetsItsOwnCode)
{
    CSink sink;
    ASSERT_EQ(LDDP_Start_V30(&LddpDataCallBack, 1, static_cast<QObject*>(&sink)), 1);
    ASSERT_EQ(LDDP_SendInquiry(), 1);
    ASSERT_TRUE(KestrelTest::WaitFor(
        [&] {
            return sink.serials.contains(QString::fromStdString(Serial("IPC-New2"))) &&
                   sink.serials.contains(QString::fromStdString(Serial("IPC-New"))) &&
                   sink.serials.contains(QString::fromStdString(Serial("IPC-Gate")));
        },
        std::chrono::milliseconds(20000)))
        << "the emulated devices were never discovered";
    uint32_t error = 0;
    EXPECT_FALSE(Login("IPC-New2", "Zyxwvuts9876", &error));
    EXPECT_EQ(error, 250u);
    const QList<Kestrel::tagDeviceData> records = {
        Record(Serial("IPC-New"), "", 0, "Zyxwvuts9876"),
        Record(Serial("IPC-Gate"), "", 0, "Zyxwvuts9876"),
        Record(Serial("IPC-New2"), "", 0, "Zyxwvuts9876"),
    };
    const Results r = RunWorker(records, 1);
    EXPECT_EQ(r.succeeded, QList<uint>({0, 2}));
    EXPECT_EQ(r.failed, QList<uint>({1}));
    EXPECT_EQ(r.errors, QList<uint>({LDDP_ALREADY_ACTIVE}));
    EXPECT_TRUE(Login("IPC-New", "Zyxwvuts9876"));
    EXPECT_TRUE(Login("IPC-New2", "Zyxwvuts9876"));
    LDDP_Stop();
}
