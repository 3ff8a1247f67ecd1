// The device page: its button rules over the rights and the selection, the rights tested again by
// every action, the device limit, removal with its questions and the current row after it, the
// literal search, the address sort and the cloud token check.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "DeviceButtonHints.h"
#include "CloudTestSupport.h"
#include "DeviceManageFixture.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "ErrorInfoMgr.h"
#include "KXSdkTesting.h"
#include "FakeCloud.h"
#include "AddDvrDialog.h"
#include "LddpEvent.h"
#include "QtLddp.h"
#include "RemoteConfigPanel.h"
#include "ModelRoles.h"
#include "NextModal.h"
#include "OpenAPIRequestMgr.h"
#include "OpenAPISettings.h"
#include "OpenAPITokenMgr.h"
#include "PlayWrappers.h"
#include "PreviewStream.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "TestVideoSink.h"
#include "UiHelper.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace DeviceManageTest {
namespace {
using KestrelUiTest::CModalRefuser;

// These cases need no more than the plain fixture; those about the cloud token have a fixture of
// their own further down.
class DeviceManagePageTest : public CDeviceManageFixture
{
};

// Walks four users through zero, one and two selected rows, twelve states in all, and compares the
// enabled state and hint of the buttons in each.
TEST_F(DeviceManagePageTest, ButtonsFollowTheRightsAndTheSelection)
{
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    struct Rights
    {
        const char* name;
        bool manage;  // 300
        bool config;  // 100 on DVR-Lobby
    };
    // The four rows are all combinations of the two rights, which shows that neither right stands
    // in for the other.
    const Rights users[] = {
        {"super", true, true}, {"manager", true, false}, {"configurer", false, true}, {"nobody", false, false}};
    for (const Rights& user : users)
    {
        SCOPED_TRACE(user.name);
        if (std::string(user.name) == "super")
        {
            // The super user is the fixture's own account. LoginWith would make a new user and
            // strip it down to the listed rights.
            ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
        }
        else
        {
            // Without the config right an empty handle is passed, and LoginWith then grants
            // nothing on a device.
            ASSERT_TRUE(LoginWith(user.name, user.manage, user.config ? lobby : CHandle<CDevice>()));
        }
        for (int selected : {0, 1, 2})
        {
            SCOPED_TRACE(selected);
            // A real change of the selection each time, so the page recomputes.
            SelectRows({ProxyRow(lobby), ProxyRow(gate), ProxyRow(m_core.Device("IPC-Yard-PTZ"))});
            // The list grows with the count: none, then DVR-Lobby, then DVR-Lobby and IPC-Gate.
            // The single selected device is thus the one that the config right was granted on.
            std::vector<int> rows;
            if (selected >= 1)
            {
                rows.push_back(ProxyRow(lobby));
            }
            if (selected == 2)
            {
                rows.push_back(ProxyRow(gate));
            }
            SelectRows(rows);
            const auto& form = Page()->Form();
            EXPECT_EQ(form.m_pAddBtn->isEnabled(), user.manage);
            EXPECT_EQ(form.m_pLDDPBtn->isEnabled(), user.manage);
            // Modify needs exactly one row, remove at least one, and config one row plus its own
            // right. With one row selected, "configurer" has config enabled while modify and
            // remove stay grey.
            EXPECT_EQ(form.m_pModifyBtn->isEnabled(), user.manage && selected == 1);
            EXPECT_EQ(form.m_pRemoveBtn->isEnabled(), user.manage && selected > 0);
            EXPECT_EQ(form.m_pConfigBtn->isEnabled(), user.config && selected == 1);
            EXPECT_FALSE(form.m_pBtnActive->isEnabled()) << "every demo device is active";
            // Every greyed button says why, an enabled one says nothing.
            for (const CPushButton* button : {form.m_pAddBtn, form.m_pLDDPBtn, form.m_pModifyBtn, form.m_pRemoveBtn,
                                              form.m_pConfigBtn, form.m_pBtnActive})
            {
                EXPECT_EQ(button->toolTip().isEmpty(), button->isEnabled()) << button->objectName().toStdString();
            }
            if (!user.manage)
            {
                EXPECT_EQ(form.m_pAddBtn->toolTip(), QStringLiteral("No add device privilege."));
                EXPECT_EQ(form.m_pRemoveBtn->toolTip(), QStringLiteral("No remove device privilege."));
            }
            else if (selected != 1)
            {
                EXPECT_EQ(form.m_pModifyBtn->toolTip(), QStringLiteral("Select one device."));
            }
            // Config names the missing right only with one row selected, since the right belongs
            // to a device and there is none to test before that.
            if (selected == 1 && !user.config)
            {
                EXPECT_EQ(form.m_pConfigBtn->toolTip(), QStringLiteral("No remote config privilege."));
            }
        }
    }
}

// Tests the hint rules as a plain function, without page or core, which also reaches states the
// demo devices don't offer, such as an inactive device in the selection.
TEST(DeviceButtonHintsTest, EachGreyedButtonSaysWhy)
{
    using KestrelDeviceManage::DeviceButtonHints;
    using KestrelDeviceManage::tagDeviceButtonFacts;
    const struct
    {
        const char* name;
        tagDeviceButtonFacts facts;
        const char* modify;
        const char* config;
        const char* activate;
    } rows[] = {
        {"operator_nothing_selected",
         {false, false, 0, false},
         "No modify device privilege.",
         "Select one device.",
         "No modify device privilege."},
        {"manager_two_selected", {true, true, 2, true}, "Select one device.", "Select one device.", ""},
        {"manager_one_active",
         {true, false, 1, false},
         "",
         "No remote config privilege.",
         "Only inactive devices can be activated."},
        {"manager_none", {true, true, 0, false}, "Select one device.", "Select one device.", "Select a device first."},
    };
    for (const auto& row : rows)
    {
        const auto hints = DeviceButtonHints(row.facts);
        EXPECT_EQ(hints.modify, QString::fromLatin1(row.modify)) << row.name;
        EXPECT_EQ(hints.config, QString::fromLatin1(row.config)) << row.name;
        EXPECT_EQ(hints.activate, QString::fromLatin1(row.activate)) << row.name;
        // The add hint depends on the manage right alone; the selection plays no part in it.
        EXPECT_EQ(hints.add.isEmpty(), row.facts.mayManage) << row.name;
    }
}

// The buttons stand enabled from the super user's session when a user without rights logs in.
TEST_F(DeviceManagePageTest, EveryActionTestsItsRightWhenItRuns)
{
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    // Added without a login, so that the refused login on the next line is made by the case
    // itself. The wait then turns the event loop until the row's type has followed.
    const CHandle<CDevice> fresh = AddEmulated("IPC-New", false);
    EXPECT_FALSE(fresh->Login());
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        QCoreApplication::processEvents();
        return Model()->index(Model()->GetDeviceRowIndex(fresh), 0).data(qKestrel::kItemTypeRole).toInt() == 0;
    }));
    // The selection is made while the super user is logged in, so DVR-Lobby is still selected when
    // the user without rights takes over.
    SelectRows({ProxyRow(lobby)});
    ASSERT_TRUE(LoginWith("nobody", false, CHandle<CDevice>()));
    AnswerQuestions(true);
    CModalRefuser refuser;
    const int devices = Model()->rowCount();
    struct Case
    {
        const char* name;
        std::function<void()> act;
        const char* notice;  // null: silent
    };
    // The slots are called directly, because a greyed button would swallow a click and hide
    // whether the action tests the right itself.
    const Case cases[] = {
        {"add", [&] { Page()->on_m_pAddBtn_clicked(); }, "No add device privilege."},
        {"online_devices", [&] { Page()->OnShowLDDP(); }, "No add device privilege."},
        {"remove", [&] { Page()->on_m_pRemoveBtn_clicked(); }, "No remove device privilege."},
        {"config", [&] { Page()->on_m_pConfigBtn_clicked(); }, "No remote config privilege."},
        {"modify_by_double_click",
         [&] {
             const QModelIndex index = Page()->ProxyModel()->index(ProxyRow(lobby), 0);
             // Editing by double click is driven through a real mouse event on the middle of
             // DVR-Lobby's row. Without the right it is expected to do nothing and say nothing.
             QTest::mouseDClick(Page()->Form().m_pTreeView->viewport(), Qt::LeftButton, {},
                                Page()->Form().m_pTreeView->visualRect(index).center());
         },
         nullptr},
        {"activate",
         [&] {
             // Activation is tried on the inactive device and therefore needs another selection.
             // It stands last, so the cases before it keep DVR-Lobby selected.
             SelectRows({ProxyRow(fresh)});
             Page()->OnActiveBtnClicked();
         },
         "No modify device privilege."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied before each action, so a notice is matched to the action that raised it.
        m_notices.clear();
        c.act();
        EXPECT_EQ(Notices(), c.notice != nullptr ? QStringList{c.notice} : QStringList());
    }
    // A refusal must also leave no trace: no window opened, no question asked, no device lost and
    // no entry of the type that opening the configuration writes.
    EXPECT_TRUE(refuser.Opened().isEmpty()) << refuser.Opened().join(", ").toStdString();
    EXPECT_TRUE(m_questions.isEmpty());
    EXPECT_EQ(Model()->rowCount(), devices);
    EXPECT_TRUE(LogRows(3).empty());
}

TEST_F(DeviceManagePageTest, TheLimitCountsEveryDeviceWhateverTheSearchShows)
{
    // The name matches the search used below. With the three demo devices the list then has 4
    // rows, and the loop adds Spare-4 to Spare-255 to reach 256.
    AddOffline("IPC-Spare");
    for (int i = Model()->rowCount(); i < Kestrel::tagDeviceLimits::kDevices; ++i)
    {
        AddOffline("Spare-" + std::to_string(i));
    }
    ASSERT_EQ(Model()->rowCount(), 256);
    QTest::keyClicks(Page()->Form().m_pSearchEdit, "ipc");
    // IPC-Gate, IPC-Yard-PTZ and IPC-Spare remain visible. A limit counted on the filtered rows
    // would see 3 devices and let the add dialog open.
    ASSERT_EQ(ShownNames().size(), 3) << ShownNames().join(", ").toStdString();
    CModalRefuser refuser;
    QTest::mouseClick(Page()->Form().m_pAddBtn, Qt::LeftButton);
    EXPECT_EQ(Notices(), QStringList{"Devices number already achieved maximum."});
    // The limit is told as a notice alone, without an entry in the event list.
    EXPECT_TRUE(Events().isEmpty());
    EXPECT_TRUE(refuser.Opened().isEmpty());
}

// Three rows of which IPC-Gate previews: one question about it; confirmed, all three go without
// the general question; cancelled, none.
TEST_F(DeviceManagePageTest, ABusyDeviceAmongTheRemovedAsksOnceForAll)
{
    KestrelUiTest::CTestVideoSink sink;
    CPreviewStream pane;
    CHandle<CStream> camera = m_core.Stream("IPC-Gate", 1);
    // The preview really runs before the removal is tried, and the work state set next marks the
    // camera as shown.
    ASSERT_TRUE(g_StartPreview(&pane, camera, sink.Handle(), nullptr));
    // The mark the live view's play window sets for the camera it shows.
    ASSERT_TRUE(CWorkStateMgr::Instance()->GetPreviewWorkState().AddStreamPreview(camera, 0));
    const std::vector<std::string> names{"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"};
    const QString busy = "There is some channel at preview or playback in this device. Are you sure to delete?";
    // Cancelled comes first because it leaves the devices in place for the confirmed round; the
    // other way round nothing would remain to ask about.
    for (bool confirm : {false, true})
    {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        m_questions.clear();
        AnswerQuestions(confirm);
        std::vector<int> rows;
        for (const std::string& name : names)
        {
            rows.push_back(ProxyRow(m_core.Device(name)));
        }
        SelectRows(rows);
        QTest::mouseClick(Page()->Form().m_pRemoveBtn, Qt::LeftButton);
        // Comparing the whole list shows two things: the busy question came once for three
        // devices, and the general one didn't follow it.
        EXPECT_EQ(m_questions, QStringList{busy});
        for (const std::string& name : names)
        {
            EXPECT_EQ(CSingleton<CDeviceMgr>::Instance()->FindDevice(name).IsEmpty(), confirm) << name;
        }
        const std::vector<tagOperationLog> removed = LogRows(2);
        // A confirmed removal writes one entry for each device, three here, and a cancelled one
        // writes none.
        ASSERT_EQ(removed.size(), confirm ? 3u : 0u);
        for (const tagOperationLog& row : removed)
        {
            EXPECT_NE(row.DeviceLSH, static_cast<uint32_t>(-1)) << "each entry names its device";
            EXPECT_STREQ(row.Content, "Remove Device");
        }
    }
    EXPECT_EQ(Model()->rowCount(), 0);
    // The pane outlives the removed device, so its preview is ended here while the sink it draws
    // to still exists.
    pane.StopPreview();
}

// Modify opens the connection settings of the current device; only a confirmed change writes its
// "Modify Device" entry, with the device's key.
TEST_F(DeviceManagePageTest, ModifyOpensTheConnectionSettingsAndLogsAConfirmedChange)
{
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // The key is read up front and later compared with the one in the log entry.
    const uint32_t key = gate->GetDeviceData().LSH;
    for (bool confirm : {false, true})
    {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        SelectRows({ProxyRow(gate)});
        QString title;
        QString button;
        QString nickName;
        // The handler is set before the click, since the click doesn't return until the modal
        // dialog has closed. The captured texts are checked after that, when the dialog may be
        // gone.
        OnNextModal(
            [&](QWidget* modal) {
                auto* dialog = static_cast<CAddDvrDialog*>(modal);
                title = dialog->GetTitle();
                button = dialog->GetConfirmBtn()->text();
                nickName = dialog->Form().m_pNickNameLEdit->text();
                if (confirm)
                {
                    // No field is edited: confirming the dialog with the values it opened with
                    // already counts as a change and is logged.
                    dialog->GetConfirmBtn()->click();
                }
                else
                {
                    dialog->reject();
                }
            },
            "CAddDvrDialog");
        QTest::mouseClick(Page()->Form().m_pModifyBtn, Qt::LeftButton);
        EXPECT_EQ(title, "Connection Settings");
        EXPECT_EQ(button, "Modify");
        EXPECT_EQ(nickName, "IPC-Gate");
        const std::vector<tagOperationLog> rows = LogRows(1);
        // The log isn't emptied between the rounds, so the cancelled round has to run first for
        // its count of 0 to mean anything.
        ASSERT_EQ(rows.size(), confirm ? 1u : 0u);
        if (confirm)
        {
            EXPECT_EQ(rows[0].DeviceLSH, key);
            EXPECT_STREQ(rows[0].Content, "Modify Device");
        }
    }
    // A change must not appear under type 0, which the case of the online devices checks for added
    // devices.
    EXPECT_TRUE(LogRows(0).empty());
}

// IPC-Gate goes silent while a call on it is in flight: its removal leaves the GUI thread free, the
// row goes at once, its address is refused with a text until the device is gone, and the device
// goes once the silence ends.
TEST_F(DeviceManagePageTest, RemovingASilentDeviceLeavesTheGuiThreadFree)
{
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // Login number and port are read now, because the handle is empty once the device is removed
    // and both are needed independently of it.
    const int32_t login = gate->GetUserID();
    const uint16_t port = m_core.Sim().Port("IPC-Gate");
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-Gate", true));
    std::atomic<bool> returned{false};
    // The pin holds the device for the length of the call. While CheckTime waits for the silent
    // device, the removal can take the device out of the lists but can't finish deleting it.
    std::thread user([&] {
        if (CHandle<CDevice>::CPin device = gate.Pin())
        {
            device->CheckTime();
        }
        returned = true;
    });
    // The removal must not start before the call has reached the SDK, or it would meet an idle
    // device and prove nothing.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return kxsdk::PendingCallsForTest(login) > 0; }));

    AnswerQuestions(true);
    SelectRows({ProxyRow(gate)});
    QElapsedTimer clock;
    qint64 answeredMs = -1;
    // The timer can fire only when the event loop turns again after the click has been handled.
    // The elapsed time therefore measures how long the removal held the GUI thread, and starting
    // the clock after setting the timer loses nothing.
    QTimer::singleShot(0, Page(), [&] { answeredMs = clock.elapsed(); });
    clock.start();
    QTest::mouseClick(Page()->Form().m_pRemoveBtn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answeredMs >= 0; }, 1000));
    // The wait above allows a second so that a slow removal ends in a number to report; the actual
    // limit is 100 ms.
    EXPECT_LT(answeredMs, 100);
    EXPECT_EQ(ProxyRow(gate), -1);
    // For the rest of the client the device is gone at once: no row, an empty handle and no result
    // by name, although its deletion is still pending.
    EXPECT_TRUE(gate.IsEmpty());
    EXPECT_TRUE(devices->FindDevice(std::string("IPC-Gate")).IsEmpty());
    // If the call had already returned, the quick removal above would say nothing about a busy
    // device.
    EXPECT_FALSE(returned.load()) << "the call was still in flight";
    EXPECT_EQ(devices->PendingDeletions(), 1u);

    // Same address and port as the device still waiting for deletion, so creating it must fail
    // even though the new name is free.
    EXPECT_TRUE(devices
                    ->CreateDeviceByIP("Gate again", "127.0.0.1", port, KestrelUiTest::CCoreFixture::kDeviceUser,
                                       KestrelUiTest::CCoreFixture::kDevicePassword, "")
                    .IsEmpty());
    // The error number is the low 32 bits of the code; the mask drops what is stored above them
    // before the text is looked up.
    const uint32_t number = static_cast<uint32_t>(devices->GetLastErrorCode() & 0xFFFFFFFFu);
    const QString told = CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(CErrorMgr::CreateModuleCode(2, 0), number);
    EXPECT_TRUE(told.endsWith("A device at this address is still being removed. Try again in a moment."))
        << told.toStdString();

    // The order releases the device step by step: the answer ends the call, the join shows that
    // the thread has given up its pin, and then the pending deletion can finish.
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-Gate", false));
    user.join();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return devices->PendingDeletions() == 0; }));
    // Once nothing is pending, the same address is accepted again and the device logs in.
    EXPECT_FALSE(AddEmulated("IPC-Gate").IsEmpty());
}

TEST_F(DeviceManagePageTest, TheCurrentRowAfterARemoval)
{
    // With the demo devices this makes six rows, sorted by name: DVR-Lobby, IPC-Gate,
    // IPC-Yard-PTZ, Spare-a, Spare-b, Spare-c.
    for (const char* name : {"Spare-a", "Spare-b", "Spare-c"})
    {
        AddOffline(name);
    }
    AnswerQuestions(true);
    struct Case
    {
        const char* name;
        std::vector<int> rows;
        int rowsAfter;
        int current;
    } cases[] = {
        {"single_row_5", {5}, 5, 4},
        {"single_row_0", {0}, 4, 0},
        {"several_rows", {1, 2}, 2, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SelectRows(c.rows);
        QTest::mouseClick(Page()->Form().m_pRemoveBtn, Qt::LeftButton);
        EXPECT_EQ(Page()->ProxyModel()->rowCount(), c.rowsAfter);
        EXPECT_EQ(Page()->Form().m_pTreeView->currentIndex().row(), c.current);
    }
    // One question for each removal: the last case removes two idle devices and still asks once.
    EXPECT_EQ(m_questions.size(), 3);
}

TEST_F(DeviceManagePageTest, TheSearchIsAFixedTextInAnyCase)
{
    // The names tell a literal dot from a pattern: "axb" would match "a.b" as an expression, and
    // "AB" would match "a*".
    for (const char* name : {"a.b", "A.B-west", "axb", "AB"})
    {
        AddOffline(name);
    }
    struct Case
    {
        const char* text;
        QStringList shown;
    } cases[] = {
        {"a.b", {"A.B-west", "a.b"}},
        {"  A.B ", {"A.B-west", "a.b"}},
        {"a*", {}},
        {"LOBBY", {"DVR-Lobby"}},
        {"", {"AB", "A.B-west", "DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ", "a.b", "axb"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Page()->Form().m_pSearchEdit->clear();
        QTest::keyClicks(Page()->Form().m_pSearchEdit, c.text);
        QStringList shown = ShownNames();
        // Both lists are sorted the same way, because this case is about which names are shown and
        // not about their order.
        shown.sort(Qt::CaseSensitive);
        QStringList expected = c.shown;
        expected.sort(Qt::CaseSensitive);
        EXPECT_EQ(shown, expected);
        // The first match becomes current after a search. When nothing matches there is no current
        // row, which gives -1.
        EXPECT_EQ(Page()->Form().m_pTreeView->currentIndex().row(), c.shown.isEmpty() ? -1 : 0);
    }
    // The field invites a search and takes at most 32 bytes.
    EXPECT_EQ(Page()->Form().m_pSearchEdit->placeholderText(), "Search...");
    // Forty characters are typed one by one and 32 stay, so the field itself stops the input.
    Page()->Form().m_pSearchEdit->clear();
    QTest::keyClicks(Page()->Form().m_pSearchEdit, QString(40, QLatin1Char('x')));
    EXPECT_EQ(Page()->Form().m_pSearchEdit->text(), QString(32, QLatin1Char('x')));
}

TEST_F(DeviceManagePageTest, TheAddressColumnSortsByItsNumbers)
{
    for (const char* address : {"10.0.0.9", "10.0.0.10", "9.0.0.1"})
    {
        AddOffline(std::string("At-") + address, address);
    }
    QHeaderView* header = Page()->Form().m_pTreeView->header();
    // A real click on the header, five pixels inside the section's left edge and halfway down. The
    // position is relative to the viewport, so it also holds when the header is scrolled.
    auto clickSection = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickSection(DeviceModel::COLUMN_ADDRESS);
    EXPECT_EQ(Page()->ProxyModel()->sortRole(), qKestrel::kAddressSortRole);
    QStringList shown;
    for (int row = 0; row < Page()->ProxyModel()->rowCount(); ++row)
    {
        shown << Page()->ProxyModel()->index(row, DeviceModel::COLUMN_ADDRESS).data().toString();
    }
    QStringList expected{"9.0.0.1", "10.0.0.9", "10.0.0.10", "127.0.0.1", "127.0.0.1", "127.0.0.1"};
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
    {
        std::reverse(expected.begin(), expected.end());
    }
    EXPECT_EQ(shown, expected);
    // The special sort role must be taken back for other columns, or names would be compared by
    // their addresses.
    clickSection(DeviceModel::COLUMN_NAME);
    EXPECT_EQ(Page()->ProxyModel()->sortRole(), static_cast<int>(Qt::DisplayRole));
}

TEST_F(DeviceManagePageTest, TheListFollowsItsHeaderFromTheFirstShow)
{
    QHeaderView* header = Page()->Form().m_pTreeView->header();
    // Reads the address column through the proxy, from top to bottom as shown.
    auto shownAddresses = [&] {
        QStringList shown;
        for (int row = 0; row < Page()->ProxyModel()->rowCount(); ++row)
        {
            shown << Page()->ProxyModel()->index(row, DeviceModel::COLUMN_ADDRESS).data().toString();
        }
        return shown;
    };
    // The indicator and the order of the rows are both tested before any click, so the header
    // can't show a sort that the list doesn't follow.
    EXPECT_EQ(header->sortIndicatorSection(), DeviceModel::COLUMN_NAME);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(ShownNames(), (QStringList{"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"}));
    // Added while the page is shown: "Atrium" has to land on top and "Yard-2" at the end without
    // another click.
    AddOffline("Atrium", "10.0.0.10");
    AddOffline("Yard-2", "10.0.0.9");
    EXPECT_EQ(ShownNames(), (QStringList{"Atrium", "DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ", "Yard-2"}))
        << "new rows land in their place";

    // One click and the state expected after it. An empty list means that this column isn't
    // compared in that step.
    struct Click
    {
        const char* name;
        int section;
        Qt::SortOrder order;
        QStringList names;
        QStringList addresses;
    } clicks[] = {
        {"name_again_descends",
         DeviceModel::COLUMN_NAME,
         Qt::DescendingOrder,
         {"Yard-2", "IPC-Yard-PTZ", "IPC-Gate", "DVR-Lobby", "Atrium"},
         {}},
        {"address_ascends_by_its_numbers",
         DeviceModel::COLUMN_ADDRESS,
         Qt::AscendingOrder,
         {},
         {"10.0.0.9", "10.0.0.10", "127.0.0.1", "127.0.0.1", "127.0.0.1"}},
        {"address_again_descends",
         DeviceModel::COLUMN_ADDRESS,
         Qt::DescendingOrder,
         {},
         {"127.0.0.1", "127.0.0.1", "127.0.0.1", "10.0.0.10", "10.0.0.9"}},
        {"name_ascends_by_its_text",
         DeviceModel::COLUMN_NAME,
         Qt::AscendingOrder,
         {"Atrium", "DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ", "Yard-2"},
         {}},
    };
    for (const Click& click : clicks)
    {
        SCOPED_TRACE(click.name);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(click.section) + 5, header->height() / 2));
        EXPECT_EQ(header->sortIndicatorSection(), click.section);
        EXPECT_EQ(header->sortIndicatorOrder(), click.order);
        if (!click.names.isEmpty())
        {
            EXPECT_EQ(ShownNames(), click.names);
        }
        if (!click.addresses.isEmpty())
        {
            EXPECT_EQ(shownAddresses(), click.addresses);
        }
    }
}

// Builds the record that a discovery would deliver for one device, on the loopback address and
// with the given serial and port.
UiLDDP_DEVICE_INFO Discovered(const char* serial, int port)
{
    UiLDDP_DEVICE_INFO info;
    // With the structure zeroed and each copy one byte short of its field, the texts stay
    // terminated even if one fills its field.
    std::memset(&info, 0, sizeof(info));
    std::strncpy(info.szSerialNumber, serial, sizeof(info.szSerialNumber) - 1);
    std::strncpy(info.szIpv4Address, "127.0.0.1", sizeof(info.szIpv4Address) - 1);
    std::strncpy(info.szIpv4SubnetMask, "255.255.255.0", sizeof(info.szIpv4SubnetMask) - 1);
    std::strncpy(info.szDeviceTypeName, "KX-TEST", sizeof(info.szDeviceTypeName) - 1);
    info.iDeviceType = 31;
    info.iPort = port;
    info.byFilled = 1;
    return info;
}

// One discovered device opens the single add dialog with its address and port; two open the batch
// dialog. Neither writes an entry when the add dialog is cancelled.
TEST_F(DeviceManagePageTest, OnlineDevicesGoToTheSingleOrTheBatchAdd)
{
    AnswerQuestions(true);
    struct Case
    {
        const char* name;
        std::vector<int> ports;
        bool batch;
    } cases[] = {{"one_device", {9001}, false}, {"two_devices", {9001, 9003}, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QString title;
        QString address;
        QString port;
        // Starts as the opposite of the expected value, so the check below fails if the add dialog
        // never opens.
        bool batch = !c.batch;
        // Two modal windows are nested here: this handler runs in the list of online devices and
        // sets a second one for the add dialog which that list opens.
        OnNextModal(
            [&](QWidget* modal) {
                auto* dialog = static_cast<QtLddp*>(modal);
                title = dialog->GetTitle();
                int n = 0;
                for (int devicePort : c.ports)
                {
                    const std::string serial = "KX-FOUND-" + std::to_string(n++);
                    // The event queue takes ownership of the posted event. Sending the posted
                    // events of this type right away fills the table before its rows are selected.
                    QCoreApplication::postEvent(dialog, new CLddpEvent(1, Discovered(serial.c_str(), devicePort)));
                }
                QCoreApplication::sendPostedEvents(dialog, CLddpEvent::kType);
                auto* table = dialog->findChild<QAbstractItemView*>("tableWidgetDevice");
                table->selectAll();
                // Set before the click on the select button, because that click opens the add
                // dialog and waits for it.
                OnNextModal(
                    [&](QWidget* added) {
                        auto* add = static_cast<CAddDvrDialog*>(added);
                        batch = add->IsBatchAddMode();
                        address = add->Form().m_pIpLEdit->text();
                        port = add->Form().m_pPortLEdit->text();
                        add->reject();
                    },
                    "CAddDvrDialog");
                QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonSelectDev"), Qt::LeftButton);
            },
            "QtLddp");
        QTest::mouseClick(Page()->Form().m_pLDDPBtn, Qt::LeftButton);
        EXPECT_EQ(title, "Online Device");
        EXPECT_EQ(batch, c.batch);
        // Address and port are compared for the single add only; the batch case is judged by its
        // mode.
        if (!c.batch)
        {
            EXPECT_EQ(address, "127.0.0.1");
            EXPECT_EQ(port, "9001");
        }
    }
    EXPECT_TRUE(LogRows(0).empty());
}

// Config logs the device in first; a refused login is told with the device's error and opens
// nothing, otherwise the device's window opens and one "Remote setting" entry follows.
TEST_F(DeviceManagePageTest, ConfigOpensTheDevicesWindowAfterItsLogin)
{
    // The page inside a main window, as the client shows it.
    QWidget mainWindow;
    mainWindow.resize(1024, 768);
    // The main window owns the page from here on and deletes it at the end of the case. The
    // fixture's QPointer is then null, so TearDown has nothing left to delete.
    Page()->setParent(&mainWindow);
    mainWindow.show();
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    gate->Logout();
    // Logged out and then taken offline, so Config has to log in again and can't succeed.
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", false));
    SelectRows({ProxyRow(gate)});
    QTest::mouseClick(Page()->Form().m_pConfigBtn, Qt::LeftButton);
    ASSERT_EQ(Events().size(), 1);
    EXPECT_TRUE(Events()[0].startsWith("IPC-Gate Login failed! Error code is ")) << Events()[0].toStdString();
    // The failure is told once, and the notice and the entry in the event list are the same text.
    EXPECT_EQ(Notices(), Events());
    EXPECT_TRUE(LogRows(3).empty());

    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    // Logged out as well, so that the login found at the end can only come from the Config action.
    lobby->Logout();
    SelectRows({ProxyRow(lobby)});
    QTest::mouseClick(Page()->Form().m_pConfigBtn, Qt::LeftButton);
    // The panel may be a window of its own or a child of the page. Both places are searched and a
    // panel found twice is kept once, so the size is the number of panels opened.
    QList<RemCfg::CRemoteConfigPanel*> panels;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* panel = qobject_cast<RemCfg::CRemoteConfigPanel*>(widget))
        {
            panels << panel;
        }
    }
    for (RemCfg::CRemoteConfigPanel* panel : Page()->findChildren<RemCfg::CRemoteConfigPanel*>())
    {
        if (!panels.contains(panel))
        {
            panels << panel;
        }
    }
    ASSERT_EQ(panels.size(), 1);
    EXPECT_TRUE(panels[0]->isVisible());
    // Owned by the main window, through its native window: the page gets none of its own.
    EXPECT_EQ(panels[0]->window()->parentWidget(), &mainWindow);
    // internalWinId reports the native window without making one, whereas winId would create it
    // and defeat the check.
    EXPECT_EQ(Page()->internalWinId(), WId(0));
    EXPECT_TRUE(lobby->IsLogin());
    const std::vector<tagOperationLog> rows = LogRows(3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].DeviceLSH, lobby->GetDeviceData().LSH);
    EXPECT_STREQ(rows[0].Content, "Remote setting");
    // The panel is removed while the main window that owns it still exists.
    delete panels[0];
}

// The page against the fake cloud with a stored sign-in.
class DeviceManageTokenTest : public CDeviceManageFixture
{
protected:
    // The path of the request that the token check sends; the cases count its calls and set its
    // answers.
    static constexpr const char* kLookUp = "/api/lapp/ddns/get";

    void SetUp() override
    {
        CDeviceManageFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The fake cloud has to run first, because the settings, the certificate and the stored
        // token all take their data from it.
        m_cloud = std::make_unique<KestrelTest::FakeCloud>();
        SetOpenAPISettings(KestrelTest::CloudSettings(m_cloud->BaseUrl()));
        m_requests = std::make_unique<COpenAPIRequestMgr>();
        m_requests->AddCaCertificates({m_cloud->Certificate()});
        m_requests->SetTimeoutMs(5000);
        // The singleton points to an object that the fixture owns, so TearDown must clear the
        // pointer before it frees the object.
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = m_requests.get();
        ASSERT_TRUE(CSingleton<COpenAPITokenMgr>::Instance()->SetToken("tok-1", m_cloud->BaseUrl(), "cloud-user", 314,
                                                                       4102444800L));
        // The period is shared by all pages and shortened so that several checks fit into a case.
        // It is set before a page exists, and TearDown restores the default.
        CDeviceManage::SetTokenCheckPeriodMs(300);
    }
    void TearDown() override
    {
        // The page goes first, because its timer could otherwise ask for a check while the request
        // manager is being taken apart. The base TearDown then finds the pointer already null.
        delete m_pPage.data();
        CDeviceManage::SetTokenCheckPeriodMs(CDeviceManage::kDefaultTokenCheckMs);
        CSingleton<COpenAPITokenMgr>::Instance()->DeleteToken();
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = nullptr;
        m_requests.reset();
        m_cloud.reset();
        SetOpenAPISettings(tagOpenAPISettings());
        CDeviceManageFixture::TearDown();
    }
    // Builds the expected text with the service name that the client itself uses, so the cases
    // don't depend on that name.
    static QString Expired() { return QString("%1 Login expired. Login again.").arg(qKestrel::GetVardConnectName()); }
    // Turns the event loop until the look-up was asked that often.
    bool WaitForLookUps(size_t count)
    {
        return KestrelTest::WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return m_cloud->RequestsTo(kLookUp).size() >= count;
            },
            std::chrono::seconds(30));
    }

    // TearDown frees the request manager before the cloud, so no request is left running against a
    // server that has stopped.
    std::unique_ptr<KestrelTest::FakeCloud> m_cloud;
    std::unique_ptr<COpenAPIRequestMgr> m_requests;
};

TEST_F(DeviceManageTokenTest, NoCheckUnlessTheLanguageSettingExistsAndIsNotOne)
{
    struct Case
    {
        const char* name;
        const char* setup;
        bool checks;
    } cases[] = {
        {"missing", "", false},
        {"one", "<Translator><Value>1</Value></Translator>", false},
        {"zero", "<Translator><Value>0</Value></Translator>", true},
        {"two", "<Translator><Value>2</Value></Translator>", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoadSetup(c.setup);
        // Emptied before the page is built, since the new page sends its first requests at once
        // and they must be counted.
        m_cloud->ClearRequests();
        // A page built under the previous setup would keep its timer or the lack of one. Deleting
        // it makes the next call build a page that follows the new setup.
        delete m_pPage.data();
        Page();
        EXPECT_EQ(Page()->TokenTimer() != nullptr, c.checks);
        EXPECT_EQ(m_cloud->RequestsTo(kLookUp).size(), c.checks ? 1u : 0u) << "the first check runs at once";
        if (c.checks)
        {
            EXPECT_TRUE(Page()->TokenTimer()->isActive());
            EXPECT_EQ(Page()->TokenTimer()->interval(), 300);
            ASSERT_EQ(m_cloud->RequestsTo(kLookUp).size(), 1u);
            EXPECT_EQ(m_cloud->RequestsTo(kLookUp)[0].form["deviceSerial"], "111");
        }
        // The area list doesn't depend on the language setting, so it is expected in each of the
        // four cases.
        EXPECT_EQ(m_cloud->RequestsTo("/api/lapp/area/list").size(), 1u) << "the area list is asked once";
        EXPECT_FALSE(Page()->AreaList().empty());
    }
}

TEST_F(DeviceManageTokenTest, AnExpiredTokenIsToldAtOnceAndAfterEveryPeriod)
{
    LoadSetup("<Translator><Value>0</Value></Translator>");
    // The code is set before the page exists, so the very first check already reports the expired
    // token.
    m_cloud->SetCode(kLookUp, "10002");
    Page();
    // No event loop has been turned here by the case, so the first message comes while the page is
    // being made.
    EXPECT_EQ(Events(), QStringList{Expired()});
    // The second message needs the 300 ms timer to fire, so the loop has to turn until it arrives.
    ASSERT_TRUE(KestrelTest::WaitFor(
        [&] {
            QCoreApplication::processEvents();
            return Events().size() >= 2;
        },
        std::chrono::seconds(30)));
    // Further periods may pass before the wait ends, so only the first two messages are compared.
    EXPECT_EQ(Events().mid(0, 2), (QStringList{Expired(), Expired()}));
    EXPECT_TRUE(CSingleton<COpenAPITokenMgr>::Instance()->IsTokenValid()) << "the check keeps the token";
}

// After one 10002 the service stops answering: the checks that time out tell nothing.
TEST_F(DeviceManageTokenTest, SilenceAfterAnExpiryIsNotToldAgain)
{
    LoadSetup("<Translator><Value>0</Value></Translator>");
    m_cloud->SetCode(kLookUp, "10002");
    Page();
    ASSERT_EQ(Events(), QStringList{Expired()});
    // Shortened only after the first answer has arrived. At 200 ms against a period of 300 ms, a
    // check times out before the next one is due.
    m_requests->SetTimeoutMs(200);
    m_cloud->SetSilent(kLookUp, true);
    // Two checks that have timed out: the fourth request is sent only after the third ended.
    ASSERT_TRUE(WaitForLookUps(4));
    // Still the one message from the first check: a timeout isn't taken for an expiry and doesn't
    // repeat the earlier result.
    EXPECT_EQ(Events(), QStringList{Expired()});
}
}  // namespace
}  // namespace DeviceManageTest
