// The stream-media server page and its add and modify dialog against the core and the emulator.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>

#include <string>
#include <vector>

#include "AddSMSDlg.h"
#include "SMSFixture.h"
#include "SMSManage.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "Singleton.h"
#include "ToolTip.h"
#include "UiTestHelpers.h"

namespace SMSTest {
namespace {
using namespace Kestrel;
using KestrelUiTest::OnNextModal;

const char kMaximum[] = "Stream Media Servers number already achieved maximum.";
// One in-use server in the selection is enough for this question; kPlainQuestion is expected when
// no selected server relays a preview.
const char kInUseQuestion[] = "There are some cameras at preview by Stream Media Server. Are you sure to delete?";
const char kPlainQuestion[] = "Are you sure you want to delete selected Stream Media Server?";
// Expected once after removing a server that was relaying; removing idle servers gives no notice,
// which CurrentRowAfterRemoving checks.
const char kReconnect[] = "Delete successful. It will take effect after reconnecting.";

class SMSManageTest : public CSMSFixture
{
protected:
    // Runs the Add button with the dialog filled in and confirmed (or cancelled).
    void AddThroughDialog(const QString& name, const QString& ip, const QString& port, bool confirm = true)
    {
        // The answer is armed before the button runs, because the dialog has to be filled in while
        // on_m_pAddBtn_clicked is still at work. The lambda copies the texts, so it does not
        // depend on the caller's strings.
        OnNextModal(
            [=](QWidget* modal) {
                auto* dialog = qobject_cast<CAddSMSDlg*>(modal);
                // A failed ASSERT here returns from the lambda alone; AddThroughDialog and the
                // test case carry on.
                ASSERT_NE(dialog, nullptr);
                dialog->Form().m_pNickLEdit->setText(name);
                dialog->Form().m_pIpLEdit->setText(ip);
                dialog->Form().m_pPortLEdit->setText(port);
                // With confirm false the filled dialog is still visible below, so it is rejected
                // there and the current tip text is recorded as well.
                if (confirm)
                {
                    dialog->GetConfirmBtn()->click();
                }
                // A refused entry leaves the dialog open: it goes now.
                if (dialog->isVisible())
                {
                    // The reason for a refusal appears as a tool tip, so its text is taken before
                    // the dialog closes.
                    m_tooltips << CToolTip::text();
                    dialog->reject();
                }
            },
            "CAddSMSDlg");
        Page()->on_m_pAddBtn_clicked();
    }
    // Holds one entry for each dialog that was still open after its answer, in the order of the
    // calls. An accepted entry adds nothing.
    QStringList m_tooltips;
};

TEST_F(SMSManageTest, ButtonsFollowTheRightAndTheSelection)
{
    for (const char* name : {"a", "b", "c"})
    {
        AddServer(name, std::string("127.0.0.") + (name[0] == 'a' ? "1" : name[0] == 'b' ? "2" : "3"));
    }
    // The order matters: the session starts with the right, and nothing in the loop logs the first
    // user in again after "viewer".
    for (const bool right : {true, false})
    {
        SCOPED_TRACE(right);
        if (!right)
        {
            ASSERT_TRUE(LoginWithout302("viewer"));
        }
        for (const int selected : {0, 1, 2})
        {
            SCOPED_TRACE(selected);
            // Selecting all three rows first makes the wanted selection a real change. Without it
            // the pass with 0 rows could start from an empty selection and would test just the
            // initial button states.
            SelectRows({0, 1, 2});
            std::vector<int> rows;
            // Takes the first rows of the list: 2 gives rows 0 and 1, and 0 leaves the list empty,
            // which clears the selection.
            for (int row = 0; row < selected; ++row)
            {
                rows.push_back(row);
            }
            SelectRows(rows);
            const auto& form = Page()->Form();
            EXPECT_EQ(form.m_pAddBtn->isEnabled(), right);
            // Remove takes any number of rows, while modify and configure need exactly one. With
            // two rows selected the user with the right sees Remove enabled and the other two
            // disabled.
            EXPECT_EQ(form.m_pRemoveBtn->isEnabled(), right && selected > 0);
            EXPECT_EQ(form.m_pModifyBtn->isEnabled(), right && selected == 1);
            EXPECT_EQ(form.m_pConfigBtn->isEnabled(), right && selected == 1);
        }
    }
}

// Buttons left enabled from the super user's session do nothing for a user without the right.
TEST_F(SMSManageTest, EveryActionTestsTheRightWhenItRuns)
{
    AddServer("a", "127.0.0.1");
    SelectRows({0});
    // Shows that the button was enabled before the change of user; otherwise the case would not
    // start from the state it is about.
    ASSERT_TRUE(Page()->Form().m_pRemoveBtn->isEnabled());
    ASSERT_TRUE(LoginWithout302("viewer"));
    // Questions are answered with yes, so a removal that got past the check of the right would
    // really delete "a" and show up in the last expectation.
    AnswerQuestions(true);
    // Stays armed across all five calls below. A dialog that does open fails the case and is
    // closed, so that the slot is not left waiting for a user.
    KestrelUiTest::ModalAnswer anyDialog(
        [](QWidget* modal) {
            ADD_FAILURE() << "a dialog opened";
            modal->close();
        },
        std::chrono::milliseconds(200));
    // The slots are called directly because click() does nothing on a disabled button, and then
    // the check inside the slot would not be reached.
    Page()->on_m_pAddBtn_clicked();
    Page()->on_m_pModifyBtn_clicked();
    Page()->on_m_pConfigBtn_clicked();
    Page()->on_m_pRemoveBtn_clicked();
    Page()->OnDoubleClicked(Page()->ProxyModel()->index(0, 0));
    EXPECT_FALSE(anyDialog.Answered());
    EXPECT_TRUE(m_questions.isEmpty());
    EXPECT_EQ(ServerNames(), std::vector<std::string>{"a"});
}

TEST_F(SMSManageTest, SixteenServersGiveTheMaximumWhateverTheSearchShows)
{
    for (int i = 1; i <= 15; ++i)
    {
        // Even numbers get the "Relay-AB-" prefix, so 2, 4, 6, 8, 10, 12 and 14 make the 7 matches
        // for " ab ". That search also shows that blanks around the text do not count.
        AddServer((i % 2 == 0 ? "Relay-AB-" : "cam-") + std::to_string(i), "10.0.0." + std::to_string(i));
    }
    // The search matches nick names in any case, never addresses.
    Page()->Form().m_pSearchEdit->setText(QStringLiteral(" ab "));
    // The filter may take effect some time after setText returns, hence the wait instead of a
    // direct comparison.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ShownNames().size() == 7; })) << ShownNames().join(',').toStdString();
    Page()->Form().m_pSearchEdit->setText(QStringLiteral("10.0"));
    // All 15 addresses contain "10.0" but no name does, so an empty list proves that the address
    // column is not searched.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ShownNames().isEmpty(); }));
    Page()->Form().m_pSearchEdit->setText(QStringLiteral("aB-1"));
    // Matches Relay-AB-10, Relay-AB-12 and Relay-AB-14.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ShownNames().size() == 3; })) << ShownNames().join(',').toStdString();

    // With 15 the dialog opens.
    AddThroughDialog(QStringLiteral("Sixteenth"), QStringLiteral("10.0.0.16"), QStringLiteral("554"));
    // Counted in the source model: the search "aB-1" is still set and hides "Sixteenth" from the
    // page.
    ASSERT_EQ(Model()->rowCount(), 16);
    // Type 8 is the log entry for adding. The 15 servers from AddServer left none, so the one row
    // comes from the dialog.
    EXPECT_EQ(m_core.OperationRowsOfType(8).size(), 1u);
    // With 16 it does not, also while the search hides most of them.
    KestrelUiTest::ModalAnswer anyDialog(
        [](QWidget* modal) {
            ADD_FAILURE() << "a dialog opened";
            modal->close();
        },
        std::chrono::milliseconds(200));
    Page()->on_m_pAddBtn_clicked();
    EXPECT_FALSE(anyDialog.Answered());
    EXPECT_EQ(m_notices, QStringList{QString::fromLatin1(kMaximum)});
    EXPECT_EQ(Model()->rowCount(), 16);
}

TEST_F(SMSManageTest, AddChecksTheFieldsAndAppendsTheServer)
{
    AddServer("Relay", "127.0.0.1", 8554);
    // The port differs from the listed 8554, yet the entry is refused: in this dialog an address
    // counts as taken whatever its port.
    AddThroughDialog(QStringLiteral("Second"), QStringLiteral("127.0.0.1"), QStringLiteral("9554"));
    // The address is free this time, so the port, one below the lowest allowed 554, is the sole
    // reason for the refusal.
    AddThroughDialog(QStringLiteral("Second"), QStringLiteral("127.0.0.2"), QStringLiteral("553"));
    EXPECT_EQ(m_tooltips, (QStringList{QStringLiteral("This IP already exist."),
                                       QStringLiteral("Port No. ranges from 554 to 65535.")}));
    EXPECT_EQ(ServerNames(), std::vector<std::string>{"Relay"});
    EXPECT_TRUE(m_core.OperationRowsOfType(8).empty());

    // The blanks around the name are dropped before it is stored, and 554 is the lowest port that
    // passes.
    AddThroughDialog(QStringLiteral(" Second "), QStringLiteral("127.0.0.2"), QStringLiteral("554"));
    EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Relay", "Second"}));
    // The new server's row becomes the current one.
    EXPECT_EQ(CurrentProxyRow(), 1);
    EXPECT_EQ(Model()->GetSMS(1)->GetPort(), 554);
    const auto rows = m_core.OperationRowsOfType(8);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].Content, "Add Stream Media Server");
}

TEST_F(SMSManageTest, IpHeaderSortsByTheNumbers)
{
    AddServer("ten", "10.0.0.10");
    AddServer("two", "10.0.0.2");
    QHeaderView* header = Page()->Form().m_pTreeView->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // The order a header click gives depends on the sort mark it had before, so the order is set
    // outright before the names are compared.
    Page()->ProxyModel()->sort(1, Qt::AscendingOrder);
    EXPECT_EQ(ShownNames(), (QStringList{QStringLiteral("two"), QStringLiteral("ten")}));
}

TEST_F(SMSManageTest, CurrentRowAfterRemoving)
{
    for (int i = 1; i <= 5; ++i)
    {
        AddServer("s" + std::to_string(i), "127.0.0." + std::to_string(i));
    }
    AnswerQuestions(true);
    SelectRows({2});
    Page()->on_m_pRemoveBtn_clicked();
    EXPECT_EQ(m_questions, QStringList{QString::fromLatin1(kPlainQuestion)});
    EXPECT_EQ(ShownNames(), (QStringList{"s1", "s2", "s4", "s5"}));
    // Row 2 (s3) is gone and the row before it, s2 at row 1, is current.
    EXPECT_EQ(CurrentProxyRow(), 1);
    SelectRows({0});
    Page()->on_m_pRemoveBtn_clicked();
    EXPECT_EQ(ShownNames(), (QStringList{"s2", "s4", "s5"}));
    // There is no row before row 0, so the new first row, s2, is current.
    EXPECT_EQ(CurrentProxyRow(), 0);
    SelectRows({1, 2});
    Page()->on_m_pRemoveBtn_clicked();
    EXPECT_EQ(ShownNames(), QStringList{"s2"});
    EXPECT_EQ(CurrentProxyRow(), 0);
    // The log gets one row of type 10 for each server removed, not for each click: 1 + 1 + 2 = 4.
    EXPECT_EQ(m_core.OperationRowsOfType(10).size(), 4u);
    EXPECT_TRUE(m_notices.isEmpty());

    AnswerQuestions(false);
    SelectRows({0});
    Page()->on_m_pRemoveBtn_clicked();
    EXPECT_EQ(ServerNames(), std::vector<std::string>{"s2"});
}

TEST_F(SMSManageTest, RemovingServersOneOfThemRelayingAPreview)
{
    AddServer("a-first", "127.0.0.5");
    // The relaying server sits between two idle ones in the selection, so the removal has to go on
    // past it in both directions.
    const CHandle<CSMS> relay = AddRelay("b-second");
    AddServer("c-third", "127.0.0.6");
    AddServer("d-kept", "127.0.0.7");
    // The preview must be delivering before the page is used, or the server would not count as in
    // use.
    ASSERT_TRUE(RelayPreview(relay));

    // In use: not modified.
    SelectRows({1});
    KestrelUiTest::ModalAnswer anyDialog(
        [](QWidget* modal) {
            ADD_FAILURE() << "a dialog opened";
            modal->close();
        },
        std::chrono::milliseconds(200));
    Page()->on_m_pModifyBtn_clicked();
    EXPECT_FALSE(anyDialog.Answered());
    EXPECT_EQ(m_notices, QStringList{QStringLiteral("There is some camera at preview by this stream media server.")});
    // Cleared so that the comparison after the removal sees that action's notices alone.
    m_notices.clear();

    AnswerQuestions(true);
    SelectRows({0, 1, 2});
    Page()->on_m_pRemoveBtn_clicked();
    EXPECT_EQ(m_questions, QStringList{QString::fromLatin1(kInUseQuestion)});
    EXPECT_EQ(ServerNames(), std::vector<std::string>{"d-kept"});
    // The handle does not keep the server: it reads empty once the client has dropped it.
    EXPECT_TRUE(relay.IsEmpty());
    EXPECT_EQ(m_core.OperationRowsOfType(10).size(), 3u);
    EXPECT_EQ(m_notices, QStringList{QString::fromLatin1(kReconnect)});
    // The page stops no preview: it runs on until it reconnects.
    const int before = m_consumer.Blocks();
    // The starting count is taken after the removal, so blocks delivered earlier cannot satisfy
    // the wait.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_consumer.Blocks() > before + 3; }));
}

TEST_F(SMSManageTest, ModifyChangesTheServerAndItsRow)
{
    const CHandle<CSMS> sms = AddServer("Relay", "127.0.0.1", 8554);
    SelectRows({0});
    OnNextModal(
        [](QWidget* modal) {
            auto* dialog = qobject_cast<CAddSMSDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Form().m_pPortLEdit->text(), QStringLiteral("8554"));
            dialog->Form().m_pNickLEdit->setText(QStringLiteral("Renamed"));
            dialog->Form().m_pIpLEdit->setText(QStringLiteral("127.0.0.9"));
            dialog->Form().m_pPortLEdit->setText(QStringLiteral("9554"));
            // Return runs the modify, not the add.
            QTest::keyClick(dialog, Qt::Key_Return);
        },
        "CAddSMSDlg");
    Page()->on_m_pModifyBtn_clicked();
    // Read through the handle taken before the dialog: the same server object is changed in place,
    // not removed and added again.
    EXPECT_EQ(sms->GetName(), "Renamed");
    EXPECT_EQ(sms->GetAddress(), "127.0.0.9");
    EXPECT_EQ(sms->GetPort(), 9554);
    EXPECT_EQ(ServerNames().size(), 1u);
    EXPECT_EQ(ShownNames(), QStringList{QStringLiteral("Renamed")});
    EXPECT_EQ(Model()->index(0, 1).data().toString(), QStringLiteral("127.0.0.9"));
    EXPECT_EQ(m_core.OperationRowsOfType(9).size(), 1u);
}

// The core refuses the address and port after taking the new name: the old name comes back.
TEST_F(SMSManageTest, ARefusedAddressKeepsTheOldName)
{
    AddServer("Relay", "127.0.0.1", 554);
    // Shares Relay's address and differs in the port alone, which the client accepts. Moving it to
    // port 554 would make both the same.
    const CHandle<CSMS> other = AddServer("Other", "127.0.0.1", 600);
    CAddSMSDlg dialog(other, nullptr);
    dialog.Form().m_pNickLEdit->setText(QStringLiteral("Renamed"));
    dialog.Form().m_pPortLEdit->setText(QStringLiteral("554"));
    // The address is unchanged, so the dialog does not look it up and the entry passes its own
    // checks; the clash with Relay at port 554 is found by the core.
    dialog.OnModifySMS();
    // Rejected is also the result of a QDialog that has not finished, so this says no more than
    // that the change was not accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(other->GetName(), "Other");
    EXPECT_EQ(other->GetPort(), 600);
    EXPECT_EQ(Model()->index(1, 0).data().toString(), QStringLiteral("Other"));
    ASSERT_EQ(m_events.Texts().size(), 1u);
    EXPECT_TRUE(m_events.Texts()[0].contains(QStringLiteral("Other")));
    EXPECT_TRUE(m_events.Texts()[0].contains(QStringLiteral("can not be repeated")));
}
}  // namespace
}  // namespace SMSTest
