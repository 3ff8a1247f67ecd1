// The add and modify NVR dialog against the core and the emulated NVRs: the checks with their tool
// tip and focus, the three login types (the IP server on Setup.xml's port), the reported login
// refusals, a refused modification, Return in a modify dialog, the remembered credentials and the
// batch form (loopback names, the NVR limit, cancel, a modify dialog turned batch).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>

#include "AddDeviceThread.h"
#include "ChaseDialog.h"
#include "ErrorInfoMgr.h"
#include "KXNetSDK.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "NvrRules.h"
#include "NvrTestFixture.h"
#include "Observer.h"
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace NvrTest {
namespace {
class AddNvrDialogTest : public CNvrFixture
{
protected:
    // A null text leaves its field as it is. Modify rows use this to keep what the dialog has
    // filled in, and batch calls use it to skip the fields that form does not need. An empty
    // string does clear the field.
    static void Fill(CAddNvrDialog& dialog, const char* nick, const char* address, const char* port,
                     const char* user = "admin", const char* password = "Demo12345", const char* id = nullptr)
    {
        const auto& form = dialog.Form();
        const std::pair<QLineEdit*, const char*> fields[] = {
            {form.m_pNickNameLEdit, nick}, {form.m_pIpLEdit, address},        {form.m_pPortLEdit, port},
            {form.m_pUserNameLEdit, user}, {form.m_pPasswordLEdit, password}, {form.m_pDSLEdit, id}};
        for (const auto& [field, text] : fields)
        {
            if (text != nullptr)
            {
                field->setText(QString::fromUtf8(text));
            }
        }
    }
    // The facade's text of the NVR's last error.
    static QString LastErrorText(const CHandle<CNVR>& nvr)
    {
        // The code carries two numbers: the upper 32 bits and the lower 32 bits are passed on
        // separately. A value of 0x0000000300000001 would ask for the text of 3 and 1.
        const uint64_t error = nvr->GetLastErrorCode();
        return CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(static_cast<unsigned>(error >> 32),
                                                                   static_cast<unsigned>(error & 0xFFFFFFFFu));
    }
    // The click is answered by the function given to SetLddpPicker, so a test has to set that
    // before it calls this.
    static void PickOnline(CAddNvrDialog& dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_pLeftBtn")), Qt::LeftButton);
    }
    void RemoveAll()
    {
        while (Model()->rowCount() > 0)
        {
            // The assertion also ends the loop: if a removal failed, the row count would stay the
            // same and the loop would not finish. It leaves this helper only, not the calling
            // test.
            ASSERT_TRUE(Model()->RemoveNVR(0));
        }
    }
};

// Most rows break several rules at once, and the tip shows which check came first. In "nick_empty"
// the address, port and user are wrong too, yet the nick name is told. Across the rows the order
// is nick name, address or identification, user, password, port.
TEST_F(AddNvrDialogTest, TheChecksStopAtTheFirstFailure)
{
    const CHandle<CNVR> existing = AddOffline("Existing");
    const QString existingPort = QString::number(existing->GetPort());
    struct Row
    {
        const char* name;
        bool modify;
        bool privateDomain;
        // Null keeps the text the dialog opened with; see Fill.
        const char *nick, *address, *port, *user, *password, *id;
        const char* tip;
        const char* focus;  // the field with the focus afterwards; null: the confirm button keeps it
    };
    // The table keeps a bare pointer into this array, so it must live as long as the rows do.
    const QByteArray taken = existingPort.toLatin1();
    // Rows named "pass" prove a value valid by failing at a later check: "exist'ING" gets past the
    // nick name check, despite its quote and its likeness to "Existing", and stops at port 1999.
    // The modify row does the same for the NVR's own name and address, which must not count as
    // taken.
    const Row rows[] = {
        {"nick_empty", false, false, "  ", "", "1", "", "", nullptr, "Nick name cannot be empty.", "m_pNickNameLEdit"},
        {"nick_taken", false, false, "Existing", "", "1", "", "", nullptr, "This nick name already exist.",
         "m_pNickNameLEdit"},
        {"nick_other_case_and_quote_pass", false, false, "exist'ING", "10.0.0.5", "1999", "admin", "x", nullptr,
         "Port No. ranges from 2000 to 65535.", "m_pPortLEdit"},
        {"address_empty", false, false, "New", " ", "8000", "", "", nullptr, "Address cannot be empty.", "m_pIpLEdit"},
        {"address_quote", false, false, "New", "10.0.'0.5", "8000", "", "", nullptr,
         "Address cannot contain the following symbol (').", "m_pIpLEdit"},
        {"nvr_exists", false, false, "New", "127.0.0.1", taken.constData(), "", "", nullptr, "This NVR already exist.",
         "m_pIpLEdit"},
        {"identification_empty", false, true, "New", "127.0.0.1", "8000", "", "", "  ",
         "Device identification cannot be empty.", "m_pDSLEdit"},
        {"user_empty", false, false, "New", "10.0.0.5", "1", " ", "'", nullptr, "User name cannot be empty.",
         "m_pUserNameLEdit"},
        {"user_quote", false, false, "New", "10.0.0.5", "1", "ad'min", "'", nullptr,
         "User name cannot contain the following symbol (').", "m_pUserNameLEdit"},
        {"password_quote", false, false, "New", "10.0.0.5", "1", "admin", " Demo'", nullptr,
         "Password cannot contain the following symbol (').", "m_pPasswordLEdit"},
        {"port_1999", false, false, "New", "10.0.0.5", "1999", "admin", " Demo", nullptr,
         "Port No. ranges from 2000 to 65535.", "m_pPortLEdit"},
        {"port_empty", false, false, "New", "10.0.0.5", "", "admin", "x", nullptr,
         "Port No. ranges from 2000 to 65535.", "m_pPortLEdit"},
        {"modify_unchanged_nick_and_own_address_pass", true, false, nullptr, nullptr, "1999", nullptr, nullptr, nullptr,
         "Port No. ranges from 2000 to 65535.", nullptr},
        {"modify_to_taken_nick", true, false, "Other", nullptr, nullptr, nullptr, nullptr, nullptr,
         "This nick name already exist.", "m_pNickNameLEdit"},
    };
    // Gives the last row a name that belongs to a different NVR than the one being modified.
    AddOffline("Other");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // An empty handle opens the dialog for adding, a filled one for modifying that NVR.
        auto dialog = Open(row.modify ? existing : CHandle<CNVR>());
        if (row.privateDomain)
        {
            // The identification field is shown for this login type, so the type is chosen before
            // the fields are filled.
            QTest::mouseClick(dialog->Form().m_pRadioBtnIPServer, Qt::LeftButton);
            ASSERT_TRUE(dialog->Form().m_pDSLEdit->isVisible());
        }
        Fill(*dialog, row.nick, row.address, row.port, row.user, row.password, row.id);
        // Puts the focus in a known place, so that a focus found elsewhere afterwards was moved by
        // the failed check.
        dialog->GetConfirmBtn()->setFocus();
        Confirm(*dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Tip(), QString::fromLatin1(row.tip));
        QWidget* focus = QApplication::focusWidget();
        if (row.focus != nullptr)
        {
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->objectName(), QString::fromLatin1(row.focus));
        }
        else
        {
            // The failed port check in the modify dialog does not move the focus to the port
            // field, unlike in the add dialog.
            EXPECT_EQ(focus, dialog->GetConfirmBtn());
        }
    }
    // Still "Existing" and "Other": no row has added an NVR, and the refused modifications have
    // left the name alone.
    EXPECT_EQ(Model()->rowCount(), 2);
    EXPECT_STREQ(existing->GetNVRData().Name, "Existing");
}

// 127.0.0.1 logs in by address, "localhost" by name, the identification through the resolver on
// Setup.xml's IP-server port; each NVR shows its serial, and the next dialog offers the login.
TEST_F(AddNvrDialogTest, EachLoginTypeReachesTheNVR)
{
    struct Row
    {
        const char* name;
        bool privateDomain;
        const char* address;
        const char* id;
        // What the dialog must have derived from the form. The first two rows differ only in the
        // address text, so "localhost" has to be recognised as a name.
        LoginType::Type type;
    };
    const Row rows[] = {{"ip", false, "127.0.0.1", nullptr, LoginType::IPAddress},
                        {"domain", false, "localhost", nullptr, LoginType::DomainName},
                        {"private_domain", true, "127.0.0.1", "nvr-main", LoginType::IPServer}};
    const QByteArray port = QByteArray::number(Port("NVR-Main"));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The rows all reach the same emulated NVR, and the client refuses a device that it
        // already has, so the one from the previous row must go first.
        RemoveAll();
        auto dialog = Open();
        if (row.privateDomain)
        {
            QTest::mouseClick(dialog->Form().m_pRadioBtnIPServer, Qt::LeftButton);
        }
        // The blanks around the user name must be gone in the stored data, which is checked below
        // as "admin".
        Fill(*dialog, row.name, row.address, port.constData(), " admin ", "Demo12345", row.id);
        Confirm(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        const CHandle<CNVR> nvr = Find(row.name);
        // Ends the test on an empty handle, because the lines after it go through the handle.
        ASSERT_FALSE(nvr.IsEmpty());
        EXPECT_EQ(nvr->GetLoginType(), row.type);
        EXPECT_TRUE(nvr->IsLogin());
        EXPECT_STREQ(nvr->GetNVRData().UserName, "admin");
        ASSERT_EQ(Model()->rowCount(), 1);
        EXPECT_EQ(Model()->index(0, NVRModel::COLUMN_SERIAL).data().toString(), QStringLiteral("KX-NVR0808-0005"));
        EXPECT_TRUE(Notices().isEmpty()) << Notices().join(", ").toStdString();
    }
    // The next add offers the last login, and a password keeps its leading blank.
    RemoveAll();
    {
        // The block closes this dialog before the next one is opened, since a new dialog takes its
        // remembered login when it opens.
        auto dialog = Open();
        EXPECT_EQ(dialog->Form().m_pUserNameLEdit->text(), QStringLiteral("admin"));
        EXPECT_EQ(dialog->Form().m_pPasswordLEdit->text(), QStringLiteral("Demo12345"));
        // The wrong password is not told; the NVR stays.
        Fill(*dialog, "Blank", "127.0.0.1", port.constData(), "admin", " Demo12345");
        Confirm(*dialog);
        ASSERT_FALSE(Find("Blank").IsEmpty());
        EXPECT_STREQ(Find("Blank")->GetNVRData().UserPwd, " Demo12345");
    }
    // The login confirmed last is offered, blank included, although that password was not the
    // device's own.
    auto dialog = Open();
    EXPECT_EQ(dialog->Form().m_pPasswordLEdit->text(), QStringLiteral(" Demo12345"));
}

// Every refused login is told with its reason: a device that is no NVR, an NVR the client has
// already, a wrong password and a locked user; the NVR stays listed each time.
TEST_F(AddNvrDialogTest, LoginRefusalsAreToldAndTheNVRStays)
{
    AddEmulated("Main", "NVR-Main", true);
    struct Row
    {
        const char* name;
        const char* address;
        const char* device;
        const char* password;
        bool lockUser;  // the emulated device has locked the user before
        // Compared with the lower 32 bits of the NVR's last error code.
        uint32_t error;
        const char* reason;  // null: the code's own sentence
    };
    // Each row uses a different emulated device, so a wrong password or a lock in one row does not
    // affect the next.
    const Row rows[] = {
        {"Lobby", "127.0.0.1", "DVR-Lobby", "Demo12345", false, 0x50109, nullptr},
        {"Again", "localhost", "NVR-Main", "Demo12345", false, 0x5010A, nullptr},
        {"Wrong", "127.0.0.1", "IPC-Fisheye", "Wrong12345", false, NET_KX_PASSWORD_ERROR,
         "logins failed. Error code is 1.(Username and password error. Please check the username or password.)"},
        {"Locked", "127.0.0.1", "IPC-Gate", "Demo12345", true, NET_KX_USER_LOCKED,
         "logins failed. Error code is 153.(The user is locked after too many failed logins. Try again later.)"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (row.lockUser)
        {
            ASSERT_TRUE(m_core.Sim().LockUser(row.device, "admin", true));
        }
        auto dialog = Open();
        Fill(*dialog, row.name, row.address, QByteArray::number(Port(row.device)).constData(), "admin", row.password);
        // Taken before the confirmation, so that the check below can demand exactly one new text
        // per refused login.
        const size_t events = m_events.Texts().size();
        Confirm(*dialog);
        // Adding and logging in are separate steps: the dialog closes as accepted even though the
        // login was refused.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        const CHandle<CNVR> nvr = Find(row.name);
        ASSERT_FALSE(nvr.IsEmpty());
        EXPECT_FALSE(nvr->IsLogin());
        EXPECT_EQ(nvr->GetLastErrorCode() & 0xFFFFFFFFu, row.error);
        EXPECT_GE(Model()->RowOfHandle(nvr), 0);
        ASSERT_EQ(m_events.Texts().size(), events + 1);
        // Where no sentence is given, the expected one is looked up from the NVR's own error code.
        // The event is the nick name, a blank and that sentence, as in "Wrong logins failed. ...".
        const QString reason = row.reason != nullptr ? QString::fromLatin1(row.reason) : LastErrorText(nvr);
        EXPECT_EQ(Events().back(), QString::fromLatin1(row.name) + QLatin1Char(' ') + reason)
            << Events().back().toStdString();
        if (row.lockUser)
        {
            // Unlocks the user again, so the emulator goes on in the state it had before the row.
            ASSERT_TRUE(m_core.Sim().LockUser(row.device, "admin", false));
        }
    }
}

// Another NVR takes the new nick name while the modified one logs out: the core refuses, the
// refusal is told and the NVR is online again with its old settings.
TEST_F(AddNvrDialogTest, ARefusedModificationIsToldAndTheNVRLogsInAgain)
{
    const CHandle<CNVR> main = AddEmulated("Main", "NVR-Main", true);
    // Steps in while the modification is under way. It watches the NVR, and on the first
    // notification it creates another one with the wanted nick name. The dialog's own check has
    // passed by then, so the refusal has to come from the core.
    class CTaker : public CObserver
    {
    public:
        void Update() override
        {
            // Without a notifying subject the call does not stem from a change of the NVR and is
            // ignored.
            if (!m_done && CObservable::NotifyingSubject() != nullptr)
            {
                // Set before the creation, so that a notification raised by it cannot start a
                // second one.
                m_done = true;
                CSingleton<CNVRMgr>::Instance()->CreateNVRByIP("Renamed", "127.0.0.1", 9, "admin", "x");
            }
        }
        bool m_done = false;
    } taker;
    // Registered before the confirmation and removed right after it; the observer is a local
    // object and must not stay linked to the NVR, which outlives it.
    taker.RegisterWith(main.CurrentLink());
    auto dialog = Open(main);
    dialog->Form().m_pNickNameLEdit->setText(QStringLiteral("Renamed"));
    Confirm(*dialog);
    taker.UnregisterWith(main.CurrentLink());
    // A refusal by the core closes the dialog as rejected, whereas a failed check of the fields
    // leaves it open.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_STREQ(main->GetNVRData().Name, "Main");
    EXPECT_TRUE(main->IsLogin());
    ASSERT_FALSE(Events().isEmpty());
    EXPECT_EQ(Events().back(), QStringLiteral("Main Modify NVR failed!"));
}

TEST_F(AddNvrDialogTest, ReturnInAModifyDialogModifies)
{
    const CHandle<CNVR> main = AddEmulated("Main", "NVR-Main", true);
    auto dialog = Open(main);
    // The NVR is logged in, so the form can show its serial number.
    EXPECT_EQ(dialog->Form().m_pDevSerialLEdit->text(), QStringLiteral("KX-NVR0808-0005"));
    EXPECT_EQ(dialog->Form().labelIP_DNS->text(), QStringLiteral("Address:"));
    EXPECT_FALSE(dialog->Form().m_pDSLEdit->isVisible());
    dialog->Form().m_pNickNameLEdit->setText(QStringLiteral("Renamed"));
    // Return is sent to an input field rather than to the button, so the dialog itself has to
    // treat it as the confirmation.
    QTest::keyClick(dialog->Form().m_pNickNameLEdit, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_STREQ(main->GetNVRData().Name, "Renamed");
    EXPECT_TRUE(main->IsLogin());
    // The entry was changed in place: still one row, whose first column shows the new name.
    EXPECT_EQ(Model()->rowCount(), 1);
    EXPECT_EQ(Model()->index(Model()->RowOfHandle(main), 0).data().toString(), QStringLiteral("Renamed"));
}

// On loopback both NVRs are 127.0.0.1: the first record is added, the second fails on the nick
// name, by Return too. In a modify dialog the pick only adds.
TEST_F(AddNvrDialogTest, ABatchAddsTheFirstAndListsTheRest)
{
    const CHandle<CNVR> existing = AddOffline("Existing");
    const QList<UiLDDP_DEVICE_INFO> picked = {Record("127.0.0.1", Port("NVR-Main")),
                                              Record("127.0.0.1", Port("NVR-Second"))};
    // The list is captured by reference and must outlive each click that calls the picker.
    CAddNvrDialog::SetLddpPicker([&picked](QWidget*) { return picked; });
    for (bool modify : {false, true})
    {
        SCOPED_TRACE(modify ? "modify" : "add");
        // Applies to the second pass: the NVR added by the first one would otherwise hold the name
        // and make both records fail.
        if (const CHandle<CNVR> added = Find("127.0.0.1"); !added.IsEmpty())
        {
            ASSERT_TRUE(Model()->RemoveNVR(Model()->RowOfHandle(added)));
            // Its address stays held until its logout has run.
            ASSERT_TRUE(KestrelTest::WaitFor([] { return CSingleton<CNVRMgr>::Instance()->PendingDeletions() == 0; }));
        }
        // The wait below ends as soon as there is a notice, so one left from the first pass would
        // end it too early.
        m_notices.clear();
        auto dialog = Open(modify ? existing : CHandle<CNVR>());
        // Typed before the switch to batch form. The text must be ignored then, which the search
        // for "Not used" confirms at the end.
        dialog->Form().m_pNickNameLEdit->setText(QStringLiteral("Not used"));
        PickOnline(*dialog);
        ASSERT_TRUE(dialog->IsBatchAddMode());
        EXPECT_FALSE(dialog->Form().m_pNickNameLEdit->isVisible());
        EXPECT_TRUE(dialog->Form().m_pPasswordLEdit->isVisible());
        EXPECT_EQ(dialog->size(), QSize(480, 220));
        EXPECT_EQ(dialog->GetConfirmBtn()->text(), QStringLiteral("Add"));
        // The user name check still applies in batch form: two blanks count as empty and keep the
        // dialog open.
        Fill(*dialog, nullptr, nullptr, nullptr, "  ", "Demo12345");
        Confirm(*dialog);
        EXPECT_EQ(Tip(), QStringLiteral("User name cannot be empty."));
        EXPECT_TRUE(dialog->isVisible());
        Fill(*dialog, nullptr, nullptr, nullptr, "admin", "Demo12345");
        // The first pass confirms with Return in the password field and the second with the
        // button, so both ways are covered.
        if (!modify)
        {
            QTest::keyClick(dialog->Form().m_pPasswordLEdit, Qt::Key_Return);
        }
        else
        {
            Confirm(*dialog);
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // The report can come after the dialog has closed, so events are processed until it is
        // there.
        ASSERT_TRUE(KestrelTest::WaitFor([this] {
            QCoreApplication::processEvents();
            return !Notices().isEmpty();
        }));
        EXPECT_EQ(Notices(), QStringList{"Add failed! The failed device(s) are:\n127.0.0.1"});
        const CHandle<CNVR> added = Find("127.0.0.1");
        ASSERT_FALSE(added.IsEmpty());
        // Both records would carry the same name, so the port is what proves that the first one
        // was added.
        EXPECT_EQ(added->GetPort(), Port("NVR-Main"));
        EXPECT_TRUE(added->IsLogin());
        EXPECT_STREQ(existing->GetNVRData().Name, "Existing");
        EXPECT_TRUE(Find("Not used").IsEmpty());
        EXPECT_EQ(Model()->rowCount(), 2);
    }
}

TEST_F(AddNvrDialogTest, ABatchStopsAtTheLimit)
{
    // Starting at 1 adds one NVR less than the maximum, which leaves room for a single record of
    // the three.
    for (int i = 1; i < KestrelNvr::kMaxNVRs; ++i)
    {
        AddOffline("Spare-" + std::to_string(i));
    }
    const QList<UiLDDP_DEVICE_INFO> picked = {Record("127.0.0.1", Port("NVR-Main")),
                                              Record("127.0.0.1", Port("NVR-Second")),
                                              Record("127.0.0.1", Port("DVR-Lobby"))};
    CAddNvrDialog::SetLddpPicker([&picked](QWidget*) { return picked; });
    auto dialog = Open();
    PickOnline(*dialog);
    ASSERT_TRUE(dialog->IsBatchAddMode());
    Fill(*dialog, nullptr, nullptr, nullptr, "admin", "Demo12345");
    Confirm(*dialog);
    ASSERT_TRUE(KestrelTest::WaitFor([this] {
        QCoreApplication::processEvents();
        return !Notices().isEmpty();
    }));
    // The first record takes the last place. The other two are both listed by address, hence the
    // same line twice, and the text names the limit rather than the nick name as the cause.
    const QString told = QStringLiteral(
        "Add failed! Devices number already achieved maximum. The failed device(s) are:\n127.0.0.1\n127.0.0.1");
    EXPECT_EQ(Notices(), QStringList{told});
    ASSERT_FALSE(Events().isEmpty());
    EXPECT_EQ(Events().back(), told);
    EXPECT_EQ(Model()->rowCount(), KestrelNvr::kMaxNVRs);
    // The handle is used directly: had the first record not been added, there would be no NVR of
    // this name.
    EXPECT_EQ(Find("127.0.0.1")->GetPort(), Port("NVR-Main"));
}

// Cancelled once the first NVR is added: no report, and the added NVR stays.
TEST_F(AddNvrDialogTest, ACancelledBatchTellsNothingAndKeepsWhatWasAdded)
{
    const QList<UiLDDP_DEVICE_INFO> picked = {Record("127.0.0.1", Port("NVR-Main")),
                                              Record("127.0.0.1", Port("NVR-Second"))};
    CAddNvrDialog::SetLddpPicker([&picked](QWidget*) { return picked; });
    auto dialog = Open();
    PickOnline(*dialog);
    ASSERT_TRUE(dialog->IsBatchAddMode());
    Fill(*dialog, nullptr, nullptr, nullptr, "admin", "Demo12345");
    // Counts the busy dialogs that were cancelled. It is captured by reference through two nested
    // functions, the inner of which runs during Confirm.
    int cancels = 0;
    CAddNvrDialog* owner = dialog.get();
    // The watcher gets hold of the worker, so the cancellation can be tied to the moment the first
    // NVR has been added instead of to a delay.
    CAddNvrDialog::SetBatchWatcher([&cancels, owner](CAddDeviceThread& worker) {
        QObject::connect(
            &worker, &CAddDeviceThread::SignalDeviceAdded, &worker,
            [&cancels, &worker, owner] {
                // The direct connection runs this in the thread that emits the signal. The stop
                // request is therefore in place before the worker goes on to the second record.
                worker.stop();
                // Widgets may be touched in the GUI thread only, so the click is handed to the
                // thread the dialog lives in.
                QMetaObject::invokeMethod(owner, [&cancels] {
                    for (QWidget* widget : QApplication::topLevelWidgets())
                    {
                        // The busy dialog is found among the top-level windows by its type; hidden
                        // ones are skipped, since a user could not cancel them.
                        if (auto* busy = qobject_cast<ChaseDialog*>(widget); busy != nullptr && busy->isVisible())
                        {
                            ++cancels;
                            busy->OnCancleBtnClicked();
                        }
                    }
                });
            },
            Qt::DirectConnection);
    });
    const size_t events = m_events.Texts().size();
    Confirm(*dialog);
    // One signal and one visible busy dialog: the worker did not report a second NVR.
    EXPECT_EQ(cancels, 1);
    // Gives a report that is still queued the chance to show up before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join(", ").toStdString();
    EXPECT_EQ(m_events.Texts().size(), events);
    const CHandle<CNVR> added = Find("127.0.0.1");
    ASSERT_FALSE(added.IsEmpty());
    EXPECT_GE(Model()->RowOfHandle(added), 0);
}
}  // namespace
}  // namespace NvrTest
