// The view's frame against the emulator: camera loading, availability, lazy pages, the preview's
// size, ChangeToStream and the view's life as a page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <functional>
#include <string>

#include "Channel.h"
#include "Device.h"
#include "KXRecords.h"
#include "BaseDialog.h"
#include "ClientRestoreMgr.h"
#include "NextModal.h"
#include "PTZControlWnd.h"
#include "RemoteConfigPanel.h"
#include "SimDevice.h"
#include "StreamConfig.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "StreamPreviewWnd.h"
#include "UiSingleton.h"
#include "User.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
// The two commands whose reads are counted: the PTZ block, fetched when the PTZ page needs it, and
// the device configuration, fetched when a camera is loaded.
constexpr uint32_t kPtzRead = NET_KX_GET_DECODERCFG_V30;
constexpr uint32_t kDeviceRead = NET_KX_GET_DEVICECFG_V40;

// One row of the parameterised test: first what to set up, then what the view must show. Rows are
// filled by position, so a field added in the middle shifts every value after it. A new field
// belongs at the end with a default, as deviceButton has.
struct FrameCase
{
    // Becomes the test's name suffix, so it must be unique among the rows and hold only letters,
    // digits and underscores.
    const char* name;
    std::string device;
    // The emulator's devices before they start.
    std::function<void(devsim::SimDeviceConfig&)> configure;
    // The client side before the camera is shown (channel kind, user, logins).
    std::function<void(KestrelUiTest::CCoreFixture&, const CHandle<CStream>&)> prepare;
    bool area;            // pages usable
    bool connectionOnly;  // only the Connection page, shown
    // Compared only when connectionOnly is set; in the other rows the value has no effect.
    bool streamType;      // the Connection page's stream-type box
    // Zero skips the checks of frame height, grid rows and preview height together.
    int frameHeight;
    // One motion grid row per 16 lines of the frame: 288 / 16 = 18 and 240 / 16 = 15.
    int gridRows;
    int ptzReads;      // reads of the PTZ block after visiting the PTZ page twice
    // The text without the camera's name, which the test puts in front. It is dereferenced, so it
    // must be an empty string and not null when nothing is told.
    const char* told;  // a refusal told, or empty
    bool login;        // the view holds a device login
    // The device's own configuration (right 100 on the device, with a login).
    bool deviceButton = false;
};

void SetKind(const CHandle<CStream>& camera, int kind)
{
    camera->GetChannel()->SetChannelType(kind);
}

// Creates an operator, sets permission 1 for the camera's LSH and logs in as that user. A failed
// ASSERT leaves only this helper, so the caller has to check HasFatalFailure afterwards. The
// signature matches FrameCase::prepare, so a row can name the function directly.
void OperatorWithout5(KestrelUiTest::CCoreFixture& core, const CHandle<CStream>& camera)
{
    CUser* user = core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->SetPermis(1, camera->GetLSH()));
    ASSERT_TRUE(core.LoginAs("Operator 1"));
}

std::string DeviceOf(const FrameCase& row)
{
    return row.device;
}

class FrameTest : public CStreamConfigTest, public ::testing::WithParamInterface<FrameCase>
{
protected:
    // Turns the row's configure step into one that runs over the emulator's whole device list.
    // Rows without such a step keep the default options.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        const FrameCase& row = GetParam();
        if (row.configure)
        {
            // The row is captured by copy, so the stored function does not depend on the local
            // reference.
            options.configure = [row](devsim::SimConfig& config) {
                for (devsim::SimDeviceConfig& device : config.devices)
                {
                    // Only the device under test is changed; the others keep their settings.
                    if (device.name == row.device)
                    {
                        row.configure(device);
                    }
                }
            };
        }
        return options;
    }
};

TEST_P(FrameTest, LoadsTheCameraAsItsKindRightAndDeviceAllow)
{
    const FrameCase& row = GetParam();
    const CHandle<CStream> camera = Camera(row.device);
    ASSERT_FALSE(camera.IsEmpty());
    if (row.prepare)
    {
        row.prepare(m_core, camera);
        // An ASSERT that fails inside prepare returns from prepare alone; without this check the
        // test would go on with a half-prepared client.
        ASSERT_FALSE(HasFatalFailure());
    }
    // Counting begins here, after the preparation and before the camera is shown, so the reads
    // compared below come from loading the camera and visiting pages.
    CountCommands(DeviceOf(row));
    ASSERT_TRUE(Show(camera));
    CStreamConfig* view = View();
    EXPECT_EQ(view->CurrentStream(), camera);
    // A negative user ID means that the view holds no login.
    EXPECT_EQ(view->UserID() >= 0, row.login);
    auto& form = view->Form();
    EXPECT_EQ(form.m_pBtnDvrCfg->isEnabled(), row.deviceButton);
    EXPECT_EQ(form.stackedWidget->isEnabled(), row.area);
    EXPECT_EQ(form.m_pConfigTypeFrm->isEnabled(), row.area);
    // The Connection page has to be the current one without a click, and the other eight page
    // buttons must be disabled.
    if (row.connectionOnly)
    {
        EXPECT_EQ(view->CurrentPage(), PageConnection);
        for (QToolButton* other : {form.btnPicture, form.btnQuality, form.btnShedule, form.btnOSD, form.btnMotion,
                                   form.btnCover, form.btnVideoLoss, form.btnPTZ})
        {
            EXPECT_FALSE(other->isEnabled()) << other->objectName().toStdString();
        }
        EXPECT_TRUE(form.btnConnection->isEnabled());
        EXPECT_EQ(form.m_pcomboBox_Connection_Stream->isEnabled(), row.streamType);
    }
    if (row.area && !row.connectionOnly)
    {
        EXPECT_TRUE(form.btnPTZ->isEnabled());
        // The PTZ page is visited, left for two others and visited again. With ptzReads at 1, the
        // second visit must use what the first one read.
        ClickPage(PagePtz);
        EXPECT_EQ(view->CurrentPage(), PagePtz);
        ClickPage(PagePicture);
        ClickPage(PageQuality);
        ClickPage(PagePtz);
        // Checks the widget really shown as well, since CurrentPage alone would not prove that the
        // stack followed.
        EXPECT_EQ(form.stackedWidget->currentWidget(), form.pagePTZ);
    }
    // Runs for every row. Where the visits above were skipped the row expects 0, which proves that
    // loading the camera does not read the PTZ block by itself.
    EXPECT_EQ(Reads(row.device, kPtzRead), row.ptzReads);
    if (row.frameHeight > 0)
    {
        EXPECT_EQ(form.m_pFrameView->height(), row.frameHeight);
        EXPECT_EQ(view->MotionGridRows(), row.gridRows);
        EXPECT_EQ(view->PreviewWnd()->PreviewHeight(), row.frameHeight);
    }
    if (*row.told != '\0')
    {
        EXPECT_TRUE(Told().contains(QString::fromStdString(camera->GetName()) + " " + row.told))
            << Told().join("; ").toStdString();
    }
}

// After prepare the values are area, connectionOnly, streamType, frameHeight, gridRows, ptzReads,
// told, login and deviceButton. Rows that end at login leave deviceButton false. The locked device
// type still expects 288 and 18: its pages are disabled, yet the frame is sized.
INSTANTIATE_TEST_SUITE_P(
    Cameras, FrameTest,
    ::testing::Values(
        FrameCase{"pal_ptz_camera", "IPC-Yard-PTZ", nullptr, nullptr, true, false, true, 288, 18, 1, "", true, true},
        FrameCase{"ntsc_camera", "IPC-Yard-PTZ", [](devsim::SimDeviceConfig& d) { d.ntsc = true; }, nullptr, true,
                  false, true, 240, 15, 1, "", true, true},
        FrameCase{"locked_device_type", "IPC-Yard-PTZ", [](devsim::SimDeviceConfig& d) { d.deviceType = 705; }, nullptr,
                  false, false, true, 288, 18, 0, "", true, true},
        FrameCase{"zero_channel", "IPC-Gate", nullptr,
                  [](KestrelUiTest::CCoreFixture&, const CHandle<CStream>& c) { SetKind(c, ChannelZero); }, true, true,
                  false, 0, 0, 0, "", true, true},
        FrameCase{"login_free_channel_without_login", "IPC-Gate", nullptr,
                  [](KestrelUiTest::CCoreFixture& core, const CHandle<CStream>& c) {
                      SetKind(c, ChannelLoginFree);
                      // Logins are refused before the connection is dropped and the device logged
                      // out, so that no new login can slip in between. The row then expects a
                      // usable Connection page although login is false.
                      ASSERT_TRUE(core.RefuseLogins("IPC-Gate", 1));
                      ASSERT_TRUE(core.DropConnections("IPC-Gate"));
                      core.Device("IPC-Gate")->Logout();
                  },
                  true, true, true, 0, 0, 0, "", false},
        FrameCase{"login_free_channel_without_right", "IPC-Gate", nullptr,
                  [](KestrelUiTest::CCoreFixture& core, const CHandle<CStream>& c) {
                      // Same channel kind as the row before, but the user lacks the right: the
                      // area is disabled and the refusal told, so the kind alone does not open the
                      // page.
                      SetKind(c, ChannelLoginFree);
                      OperatorWithout5(core, c);
                  },
                  false, false, true, 0, 0, 0, "No camera configure privilege.", true},
        FrameCase{"no_configuration_right", "IPC-Yard-PTZ", nullptr, OperatorWithout5, false, false, true, 0, 0, 0,
                  "No camera configure privilege.", true},
        FrameCase{"device_without_login", "IPC-Gate", nullptr,
                  [](KestrelUiTest::CCoreFixture& core, const CHandle<CStream>&) {
                      // The same loss of login with the channel kind left alone. Here the area is
                      // disabled, which sets it apart from the login-free row.
                      ASSERT_TRUE(core.RefuseLogins("IPC-Gate", 1));
                      ASSERT_TRUE(core.DropConnections("IPC-Gate"));
                      core.Device("IPC-Gate")->Logout();
                  },
                  false, false, true, 0, 0, 0, "", false}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

class FrameLifeTest : public CStreamConfigTest
{
};

TEST_F(FrameLifeTest, FirstShowLoadsTheFirstCameraThenTheOneAskedFor)
{
    // Counters are set before the first View() call, because getting the view already loads the
    // first camera and that read has to be counted.
    CountCommands("DVR-Lobby");
    CountCommands("IPC-Yard-PTZ");
    CStreamConfig* view = View();
    const CHandle<CStream> first = m_core.Streams().front();
    EXPECT_EQ(view->CurrentStream(), first);
    EXPECT_EQ(Reads("DVR-Lobby", kDeviceRead), 1);

    const CHandle<CStream> yard = Camera("IPC-Yard-PTZ");
    ASSERT_TRUE(view->ChangeToStream(yard));
    EXPECT_EQ(view->CurrentStream(), yard);
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 1);
    // The camera shown again: nothing is read.
    ASSERT_TRUE(view->ChangeToStream(yard));
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 1);
    // A camera in no group.
    EXPECT_FALSE(view->ChangeToStream(CHandle<CStream>()));
    EXPECT_EQ(view->CurrentStream(), yard);
    EXPECT_TRUE(Questions().isEmpty());
}

TEST_F(FrameLifeTest, CloseAndReopenReadsAgainShowingAgainOnlyRestartsThePreview)
{
    const CHandle<CStream> yard = Camera("IPC-Yard-PTZ");
    CountCommands("IPC-Yard-PTZ");
    ASSERT_TRUE(Show(yard));
    ClickPage(PagePtz);
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 1);
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kPtzRead), 1);

    // The view has not been closed, so showing it again must leave both counts at 1.
    View()->ShowInTab();
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 1);
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kPtzRead), 1);

    // IsClose is more than a query: it closes the page. Afterwards the view is inactive and the
    // PTZ panel hidden, and the next ShowInTab loads the camera afresh, taking both counts from 1
    // to 2.
    EXPECT_TRUE(View()->IsClose());
    EXPECT_FALSE(View()->IsActive());
    EXPECT_FALSE(View()->PtzPanel()->PanelWidget()->isVisible());
    View()->ShowInTab();
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 2);
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kPtzRead), 2) << "the page shown is read with the camera";

    // While the view is not in front another camera is only remembered.
    EXPECT_TRUE(View()->IsClose());
    CountCommands("IPC-Gate");
    // Show succeeds but reads nothing while the view is closed; the load happens in the ShowInTab
    // that follows, so the count goes from 0 to 1.
    ASSERT_TRUE(Show(Camera("IPC-Gate")));
    EXPECT_EQ(Reads("IPC-Gate", kDeviceRead), 0);
    View()->ShowInTab();
    EXPECT_EQ(Reads("IPC-Gate", kDeviceRead), 1);
}

TEST_F(FrameLifeTest, PreviewPlaysTheCameraShown)
{
    ASSERT_TRUE(Show(Camera("IPC-Yard-PTZ")));
    CStreamPreviewWnd* pane = View()->PreviewWnd();
    // The preview starts and stops asynchronously. qWaitFor keeps the event loop running until the
    // condition holds or 20 seconds have passed.
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->IsPreviewing(); }, 20000));
    // "Test" opens the PTZ panel on the running preview.
    View()->Form().m_pbtnPTZTest->click();
    auto* panel = dynamic_cast<CPTZControlWnd*>(View()->PtzPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(CStreamConfig::kPtzPanelWidth, CStreamConfig::kPtzPanelHeight));
    EXPECT_EQ(panel->GetStream(), Camera("IPC-Yard-PTZ"));
    EXPECT_TRUE(View()->IsClose());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([pane] { return !pane->IsPreviewing(); }, 20000));
}

// The device button opens the device's own configuration window for the camera's device and logs
// one "Remote setting" entry naming that device.
TEST_F(FrameLifeTest, TheDeviceButtonOpensTheDevicesOwnWindowAndLogsIt)
{
    ASSERT_TRUE(Show(Camera("DVR-Lobby")));
    QPushButton* button = View()->Form().m_pBtnDvrCfg;
    ASSERT_TRUE(button->isEnabled()) << "the super user may configure the device";
    button->click();
    QList<RemCfg::CRemoteConfigPanel*> panels;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* panel = qobject_cast<RemCfg::CRemoteConfigPanel*>(widget))
        {
            panels << panel;
        }
    }
    // A window that has a parent can appear both among the top-level widgets and among the view's
    // children, so a panel already found is skipped. Otherwise one window could count as two.
    for (RemCfg::CRemoteConfigPanel* panel : View()->findChildren<RemCfg::CRemoteConfigPanel*>())
    {
        if (!panels.contains(panel))
        {
            panels << panel;
        }
    }
    ASSERT_EQ(panels.size(), 1);
    EXPECT_TRUE(panels[0]->isVisible());
    // The log must have settled before its rows are read, or the entry might not be there yet.
    ASSERT_TRUE(m_core.SettleLogs());
    const std::vector<tagOperationLog> rows = m_core.OperationRowsOfType(3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].DeviceLSH, m_core.Device("DVR-Lobby")->GetDeviceData().LSH);
    EXPECT_STREQ(rows[0].Content, "Remote setting");
    // The test removes the window itself so that it does not stay open for later tests.
    delete panels[0];
}

TEST_F(FrameLifeTest, NvrAndServerButtonsOpenTheirPagesInDialogs)
{
    ASSERT_TRUE(Show(Camera("IPC-Yard-PTZ")));
    struct Row
    {
        QPushButton* button;
        const char* title;
        // The page's class name as its meta-object gives it, which lets the test find the page
        // without including its header.
        const char* page;
    };
    const Row rows[] = {
        {View()->Form().m_pBtnNVRMgt, "NVR Management", "CNVRManage"},
        {View()->Form().m_pBtnSMSMgt, "Stream Media Server Management", "CSMSManage"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.title);
        QString title;
        QSize size;
        bool hasPage = false;
        // The handler is installed before the click, since the click opens a modal dialog.
        // Rejecting the dialog ends it, and the values gathered by reference are checked after the
        // click returns.
        KestrelUiTest::OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<CBaseDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->GetTitle();
            size = dialog->size();
            for (QWidget* child : dialog->findChildren<QWidget*>())
            {
                hasPage = hasPage || QString::fromLatin1(child->metaObject()->className()) == row.page;
            }
            dialog->reject();
        });
        row.button->click();
        EXPECT_EQ(title, QString::fromLatin1(row.title));
        EXPECT_EQ(size, QSize(CStreamConfig::kManageDialogWidth, CStreamConfig::kManageDialogHeight));
        EXPECT_TRUE(hasPage);
    }
}

// The page base's refresh, hiding and showing the view, and the wheel over it.
TEST_F(FrameLifeTest, RefreshHideShowAndWheel)
{
    const CHandle<CStream> yard = Camera("IPC-Yard-PTZ");
    ASSERT_TRUE(Show(yard));
    AnswerQuestions(0);
    // Counting starts after the first load, so the reopening below brings the count to 1 and not
    // 2.
    CountCommands("IPC-Yard-PTZ");
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    // The restore manager is a singleton shared by the whole process, so its records are cleared
    // before use and again after the refresh checks.
    restore->Clear();

    // Moved picture sliders act at once: closing asks nothing.
    ClickPage(PagePicture);
    // Gives a value from 1 to 10 that always differs from the current one, so the slider really
    // moves: 5 becomes 6, 10 becomes 1 and 128 becomes 9.
    View()->Form().m_pSlider_Brightness->setValue(View()->Form().m_pSlider_Brightness->value() % 10 + 1);
    EXPECT_TRUE(View()->IsClose());
    EXPECT_TRUE(Questions().isEmpty());
    View()->ShowInTab();
    ASSERT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 1);

    // No window holds the view: a refresh reads nothing.
    View()->OnUpdate();
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 1);
    // The record owns its window.
    auto* holder = new QWidget;
    restore->RecordWnd(0, holder, holder);
    // Ties the view's type to the recorded window. With that in place the same OnUpdate call reads
    // the device again, from 1 to 2, and keeps the camera.
    restore->InsertValue(0, 0, View()->GetType());
    View()->OnUpdate();
    EXPECT_EQ(Reads("IPC-Yard-PTZ", kDeviceRead), 2);
    EXPECT_EQ(View()->CurrentStream(), yard);
    restore->Clear();

    // Placing the texts on the Display page: they go with the view and come back with it; on
    // another page they stay away.
    ClickPage(PageDisplay);
    QComboBox* drawMode = View()->Form().m_pcomboBox_DrawMode;
    // Chosen by the item's data and not by its position, so the order of the entries does not
    // matter.
    drawMode->setCurrentIndex(drawMode->findData(1));
    CStreamPreviewWnd* pane = View()->PreviewWnd();
    struct Row
    {
        int page;
        bool suspendedAfterShow;
    };
    // Hiding suspends the texts in both rounds; showing again resumes them only on the Display
    // page.
    for (const Row& row : {Row{PageDisplay, false}, Row{PagePicture, true}})
    {
        SCOPED_TRACE(row.page);
        ClickPage(row.page);
        // Opened anew in each round, because hiding the view in the previous round also hid the
        // panel.
        View()->OnBtnPTZTestClick();
        ASSERT_TRUE(View()->PtzPanel()->PanelWidget()->isVisible());
        View()->hide();
        EXPECT_TRUE(pane->OsdSuspended());
        EXPECT_FALSE(View()->PtzPanel()->PanelWidget()->isVisible());
        View()->show();
        EXPECT_EQ(pane->OsdSuspended(), row.suspendedAfterShow);
    }

    // The wheel stops at the view.
    QWheelEvent wheel(QPointF(10, 10), View()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View(), &wheel);
    // An accepted wheel event is not passed on to the parent widgets.
    EXPECT_TRUE(wheel.isAccepted());
}
}  // namespace
}  // namespace StreamConfigTest
