/*
 * Exercises automatic login, the lock and the clean-up at exit by driving real dialogs and then
 * checking who is current, what was stored and whether a dialog appeared. LoginThroughDialog works
 * on a dialog that is shown but not executed, so it types straight into it, while StartUp runs the
 * blocking ShowLogin and has to place its answer beforehand. Within a case the user table, the
 * stored flag and its recorded owner carry over from one login to the next. The cases therefore
 * log out before they start up, so that the user found afterwards can only come from that start.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <string>

#include "LoginStart.h"
#include "LoginTestSupport.h"
#include "NextModal.h"
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "TestSupport.h"
#include "UiHelper.h"
#include "UserLoginDialog.h"
#include "UserMgr.h"

namespace {
using KestrelUiTest::ModalAnswer;
using LoginTest::LoginFixture;
using LoginTest::PressReturn;
using LoginTest::Type;

constexpr const char* kSuper = KestrelUiTest::CCoreFixture::kSuperUser;
constexpr const char* kSuperPassword = KestrelUiTest::CCoreFixture::kSuperPassword;

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

// Logs in through a dialog of the type with the user's password, the automatic-login box as given.
void LoginThroughDialog(CUserLoginDialog::LoginType type, const QString& user, const QString& password, bool autoLogin)
{
    // Shown without exec(), so control stays here and the keys below take effect before the next
    // line runs.
    CUserLoginDialog dialog(type);
    dialog.show();
    const auto& form = dialog.Form();
    const int index = form.pUserComboBox->findText(user);
    // A failed ASSERT leaves only this helper: the caller goes on with the failure recorded.
    ASSERT_GE(index, 0) << user.toStdString();
    form.pUserComboBox->setCurrentIndex(index);
    // A lock does not show the box, so autoLogin has no effect for LOGIN_LOCK.
    if (form.m_pChkAutoLogin->isVisible())
    {
        form.m_pChkAutoLogin->setChecked(autoLogin);
    }
    Type(form.pPassword, password);
    PressReturn(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
}

// ShowLogin as the start-up runs it; a dialog it opens is handed to the answer (or cancelled).
struct StartResult
{
    bool loggedIn = false;
    bool dialogShown = false;
    // Stays -1 when no dialog was opened.
    int dialogType = -1;
};

StartResult StartUp(const std::function<void(CUserLoginDialog&)>& answer = nullptr)
{
    StartResult result;
    // Has to exist before ShowLogin is called, because the dialog is answered while that call is
    // still running. The lambda writes into result by reference, so result is declared first.
    ModalAnswer modal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CUserLoginDialog*>(widget);
        if (dialog == nullptr)
        {
            return;
        }
        result.dialogShown = true;
        result.dialogType = dialog->GetLoginType();
        if (answer)
        {
            answer(*dialog);
        }
        else
        {
            dialog->OnCancle();
        }
    });
    result.loggedIn = qKestrel::ShowLogin();
    return result;
}

TEST_F(LoginFixture, RegistrationWithAutomaticLoginLogsTheSuperUserInAtTheNextStart)
{
    RemoveAllUsers();
    {
        // The inner scope destroys this dialog before the start-up below can open one of its own.
        CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
        dialog.show();
        const auto& form = dialog.Form();
        EXPECT_TRUE(form.m_pChkAutoLogin->isEnabled());
        EXPECT_FALSE(form.m_pChkAutoLogin->isChecked());
        Type(form.m_pEditUserName, QStringLiteral("boss"));
        Type(form.pPassword, QStringLiteral("Boss123456"));
        Type(form.pVerPassword, QStringLiteral("Boss123456"));
        // Space toggles the check box, which was asserted to be unticked, through its own key
        // handling and not through setChecked.
        QTest::keyClick(form.m_pChkAutoLogin, Qt::Key_Space);
        PressReturn(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(StoredAutoLogin());
    EXPECT_TRUE(QFile::exists(qKestrel::GetTargetPathFile(QStringLiteral("AutoLogin.ini"))));
    // Qt keeps the rights of the group in 0x0070 and those of others in 0x0007, so the mask leaves
    // out the owner (0x7000) and the current user (0x0700).
    EXPECT_EQ(QFile::permissions(qKestrel::GetTargetPathFile(QStringLiteral("AutoLogin.ini"))) & 0x0077, 0)
        << "only its owner may read it";

    m_core.LogoutUser();
    const StartResult start = StartUp();
    EXPECT_TRUE(start.loggedIn);
    EXPECT_FALSE(start.dialogShown);
    EXPECT_EQ(CurrentUserName(), "boss");
    // One row comes from the registration and one from the automatic login, so a login without a
    // dialog is logged like a typed one.
    EXPECT_EQ(SystemRows(), (QStringList{"0:boss:User Login", "0:boss:User Login"}));
}

TEST_F(LoginFixture, AnotherUsersUnlockDoesNotArmAutomaticLoginForThatUser)
{
    ASSERT_NE(AddUser("chief", 1, "Chief12345", true), nullptr);
    m_core.LogoutUser();
    LoginThroughDialog(CUserLoginDialog::LOGIN_START, QStringLiteral("chief"), QStringLiteral("Chief12345"), true);
    ASSERT_TRUE(StoredAutoLogin());

    // The chief locks the client; the super user unlocks it and is now the last to have logged in.
    LoginThroughDialog(CUserLoginDialog::LOGIN_LOCK, QStringLiteral("admin"), QString::fromLatin1(kSuperPassword),
                       false);
    ASSERT_EQ(CurrentUserName(), kSuper);
    // From here the last user to log in (admin) and the owner of the automatic login (chief)
    // differ. Without this split the start below would give the same answer whichever of the two
    // it used.
    ASSERT_EQ(Users()->FindLastLogin()->GetName(), kSuper);

    m_core.LogoutUser();
    const StartResult start = StartUp();
    EXPECT_TRUE(start.loggedIn);
    EXPECT_FALSE(start.dialogShown);
    EXPECT_EQ(CurrentUserName(), "chief") << "automatic login is for the user who switched it on";
}

TEST_F(LoginFixture, AutomaticLoginKeepsItsOwnerWhenAnotherUserLogsInWithTheBoxTicked)
{
    ASSERT_NE(AddUser("chief", 1, "Chief12345", true), nullptr);
    // The chief turns the flag from off to on and becomes its owner. The super user then logs in
    // with the flag already on, which changes nothing and so must not move the ownership.
    LoginThroughDialog(CUserLoginDialog::LOGIN_SWITCH, QStringLiteral("chief"), QStringLiteral("Chief12345"), true);
    LoginThroughDialog(CUserLoginDialog::LOGIN_SWITCH, QStringLiteral("admin"), QString::fromLatin1(kSuperPassword),
                       true);
    ASSERT_EQ(CurrentUserName(), kSuper);

    m_core.LogoutUser();
    EXPECT_TRUE(StartUp().loggedIn);
    EXPECT_EQ(CurrentUserName(), "chief");

    // Switched off and on again by the super user: now it is the super user's.
    LoginThroughDialog(CUserLoginDialog::LOGIN_SWITCH, QStringLiteral("admin"), QString::fromLatin1(kSuperPassword),
                       false);
    EXPECT_FALSE(StoredAutoLogin());
    // This login turns the flag from off to on again, and that change is what records a new owner.
    LoginThroughDialog(CUserLoginDialog::LOGIN_SWITCH, QStringLiteral("admin"), QString::fromLatin1(kSuperPassword),
                       true);
    m_core.LogoutUser();
    EXPECT_TRUE(StartUp().loggedIn);
    EXPECT_EQ(CurrentUserName(), kSuper);
}

TEST_F(LoginFixture, WithoutItsOwnerAutomaticLoginShowsTheStartDialog)
{
    struct Row
    {
        const char* name;
        std::function<void()> arrange;
    };
    // Each row takes away one thing the automatic login depends on: the stored flag, the recorded
    // owner, or the owner's entry in the user table.
    const Row rows[] = {
        {"flag_off", [this] { SetStoredAutoLogin(false); }},
        {"no_owner_recorded", [] { qKestrel::SetAutoLoginUser(nullptr); }},
        {"owner_removed",
         [this] {
             // The super user becomes current first, so the chief is not removed while being the
             // one logged in.
             ASSERT_TRUE(m_core.LoginAs(kSuper));
             ASSERT_TRUE(Users()->UnregisterUser("chief"));
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // In the present order this adds the chief in the first round only, as just the last row
        // removes it. The check keeps the rows independent of their order.
        if (Users()->FindUserByName("chief") == nullptr)
        {
            ASSERT_NE(AddUser("chief", 1, "Chief12345", true), nullptr);
        }
        // Ownership is recorded on a change from off to on, so the box is switched off first. A
        // single ticked login would change nothing when the previous round left the flag on.
        LoginThroughDialog(CUserLoginDialog::LOGIN_SWITCH, QStringLiteral("chief"), QStringLiteral("Chief12345"),
                           false);
        LoginThroughDialog(CUserLoginDialog::LOGIN_SWITCH, QStringLiteral("chief"), QStringLiteral("Chief12345"), true);
        ASSERT_EQ(qKestrel::FindAutoLoginUser(), Users()->FindUserByName("chief"));
        row.arrange();
        m_core.LogoutUser();

        const StartResult cancelled = StartUp();
        EXPECT_FALSE(cancelled.loggedIn);
        EXPECT_TRUE(cancelled.dialogShown);
        EXPECT_EQ(cancelled.dialogType, CUserLoginDialog::LOGIN_START);
        EXPECT_EQ(CurrentUserName(), std::string());

        const StartResult typed = StartUp([](CUserLoginDialog& dialog) {
            // The super user's password goes with the first entry of the list; the check of the
            // current user below confirms that this entry is the super user.
            dialog.Form().pUserComboBox->setCurrentIndex(0);
            Type(dialog.Form().pPassword, QString::fromLatin1(kSuperPassword));
            PressReturn(dialog);
        });
        EXPECT_TRUE(typed.loggedIn);
        EXPECT_EQ(CurrentUserName(), kSuper);
        // Leaves the flag on whatever the row and the typed login did to it, so the next round
        // starts from a known state.
        SetStoredAutoLogin(true);
    }
}

TEST_F(LoginFixture, LockTakesTheInputOfEveryOtherWindow)
{
    // A dragged-out page container stands for the other windows.
    QWidget other;
    auto* edit = new QLineEdit(&other);
    other.show();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // Sent to the window and not to the line edit, so the key takes the route of real input, on
    // which Qt holds back keys for windows blocked by a modal dialog.
    QTest::keyClick(other.windowHandle(), Qt::Key_A);
    ASSERT_EQ(edit->text(), QStringLiteral("a")) << "keys reach the window while nothing is locked";

    // Shows that the lambda ran to its end, since the fatal assertion in it would leave the lambda
    // alone and not the test.
    bool answered = false;
    ModalAnswer modal([&](QWidget* widget) {
        auto* lock = qobject_cast<CUserLoginDialog*>(widget);
        ASSERT_NE(lock, nullptr);
        QTest::keyClick(other.windowHandle(), Qt::Key_B);
        EXPECT_EQ(edit->text(), QStringLiteral("a")) << "the locked client's other windows take no keys";
        Type(lock->Form().pPassword, QString::fromLatin1(kSuperPassword));
        PressReturn(*lock);
        answered = true;
    });
    CUserLoginDialog lock(CUserLoginDialog::LOGIN_LOCK);
    EXPECT_EQ(lock.exec(), QDialog::Accepted);
    EXPECT_TRUE(answered);
    QTest::keyClick(other.windowHandle(), Qt::Key_C);
    // The text goes from "a" to "ac": the "b" typed during the lock was dropped, not kept back and
    // delivered after the unlock.
    EXPECT_EQ(edit->text(), QStringLiteral("ac"));
}

TEST_F(LoginFixture, ExitEmptiesTheTemporaryCredentialStore)
{
    // The settings store in a folder of this test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(KestrelTest::ProgramDir() + "/settings"));
    // QSettings::setPath does not affect QSettings objects that already exist, so the path is set
    // before the store is asked for.
    CTemporaryMgr* store = Kestrel::CSingleton<CTemporaryMgr>::Instance();
    store->SetValue(QStringLiteral("Device/Password"), QStringLiteral("Demo12345"));
    ASSERT_EQ(store->GetValue(QStringLiteral("Device/Password")).toString(), QStringLiteral("Demo12345"));
    qKestrel::ClearLoginStoresAtExit();
    // An invalid QVariant means that the key itself is gone; a value that was merely blanked would
    // still be valid.
    EXPECT_FALSE(store->GetValue(QStringLiteral("Device/Password")).isValid());
}
}  // namespace
