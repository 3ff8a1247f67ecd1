// The playback download dialog against the emulated DVR: a window's private state filled from the
// core's record and tag search of three short recordings (the device cuts them into 8-second files),
// the lists and their checks, and the downloads by file, time and tag with their states, logs,
// notices and progress; a stream cut, a stop and a full disk. The core's states reach the dialog
// the way the playback window passes them on (a queued event value built in the observer's Update).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "FileDataProcess.h"
#include "Observer.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackDownLoad.h"
#include "PlaybackLocal.h"
#include "PlaybackRemote.h"
#include "ScreenTest.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "StorageStream.h"
#include "FilePermissions.h"
#include "SystemCfgMgr.h"
#include "StandardItemModel.h"
#include "TableView.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "User.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CPlaybackFile;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;

constexpr int kWaitMs = 60000;
constexpr int kFileSeconds = 8;
const QString kName = QStringLiteral("Window 1 Demo Lobby 1");

// The playback window's part: every notification of the remote becomes an event value on the
// notifying thread and reaches the dialog queued, once the dialog began a download.
class CWindowStandIn : public QObject, public Kestrel::CObserver
{
    Q_OBJECT

public:
    CWindowStandIn(CPlaybackRemote* remote, unsigned group, unsigned camera)
        : m_pRemote(remote), m_uGroup(group), m_uCamera(camera)
    {
        RegisterWith(remote);
    }
    ~CWindowStandIn() override { UnregisterWith(m_pRemote); }
    void Update() override
    {
        const qKestrel::CPlaybackRemoteEvent event(m_pRemote, m_uGroup, m_uCamera);
        emit SignalPlaybackDownLoadEvent(event);
    }

signals:
    void SignalPlaybackDownLoadEvent(const qKestrel::CPlaybackRemoteEvent& event);

private:
    CPlaybackRemote* m_pRemote;
    unsigned m_uGroup;
    unsigned m_uCamera;
};

struct Told
{
    QString text;
    bool link = false;
};

class PlaybackDownLoadTest : public KestrelUiTest::CScreenTest
{
protected:
    virtual int Kbps() const { return 0; }
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        const int kbps = Kbps();
        options.configure = [kbps](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                device.recordFileSeconds = kFileSeconds;
                device.playbackKbps = kbps;
                device.recordDays = 2;
            }
        };
        return options;
    }

    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        m_camera = m_core.Stream("DVR-Lobby", 1);
        ASSERT_FALSE(m_camera.IsEmpty());
        devsim::CSimDevice* dvr = m_core.Sim().Find("DVR-Lobby");
        ASSERT_NE(dvr, nullptr);
        // Three whole files in a row, well before now.
        const int64_t now = dvr->DeviceNow();
        const std::vector<devsim::RecFile> files = dvr->Recordings().Files("", 1, now - 86400, now - 60, now);
        for (size_t i = 0; i + 2 < files.size() && m_begin < 0; ++i)
        {
            const bool whole = files[i].end - files[i].begin == kFileSeconds &&
                               files[i + 1].end - files[i + 1].begin == kFileSeconds &&
                               files[i + 2].end - files[i + 2].begin == kFileSeconds;
            const bool joined = files[i + 1].begin == files[i].end && files[i + 2].begin == files[i + 1].end &&
                                (i == 0 || files[i - 1].end <= files[i].begin);
            if (whole && joined)
            {
                m_begin = files[i].begin + 1;
                m_end = files[i + 2].end - 2;
            }
        }
        ASSERT_GT(m_begin, 0) << "no three files in a row";
        // Our tag in the middle file.
        devsim::RecLabel added;
        ASSERT_TRUE(dvr->Recordings().AddLabel(1, m_begin + kFileSeconds + 3, "Door", now, &added));

        m_remote = std::make_unique<CPlaybackRemote>();
        m_remote->SetStream(m_camera);
        std::vector<CPlaybackFile*> records;
        ASSERT_TRUE(m_remote->FindRocordFiles(records, long(m_begin), long(m_end), 255, Kestrel::LockedType::ALL, ""))
            << m_remote->GetLastErrorCode();
        ASSERT_EQ(records.size(), 3u);
        std::vector<CPlaybackFile*> tags;
        ASSERT_TRUE(m_remote->FindLabelFiles(tags, long(m_begin), long(m_end), ""));
        ASSERT_FALSE(tags.empty());
        // What the page's search leaves for window 1 (index 0).
        m_page = std::make_unique<CPlayBackWidgetPrivate>(nullptr);
        m_page->m_mapPlaybackRemote[0] = m_remote.get();
        m_page->m_mapRecordFiles[0] = records;
        m_page->m_mapTagFiles[0] = tags;

        m_window = std::make_unique<CWindowStandIn>(m_remote.get(), m_core.Group()->GetLSH(), m_camera->GetLSH());
        QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         m_window.get(), [this](const QString& text, const QPointer<QWidget>&, bool link) {
                             m_told.push_back({text, link});
                         });
        Open();
    }
    void TearDown() override
    {
        DiskSpace::SetSpaceQuery(nullptr);
        m_dialog.reset();
        m_window.reset();
        if (m_remote)
        {
            m_remote->StopDownload();
        }
        m_page.reset();
        m_remote.reset();
        KestrelUiTest::CScreenTest::TearDown();
    }

    // What the window's download button does.
    void Open()
    {
        if (!m_dialog)
        {
            m_dialog = std::make_unique<CPlaybackDownLoad>(m_page.get(), 0, nullptr);
            QObject::connect(m_dialog.get(), &CPlaybackDownLoad::SignalBeginDownLoad, m_window.get(), [this] {
                QObject::disconnect(m_window.get(), &CWindowStandIn::SignalPlaybackDownLoadEvent, nullptr, nullptr);
                QObject::connect(m_window.get(), &CWindowStandIn::SignalPlaybackDownLoadEvent, m_dialog.get(),
                                 &CPlaybackDownLoad::OnPlaybackRemoteEvent, Qt::QueuedConnection);
            });
            m_dialog->SetDownLoadTitle(kName);
        }
        m_dialog->InitDownloadFiles();
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    KestrelUiForMac::Ui_CPlaybackDownloadClass& Form() { return m_dialog->Form(); }
    CStandardItemModel* Files() { return m_dialog->FileModel(); }
    CStandardItemModel* Tags() { return m_dialog->TagModel(); }
    QString Status(CStandardItemModel* model, int row)
    {
        return model->item(row, CPlaybackDownLoad::ColumnStatus)->text();
    }
    QVariant Key(CStandardItemModel* model, int row)
    {
        return model->item(row, CPlaybackDownLoad::ColumnStatus)->data(Qt::UserRole + 111);
    }
    Qt::CheckState Checked(CStandardItemModel* model, int row)
    {
        return model->item(row, CPlaybackDownLoad::ColumnIndex)->checkState();
    }
    void Check(CStandardItemModel* model, int row, bool on)
    {
        model->item(row, CPlaybackDownLoad::ColumnIndex)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    void ClickHeaderBox(CTableView* view)
    {
        auto* header = static_cast<CHeaderView*>(view->header());
        Form().m_pDownloadTabWidget->setCurrentWidget(view->parentWidget());
        ASSERT_TRUE(QTest::qWaitFor([&] { return header->CheckBoxRect().isValid(); }, kWaitMs));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    }
    void SetPeriod(QCheckBox* box, QDateTimeEdit* begin, QDateTimeEdit* end, int64_t from, int64_t to)
    {
        box->setChecked(true);
        begin->setDateTime(QDateTime::fromSecsSinceEpoch(from));
        end->setDateTime(QDateTime::fromSecsSinceEpoch(to));
    }
    int TagRow(const QString& name)
    {
        for (int row = 0; row < Tags()->rowCount(); ++row)
        {
            if (Tags()->item(row, CPlaybackDownLoad::ColumnBegin)->text() == name)
            {
                return row;
            }
        }
        return -1;
    }
    int Count(const QString& text) const
    {
        return int(std::count_if(m_told.begin(), m_told.end(), [&](const Told& t) { return t.text == text; }));
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const Told& t : m_told)
        {
            texts << t.text;
        }
        return texts;
    }
    std::vector<QString> Links() const
    {
        std::vector<QString> links;
        for (const Told& t : m_told)
        {
            if (t.link)
            {
                links.push_back(t.text);
            }
        }
        return links;
    }
    // A picture of the dialog for a look by eye, when a folder is named.
    void Grab(const char* name)
    {
        const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
        if (!folder.isEmpty())
        {
            m_dialog->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + ".png");
        }
    }
    bool Done() const { return Count(kName + QLatin1Char(' ') + "Download Completed.") > 0; }
    bool Downloading() const { return m_remote->GetDownloader().IsDownloading(); }
    size_t LogRows(int type) { return m_core.OperationRowsOfType(type).size(); }
    // Our player opens the file and finds pictures of the recording's time in it.
    void ExpectPlayable(const QString& path)
    {
        SCOPED_TRACE(path.toStdString());
        EXPECT_GT(QFileInfo(path).size(), 0);
        Kestrel::CPlaybackLocal local;
        ASSERT_TRUE(local.StartPlay(qKestrel::ConvertFromUnicodeQString(path, false), nullptr));
        EXPECT_GE(long(local.m_tBeginTime.load()), long(m_begin) - 40);
        EXPECT_LE(long(local.m_tEndTime.load()), long(m_end) + 40);
        local.StopPlay();
    }

    CHandle<CStream> m_camera;
    int64_t m_begin = -1;
    int64_t m_end = -1;
    std::unique_ptr<CPlaybackRemote> m_remote;
    std::unique_ptr<CPlayBackWidgetPrivate> m_page;
    std::unique_ptr<CWindowStandIn> m_window;
    std::unique_ptr<CPlaybackDownLoad> m_dialog;
    std::vector<Told> m_told;
};

TEST_F(PlaybackDownLoadTest, ListsComeFromTheWindowsLastSearch)
{
    EXPECT_EQ(m_dialog->windowTitle().isEmpty(), false);
    EXPECT_TRUE(m_dialog->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(m_dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    // 650 x 640, wider only as far as its tables' columns need.
    EXPECT_GE(m_dialog->width(), 650);
    EXPECT_LE(m_dialog->width(), 760);
    EXPECT_EQ(m_dialog->height(), 640);
    const std::vector<CPlaybackFile*>& records = m_page->m_mapRecordFiles[0];
    ASSERT_EQ(Files()->rowCount(), 3);
    quint64 all = 0;
    for (int row = 0; row < 3; ++row)
    {
        const CPlaybackFile* file = records[size_t(row)];
        EXPECT_EQ(Files()->item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(Files()->item(row, 1)->text(),
                  QDateTime::fromSecsSinceEpoch(file->m_tBegin).toString("yyyy-MM-dd hh:mm:ss"));
        EXPECT_EQ(Files()->item(row, 3)->text(), qKestrel::GetFileSize(file->m_dwFileSize));
        EXPECT_EQ(Status(Files(), row), "Wait");
        all += file->m_dwFileSize;
    }
    const int door = TagRow("Door");
    ASSERT_GE(door, 0);
    EXPECT_EQ(Tags()->item(door, 2)->text(),
              QDateTime::fromSecsSinceEpoch(m_begin + kFileSeconds + 3).toString("yyyy-MM-dd hh:mm:ss"));
    // The periods start as the search's span.
    EXPECT_EQ(Form().m_pThirdBeginTime->dateTime().toSecsSinceEpoch(), m_begin);
    EXPECT_EQ(Form().m_pThirdEndTime->dateTime().toSecsSinceEpoch(), m_end);
    EXPECT_FALSE(Form().m_pThirdBeginTime->isEnabled());
    EXPECT_TRUE(Form().m_pDownloadTabWidget->isTabEnabled(CPlaybackDownLoad::TabTag));
    EXPECT_TRUE(Form().m_pSetSpeedBtn->isVisible());

    // Nothing selected: DownLoad off; the header box selects every file and sums their sizes.
    EXPECT_FALSE(Form().m_pDownloadBtn->isEnabled());
    ClickHeaderBox(Form().m_pFileView);
    EXPECT_TRUE(Form().m_pDownloadBtn->isEnabled());
    EXPECT_EQ(Form().m_pAllFileLabel->text(), qKestrel::GetFileSize(all));
    for (int row = 0; row < 3; ++row)
    {
        Check(Files(), row, false);
    }
    EXPECT_FALSE(Form().m_pDownloadBtn->isEnabled()) << "the last row unchecked";
    Form().m_pSecondPeriodCheckBox->setChecked(true);
    EXPECT_TRUE(Form().m_pSecondBeginTime->isEnabled());
    EXPECT_TRUE(Form().m_pDownloadBtn->isEnabled()) << "a period is a selection";
    Form().m_pSecondPeriodCheckBox->setChecked(false);

    // Sizes beyond 4 GiB: tags of 5 GiB and 3 GiB.
    Check(Tags(), door, true);
    Tags()->item(door, 0)->setData(QVariant::fromValue<quint64>(5ull << 30), Qt::UserRole + 112);
    Tags()->insertRow(0, QList<QStandardItem*>{new QStandardItem("0"), new QStandardItem, new QStandardItem,
                                               new QStandardItem, new QStandardItem});
    Tags()->item(0, 0)->setData(QVariant::fromValue<quint64>(3ull << 30), Qt::UserRole + 112);
    Tags()->item(0, 0)->setCheckable(true);
    Tags()->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(Form().m_pAllFileLabel->text(), qKestrel::GetFileSize(8ull << 30));
    EXPECT_EQ(m_dialog->UpdateTagIndex(0), Tags()->rowCount());
    EXPECT_EQ(Tags()->item(0, 0)->text(), "1");
    m_dialog->DeleteLabelFiles(0);
    EXPECT_EQ(Tags()->item(0, 0)->text(), "1") << "renumbered after the delete";
    EXPECT_EQ(Form().m_pAllFileLabel->text(), qKestrel::GetFileSize(5ull << 30));
    Check(Tags(), TagRow("Door"), false);

    // Closing keeps the lists; opening again does not refill them; after Reset it does.
    Check(Files(), 1, true);
    m_dialog->close();
    Open();
    EXPECT_EQ(Checked(Files(), 1), Qt::Checked);
    Form().m_pFourPeriodCheckBox->setChecked(true);
    m_dialog->Reset();
    EXPECT_FALSE(Form().m_pFourPeriodCheckBox->isChecked());
    EXPECT_LE(std::abs(Form().m_pFourBeginTime->dateTime().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(Form().m_pFourEndTime->dateTime().time(), QTime(23, 59, 59));
    Open();
    EXPECT_EQ(Checked(Files(), 1), Qt::Unchecked);
    EXPECT_EQ(Files()->rowCount(), 3);
}

TEST_F(PlaybackDownLoadTest, ChecksRefuseBeforeAnythingStarts)
{
    struct Case
    {
        const char* name;
        int64_t b1, e1, b2, e2;
        QString told;
    };
    const int64_t b = m_begin;
    const std::vector<Case> cases = {
        {"begin_equals_end", b, b, -1, -1, "The segment 1 the start time should be earlier than end time."},
        {"ends_touch", b, b + 5, b + 5, b + 9, "The time cross."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetPeriod(Form().m_pFirstPeriodCheckBox, Form().m_pFirstBeginTime, Form().m_pFirstEndTime, c.b1, c.e1);
        Form().m_pSecondPeriodCheckBox->setChecked(c.b2 >= 0);
        if (c.b2 >= 0)
        {
            SetPeriod(Form().m_pSecondPeriodCheckBox, Form().m_pSecondBeginTime, Form().m_pSecondEndTime, c.b2, c.e2);
        }
        m_told.clear();
        QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
        EXPECT_EQ(Texts(), QStringList{c.told});
        EXPECT_FALSE(Downloading());
    }
    Form().m_pSecondPeriodCheckBox->setChecked(false);
    Form().m_pFirstPeriodCheckBox->setChecked(false);

    // 72 MiB free, below the 2 GiB a download needs: refused with the reason, the label up to date.
    Check(Files(), 0, true);
    DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
        *total = 1ULL << 40;
        *free = 72ULL << 20;
        return 0;
    });
    m_told.clear();
    QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
    EXPECT_EQ(Texts(), QStringList{"The space of hard drive is not enough."});
    EXPECT_EQ(Form().m_pHardSpaceLabel->text(), qKestrel::GetFileSize(72ULL << 20));
    EXPECT_FALSE(Downloading());
    DiskSpace::SetSpaceQuery(nullptr);
    Check(Files(), 0, false);

    // The device gone: the core refuses the start, which is told with the core's error; nothing
    // runs and the selection stays for another try.
    Check(Files(), 0, true);
    ASSERT_TRUE(m_core.SetOnline("DVR-Lobby", false));
    ASSERT_TRUE(m_core.DropConnections("DVR-Lobby"));
    m_told.clear();
    QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
    ASSERT_EQ(Texts().size(), 1) << Texts().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(Texts().front().startsWith(QStringLiteral("Start remote download failed! Error code is ")))
        << Texts().front().toStdString();
    EXPECT_FALSE(Downloading());
    EXPECT_EQ(Checked(Files(), 0), Qt::Checked);
    EXPECT_EQ(Status(Files(), 0), QStringLiteral("Wait"));
    EXPECT_TRUE(Form().m_pDownloadBtn->isEnabled());
    EXPECT_FALSE(Form().m_pStopBtn->isEnabled());
    ASSERT_TRUE(m_core.SetOnline("DVR-Lobby", true));
    Check(Files(), 0, false);

    // Without the download right: the camera's name and the refusal.
    Check(Files(), 0, true);
    ASSERT_NE(m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    m_told.clear();
    QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
    EXPECT_EQ(Texts(), QStringList{qKestrel::ConvertToUnicode(m_camera->GetName().c_str(), false) +
                                   " No remote download privilege."});
    EXPECT_FALSE(Downloading());

    // Set while idle.
    Form().m_pSetSpeedBtn->setEnabled(true);
    m_told.clear();
    m_dialog->OnSetFlowControl();
    EXPECT_EQ(Texts(), QStringList{"Flow control set when downloading."});
    QTest::keyClicks(Form().m_pSpeedLineEdit, "32769");
    EXPECT_EQ(Form().m_pSpeedLineEdit->text(), "3276") << "the field takes 0 to 32768";
}

TEST_F(PlaybackDownLoadTest, FilesThenAPeriodThenATagInOneClick)
{
    ClickHeaderBox(Form().m_pFileView);
    // Period 1 holds no searched file: it is skipped with its notice; period 3 runs.
    SetPeriod(Form().m_pFirstPeriodCheckBox, Form().m_pFirstBeginTime, Form().m_pFirstEndTime, m_begin - 7200,
              m_begin - 3600);
    SetPeriod(Form().m_pThirdPeriodCheckBox, Form().m_pThirdBeginTime, Form().m_pThirdEndTime, m_begin + 2,
              m_begin + kFileSeconds + 4);
    const int door = TagRow("Door");
    Check(Tags(), door, true);
    const size_t starts = LogRows(804);
    const size_t ends = LogRows(805);

    QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().m_pStopBtn->isEnabled() || Done(); }, kWaitMs))
        << Texts().join("; ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Done(); }, kWaitMs)) << Texts().join("; ").toStdString();

    EXPECT_EQ(Count(kName + QLatin1Char(' ') + "Download Completed."), 1);
    EXPECT_EQ(Count("Duration 1 download failed, there is not videos to download."), 1);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(Status(Files(), row), "Download Completed") << row;
        EXPECT_EQ(Checked(Files(), row), Qt::Unchecked) << row;
    }
    EXPECT_EQ(Status(Tags(), door), "Download Completed");
    EXPECT_EQ(Checked(Tags(), door), Qt::Unchecked);
    EXPECT_FALSE(Form().m_pFirstPeriodCheckBox->isChecked());
    EXPECT_FALSE(Form().m_pThirdPeriodCheckBox->isChecked());
    EXPECT_EQ(Form().m_pThirdProgressBar->value(), 100);
    // Three downloads, each logged at its start and its end.
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(LogRows(804) - starts, 3u);
    EXPECT_EQ(LogRows(805) - ends, 3u);
    // A path notice per finished file (three files, at least one for the period, one for the tag),
    // and every file opens in our player.
    const std::vector<QString> links = Links();
    EXPECT_GE(links.size(), 5u);
    for (const QString& path : links)
    {
        ExpectPlayable(path);
    }
    EXPECT_FALSE(Form().m_pDownloadBtn->isEnabled());
    EXPECT_FALSE(Form().m_pStopBtn->isEnabled());
    EXPECT_TRUE(Form().m_pFileView->isEnabled());
    EXPECT_FALSE(m_dialog->IsChecking());
}

// A start that the core reports after the end of a short download does not lock the dialog again.
// Every column of both tables is seen whole in the dialog's width, Status too, with no sideways
// scroll bar, also once the rows need the vertical one; the longest status fits its column.
TEST_F(PlaybackDownLoadTest, TheStatusColumnIsSeenWithoutScrollingSideways)
{
    for (int tab : {0, 2})
    {
        SCOPED_TRACE(tab);
        Form().m_pDownloadTabWidget->setCurrentIndex(tab);
        CTableView* view = tab == 0 ? Form().m_pFileView : Form().m_pTagsView;
        QTest::qWait(50);
        const int bar = view->verticalScrollBar()->isVisible()
                            ? 0
                            : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        int columns = 160;  // Status at least, the rest of the row
        for (int c = 0; c < CPlaybackDownLoad::ColumnStatus; ++c)
        {
            columns += view->columnWidth(c);
        }
        EXPECT_LE(columns + bar, view->viewport()->width());
        EXPECT_GE(view->columnWidth(CPlaybackDownLoad::ColumnStatus),
                  view->fontMetrics().horizontalAdvance(QStringLiteral("Download Completed")) + 8);
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    }
    EXPECT_EQ(m_dialog->height(), 640);
}

TEST_F(PlaybackDownLoadTest, AStartReportedAfterItsEndLeavesTheControlsFree)
{
    Check(Files(), 0, true);
    qKestrel::CPlaybackRemoteEvent event;
    event.m_uState = 21;
    event.m_nCurFileIndex = 0;
    m_dialog->OnPlaybackRemoteEvent(event);
    EXPECT_TRUE(Form().m_pStopBtn->isEnabled());
    EXPECT_FALSE(Form().m_pFileView->isEnabled());
    event.m_uState = 23;
    event.m_nCurFileIndex = -1;
    m_dialog->OnPlaybackRemoteEvent(event);
    EXPECT_FALSE(Form().m_pStopBtn->isEnabled());
    event.m_uState = 21;
    m_dialog->OnPlaybackRemoteEvent(event);
    EXPECT_FALSE(Form().m_pStopBtn->isEnabled());
    EXPECT_TRUE(Form().m_pFileView->isEnabled());
    EXPECT_TRUE(Form().m_pDownloadBtn->isEnabled());
}

// The DVR sends slowly (an 8-second file takes a few seconds), so that a download can be cut,
// stopped or watched half-way.
class SlowPlaybackDownLoadTest : public PlaybackDownLoadTest
{
protected:
    int Kbps() const override { return 160; }
    // Starts the three files and returns once the second is on its way with some bytes written.
    void StartThreeAndWaitForTheSecond()
    {
        ClickHeaderBox(Form().m_pFileView);
        QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 1) == "Downloading"; }, kWaitMs))
            << Texts().join("; ").toStdString();
        EXPECT_EQ(Status(Files(), 0), "Download Completed");
        EXPECT_FALSE(Form().m_pFileView->isEnabled());
        EXPECT_FALSE(Form().m_pFirstPeriodCheckBox->isEnabled());
        EXPECT_TRUE(Form().m_pStopBtn->isEnabled());
        EXPECT_TRUE(Form().m_pSetSpeedBtn->isEnabled());
        EXPECT_FALSE(Form().m_pDownloadBtn->isEnabled());
        EXPECT_TRUE(m_dialog->IsChecking());
        Grab("CPlaybackDownLoad-running");
        const quint64 first = m_page->m_mapRecordFiles[0][0]->m_dwFileSize;
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_remote->GetDownloader().GetDoneBytes() > first + 20000; }, kWaitMs));
    }
    // Takes the read right of the file that comes (the one without an extension yet); how many it took.
    static int TakeTheReadRightOfTheFileThatComes()
    {
        const std::string video =
            Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetVideoFile();
        int taken = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(video))
        {
            if (entry.is_regular_file() && entry.path().extension().empty())
            {
                taken += ::chmod(entry.path().c_str(), 0200) == 0 ? 1 : 0;
            }
        }
        return taken;
    }
    // The times of the file at the row as the notice names them (local, the end's date only when
    // it is another day).
    QString SpanOf(int row) const
    {
        const CPlaybackFile* file = m_page->m_mapRecordFiles[0][size_t(row)];
        const auto local = [](long t) {
            return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        const QString from = local(file->m_tBegin);
        const QString to = local(file->m_tEnd);
        return from + " - " + (from.left(10) == to.left(10) ? to.mid(11) : to);
    }
};

TEST_F(SlowPlaybackDownLoadTest, ACutKeepsTheFilesResumeKeyAndTheNextClickContinuesIt)
{
    const size_t ends = LogRows(805);
    ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
    ASSERT_TRUE(m_core.DropConnections("DVR-Lobby", false, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 1) == "Download Exception"; }, kWaitMs))
        << Texts().join("; ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().m_pDownloadBtn->isEnabled(); }, kWaitMs));
    // Told with its cause, which the failed row's tool tip keeps.
    const QString lost = "Download Exception: the connection to the device was lost.";
    EXPECT_EQ(Count(kName + QLatin1Char(' ') + lost), 1) << Texts().join("; ").toStdString();
    EXPECT_EQ(Files()->item(1, CPlaybackDownLoad::ColumnStatus)->toolTip(), lost);
    EXPECT_EQ(Status(Files(), 0), "Download Completed");
    EXPECT_EQ(Checked(Files(), 0), Qt::Unchecked);
    EXPECT_EQ(Checked(Files(), 1), Qt::Checked);
    EXPECT_EQ(Status(Files(), 2), "Wait");
    EXPECT_EQ(Checked(Files(), 2), Qt::Checked);
    EXPECT_FALSE(m_dialog->IsChecking());
    bool ok = false;
    const int key = Key(Files(), 1).toInt(&ok);
    ASSERT_TRUE(ok);
    ASSERT_NE(key, -1) << "the part is kept with its record";
    Kestrel::tagClipFileData part;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(part, unsigned(key)));
    const qint64 partSize = QFileInfo(QString::fromLocal8Bit(part.FilePath)).size();
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(LogRows(805) - ends, 1u) << "the exception ends the download in the log too";

    // The next click continues the second file, then fetches the third.
    m_told.clear();
    QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Done(); }, kWaitMs)) << Texts().join("; ").toStdString();
    EXPECT_EQ(Status(Files(), 1), "Download Completed");
    EXPECT_EQ(Status(Files(), 2), "Download Completed");
    EXPECT_EQ(Key(Files(), 1).toInt(), -1);
    Kestrel::tagClipFileData whole;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(whole, unsigned(key)));
    EXPECT_GT(QFileInfo(QString::fromLocal8Bit(whole.FilePath)).size(), partSize) << "the same record grew";
    const std::vector<QString> links = Links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], QString::fromLocal8Bit(whole.FilePath));
    for (const QString& path : links)
    {
        ExpectPlayable(path);
    }
}

// A write that fails half-way - the disk full, or another error - ends the download with a notice
// that says so, the error's own reason included; the failed row keeps its key to be continued.
class FailedWritePlaybackDownLoadTest : public SlowPlaybackDownLoadTest
{
protected:
    void TearDown() override
    {
        Kestrel::SetStorageWriteFaultForTest(-1, 0);
        SlowPlaybackDownLoadTest::TearDown();
    }
    void ExpectTold(int error, const QString& told)
    {
        ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
        // The next write of the file (its first full buffer) stops after 64 KiB.
        Kestrel::SetStorageWriteFaultForTest(64 * 1024, error);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 1) == "Download Exception"; }, kWaitMs))
            << Texts().join("; ").toStdString();
        Kestrel::SetStorageWriteFaultForTest(-1, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Count(kName + QLatin1Char(' ') + told) == 1; }, kWaitMs))
            << Texts().join("; ").toStdString();
        EXPECT_EQ(Count(kName + QLatin1Char(' ') + "Download Exception."), 0);
        EXPECT_EQ(Files()->item(1, CPlaybackDownLoad::ColumnStatus)->toolTip(), told);
        EXPECT_NE(Key(Files(), 1).toInt(), -1) << "the part is kept to be continued";
    }
};

TEST_F(FailedWritePlaybackDownLoadTest, AFullDiskIsSaid)
{
    ExpectTold(ENOSPC, "Download Exception: the disk is full.");
}

TEST_F(FailedWritePlaybackDownLoadTest, AnotherWriteErrorIsSaidWithItsReason)
{
    ExpectTold(EIO, QString("Download Exception: the file could not be written (%1).").arg(std::strerror(EIO)));
}

// A download that its owner stops - the camera gone offline as its device logs out, or the camera
// deleted - ends with a notice that says why, and the stopped row keeps that reason in its tool tip.
class OwnerStopPlaybackDownLoadTest : public SlowPlaybackDownLoadTest
{
protected:
    void ExpectStoppedBy(const std::function<void()>& stop, const QString& told)
    {
        ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
        stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 1) == "Download Exception"; }, kWaitMs))
            << Texts().join("; ").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Count(kName + QLatin1Char(' ') + told) == 1; }, kWaitMs))
            << Texts().join("; ").toStdString();
        EXPECT_EQ(Count(kName + QLatin1Char(' ') + "Download Exception."), 0);
        EXPECT_EQ(Files()->item(1, CPlaybackDownLoad::ColumnStatus)->toolTip(), told);
        EXPECT_EQ(Status(Files(), 0), "Download Completed");
        EXPECT_EQ(Status(Files(), 2), "Wait");
        EXPECT_TRUE(Form().m_pDownloadBtn->isEnabled());
        EXPECT_FALSE(Downloading());
    }
};

TEST_F(OwnerStopPlaybackDownLoadTest, TheCameraGoneOfflineIsSaid)
{
    ExpectStoppedBy(
        [&] {
            const CHandle<Kestrel::CDevice>::CPin device = m_core.Device("DVR-Lobby").Pin();
            ASSERT_TRUE(device);
            device->Logout();
        },
        "Download stopped: the camera went offline.");
}

TEST_F(OwnerStopPlaybackDownLoadTest, TheCameraDeletedIsSaid)
{
    ExpectStoppedBy([&] { m_core.Group()->Delete(m_camera); }, "Download stopped: the camera was deleted.");
}

TEST_F(OwnerStopPlaybackDownLoadTest, AnotherCameraInTheWindowIsSaid)
{
    ExpectStoppedBy(
        [&] {
            const CHandle<CStream> other = m_core.Stream("DVR-Lobby", 2);
            ASSERT_FALSE(other.IsEmpty());
            m_remote->SetStream(other);
        },
        "Download stopped: the window now plays another camera.");
}

TEST_F(OwnerStopPlaybackDownLoadTest, AWindowClearedIsSaid)
{
    ExpectStoppedBy([&] { m_remote->SetStream(CHandle<CStream>()); },
                    "Download stopped: the window no longer plays a camera.");
}

// A file in the middle that our player cannot read (here it lost its read right while it came) is
// not kept: the next one is still downloaded, and the end names the one not kept by its times, in
// the notice and in its row, whose status tells the exception.
TEST_F(SlowPlaybackDownLoadTest, AFileThePlayerCannotReadIsNamedAndTheOthersKept)
{
    KestrelTest::CFilePermissionsBind bind;
    if (!bind.Binds())
    {
        GTEST_SKIP() << "a file without the read right is read by this user";
    }
    ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
    ASSERT_EQ(TakeTheReadRightOfTheFileThatComes(), 1) << "the second file, as it comes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 1) == "Download Exception"; }, kWaitMs))
        << Texts().join("; ").toStdString();
    const QString told = "Download Exception: the recording of " + SpanOf(1) + " could not be read and was not kept.";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(kName + QLatin1Char(' ') + told) == 1; }, kWaitMs))
        << Texts().join("; ").toStdString();
    EXPECT_EQ(Files()->item(1, CPlaybackDownLoad::ColumnStatus)->toolTip(), told);
    EXPECT_EQ(Status(Files(), 0), "Download Completed");
    EXPECT_EQ(Status(Files(), 2), "Download Completed");
    EXPECT_EQ(Checked(Files(), 1), Qt::Checked) << "the file not kept stays ticked";
    EXPECT_EQ(Key(Files(), 1).toInt(), -1);
    EXPECT_FALSE(Done());
    const std::vector<QString> links = Links();
    ASSERT_EQ(links.size(), 2u);
    for (const QString& path : links)
    {
        ExpectPlayable(path);
    }
}

// Two such files: the end names both, and each one's row tells the exception with that text.
TEST_F(SlowPlaybackDownLoadTest, TwoFilesThePlayerCannotReadAreEachMarked)
{
    KestrelTest::CFilePermissionsBind bind;
    if (!bind.Binds())
    {
        GTEST_SKIP() << "a file without the read right is read by this user";
    }
    ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
    ASSERT_EQ(TakeTheReadRightOfTheFileThatComes(), 1) << "the second file, as it comes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 2) == "Downloading"; }, kWaitMs))
        << Texts().join("; ").toStdString();
    // The second is gone by now: the one file without an extension is the third's, once it is made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return TakeTheReadRightOfTheFileThatComes() == 1; }, kWaitMs))
        << "the third file, as it comes";
    const QString told =
        "Download Exception: the recording of " + SpanOf(1) + "; " + SpanOf(2) + " could not be read and was not kept.";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(kName + QLatin1Char(' ') + told) == 1; }, kWaitMs))
        << Texts().join("; ").toStdString();
    EXPECT_EQ(Status(Files(), 0), "Download Completed");
    for (const int row : {1, 2})
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(Status(Files(), row), "Download Exception");
        EXPECT_EQ(Files()->item(row, CPlaybackDownLoad::ColumnStatus)->toolTip(), told);
        EXPECT_EQ(Checked(Files(), row), Qt::Checked) << "a file not kept stays ticked";
    }
    ASSERT_EQ(Links().size(), 1u);
    ExpectPlayable(Links().front());
}

// A file left out is named however the download ends: here the user stops the next one.
TEST_F(SlowPlaybackDownLoadTest, AStopAfterAFileThePlayerCannotReadNamesIt)
{
    KestrelTest::CFilePermissionsBind bind;
    if (!bind.Binds())
    {
        GTEST_SKIP() << "a file without the read right is read by this user";
    }
    ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
    ASSERT_EQ(TakeTheReadRightOfTheFileThatComes(), 1) << "the second file, as it comes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 2) == "Downloading"; }, kWaitMs))
        << Texts().join("; ").toStdString();
    QTest::mouseClick(Form().m_pStopBtn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 2) == "Manual Stop"; }, kWaitMs))
        << Texts().join("; ").toStdString();
    const QString told = "Download Exception: the recording of " + SpanOf(1) + " could not be read and was not kept.";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(kName + QLatin1Char(' ') + told) == 1; }, kWaitMs))
        << Texts().join("; ").toStdString();
    EXPECT_EQ(Status(Files(), 0), "Download Completed");
    EXPECT_EQ(Status(Files(), 1), "Download Exception");
    EXPECT_EQ(Files()->item(1, CPlaybackDownLoad::ColumnStatus)->toolTip(), told);
    EXPECT_TRUE(Form().m_pDownloadBtn->isEnabled());
}

TEST_F(SlowPlaybackDownLoadTest, AStopDuringTheSecondFileClearsItsKey)
{
    ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
    Files()->item(1, CPlaybackDownLoad::ColumnStatus)->setData(77, Qt::UserRole + 111);
    QTest::mouseClick(Form().m_pStopBtn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 1) == "Manual Stop"; }, kWaitMs));
    EXPECT_EQ(Key(Files(), 1).toInt(), -1);
    EXPECT_EQ(Checked(Files(), 1), Qt::Checked);
    EXPECT_EQ(Checked(Files(), 2), Qt::Checked);
    EXPECT_EQ(Status(Files(), 2), "Wait");
    EXPECT_TRUE(Form().m_pDownloadBtn->isEnabled());
    EXPECT_FALSE(Form().m_pStopBtn->isEnabled());
    EXPECT_TRUE(Form().m_pFileView->isEnabled());
    EXPECT_EQ(Count(kName + QLatin1Char(' ') + "Download Completed."), 0);
}

TEST_F(SlowPlaybackDownLoadTest, AShortDiskStopsWithinASecondAndIsToldTwice)
{
    ASSERT_NO_FATAL_FAILURE(StartThreeAndWaitForTheSecond());
    const size_t before = m_events.Texts().size();
    const QDateTime injected = QDateTime::currentDateTime();
    DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
        *total = 1ULL << 40;
        *free = (2ULL << 30) - 1;
        return 0;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Downloading(); }, kWaitMs));
    // Told (and stopped) at the next tick of the one-second check, with room for a loaded machine.
    const std::vector<KestrelUiTest::CRecordingEventList::Entry> entries = m_events.Entries();
    ASSERT_GT(entries.size(), before);
    EXPECT_LT(injected.msecsTo(entries[before].time), 2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status(Files(), 1) == "Manual Stop"; }, kWaitMs));
    const QString text = CErrorInfoMgr::Instance()->GetUiErrorInfo(DISK_SPACE_NOT_ENOUGH);
    EXPECT_EQ(text, "The space of hard drive is not enough.");
    std::vector<QString> told = m_events.Texts();
    told.erase(told.begin(), told.begin() + long(before));
    EXPECT_EQ(told, (std::vector<QString>{text, text}));
    EXPECT_EQ(Count(text), 2);
    EXPECT_FALSE(m_dialog->IsChecking());
}

TEST_F(SlowPlaybackDownLoadTest, ThePeriodBarMovesWhileItDownloads)
{
    SetPeriod(Form().m_pSecondPeriodCheckBox, Form().m_pSecondBeginTime, Form().m_pSecondEndTime, m_begin, m_end);
    QTest::mouseClick(Form().m_pDownloadBtn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int v = Form().m_pSecondProgressBar->value();
            return v > 0 && v < 100;
        },
        kWaitMs))
        << Texts().join("; ").toStdString();
    EXPECT_TRUE(Downloading());
    EXPECT_FALSE(Form().m_pSecondBeginTime->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Done(); }, kWaitMs)) << Texts().join("; ").toStdString();
    EXPECT_EQ(Form().m_pSecondProgressBar->value(), 100);
    EXPECT_FALSE(Form().m_pSecondPeriodCheckBox->isChecked());
    EXPECT_FALSE(Links().empty());
    for (const QString& path : Links())
    {
        ExpectPlayable(path);
    }
}
}  // namespace

#include "PlaybackDownLoadTest.moc"
