// The snapshot viewer: scaling, the rows it logs, drops and the program's viewer.
#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QtTest/QTest>

#include <iterator>

#include "DiskSpace.h"
#include "LocalCaptureTestSupport.h"
#include "SnapShotDialog.h"
#include "TestSupport.h"

namespace LocalCaptureTest {
namespace {
// Drives the snapshot viewer with real picture files and reads the result from its picture label,
// its file combo and the operation log. A test writes files below the capture folder, opens a
// viewer directly or through the program's open functions, hands it paths or drop events, and ends
// with Close so that pending deletions run before the fixture is torn down. The log count grows
// through a test and is not reset, so an expected number includes the pictures shown earlier in
// the same test.
class SnapShotDialogTest : public CLocalCaptureTest
{
protected:
    // Checks the text of each row while counting, so every call also verifies the wording of the
    // entries logged so far.
    int ViewerRows()
    {
        int rows = 0;
        for (const Kestrel::tagOperationLog& row : m_core.OperationRowsOfType(SnapShotDialog::kLogType))
        {
            EXPECT_STREQ(row.Content, "Preview Snapshot File");
            ++rows;
        }
        return rows;
    }
    // A viewer whose picture area is 800 x 550.
    SnapShotDialog* NewViewer()
    {
        auto* viewer = new SnapShotDialog(nullptr);
        // The fixed size takes the layout out of the sums, so the tests can expect exact pixmap
        // sizes.
        viewer->PictureLabel()->setFixedSize(800, 550);
        viewer->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer));
        return viewer;
    }
    // Closing may only post a deferred delete, and the test does not return to an event loop that
    // would run it, so such events are sent by hand. Treat the pointer as dangling afterwards.
    static void Close(SnapShotDialog* viewer)
    {
        viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(SnapShotDialogTest, PicturesShrinkToTheAreaAndEachShownOneIsLogged)
{
    const QString small = m_capture + QStringLiteral("/small.jpg");
    const QString large = m_capture + QStringLiteral("/large.jpg");
    WriteJpeg(small, 400, 300, Qt::darkGreen);
    WriteJpeg(large, 1600, 1200, Qt::darkBlue);
    SnapShotDialog* viewer = NewViewer();
    EXPECT_EQ(viewer->GetTitle(), QStringLiteral("Snapshot"));
    EXPECT_TRUE(viewer->windowFlags().testFlag(Qt::Tool));

    viewer->SetSnapFile(small);
    EXPECT_EQ(viewer->PictureLabel()->pixmap().size(), QSize(400, 300));
    viewer->SetSnapFile(large);
    // The tighter side decides: 800/1600 is 0.5 but 550/1200 is about 0.458, so the height becomes
    // 550 and the width 733.33, cut to 733. The 400 x 300 picture above already fits and is not
    // enlarged.
    EXPECT_EQ(viewer->PictureLabel()->pixmap().size(), QSize(733, 550));
    viewer->SetSnapFile(large);
    // Two different paths were given, yet the combo holds one entry: the path set last replaces
    // the one before.
    EXPECT_EQ(viewer->FileCombo()->count(), 1);
    EXPECT_EQ(ViewerRows(), 3) << "the same path twice is shown and logged twice";

    // A folder is listed, shows nothing new and logs nothing.
    viewer->SetSnapFile(m_capture);
    EXPECT_EQ(viewer->FileCombo()->currentText(), m_capture);
    EXPECT_EQ(viewer->PictureLabel()->pixmap().size(), QSize(733, 550));
    EXPECT_EQ(ViewerRows(), 3);
    Close(viewer);
}

// A refused file clears the picture of the one before and says why in its place.
TEST_F(SnapShotDialogTest, ARefusedFileClearsThePictureAndSaysWhy)
{
    const QString good = m_capture + QStringLiteral("/good.jpg");
    WriteJpeg(good, 400, 300, Qt::darkGreen);
    QFile whole(good);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray jpeg = whole.readAll();
    // Returns the path so that a row below can create its file in place. The QFile is closed when
    // it leaves the scope, so the bytes are on disk before the viewer reads them.
    const auto write = [this](const char* name, const QByteArray& bytes) {
        const QString path = m_capture + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QString wide = m_capture + QStringLiteral("/wide.png");
    // One side over 8192 is enough to be refused; a height of 8 keeps the file small.
    QImage(9000, 8, QImage::Format_RGB32).save(wide, "PNG");
    const struct
    {
        const char* name;
        QString path;
        const char* reason;
    } rows[] = {
        {"zero_bytes", write("empty.jpg", QByteArray()), "The picture file is empty."},
        {"text", write("notes.jpg", "just some notes"), "The file is not a picture."},
        {"cut_in_half", write("half.jpg", jpeg.left(jpeg.size() / 2)),
         "The picture file is cut: its picture is incomplete."},
        {"over_sized", wide, "The picture is larger than 8192 x 8192 pixels."},
        {"missing", m_capture + QStringLiteral("/gone.jpg"), "The file does not exist."},
    };
    SnapShotDialog* viewer = NewViewer();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each round starts from a picture that is shown. Otherwise the null pixmap checked below
        // could be left over from the refusal of the previous round.
        viewer->SetSnapFile(good);
        ASSERT_FALSE(viewer->PictureLabel()->pixmap().isNull());
        viewer->SetSnapFile(row.path);
        EXPECT_TRUE(viewer->PictureLabel()->pixmap().isNull());
        EXPECT_EQ(viewer->PictureLabel()->text(), QString::fromLatin1(row.reason));
    }
    EXPECT_EQ(ViewerRows(), int(std::size(rows))) << "only pictures shown are logged";
    // The reverse change: a good picture after a refusal has to remove the reason text too.
    viewer->SetSnapFile(good);
    EXPECT_TRUE(viewer->PictureLabel()->text().isEmpty());
    Close(viewer);
}

// The browser and the snapshot notice give the picture before the window shows: it is scaled into
// the picture area as laid out on the screen, and logged once.
TEST_F(SnapShotDialogTest, APictureGivenBeforeTheWindowShowsFillsItsArea)
{
    const QString large = m_capture + QStringLiteral("/large.jpg");
    WriteJpeg(large, 1600, 1200, Qt::darkBlue);
    SnapShotDialog* viewer = OpenSnapshotViewer(nullptr, large);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    const QSize area = viewer->PictureLabel()->size();
    // Proves that the layout has run, so the size expected below comes from the real picture area.
    ASSERT_GT(area.width(), 400) << "the 800 x 600 window's picture area";
    // Computed from the area measured, as the layout depends on the screen's style: an area of 780
    // x 500, for example, would give 666 x 500.
    EXPECT_EQ(viewer->PictureLabel()->pixmap().size(), QSize(1600, 1200).scaled(area, Qt::KeepAspectRatio));
    EXPECT_EQ(ViewerRows(), 1);
    Close(viewer);
}

TEST_F(SnapShotDialogTest, DroppedFilesAreShownInTurnAndTheLastStays)
{
    QList<QUrl> urls;
    for (int i = 0; i < 3; ++i)
    {
        const QString path = m_capture + QStringLiteral("/drop%1.jpg").arg(i);
        // The widths 200, 210 and 220 tell the pictures apart, and all fit the area unscaled, so a
        // pixmap of 220 x 100 can only be the last one.
        WriteJpeg(path, 200 + i * 10, 100, Qt::darkCyan);
        urls << QUrl::fromLocalFile(path);
    }
    SnapShotDialog* viewer = NewViewer();
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewer, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewer, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(viewer->FileCombo()->currentText(), urls.back().toLocalFile());
    EXPECT_EQ(viewer->PictureLabel()->pixmap().size(), QSize(220, 100));
    EXPECT_EQ(ViewerRows(), 3);

    QMimeData none;
    QDragEnterEvent empty(QPoint(20, 20), Qt::CopyAction, &none, Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so an accepted event could only be the viewer's doing; data without URLs
    // must leave it so.
    empty.setAccepted(false);
    QCoreApplication::sendEvent(viewer, &empty);
    EXPECT_FALSE(empty.isAccepted());
    Close(viewer);
}

// Snapshots are filed in dated folders below the capture folder: the viewer's chooser starts in
// the newest.
TEST_F(SnapShotDialogTest, TheProgramsViewerStartsWhereTheSnapshotsAreAndIsReused)
{
    QString capture = GetSnapshotPicPath();
    ASSERT_FALSE(capture.isEmpty());
    // The folders made below and the combo text expected later are built by appending to this
    // path, so it needs exactly one separator at its end.
    if (!capture.endsWith(QLatin1Char('/')))
    {
        capture += QLatin1Char('/');
    }
    // "backup" sorts after the digits, so simply taking the last name would pick it instead of the
    // newest dated folder.
    for (const char* folder : {"20261228", "20261229", "backup"})
    {
        ASSERT_TRUE(QDir().mkpath(capture + QString::fromLatin1(folder)));
    }
    WriteJpeg(capture + QStringLiteral("20261229/Site_IPC-Gate_Camera01.jpg"), 64, 48, Qt::darkGreen);
    SnapShotDialog* viewer = OpenProgramSnapshotViewer(nullptr);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->FileCombo()->currentText(), capture + QStringLiteral("20261229/"));
    EXPECT_TRUE(viewer->PictureLabel()->pixmap().isNull());
    // The second call comes while the first viewer is still open and must return that same window.
    // Neither call shows a picture, hence no logged row at the end.
    EXPECT_EQ(OpenProgramSnapshotViewer(nullptr), viewer);
    Close(viewer);
    EXPECT_EQ(ViewerRows(), 0);
}
}  // namespace
}  // namespace LocalCaptureTest
