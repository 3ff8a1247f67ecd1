// The camera-adding guide: its bottom buttons on every page follow the rows of the shared device
// and group models as devices, groups and cameras come and go; each page shows its step header.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "DeviceManage.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "GroupMgr.h"
#include "DialogTestSupport.h"
#include "GroupInfoWnd.h"
#include "GroupModel.h"
#include "GuideDialog.h"
#include "ImportGroupWidget.h"
#include "ImportStream.h"
#include "LineEdit.h"
#include "ModelManager.h"
#include "ScreenTest.h"
#include "Singleton.h"
#include "UiCoreFixture.h"
#include "UiHelper.h"

using namespace Kestrel;

namespace {
// The core with one empty group "Demo" and no device; the emulator runs the demo devices.
class GuideDialogTest : public KestrelUiTest::CScreenTest
{
protected:
    // With an empty device list the core starts with no row in the device model, so the first
    // working page can be seen before and after a device arrives.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {};
        return options;
    }

    void SetUp() override
    {
        // The base class brings up the core first, because the models asserted on below are taken
        // from its model manager. An ASSERT that fails inside the base SetUp returns only from
        // that function, hence the explicit check that follows.
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Devices(), nullptr);
        ASSERT_NE(Groups(), nullptr);
        // The single group row is the baseline for the tests: the walk reaches the group page with
        // its confirm button enabled because of it, and AddCamera uses it when no other group was
        // added.
        ASSERT_EQ(Groups()->rowCount(), 1);
        // The client's own screens on the working pages, as the application registers them.
        CGuideDialog::SetPartMaker(CGuideDialog::PAGE_DEVICE,
                                   [](QWidget* parent) { return new CDeviceManage(parent); });
        CGuideDialog::SetPartMaker(CGuideDialog::PAGE_GROUP,
                                   [](QWidget* parent) { return new CImportGroupWidget(parent); });
        CGuideDialog::SetPartMaker(CGuideDialog::PAGE_IMPORT,
                                   [](QWidget* parent) { return new CImportStream(parent); });
        // The dialog is built after the makers are set, since it takes its working pages from the
        // makers registered at that time. Registering them later would leave Part() without a
        // screen.
        m_guide = std::make_unique<CGuideDialog>();
        m_guide->show();
        // Clicks, grabs and visibility checks need a window that is really on screen, so each test
        // starts only once the dialog is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_guide.get()));
    }

    void TearDown() override
    {
        // The dialog goes before the base class tears down the core, as its pages work on the
        // shared models. After an early failure in SetUp the pointer is still null and reset does
        // nothing.
        m_guide.reset();
        for (CGuideDialog::GuidePage page :
             {CGuideDialog::PAGE_DEVICE, CGuideDialog::PAGE_GROUP, CGuideDialog::PAGE_IMPORT})
        {
            // The makers are static and outlive the fixture object, so they are emptied here to
            // keep them from reaching a dialog built by a later test.
            CGuideDialog::SetPartMaker(page, {});
        }
        KestrelUiTest::CScreenTest::TearDown();
    }

    static DeviceModel* Devices()
    {
        // The cast gives null when the model is absent or of another class. SetUp asserts on that
        // once, so the other methods use the result without checking.
        return qobject_cast<DeviceModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
    }
    static CGroupModel* Groups()
    {
        return qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    }

    // DVR-Lobby created, logged in and appended to the device model.
    void AddDevice()
    {
        // A DVR-Lobby removed before is gone first (its address is refused until then).
        ASSERT_TRUE(QTest::qWaitFor([] { return CSingleton<CDeviceMgr>::Instance()->PendingDeletions() == 0; }));
        // The port comes from the emulator, so the address points at the emulated device. The
        // order matters: the device is created, then logged in, and only then given to the model,
        // so the row that appears belongs to a device that is online.
        m_device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
            "DVR-Lobby", "127.0.0.1", m_core.Sim().Port("DVR-Lobby"), KestrelUiTest::CCoreFixture::kDeviceUser,
            KestrelUiTest::CCoreFixture::kDevicePassword, "");
        ASSERT_FALSE(m_device.IsEmpty());
        ASSERT_TRUE(m_device->Login());
        ASSERT_TRUE(Devices()->AddDevice(m_device, true));
    }

    void RemoveDevice()
    {
        // Exactly one row is required, so that row 0 is surely the device held in m_device.
        ASSERT_EQ(Devices()->rowCount(), 1);
        ASSERT_TRUE(Devices()->RemoveDevice(0));
        // The fixture gives up its own handle as well, so it no longer refers to the removed
        // device when a later AddDevice waits for the pending deletions to end. An empty handle
        // also makes AddCamera fail at its first check.
        m_device = CHandle<CDevice>();
    }

    // Creates the group in the manager and then adds it by hand to both group models. A model that
    // is not there is skipped, while a group that could not be created ends the method with a
    // fatal failure that the caller has to look for.
    void AddGroup(const std::string& name)
    {
        CHandle<CGroup> group = CSingleton<CGroupMgr>::Instance()->CreateGroup(name);
        ASSERT_FALSE(group.IsEmpty());
        for (int key : {CModelManager::MODEL_GROUP, CModelManager::MODEL_MAINVIEW_GROUP})
        {
            if (auto* model = qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(key)))
            {
                model->addGroup(group);
            }
        }
    }

    // Add in the embedded group panel, the name dialog answered.
    void AddGroupInThePanel(const QString& name)
    {
        bool named = false;
        // The answer has to be in place before the click, because the click does not return while
        // the modal name dialog is open. The callback runs inside it, fills in the name and
        // confirms.
        KestrelUiTest::ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<CGroupInfoWnd*>(modal);
            if (dialog == nullptr)
            {
                // An unexpected dialog is closed so that the click can return. The flag then stays
                // false and the assertion at the end reports it, instead of the test hanging.
                modal->close();
                return;
            }
            dialog->NameEdit()->setText(name);
            QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
            named = true;
        });
        // The static cast relies on SetUp having registered CImportGroupWidget as the maker for
        // this page.
        QTest::mouseClick(
            static_cast<CImportGroupWidget*>(m_guide->Part(CGuideDialog::PAGE_GROUP))->Form().m_pAddGroupBtn,
            Qt::LeftButton);
        ASSERT_TRUE(named);
    }

    void RemoveAllGroups()
    {
        // The handles are copied into a vector first, so deleting groups from the manager does not
        // disturb the loop.
        std::vector<CHandle<CGroup>> groups;
        CSingleton<CGroupMgr>::Instance()->GetAllGroups(groups);
        for (const CHandle<CGroup>& group : groups)
        {
            for (int key : {CModelManager::MODEL_GROUP, CModelManager::MODEL_MAINVIEW_GROUP})
            {
                if (auto* model = qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(key)))
                {
                    // The rows leave the models while the group still exists; the manager deletes
                    // it only after both models have let go of it.
                    model->DeleteGroup(group);
                }
            }
            CSingleton<CGroupMgr>::Instance()->Delete(group);
        }
        ASSERT_EQ(Groups()->rowCount(), 0);
    }

    // The device's first channel into the last group; its camera row reaches the model.
    void AddCamera()
    {
        // Needs a device from AddDevice and at least one group. The chosen group must have no
        // camera yet, because the wait below looks for exactly one row.
        ASSERT_FALSE(m_device.IsEmpty());
        std::vector<CHandle<CChannel>> channels;
        m_device->GetEnableChannels(channels);
        ASSERT_FALSE(channels.empty());
        std::vector<CHandle<CGroup>> groups;
        CSingleton<CGroupMgr>::Instance()->GetAllGroups(groups);
        ASSERT_FALSE(groups.empty());
        ASSERT_FALSE(groups.back()->CreateStream(channels.front(), static_cast<unsigned long>(-1)).IsEmpty());
        // The manager's last group and the model's last top-level row are taken to be the same
        // group. In the walk the groups are then Hall and Lobby, so the camera goes into Lobby at
        // row 1.
        const QModelIndex group = Groups()->index(Groups()->rowCount() - 1, 0);
        // The row does not have to be there when CreateStream returns, so the model is polled for
        // up to ten seconds.
        ASSERT_TRUE(
            DialogTest::WaitFor([&] { return Groups()->rowCount(group) == 1; }, std::chrono::milliseconds(10000)))
            << "the camera row never reached the model";
    }

    // Found by object name on every call, so the result follows m_guide when a test replaces the
    // dialog.
    CPushButton* Left() const { return m_guide->findChild<CPushButton*>(QStringLiteral("m_pLeftBtn")); }
    CPushButton* Cancel() const { return m_guide->findChild<CPushButton*>(QStringLiteral("m_pCancelBtn")); }

    std::unique_ptr<CGuideDialog> m_guide;
    // Empty until AddDevice succeeds and again after RemoveDevice.
    CHandle<CDevice> m_device;
};

// One action per row of the walk. Next and Previous are mouse clicks on the buttons, Return and
// Escape are keys sent to the dialog itself, and the remaining actions change the data behind the
// pages.
enum class Step
{
    // Checks the state as it stands, without acting first.
    None,
    Next,  // the confirm button clicked
    Return,
    Escape,
    Previous,
    AddDevice,
    RemoveDevice,
    AddGroup,
    AddGroupInThePanel,
    RemoveAllGroups,
    AddCamera,
};

// What a step leads to: the page and the bottom bar.
struct WalkRow
{
    const char* what;
    Step step;
    // The expected CurrentPage(), from 0 for the welcome page to 4 for the success page.
    int page;
    bool leftShown;
    const char* confirm;
    bool confirmEnabled;
    bool cancelShown;
};
}  // namespace

// The greatest grey step between the caption's drawn text and the header's background beneath it.
static int CaptionContrast(QWidget* header, QLabel* caption)
{
    // The header is grabbed, not the caption, so that the background it paints behind the label is
    // part of the image. mapTo turns the caption's corner into header coordinates even if the
    // label sits deeper in the layout.
    const QImage drawn = header->grab(QRect(caption->mapTo(header, QPoint(0, 0)), caption->size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (drawn.isNull())
    {
        // No image counts as no contrast, which fails the caller's minimum.
        return 0;
    }
    // The top left pixel is taken as background, so the text must not reach that corner of the
    // label.
    const int background = qGray(drawn.pixel(0, 0));
    int most = 0;
    for (int y = 0; y < drawn.height(); ++y)
    {
        for (int x = 0; x < drawn.width(); ++x)
        {
            // The absolute difference counts lighter and darker text alike. With a background of
            // grey 40 and a brightest text pixel of 128 the result is 88.
            most = std::max(most, std::abs(qGray(drawn.pixel(x, y)) - background));
        }
    }
    return most;
}

TEST_F(GuideDialogTest, ButtonsFollowThePageAndTheRowsOfTheSharedModels)
{
    // The rows build on each other: each one starts from the page, devices and groups the previous
    // one left, so moving or removing a row changes what the later ones mean. For example,
    // "groups_none_left" has a disabled button because all groups were deleted three rows earlier.
    // Deleting every group disables the button on page 2, but on page 3 it stays enabled, and that
    // is what lets the last Next reach page 4.
    const std::vector<WalkRow> walk = {
        {"welcome_as_built", Step::None, 0, false, "Entering Guide", true, true},
        {"escape_does_nothing", Step::Escape, 0, false, "Entering Guide", true, true},
        {"devices_without_a_device", Step::Next, 1, false, "Next", false, true},
        {"return_on_a_disabled_button", Step::Return, 1, false, "Next", false, true},
        {"a_device_enables_at_once", Step::AddDevice, 1, false, "Next", true, true},
        {"the_last_device_removed", Step::RemoveDevice, 1, false, "Next", false, true},
        {"a_device_again", Step::AddDevice, 1, false, "Next", true, true},
        {"groups_present_on_arrival", Step::Return, 2, true, "Next", true, true},
        {"the_last_group_deleted", Step::RemoveAllGroups, 2, true, "Next", false, true},
        {"back_to_the_devices", Step::Previous, 1, false, "Next", true, true},
        {"groups_none_left", Step::Next, 2, true, "Next", false, true},
        {"a_group_added_in_the_panel_enables", Step::AddGroupInThePanel, 2, true, "Next", true, true},
        {"another_group", Step::AddGroup, 2, true, "Next", true, true},
        {"import_with_an_empty_group", Step::Next, 3, true, "Next", false, true},
        {"a_camera_enables", Step::AddCamera, 3, true, "Next", true, true},
        {"back_to_the_groups", Step::Previous, 2, true, "Next", true, true},
        {"import_with_a_camera", Step::Next, 3, true, "Next", true, true},
        {"all_groups_deleted_keeps_the_state", Step::RemoveAllGroups, 3, true, "Next", true, true},
        {"success", Step::Next, 4, false, "Finished", true, false},
    };
    for (const WalkRow& row : walk)
    {
        SCOPED_TRACE(row.what);
        switch (row.step)
        {
            case Step::Next:
                QTest::mouseClick(m_guide->GetConfirmBtn(), Qt::LeftButton);
                break;
            case Step::Return:
                // The key goes to the dialog and stands for the confirm button: with the button
                // disabled the page stays at 1, and with a device present it moves on to 2.
                QTest::keyClick(m_guide.get(), Qt::Key_Return);
                break;
            case Step::Escape:
                QTest::keyClick(m_guide.get(), Qt::Key_Escape);
                break;
            case Step::Previous:
                QTest::mouseClick(Left(), Qt::LeftButton);
                break;
            case Step::AddDevice:
                AddDevice();
                break;
            case Step::RemoveDevice:
                RemoveDevice();
                break;
            case Step::AddGroup:
                AddGroup("Lobby");
                break;
            case Step::AddGroupInThePanel:
                AddGroupInThePanel(QStringLiteral("Hall"));
                break;
            case Step::RemoveAllGroups:
                RemoveAllGroups();
                break;
            case Step::AddCamera:
                AddCamera();
                break;
            case Step::None:
                break;
        }
        // A failed ASSERT in a helper leaves only that helper. The walk stops here, since the
        // following rows depend on the step having worked; the EXPECT checks below let it
        // continue.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(m_guide->CurrentPage(), row.page);
        EXPECT_EQ(Left()->isVisible(), row.leftShown);
        if (row.leftShown)
        {
            EXPECT_EQ(Left()->text(), QStringLiteral("Previous"));
        }
        EXPECT_EQ(m_guide->GetConfirmBtn()->text(), QString::fromLatin1(row.confirm));
        EXPECT_EQ(m_guide->GetConfirmBtn()->isEnabled(), row.confirmEnabled);
        EXPECT_EQ(Cancel()->isVisible(), row.cancelShown);
        // No step of the walk may close the dialog, Escape included.
        EXPECT_TRUE(m_guide->isVisible());
    }
    // On the success page Return acts as the "Finished" button and closes the guide as accepted.
    QTest::keyClick(m_guide.get(), Qt::Key_Return);
    EXPECT_FALSE(m_guide->isVisible());
    EXPECT_EQ(m_guide->result(), QDialog::Accepted);
}

// The guide opens centred on its window, wherever the toolkit would place a framed dialog.
TEST_F(GuideDialogTest, OpensCentredOnItsWindow)
{
    QWidget window;
    // The window stands away from the screen's corner, so a position counted from the screen's
    // origin would not pass as centred. Without a window frame its centre is (599, 409).
    window.setGeometry(100, 60, 1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QRect shown;
    // Registered before RunGuide, which returns only when the dialog is closed. The geometry must
    // be read before closing, while the dialog is still on screen.
    KestrelUiTest::ModalAnswer answer([&shown](QWidget* modal) {
        shown = modal->frameGeometry();
        modal->close();
    });
    qKestrel::RunGuide(&window);
    // Without an answer the recorded rectangle would still be empty and the comparison below would
    // mean nothing.
    ASSERT_TRUE(answer.Answered());
    const QPoint offset = shown.center() - window.frameGeometry().center();
    // One pixel in one direction is allowed for the rounding of integer centres: an offset of (1,
    // 0) passes, (1, 1) has length 2 and fails.
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << ", " << offset.y();
}

TEST_F(GuideDialogTest, CloseAndCancelRejectAndKeepWhatWasAdded)
{
    struct CloseRow
    {
        const char* what;
        // The number of clicks on the confirm button, which is also the page they must lead to.
        int nexts;
        const char* button;
    };
    // A device and a camera in the existing group keep the confirm button enabled on every working
    // page, so the clicks below can reach page 4.
    AddDevice();
    ASSERT_FALSE(HasFatalFailure());
    AddCamera();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CloseRow> rows = {
        {"cancel_on_the_welcome_page", 0, "m_pCancelBtn"},
        {"cancel_on_the_devices", 1, "m_pCancelBtn"},
        {"close_on_the_import", 3, "m_pCloseBtn"},
        {"close_on_the_success_page", 4, "m_pCloseBtn"},
    };
    for (const CloseRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row needs a fresh dialog that starts on the welcome page, as the one before it has
        // been closed. The new dialog is built before the assignment destroys the old one.
        m_guide = std::make_unique<CGuideDialog>();
        m_guide->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_guide.get()));
        for (int i = 0; i < row.nexts; ++i)
        {
            QTest::mouseClick(m_guide->GetConfirmBtn(), Qt::LeftButton);
        }
        // A click on a disabled button does nothing, so a page that refused to advance shows up
        // here.
        ASSERT_EQ(m_guide->CurrentPage(), row.nexts);
        auto* button = m_guide->findChild<QPushButton*>(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(m_guide->isVisible());
        // Closing counts as rejected even on the success page; only the "Finished" button accepts
        // there.
        EXPECT_EQ(m_guide->result(), QDialog::Rejected);
        // Rejecting the guide undoes nothing: the device and the camera under the first group are
        // still in the shared models.
        EXPECT_EQ(Devices()->rowCount(), 1);
        EXPECT_EQ(Groups()->rowCount(Groups()->index(0, 0)), 1);
    }
}

TEST_F(GuideDialogTest, EveryPageShowsItsStepHeader)
{
    struct HeaderRow
    {
        int page;
        // The object name of the page's header frame and the prefix of its children's names, such
        // as "frame_5_step1" or "frame_5_title".
        const char* header;
        // How many steps, counted from the left, are drawn as reached. With 2, steps 0 and 1 use
        // the lit pictures and steps 2 and 3 the dim ones.
        int lit;
        const char* picture;
        const char* title;
        const char* description;  // null: none
    };
    // In page order, because the loop below makes one click per row and expects to arrive at that
    // row's page.
    const std::vector<HeaderRow> rows = {
        {1, "frame_2", 1, "GuideDevice.png", "Add Device", "Device management or import camera all can add device"},
        {2, "frame_5", 2, "GuideGroup.png", "Add Group",
         "This software is a packet based on control camera management"},
        {3, "frame_3", 3, "GuideImport.png", "Import",
         "Please choose to import into group of monitoring camera are introduced"},
        {4, "frame_6", 4, "GuideSuccess.png", "Add Success", nullptr},
    };
    const char* const lit[] = {"GuideFir.png", "GuideSec.png", "GuideThr.png", "GuideFor.png"};
    // The first entry is never used: every row lights at least one step, so step 0 is always lit.
    const char* const dim[] = {"", "GuideSecDis.png", "GuideThrDis.png", "GuideForDis.png"};
    const QStringList captions = {"Add Device", "Add Group", "Import", "Add Success"};
    // Pictures are compared as images, because QImage compares its content with == and QPixmap has
    // no such operator.
    const auto picture = [](const char* name) {
        return QPixmap(QStringLiteral(":/images/Guide/") + QString::fromLatin1(name)).toImage();
    };
    // Without a device and a camera the confirm button would stop the loop on page 1 or page 3.
    AddDevice();
    ASSERT_FALSE(HasFatalFailure());
    AddCamera();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(m_guide->size(), QSize(CGuideDialog::kWidth, CGuideDialog::kHeight));
    EXPECT_EQ(m_guide->GetTitle(), QStringLiteral("Guide"));
    EXPECT_EQ(m_guide->Form().label->text(), QStringLiteral("Welcome to the ") + qKestrel::GetWindowTitle() +
                                                 QStringLiteral(" monitoring camera add Wizard"));
    EXPECT_TRUE(m_guide->Form().m_pWelCLabel->wordWrap());
    // The sizes are relative to the application's font, so the check holds whatever font the test
    // machine uses.
    EXPECT_EQ(m_guide->Form().label->font().pointSize(), QApplication::font().pointSize() + 3);
    EXPECT_EQ(m_guide->Form().m_pWelCLabel->font().pointSize(), QApplication::font().pointSize() + 2);
    EXPECT_FALSE(m_guide->grab().isNull());

    for (const HeaderRow& row : rows)
    {
        SCOPED_TRACE(row.header);
        QTest::mouseClick(m_guide->GetConfirmBtn(), Qt::LeftButton);
        ASSERT_EQ(m_guide->CurrentPage(), row.page);
        // The search is limited to the current page, so a header that sits on another page is not
        // accepted.
        auto* header =
            m_guide->Form().GuideStackedWidget->currentWidget()->findChild<QFrame*>(QString::fromLatin1(row.header));
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->isVisible());
        EXPECT_GE(header->height(), 100);
        for (int step = 0; step < 4; ++step)
        {
            const QString prefix = QString::fromLatin1(row.header);
            const bool on = step < row.lit;
            auto* icon = header->findChild<QLabel*>(prefix + QStringLiteral("_step%1").arg(step + 1));
            auto* caption = header->findChild<QLabel*>(prefix + QStringLiteral("_caption%1").arg(step + 1));
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(icon->pixmap().toImage(), picture(on ? lit[step] : dim[step])) << step;
            EXPECT_EQ(caption->text(), captions[step]);
            // A dim step's caption is greyer than a lit one's, yet stands out from the dark header.
            EXPECT_EQ(caption->styleSheet(),
                      on ? QStringLiteral("color: rgb(188, 188, 188);") : QStringLiteral("color: rgb(128, 128, 128);"));
            // For the dim caption, drawn in grey 128, this means a dark background of at most grey
            // 68.
            EXPECT_GE(CaptionContrast(header, caption), 60) << "caption " << step << " hardly legible";
            // The first step has no arrow in front of it; the others are named from "_arrow2" to
            // "_arrow4". An arrow is lit together with the step it leads to.
            if (step > 0)
            {
                auto* arrow = header->findChild<QLabel*>(prefix + QStringLiteral("_arrow%1").arg(step + 1));
                ASSERT_NE(arrow, nullptr);
                EXPECT_EQ(arrow->pixmap().toImage(), picture(on ? "GuideArrow.png" : "GuideArrowDis.png")) << step;
            }
        }
        auto* pagePicture = header->findChild<QLabel*>(QString::fromLatin1(row.header) + QStringLiteral("_picture"));
        ASSERT_NE(pagePicture, nullptr);
        EXPECT_EQ(pagePicture->pixmap().toImage(), picture(row.picture));
        auto* title = header->findChild<QLabel*>(QString::fromLatin1(row.header) + QStringLiteral("_title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString::fromLatin1(row.title));
        auto* description =
            header->findChild<QLabel*>(QString::fromLatin1(row.header) + QStringLiteral("_description"));
        // Checked both ways: the success page must have no description label, and the other pages
        // must have one.
        EXPECT_EQ(description != nullptr, row.description != nullptr);
        if (description != nullptr)
        {
            EXPECT_EQ(description->text(), QString::fromLatin1(row.description));
            EXPECT_LE(description->sizeHint().width(), header->width()) << "the text fits";
        }

        // The grabbed page shows the header's band: its right end is the background picture.
        const QImage shot = m_guide->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // A point four pixels from the right edge at half height, converted to dialog coordinates
        // because the grab covers the whole dialog.
        const QPoint inBand = header->mapTo(m_guide.get(), QPoint(header->width() - 4, header->height() / 2));
        const QImage band = picture("GuideBg.png");
        ASSERT_FALSE(band.isNull());
        // The picture is aligned to the right and repeats downwards, so the row is taken modulo
        // its height: in a header 100 high, row 50 falls on row 10 of a picture 40 high. Comparing
        // colour names leaves out the alpha value.
        EXPECT_EQ(QColor(shot.pixel(inBand)).name(),
                  QColor(band.pixel(band.width() - 4, (header->height() / 2) % band.height())).name());
    }
}

// The registered screens stand where the form places its working pages, with the form's names,
// frames and style; a page without a maker stays empty.
TEST_F(GuideDialogTest, WorkingPagesHoldTheMadeScreens)
{
    const QStackedWidget* stack = m_guide->Form().GuideStackedWidget;
    // Each cast succeeds only if the page holds the class its maker creates, so a null pointer
    // means a missing or a wrong screen.
    auto* device = qobject_cast<CDeviceManage*>(m_guide->Part(CGuideDialog::PAGE_DEVICE));
    auto* group = qobject_cast<CImportGroupWidget*>(m_guide->Part(CGuideDialog::PAGE_GROUP));
    auto* import = qobject_cast<CImportStream*>(m_guide->Part(CGuideDialog::PAGE_IMPORT));
    ASSERT_NE(device, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(import, nullptr);
    // Each screen must be a direct child of its own page in the stack.
    EXPECT_EQ(device->parentWidget(), stack->widget(CGuideDialog::PAGE_DEVICE));
    EXPECT_EQ(group->parentWidget(), stack->widget(CGuideDialog::PAGE_GROUP));
    EXPECT_EQ(import->parentWidget(), stack->widget(CGuideDialog::PAGE_IMPORT));
    EXPECT_EQ(device->objectName(), QStringLiteral("m_pDeviceFrame"));
    EXPECT_EQ(group->objectName(), QStringLiteral("m_pImportGroupWidget"));
    EXPECT_EQ(import->objectName(), QStringLiteral("frame"));
    EXPECT_EQ(device->frameStyle(), QFrame::StyledPanel | QFrame::Raised);
    EXPECT_EQ(import->frameStyle(), QFrame::StyledPanel | QFrame::Raised);
    EXPECT_EQ(import->styleSheet(), QStringLiteral("QFrame#frame{background-color: rgb(226, 226, 226);}"));
    // No placeholder of the form is left (the import page has a group panel of its own).
    for (const char* name : {"m_pDeviceFrame", "m_pImportGroupWidget", "frame"})
    {
        // All widgets of the name are visited, since a name may occur more than once. The class
        // name is compared exactly because the screens may derive from QFrame themselves, and a
        // cast would not tell them from a plain placeholder.
        for (const QWidget* widget : stack->findChildren<QWidget*>(QString::fromLatin1(name)))
        {
            EXPECT_STRNE(widget->metaObject()->className(), "QFrame") << name;
            EXPECT_STRNE(widget->metaObject()->className(), "QWidget") << name;
        }
    }

    // Emptying a maker affects only dialogs built from now on, so a second dialog is needed to see
    // the effect.
    CGuideDialog::SetPartMaker(CGuideDialog::PAGE_GROUP, {});
    CGuideDialog bare;
    EXPECT_EQ(bare.Part(CGuideDialog::PAGE_GROUP), nullptr);
    // The makers are kept per page: clearing the one for groups leaves the device page filled.
    EXPECT_NE(bare.Part(CGuideDialog::PAGE_DEVICE), nullptr);
    // Part() is null for this page, yet the form's own widget of that name remains in place.
    EXPECT_NE(bare.Form()
                  .GuideStackedWidget->widget(CGuideDialog::PAGE_GROUP)
                  ->findChild<QWidget*>(QStringLiteral("m_pImportGroupWidget")),
              nullptr)
        << "the form's empty place";
}
