// The event file download dialog against the emulated DVR: the motion events of yesterday (a whole
// recorded day, so the case holds on any date) found by the page's event playback, ticked rows
// downloaded in row order with their status, the window's channel controls off meanwhile, stopped
// by the user and by a full disk, hidden while it goes on; the downloaded files play in our player.
#include <gtest/gtest.h>

#include <QMenu>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BusinessTestSupport.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "EventSearchDownLoad.h"
#include "KXLocalTime.h"
#include "PlaybackEvent.h"
#include "PlaybackLocal.h"
#include "PushButton.h"
#include "SimDevice.h"
#include "StreamDownloader.h"
#include "TableView.h"
#include "User.h"

namespace {
using Kestrel::CPlaybackFile;
using Kestrel::tagUserData;

constexpr int kWaitMs = 30000;
const QString kTitle = QStringLiteral(" Window01:Demo DVR-Lobby");

class EventSearchDownLoadTest : public BusinessTest::CBusinessTest
{
protected:
    // The rate at which the DVR sends recordings; 0 unlimited.
    virtual int Kbps() const { return 0; }
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        const int kbps = Kbps();
        options.configure = [kbps](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                device.motionEventsPerDay = 48;
                device.recordDays = 2;
                device.playbackKbps = kbps;
            }
        };
        return options;
    }
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        devsim::CSimDevice* dvr = m_core.Sim().Find("DVR-Lobby");
        ASSERT_NE(dvr, nullptr);
        const long dayStart = long(kxwire::LocalDayStart(dvr->DeviceNow(), -1));
        m_event = std::make_unique<Kestrel::CPlaybackEvent>();
        ASSERT_TRUE(
            m_event->FindEventFiles(m_core.Device("DVR-Lobby")->GetChannelByChanNo(1), dayStart, dayStart + 86399))
            << m_event->GetLastErrorCode();
        ASSERT_EQ(m_event->GetChannelFiles().count(1), 1u);
        m_files = m_event->GetChannelFiles().at(1);
        ASSERT_GE(m_files.size(), 6u);
        ASSERT_TRUE(m_event->SetPlayChannels({1}, {nullptr}, {"DVR-Lobby"}, "Demo"));

        m_button = new QToolButton(&m_window);
        m_menu = new QMenu(&m_window);
        m_dialog = std::make_unique<CEventSearchDownLoad>(m_event.get(), nullptr);
        ASSERT_TRUE(m_dialog->SetWindow(0, 1));
        m_dialog->SetDownLoadTitle(kTitle);
        m_lobby = m_core.Stream("DVR-Lobby", 1);
        m_dialog->SetGroupAndStreamLSH(m_lobby->GetHostGroupData().LSH, m_lobby->GetLSH());
        m_dialog->SetChannelControls(m_button, m_menu);
        // What the downloader reported, as the dialog gets it.
        QObject::connect(
            m_dialog.get(), &CEventSearchDownLoad::SignalStreamDownloaderEvent, &m_window,
            [this](const qKestrel::CStreamDownloaderEvent& event) {
                m_states.push_back(int(event.m_uState));
                if (event.m_uState == 6)
                {
                    m_saved.push_back(event.m_struDownloadData);
                }
            },
            Qt::QueuedConnection);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    void TearDown() override
    {
        DiskSpace::SetSpaceQuery(nullptr);
        m_dialog.reset();
        m_event.reset();
        BusinessTest::CBusinessTest::TearDown();
    }

    QStandardItemModel* Model() const { return m_dialog->Model(); }
    CPushButton* Button(const char* name) const { return m_dialog->findChild<CPushButton*>(QString::fromLatin1(name)); }
    QString Status(int row) const { return Model()->item(row, CEventSearchDownLoad::ColumnStatus)->text(); }
    Qt::CheckState Checked(int row) const { return Model()->item(row, CEventSearchDownLoad::ColumnId)->checkState(); }
    void Tick(int row) { Model()->item(row, CEventSearchDownLoad::ColumnId)->setCheckState(Qt::Checked); }
    bool Downloading() const { return m_event->GetStreamDownloader(0)->IsDownloading(); }
    bool Reached(int state) const { return std::find(m_states.begin(), m_states.end(), state) != m_states.end(); }
    bool ControlsOn() const { return m_button->isEnabled() && m_menu->isEnabled(); }
    // The row of the longest event: its download lasts longest at a limited rate.
    int LongestRow() const
    {
        const auto longest = std::max_element(m_files.begin(), m_files.end(), [](CPlaybackFile* a, CPlaybackFile* b) {
            return a->m_tEnd - a->m_tBegin < b->m_tEnd - b->m_tBegin;
        });
        return int(longest - m_files.begin());
    }
    // Ticks the row and starts; returns once its file is on its way.
    void StartDownload(int row)
    {
        Tick(row);
        QTest::mouseClick(Button("m_pDownloadBtn"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Button("m_pStopBtn")->isEnabled(); }, kWaitMs))
            << Told().join("; ").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Status(row) == "Downloading"; }, kWaitMs));
    }

    QWidget m_window;  // stands for the owning play window
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    std::unique_ptr<Kestrel::CPlaybackEvent> m_event;
    std::vector<CPlaybackFile*> m_files;
    Kestrel::CHandle<Kestrel::CStream> m_lobby;
    std::unique_ptr<CEventSearchDownLoad> m_dialog;
    std::vector<int> m_states;
    std::vector<Kestrel::tagClipFileData> m_saved;
};

TEST_F(EventSearchDownLoadTest, TheFoundFilesAreListedAndOnlyTickedRowsCanStart)
{
    EXPECT_EQ(m_dialog->GetTitle(), "Files download(Window01:Demo DVR-Lobby)");
    ASSERT_EQ(Model()->rowCount(), int(m_files.size()));
    const QStringList headers = {"ID", "Start Time", "End Time", "Status"};
    for (int column = 0; column < CEventSearchDownLoad::ColumnCount; ++column)
    {
        EXPECT_EQ(Model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    }
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    for (int row = 0; row < Model()->rowCount(); ++row)
    {
        EXPECT_EQ(Model()->item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(Model()->item(row, 1)->text(),
                  QDateTime::fromSecsSinceEpoch(m_files[size_t(row)]->m_tBegin).toString(format));
        EXPECT_EQ(Model()->item(row, 2)->text(),
                  QDateTime::fromSecsSinceEpoch(m_files[size_t(row)]->m_tEnd).toString(format));
        EXPECT_EQ(Status(row), "Wait");
        EXPECT_EQ(Checked(row), Qt::Unchecked);
        for (int column = 0; column < CEventSearchDownLoad::ColumnCount; ++column)
        {
            EXPECT_FALSE(Model()->item(row, column)->isEditable()) << row << "," << column;
        }
    }
    EXPECT_FALSE(Button("m_pDownloadBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pStopBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pCancelBtn")->isEnabled());

    // Nothing ticked: refused with a notice.
    m_dialog->OnDownLoad();
    EXPECT_EQ(Notice(), "Please select download file.");
    EXPECT_FALSE(Downloading());
    Tick(1);
    EXPECT_TRUE(Button("m_pDownloadBtn")->isEnabled());
    Model()->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Button("m_pDownloadBtn")->isEnabled());

    // Without the remote download right of the camera nothing starts.
    Tick(1);
    ASSERT_NE(m_core.AddUser("Operator 1", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    QTest::mouseClick(Button("m_pDownloadBtn"), Qt::LeftButton);
    EXPECT_EQ(Notice(), "No remote download privilege.");
    EXPECT_FALSE(Downloading());

    // A channel the search found nothing for gives no list; an empty list keeps DownLoad off.
    EXPECT_FALSE(m_dialog->SetWindow(0, 99));
    EXPECT_EQ(Model()->rowCount(), int(m_files.size()));
    CEventSearchDownLoad empty(m_event.get(), nullptr);
    empty.SetDownloadFiles({}, m_event->GetStreamDownloader(0));
    EXPECT_EQ(empty.Model()->rowCount(), 0);
    EXPECT_FALSE(empty.findChild<CPushButton*>(QStringLiteral("m_pDownloadBtn"))->isEnabled());
}

TEST_F(EventSearchDownLoadTest, TickedRowsAreTheDownloadersFilesInRowOrder)
{
    Tick(2);
    Tick(5);
    QTest::mouseClick(Button("m_pDownloadBtn"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Reached(1); }, kWaitMs)) << Told().join("; ").toStdString();
    QCoreApplication::processEvents();
    if (!Reached(3))
    {
        // While it runs: the window's channel can not change, the table is off, Stop is on, and a
        // ticked row does not offer DownLoad.
        EXPECT_FALSE(m_button->isEnabled());
        EXPECT_FALSE(m_menu->isEnabled());
        EXPECT_FALSE(m_dialog->TableView()->isEnabled());
        EXPECT_TRUE(m_dialog->IsChecking()) << "the disk watch runs";
        Tick(3);
        EXPECT_FALSE(Button("m_pDownloadBtn")->isEnabled());
        Model()->item(3, 0)->setCheckState(Qt::Unchecked);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Reached(3); }, kWaitMs)) << Told().join("; ").toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(m_states.begin(), m_states.end(), 6), 2);
    for (int row = 0; row < Model()->rowCount(); ++row)
    {
        EXPECT_EQ(Status(row), row == 2 || row == 5 ? "Download Completed" : "Wait") << row;
        EXPECT_EQ(Checked(row), Qt::Unchecked) << row << ": a finished row is unticked";
    }
    EXPECT_TRUE(ControlsOn());
    EXPECT_TRUE(m_dialog->TableView()->isEnabled());
    EXPECT_FALSE(Button("m_pDownloadBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pStopBtn")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Notice() == "Window01:Demo DVR-Lobby Download Completed."; }, kWaitMs))
        << Notice().toStdString();

    // File 0 is row 2's event, file 1 row 5's; each plays in our local player from its own start.
    ASSERT_EQ(m_saved.size(), 2u);
    const int rows[] = {2, 5};
    for (size_t i = 0; i < m_saved.size(); ++i)
    {
        const CPlaybackFile* file = m_files[size_t(rows[i])];
        const std::string path = m_saved[i].FilePath;
        Kestrel::CPlaybackLocal local;
        ASSERT_TRUE(local.StartPlay(path, nullptr)) << path;
        const long begin = long(local.m_tBeginTime.load());
        local.StopPlay();
        EXPECT_GE(begin, file->GetStreamBegTime() - 2) << path;
        EXPECT_LE(begin, file->m_tEnd) << path;
        EXPECT_LT(begin, long(m_files[size_t(rows[i]) + 1]->GetStreamBegTime())) << path;
    }

    // One start and one end logged for the camera entry.
    for (int type : {804, 805})
    {
        const std::vector<Kestrel::tagOperationLog> logs = m_core.OperationRowsOfType(type);
        ASSERT_EQ(logs.size(), 1u) << type;
        EXPECT_EQ(logs[0].StreamLSH, m_lobby->GetLSH());
        EXPECT_EQ(logs[0].GroupLSH, m_lobby->GetHostGroupData().LSH);
        EXPECT_STREQ(logs[0].Content, type == 804 ? "Start Remote Files Download" : "Stop Remote Files Download");
    }
}

// The DVR sends slowly, so one event's file takes long enough to stop it half-way.
class SlowEventDownloadTest : public EventSearchDownLoadTest
{
protected:
    int Kbps() const override { return 64; }
};

TEST_F(SlowEventDownloadTest, StopAndAFullDiskEndAsAManualStop)
{
    const QString spaceText = CErrorInfoMgr::Instance()->GetUiErrorInfo(DISK_SPACE_NOT_ENOUGH);
    for (bool fullDisk : {false, true})
    {
        SCOPED_TRACE(fullDisk ? "full disk" : "stop");
        const int row = LongestRow();
        const qsizetype toldBefore = Told().size();
        m_states.clear();
        StartDownload(row);
        EXPECT_FALSE(ControlsOn());
        if (fullDisk)
        {
            DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
                *total = 1ULL << 40;
                *free = 1ULL << 20;
                return 0;
            });
        }
        else
        {
            QTest::mouseClick(Button("m_pStopBtn"), Qt::LeftButton);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return Reached(2); }, kWaitMs)) << Told().join("; ").toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(Status(row), "Manual Stop");
        EXPECT_EQ(Checked(row), Qt::Checked) << "a stopped file stays ticked";
        EXPECT_TRUE(Button("m_pDownloadBtn")->isEnabled());
        EXPECT_FALSE(Button("m_pStopBtn")->isEnabled());
        EXPECT_FALSE(m_dialog->IsChecking());
        EXPECT_TRUE(ControlsOn());
        EXPECT_FALSE(Downloading());
        const QStringList told = Told().mid(toldBefore);
        if (fullDisk)
        {
            // Once when the watch finds the disk full, once more with the stop.
            EXPECT_EQ(told, QStringList({spaceText, spaceText}));
            DiskSpace::SetSpaceQuery(nullptr);
        }
        else
        {
            EXPECT_TRUE(told.isEmpty()) << told.join("; ").toStdString();
        }
        Model()->item(row, 0)->setCheckState(Qt::Unchecked);
    }
}

// A download that ends because its device logs out says so in its notice; the row shows the
// exception.
TEST_F(SlowEventDownloadTest, ADeviceLoggedOutIsSaid)
{
    const int row = LongestRow();
    StartDownload(row);
    {
        const Kestrel::CHandle<Kestrel::CDevice>::CPin device = m_core.Device("DVR-Lobby").Pin();
        ASSERT_TRUE(device);
        device->Logout();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Reached(4); }, kWaitMs)) << Told().join("; ").toStdString();
    const QString told = "Download stopped: the device was logged out.";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notice() == kTitle.trimmed() + " " + told; }, kWaitMs))
        << Notice().toStdString();
    EXPECT_EQ(Status(row), "Download Exception");
    EXPECT_EQ(Model()->item(row, CEventSearchDownLoad::ColumnStatus)->toolTip(), told) << "the row keeps why";
    EXPECT_FALSE(Downloading());
    EXPECT_TRUE(ControlsOn());
}

TEST_F(SlowEventDownloadTest, CancelHidesTheDialogAndTheDownloadGoesOn)
{
    const int row = LongestRow();
    StartDownload(row);
    QTest::mouseClick(Button("m_pCancelBtn"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(Downloading());
    m_dialog->show();
    EXPECT_EQ(Status(row), "Downloading");
    EXPECT_TRUE(Button("m_pStopBtn")->isEnabled());
    QTest::mouseClick(Button("m_pCloseBtn"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(Downloading());
    // The window deletes the dialog (a new search resets it): the download stops and the channel
    // button comes back.
    EXPECT_FALSE(m_button->isEnabled());
    m_dialog.reset();
    EXPECT_FALSE(Downloading());
    EXPECT_TRUE(m_button->isEnabled());
}
}  // namespace
