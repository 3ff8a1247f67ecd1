// The tag download dialog against the emulated DVR: the tags of yesterday (a whole recorded day, so
// the case holds on any date) found by the record search, checked with the header box and the
// keyboard, downloaded with the per-file status, stopped, ended by a full disk and by a broken
// connection. The core's states reach the dialog the way the play window passes them on.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "BusinessTestSupport.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "KXLocalTime.h"
#include "PlayBackSearch.h"
#include "RemoteSearchDownLoad.h"
#include "SimDevice.h"
#include "TableView.h"
#include "TextConvert.h"
#include "User.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;
using Kestrel::tagUserData;

constexpr int kWaitMs = 30000;

class RemoteSearchDownLoadTest : public BusinessTest::CBusinessTest
{
protected:
    // The rate at which the DVR sends recordings until the client sets one; 0 unlimited.
    virtual int Kbps() const { return 0; }
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        const int kbps = Kbps();
        options.configure = [kbps](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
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
        m_lobby = m_core.Stream("DVR-Lobby", 1);
        ASSERT_FALSE(m_lobby.IsEmpty());
        m_dvr = m_core.Sim().Find("DVR-Lobby");
        ASSERT_NE(m_dvr, nullptr);
        const int64_t now = m_dvr->DeviceNow();
        const int64_t dayStart = kxwire::LocalDayStart(now, -1);
        const int64_t dayEnd = kxwire::NextLocalDayStart(dayStart) - 1;
        m_day = QDateTime::fromSecsSinceEpoch(dayStart).date();
        // Three tags of our own in one recording of that day, a minute apart and clear of its ends.
        for (const devsim::RecFile& f : m_dvr->Recordings().Files("", 1, dayStart, dayEnd, now))
        {
            if (f.end - f.begin >= 300 && f.begin >= dayStart && f.begin + 300 <= dayEnd)
            {
                for (int i = 0; i < 3; ++i)
                {
                    devsim::RecLabel added;
                    const std::string name = "Door " + std::to_string(i + 1);
                    ASSERT_TRUE(m_dvr->Recordings().AddLabel(1, f.begin + 60 + 60 * i, name, now, &added));
                    m_tags.push_back(added);
                }
                break;
            }
        }
        ASSERT_EQ(m_tags.size(), 3u) << "no recording of five minutes yesterday";

        m_search = std::make_unique<CPlayBackSearch>(0);
        m_dialog = std::make_unique<CRemoteSearchDownLoad>(nullptr, true);
        // What the play window does with the download states.
        QObject::connect(
            m_search.get(), &CPlayBackSearch::UpdatePlayStateSig, m_dialog.get(),
            [this](CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint) {
                if (state >= CPlaybackRemote::STATE_DOWNLOAD_START &&
                    state <= CPlaybackRemote::STATE_DOWNLOAD_FILE_FINISH)
                {
                    m_states.push_back(state);
                    if (state == CPlaybackRemote::STATE_DOWNLOAD_FILE_FINISH)
                    {
                        m_saved.push_back(qKestrel::ConvertToUnicode(data.szText, sizeof(data.szText), false));
                    }
                    m_dialog->SetState(state, data);
                }
            },
            Qt::QueuedConnection);
        Fill();
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    void TearDown() override
    {
        DiskSpace::SetSpaceQuery(nullptr);
        m_dialog.reset();
        m_search.reset();
        BusinessTest::CBusinessTest::TearDown();
    }

    // Searches the day and fills the dialog with its tags, as "Download Tag" does.
    void Fill()
    {
        QSignalSpy finish(m_search.get(), &CPlayBackSearch::SearchFinish);
        ASSERT_TRUE(m_search->StartSearch(m_lobby, m_day));
        ASSERT_TRUE(finish.wait(kWaitMs)) << Told().join("; ").toStdString();
        std::vector<PlaybackFilePtr> tags;
        ASSERT_TRUE(m_search->GetTagFiles(tags));
        m_dialog->SetDownloadFiles(tags, m_search->Remote(), false);
    }

    QStandardItemModel* Model() const { return m_dialog->Model(); }
    CPushButton* Button(const char* name) const { return m_dialog->findChild<CPushButton*>(QString::fromLatin1(name)); }
    // The row of one of our tags.
    int Row(size_t tag) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row)
        {
            if (Model()->item(row, CRemoteSearchDownLoad::ColumnName)->text() ==
                QString::fromStdString(m_tags[tag].name))
            {
                return row;
            }
        }
        return -1;
    }
    QString Status(size_t tag) const { return Model()->item(Row(tag), CRemoteSearchDownLoad::ColumnStatus)->text(); }
    Qt::CheckState Checked(int row) const { return Model()->item(row, CRemoteSearchDownLoad::ColumnId)->checkState(); }
    int HeaderState() const
    {
        return Model()->headerData(CRemoteSearchDownLoad::ColumnId, Qt::Horizontal, Qt::CheckStateRole).toInt();
    }
    // Space toggles the check box of the current row, as a user does with the keyboard.
    void ToggleWithKey(int row)
    {
        CTableView* table = m_dialog->TableView();
        table->setFocus();
        table->setCurrentIndex(Model()->index(row, CRemoteSearchDownLoad::ColumnId));
        QTest::keyClick(table, Qt::Key_Space);
    }
    void ClickHeaderBox()
    {
        auto* header = static_cast<CHeaderView*>(m_dialog->TableView()->header());
        ASSERT_TRUE(QTest::qWaitFor([&] { return header->CheckBoxRect().isValid(); }, kWaitMs));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    }
    // Checks the tag's row and starts the download; returns once that file is on its way.
    void StartDownload(size_t tag)
    {
        ToggleWithKey(Row(tag));
        ASSERT_EQ(Checked(Row(tag)), Qt::Checked);
        QTest::mouseClick(Button("m_pBtnDown"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Button("m_pBtnStop")->isEnabled(); }, kWaitMs))
            << Told().join("; ").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Status(tag) == "Downloading"; }, kWaitMs));
    }
    bool Downloading() const { return m_search->Remote()->GetDownloader().IsDownloading(); }

    CHandle<CStream> m_lobby;
    devsim::CSimDevice* m_dvr = nullptr;
    QDate m_day;
    std::vector<devsim::RecLabel> m_tags;
    std::unique_ptr<CPlayBackSearch> m_search;
    std::unique_ptr<CRemoteSearchDownLoad> m_dialog;
    std::vector<int> m_states;
    std::vector<QString> m_saved;
};

TEST_F(RemoteSearchDownLoadTest, RowsAndCheckBoxesDecideWhatCanBeDownloaded)
{
    ASSERT_GE(Model()->rowCount(), 3);
    const QStringList headers = {"ID", "Tag Name", "Tag Time", "Status"};
    for (int column = 0; column < CRemoteSearchDownLoad::ColumnCount; ++column)
    {
        EXPECT_EQ(Model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
    }
    for (size_t tag = 0; tag < m_tags.size(); ++tag)
    {
        const int row = Row(tag);
        ASSERT_GE(row, 0) << m_tags[tag].name;
        EXPECT_EQ(Model()->item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(Model()->item(row, 2)->text(),
                  QDateTime::fromSecsSinceEpoch(m_tags[tag].time).toString("yyyy-MM-dd hh:mm:ss"));
        EXPECT_EQ(Status(tag), "Wait");
        EXPECT_EQ(Checked(row), Qt::Unchecked);
        for (int column = 0; column < CRemoteSearchDownLoad::ColumnCount; ++column)
        {
            EXPECT_FALSE(Model()->item(row, column)->isEditable()) << row << "," << column;
        }
    }
    EXPECT_FALSE(Button("m_pBtnDown")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnStop")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnSet")->isEnabled());
    EXPECT_TRUE(Button("m_pBtnCancel")->isEnabled());
    for (const char* name : {"m_pBtnDown", "m_pBtnStop", "m_pBtnCancel", "m_pBtnSet"})
    {
        EXPECT_GE(Button(name)->width(), 80) << name;
        EXPECT_GE(Button(name)->width(), Button(name)->sizeHint().width()) << name << ": the text fits";
    }

    // Nothing checked: refused with a notice, nothing starts.
    m_dialog->OnDownLoad();
    EXPECT_EQ(Notice(), "Please select download file.");
    EXPECT_FALSE(Downloading());

    // The header box checks and clears every row; one row checked leaves it partly checked.
    ClickHeaderBox();
    EXPECT_EQ(HeaderState(), int(Qt::Checked));
    for (int row = 0; row < Model()->rowCount(); ++row)
    {
        EXPECT_EQ(Checked(row), Qt::Checked) << row;
    }
    EXPECT_TRUE(Button("m_pBtnDown")->isEnabled());
    ClickHeaderBox();
    EXPECT_EQ(HeaderState(), int(Qt::Unchecked));
    EXPECT_FALSE(Button("m_pBtnDown")->isEnabled());
    ToggleWithKey(Row(1));
    EXPECT_EQ(Checked(Row(1)), Qt::Checked);
    EXPECT_EQ(HeaderState(), int(Qt::PartiallyChecked));
    EXPECT_TRUE(Button("m_pBtnDown")->isEnabled());

    // Without the remote download right the camera's name and the refusal are shown.
    const QString camera = qKestrel::ConvertToUnicode(m_lobby->GetName().c_str(), false);
    ASSERT_NE(m_core.AddUser("Operator 1", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    QTest::mouseClick(Button("m_pBtnDown"), Qt::LeftButton);
    EXPECT_EQ(Notice(), camera + " No remote download privilege.");
    EXPECT_FALSE(Downloading());
}

TEST_F(RemoteSearchDownLoadTest, CheckedTagsDownloadOneAfterTheOtherWithTheirStatus)
{
    ToggleWithKey(Row(0));
    ToggleWithKey(Row(2));
    ASSERT_EQ(HeaderState(), int(Qt::PartiallyChecked));
    QTest::mouseClick(Button("m_pBtnDown"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button("m_pBtnStop")->isEnabled(); }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_FALSE(Button("m_pBtnDown")->isEnabled());
    EXPECT_FALSE(m_dialog->TableView()->isEnabled());
    EXPECT_TRUE(m_dialog->IsChecking()) << "the disk watch runs";
    // A check box changed while it downloads does not offer DownLoad.
    Model()->item(Row(1), 0)->setCheckState(Qt::Checked);
    EXPECT_FALSE(Button("m_pBtnDown")->isEnabled());
    Model()->item(Row(1), 0)->setCheckState(Qt::Unchecked);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_states.empty() && m_states.back() == 23; }, kWaitMs))
        << Told().join("; ").toStdString();
    // Each file's start and finish in download order (the core may name the first file before
    // the download's own start).
    std::vector<int> files;
    for (int state : m_states)
    {
        if (state == 25 || state == 26)
        {
            files.push_back(state);
        }
    }
    EXPECT_EQ(files, (std::vector<int>{25, 26, 25, 26}));
    EXPECT_EQ(std::count(m_states.begin(), m_states.end(), 21), 1);
    EXPECT_EQ(Status(0), "Download Completed");
    EXPECT_EQ(Status(1), "Wait");
    EXPECT_EQ(Status(2), "Download Completed");
    ASSERT_EQ(m_saved.size(), 2u);
    for (const QString& path : m_saved)
    {
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    }
    // The finished rows are cleared, so DownLoad is off and a press finds nothing to fetch.
    EXPECT_EQ(HeaderState(), int(Qt::Unchecked));
    EXPECT_FALSE(Button("m_pBtnDown")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnStop")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnSet")->isEnabled());
    EXPECT_TRUE(m_dialog->TableView()->isEnabled());
    EXPECT_FALSE(m_dialog->IsChecking());
    m_dialog->OnDownLoad();
    EXPECT_EQ(Notice(), "Please select download file.");
}

// The DVR sends slowly, so that a download of one tag (about a minute of video, 1 MB) takes
// more than 30 s unless the client lifts the limit.
class SlowTagDownloadTest : public RemoteSearchDownLoadTest
{
protected:
    int Kbps() const override { return 256; }
};

TEST_F(SlowTagDownloadTest, FlowControlReachesTheDeviceWhileItDownloads)
{
    auto* speed = m_dialog->findChild<QLineEdit*>(QStringLiteral("m_pEditSpeed"));
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->isVisible());
    StartDownload(0);
    EXPECT_TRUE(Button("m_pBtnSet")->isEnabled());
    // No limit from now on: the file comes at full speed.
    QTest::keyClicks(speed, "x0");
    EXPECT_EQ(speed->text(), "0") << "digits only";
    QTest::mouseClick(Button("m_pBtnSet"), Qt::LeftButton);
    EXPECT_EQ(Notice(), "Flow control set successful.");
    // Half the time the limited file needs, however loaded the machine: only the lifted limit makes it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_states.empty() && m_states.back() == 23; }, 15000));
    EXPECT_EQ(Status(0), "Download Completed");
    EXPECT_FALSE(Button("m_pBtnSet")->isEnabled());

    // Without the flag the row is not shown.
    CRemoteSearchDownLoad plain(nullptr, false);
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    EXPECT_FALSE(plain.findChild<QLineEdit*>(QStringLiteral("m_pEditSpeed"))->isVisible());
    EXPECT_FALSE(plain.findChild<CPushButton*>(QStringLiteral("m_pBtnSet"))->isVisible());
    EXPECT_TRUE(plain.findChild<CPushButton*>(QStringLiteral("m_pBtnDown"))->isVisible());
}

TEST_F(SlowTagDownloadTest, StopAndAFullDiskEndTheDownloadAtTheFileInProgress)
{
    struct Case
    {
        const char* name;
        bool fullDisk;
    };
    for (const Case& c : {Case{"stop", false}, Case{"full_disk", true}})
    {
        SCOPED_TRACE(c.name);
        const size_t tag = c.fullDisk ? 1 : 0;
        const size_t toldBefore = Told().size();
        m_states.clear();
        StartDownload(tag);
        if (c.fullDisk)
        {
            DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
                *total = 1ULL << 40;
                *free = 1ULL << 20;
                return 0;
            });
        }
        else
        {
            QTest::mouseClick(Button("m_pBtnStop"), Qt::LeftButton);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_states.empty() && m_states.back() == 22; }, kWaitMs));
        EXPECT_EQ(Status(tag), "Manual Stop");
        EXPECT_EQ(Checked(Row(tag)), Qt::Checked) << "a stopped file stays checked";
        EXPECT_TRUE(Button("m_pBtnDown")->isEnabled());
        EXPECT_FALSE(Button("m_pBtnStop")->isEnabled());
        EXPECT_FALSE(Button("m_pBtnSet")->isEnabled());
        EXPECT_FALSE(m_dialog->IsChecking());
        EXPECT_FALSE(Downloading());
        const QStringList told = Told().mid(int(toldBefore));
        if (c.fullDisk)
        {
            ASSERT_EQ(told.size(), 1) << told.join("; ").toStdString();
            EXPECT_EQ(told.front(), CErrorInfoMgr::Instance()->GetUiErrorInfo(DISK_SPACE_NOT_ENOUGH));
            // With the disk still full a new download is refused before it starts.
            m_states.clear();
            m_dialog->OnDownLoad();
            EXPECT_EQ(Told().size(), toldBefore + 2);
            EXPECT_FALSE(Downloading());
            DiskSpace::SetSpaceQuery(nullptr);
        }
        else
        {
            EXPECT_TRUE(told.isEmpty()) << told.join("; ").toStdString();
        }
        ToggleWithKey(Row(tag));
        ASSERT_EQ(Checked(Row(tag)), Qt::Unchecked);
    }
}

TEST_F(SlowTagDownloadTest, ABrokenConnectionMarksTheFileWithItsCauseAndStopsTheDiskWatch)
{
    StartDownload(2);
    ASSERT_TRUE(m_core.DropConnections("DVR-Lobby", false, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_states.empty() && m_states.back() == 24; }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_EQ(Status(2), "Download Exception");
    // The row's tool tip says why.
    EXPECT_EQ(Model()->item(Row(2), CRemoteSearchDownLoad::ColumnStatus)->toolTip(),
              "Download Exception: the connection to the device was lost.");
    EXPECT_FALSE(m_dialog->IsChecking());
    EXPECT_TRUE(m_dialog->TableView()->isEnabled());
    EXPECT_TRUE(Button("m_pBtnDown")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnStop")->isEnabled());
}

TEST_F(SlowTagDownloadTest, ARefillDuringTheLastStatesLeavesTheNewRowsAlone)
{
    StartDownload(0);
    // A search's refill lands before the download's last states: they name files of the old rows.
    std::vector<PlaybackFilePtr> tags;
    ASSERT_TRUE(m_search->GetTagFiles(tags));
    m_dialog->SetDownloadFiles(tags, m_search->Remote(), false);
    ASSERT_EQ(Status(0), "Wait");
    REMOTE_PLAYBACK_DATA data;
    data.nValue = 0;
    m_dialog->SetState(CPlaybackRemote::STATE_DOWNLOAD_FILE_FINISH, data);
    EXPECT_EQ(Status(0), "Wait");
    EXPECT_EQ(Checked(Row(0)), Qt::Unchecked);
    QTest::mouseClick(Button("m_pBtnStop"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_states.empty() && m_states.back() == 22; }, kWaitMs));
    EXPECT_EQ(Status(0), "Wait");
}

TEST_F(SlowTagDownloadTest, HidingKeepsTheDownloadAndTheDestructorStopsIt)
{
    StartDownload(1);
    QTest::mouseClick(Button("m_pCloseBtn"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible());
    m_dialog->show();
    QTest::mouseClick(Button("m_pBtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(Downloading());
    m_dialog->show();
    EXPECT_EQ(Status(1), "Downloading");
    EXPECT_TRUE(Button("m_pBtnStop")->isEnabled());
    m_dialog.reset();
    EXPECT_FALSE(Downloading());
}
}  // namespace
