// The NVR page: its buttons over the right and the selection, the right tested again by every
// action, the NVR limit whatever the search shows, the literal search, the address sort, the
// current row after removals, Config of an NVR that cannot log in, the shared model of a second
// page and the discovery dialog listing NVR-Main.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>

#include "ErrorInfoMgr.h"
#include "NVRModel.h"
#include "NextModal.h"
#include "NvrRules.h"
#include "NvrTestFixture.h"
#include "QtLddp.h"
#include "LddpItemModel.h"
#include "Singleton.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace NvrTest {
namespace {
using KestrelUiTest::CModalRefuser;

// Adds nothing to CNvrFixture. gtest builds a new instance for each case, so the recorded
// questions and notices, the page pointer and the offline port counter start fresh every time.
class NVRManagePageTest : public CNvrFixture
{
};

// Nine combinations: three users by zero, one or two selected rows. With the right, one row
// enables all five buttons; two rows leave Modify and Config grey but keep Remove. Without the
// right nothing is enabled, whatever is selected.
TEST_F(NVRManagePageTest, ButtonsFollowTheRightAndTheSelection)
{
    const CHandle<CNVR> a = AddOffline("A");
    const CHandle<CNVR> b = AddOffline("B");
    AddOffline("C");
    struct User
    {
        const char* name;
        bool right;
    };
    for (const User& user : {User{"super", true}, User{"keeper", true}, User{"nobody", false}})
    {
        SCOPED_TRACE(user.name);
        // The super user is logged in as the core has it. The other two are made by LoginWith,
        // which strips every permission and gives one back when the right is wanted.
        if (std::string(user.name) == "super")
        {
            ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
        }
        else
        {
            ASSERT_TRUE(LoginWith(user.name, user.right));
        }
        for (int selected : {0, 1, 2})
        {
            SCOPED_TRACE(selected);
            // Selecting all three rows first makes the next SelectRows a real change even for zero
            // rows. Without it the buttons could pass by merely keeping the state of the round
            // before.
            SelectRows({0, 1, 2});
            std::vector<int> rows;
            if (selected >= 1)
            {
                rows.push_back(ProxyRow(a));
            }
            if (selected == 2)
            {
                rows.push_back(ProxyRow(b));
            }
            SelectRows(rows);
            const auto& form = Page()->Form();
            EXPECT_EQ(form.m_pAddBtn->isEnabled(), user.right);
            EXPECT_EQ(form.m_pLDDPBtn->isEnabled(), user.right);
            EXPECT_EQ(form.m_pModifyBtn->isEnabled(), user.right && selected == 1);
            EXPECT_EQ(form.m_pRemoveBtn->isEnabled(), user.right && selected > 0);
            EXPECT_EQ(form.m_pConfigBtn->isEnabled(), user.right && selected == 1);
            EXPECT_FALSE(form.m_pBtnActive->isVisible());
        }
    }
}

// The buttons stand enabled from the super user's session when a user without the right logs in.
TEST_F(NVRManagePageTest, EveryActionTestsTheRightWhenItRuns)
{
    // The row is selected while the super user is still logged in, so every action below finds a
    // valid selection and a missing one cannot be the reason that it does nothing.
    const CHandle<CNVR> a = AddOffline("A");
    SelectRows({ProxyRow(a)});
    ASSERT_TRUE(LoginWith("nobody", false));
    // A question would be answered with yes, so a Remove that got past the right would show twice:
    // in m_questions and in the row count.
    AnswerQuestions(true);
    int opened = 0;
    // Both hooks raise the same counter instead of opening a window, so zero at the end shows that
    // neither Config nor the device search got as far as its dialog.
    CNVRManage::SetConfigOpener([&opened](QWidget*, long) { ++opened; });
    CAddNvrDialog::SetLddpPicker([&opened](QWidget*) {
        ++opened;
        return QList<UiLDDP_DEVICE_INFO>();
    });
    CModalRefuser refuser;
    // The slots are called directly because Qt swallows a click on a disabled button; the test of
    // the right inside the action must be reached whatever the button looks like. Modify is tried
    // by a double click on its row.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"add", [&] { Page()->OnAddBtn(); }},
        {"online_devices", [&] { Page()->OnShowLDDP(); }},
        {"remove", [&] { Page()->OnRemoveBtn(); }},
        {"config", [&] { Page()->OnConfigBtn(); }},
        {"modify_by_double_click",
         [&] {
             // visualRect answers in viewport coordinates and the tree takes its mouse events on
             // the viewport, so the double click has to go there and not to the tree itself.
             const QModelIndex index = Page()->ProxyModel()->index(ProxyRow(a), 0);
             QTest::mouseDClick(Page()->Form().m_pTreeView->viewport(), Qt::LeftButton, {},
                                Page()->Form().m_pTreeView->visualRect(index).center());
         }},
    };
    for (const auto& [name, act] : actions)
    {
        SCOPED_TRACE(name);
        act();
    }
    EXPECT_TRUE(refuser.Opened().isEmpty()) << refuser.Opened().join(", ").toStdString();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(m_questions.isEmpty());
    // The refusal is silent: no notice is shown, in contrast to the NVR limit, which tells the
    // user.
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join(", ").toStdString();
    EXPECT_EQ(Model()->rowCount(), 1);
    EXPECT_FALSE(a->IsLogin());
}

// 16 NVRs, a search showing two: Add and one discovered NVR are refused, several open the batch form.
TEST_F(NVRManagePageTest, TheLimitCountsEveryNVRWhateverTheSearchShows)
{
    // i = 0 and 1 become "Shown-0" and "Shown-1", the others "Spare-2" and up, so the model is
    // full while the proxy shows two rows.
    for (int i = 0; i < KestrelNvr::kMaxNVRs; ++i)
    {
        AddOffline((i < 2 ? "Shown-" : "Spare-") + std::to_string(i));
    }
    QTest::keyClicks(Page()->Form().m_pSearchEdit, "shown");
    ASSERT_EQ(ShownNames().size(), 2) << ShownNames().join(", ").toStdString();
    QList<UiLDDP_DEVICE_INFO> picked = {Record("127.0.0.1", Port("NVR-Main"))};
    // The picker reads the list by reference, so the record appended further down is part of what
    // the next click gets.
    CAddNvrDialog::SetLddpPicker([&picked](QWidget*) { return picked; });
    {
        // The refuser lives in this block alone: the click after it has to open a real dialog.
        CModalRefuser refuser;
        QTest::mouseClick(Page()->Form().m_pAddBtn, Qt::LeftButton);
        QTest::mouseClick(Page()->Form().m_pLDDPBtn, Qt::LeftButton);
        EXPECT_TRUE(refuser.Opened().isEmpty());
    }
    // One notice for each of the two clicks, Add and the single discovered NVR.
    EXPECT_EQ(Notices(), QStringList({"NVR number already achieved maximum.", "NVR number already achieved maximum."}));
    picked.append(Record("127.0.0.1", Port("NVR-Second")));
    bool batch = false;
    // Set before the click, because a modal dialog run from the slot holds the click until it
    // closes. The cast gives null for another kind of window, which leaves batch false.
    OnNextModal(
        [&batch](QWidget* modal) {
            auto* dialog = qobject_cast<CAddNvrDialog*>(modal);
            batch = dialog != nullptr && dialog->IsBatchAddMode();
            modal->close();
        },
        "CAddNvrDialog");
    QTest::mouseClick(Page()->Form().m_pLDDPBtn, Qt::LeftButton);
    EXPECT_TRUE(batch);
    // Closing the batch form without confirming adds nothing, so the count is still exactly the
    // limit.
    EXPECT_EQ(Model()->rowCount(), KestrelNvr::kMaxNVRs);
}

// "." and "*" would match far more as a regular expression or wildcard; here they find just the
// names that contain them. The blanks around " abc " do not count, as no name has any.
TEST_F(NVRManagePageTest, TheSearchIsLiteralAndIgnoresCase)
{
    for (const char* name : {"xABCx", "abc", "Zabc.", "a.c", "a*c", "other"})
    {
        AddOffline(name);
    }
    struct Row
    {
        const char* typed;
        QStringList shown;
    };
    const Row rows[] = {{" abc ", {"xABCx", "abc", "Zabc."}}, {".", {"Zabc.", "a.c"}}, {"*", {"a*c"}}, {"", {}}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.typed);
        // keyClicks types at the cursor and would otherwise add to the text of the previous row.
        Page()->Form().m_pSearchEdit->clear();
        QTest::keyClicks(Page()->Form().m_pSearchEdit, row.typed);
        QStringList shown = ShownNames();
        shown.sort();
        // An empty list in the table stands for all six names. Both sides are sorted since the
        // order of the rows is not the subject here.
        QStringList expected =
            row.shown.isEmpty() ? QStringList({"xABCx", "abc", "Zabc.", "a.c", "a*c", "other"}) : row.shown;
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(Page()->Form().m_pTreeView->currentIndex().row(), 0);
    }
}

TEST_F(NVRManagePageTest, TheAddressHeaderSortsNumerically)
{
    AddOffline("ten", "10.0.0.10");
    AddOffline("nine", "10.0.0.9");
    AddOffline("hundred", "10.0.0.100");
    QHeaderView* header = Page()->Form().m_pTreeView->header();
    // Five pixels in from the section's left edge lands on the address header and not on the
    // border with its neighbour.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(NVRModel::COLUMN_ADDRESS) + 5, header->height() / 2));
    QStringList order = ShownNames();
    // The case does not depend on which direction the first click gives: a descending list is
    // turned round before it is compared.
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
    {
        std::reverse(order.begin(), order.end());
    }
    EXPECT_EQ(order, QStringList({"nine", "ten", "hundred"}));
}

// Removing row 3 makes row 2 current, removing row 0 keeps row 0, and removing several goes back
// to row 0. NvrRulesTest expects the same of RowAfterRemoval for these inputs.
TEST_F(NVRManagePageTest, TheCurrentRowAfterRemovals)
{
    AnswerQuestions(true);
    struct Row
    {
        const char* name;
        std::vector<int> removed;
        int current;
    };
    const Row rows[] = {{"row_3", {3}, 2}, {"row_0", {0}, 0}, {"several", {1, 2, 4}, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Row 0 is removed until none is left, since the rows below move up each time. The new
        // names carry the round's name, so Find cannot mix up NVRs of two rounds.
        while (Model()->rowCount() > 0)
        {
            ASSERT_TRUE(Model()->RemoveNVR(0));
        }
        for (int i = 0; i < 6; ++i)
        {
            AddOffline(std::string(row.name) + "-" + std::to_string(i));
        }
        const QStringList before = ShownNames();
        SelectRows(row.removed);
        m_questions.clear();
        QTest::mouseClick(Page()->Form().m_pRemoveBtn, Qt::LeftButton);
        EXPECT_EQ(m_questions, QStringList{"Are you sure you want to delete selected NVR?"});
        QStringList expected = before;
        // Going backwards keeps the remaining indexes valid: 4, then 2, then 1. Removing 1 first
        // would shift the old row 2 to 1. This needs the removed rows listed in rising order.
        for (auto it = row.removed.rbegin(); it != row.removed.rend(); ++it)
        {
            // The NVR has to be gone from the NVR manager too, not just from the model.
            EXPECT_TRUE(Find(before.at(*it).toStdString()).IsEmpty());
            expected.removeAt(*it);
        }
        EXPECT_EQ(ShownNames(), expected);
        EXPECT_EQ(Page()->Form().m_pTreeView->currentIndex().row(), row.current);
    }
    // Declined: nothing goes.
    AnswerQuestions(false);
    SelectRows({0});
    // Three rows are left from the last round: six less rows 1, 2 and 4.
    const int rowsBefore = Model()->rowCount();
    QTest::mouseClick(Page()->Form().m_pRemoveBtn, Qt::LeftButton);
    EXPECT_EQ(Model()->rowCount(), rowsBefore);
}

// An NVR that cannot log in: its last error with "Login failed!" and no parameters dialog; one that
// can: the opener gets the page and its login id.
TEST_F(NVRManagePageTest, ConfigLogsInOrTellsWhyNot)
{
    const CHandle<CNVR> dead = AddOffline("Dead");
    // Added without a login, so that the login seen below can be laid to the Config click.
    const CHandle<CNVR> main = AddEmulated("Main", "NVR-Main", false);
    std::vector<long> opened;
    QWidget* parent = nullptr;
    CNVRManage::SetConfigOpener([&](QWidget* p, long loginId) {
        parent = p;
        opened.push_back(loginId);
    });
    SelectRows({ProxyRow(dead)});
    QTest::mouseClick(Page()->Form().m_pConfigBtn, Qt::LeftButton);
    EXPECT_TRUE(opened.empty());
    const uint64_t error = dead->GetLastErrorCode();
    // The 64-bit code carries two numbers, the upper 32 bits and the lower 32: 0x0000000200000007
    // would be looked up as 2 and 7.
    const QString expected = CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
        static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu));
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(Events().isEmpty());
    EXPECT_TRUE(Events().back().contains(QStringLiteral("Dead"))) << Events().back().toStdString();
    EXPECT_TRUE(Events().back().contains(QStringLiteral("Login failed!"))) << Events().back().toStdString();
    EXPECT_TRUE(Events().back().contains(expected)) << Events().back().toStdString();

    SelectRows({ProxyRow(main)});
    QTest::mouseClick(Page()->Form().m_pConfigBtn, Qt::LeftButton);
    EXPECT_TRUE(main->IsLogin());
    // Exactly one entry, so the click on the dead NVR did not reach the opener either.
    EXPECT_EQ(opened, std::vector<long>{main->GetUserID()});
    EXPECT_EQ(parent, Page());
}

TEST_F(NVRManagePageTest, ASecondPageSharesTheModel)
{
    AddOffline("First");
    CNVRManage second;
    EXPECT_EQ(second.ProxyModel()->sourceModel(), Page()->ProxyModel()->sourceModel());
    // Added once, after both pages exist, and seen by both: each page has its own proxy over the
    // one model.
    AddOffline("Second");
    EXPECT_EQ(second.ProxyModel()->rowCount(), 2);
    EXPECT_EQ(Page()->ProxyModel()->rowCount(), 2);
}

// "Show online devices" through the real discovery dialog: NVR-Main is listed, and picked alone
// it fills the add dialog.
TEST_F(NVRManagePageTest, OnlineDevicesListNVRMain)
{
    AnswerQuestions(true);
    QString address;
    QString port;
    bool listed = false;
    OnNextModal(
        [&](QWidget* modal) {
            auto* discovery = qobject_cast<QtLddp*>(modal);
            // An ASSERT inside a lambda leaves the lambda only and the case runs on; listed,
            // address and port are therefore checked again after the click.
            ASSERT_NE(discovery, nullptr);
            QAbstractItemModel* model = discovery->Model();
            int row = -1;
            // The replies come in through the event loop, so each try handles events first and
            // then looks for the serial number in the rows so far.
            listed = KestrelTest::WaitFor([&] {
                QCoreApplication::processEvents();
                for (int r = 0; r < model->rowCount(); ++r)
                {
                    if (model->index(r, QtLddpItemModel::COLUMN_SERIAL).data().toString() ==
                        QStringLiteral("KX-NVR0808-0005"))
                    {
                        row = r;
                    }
                }
                return row >= 0;
            });
            // The dialog must be closed here as well, or the click that opened it would not
            // return.
            if (!listed)
            {
                discovery->reject();
                return;
            }
            // The second handler is set before OnSelectDev, since the add dialog follows from that
            // pick.
            OnNextModal(
                [&](QWidget* next) {
                    if (auto* dialog = qobject_cast<CAddNvrDialog*>(next))
                    {
                        address = dialog->Form().m_pIpLEdit->text();
                        port = dialog->Form().m_pPortLEdit->text();
                    }
                    next->close();
                },
                "CAddNvrDialog");
            auto* table = discovery->findChild<QAbstractItemView*>(QStringLiteral("tableWidgetDevice"));
            ASSERT_NE(table, nullptr);
            // ClearAndSelect leaves exactly one device picked, which leads to the single add form;
            // several would open the batch form.
            table->selectionModel()->select(model->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            discovery->OnSelectDev();
        },
        "QtLddp");
    QTest::mouseClick(Page()->Form().m_pLDDPBtn, Qt::LeftButton);
    EXPECT_TRUE(listed);
    EXPECT_EQ(address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(port, QString::number(Port("NVR-Main")));
}
// The first NVR added through the page, its last row, becomes its current, selected row, so that
// Config goes to it at once.
TEST_F(NVRManagePageTest, AnAddedNVRIsTheSelectedRow)
{
    OnNextModal(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<CAddNvrDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            const auto& form = dialog->Form();
            form.m_pNickNameLEdit->setText(QStringLiteral("NVR-Main"));
            form.m_pIpLEdit->setText(QStringLiteral("127.0.0.1"));
            form.m_pPortLEdit->setText(QString::number(Port("NVR-Main")));
            form.m_pUserNameLEdit->setText(QString::fromLatin1(KestrelUiTest::CCoreFixture::kDeviceUser));
            form.m_pPasswordLEdit->setText(QString::fromLatin1(KestrelUiTest::CCoreFixture::kDevicePassword));
            Confirm(*dialog);
            // Still visible after Confirm means the entry was not taken. Rejecting the dialog lets
            // the click return, so the case fails instead of hanging.
            if (dialog->isVisible())
            {
                ADD_FAILURE() << "the add dialog stayed open";
                dialog->reject();
            }
        },
        "CAddNvrDialog");
    QTest::mouseClick(Page()->Form().m_pAddBtn, Qt::LeftButton);
    const CHandle<CNVR> added = Find("NVR-Main");
    ASSERT_FALSE(added.IsEmpty());
    const int row = ProxyRow(added);
    EXPECT_EQ(Page()->Form().m_pTreeView->currentIndex().row(), row);
    // The login's report reaches the model later; the row stays selected.
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        QCoreApplication::processEvents();
        return added->IsLogin();
    }));
    // One more round of events lets changes queued by the login reach the model and the view
    // before the selection is read.
    QCoreApplication::processEvents();
    const QModelIndexList selected = Page()->Form().m_pTreeView->selectionModel()->selectedRows(0);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), row);
    EXPECT_TRUE(Page()->Form().m_pConfigBtn->isEnabled());
    EXPECT_TRUE(Page()->Form().m_pModifyBtn->isEnabled());
}
}  // namespace
}  // namespace NvrTest
