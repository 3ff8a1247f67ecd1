// The camera import page: Add Device with "Import to Group" and the pictures that follow, the
// selected-picture import in append and insert mode with the limits and the run's summary, Import
// All stopped by a limit, the device actions, the rights each button tests when clicked, and an add of
// the cloud account's devices.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "AddDvrDialog.h"
#include "ChanelPicture.h"
#include "CloudTestSupport.h"
#include "DeviceMgr.h"
#include "FakeCloud.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "GroupTreeView.h"
#include "ImportComboBoxModel.h"
#include "ImportDevTree.h"
#include "ImportGroupWidget.h"
#include "ImportStream.h"
#include "ImportTestSupport.h"
#include "OpenAPIRequestMgr.h"
#include "OpenAPISettings.h"
#include "OpenAPITokenMgr.h"
#include "PicLabelList.h"
#include "PictureGroup.h"
#include "PlayWrappers.h"
#include "PreviewStream.h"
#include "RemoteConfigPanel.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "TestVideoSink.h"
#include "User.h"
#include "WarningDlg.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace ImportTest {
namespace {
CGroupMgr* Manager()
{
    return CSingleton<CGroupMgr>::Instance();
}

QString ChannelName(const CHandle<CChannel>& channel)
{
    return QString::fromStdString(channel->GetName());
}

// The tests share one lazily built page and the fixture's m_core client. They start page actions
// by clicking its buttons, calling its slots or emitting the device tree's signals, then compare
// groups, notices, events and log rows straight after the call returns.
class ImportPageTest : public CImportFixture
{
protected:
    void SetUp() override
    {
        CImportFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so its outcome has
        // to be asked for here.
        ASSERT_FALSE(HasFatalFailure());
    }
    void TearDown() override
    {
        // The pointer is null if the test never made a page, or if a parent widget has already
        // deleted it; delete then does nothing. The page goes before the base fixture takes down
        // the client it shows.
        delete m_pPage.data();
        CImportFixture::TearDown();
    }

    CImportStream* Page()
    {
        // The first call builds and shows the page, and later calls return the same one. What a
        // test sets up before its first call to Page(), Tree() or GroupTree() is therefore already
        // there when the page is built.
        if (m_pPage == nullptr)
        {
            m_pPage = new CImportStream();
            m_pPage->resize(1062, 749);
            m_pPage->show();
        }
        return m_pPage;
    }
    CImportDevTree* Tree() { return Page()->Form().m_pDeviceTree; }
    CImportGroupWidget* GroupTree() { return Page()->Form().m_pImportGroupWidget; }
    int DeviceRow(const CHandle<CDevice>& device)
    {
        std::vector<CHandle<CDevice>> devices;
        CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
        // The result is the device's position in the manager's list, or the list's size if the
        // device is not in it. Thumbnails uses it as an index into GroupNumbers, so both lists
        // must keep the same order.
        return static_cast<int>(std::find(devices.begin(), devices.end(), device) - devices.begin());
    }
    // The thumbnails of the device's picture group on the page shown now.
    QList<CPicLabel*> Thumbnails(const CHandle<CDevice>& device)
    {
        QList<CPicLabel*> labels;
        const int row = DeviceRow(device);
        CPicLabelList* list = nullptr;
        // The tree may not have a picture group for this row yet, so the bound is tested before
        // indexing. In that case, or when the group is not found, the result is an empty list,
        // which callers can poll on.
        if (row < Tree()->GroupNumbers().size() &&
            Tree()->PictureGroup()->GetPicListbyLsh(Tree()->GroupNumbers()[row], &list))
        {
            list->GetPicLabels(&labels);
        }
        return labels;
    }
    // Selects the device's thumbnails at these positions, and no other.
    void SelectPictures(const CHandle<CDevice>& device, const std::vector<int>& positions)
    {
        // Selections in other devices' groups would be imported along with the wanted ones, so
        // each group is cleared first.
        for (uint group : Tree()->GroupNumbers())
        {
            CPicLabelList* list = nullptr;
            if (Tree()->PictureGroup()->GetPicListbyLsh(group, &list))
            {
                list->SetNoSelectedPic();
            }
        }
        const QList<CPicLabel*> labels = Thumbnails(device);
        for (int position : positions)
        {
            // ASSERT_LT needs a function returning void, which is why this helper reports a
            // missing thumbnail itself and returns nothing.
            ASSERT_LT(position, labels.size());
            labels[position]->SetSelected(true);
        }
    }
    void MakeCurrent(const QModelIndex& index)
    {
        // Rows left selected from an earlier step are dropped before the new current index is set,
        // so one case does not leak into the next.
        GroupTree()->GroupView()->selectionModel()->clearSelection();
        GroupTree()->SetCurrentGroupViewIndex(index);
    }
    QModelIndex GroupRow(const CHandle<CGroup>& group) { return Groups()->GetGroupIndex(group); }

    // A QPointer turns null when the page is deleted elsewhere, for example by the main window
    // that adopts it in the configuration test. That keeps the delete in TearDown from running
    // twice on one object.
    QPointer<CImportStream> m_pPage;
};

// Without DVR-Lobby in the client, for the walk that adds it.
class ImportWalkTest : public ImportPageTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = ImportPageTest::Options();
        // Only the client's device list is replaced. The DVR-Lobby emulator still runs, because
        // the test asks the simulator for its port.
        options.devices = {"IPC-Gate"};
        return options;
    }
};

// Walks the whole way from the dialog to the finished thumbnails: the device is added, a group of
// its name is made, its five channels are imported, the page logs and shows the result, and the
// pictures then load in the background.
TEST_F(ImportWalkTest, AddDeviceImportsItIntoAGroupNamedAfterItWithItsPictures)
{
    // The handler is registered before the click because the click returns only after the dialog
    // has closed; everything done in the dialog has to happen inside it.
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CAddDvrDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTitle(), "Add DVR");
        const auto& form = dialog->Form();
        form.m_pNickNameLEdit->setText("DVR-Lobby");
        form.m_pIpLEdit->setText("127.0.0.1");
        form.m_pPortLEdit->setText(QString::number(m_core.Sim().Port("DVR-Lobby")));
        form.m_pUserNameLEdit->setText(KestrelUiTest::CCoreFixture::kDeviceUser);
        form.m_pPasswordLEdit->setText(KestrelUiTest::CCoreFixture::kDevicePassword);
        form.m_pImportCheck->setChecked(true);
        QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
    });
    QTest::mouseClick(Page()->Form().m_pAddDeviceBtn, Qt::LeftButton);

    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(std::string("DVR-Lobby"));
    ASSERT_FALSE(device.IsEmpty());
    const CHandle<CGroup> group = Manager()->FindGroup("DVR-Lobby");
    ASSERT_FALSE(group.IsEmpty());
    const std::vector<CHandle<CChannel>> channels = Channels(device);
    ASSERT_EQ(channels.size(), 5u) << "four cameras and the zero channel";
    std::vector<std::string> expected;
    for (const CHandle<CChannel>& channel : channels)
    {
        // An imported camera is named after its device and channel, joined by an underscore, and
        // the group keeps the channels' order.
        expected.push_back("DVR-Lobby_" + channel->GetName());
    }
    EXPECT_EQ(StreamNames(group), expected);
    EXPECT_EQ(Notice(), "Import succeed!");
    EXPECT_EQ(GroupTree()->CurrentGroupViewIndex(), GroupRow(group));
    const unsigned key = device->GetDeviceData().LSH;
    ASSERT_EQ(LogRows(0).size(), 1u);
    EXPECT_EQ(LogRows(0)[0].DeviceLSH, key);
    EXPECT_STREQ(LogRows(0)[0].Content, "Add Device");
    // There is one such row for each imported camera, here 5, next to the single row for the
    // device itself.
    EXPECT_EQ(LogRows(103).size(), channels.size());
    EXPECT_EQ(Page()->ComboModel()->rowCount(), 3) << "All, IPC-Gate and DVR-Lobby";

    // The thumbnails become the emulator's snapshots; the zero channel has none and shows the sample.
    ASSERT_TRUE(KestrelTest::WaitFor(
        [&] {
            // The loading finishes through Qt events in this thread, so each poll has to let them
            // run.
            QCoreApplication::processEvents();
            const QList<CPicLabel*> labels = Thumbnails(device);
            // The count is tested before the labels because all_of is true for an empty list,
            // which is what Thumbnails returns while the device has no picture group.
            return !Tree()->IsLoadingPictures() && labels.size() == 5 &&
                   std::all_of(labels.begin(), labels.end(), [](CPicLabel* label) {
                       return !label->GetPicPath().isEmpty() && !label->IsAnimating();
                   });
        },
        std::chrono::seconds(60)))
        << [&] {
               // This lambda is called on the spot, but gtest evaluates the streamed message only
               // when the assertion fails. It then shows the state at the timeout: the loading
               // flag, the number of groups, the device's row and each label's path and animation.
               std::string out = "loading " + std::to_string(Tree()->IsLoadingPictures()) + " groups " +
                                 std::to_string(Tree()->GroupNumbers().size()) + " row " +
                                 std::to_string(DeviceRow(device));
               for (CPicLabel* label : Thumbnails(device))
               {
                   out += " [" + label->GetPicPath().toStdString() + " " + std::to_string(label->IsAnimating()) + "]";
               }
               return out;
           }();
    const QList<CPicLabel*> labels = Thumbnails(device);
    for (int i = 0; i < labels.size(); ++i)
    {
        SCOPED_TRACE(i);
        const bool zero = channels[static_cast<size_t>(i)]->GetChannelData().ChannelType == 2;
        // Comparing two booleans checks both directions: the zero channel must show the sample,
        // and a camera must not.
        EXPECT_EQ(labels[i]->GetPicPath() == CImportDevTree::SamplePicture(), zero)
            << labels[i]->GetPicPath().toStdString();
        if (!zero)
        {
            // A path alone would not prove a snapshot, so the file must exist on disk and the
            // label must hold a decoded picture.
            EXPECT_TRUE(QFileInfo::exists(labels[i]->GetPicPath()));
            EXPECT_FALSE(labels[i]->Picture().isNull());
        }
    }
}

// The group holds at most 64 cameras. With 63 in it and three pictures selected, the first fits as
// number 64, while the second and third are refused and named in the notice.
TEST_F(ImportPageTest, SelectedPicturesFillAGroupOf63AndTheRestAreListed)
{
    const CHandle<CDevice> big = AddBigDevice();
    ASSERT_FALSE(big.IsEmpty());
    const CHandle<CGroup> full = MakeGroup("Full", big, 63);
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const std::vector<CHandle<CChannel>> channels = Channels(lobby);
    SelectPictures(lobby, {0, 1, 2});
    MakeCurrent(GroupRow(full));
    // The spy is attached before the click, as it counts only signals sent after it was made.
    QSignalSpy moved(Tree(), &CImportDevTree::SignalMoveToNextChannel);
    QTest::mouseClick(Page()->Form().m_pImportSelectBtn, Qt::LeftButton);

    ASSERT_EQ(full->GetStreamCount(), 64u);
    EXPECT_EQ(StreamNames(full).back(), "DVR-Lobby_" + channels[0]->GetName());
    const QString text = "Import failed! This group has maximum cameras. The failed channel(s) are:\nDVR-Lobby: " +
                         ChannelName(channels[1]) + "\nDVR-Lobby: " + ChannelName(channels[2]);
    EXPECT_EQ(Notice(), text);
    // A run with failures reports the same text twice, as the notice and as an event; the
    // successful runs in the next test leave no event.
    EXPECT_EQ(Events(), QStringList{text});
    EXPECT_EQ(moved.count(), 0);
    // One row for the one camera that got in; neither the two refused ones nor the 63 prepared
    // ones are counted.
    EXPECT_EQ(LogRows(103).size(), 1u);
}

// With a camera current, new cameras go in after it; with the group itself current, they go to its
// end. A camera that is already there changes nothing but the notice.
TEST_F(ImportPageTest, SelectedPicturesGoAfterTheCurrentCameraOrAtTheGroupsEnd)
{
    const CHandle<CDevice> big = AddBigDevice();
    ASSERT_FALSE(big.IsEmpty());
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const std::vector<CHandle<CChannel>> lobbyChannels = Channels(lobby);
    const CHandle<CGroup> target = MakeGroup("Five", big, 5);
    const std::vector<std::string> before = StreamNames(target);
    struct Case
    {
        const char* name;
        int currentRow;  // -1: the group itself
        std::vector<int> pictures;
        std::vector<std::string> order;
        const char* notice;
        // The signal is expected once in the cases with a single picture, even when that camera
        // was already in the group, and not at all when three are selected.
        int moved;
    };
    const std::string l1 = "DVR-Lobby_" + lobbyChannels[0]->GetName();
    const std::string l2 = "DVR-Lobby_" + lobbyChannels[1]->GetName();
    const std::string l3 = "DVR-Lobby_" + lobbyChannels[2]->GetName();
    const std::string l4 = "DVR-Lobby_" + lobbyChannels[3]->GetName();
    // The cases run in this order on one group, and each expected order builds on the one before:
    // five cameras become eight, then nine, and the third case leaves the nine as they are. They
    // cannot be reordered or run alone.
    const Case cases[] = {
        {"insert_after_row_2",
         2,
         {0, 1, 2},
         {before[0], before[1], before[2], l1, l2, l3, before[3], before[4]},
         "Import succeed!",
         0},
        {"append_to_the_group",
         -1,
         {3},
         {before[0], before[1], before[2], l1, l2, l3, before[3], before[4], l4},
         "Import succeed!",
         1},
        {"one_already_there",
         -1,
         {3},
         {before[0], before[1], before[2], l1, l2, l3, before[3], before[4], l4},
         "The selected channel(s) are already existed in the group.",
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SelectPictures(lobby, c.pictures);
        MakeCurrent(c.currentRow < 0 ? GroupRow(target) : Groups()->index(c.currentRow, 0, GroupRow(target)));
        // A new spy for each case starts its count at zero.
        QSignalSpy moved(Tree(), &CImportDevTree::SignalMoveToNextChannel);
        Page()->OnImportSelectBtnClicked();
        EXPECT_EQ(StreamNames(target), c.order);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(moved.count(), c.moved);
        const QModelIndex current = GroupTree()->CurrentGroupViewIndex();
        if (c.currentRow == 2)
        {
            // Inserting three cameras after row 2 puts them in rows 3, 4 and 5, so the last new
            // one is row 5 and the old row 3 moves to row 6.
            EXPECT_EQ(current, Groups()->index(5, 0, GroupRow(target))) << "the last new camera";
        }
    }
    EXPECT_TRUE(Events().isEmpty());
}

// A selected-picture import asks again for each camera while the group is cycling. Two yeses and a
// no give three questions and two new cameras; the two already added stay, and the run ends
// without a summary.
TEST_F(ImportPageTest, ACyclingGroupAsksBeforeEveryNewCameraAndARefusalEndsTheRun)
{
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const std::vector<CHandle<CChannel>> channels = Channels(lobby);
    const CHandle<CGroup> target = MakeGroup("Cycling", m_core.Device("IPC-Gate"), 1);
    CWorkStateMgr::Instance()->GetPreviewWorkState().AddGroupCycling(target->GetLSH(), {4, 10});
    int answers = 0;
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool) {
        m_questions << text;
        // Answers one and two are yes, and from the third on the answer is no. The provider is set
        // here by hand because the answer has to change during the run.
        return ++answers <= 2 ? 1 : 0;
    });
    SelectPictures(lobby, {0, 1, 2});
    MakeCurrent(GroupRow(target));
    Page()->OnImportSelectBtnClicked();
    EXPECT_EQ(m_questions, QStringList(3, "Some camera under this group is being previewed. Are you sure to stop?"));
    // The camera put in beforehand is compared with itself, so what this checks is the two new
    // names, their order and the total of three.
    EXPECT_EQ(StreamNames(target),
              (std::vector<std::string>{StreamNames(target)[0], "DVR-Lobby_" + channels[0]->GetName(),
                                        "DVR-Lobby_" + channels[1]->GetName()}));
    EXPECT_TRUE(Notice().isEmpty()) << "no summary after a refusal";

    // Import All asks once; a refusal imports nothing.
    m_questions.clear();
    // The counter stands at three by now, so the provider's next answer is a no as well.
    Page()->OnImportAllBtnClicked();
    EXPECT_EQ(m_questions, QStringList{"This Group is cycle previewing. Are you sure to stop?"});
    EXPECT_EQ(target->GetStreamCount(), 3u);

    // Nothing is dropped into it either.
    const size_t demo = m_core.Group()->GetStreamCount();
    // The camera to drag is chosen in the selection model and the drop handler is called directly,
    // so no mouse drag has to be played.
    GroupTree()->GroupView()->selectionModel()->select(Groups()->index(0, 0, GroupRow(m_core.Group())),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    GroupTree()->OnDrop(0, GroupRow(target).row());
    EXPECT_EQ(Notice(), "There is some camera at preview or playback in this group.");
    EXPECT_EQ(target->GetStreamCount(), 3u);
    // The source group must keep its camera too: a refused drop neither copies nor moves it.
    EXPECT_EQ(m_core.Group()->GetStreamCount(), demo);
    // The mark is kept in the work state manager and not in the group, so the test takes back what
    // it set.
    CWorkStateMgr::Instance()->GetPreviewWorkState().DelGroupCycling(target->GetLSH());
}

// The target starts with 60 cameras of DVR-Big and the one of IPC-Gate, 61 in all, which leaves
// three places. DVR-Lobby comes first and fills them with its channels 0 to 2. Its channels 3 and
// 4, the IPC-Yard-PTZ camera and DVR-Big's channels 60 to 63 are then listed as failed.
TEST_F(ImportPageTest, ImportAllStoppedByTheLimitListsTheRestButChannelsAlreadyThere)
{
    const CHandle<CDevice> big = AddBigDevice();
    ASSERT_FALSE(big.IsEmpty());
    const CHandle<CGroup> target = MakeGroup("Target", big, 60);
    ASSERT_FALSE(
        target->CreateStream(Channels(m_core.Device("IPC-Gate"))[0], static_cast<unsigned long>(-1)).IsEmpty());
    const std::vector<CHandle<CChannel>> lobby = Channels(m_core.Device("DVR-Lobby"));
    const std::vector<CHandle<CChannel>> bigChannels = Channels(big);
    ASSERT_EQ(lobby.size(), 5u);
    ASSERT_EQ(bigChannels.size(), 64u);
    // The first entry stands for all devices, and the expected list depends on it; with one device
    // chosen, the run would not cover the others.
    ASSERT_EQ(Page()->Form().m_pComboBoxDevice->currentIndex(), 0) << "All";
    // A camera is made current here, not the group, so Import All has to find the target through
    // the camera's parent.
    MakeCurrent(Groups()->index(0, 0, GroupRow(target)));
    QTest::mouseClick(Page()->Form().m_pImportAllBtn, Qt::LeftButton);

    EXPECT_EQ(target->GetStreamCount(), 64u);
    QString text = "Import failed! This group has maximum cameras. The failed channel(s) are:";
    for (size_t i = 3; i < lobby.size(); ++i)
    {
        text += "\nDVR-Lobby: " + ChannelName(lobby[i]);
    }
    // IPC-Gate would come before this device but has no line: its only camera is already in the
    // group and does not count as failed.
    text += "\nIPC-Yard-PTZ: " + ChannelName(Channels(m_core.Device("IPC-Yard-PTZ"))[0]);
    // Channels 0 to 59 are in the group from the start, so the list takes up at index 60.
    for (size_t i = 60; i < bigChannels.size(); ++i)
    {
        text += "\nDVR-Big: " + ChannelName(bigChannels[i]);
    }
    EXPECT_EQ(Notice(), text);
    EXPECT_EQ(Events(), QStringList{text});
    EXPECT_TRUE(GroupTree()->GroupView()->isExpanded(GroupRow(target)));
}

// An existing group with the device's name is used, even when it is empty. A second import finds
// the camera already there, says so, and does not add it twice.
TEST_F(ImportPageTest, TheDeviceTreesImportTakesTheGroupNamedAfterTheDevice)
{
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    MakeGroup("IPC-Gate", gate, 0);
    // Emitting the tree's signal runs the page's handler before the next line, so the result can
    // be checked without waiting.
    emit Tree()->SignalDeviceTreeImport(gate->GetDeviceData().LSH);
    EXPECT_EQ(StreamNames(Manager()->FindGroup("IPC-Gate")),
              std::vector<std::string>{"IPC-Gate_" + Channels(gate)[0]->GetName()});
    EXPECT_EQ(Notice(), "Import succeed!");
    emit Tree()->SignalDeviceTreeImport(gate->GetDeviceData().LSH);
    EXPECT_EQ(Notice(), "All channel(s) of this device are already existed in the group.");
    EXPECT_EQ(Manager()->FindGroup("IPC-Gate")->GetStreamCount(), 1u);
}

// A cycling group asks first, and a no imports nothing and says nothing; without a group of its
// name the device gets one, shown current in the tree.
TEST_F(ImportPageTest, TheDeviceTreesImportAsksBeforeACyclingGroupOrMakesTheGroup)
{
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    // The group is made empty, so any camera imported in spite of the refusal would show in its
    // count.
    const CHandle<CGroup> cycling = MakeGroup("DVR-Lobby", lobby, 0);
    CWorkStateMgr::Instance()->GetPreviewWorkState().AddGroupCycling(cycling->GetLSH(), {4, 10});
    AnswerQuestions(false);
    emit Tree()->SignalDeviceTreeImport(lobby->GetDeviceData().LSH);
    EXPECT_EQ(m_questions, QStringList{"This Group is cycle previewing. Are you sure to stop?"});
    EXPECT_EQ(cycling->GetStreamCount(), 0u);
    EXPECT_TRUE(Notice().isEmpty());
    CWorkStateMgr::Instance()->GetPreviewWorkState().DelGroupCycling(cycling->GetLSH());

    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // The second half is about making the group, so it must not exist beforehand.
    ASSERT_TRUE(Manager()->FindGroup("IPC-Gate").IsEmpty());
    emit Tree()->SignalDeviceTreeImport(gate->GetDeviceData().LSH);
    const CHandle<CGroup> made = Manager()->FindGroup("IPC-Gate");
    ASSERT_FALSE(made.IsEmpty());
    EXPECT_EQ(made->GetStreamCount(), 1u);
    EXPECT_EQ(Notice(), "Import succeed!");
    EXPECT_EQ(GroupTree()->CurrentGroupViewIndex(), GroupRow(made));
}

// Each handler has to test the user's right itself, since a button may still be enabled from an
// earlier session. A refusal gives its own notice and leaves groups, cameras and devices as they
// were.
TEST_F(ImportPageTest, EveryActionTestsItsRightWhenClicked)
{
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const unsigned key = lobby->GetDeviceData().LSH;
    // The page has to be built before the login without rights. Built afterwards, its buttons
    // could be disabled, and a click on a disabled button would never reach the check under test.
    Page();
    ASSERT_TRUE(LoginWithoutRights());
    // The buttons still stand enabled from the super user's session.
    const size_t groups = Groups()->rowCount();
    const size_t cameras = m_core.Group()->GetStreamCount();
    // A picture is selected and a group is current, so the import has what it needs and the
    // missing right is what stops it.
    SelectPictures(lobby, {0});
    MakeCurrent(GroupRow(m_core.Group()));
    struct Case
    {
        const char* name;
        std::function<void()> act;
        const char* notice;
    };
    const Case cases[] = {
        {"import_select", [&] { QTest::mouseClick(Page()->Form().m_pImportSelectBtn, Qt::LeftButton); },
         "No add group privilege."},
        {"import_all", [&] { QTest::mouseClick(Page()->Form().m_pImportAllBtn, Qt::LeftButton); },
         "No add group privilege."},
        {"add_device", [&] { QTest::mouseClick(Page()->Form().m_pAddDeviceBtn, Qt::LeftButton); },
         "No add device privilege."},
        {"modify_device", [&] { emit Tree()->SignalDeviceTreeModify(key); }, "No modify device privilege."},
        {"remove_device", [&] { emit Tree()->SignalDeviceTreeRemove(key); }, "No remove device privilege."},
        {"import_device", [&] { emit Tree()->SignalDeviceTreeImport(key); }, "No add group privilege."},
        {"config", [&] { emit Tree()->SignalDeviceTreeConfig(key); }, "No remote config privilege."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(Notice(), c.notice);
    }
    EXPECT_EQ(static_cast<size_t>(Groups()->rowCount()), groups);
    EXPECT_EQ(m_core.Group()->GetStreamCount(), cameras);
    EXPECT_FALSE(m_core.Device("DVR-Lobby").IsEmpty());

    // The page's update follows the user's rights.
    Page()->OnUpdate();
    // Once the page is updated, the buttons themselves are barred, so the checks above matter for
    // the time between a change of user and this update.
    EXPECT_FALSE(Page()->Form().m_pImportSelectBtn->isEnabled());
    EXPECT_FALSE(Page()->Form().m_pImportAllBtn->isEnabled());
    EXPECT_FALSE(Page()->Form().m_pAddDeviceBtn->isEnabled());
    EXPECT_FALSE(GroupTree()->Form().m_pAddGroupBtn->isEnabled());
}

TEST_F(ImportPageTest, ConfigOpensTheDevicesWindowAndLogsOnlyWhenItOpened)
{
    // The page inside a main window, as the client shows it.
    QWidget mainWindow;
    mainWindow.resize(1280, 800);
    // The main window now owns the page and deletes it when the test body ends; the fixture's
    // QPointer then reads null in TearDown.
    Page()->setParent(&mainWindow);
    mainWindow.show();
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // Offline first: a background login between the logout and the switch would find it again.
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", false));
    gate->Logout();
    emit Tree()->SignalDeviceTreeConfig(gate->GetDeviceData().LSH);
    EXPECT_EQ(Notice(), "Login failed!");
    EXPECT_EQ(Events(), QStringList{"Login failed!"});
    // A failed login leaves a notice and an event but no log row, as no configuration window was
    // opened.
    EXPECT_TRUE(LogRows(3).empty());

    emit Tree()->SignalDeviceTreeConfig(lobby->GetDeviceData().LSH);
    // The panel may sit below the page or in a top-level window of its own, so both places are
    // searched.
    QList<RemCfg::CRemoteConfigPanel*> panels = Page()->findChildren<RemCfg::CRemoteConfigPanel*>();
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // A window can be both a child of the page and a top-level widget; without the second test
        // it would be counted twice and break the check for exactly one panel.
        if (auto* panel = qobject_cast<RemCfg::CRemoteConfigPanel*>(widget);
            panel != nullptr && !panels.contains(panel))
        {
            panels << panel;
        }
    }
    ASSERT_EQ(panels.size(), 1);
    EXPECT_TRUE(panels[0]->isVisible());
    // Owned by the main window, through its native window: the page gets none of its own.
    EXPECT_EQ(panels[0]->window()->parentWidget(), &mainWindow);
    // internalWinId only reads the id, whereas winId would create the native window whose absence
    // is checked here.
    EXPECT_EQ(Page()->internalWinId(), WId(0));
    ASSERT_EQ(LogRows(3).size(), 1u);
    EXPECT_EQ(LogRows(3)[0].DeviceLSH, lobby->GetDeviceData().LSH);
    EXPECT_STREQ(LogRows(3)[0].Content, "Remote setting");
    delete panels[0];
}

TEST_F(ImportPageTest, RemovingADeviceAsksAndTakesItsRowAndCameras)
{
    AnswerQuestions(true);
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // The key is read while the device exists, as it is needed afterwards for the lookup and the
    // log row.
    const unsigned key = gate->GetDeviceData().LSH;
    const int combos = Page()->ComboModel()->rowCount();
    const size_t cameras = m_core.Group()->GetStreamCount();
    emit Tree()->SignalDeviceTreeRemove(key);
    EXPECT_EQ(m_questions, QStringList{"Are you sure you want to delete selected device?"});
    EXPECT_TRUE(CSingleton<CDeviceMgr>::Instance()->FindDevice(key).IsEmpty());
    // IPC-Gate has one camera in the fixture's group, and it leaves together with its device.
    EXPECT_EQ(m_core.Group()->GetStreamCount(), cameras - 1);
    EXPECT_EQ(Page()->ComboModel()->rowCount(), combos - 1);
    ASSERT_EQ(LogRows(2).size(), 1u);
    EXPECT_EQ(LogRows(2)[0].DeviceLSH, key);
}

// One device below the limit the add dialog opens; at 256 devices the page refuses before it.
TEST_F(ImportPageTest, AddDeviceIsRefusedAtTheDeviceLimit)
{
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    // Devices no emulator answers (closed loopback ports), never logged in.
    const auto fillTo = [&](size_t count) {
        std::vector<CHandle<CDevice>> all;
        devices->GetAllDevices(all);
        // Counting starts at the number of devices already there, so names and ports stay distinct
        // over both calls. The second call finds 255 devices and adds just Spare-255 on port 264.
        for (size_t i = all.size(); i < count; ++i)
        {
            ASSERT_FALSE(devices
                             ->CreateDeviceByIP("Spare-" + std::to_string(i), "127.0.0.1", static_cast<uint16_t>(9 + i),
                                                KestrelUiTest::CCoreFixture::kDeviceUser,
                                                KestrelUiTest::CCoreFixture::kDevicePassword, "")
                             .IsEmpty());
        }
    };
    fillTo(Kestrel::tagDeviceLimits::kDevices - 1);
    QString opened;
    OnNextModal([&](QWidget* modal) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        // The rejection is queued so that it runs from the event loop, after this handler has
        // returned.
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    QTest::mouseClick(Page()->Form().m_pAddDeviceBtn, Qt::LeftButton);
    EXPECT_EQ(opened, QStringLiteral("CAddDvrDialog"));

    fillTo(Kestrel::tagDeviceLimits::kDevices);
    opened.clear();
    QTest::mouseClick(Page()->Form().m_pAddDeviceBtn, Qt::LeftButton);
    EXPECT_EQ(Notice(), "Devices number already achieved maximum.");
    EXPECT_TRUE(opened.isEmpty());
    // Neither the cancelled dialog nor the refused click writes an add row, and the spare devices
    // made directly through the manager write none either.
    EXPECT_TRUE(LogRows(0).empty());
}

// Refresh of a key that names no device deletes every device's thumbnail folder and tells nothing;
// a known key deletes only its device's.
TEST_F(ImportPageTest, RefreshWithAnUnknownKeyClearsEveryDevicesThumbnails)
{
    const std::vector<CHandle<CDevice>> devices{m_core.Device("DVR-Lobby"), m_core.Device("IPC-Gate"),
                                                m_core.Device("IPC-Yard-PTZ")};
    const auto folder = [](const CHandle<CDevice>& device) {
        return QString::fromStdString(CChanelPicture::PictureDir() + std::to_string(device->GetDeviceData().LSH));
    };
    const auto fill = [&] {
        for (const CHandle<CDevice>& device : devices)
        {
            ASSERT_TRUE(QDir().mkpath(folder(device)));
            // Opening for writing creates an empty file, which is enough because the checks below
            // ask only whether it exists.
            QFile picture(folder(device) + "/stale.jpg");
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        }
    };
    // The page's own picture loading is over before the folders are filled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Tree()->IsLoadingPictures() && !Tree()->HasPendingPictures(); }, 30000));
    fill();
    unsigned unknown = 0;
    for (const CHandle<CDevice>& device : devices)
    {
        // The result is one more than the largest key, so it matches none of these devices: keys
        // 3, 7 and 5 would give 8.
        unknown = std::max(unknown, device->GetDeviceData().LSH + 1);
    }
    emit Tree()->SignalDeviceTreeFresh(unknown);
    for (const CHandle<CDevice>& device : devices)
    {
        EXPECT_FALSE(QFileInfo::exists(folder(device))) << device->GetDeviceData().Name;
    }
    EXPECT_TRUE(Notice().isEmpty());

    // The known device's folder is emptied (its pictures are then taken anew).
    fill();
    emit Tree()->SignalDeviceTreeFresh(devices[0]->GetDeviceData().LSH);
    // The file is checked here and not the folder, since the folder may come back with the new
    // pictures.
    EXPECT_FALSE(QFileInfo::exists(folder(devices[0]) + "/stale.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder(devices[1]) + "/stale.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder(devices[2]) + "/stale.jpg"));
}

// A device whose camera the live view plays: the question names the preview, and once confirmed the
// device, its camera and the preview's stream go.
TEST_F(ImportPageTest, RemovingAPreviewedDeviceStopsItsPreview)
{
    // The sink is declared before the pane, so it is destroyed after it and outlives the stream
    // that draws into it.
    KestrelUiTest::CTestVideoSink sink;
    CPreviewStream pane;
    CHandle<CStream> camera = m_core.Stream("IPC-Gate", 1);
    ASSERT_TRUE(g_StartPreview(&pane, camera, sink.Handle(), nullptr));
    // Waiting for a first frame makes sure the preview is really playing when the device is
    // removed.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 1; }));
    // The mark the live view's play window sets for the camera it shows.
    ASSERT_TRUE(CWorkStateMgr::Instance()->GetPreviewWorkState().AddStreamPreview(camera, 0));
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    const unsigned key = gate->GetDeviceData().LSH;
    AnswerQuestions(true);
    emit Tree()->SignalDeviceTreeRemove(key);
    EXPECT_EQ(m_questions,
              QStringList{"There is some channel at preview or playback in this device. Are you sure to delete?"});
    EXPECT_TRUE(CSingleton<CDeviceMgr>::Instance()->FindDevice(key).IsEmpty());
    // Nothing is assigned to this handle in the test; it reads empty because the camera it refers
    // to was deleted with its device.
    EXPECT_TRUE(camera.IsEmpty());
    EXPECT_FALSE(pane.m_bEnable.load());
    EXPECT_FALSE(pane.m_bTakeStream.load());
    // The device is already gone from the lookup, but the rest of its deletion may still be
    // running, so the pending count is waited for.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return CSingleton<CDeviceMgr>::Instance()->PendingDeletions() == 0; }));
    ASSERT_EQ(LogRows(2).size(), 1u);
    EXPECT_EQ(LogRows(2)[0].DeviceLSH, key);
    pane.StopPreview();
}

// Signed in to a fake cloud whose account lists DVR-Big, which the client does not hold yet.
class ImportCloudTest : public ImportPageTest
{
protected:
    void SetUp() override
    {
        ImportPageTest::SetUp();
        // Without this check a failed base SetUp would still go on to start the cloud and replace
        // the shared request manager.
        ASSERT_FALSE(HasFatalFailure());
        m_cloud = std::make_unique<KestrelTest::FakeCloud>();
        SetOpenAPISettings(KestrelTest::CloudSettings(m_cloud->BaseUrl()));
        m_requests = std::make_unique<COpenAPIRequestMgr>();
        // The fake cloud's own certificate is added as an authority so that the client accepts its
        // TLS connection.
        m_requests->AddCaCertificates({m_cloud->Certificate()});
        // The shared pointer slot does not own the manager, m_requests does. TearDown must clear
        // it before the object is freed.
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = m_requests.get();
        KestrelTest::FakeDevice listed;
        listed.name = "DVR-Big";
        listed.serial = "KX-BIG-0001";
        listed.domain = "dvr-big-domain";
        listed.ip = "127.0.0.1";
        // The listed device leads to the running DVR-Big emulator, so adding it from the account
        // reaches a device that answers.
        listed.cmdPort = m_core.Sim().Port("DVR-Big");
        m_cloud->SetOwnDevices({listed}, 1);
        m_cloud->SetLookupDevices({listed});
        // Signed in until 2100.
        ASSERT_TRUE(CSingleton<COpenAPITokenMgr>::Instance()->SetToken("tok-1", m_cloud->BaseUrl(), "cloud-user", 314,
                                                                       4102444800L));
    }
    void TearDown() override
    {
        // The page goes first, while the token and the request manager it may use still exist. The
        // base TearDown deletes it again through the pointer, which is null by then.
        delete m_pPage.data();
        CSingleton<COpenAPITokenMgr>::Instance()->DeleteToken();
        // The slot is cleared before the manager is freed, and the manager is freed before the
        // cloud it talks to.
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = nullptr;
        m_requests.reset();
        m_cloud.reset();
        SetOpenAPISettings(tagOpenAPISettings());
        ImportPageTest::TearDown();
    }

    std::unique_ptr<KestrelTest::FakeCloud> m_cloud;
    std::unique_ptr<COpenAPIRequestMgr> m_requests;
};

// Add Device with the account's devices: the dialog hands them to the batch worker, which logs each
// one; the page's own "Add Device" row, given no device by the dialog, names none (never key 0).
TEST_F(ImportCloudTest, AfterAnAccountAddThePagesRowNamesNoDevice)
{
    bool accepted = false;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CAddDvrDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        const auto& form = dialog->Form();
        form.m_pRadioBtnKXConnect->click();
        ASSERT_EQ(form.m_pStackedWidgetAddDevice->currentWidget(), form.m_pPageKXAdd);
        ASSERT_EQ(form.m_pTableKXdeviceList->GetRowCount(), 1);
        form.m_pTableKXdeviceList->SetCheckState(0, 0, true);
        form.m_pEditKXdeviceUsername->setText(KestrelUiTest::CCoreFixture::kDeviceUser);
        form.m_pEditKXdevicePassword->setText(KestrelUiTest::CCoreFixture::kDevicePassword);
        // With the box cleared no group is made, so no camera is imported and the import log stays
        // empty at the end.
        form.m_pCheckBoxNewGroupVardConnectBatch->setChecked(false);
        QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        // The result is read here while the dialog still exists, and it shows that the confirm
        // click had already closed it.
        accepted = dialog->result() == QDialog::Accepted;
    });
    QTest::mouseClick(Page()->Form().m_pAddDeviceBtn, Qt::LeftButton);
    EXPECT_TRUE(accepted);
    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(std::string("DVR-Big"));
    ASSERT_FALSE(device.IsEmpty());
    EXPECT_EQ(device->GetDeviceData().LoginType, LoginType::CloudAccount);
    const std::vector<tagOperationLog> added = LogRows(0);
    ASSERT_EQ(added.size(), 2u) << "the worker's and the page's";
    for (const tagOperationLog& row : added)
    {
        EXPECT_STREQ(row.Content, "Add Device");
        // Both rows carry the largest unsigned value, 4294967295, as the mark for no device, even
        // though DVR-Big now has a key of its own.
        EXPECT_EQ(row.DeviceLSH, static_cast<unsigned>(-1));
    }
    EXPECT_TRUE(LogRows(103).empty());
}
}  // namespace
}  // namespace ImportTest
