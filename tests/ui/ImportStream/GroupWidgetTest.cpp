// The group tree of the camera import page and its name dialog: the name checks, adding, renaming
// and removing groups and cameras (mixed selections included), the group limit and groups the core
// refuses, the questions before removing what is in use, moves and reorders by drop with the limit
// of 64 cameras, the menus, camera names read again from the devices and the group management right.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "GroupInfoWnd.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "GroupTreeView.h"
#include "ImportGroupWidget.h"
#include "ImportTestSupport.h"
#include "KXNetSDK.h"
#include "LineEdit.h"
#include "PreviewWorkState.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "ToolTip.h"
#include "User.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace ImportTest {
namespace {
const QString kTwoByteChar = QString::fromUtf8("\xC3\xA9");  // two bytes in the core's text
const char* const kLimitNotice = "Group number already achieved maximum.";
const char* const kCameraInUse = "This camera is at preview or playback. Are you sure want to delete?";
const char* const kGroupInUse =
    "There is some camera at preview or playback in this group. Are you sure want to delete?";
const char* const kPlainRemoval = "Are you sure want to delete?";

CPreviewWorkState& PreviewWork()
{
    return CWorkStateMgr::Instance()->GetPreviewWorkState();
}

// Types the text into the widget, one key event per character.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

CGroupMgr* Manager()
{
    return CSingleton<CGroupMgr>::Instance();
}

std::vector<std::string> GroupNames()
{
    std::vector<CHandle<CGroup>> groups;
    Manager()->GetAllGroups(groups);
    std::vector<std::string> names;
    for (const CHandle<CGroup>& group : groups)
    {
        names.push_back(group->GetName());
    }
    return names;
}

class GroupWidgetTest : public CImportFixture
{
protected:
    void SetUp() override
    {
        CImportFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_widget = std::make_unique<CImportGroupWidget>();
        m_widget->resize(282, 563);
        m_widget->show();
        m_widget->OnUpdate(true);
    }
    void TearDown() override
    {
        m_widget.reset();
        CImportFixture::TearDown();
    }

    QModelIndex GroupRow(const std::string& name) const { return Groups()->GetGroupIndex(Manager()->FindGroup(name)); }
    QModelIndex StreamRow(const std::string& group, int row) const { return Groups()->index(row, 0, GroupRow(group)); }
    void Select(const QList<QModelIndex>& rows)
    {
        QItemSelectionModel* selection = m_widget->GroupView()->selectionModel();
        selection->clearSelection();
        for (const QModelIndex& row : rows)
        {
            selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        selection->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
    }
    // Answers the name dialog that the action opens with the text; returns its title.
    QString Name(const std::function<void()>& open, const QString& text)
    {
        QString title;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<CGroupInfoWnd*>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->GetTitle();
            dialog->NameEdit()->setText(text);
            QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        });
        open();
        return title;
    }

    std::unique_ptr<CImportGroupWidget> m_widget;
};

TEST_F(GroupWidgetTest, TheNameDialogChecksTheTrimmedName)
{
    ASSERT_FALSE(Manager()->CreateGroup(kTwoByteChar.repeated(32).toStdString()).IsEmpty());
    struct Case
    {
        const char* name;
        CGroupInfoWnd::ItemType type;
        QString initial;  // null: opened without a name
        QString typed;
        int result;  // -1: stays open
        const char* tip;
    };
    const QString multibyte = kTwoByteChar.repeated(32);
    const Case cases[] = {
        {"blank", CGroupInfoWnd::ITEM_GROUP, QString(), "   ", -1, "Name cannot be empty."},
        {"unchanged", CGroupInfoWnd::ITEM_GROUP, "Demo", "Demo", QDialog::Rejected, ""},
        {"padded_unchanged", CGroupInfoWnd::ITEM_GROUP, "Demo", "  Demo  ", QDialog::Rejected, ""},
        {"duplicate_group", CGroupInfoWnd::ITEM_GROUP, QString(), "Demo", -1, "This group name already exist."},
        {"duplicate_multibyte_group", CGroupInfoWnd::ITEM_GROUP, QString(), multibyte, -1,
         "This group name already exist."},
        {"camera_may_share_a_name", CGroupInfoWnd::ITEM_CAMERA, "DVR-Lobby_Lobby", "Demo", QDialog::Accepted, ""},
        {"new_group", CGroupInfoWnd::ITEM_GROUP, "Demo", "  Hall  ", QDialog::Accepted, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CToolTip::HideTipImmediately();
        CGroupInfoWnd dialog(m_widget.get(), c.type);
        if (!c.initial.isNull())
        {
            dialog.SetName(c.initial);
        }
        dialog.show();
        dialog.NameEdit()->setText(c.typed);
        // Enter of the keypad confirms as the button does.
        QTest::keyClick(dialog.NameEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        if (c.result < 0)
        {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(CToolTip::text(), c.tip);
            EXPECT_EQ(dialog.focusWidget(), dialog.NameEdit());
        }
        else
        {
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), c.result);
        }
        if (c.result == QDialog::Accepted)
        {
            EXPECT_EQ(dialog.GetName(), c.typed.trimmed());
        }
    }
    // 64 bytes are the limit: a further character is dropped.
    CGroupInfoWnd dialog(m_widget.get(), CGroupInfoWnd::ITEM_GROUP);
    dialog.show();
    Type(dialog.NameEdit(), kTwoByteChar.repeated(31) + "ab");
    EXPECT_EQ(dialog.GetName(), kTwoByteChar.repeated(31) + "ab");
    Type(dialog.NameEdit(), "c");
    EXPECT_EQ(dialog.GetName(), kTwoByteChar.repeated(31) + "ab");
}

TEST_F(GroupWidgetTest, AddRenameAndRemoveAGroupAndACamera)
{
    EXPECT_EQ(Name([&] { QTest::mouseClick(m_widget->Form().m_pAddGroupBtn, Qt::LeftButton); }, "Hall"), "Add Group");
    ASSERT_EQ(GroupNames(), (std::vector<std::string>{"Demo", "Hall"}));
    EXPECT_EQ(m_widget->CurrentGroupViewIndex(), GroupRow("Hall"));
    EXPECT_TRUE(m_widget->GroupView()->isExpanded(GroupRow("Hall")));
    ASSERT_EQ(LogRows(100).size(), 1u);
    EXPECT_EQ(LogRows(100)[0].GroupLSH, Manager()->FindGroup("Hall")->GetLSH());
    EXPECT_STREQ(LogRows(100)[0].Content, "Add Group");

    Select({GroupRow("Hall")});
    EXPECT_TRUE(m_widget->Form().m_pModifyGroupBtn->isEnabled());
    EXPECT_EQ(Name([&] { QTest::mouseClick(m_widget->Form().m_pModifyGroupBtn, Qt::LeftButton); }, "Hall 2"),
              "Modify Group");
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Demo", "Hall 2"}));
    ASSERT_EQ(LogRows(101).size(), 1u);

    Select({StreamRow("Demo", 1)});
    EXPECT_EQ(Name([&] { m_widget->OnSlotModifyGroup(); }, "Front door"), "Modify Camera");
    EXPECT_EQ(StreamNames(m_core.Group())[1], "Front door");
    ASSERT_EQ(LogRows(104).size(), 1u);
    EXPECT_EQ(LogRows(104)[0].StreamLSH, m_core.Group()->GetStream(1)->GetLSH());

    AnswerQuestions(true);
    Select({GroupRow("Hall 2")});
    QTest::mouseClick(m_widget->Form().m_pRemoveGroupBtn, Qt::LeftButton);
    EXPECT_EQ(GroupNames(), std::vector<std::string>{"Demo"});
    EXPECT_EQ(m_questions, QStringList{"Are you sure want to delete?"});
    ASSERT_EQ(LogRows(102).size(), 1u);

    // A camera not in use goes without a question.
    AnswerQuestions(false);
    const std::vector<std::string> demo = StreamNames(m_core.Group());
    Select({StreamRow("Demo", 0)});
    m_widget->OnDelSelectedRows();
    EXPECT_EQ(StreamNames(m_core.Group()), std::vector<std::string>(demo.begin() + 1, demo.end()));
    EXPECT_EQ(m_questions.size(), 1);
    EXPECT_EQ(LogRows(105).size(), 1u);
}

// Beyond 256 groups neither the Add button (no name dialog opens) nor an import's group creation
// makes another; a name the core refuses is told with "Create group failed!", also in the event list.
TEST_F(GroupWidgetTest, GroupsBeyondTheLimitOrRefusedByTheCoreAreNotMade)
{
    EXPECT_TRUE(m_widget->CreatDeviceGroup(QStringLiteral("Demo")).IsEmpty());
    EXPECT_EQ(Notice(), "Create group failed!");
    EXPECT_EQ(Events(), QStringList{"Create group failed!"});
    EXPECT_EQ(GroupNames(), std::vector<std::string>{"Demo"});
    EXPECT_TRUE(LogRows(100).empty());

    for (int i = 1; i < 256; ++i)
    {
        ASSERT_FALSE(Manager()->CreateGroup("G" + std::to_string(i)).IsEmpty()) << i;
    }
    // The tree's model takes the manager's new groups queued.
    ASSERT_TRUE(KestrelTest::WaitFor([] {
        QCoreApplication::processEvents();
        return Groups()->rowCount() == 256;
    }));
    struct Case
    {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"add_button", [&] { QTest::mouseClick(m_widget->Form().m_pAddGroupBtn, Qt::LeftButton); }},
        {"import_group", [&] { EXPECT_TRUE(m_widget->CreatDeviceGroup(QStringLiteral("One more")).IsEmpty()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        KestrelUiTest::ModalAnswer dialog([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        c.act();
        EXPECT_FALSE(dialog.Answered()) << "no name dialog";
        EXPECT_EQ(Notice(), kLimitNotice);
        EXPECT_TRUE(Manager()->FindGroup("One more").IsEmpty());
        EXPECT_EQ(Groups()->rowCount(), 256);
    }
    EXPECT_EQ(Events(), QStringList{"Create group failed!"}) << "the limit is a notice only";
    EXPECT_TRUE(LogRows(100).empty());
}

// Removing what is in use (a camera previewed) asks first: for cameras one question, whichever
// selected cameras are in use; for groups one question chosen by the last selected group. "No"
// keeps everything, "yes" removes the whole selection; nothing in use asks only for groups.
TEST_F(GroupWidgetTest, RemovingWhatIsInUseAsksFirst)
{
    struct Case
    {
        const char* name;
        std::vector<int> selectedCameras;  // rows in "Busy"; none: the groups are selected
        bool withIdleGroup;                // "Idle", after "Busy", selected too
        std::vector<int> inUse;            // previewed cameras of "Busy"
        bool answer;
        QStringList questions;
        std::vector<std::string> groupsLeft;
        size_t busyCamerasLeft;
    };
    const Case cases[] = {
        {"cameras_none_in_use", {0, 1}, false, {}, false, {}, {"Demo", "Busy", "Idle"}, 1},
        {"cameras_two_in_use_no", {0, 1, 2}, false, {0, 2}, false, {kCameraInUse}, {"Demo", "Busy", "Idle"}, 3},
        {"cameras_two_in_use_yes", {0, 1, 2}, false, {0, 2}, true, {kCameraInUse}, {"Demo", "Busy", "Idle"}, 0},
        {"group_in_use_no", {}, false, {1}, false, {kGroupInUse}, {"Demo", "Busy", "Idle"}, 3},
        {"group_in_use_yes", {}, false, {1}, true, {kGroupInUse}, {"Demo", "Idle"}, 0},
        {"last_group_not_in_use_decides", {}, true, {1}, true, {kPlainRemoval}, {"Demo"}, 0},
        {"group_not_in_use_no", {}, false, {}, false, {kPlainRemoval}, {"Demo", "Busy", "Idle"}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CHandle<CGroup> busy = MakeGroup("Busy", m_core.Device("DVR-Lobby"), 3);
        const CHandle<CGroup> idle = MakeGroup("Idle", m_core.Device("IPC-Gate"), 1);
        ASSERT_EQ(busy->GetStreamCount(), 3u);
        std::vector<unsigned> previewed;
        for (int row : c.inUse)
        {
            const CHandle<CStream> stream = busy->GetStream(static_cast<unsigned long>(row));
            ASSERT_TRUE(PreviewWork().AddStreamPreview(stream, row));
            previewed.push_back(stream->GetLSH());
        }
        QList<QModelIndex> selection;
        for (int row : c.selectedCameras)
        {
            selection << StreamRow("Busy", row);
        }
        if (c.selectedCameras.empty())
        {
            selection << GroupRow("Busy");
        }
        if (c.withIdleGroup)
        {
            selection << GroupRow("Idle");
        }
        m_questions.clear();
        AnswerQuestions(c.answer);
        Select(selection);
        m_widget->OnDelSelectedRows();
        EXPECT_EQ(m_questions, c.questions);
        EXPECT_EQ(GroupNames(), c.groupsLeft);
        if (!Manager()->FindGroup("Busy").IsEmpty())
        {
            EXPECT_EQ(busy->GetStreamCount(), c.busyCamerasLeft);
        }
        for (unsigned key : previewed)
        {
            PreviewWork().DelStreamPreview(key);
        }
        for (const std::string& left : {"Busy", "Idle"})
        {
            if (CHandle<CGroup> group = Manager()->FindGroup(left); !group.IsEmpty())
            {
                Manager()->Delete(group);
            }
        }
    }
}

TEST_F(GroupWidgetTest, RemovingAMixedSelectionRemovesExactlyTheSelectedRows)
{
    AnswerQuestions(true);
    struct Case
    {
        const char* name;
        int streamRow;  // the selected camera of "Demo", which stands at group row 0
        const char* group;
    };
    // Sorted by row, the camera comes before the group in the first case and after it in the second,
    // where its row is also the row of group B.
    const Case cases[] = {{"camera_first", 0, "B"}, {"group_first", 2, "A"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeGroup("A", m_core.Device("IPC-Gate"), 1);
        MakeGroup("B", m_core.Device("IPC-Yard-PTZ"), 1);
        std::vector<std::string> demo = StreamNames(m_core.Group());
        const std::string camera = demo[static_cast<size_t>(c.streamRow)];
        Select({StreamRow("Demo", c.streamRow), GroupRow(c.group)});
        m_widget->OnDelSelectedRows();
        demo.erase(std::find(demo.begin(), demo.end(), camera));
        EXPECT_EQ(StreamNames(m_core.Group()), demo);
        std::vector<std::string> groups{"Demo", "A", "B"};
        groups.erase(std::find(groups.begin(), groups.end(), std::string(c.group)));
        EXPECT_EQ(GroupNames(), groups);
        EXPECT_EQ(Groups()->rowCount(), 2);
        for (const std::string& left : {"A", "B"})
        {
            if (CHandle<CGroup> group = Manager()->FindGroup(left); !group.IsEmpty())
            {
                Manager()->Delete(group);
            }
        }
    }
}

TEST_F(GroupWidgetTest, CamerasDroppedIntoAGroupOf62MoveUntilItHolds64)
{
    const CHandle<CDevice> big = AddBigDevice();
    ASSERT_FALSE(big.IsEmpty());
    const CHandle<CGroup> full = MakeGroup("Full", big, 62);
    ASSERT_EQ(full->GetStreamCount(), 62u);
    const std::vector<std::string> demo = StreamNames(m_core.Group());
    ASSERT_GE(demo.size(), 4u);
    Select({StreamRow("Demo", 0), StreamRow("Demo", 1), StreamRow("Demo", 2), StreamRow("Demo", 3)});
    // Below the last camera of "Full": appended.
    emit m_widget->GroupView()->SignalDrop(62, GroupRow("Full").row());

    ASSERT_EQ(full->GetStreamCount(), 64u);
    const std::vector<std::string> names = StreamNames(full);
    EXPECT_EQ(names[62], demo[0]);
    EXPECT_EQ(names[63], demo[1]);
    const std::vector<std::string> left = StreamNames(m_core.Group());
    EXPECT_EQ(left, std::vector<std::string>(demo.begin() + 2, demo.end()));
    const QString text = QString::fromStdString(
        "Move cameras failed!This group has maximum cameras. The failed "
        "cameras(s) are:\n" +
        demo[2] + "\n" + demo[3]);
    EXPECT_EQ(Notice(), text);
    EXPECT_EQ(Events(), QStringList{text});
}

TEST_F(GroupWidgetTest, DropsReorderGroupsAndCamerasAndMoveBetweenGroups)
{
    MakeGroup("A", m_core.Device("IPC-Gate"), 1);
    MakeGroup("B", m_core.Device("IPC-Yard-PTZ"), 1);
    // Group B dropped above Demo.
    Select({GroupRow("B")});
    m_widget->OnDrop(0, -1);
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"B", "Demo", "A"}));
    EXPECT_EQ(Groups()->GetGroup(0), Manager()->FindGroup("B"));
    EXPECT_EQ(m_widget->CurrentGroupViewIndex(), GroupRow("B"));

    // Demo's first two cameras dropped below its fourth.
    const std::vector<std::string> demo = StreamNames(m_core.Group());
    Select({StreamRow("Demo", 0), StreamRow("Demo", 1)});
    m_widget->OnDrop(4, GroupRow("Demo").row());
    std::vector<std::string> order{demo[2], demo[3], demo[0], demo[1]};
    order.insert(order.end(), demo.begin() + 4, demo.end());
    EXPECT_EQ(StreamNames(m_core.Group()), order);

    // A camera of Demo dropped on top of A's camera goes before it; one whose channel A holds
    // only leaves Demo.
    const CHandle<CGroup> a = Manager()->FindGroup("A");
    const std::string gate = StreamNames(a)[0];
    const std::vector<std::string> before = StreamNames(m_core.Group());
    const auto gateInDemo = std::find_if(before.begin(), before.end(),
                                         [](const std::string& name) { return name.rfind("IPC-Gate_", 0) == 0; });
    ASSERT_NE(gateInDemo, before.end()) << ::testing::PrintToString(before);
    Select({StreamRow("Demo", 0), StreamRow("Demo", static_cast<int>(gateInDemo - before.begin()))});
    m_widget->OnDrop(0, GroupRow("A").row());
    EXPECT_EQ(StreamNames(a), (std::vector<std::string>{before[0], gate}));
    EXPECT_EQ(m_core.Group()->GetStreamCount(), before.size() - 2);
    EXPECT_TRUE(Notice().isEmpty());
}

TEST_F(GroupWidgetTest, MenusFollowTheSelectionAndTheExpandState)
{
    MakeGroup("A", m_core.Device("IPC-Gate"), 1);
    bool modify = true;
    Select({StreamRow("Demo", 0), StreamRow("Demo", 1)});
    OnNextModal([&](QWidget* popup) {
        EXPECT_EQ(popup, m_widget->CameraMenu());
        modify = m_widget->CameraMenu()->actions()[0]->isEnabled();
        popup->close();
    });
    m_widget->ItemRightClicked(StreamRow("Demo", 0));
    EXPECT_FALSE(modify) << "Modify needs a single row";

    const auto iconOf = [&](int action) {
        return m_widget->GroupMenu()->actions()[action]->icon().pixmap(16).toImage();
    };
    const QImage ticked = QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage();
    struct Case
    {
        const char* name;
        bool demoExpanded;
        bool aExpanded;
        bool expandTicked;
        bool shrinkTicked;
    };
    const Case cases[] = {
        {"all_expanded", true, true, true, false},
        {"all_folded", false, false, false, true},
        {"mixed", true, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_widget->SetExpanded(GroupRow("Demo"), c.demoExpanded);
        m_widget->SetExpanded(GroupRow("A"), c.aExpanded);
        Select({GroupRow("A")});
        OnNextModal([&](QWidget* popup) {
            EXPECT_EQ(popup, m_widget->GroupMenu());
            popup->close();
        });
        m_widget->ItemRightClicked(GroupRow("A"));
        EXPECT_EQ(iconOf(0) == ticked, c.expandTicked);
        EXPECT_EQ(iconOf(1) == ticked, c.shrinkTicked);
    }
    m_widget->OnMenuTriggered(m_widget->GroupMenu()->actions()[0]);
    EXPECT_TRUE(m_widget->GroupView()->isExpanded(GroupRow("Demo")));
    EXPECT_TRUE(m_widget->GroupView()->isExpanded(GroupRow("A")));
}

// "Update Camera Name" names each camera after its device and the channel name the device reports
// now (the demo devices name their channels, the cameras were imported with the default names),
// from the camera menu for the selected cameras and from the group menu for every camera of the
// group, with one "Modify Camera" entry per camera. A camera whose device refuses keeps its name and
// is told with "Update camera name failed!" and the device's refusal; the others go on.
TEST_F(GroupWidgetTest, UpdateCameraNameReadsTheNamesFromTheDevices)
{
    const CHandle<CGroup> demo = m_core.Group();
    // A zero channel has no name of its own on the device: its name stays.
    const std::vector<std::string> reported = {
        "DVR-Lobby_Lobby",        "DVR-Lobby_Entrance", "DVR-Lobby_Stairs",      "DVR-Lobby_Parking",
        "DVR-Lobby_ZeroCamera01", "IPC-Gate_Gate",      "IPC-Yard-PTZ_Yard PTZ",
    };
    ASSERT_EQ(demo->GetStreamCount(), reported.size());
    const size_t gateRow = 5;
    const auto stale = [](size_t row) { return "stale " + std::to_string(row); };
    struct Case
    {
        const char* name;
        bool groupMenu;
        std::vector<int> cameras;  // selected rows of "Demo" for the camera menu
        bool gateRefuses;          // IPC-Gate refuses to tell its channel name
    };
    const Case cases[] = {
        {"camera_menu", false, {0, 2}, false},
        {"group_menu", true, {}, false},
        {"group_menu_one_device_refuses", true, {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (size_t row = 0; row < reported.size(); ++row)
        {
            ASSERT_TRUE(demo->GetStream(row)->SetName(stale(row)));
        }
        m_core.Sim().Find("IPC-Gate")->SetRefuseConfig(NET_KX_GET_PICCFG_V30, c.gateRefuses ? NET_KX_NOSUPPORT : 0);
        QList<QModelIndex> selection;
        for (int row : c.cameras)
        {
            selection << StreamRow("Demo", row);
        }
        if (c.groupMenu)
        {
            selection << GroupRow("Demo");
        }
        Select(selection);
        const size_t logsBefore = LogRows(104).size();
        const QStringList eventsBefore = Events();
        QMenu* menu = c.groupMenu ? m_widget->GroupMenu() : m_widget->CameraMenu();
        m_widget->OnMenuTriggered(menu->actions().last());

        std::vector<std::string> expected;
        size_t refreshed = 0;
        for (size_t row = 0; row < reported.size(); ++row)
        {
            const bool chosen =
                c.groupMenu || std::find(c.cameras.begin(), c.cameras.end(), static_cast<int>(row)) != c.cameras.end();
            const bool read = chosen && !(c.gateRefuses && row == gateRow);
            expected.push_back(read ? reported[row] : stale(row));
            refreshed += read ? 1 : 0;
        }
        EXPECT_EQ(StreamNames(demo), expected);
        const std::vector<tagOperationLog> logs = LogRows(104);
        ASSERT_EQ(logs.size(), logsBefore + refreshed);
        for (size_t i = logsBefore; i < logs.size(); ++i)
        {
            EXPECT_EQ(logs[i].GroupLSH, demo->GetLSH());
            EXPECT_STREQ(logs[i].Content, "Modify Camera");
        }
        const QStringList events = Events().mid(eventsBefore.size());
        if (c.gateRefuses)
        {
            // The error told is the device's refusal.
            const uint64_t error = demo->GetStream(gateRow)->GetChannel()->GetLastErrorCode();
            EXPECT_EQ(error & 0xFFFFFFFFu, static_cast<uint64_t>(NET_KX_NOSUPPORT));
            const QString told = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance->GetLastErrorInfo(
                static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu),
                QString::fromStdString(stale(gateRow)), QStringLiteral("Update camera name failed!"));
            EXPECT_EQ(events.join("|").toStdString(), told.toStdString());
            EXPECT_EQ(Notice().toStdString(), told.toStdString());
        }
        else
        {
            EXPECT_TRUE(events.isEmpty()) << events.join("|").toStdString();
        }
    }
    m_core.Sim().Find("IPC-Gate")->SetRefuseConfig(NET_KX_GET_PICCFG_V30, 0);
}

TEST_F(GroupWidgetTest, WithoutGroupManagementEveryEditIsRefusedWithItsNotice)
{
    ASSERT_TRUE(LoginWithoutRights());
    m_widget->OnUpdate(false);
    for (QPushButton* button :
         {m_widget->Form().m_pAddGroupBtn, m_widget->Form().m_pModifyGroupBtn, m_widget->Form().m_pRemoveGroupBtn})
    {
        EXPECT_FALSE(button->isEnabled());
    }
    const size_t cameras = m_core.Group()->GetStreamCount();
    struct Case
    {
        const char* name;
        std::function<void()> act;
        const char* notice;
    };
    const Case cases[] = {
        {"add", [&] { m_widget->OnAddGroupBtnClicked(); }, "No add group privilege."},
        {"modify_group",
         [&] {
             Select({GroupRow("Demo")});
             m_widget->OnSlotModifyGroup();
         },
         "No modify group privilege."},
        {"modify_camera",
         [&] {
             Select({StreamRow("Demo", 0)});
             m_widget->OnSlotModifyGroup();
         },
         "No modify stream privilege."},
        {"remove_group",
         [&] {
             Select({GroupRow("Demo")});
             m_widget->OnDelSelectedRows();
         },
         "No remove group privilege."},
        {"remove_camera",
         [&] {
             Select({StreamRow("Demo", 0)});
             m_widget->OnDelSelectedRows();
         },
         "No remove stream privilege."},
        {"drop",
         [&] {
             Select({StreamRow("Demo", 0)});
             m_widget->OnDrop(3, 0);
         },
         "No operate stream privilege."},
        {"update_names", [&] { m_widget->OnMenuTriggered(m_widget->GroupMenu()->actions()[5]); },
         "No modify stream privilege."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(Notice(), c.notice);
    }
    EXPECT_EQ(GroupNames(), std::vector<std::string>{"Demo"});
    EXPECT_EQ(m_core.Group()->GetStreamCount(), cameras);
    EXPECT_TRUE(Events().isEmpty()) << "refusals are notices only";
    // Folding needs no right.
    m_widget->SetExpanded(GroupRow("Demo"), false);
    m_widget->OnMenuTriggered(m_widget->GroupMenu()->actions()[0]);
    EXPECT_TRUE(m_widget->GroupView()->isExpanded(GroupRow("Demo")));
}
}  // namespace
}  // namespace ImportTest
