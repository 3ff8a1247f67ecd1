// The fisheye expansion dialog against the emulated IPC-Fisheye: the mode layouts in the sub-view
// container, the floating view, the dialog opened from a live play window's menu, the dewarped
// pictures moving under the mouse, the settings kept across dialogs and the mounting written to
// the camera.

#include "ErrorInfoMgr.h"
#include "FishEyeDialogTestSupport.h"
#include "TestSupport.h"

namespace {
using namespace FishEyeTest;

// Exercises the fisheye views at two levels: some tests build the view container, its controller
// or the mode panel directly, the others open the whole dialog through OpenDialog and drive it
// with mouse, wheel and button events. Effects are read back from the views' dewarping
// controllers, from the pictures they show, from the ini file and from the emulated camera.
// Settings and camera records that a dialog should start with are therefore written before it
// opens, and what it saves at closing is read after OpenDialog returns. The list of views is
// shared by all containers, so tests that build their own clear it at the end.
TEST_F(FishEyeDialogTest, EachModeLaysOutItsSubViews)
{
    {
        ViewBorder border;
        border.resize(600, 400);
        ViewController controller(&border);
        QGridLayout* grid = border.getMainLayout();
        // One controller goes through all the modes in turn, so anything a mode leaves behind,
        // such as a grid item, a visible view or a fixed size, shows up as a failure of the next.
        // The range takes in numbers that have no mode entry as well.
        for (int mode = 0; mode <= kModeCount; ++mode)
        {
            SCOPED_TRACE(mode);
            const QList<ViewWidget*> views = controller.setCutMode(mode, -1, false);
            const ModeInfo* info = Mode(mode);
            if (info == nullptr)
            {
                // A number without an entry must still undo the mode before it: no views returned,
                // an empty grid and every view hidden.
                EXPECT_TRUE(views.isEmpty());
                EXPECT_EQ(0, grid->count());
                for (ViewWidget* view : border.getWidgetList())
                {
                    EXPECT_TRUE(view->isHidden());
                }
                continue;
            }
            // Stops here on a mismatch, because the loop below indexes the expected views with the
            // positions of the returned ones.
            ASSERT_EQ(info->views.size(), views.size());
            EXPECT_EQ(controller.correctTypeMap().value(mode).size(), views.size());
            int inGrid = 0;
            for (int i = 0; i < views.size(); ++i)
            {
                const ModeView& expected = info->views[i];
                ViewWidget* view = views[i];
                EXPECT_EQ(expected.view, view->objectName().toInt());
                if (expected.floating)
                {
                    // The floating view stays outside the grid and hidden until the pointer calls
                    // for it. Its place is still the initial (100, 100); the centred place, (150,
                    // 50) in a 600 x 400 container, comes only later through handleFloat or a
                    // resize.
                    EXPECT_EQ(view, border.floatView());
                    EXPECT_TRUE(view->property("FLOAT").toBool());
                    EXPECT_TRUE(view->isHidden());
                    EXPECT_EQ(QSize(300, 300), view->size());
                    EXPECT_EQ(QPoint(100, 100), view->pos());
                    EXPECT_EQ(-1, grid->indexOf(view));
                    continue;
                }
                ++inGrid;
                const int index = grid->indexOf(view);
                // indexOf gives -1 for a widget that is not in the grid, and getItemPosition would
                // then leave the four zeros unchanged.
                ASSERT_GE(index, 0);
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                EXPECT_EQ(expected.row, row);
                EXPECT_EQ(expected.column, column);
                EXPECT_EQ(expected.rowSpan, rowSpan);
                EXPECT_EQ(expected.columnSpan, columnSpan);
                EXPECT_FALSE(view->isHidden());
            }
            // Equal counts mean that no item of an earlier mode is still in the grid beside the
            // expected ones.
            EXPECT_EQ(inGrid, grid->count());
            if (!HasFloatingView(mode))
            {
                EXPECT_EQ(nullptr, border.floatView());
                EXPECT_EQ(QSize(10000, 10000), border.getViewWidget(0)->maximumSize());  // no fixed size left
            }
        }
    }
    // The container and its views ended with the scope above; the shared list is emptied so that
    // the next test does not meet their entries.
    ViewWidget::viewList().clear();
}

// Checks when the floating view appears and where. It needs a window that is really on the screen,
// because isVisible is true only if all the parents are shown too.
TEST_F(FishEyeDialogTest, TheFloatingFisheyeShowsOverTheCentreOnly)
{
    {
        QWidget top;
        top.resize(600, 400);
        auto* border = new ViewBorder(&top);
        border->setGeometry(0, 0, 600, 400);
        ViewController controller(border);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        border->handleFloat(QPoint(300, 200));  // no floating view yet: nothing happens
        controller.setCutMode(7, -1, false);
        ViewWidget* floating = border->floatView();
        ASSERT_NE(nullptr, floating);
        struct Row
        {
            QPoint pointer;
            bool shown;
        };
        // In a 600 x 400 container the 300 x 300 view is centred at (150, 50) and covers x 150 to
        // 449 and y 50 to 349. The pointer at x 150 still counts as outside, 151 and 449 as
        // inside, 450 as outside. Shown and hidden rows alternate, so both changes are tested.
        for (const Row& row :
             {Row{{151, 51}, true}, Row{{150, 200}, false}, Row{{449, 349}, true}, Row{{450, 200}, false}})
        {
            border->handleFloat(row.pointer);
            EXPECT_EQ(row.shown, floating->isVisible()) << row.pointer.x() << "," << row.pointer.y();
            if (row.shown)
            {
                EXPECT_EQ(QPoint(150, 50), floating->pos());
            }
        }
        // The last row left the view hidden. In a container smaller than the view the centring
        // goes negative: (200 - 300) / 2 is -50 on both axes, and the view covers the whole
        // container, which is why the pointer at (1, 1) brings it up.
        border->setGeometry(0, 0, 200, 200);
        EXPECT_EQ(QPoint(-50, -50), floating->pos());  // re-centred while hidden
        border->handleFloat(QPoint(1, 1));
        EXPECT_TRUE(floating->isVisible());
    }
    ViewWidget::viewList().clear();
}

// The whole fisheye picture keeps its proportions in a pane of other proportions, the main one and
// the floating one, so its circle stays round; a dewarped view fills its pane; a click maps to the
// picture's own point.
TEST_F(FishEyeDialogTest, TheFisheyeCircleStaysRoundInAnyPane)
{
    OpenDialog([&](FishEyeDialog* dialog) {
        CutModeWidget* panel = dialog->panel();
        const auto showsItsPicture = [](ViewWidget* view) {
            const PlayKit::PicturePtr picture = NextPicture(view);
            if (!picture)
            {
                return;
            }
            const QRect place = view->surface()->geometry();
            // The contents rectangle less one pixel on each side is the room a picture may use;
            // the surface showing it has to stay within.
            const QRect area = view->contentsRect().adjusted(1, 1, -1, -1);
            ASSERT_TRUE(area.contains(place)) << view->objectName().toStdString();
            ASSERT_GT(place.height(), 0);
            // Within a pixel of the picture's proportions, centred, touching two opposite sides.
            EXPECT_NEAR(double(place.width()) / place.height(), double(picture->Width()) / picture->Height(),
                        2.0 / place.height());
            // One pixel of play, because an odd number of spare pixels cannot be split evenly
            // between the two sides.
            EXPECT_LE(std::abs(place.center().x() - area.center().x()), 1);
            EXPECT_LE(std::abs(place.center().y() - area.center().y()), 1);
            EXPECT_TRUE(place.width() == area.width() || place.height() == area.height());
        };
        Click(panel, "CELL_C");
        ViewWidget* whole = View(dialog, 0);
        const QSize pane = whole->contentsRect().adjusted(1, 1, -1, -1).size();
        const PlayKit::PicturePtr picture = NextPicture(whole);
        ASSERT_TRUE(picture);
        // Compares the two proportions by cross-multiplying, without rounding: a pane of 400 x 300
        // and a picture of 1200 x 1200 give 480000 and 360000. Were they equal, a stretched
        // picture would look the same as one with its proportions kept.
        ASSERT_NE(pane.width() * picture->Height(), pane.height() * picture->Width())
            << "a pane of the picture's own proportions shows nothing";
        showsItsPicture(whole);

        Click(panel, "CELL_R_4Q");
        ViewWidget* ptz = View(dialog, 3);
        NextPicture(ptz);
        // A dewarped view has no proportions to keep, so its surface takes all the room, unlike
        // the whole fisheye above.
        EXPECT_EQ(ptz->contentsRect().adjusted(1, 1, -1, -1), ptz->surface()->geometry());

        // The floating fisheye shows while the pointer is over the picture area's centre.
        Click(panel, "CELL_C_2F");
        auto* border = dialog->findChild<ViewBorder*>(QStringLiteral("test_play_widget"));
        ViewWidget* floating = border->floatView();
        ASSERT_NE(nullptr, floating);
        border->handleFloat(border->rect().center());
        ASSERT_TRUE(floating->isVisible());
        showsItsPicture(floating);
    });
}

TEST_F(FishEyeDialogTest, TheLiveWindowsMenuOpensMovingDewarpedViews)
{
    // Declared outside the callbacks because the dragged position is compared after the dialog has
    // closed, with the file and with a second dialog.
    unsigned int subPort = 0;
    QPointF moved;
    OpenDialog([&](FishEyeDialog* dialog) {
        EXPECT_EQ(QStringLiteral("preview"), dialog->property("ControlType").toString());
        EXPECT_EQ(QSize(880, 704), dialog->size());
        CutModeWidget* panel = dialog->panel();
        // No history: the ceiling's whole fisheye picture.
        EXPECT_EQ(3, panel->placeType());
        EXPECT_EQ(0, panel->cutMode());
        NextPicture(View(dialog, 0));
        auto* osd = dialog->findChild<QLabel*>(QStringLiteral("labelOSD"));
        const QString name = dialog->property("camera_name").toString();
        // The device as the user named it, not its address.
        EXPECT_EQ(QStringLiteral("IPC-Fisheye_") + QString::fromStdString(m_channel->GetName()), name);
        // The OSD text is refreshed while the dialog runs and not at once, so the test polls for
        // it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return osd->text().startsWith(name + QLatin1Char(' ')); }, 5000));

        Click(panel, "CELL_R_4Q");
        EXPECT_EQ(4, panel->cutMode());
        for (int n : {2, 3, 4, 5})
        {
            NextPicture(View(dialog, n));
            // The index in a window key is one less than the view's number: view 3 is stored under
            // index 2, as the check of the file further down relies on.
            EXPECT_EQ(WindowKey(4, n - 1), View(dialog, n)->property("KEY_DATA").toString());
        }

        // A drag inside a PTZ view turns it: the picture changes far more than two still ones.
        ViewWidget* ptz = View(dialog, 3);
        PlayKit::PicturePtr still2;
        // Live pictures differ a little even when nothing moves. The difference between still ones
        // is the baseline, and a change counts only above three times that plus 2; with noise 1.5
        // the limit would be 6.5.
        const double noise = SettledNoise(ptz, still2);
        float x0 = 0, y0 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x0, y0));
        const QPoint centre(ptz->width() / 2, ptz->height() / 2);
        Drag(ptz, centre, centre - QPoint(ptz->width() / 3, 0));
        float x1 = 0, y1 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x1, y1));
        // The two axes are added up, because a sideways drag need not change x alone in the
        // coordinates of the fisheye picture.
        EXPECT_TRUE(std::abs(x1 - x0) + std::abs(y1 - y0) > 0.02f) << x0 << "," << y0 << " to " << x1 << "," << y1;
        const PlayKit::PicturePtr after = ChangedPicture(ptz, still2, noise * 3 + 2);
        EXPECT_GT(Difference(still2, after), noise * 3 + 2);
        moved = QPointF(x1, y1);
        // The drag selected the view as well; the selection is held as the view's number.
        EXPECT_EQ(3, ViewWidget::selected());

        // One wheel step zooms the view under the pointer by 0.05.
        ViewWidget* zoomed = View(dialog, 4);
        float z0 = 0;
        ASSERT_TRUE(zoomed->getFishController()->GetPTZZoom(z0));
        // An angle delta of 120 is one notch of an ordinary wheel. The event is sent straight to
        // the view, so the real pointer does not matter.
        QWheelEvent wheel(QPointF(10, 10), zoomed->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(zoomed, &wheel);
        float z1 = 0;
        ASSERT_TRUE(zoomed->getFishController()->GetPTZZoom(z1));
        EXPECT_NEAR(z0 + 0.05f, z1, 1e-4);

        // A double click enlarges the view and a second one restores the layout without a restart.
        subPort = static_cast<unsigned int>(ptz->getFishController()->GetSubPort());
        QTest::mouseDClick(ptz, Qt::LeftButton, {}, centre);
        EXPECT_FALSE(ptz->isHidden());
        for (int n : {2, 4, 5})
        {
            EXPECT_TRUE(View(dialog, n)->isHidden()) << n;
        }
        QTest::mouseDClick(ptz, Qt::LeftButton, {}, centre);
        for (int n : {2, 3, 4, 5})
        {
            EXPECT_FALSE(View(dialog, n)->isHidden()) << n;
        }
        EXPECT_EQ(subPort, static_cast<unsigned int>(ptz->getFishController()->GetSubPort()));

        // Escape and F11 switch full screen; maximise and restore keep the old place.
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->property("showFullScreen").toBool());
        QTest::keyClick(dialog, Qt::Key_F11);
        EXPECT_FALSE(dialog->property("showFullScreen").toBool());
        // Taken after full screen has ended, since this is the place that restoring from maximised
        // must return to.
        const QPoint place = dialog->pos();
        emit dialog->SignalMaxBtnClicked(true);
        EXPECT_EQ(QPoint(0, 0), dialog->pos());
        emit dialog->SignalMaxBtnClicked(false);
        EXPECT_EQ(QSize(880, 704), dialog->size());
        EXPECT_EQ(place, dialog->pos());

        // The stop button stops the sub-views; the OSD line then shows no time.
        Click(dialog, "btnStop");
        // The stop closes the sub-view's dewarping, while the port of the live window, checked
        // below, stays open: the dialog does not own that stream.
        EXPECT_FALSE(ptz->getFishController()->IsValid());
        EXPECT_TRUE(QTest::qWaitFor([&] { return osd->text() == name + QStringLiteral(" 0000-00-00 00-00-00"); }, 5000))
            << osd->text().toStdString();
        EXPECT_TRUE(m_wnd->PreviewObject()->getPort() >= 0);  // the live picture runs on
    });

    // Closing saved the mode, its history and the dragged view under its key.
    const unsigned key = m_channel->GetLSH();
    // A new QSettings object on the file, opened after the dialog has closed, so the values are
    // those the closing stored.
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(4, ini.value(QStringLiteral("FISH/FISH_EYE_MODE")).toInt());
    EXPECT_EQ(3, ini.value(QStringLiteral("FISH/FECPLACETYPE")).toInt());
    // The mode is remembered per control type, camera and mounting; 3 is the ceiling mounting the
    // panel reported above.
    EXPECT_EQ(4, ini.value(HistoryKey(QStringLiteral("preview"), key, 3)).toInt());
    const PtzData stored =
        ParsePtzData(IniText(ini.value(CameraPtzKey(QStringLiteral("preview"), int(key), WindowKey(4, 2)))));
    EXPECT_EQ(256, stored.correctType);
    // Records are text with about six significant digits, so the position comes back nearly but
    // not exactly equal.
    EXPECT_NEAR(moved.x(), stored.ptzX, 1e-5);

    // Opened again, the mode and the view's position come back.
    OpenDialog([&](FishEyeDialog* dialog) {
        EXPECT_EQ(4, dialog->panel()->cutMode());
        NextPicture(View(dialog, 3));
        float x = 0, y = 0;
        ASSERT_TRUE(View(dialog, 3)->getFishController()->GetPTZPosition(x, y));
        EXPECT_NEAR(moved.x(), x, 1e-4);
        EXPECT_NEAR(moved.y(), y, 1e-4);
    });
}

TEST_F(FishEyeDialogTest, DraggingAnOutlineOnThePanoramaMovesAndStoresThatPtzView)
{
    // The shipped file names the panorama's drag behaviour.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(KestrelTest::SourceDir() + "/resources/setup/default.ini"), Ini()));
    // QFile::copy takes over the permissions of its source, so a read-only source would make the
    // copy read-only and the settings could not be saved. The mode is seeded after the copy,
    // because copy fails when the target already exists.
    QFile::setPermissions(Ini(), QFile::ReadOwner | QFile::WriteOwner);
    InMode4(Ini(), m_channel->GetLSH());
    OpenDialog([&](FishEyeDialog* dialog) {
        ViewWidget* panorama = View(dialog, 2);
        ViewWidget* ptz = View(dialog, 5);
        NextPicture(panorama);
        PlayKit::PicturePtr still = NextPicture(ptz);
        PlayKit::PicturePtr still2 = NextPicture(ptz, still);
        // Where view 5's outline lies on the panorama, apart from the others.
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.3f, 0.3f));
        const double noise = SettledNoise(ptz, still2);
        const unsigned int sub = static_cast<unsigned int>(ptz->getFishController()->GetSubPort());
        // The outline's place depends on the dewarping, so it is searched for: points 8 pixels
        // apart are asked, as fractions of the view, which sub-port lies under them. The first hit
        // makes x non-negative and thereby ends both loops.
        QPoint on(-1, -1);
        for (int y = 4; y < panorama->height() && on.x() < 0; y += 8)
        {
            for (int x = 4; x < panorama->width() && on.x() < 0; x += 8)
            {
                if (panorama->getFishController()->setUnSubPortFromScreen(float(x) / panorama->width(),
                                                                          float(y) / panorama->height()) == sub)
                {
                    on = QPoint(x, y);
                }
            }
        }
        ASSERT_GE(on.x(), 0) << "view 5's outline on the panorama";
        float x0 = 0, y0 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x0, y0));
        Drag(panorama, on, on + QPoint(panorama->width() / 8, panorama->height() / 8));
        float x1 = 0, y1 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x1, y1));
        EXPECT_GT(std::abs(x1 - x0) + std::abs(y1 - y0), 0.02f);
        const PlayKit::PicturePtr after = ChangedPicture(ptz, still2, noise * 3 + 2);
        EXPECT_GT(Difference(still2, after), noise * 3 + 2);
        // The drag happened on the panorama, but the record changed is that of view 5, index 4 of
        // the mode. It must be in the shared records at once, before the dialog closes and writes
        // the file.
        const QString key = CameraPtzKey(QStringLiteral("preview"), int(m_channel->GetLSH()), WindowKey(4, 4));
        ASSERT_TRUE(ViewController::ptzData().contains(key));
        EXPECT_NEAR(x1, ViewController::ptzData().value(key).ptzX, 1e-5);
    });
}

// On the whole fisheye picture, shown with its own proportions in a pane of others, a drag that
// starts on a PTZ view's outline moves that view's centre to the point of the picture let go on.
TEST_F(FishEyeDialogTest, DraggingAnOutlineOnTheRoundFisheyeMovesThatPtzView)
{
    ASSERT_TRUE(QFile::copy(QString::fromStdString(KestrelTest::SourceDir() + "/resources/setup/default.ini"), Ini()));
    QFile::setPermissions(Ini(), QFile::ReadOwner | QFile::WriteOwner);
    {
        QSettings settings(Ini(), QSettings::IniFormat);
        settings.setValue(HistoryKey(QStringLiteral("preview"), m_channel->GetLSH(), 3), 9);  // CELL_L_A_4Q
    }
    OpenDialog([&](FishEyeDialog* dialog) {
        ASSERT_EQ(9, dialog->panel()->cutMode());
        ViewWidget* whole = View(dialog, 0);
        ViewWidget* ptz = View(dialog, 3);
        NextPicture(whole);
        NextPicture(ptz);
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.3f, 0.3f));
        const QRect picture = whole->surface()->geometry();
        // With bars beside the picture, fractions of the pane and fractions of the picture differ,
        // so a mapping that used the pane would fail the checks below.
        ASSERT_NE(picture.size(), whole->contentsRect().adjusted(1, 1, -1, -1).size()) << "letterboxed";
        const unsigned int sub = static_cast<unsigned int>(ptz->getFishController()->GetSubPort());
        QPoint on(-1, -1);
        for (int y = 4; y < picture.height() && on.x() < 0; y += 6)
        {
            for (int x = 4; x < picture.width() && on.x() < 0; x += 6)
            {
                if (whole->getFishController()->setUnSubPortFromScreen(float(x) / picture.width(),
                                                                       float(y) / picture.height()) == sub)
                {
                    // The search runs in the picture's own coordinates, while mouse events need
                    // those of the view: with a bar of 40 pixels on the left, a hit at x 100 is
                    // pressed at x 140.
                    on = picture.topLeft() + QPoint(x, y);
                }
            }
        }
        ASSERT_GE(on.x(), 0) << "view 3's outline on the fisheye";
        float x0 = 0, y0 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x0, y0));
        Drag(whole, on, on + QPoint(picture.width() / 8, picture.height() / 8));
        float x1 = 0, y1 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x1, y1));
        EXPECT_GT(std::abs(x1 - x0) + std::abs(y1 - y0), 0.02f) << x0 << "," << y0 << " to " << x1 << "," << y1;
        // Its centre is where the pointer let go, read on the picture shown.
        const QPoint end = on + QPoint(picture.width() / 8, picture.height() / 8) - picture.topLeft();
        EXPECT_NEAR(double(end.x()) / picture.width(), x1, 0.01);
        EXPECT_NEAR(double(end.y()) / picture.height(), y1, 0.01);
    });
}

TEST_F(FishEyeDialogTest, DraggingThe180PanoramaTurnsItsPicture)
{
    ASSERT_TRUE(QFile::copy(QString::fromStdString(KestrelTest::SourceDir() + "/resources/setup/default.ini"), Ini()));
    QFile::setPermissions(Ini(), QFile::ReadOwner | QFile::WriteOwner);
    {
        QSettings settings(Ini(), QSettings::IniFormat);
        settings.setValue(HistoryKey(QStringLiteral("preview"), m_channel->GetLSH(), 3), 1);
    }
    OpenDialog([&](FishEyeDialog* dialog) {
        ASSERT_EQ(1, dialog->panel()->cutMode());
        ViewWidget* panorama = nullptr;
        // Looks for the view by its correction type instead of its number. The visibility test is
        // needed because the list also holds views that the current mode does not show.
        for (ViewWidget* view : ViewWidget::viewList())
        {
            if (view->isVisible() && view->property("FECCORRECTTYPE").toInt() == kCorrect180)
            {
                panorama = view;
            }
        }
        ASSERT_NE(nullptr, panorama);
        PlayKit::PicturePtr still2;
        const double noise = SettledNoise(panorama, still2);
        // Starting at a quarter of the width, a drag over half of it ends at three quarters, so
        // press and release are both inside the view.
        const QPoint from(panorama->width() / 4, panorama->height() / 2);
        Drag(panorama, from, from + QPoint(panorama->width() / 2, 0));
        const PlayKit::PicturePtr after = ChangedPicture(panorama, still2, noise * 3 + 2);
        EXPECT_GT(Difference(still2, after), noise * 3 + 2);
    });
}

// Checks that changing the mounting alters a single byte of the camera's record, and what happens
// when the camera refuses the write or the read.
TEST_F(FishEyeDialogTest, TheMountingIsWrittenIntoTheCamerasRecordOnly)
{
    const QByteArray before = Record();
    ASSERT_EQ(0, before[kMountingCodeOffset]);  // the device file's ceiling
    OpenDialog([&](FishEyeDialog* dialog) {
        CutModeWidget* panel = dialog->panel();
        EXPECT_EQ(3, panel->property("FECPLACETYPE").toInt());
        Click(panel, "wall");
        EXPECT_EQ(1, panel->placeType());
        EXPECT_EQ(11, panel->cutMode());
        QByteArray wall = Record();
        // Panel and camera number the mountings differently: the ceiling is 3 in the panel and 0
        // in the record, the wall 1 and 2, the table 2 and 1.
        EXPECT_EQ(2, wall[kMountingCodeOffset]);
        QByteArray expected = before;
        expected[kMountingCodeOffset] = 2;
        EXPECT_EQ(expected.toHex().toStdString(), wall.toHex().toStdString());  // every other byte kept

        // Chosen so that the wall has a remembered mode other than its first one, 11; the return
        // to the wall below expects it.
        Click(panel, "WALL_L_R_4Q");
        Click(panel, "table");
        EXPECT_EQ(18, panel->cutMode());
        EXPECT_EQ(1, Record()[kMountingCodeOffset]);

        // A refused write is told; the panel goes on with the chosen mounting.
        m_core.Sim().Control("refuse-config IPC-Fisheye 3212 23");
        Click(panel, "cell");
        EXPECT_EQ(3, panel->placeType());
        EXPECT_EQ(3, panel->property("FECPLACETYPE").toInt());
        // The panel shows the ceiling, but the record still holds the table's code from the last
        // write that succeeded.
        EXPECT_EQ(1, Record()[kMountingCodeOffset]);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Told().join('|').contains(QStringLiteral("setting the mounting failed.")); }, 5000))
            << Told().join("; ").toStdString();
        m_core.Sim().Control("refuse-config IPC-Fisheye 3212 off");

        // After a failed read nothing is written: the camera keeps floor.
        m_core.Sim().Control("refuse-config IPC-Fisheye 3211 23");
        Click(panel, "wall");
        EXPECT_EQ(1, panel->placeType());
        EXPECT_EQ(13, panel->cutMode());  // the wall's remembered mode
        m_core.Sim().Control("refuse-config IPC-Fisheye 3211 off");
        // The write is the record read with one byte changed. Without the read there are no
        // current values for the other bytes, so nothing may be sent.
        EXPECT_EQ(1, Record()[kMountingCodeOffset]);
        EXPECT_TRUE(Told().join('|').contains(QStringLiteral("reading the mounting failed.")));
    });
}
// Follows PTZ records from the ini file into memory and back, including a default, a damaged
// record, a missing one and a second camera.
TEST_F(FishEyeDialogTest, PtzRecordsComeFromTheFileAndGoBackToIt)
{
    {
        QFile file(Ini());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written as raw text to get both notations: QSettings reads an unquoted value with commas
        // as a list of strings and a quoted one as a single string. Both have to be understood.
        file.write(
            "[DEFAULT_FISH_DATA]\nCELL_R_4Q__2=256,0.5,0.25,1,0\n"
            "[preview_FISH_DATA_17]\nCELL_R_4Q__3=\"256,0.1,0.2,0.7654321,0\"\nCELL_R_4Q__4=256,0.5\n");
    }
    // The view mode is the first part of the section names, so it is set before any record is
    // looked up.
    ViewWidget::setViewMode(QStringLiteral("preview"));
    {
        ViewBorder border;
        ViewController controller(&border);
        ViewController::PTZ_DATA data;
        EXPECT_TRUE(ViewController::getPtzDataFromConfig(17, QStringLiteral("CELL_R_4Q__2"), data));
        EXPECT_TRUE(data == (PtzData{256, 0.5f, 0.25f, 1, 0}));  // the default, copied under the camera's key
        EXPECT_TRUE(ViewController::ptzData().contains(QStringLiteral("preview_FISH_DATA_17/CELL_R_4Q__2")));
        ViewController::getPtzDataFromConfig(17, QStringLiteral("CELL_R_4Q__3"), data);
        EXPECT_FLOAT_EQ(0.7654321f, data.ptzZoom);
        ViewController::getPtzDataFromConfig(17, QStringLiteral("CELL_R_4Q__4"), data);
        EXPECT_TRUE(data == PtzData{});  // one comma only
        // Neither the camera's section nor the defaults have this key. The result is an empty
        // record, and the check of the file below shows that the lookup alone adds no entry.
        ViewController::getPtzDataFromConfig(17, QStringLiteral("CELL_R_9Q__5"), data);
        EXPECT_TRUE(data == PtzData{});
        // A second camera's record: one write at the close holds both cameras.
        ViewController::setPTZData(18, QStringLiteral("CELL_R_4Q__2"), PtzData{256, 1e-07f, 0.5f, 1, 0});
    }
    ViewWidget::viewList().clear();
    // Read after the container and the controller are gone, since the records are written when
    // they close.
    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(QStringLiteral("256,0.5,0.25,1,0"),
              IniText(ini.value(QStringLiteral("preview_FISH_DATA_17/CELL_R_4Q__2"))));
    // In memory the zoom kept all its digits; the text has six, so 0.7654321 becomes 0.765432
    // although nobody edited the record.
    EXPECT_EQ(QStringLiteral("256,0.1,0.2,0.765432,0"),
              IniText(ini.value(QStringLiteral("preview_FISH_DATA_17/CELL_R_4Q__3"))));
    // The damaged record was read as an empty one, and that is what replaces it in the file.
    EXPECT_EQ(QStringLiteral("0,0,0,0,0"), IniText(ini.value(QStringLiteral("preview_FISH_DATA_17/CELL_R_4Q__4"))));
    EXPECT_EQ(QStringLiteral("256,1e-07,0.5,1,0"),
              IniText(ini.value(QStringLiteral("preview_FISH_DATA_18/CELL_R_4Q__2"))));
    EXPECT_FALSE(ini.contains(QStringLiteral("preview_FISH_DATA_17/CELL_R_9Q__5")));
    EXPECT_EQ(QStringLiteral("256,0.5,0.25,1,0"), IniText(ini.value(QStringLiteral("DEFAULT_FISH_DATA/CELL_R_4Q__2"))));
}

TEST_F(FishEyeDialogTest, TheCamerasMountingAndTheHistoryPickTheFirstMode)
{
    const unsigned key = m_channel->GetLSH();
    struct Row
    {
        int code;    // the camera's mounting code
        int stored;  // the remembered mode of that mounting
        int place;
        int mode;
    };
    // A remembered mode counts only if it belongs to the camera's mounting. Mode 14 is kept for
    // the wall, but 18 is a table mode, so the wall falls back to its first, 11; likewise the
    // ceiling ignores 11 and starts with 0.
    for (const Row& row : {Row{0, 11, 3, 0}, Row{2, 14, 1, 14}, Row{2, 18, 1, 11}, Row{1, 25, 2, 25}})
    {
        // Packs both inputs into one number for the failure message: code 2 with stored mode 14
        // reads 214.
        SCOPED_TRACE(row.code * 100 + row.stored);
        QByteArray record = Record();
        record[kMountingCodeOffset] = char(row.code);
        // Sent straight to the camera before the dialog opens, which is when the panel reads the
        // mounting. The rest of the record is passed back as it was read.
        ASSERT_TRUE(NET_KX_SetDVRConfig(m_channel->GetHostDeviceUserID(), NET_KX_SET_FISHEYECFG,
                                        m_channel->GetChannelNo(), record.data(), kFisheyeRecordSize));
        {
            QSettings ini(Ini(), QSettings::IniFormat);
            ini.setValue(HistoryKey(QStringLiteral("preview"), key, row.place), row.stored);
        }
        OpenDialog([&](FishEyeDialog* dialog) {
            CutModeWidget* panel = dialog->panel();
            EXPECT_EQ(row.place, panel->property("FECPLACETYPE").toInt());
            EXPECT_EQ(row.place, panel->placeType());
            EXPECT_EQ(row.mode, panel->cutMode());
            // The buttons must agree with the numbers: the mode's button and the mounting's button
            // are both checked.
            EXPECT_TRUE(panel->findChild<QToolButton*>(ModeName(row.mode))->isChecked());
            EXPECT_TRUE(panel->findChild<QToolButton*>(QString::fromLatin1(Place(row.place).button))->isChecked());
        });
    }
}

TEST_F(FishEyeDialogTest, DirectionStepsAndScansMoveTheSelectedPtzView)
{
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue(HistoryKey(QStringLiteral("preview"), m_channel->GetLSH(), 3), 4);
    }
    OpenDialog([&](FishEyeDialog* dialog) {
        ViewWidget* ptz = View(dialog, 3);
        NextPicture(ptz);
        // Direction buttons act on the view chosen in the panel, so one is clicked first, near its
        // corner and without dragging.
        QTest::mouseClick(ptz, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(ptz, dialog->panel()->viewWidget());
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.5f, 0.3f));
        ASSERT_TRUE(ptz->getFishController()->SetPTZZoom(0.2f));
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x0, y0));
        auto* left = dialog->panel()->findChild<CutModePtzButton*>(QStringLiteral("btnPtzAutoScanLeft"));
        ASSERT_NE(nullptr, left);
        // Runs the button's repeat action once by hand, which gives exactly one step without
        // waiting for its timer.
        left->onPressTodo();
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x1, y1));
        EXPECT_GT(std::abs(x1 - x0) + std::abs(y1 - y0), 0.002f);  // one step of 0.025 of the view, about 2 degrees

        // A click shorter than the first repeat moves nothing.
        QTest::mousePress(left, Qt::LeftButton);
        QTest::mouseRelease(left, Qt::LeftButton);
        EXPECT_FALSE(left->repeatTimer().isActive());

        // Automatic scan: each tick turns the view round the mounting's axis.
        PtzScanObject* scan = ptz->dragObject();
        // One tick, called directly. The movement is measured from x1 and y1, the position after
        // the single step above.
        scan->OnPTZAutoScan();
        float x2 = 0, y2 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x2, y2));
        EXPECT_GT(std::abs(x2 - x1) + std::abs(y2 - y1), 0.002f);
    });
}

// Steps a patrol by hand through its timer handler, without dialog or camera, to check each
// interval and the wrap to the first point.
TEST_F(FishEyeDialogTest, APatrolHoldsEachPointForItsDwellAndLoops)
{
    {
        ViewBorder border;
        ViewWidget* view = border.getViewWidget(3);
        PtzScanObject* scan = view->dragObject();
        scan->StartPtzDeviceScanScan();  // no points: nothing
        EXPECT_FALSE(scan->property("DeviceScanPtz").toBool());
        std::vector<PreviewLogical::FishEyeCruisePtInfo> points(3);
        points[0].dwell = 2;
        points[1].dwell = 0;
        points[2].dwell = 5;
        scan->setDeviceCurPtz(points);
        scan->StartPtzDeviceScanScan();
        EXPECT_TRUE(scan->property("DeviceScanPtz").toBool());
        EXPECT_EQ(2000, scan->patrolTimer().interval());
        // The index names the point to go to next. Starting has already called point 0 and set the
        // timer to its dwell of 2 seconds.
        EXPECT_EQ(1, scan->property("DeviceCurIndex").toInt());  // point 0 is held once
        struct Tick
        {
            int interval;
            int next;
        };
        // The first tick goes to point 1, whose dwell of 0 gives an interval of 7 rather than 0.
        // The second goes to point 2 for 5000 ms and leaves the index at 3, one past the end; the
        // third wraps to point 0 for 2000 ms, and the fourth repeats the first.
        for (const Tick& tick : {Tick{7, 2}, Tick{5000, 3}, Tick{2000, 1}, Tick{7, 2}})
        {
            scan->onDeviceScan();
            EXPECT_EQ(tick.interval, scan->patrolTimer().interval());
            EXPECT_EQ(tick.next, scan->property("DeviceCurIndex").toInt());
        }
        scan->StopPtzDeviceScan();
        EXPECT_FALSE(scan->patrolTimer().isActive());
        EXPECT_DOUBLE_EQ(0.025, PtzScanObject::DirectionStep(4));
        EXPECT_DOUBLE_EQ(0.011, PtzScanObject::AutoScanStep(7));
    }
    ViewWidget::viewList().clear();
}

// Takes one preset through saving, overwriting, a refused save, calling and removal, comparing the
// list, the combo of patrol presets and the camera.
TEST_F(FishEyeDialogTest, APresetSavedTwiceKeepsOneRowAndIsCalledAndRemoved)
{
    InMode4(Ini(), m_channel->GetLSH());
    OpenDialog([&](FishEyeDialog* dialog) {
        CutModeWidget* panel = dialog->panel();
        auto* list = panel->findChild<FilterView*>(QStringLiteral("PresetView"));
        auto* number = panel->findChild<QComboBox*>(QStringLiteral("ptzPointBox"));
        auto* pointPresets = panel->findChild<QComboBox*>(QStringLiteral("ptzPointToCurBox"));
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(0, list->model()->rowCount());
        ViewWidget* ptz = View(dialog, 3);
        NextPicture(ptz);
        Click(panel, "addPtzPoint");  // no PTZ view chosen yet
        EXPECT_TRUE(Camera().Presets().empty());

        QTest::mouseClick(ptz, Qt::LeftButton, {}, QPoint(5, 5));
        // The box index and presetNo count from 0, while the label and the camera count from 1:
        // index 4 is "Preset 5" and number 5 in the camera.
        number->setCurrentIndex(4);
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.3f, 0.4f));
        Click(panel, "addPtzPoint");
        // The second save under the same number uses another position and zoom, so the checks
        // below can tell an overwritten preset from one left as it was.
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.6f, 0.2f));
        ASSERT_TRUE(ptz->getFishController()->SetPTZZoom(0.5f));
        float x = 0, y = 0, zoom = 0;
        // The expected values are read back from the controller instead of taken from the numbers
        // just set, as the preset stores what the controller reports.
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x, y));
        ASSERT_TRUE(ptz->getFishController()->GetPTZZoom(zoom));
        Click(panel, "addPtzPoint");
        ASSERT_EQ(1, list->model()->rowCount());
        EXPECT_EQ(QStringLiteral("Preset 5"), list->model()->item(0)->text());
        PreviewLogical::FishEyePresetInfo row;
        // The row's data is copied out as raw bytes, so the buffer must be the same structure the
        // panel stored.
        ASSERT_TRUE(list->model()->getData(0, reinterpret_cast<char*>(&row), sizeof(row)));
        EXPECT_EQ(4, row.presetNo);
        EXPECT_FLOAT_EQ(x, row.pos.fX);
        // Zoom is kept in whole thousandths with the rest cut off: 0.5 is stored as 500.
        EXPECT_EQ(uint16_t(zoom * 1000), row.zoom);
        const auto stored = Camera().Presets();
        ASSERT_EQ(1u, stored.size());
        EXPECT_EQ(5u, stored[0].number);
        EXPECT_FLOAT_EQ(x, stored[0].pos.fX);
        EXPECT_EQ(1, pointPresets->count());
        EXPECT_EQ(4, pointPresets->itemData(0).toInt());

        // A refused save changes no row and is told with the camera's reason.
        const int told = Told().size();
        m_core.Sim().Control("refuse-config IPC-Fisheye 3214 23");
        number->setCurrentIndex(6);
        auto* call = panel->findChild<QToolButton*>(QStringLiteral("PtzPresetGo"));
        ASSERT_NE(nullptr, call);
        EXPECT_FALSE(call->isEnabled()) << "preset 7 is not set: nothing to call";
        Click(panel, "addPtzPoint");
        m_core.Sim().Control("refuse-config IPC-Fisheye 3214 off");
        EXPECT_EQ(1, list->model()->rowCount());
        EXPECT_EQ(1u, Camera().Presets().size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told; }, 5000));
        EXPECT_EQ(Told().back(), QStringLiteral("Fisheye setting the preset failed. ") +
                                     CErrorInfoMgr::Instance()->GetErrorInfo(Kestrel::ERROR_SOURCE_NETSDK, 23));

        // The call button calls the preset its number box names.
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.1f, 0.8f));
        number->setCurrentIndex(4);
        EXPECT_TRUE(call->isEnabled());
        Click(panel, "PtzPresetGo");
        float xc = 0, yc = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(xc, yc));
        EXPECT_NEAR(x, xc, 1e-3);
        EXPECT_NEAR(y, yc, 1e-3);

        // Calling it brings the view back; a row below the list calls nothing.
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.2f, 0.7f));
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x0, y0));
        emit list->signalRowDBClick(-1);
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x1, y1));
        // Exact equality is meant here: row -1 must not touch the view at all.
        EXPECT_EQ(x0, x1);
        emit list->signalRowDBClick(0);
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x1, y1));
        EXPECT_NEAR(x, x1, 1e-3);
        EXPECT_NEAR(y, y1, 1e-3);

        // Removing the row must also clear the combo of patrol presets and the camera, so that no
        // patrol point can be made from a deleted preset.
        emit list->signalIconlick(0);
        EXPECT_EQ(0, list->model()->rowCount());
        EXPECT_EQ(0, pointPresets->count());
        EXPECT_TRUE(Camera().Presets().empty());
    });
}

TEST_F(FishEyeDialogTest, PatrolPointsAgreeWithTheCameraAfterARefusalAtEachStep)
{
    // The presets are put into the camera before the dialog opens, as the panel fills its list and
    // its combo from there.
    CameraPresets({1, 2, 3, 4, 5});
    OpenDialog([&](FishEyeDialog* dialog) {
        CutModeWidget* panel = dialog->panel();
        auto* points = panel->findChild<FilterView*>(QStringLiteral("PatrolView"));
        auto* path = panel->findChild<QComboBox*>(QStringLiteral("ptzCurBox"));
        auto* pointPresets = panel->findChild<QComboBox*>(QStringLiteral("ptzPointToCurBox"));
        auto* dwell = panel->findChild<QSpinBox*>(QStringLiteral("timeEdit"));
        ASSERT_EQ(5, panel->findChild<FilterView*>(QStringLiteral("PresetView"))->model()->rowCount());
        ASSERT_EQ(5, pointPresets->count());
        // Path index 1 in the panel is path 2 in the camera; the panel's own copy is stored under
        // the index.
        path->setCurrentIndex(1);
        for (int i = 0; i < 5; ++i)
        {
            pointPresets->setCurrentIndex(i);
            dwell->setValue(10 + i);
            Click(panel, "addPtzPointCur");
        }
        // Pairs of preset number and dwell in seconds: round i takes the combo's entry i, preset i
        // + 1, with a dwell of 10 + i.
        const std::vector<std::pair<int, int>> five = {{1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}};
        ASSERT_EQ(five, CameraPath(2));
        EXPECT_EQ(QStringLiteral("Preset 3 : 12s"), points->model()->item(2)->text());
        const auto paths = Camera().Paths();
        for (const auto& point : paths.at(2))
        {
            EXPECT_TRUE(point.speed == 0 || point.speed == 30);
        }

        // A refusal at any step of removing point 2 leaves list, copy and camera in agreement.
        const int steps = 3 + 2 * 3;  // points 4, 3 and 2 removed, the old 3 and 4 written as 2 and 3
        // Lets 0 to 8 controls through before the refusal, so each of the nine fails once. At step
        // 4, for example, the three removals and the first control of rewriting a point have
        // already gone through.
        for (int step = 0; step < steps; ++step)
        {
            SCOPED_TRACE(step);
            Camera().RefuseControlAfter(step, 23);
            emit points->signalIconlick(2);
            // The camera's path must be complete again after the refusal, which means that the
            // removals already made were taken back. The panel's copy and the visible rows have to
            // match it.
            EXPECT_EQ(five, CameraPath(2));
            EXPECT_EQ(five, Pairs(panel->patrolMap().value(1), 1));
            EXPECT_EQ(five, Pairs(panel->getCurPtzInfoFromUi(), 1));
        }
        Camera().RefuseControlAfter(-1, 0);
        EXPECT_TRUE(Told().join('|').contains(QStringLiteral("it shows what the camera holds now")));
        const int before = Camera().Controls();
        emit points->signalIconlick(2);
        // Without a refusal the removal takes exactly the calculated number of controls, which
        // confirms that the loop above reached every one of them.
        EXPECT_EQ(steps, Camera().Controls() - before);
        const std::vector<std::pair<int, int>> four = {{1, 10}, {2, 11}, {4, 13}, {5, 14}};
        EXPECT_EQ(four, CameraPath(2));
        EXPECT_EQ(four, Pairs(panel->patrolMap().value(1), 1));
        EXPECT_EQ(four, Pairs(panel->getCurPtzInfoFromUi(), 1));
        emit points->signalIconlick(-1);
        EXPECT_EQ(4, points->model()->rowCount());

        // Editing point 1 in the point dialog: it shows the point, and the camera takes the change.
        points->setCurrentIndex(points->model()->index(1, 0));
        // Registered before the click, because the click does not return until the modal dialog
        // has closed.
        KestrelUiTest::OnNextModal(
            [&](QWidget* widget) {
                auto* edit = qobject_cast<EditPatrolDlg*>(widget);
                ASSERT_NE(nullptr, edit);
                EXPECT_EQ(11, edit->dwell());
                EXPECT_EQ(1, edit->indexValue());
                edit->getComboBox()->setCurrentIndex(4);
                edit->getSpinBox()->setValue(7);
                edit->accept();
            },
            "EditPatrolDlg");
        Click(panel, "editPtzPointCur");
        // Combo entry 4 is preset 5, so point 1 becomes {5, 7}. A preset may occur twice in a
        // path, and the other points stay in place.
        const std::vector<std::pair<int, int>> edited = {{1, 10}, {5, 7}, {4, 13}, {5, 14}};
        EXPECT_EQ(edited, CameraPath(2));
        EXPECT_EQ(edited, Pairs(panel->getCurPtzInfoFromUi(), 1));

        // A full path refuses the 33rd point and writes nothing.
        path->setCurrentIndex(2);
        for (int i = 0; i < 32; ++i)
        {
            Click(panel, "addPtzPointCur");
        }
        ASSERT_EQ(32u, CameraPath(3).size());
        const int full = Camera().Controls();
        Click(panel, "addPtzPointCur");
        // An unchanged count of controls shows that the limit is checked before anything is sent
        // to the camera.
        EXPECT_EQ(full, Camera().Controls());
        EXPECT_EQ(32, points->model()->rowCount());
        EXPECT_TRUE(Told().join('|').contains(QStringLiteral("has already achieved maximum")));

        // Another path shown and back: the rows come from the copy.
        path->setCurrentIndex(1);
        EXPECT_EQ(edited, Pairs(panel->getCurPtzInfoFromUi(), 1));
    });
}

// Uses a panel without a source window and tries to add a preset, remove one and add a patrol
// point; each must leave both panel and camera unchanged.
TEST_F(FishEyeDialogTest, WithoutThePtzRightNothingIsWrittenToTheCamera)
{
    CameraPresets({1});
    {
        ViewBorder border;
        ViewController controller(&border);
        CutModeWidget panel;  // no source window: no rights
        panel.initCurrentValueFromConfig(-1, m_channel->GetHostDeviceUserID(), m_channel->GetLSH(),
                                         m_channel->GetChannelNo());
        controller.setCutMode(4, -1, false);
        // A PTZ view is chosen on purpose, so the refusals below come from the missing right and
        // not from a missing view.
        panel.setViewWidget(border.getViewWidget(3));
        auto* presets = panel.findChild<FilterView*>(QStringLiteral("PresetView"));
        ASSERT_EQ(1, presets->model()->rowCount());  // reading needs no right
        PreviewLogical::FishEyePresetInfo preset;
        preset.presetNo = 7;
        EXPECT_FALSE(panel.AddPTZPreset(preset));
        emit presets->signalIconlick(0);
        Click(&panel, "addPtzPointCur");
        EXPECT_EQ(1, presets->model()->rowCount());
        EXPECT_EQ(1u, Camera().Presets().size());
        // The combo has a preset to offer, so the empty path is due to the refusal and not to a
        // lack of choices.
        EXPECT_TRUE(Camera().Paths().empty());
        EXPECT_TRUE(panel.getCurPtzInfoFromUi().empty());
    }
    ViewWidget::viewList().clear();
}

// Tries to start a patrol with no view, with the panorama and with a PTZ view chosen; only the
// last may run.
TEST_F(FishEyeDialogTest, APatrolRunsOnAPtzViewOnly)
{
    CameraPresets({2, 3});
    InMode4(Ini(), m_channel->GetLSH());
    OpenDialog([&](FishEyeDialog* dialog) {
        CutModeWidget* panel = dialog->panel();
        auto* go = panel->findChild<QToolButton*>(QStringLiteral("PtzCurGo"));
        // The slot is called directly, so its own check of the chosen view is tested whatever the
        // state of the button.
        panel->onPtzCurScan();  // no view chosen
        EXPECT_EQ(QStringLiteral("Patrol failed, please choose a PTZ window first."), Notice());
        EXPECT_FALSE(panel->property("AutoScanDeviceCur").toBool());
        Click(panel, "addPtzPointCur");
        Click(panel, "addPtzPointCur");
        // Ensures that there are points to visit, so the next refusal can only come from the
        // panorama being chosen.
        ASSERT_EQ(2u, panel->getCurPtzInfoFromUi().size());

        ViewWidget* panorama = View(dialog, 2);
        NextPicture(panorama);
        QTest::mouseClick(panorama, Qt::LeftButton, {}, QPoint(5, 5));
        panel->onPtzCurScan();
        EXPECT_FALSE(panel->property("AutoScanDeviceCur").toBool());

        ViewWidget* ptz = View(dialog, 3);
        QTest::mouseClick(ptz, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(go->isEnabled());
        // Far from the first point, so that the jump there is plain to see.
        ASSERT_TRUE(ptz->getFishController()->SetPTZPosition(0.8f, 0.8f));
        go->click();
        EXPECT_TRUE(panel->property("AutoScanDeviceCur").toBool());
        EXPECT_TRUE(ptz->dragObject()->property("DeviceScanPtz").toBool());
        EXPECT_EQ(2u, ptz->dragObject()->deviceCurPtz().size());
        float x = 0, y = 0;
        ASSERT_TRUE(ptz->getFishController()->GetPTZPosition(x, y));
        // The patrol begins with preset 2, whose x is expected near 0.2, well away from the 0.8
        // set above.
        EXPECT_NEAR(0.1f * 2, x, 0.05);  // the first point at once
        Click(panel, "addPtzPointCur");  // a point added meanwhile joins the patrol
        // The running patrol holds its own list of points, so an added one has to be passed on to
        // it as well as to the panel.
        EXPECT_EQ(3u, ptz->dragObject()->deviceCurPtz().size());
        // The same button stops the patrol: the flag goes off and the timer must not fire again.
        go->click();
        EXPECT_FALSE(panel->property("AutoScanDeviceCur").toBool());
        EXPECT_FALSE(ptz->dragObject()->patrolTimer().isActive());
    });
}
}  // namespace
