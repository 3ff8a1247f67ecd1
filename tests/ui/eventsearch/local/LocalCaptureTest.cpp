// The local snapshot and clip browsers over the running core and real files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSemaphore>
#include <QtTest/QTest>

#include <ctime>

#include "BasePlayWnd.h"
#include "ChaseDialog.h"
#include "DiskSpace.h"
#include "DisplayPlayBackVideo.h"
#include "EmailSend.h"
#include "FileMgr.h"
#include "InformationDlg.h"
#include "LocalCaptureTestSupport.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "PageInfo.h"
#include "PlayWndFrame.h"
#include "PreviewTestSupport.h"
#include "Record.h"
#include "Singleton.h"
#include "SmtpSink.h"
#include "SnapShotDialog.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "User.h"
#include "UserMgr.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace LocalCaptureTest {
qint64 WriteJpeg(const QString& path, int width, int height, Qt::GlobalColor colour, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path, "JPG"));
    QFile file(path);
    if (bytes > 0 && file.open(QIODevice::Append))
    {
        EXPECT_LE(file.size(), bytes);
        file.write(QByteArray(int(bytes - file.size()), '\0'));
        file.close();
    }
    return QFileInfo(path).size();
}

KestrelUiTest::CCoreOptions CLocalCaptureTest::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.devices = {"DVR-Lobby", "IPC-Gate"};
    options.configure = [](devsim::SimConfig& config) {
        for (devsim::SimDeviceConfig& device : config.devices)
        {
            if (device.name == "DVR-Lobby")
            {
                device.mainStream = {160, 120, 25};
            }
        }
    };
    return options;
}

void CLocalCaptureTest::SetUp()
{
    KestrelUiTest::CScreenTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    m_capture = GetSnapshotPicPath();
    ASSERT_FALSE(m_capture.isEmpty());
    QDir().mkpath(m_capture);
    m_out = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/saved");
    QDir().mkpath(m_out);
    CPathComboBox::SetFileDialogFunction([this](const CPathComboBox::FileDialogRequest& request) {
        m_asked.push_back(request);
        const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        return answer.isEmpty() ? QStringList() : QStringList{answer};
    });
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
}

void CLocalCaptureTest::TearDown()
{
    CPathComboBox::SetFileDialogFunction({});
    KestrelUiTest::CScreenTest::TearDown();
    // The cases of a program share its folder: the next one finds nothing this one saved.
    QDir(m_out).removeRecursively();
}

unsigned CLocalCaptureTest::StreamLsh(int camera) const
{
    const std::vector<CHandle<CStream>> streams = m_core.Streams();
    return streams.at(camera == 0 ? 0 : streams.size() - 1)->GetLSH();
}

tagSnapshotFileData CLocalCaptureTest::AddShot(int camera, const QString& name, const QString& folder, qint64 bytes)
{
    const QString path = (folder.isEmpty() ? m_capture : folder) + QLatin1Char('/') + name;
    const qint64 size = WriteJpeg(path, 320, 240, camera == 0 ? Qt::darkGreen : Qt::darkBlue, bytes);
    return CSingleton<CFileMgr>::Instance()->AddSnapshotFile(7, StreamLsh(camera), long(time(nullptr)) - 60,
                                                             name.toStdString(), path.toStdString(), unsigned(size));
}

QModelIndex CLocalCaptureTest::GroupIndex() const
{
    QAbstractItemModel* model = CModelManager::Instance()->GetModel(CModelManager::MODEL_GROUP);
    const QString name = QString::fromStdString(m_core.Group()->GetName());
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row)
    {
        if (model->index(row, 0).data().toString() == name)
        {
            return model->index(row, 0);
        }
    }
    return QModelIndex();
}

QString CLocalCaptureTest::Notice()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

namespace {
class SnapshotBrowserTest : public CLocalCaptureTest
{
protected:
    void SetUp() override
    {
        CLocalCaptureTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_page = std::make_unique<CDisplayPicture>();
        m_page->resize(1024, 768);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
        m_page->FilterBar().m_pEditStartDateTime->setDateTime(QDateTime::currentDateTime().addDays(-1));
    }
    void TearDown() override
    {
        m_page.reset();
        CLocalCaptureTest::TearDown();
    }

    int ShowGroup()
    {
        CHandle<CGroup> group = m_core.Group();
        return m_page->SetPictureGroup(group);
    }
    QList<CPicLabel*> Labels() const
    {
        QList<CPicLabel*> labels;
        m_page->PicList()->GetPicLabels(&labels);
        return labels;
    }
    QStringList ShownPaths() const
    {
        QStringList paths;
        for (unsigned serial : m_page->ShownSerials())
        {
            if (m_page->PicList()->Serials().contains(serial))
            {
                paths << m_page->PageItem(serial)->GetData(CDisplayPicture::ROLE_PATH).toString();
            }
        }
        return paths;
    }
    // Saves the selection, answering the dialog with the target; waits for the outcome's notice.
    bool SaveSelected(const QString& answer, bool folder = false)
    {
        if (folder)
        {
            QDir().mkpath(answer);
        }
        m_answers = {answer};
        const bool result = m_page->SaveAs();
        if (result)
        {
            EXPECT_TRUE(QTest::qWaitFor([] { return !Notice().isEmpty(); }, kWaitMs));
        }
        return result;
    }
    static bool SameBytes(const QString& a, const QString& b)
    {
        return QFileInfo::exists(b) && KestrelTest::ReadFile(a.toStdString()) == KestrelTest::ReadFile(b.toStdString());
    }

    std::unique_ptr<CDisplayPicture> m_page;
};

TEST_F(SnapshotBrowserTest, GroupCameraAndSpanSearches)
{
    EXPECT_EQ(ShowGroup(), -1) << "nothing recorded yet";
    const tagSnapshotFileData a = AddShot(0, QStringLiteral("a.jpg"));
    AddShot(0, QStringLiteral("b.jpg"), QString(), 2048);
    AddShot(1, QStringLiteral("c.jpg"));
    ASSERT_TRUE(m_page->SetStreamComboBoxModel(GroupIndex()));
    EXPECT_FALSE(m_page->SetStreamComboBoxModel(QModelIndex()));
    EXPECT_EQ(ShowGroup(), 0);
    EXPECT_EQ(m_page->RecordCount(), 3);
    EXPECT_EQ(m_page->TitleLabel()->text(), QStringLiteral("Local Snapshots"));
    EXPECT_EQ(m_page->FilterBar().m_pEditStopDateTime->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    ASSERT_EQ(Labels().size(), 3);
    const QString created = QDateTime::fromSecsSinceEpoch(a.CreateTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(Labels().front()->toolTip(), QStringLiteral("Name: a.jpg\nPath: ") + m_capture +
                                               QStringLiteral("/a.jpg\nSize(KB):") +
                                               QString::number(std::max<qint64>(1, a.FileSize / 1024)) +
                                               QStringLiteral("\nCreate Time: ") + created);

    // The camera filter searches at once: the group's last camera holds one shot.
    QComboBox* combo = m_page->FilterBar().m_pComboStream;
    ASSERT_EQ(combo->count(), int(m_core.Streams().size()) + 1);
    combo->setCurrentIndex(combo->count() - 1);
    EXPECT_EQ(ShownPaths(), QStringList{m_capture + QStringLiteral("/c.jpg")});

    // The span: the month-boundary pair and a stop before the start.
    combo->setCurrentIndex(0);
    const auto at = [](const char* text) {
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    };
    m_page->FilterBar().m_pEditStartDateTime->setDateTime(at("2024-01-31 10:00:00"));
    m_page->FilterBar().m_pEditStopDateTime->setDateTime(at("2024-02-29 10:00:01"));
    m_page->OnSearch();
    EXPECT_EQ(Notice(), QStringLiteral("Only support the snapshot query within one month period."));
    EXPECT_EQ(Labels().size(), 3) << "a refused search keeps the grid";
    m_page->FilterBar().m_pEditStopDateTime->setDateTime(at("2024-02-29 10:00:00"));
    m_page->OnSearch();
    EXPECT_TRUE(Labels().isEmpty()) << "searched: nothing in 2024";
    EXPECT_TRUE(m_page->ShownSerials().isEmpty());
    m_page->FilterBar().m_pEditStopDateTime->setDateTime(at("2024-01-31 09:59:59"));
    m_page->OnSearch();
    EXPECT_EQ(Notice(), QStringLiteral("The start time should be earlier than  end time."));
}

TEST_F(SnapshotBrowserTest, DoubleClickOpensOneViewerOnlyAfterAGroupWasShown)
{
    AddShot(0, QStringLiteral("a.jpg"));
    AddShot(0, QStringLiteral("b.jpg"));
    ShowGroup();
    ASSERT_EQ(Labels().size(), 2);
    QTest::mouseDClick(Labels().at(0), Qt::LeftButton);
    SnapShotDialog* viewer = m_page->Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->FileCombo()->currentText(), m_capture + QStringLiteral("/a.jpg"));
    QTest::mouseDClick(Labels().at(1), Qt::LeftButton);
    EXPECT_EQ(m_page->Viewer(), viewer) << "the open viewer is reused";
    EXPECT_EQ(viewer->FileCombo()->currentText(), m_capture + QStringLiteral("/b.jpg"));

    // A page that never showed a group opens nothing.
    CDisplayPicture fresh;
    emit fresh.PicList()->SignalLabelDbClicked(1);
    EXPECT_EQ(fresh.Viewer(), nullptr);
}

TEST_F(SnapshotBrowserTest, SaveAsCopiesByteForByte)
{
    AddShot(0, QStringLiteral("a.jpg"));
    AddShot(0, QStringLiteral("b.jpg"));
    AddShot(1, QStringLiteral("a.jpg"), m_capture + QStringLiteral("/other"));
    ShowGroup();
    ASSERT_EQ(Labels().size(), 3);
    const QStringList sources = ShownPaths();

    EXPECT_FALSE(m_page->SaveAs());
    EXPECT_EQ(Notice(), QStringLiteral("Please choose a picture."));

    // One file: a name without suffix gets ".jpg".
    m_page->PicList()->SetPicSelected(m_page->ShownSerials().at(0));
    ASSERT_TRUE(SaveSelected(m_out + QStringLiteral("/single")));
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].mode, QFileDialog::AnyFile);
    EXPECT_EQ(m_asked[0].filter, QStringLiteral("Image Files (*.png *.jpg *.jpeg *.bmp)"));
    EXPECT_EQ(m_asked[0].directory, sources.at(0));
    EXPECT_EQ(Notice(), QStringLiteral("Save as successed."));
    EXPECT_TRUE(SameBytes(sources.at(0), m_out + QStringLiteral("/single.jpg")));

    // Onto itself: the file stays whole.
    const std::string before = KestrelTest::ReadFile(sources.at(0).toStdString());
    delete CInformationDlg::Current();
    ASSERT_TRUE(SaveSelected(sources.at(0)));
    EXPECT_EQ(Notice(), QStringLiteral("Save as successed."));
    EXPECT_EQ(KestrelTest::ReadFile(sources.at(0).toStdString()), before);

    // Several into a folder chosen without its slash; the two "a.jpg" get two names.
    m_page->PicList()->SelectAllPics();
    delete CInformationDlg::Current();
    ASSERT_TRUE(SaveSelected(m_out + QStringLiteral("/all"), true));
    EXPECT_EQ(m_asked.back().mode, QFileDialog::Directory);
    EXPECT_EQ(Notice(), QStringLiteral("Save as successed."));
    QStringList written = QDir(m_out + QStringLiteral("/all")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, (QStringList{QStringLiteral("a (2).jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    for (const QString& source : sources)
    {
        const QString name = QFileInfo(source).fileName();
        const bool other = source.contains(QStringLiteral("/other/"));
        EXPECT_TRUE(SameBytes(source, m_out + QStringLiteral("/all/") + (other ? QStringLiteral("a (2).jpg") : name)))
            << source.toStdString();
    }

    // A cancelled dialog does nothing.
    EXPECT_FALSE(SaveSelected(QString()));
}

TEST_F(SnapshotBrowserTest, SaveAsSkipsAndNamesTheFilesOfARefusedCamera)
{
    AddShot(0, QStringLiteral("a.jpg"));
    AddShot(0, QStringLiteral("b.jpg"));
    AddShot(1, QStringLiteral("c.jpg"));
    CUser* admin = m_core.AddUser("Saver", tagUserData::Administrator);
    ASSERT_NE(admin, nullptr);
    admin->DelAllPermises();
    ASSERT_TRUE(admin->SetPermis(CDisplayPicture::kSnapshotBackupPermission, StreamLsh(0)));
    ASSERT_TRUE(m_core.LoginAs("Saver"));
    ShowGroup();
    m_page->PicList()->SelectAllPics();
    ASSERT_TRUE(SaveSelected(m_out + QStringLiteral("/some"), true));
    EXPECT_EQ(QDir(m_out + QStringLiteral("/some")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}))
        << Notice().toStdString();
    ASSERT_FALSE(Told().empty());
    EXPECT_EQ(Told().front(), QStringLiteral("No backup capture file privilege.\nFiles:\nc.jpg"));

    // Only refused files: nothing is asked.
    m_page->PicList()->SetNoSelectedPic();
    m_page->PicList()->SetPicSelected(
        m_page->ShownSerials().at(ShownPaths().indexOf(m_capture + QStringLiteral("/c.jpg"))));
    const size_t asked = m_asked.size();
    EXPECT_FALSE(m_page->SaveAs());
    EXPECT_EQ(m_asked.size(), asked);
    EXPECT_EQ(Told().back(), QStringLiteral("No backup capture file privilege."));
}

TEST_F(SnapshotBrowserTest, CancelHalfWayListsTheFilesNotCopied)
{
    for (int i = 0; i < 5; ++i)
    {
        AddShot(0, QStringLiteral("s%1.jpg").arg(i));
    }
    ShowGroup();
    m_page->PicList()->SelectAllPics();
    const QStringList sources = ShownPaths();
    ASSERT_EQ(sources.size(), 5);
    QSemaphore reached;
    QSemaphore released;
    QObject::connect(
        m_page.get(), &CDisplayPicture::SignalCopyingFile, m_page.get(),
        [&](int index) {
            if (index == 1)
            {
                reached.release();
                EXPECT_TRUE(released.tryAcquire(1, kWaitMs));
            }
        },
        Qt::DirectConnection);
    KestrelUiTest::OnNextModal(
        [&](QWidget* box) {
            ASSERT_TRUE(reached.tryAcquire(1, kWaitMs));
            static_cast<ChaseDialog*>(box)->OnCancleBtnClicked();
            released.release();
        },
        "ChaseDialog");
    ASSERT_TRUE(SaveSelected(m_out + QStringLiteral("/cut"), true));
    QStringList names;
    for (const QString& source : sources.mid(2))
    {
        names << QFileInfo(source).fileName();
    }
    EXPECT_EQ(Notice(),
              QStringLiteral("Files:\n") + names.join(QLatin1Char('\n')) + QStringLiteral("\nSave as failed!"));
    EXPECT_TRUE(SameBytes(sources.at(0), m_out + QStringLiteral("/cut/") + QFileInfo(sources.at(0)).fileName()));
    EXPECT_TRUE(SameBytes(sources.at(1), m_out + QStringLiteral("/cut/") + QFileInfo(sources.at(1)).fileName()));
    EXPECT_EQ(QDir(m_out + QStringLiteral("/cut")).entryList(QDir::Files).size(), 2);
}

TEST_F(SnapshotBrowserTest, RemovalThatFailsForOneFileTakesTheOthersOffTheGrid)
{
    AddShot(0, QStringLiteral("a.jpg"));
    // A folder in place of a file: it cannot be deleted as one.
    QDir().mkpath(m_capture + QStringLiteral("/busy.jpg"));
    CSingleton<CFileMgr>::Instance()->AddSnapshotFile(7, StreamLsh(0), long(time(nullptr)) - 60, "busy.jpg",
                                                      (m_capture + QStringLiteral("/busy.jpg")).toStdString(), 10);
    AddShot(1, QStringLiteral("c.jpg"));
    AddShot(1, QStringLiteral("d.jpg"));
    ShowGroup();
    ASSERT_EQ(Labels().size(), 4);
    const QStringList paths = ShownPaths();
    const unsigned keep = m_page->ShownSerials().at(paths.indexOf(m_capture + QStringLiteral("/d.jpg")));
    m_page->PicList()->SelectAllPics();
    m_page->PicList()->SetNoSelectedPic();
    for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("busy.jpg"), QStringLiteral("c.jpg")})
    {
        m_page->PicList()->SetPicSelected(
            m_page->ShownSerials().at(paths.indexOf(m_capture + QLatin1Char('/') + name)));
    }
    EXPECT_FALSE(m_page->RemovePicture());
    EXPECT_TRUE(Notice().startsWith(QStringLiteral("Remove file failed!"))) << Notice().toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_capture + QStringLiteral("/a.jpg")));
    EXPECT_FALSE(QFileInfo::exists(m_capture + QStringLiteral("/c.jpg")));
    EXPECT_EQ(ShownPaths(),
              (QStringList{m_capture + QStringLiteral("/busy.jpg"), m_capture + QStringLiteral("/d.jpg")}));
    std::vector<tagSnapshotFileData> rows;
    CSingleton<CFileMgr>::Instance()->FindSnapshotFilesByGroup(rows, 0, long(time(nullptr)) + 60,
                                                               m_core.Group()->GetLSH());
    EXPECT_EQ(rows.size(), 2u) << "the folder's record stays with d's";

    // A full success selects the thumbnail after the last removed one.
    m_page->PicList()->SetNoSelectedPic();
    m_page->PicList()->SetPicSelected(m_page->ShownSerials().at(paths.indexOf(m_capture + QStringLiteral("/d.jpg"))));
    QDir().rmdir(m_capture + QStringLiteral("/busy.jpg"));
    EXPECT_TRUE(m_page->RemovePicture());
    EXPECT_EQ(ShownPaths(), QStringList{m_capture + QStringLiteral("/busy.jpg")});
    CPicDataModel selected;
    EXPECT_EQ(m_page->PicList()->GetSelectedPics(&selected).size(), 1) << "the first remaining one";
    (void)keep;
}

TEST_F(SnapshotBrowserTest, MailOfExactlyFiveMebibytesGoesOutAndOneByteMoreIsRefused)
{
    KestrelTest::CSmtpSink sink("", "");
    ASSERT_TRUE(sink.Started()) << sink.Failure();
    CEmailCfg* email = CSingleton<CSystemCfgMgr>::Instance()->GetEmailCfg();
    email->SetSMTPAddr("127.0.0.1");
    email->SetSMTPPort(sink.PlainPort());
    email->SetSSL(false);
    email->SetSTARTTLS(false);
    email->SetSMTPUserName("");
    email->SetSMTPPwd("");
    email->SetEmailFrom("client@example.test");
    email->SetEmailTo("guard@example.test");
    AddShot(0, QStringLiteral("a.jpg"), QString(), 2 * 1024 * 1024);
    AddShot(1, QStringLiteral("b.jpg"), QString(), 3 * 1024 * 1024);
    ShowGroup();
    m_page->PicList()->SelectAllPics();
    EXPECT_TRUE(m_page->SendEmailWithFile());
    const std::vector<Json::Value> mails = sink.Events("mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["subject"].asString(), "Snapshot");
    EXPECT_EQ(mails[0]["attachments"].size(), 2u);

    QFile grow(m_capture + QStringLiteral("/b.jpg"));
    ASSERT_TRUE(grow.open(QIODevice::Append));
    grow.write("x", 1);
    grow.close();
    delete CInformationDlg::Current();
    EXPECT_FALSE(m_page->SendEmailWithFile());
    EXPECT_EQ(Notice(), QStringLiteral("The size of file(s) should be less than 5M."));
    EXPECT_EQ(sink.Events("mail").size(), 1u);
}

class ClipBrowserTest : public CLocalCaptureTest
{
protected:
    void TearDown() override
    {
        m_page.reset();
        CBasePlayWnd::SetFileDialogFunction({});
        CLocalCaptureTest::TearDown();
    }

    // A real clip of the core's recorder with its thumbnail, registered for camera i.
    QString AddClip(int camera, int frames)
    {
        const time_t start = time(nullptr) - 120;
        CRecord record;
        RecordParam param;
        param.strAddress = "127.0.0.1";
        param.wNumber = 8000;
        param.iNumber1 = 1;
        param.iNumber2 = ++m_clips;
        param.iNumber3 = -1;
        const previewtest::TestStream stream = previewtest::MakeStream(frames, start);
        EXPECT_TRUE(record.StartRecord(param, stream.header.data(), uint32_t(stream.header.size())));
        for (const auto& packet : stream.packets)
        {
            record.InputData(packet.data(), uint32_t(packet.size()), 2);
        }
        record.StopRecord();
        EXPECT_TRUE(record.WaitForClose(10000));
        const QString path = QString::fromStdString(record.GetCloseFile());
        const QString thumbnail = path.left(path.size() - 4) + QStringLiteral(".jpg");
        if (!QFileInfo::exists(thumbnail))
        {
            WriteJpeg(thumbnail, 160, 120, Qt::darkRed);
        }
        const std::string name = QFileInfo(path).fileName().toStdString();
        CSingleton<CFileMgr>::Instance()->AddClipFile(7, StreamLsh(camera), tagClipFileData::RECORDED_CLIP, long(start),
                                                      name, thumbnail.toStdString(), path.toStdString(), long(start),
                                                      long(start) + frames / 25, QFileInfo(path).size());
        return path;
    }

    std::unique_ptr<CDisplayPlayBackVideo> m_page;
    int m_clips = 0;
};

TEST_F(ClipBrowserTest, ClipsListPlayInTheLocalPlayerAndSaveWithoutThumbnails)
{
    const QString first = AddClip(0, 100);
    const QString second = AddClip(1, 50);
    ASSERT_FALSE(first.isEmpty());
    m_page = std::make_unique<CDisplayPlayBackVideo>();
    m_page->resize(1024, 768);
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->FilterBar().m_pEditStartDateTime->setDateTime(QDateTime::currentDateTime().addDays(-1));
    CHandle<CGroup> group = m_core.Group();
    ASSERT_EQ(m_page->SetPictureGroup(group), 0);
    EXPECT_EQ(m_page->TitleLabel()->text(), QStringLiteral("Local Clips"));
    QList<CPicLabel*> labels;
    m_page->PicList()->GetPicLabels(&labels);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels.at(0)->GetPicPath().endsWith(QStringLiteral(".jpg")));
    EXPECT_TRUE(labels.at(0)->toolTip().contains(QStringLiteral("\nSize(MB):")))
        << labels.at(0)->toolTip().toStdString();

    // A double click plays the clip in the local player; no snapshot viewer opens.
    QTest::mouseDClick(labels.at(0), Qt::LeftButton);
    CBasePlayWnd* player = m_page->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(m_page->Viewer(), nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(QString::fromStdString(player->GetPlayFileName()), first);
    EXPECT_EQ(player->m_uStreamLSH, StreamLsh(0));
    auto* surface = player->findChild<CPlayWndFrame*>(QStringLiteral("m_pFramePlayWnd"));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface->CurrentPicture() != nullptr; }, kWaitMs));
    QTest::mouseDClick(labels.at(1), Qt::LeftButton);
    EXPECT_EQ(m_page->Player(), player) << "the player is reused";
    EXPECT_EQ(QString::fromStdString(player->GetPlayFileName()), second);
    player->close();

    // Save as of one clip: the video filter, ".mp4" added, the thumbnail left behind.
    m_page->PicList()->SetNoSelectedPic();
    m_page->PicList()->SetPicSelected(m_page->ShownSerials().at(0));
    m_answers = {m_out + QStringLiteral("/clip")};
    ASSERT_TRUE(m_page->SaveAs());
    ASSERT_TRUE(QTest::qWaitFor([] { return !Notice().isEmpty(); }, kWaitMs));
    EXPECT_EQ(m_asked.back().filter, QStringLiteral("Video Files (*.mp4)"));
    EXPECT_EQ(QDir(m_out).entryList(QDir::Files), QStringList{QStringLiteral("clip.mp4")});
    EXPECT_EQ(KestrelTest::ReadFile((m_out + QStringLiteral("/clip.mp4")).toStdString()),
              KestrelTest::ReadFile(first.toStdString()));

    // A clip whose record went plays nothing more.
    m_page->PicList()->SetNoSelectedPic();
    m_page->PicList()->SetPicSelected(m_page->ShownSerials().at(1));
    EXPECT_TRUE(m_page->RemovePicture());
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_FALSE(QFileInfo::exists(second.left(second.size() - 4) + QStringLiteral(".jpg")));
}
}  // namespace
}  // namespace LocalCaptureTest
