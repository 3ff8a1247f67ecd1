/*
 * Drives the stream state dialog against a simulated device and reads the results back from its
 * table and labels. A test picks a camera with SetHStream, starts the sampling with StartUpdate,
 * which takes the first sample at once, and takes further ones by calling UpdateStreamState itself
 * instead of waiting for time to pass. In between it changes the channel state of the simulator,
 * so each new row shows what the device reported at that moment. The camera must be set before the
 * start, or there is nothing to sample.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTest>

#include <string>
#include <vector>

#include "SimDevice.h"
#include "StreamStateWnd.h"
#include "TableView.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;
using devsim::CSimDevice;

// The values are the table's column indexes, counted from 0, so the order here must follow the
// order of the columns in the dialog.
enum Column
{
    kTime,
    kRecord,
    kSignal,
    kHardware,
    kBitRate,
    kLinks,
    kIpLinks
};

// The dialog is a member of the fixture, so each test gets a new one with no camera and no
// samples.
class StreamStateWndTest : public KestrelUiTest::CCoreTest
{
protected:
    // One device is enough for these tests. The configure callback adjusts its simulated settings
    // by name, so the name here and the one in the device list must agree.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.ipChannels = 3;  // reported as the connected IP cameras
                    device.startDChannel = 33;
                }
            }
        };
        return options;
    }

    // The dialog's children are looked up by object name; renaming one in the dialog means
    // changing the string here too.
    CTableView* Table() { return m_wnd.findChild<CTableView*>(QStringLiteral("m_pTableStreamState")); }
    QString Label(const char* name) { return m_wnd.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QString Cell(int row, int column) { return Table()->GetText(row, column); }
    CSimDevice* Sim(const std::string& name) { return m_core.Sim().Find(name); }
    // Starts from a default ChannelState, so every other field of the channel goes back to its
    // default along with the new bit rate.
    void SetBitRate(const std::string& device, int channel, unsigned bitRate)
    {
        CSimDevice::ChannelState state;
        state.bitRate = bitRate;
        Sim(device)->SetChannelState(channel, state);
    }

    CStreamStateWnd m_wnd;
};

// One sample per refresh: the flags, the bit rate rounded as shown and the connection counts the
// device reported for that channel.
TEST_F(StreamStateWndTest, ShowsTheChannelsWorkState)
{
    const CHandle<CStream> stream = m_core.Stream("DVR-Lobby", 2);
    ASSERT_FALSE(stream.IsEmpty());
    m_wnd.SetHStream(stream);
    EXPECT_EQ(Label("m_pGroupNameLabel"), QStringLiteral("Demo"));
    EXPECT_EQ(Label("m_pCameraNameLabel"), QString::fromStdString(stream->GetName()));

    ASSERT_TRUE(m_wnd.StartUpdate());
    EXPECT_TRUE(m_wnd.IsUpdating());
    ASSERT_EQ(Table()->GetRowCount(), 1);
    EXPECT_EQ(Cell(0, kRecord), QStringLiteral("Record"));
    EXPECT_EQ(Cell(0, kSignal), QStringLiteral("Normal"));
    EXPECT_EQ(Cell(0, kHardware), QStringLiteral("Normal"));
    EXPECT_EQ(Cell(0, kBitRate), QStringLiteral("2048"));
    EXPECT_EQ(Cell(0, kLinks), QStringLiteral("0"));
    // Only the format of the time is checked, as its value depends on the clock: fromString gives
    // an invalid QTime for a text that does not fit.
    EXPECT_EQ(QTime::fromString(Cell(0, kTime), QStringLiteral("hh:mm:ss")).isValid(), true);

    // All flags are turned round at once, so the next sample must differ from the first in each of
    // these columns.
    CSimDevice::ChannelState faulty;
    faulty.recording = false;
    faulty.signalLost = true;
    faulty.hardwareFault = true;
    faulty.bitRate = 0;
    Sim("DVR-Lobby")->SetChannelState(2, faulty);
    m_wnd.UpdateStreamState();
    ASSERT_EQ(Table()->GetRowCount(), 2);
    EXPECT_EQ(Cell(0, kRecord), QStringLiteral("No Record"));
    EXPECT_EQ(Cell(0, kSignal), QStringLiteral("Loss"));
    EXPECT_EQ(Cell(0, kHardware), QStringLiteral("Exception"));
    EXPECT_EQ(Cell(0, kBitRate), QStringLiteral("0"));
    EXPECT_EQ(Cell(1, kBitRate), QStringLiteral("2048")) << "newest first";
}

// The counts at 8 and 876 of the channel's record: the channel's live streams and the IP cameras.
TEST_F(StreamStateWndTest, ShowsTheConnectionCounts)
{
    m_wnd.SetHStream(m_core.Stream("DVR-Lobby", 3));
    ASSERT_TRUE(m_wnd.StartUpdate());
    EXPECT_EQ(Cell(0, kLinks), QStringLiteral("0"));
    // The 3 is the ipChannels value set in Options(), not the number of the channel chosen above,
    // which happens to be equal.
    EXPECT_EQ(Cell(0, kIpLinks), QStringLiteral("3"));
}

// The rate is divided by 1024 and rounded down, so 2047 shows 1. A rate from 1 to 1023 would come
// out as 0 and is raised to 1, which leaves 0 for a channel with no traffic at all.
TEST_F(StreamStateWndTest, BitRateInKbpsKeepsAnyTrafficVisible)
{
    struct Case
    {
        unsigned bitRate;
        const char* shown;
    };
    const Case cases[] = {{0, "0"}, {1, "1"}, {1023, "1"}, {1024, "1"}, {2047, "1"}, {2048, "2"}};
    m_wnd.SetHStream(m_core.Stream("DVR-Lobby", 1));
    for (const Case& c : cases)
    {
        SetBitRate("DVR-Lobby", 1, c.bitRate);
        m_wnd.UpdateStreamState();
        EXPECT_EQ(Cell(0, kBitRate), QString::fromLatin1(c.shown)) << "bit rate " << c.bitRate;
    }
}

// The table keeps the ten newest samples, newest on top.
TEST_F(StreamStateWndTest, TheEleventhSampleDropsTheOldest)
{
    m_wnd.SetHStream(m_core.Stream("DVR-Lobby", 1));
    // Sample i carries i * 1024 and so shows as i, which makes every row identifiable. After
    // eleven samples row 0 shows 11 and row 9 shows 2; sample 1 is the one dropped.
    for (unsigned i = 1; i <= 11; ++i)
    {
        SetBitRate("DVR-Lobby", 1, i * 1024);
        m_wnd.UpdateStreamState();
    }
    ASSERT_EQ(Table()->GetRowCount(), 10);
    for (int row = 0; row < 10; ++row)
    {
        EXPECT_EQ(Cell(row, kBitRate), QString::number(11 - row)) << "row " << row;
    }
}

// The same camera again keeps its samples and takes no first one; another camera starts empty.
TEST_F(StreamStateWndTest, SameCameraKeepsItsSamplesAnotherStartsAfresh)
{
    const CHandle<CStream> first = m_core.Stream("DVR-Lobby", 1);
    const CHandle<CStream> second = m_core.Stream("DVR-Lobby", 2);
    m_wnd.SetHStream(first);
    ASSERT_TRUE(m_wnd.StartUpdate());
    m_wnd.UpdateStreamState();
    ASSERT_EQ(Table()->GetRowCount(), 2);

    m_wnd.SetHStream(first);
    // True here means that the sampling is running; the row count shows that no second first
    // sample was taken.
    EXPECT_TRUE(m_wnd.StartUpdate());
    EXPECT_EQ(Table()->GetRowCount(), 2);
    EXPECT_TRUE(m_wnd.IsUpdating());

    m_wnd.SetHStream(second);
    // Changing the camera both empties the table and stops the sampling, so the new camera needs
    // its own StartUpdate.
    EXPECT_EQ(Table()->GetRowCount(), 0);
    EXPECT_FALSE(m_wnd.IsUpdating());
    EXPECT_EQ(Label("m_pCameraNameLabel"), QString::fromStdString(second->GetName()));
    ASSERT_TRUE(m_wnd.StartUpdate());
    EXPECT_EQ(Table()->GetRowCount(), 1);
}

// An offline device fails the first sample but the dialog keeps sampling and fills once it answers.
TEST_F(StreamStateWndTest, AnOfflineDeviceFailsFirstThenFills)
{
    const CHandle<Kestrel::CDevice> device = m_core.Device("DVR-Lobby");
    // Offline comes first, so that a new login after the dropped connections finds no answering
    // device. The login state follows with a delay, hence the wait.
    ASSERT_TRUE(m_core.SetOnline("DVR-Lobby", false));
    ASSERT_TRUE(m_core.DropConnections("DVR-Lobby"));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !device->IsLogin(); }));

    m_wnd.SetHStream(m_core.Stream("DVR-Lobby", 1));
    // The result tells whether the first sample succeeded, not whether the sampling runs;
    // IsUpdating answers that. A failed sample adds no row.
    EXPECT_FALSE(m_wnd.StartUpdate());
    EXPECT_TRUE(m_wnd.IsUpdating());
    EXPECT_EQ(Table()->GetRowCount(), 0);
    m_wnd.UpdateStreamState();
    EXPECT_EQ(Table()->GetRowCount(), 0);

    ASSERT_TRUE(m_core.SetOnline("DVR-Lobby", true));
    ASSERT_TRUE(device->Login());
    m_wnd.UpdateStreamState();
    EXPECT_EQ(Table()->GetRowCount(), 1);
}

TEST_F(StreamStateWndTest, NoCameraNoUpdate)
{
    EXPECT_FALSE(m_wnd.StartUpdate());
    EXPECT_FALSE(m_wnd.IsUpdating());
    // Both start at 1 so that the zeros below must have been written by GetLastError: having no
    // camera is not recorded as an error.
    unsigned module = 1;
    unsigned code = 1;
    m_wnd.GetLastError(module, code);
    EXPECT_EQ(module, 0u);
    EXPECT_EQ(code, 0u);
}

// A deleted camera entry clears the names and ends the sampling with an empty table.
TEST_F(StreamStateWndTest, ADeletedCameraStopsTheSampling)
{
    const CHandle<CStream> stream = m_core.Stream("DVR-Lobby", 1);
    m_wnd.SetHStream(stream);
    ASSERT_TRUE(m_wnd.StartUpdate());
    m_core.Group()->Delete(stream);
    // The deletion is checked after the next update, which finds the camera gone and clears the
    // dialog.
    m_wnd.UpdateStreamState();
    EXPECT_FALSE(m_wnd.IsUpdating());
    EXPECT_EQ(Table()->GetRowCount(), 0);
    EXPECT_TRUE(Label("m_pCameraNameLabel").isEmpty());
    EXPECT_TRUE(Label("m_pGroupNameLabel").isEmpty());
}

// Close button and Escape stop and empty and hide; Return closes but keeps the sampling.
TEST_F(StreamStateWndTest, KeysAndCloseButton)
{
    m_wnd.SetHStream(m_core.Stream("DVR-Lobby", 1));
    m_wnd.show();
    ASSERT_TRUE(m_wnd.StartUpdate());
    QTest::keyClick(&m_wnd, Qt::Key_Return);
    EXPECT_FALSE(m_wnd.isVisible());
    EXPECT_TRUE(m_wnd.IsUpdating());
    EXPECT_EQ(Table()->GetRowCount(), 1);

    // The sampling left running by Return is what Escape has to stop here, so there is no
    // StartUpdate before it.
    m_wnd.show();
    QTest::keyClick(&m_wnd, Qt::Key_Escape);
    EXPECT_FALSE(m_wnd.isVisible());
    EXPECT_FALSE(m_wnd.IsUpdating());
    EXPECT_EQ(Table()->GetRowCount(), 0);

    m_wnd.show();
    // Escape ended the sampling but did not forget the camera: the start succeeds without another
    // SetHStream.
    ASSERT_TRUE(m_wnd.StartUpdate());
    auto* close = m_wnd.findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(m_wnd.isVisible());
    EXPECT_FALSE(m_wnd.IsUpdating());
    EXPECT_EQ(Table()->GetRowCount(), 0);
}
}  // namespace
