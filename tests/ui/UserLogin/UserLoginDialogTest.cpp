/*
 * Drives the login dialog with keys and clicks as registration, start, switch and lock, and checks
 * its result, tip and focus together with the current user, the log rows and the calls made to
 * pages. Two parameterised suites send rows of typed input through one body each, and the other
 * cases arrange their own users. The fixture begins with the super user logged in, so a case that
 * needs nobody logged in, or no users, arranges that before it builds a dialog. Dialogs are shown
 * without exec(), which lets a case go on typing after a refusal and look at the same dialog
 * again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>

#include "KBCmdReceverMgr.h"
#include "LoginTestSupport.h"
#include "Singleton.h"
#include "UserLoginDialog.h"
#include "ToolTip.h"
#include "UserMgr.h"
#include "WarningDlg.h"

namespace {
using LoginTest::CJournalPage;
using LoginTest::FocusName;
using LoginTest::LoginFixture;
using LoginTest::PressReturn;
using LoginTest::TipText;
using LoginTest::Type;

constexpr const char* kSuper = KestrelUiTest::CCoreFixture::kSuperUser;
constexpr const char* kSuperPassword = KestrelUiTest::CCoreFixture::kSuperPassword;

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

bool Blocked()
{
    return Kestrel::CSingleton<CKBCmdReceverMgr>::Instance()->m_bBlocked.load();
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
    {
        items << box->itemText(i);
    }
    return items;
}

// ---- registration of the first super user ----

struct RegisterCase
{
    const char* name;
    QString user;
    QString password;
    QString verification;
    QString tip;    // empty: registered
    QString focus;  // the field that has the focus after a refusal
};

// Found by GoogleTest through argument-dependent lookup; without it a failing row would be printed
// as the raw bytes of the struct.
void PrintTo(const RegisterCase& row, std::ostream* os)
{
    *os << row.name;
}

// Joins the fixture with GetParam(), so a TEST_P body has both the running core and its row.
class RegistrationTest : public LoginFixture, public testing::WithParamInterface<RegisterCase>
{
};

TEST_P(RegistrationTest, RefusesOrRegistersAsTyped)
{
    const RegisterCase& row = GetParam();
    // Has to come before the dialog is built: with a user in the table, LOGIN_START offers a login
    // instead of the registration.
    RemoveAllUsers();
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
    dialog.show();
    const auto& form = dialog.Form();
    ASSERT_EQ(dialog.GetTitle(), QStringLiteral("Register Administrator"));
    ASSERT_FALSE(form.pUserComboBox->isVisible());
    ASSERT_TRUE(form.m_pEditUserName->isVisible());
    ASSERT_TRUE(form.pVerPassword->isVisible());
    ASSERT_EQ(form.pLoginBtn->text(), QStringLiteral("Register"));
    ASSERT_EQ(form.m_pLabelTip->text(), QStringLiteral("Please create a super user for login."));

    Type(form.m_pEditUserName, row.user);
    Type(form.pPassword, row.password);
    Type(form.pVerPassword, row.verification);
    PressReturn(dialog);

    // An empty tip marks a row that must succeed, so the rows with a tip are checked for the
    // refusal and leave here.
    if (!row.tip.isEmpty())
    {
        EXPECT_EQ(TipText(), row.tip);
        EXPECT_EQ(FocusName(dialog), row.focus);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        std::vector<Kestrel::CUser*> users;
        Users()->GetAllUsers(users);
        // The refused input left nothing behind, not even a user without a password.
        EXPECT_TRUE(users.empty());
        return;
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name is stored without its outer blanks, "  boss  " becoming "boss", while the password
    // below is compared exactly as typed.
    const std::string name = row.user.trimmed().toStdString();
    EXPECT_EQ(CurrentUserName(), name);
    const Kestrel::CUser* user = Users()->FindUserByName(name);
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->IsSuperAdmin());
    EXPECT_EQ(user->GetPassword(), row.password.toStdString());
    EXPECT_EQ(SystemRows(), QStringList{QString::fromStdString("0:" + name + ":User Login")});
}

// The rows sit on the limits: five characters are refused, six and sixteen pass. An empty password
// is also too short, yet it gets the tip about being empty, so that check comes ahead of the one
// for length. An empty verification counts as a mismatch and sends the focus to the verification
// field, not to the password.
INSTANTIATE_TEST_SUITE_P(
    Rows, RegistrationTest,
    testing::Values(
        RegisterCase{"empty_name", "", "abcdef", "abcdef", "Please register super user.", "m_pEditUserName"},
        RegisterCase{"blank_name", "   ", "abcdef", "abcdef", "Please register super user.", "m_pEditUserName"},
        RegisterCase{"empty_password", "boss", "", "", "Password cannot be empty.", "pPassword"},
        RegisterCase{"five_characters", "boss", "abcde", "abcde", "The length of password cannot be less than 6.",
                     "pPassword"},
        RegisterCase{"verification_differs", "boss", "abcdef", "abcdeg", "Password you typed do not match.",
                     "pVerPassword"},
        RegisterCase{"verification_empty", "boss", "abcdef", "", "Password you typed do not match.", "pVerPassword"},
        RegisterCase{"six_characters", "boss", "abcdef", "abcdef", "", ""},
        RegisterCase{"sixteen_characters", "boss", "abcdefghijklmnop", "abcdefghijklmnop", "", ""},
        RegisterCase{"name_trimmed", "  boss  ", "abcdef", "abcdef", "", ""}),
    [](const testing::TestParamInfo<RegisterCase>& info) { return std::string(info.param.name); });

TEST_F(LoginFixture, TextFieldsHoldSixteenBytesAndRefuseForbiddenNameCharacters)
{
    RemoveAllUsers();
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
    dialog.show();
    const auto& form = dialog.Form();
    Type(form.m_pEditUserName, QStringLiteral("abcdefghijklmnopqrst"));
    // Of twenty characters the first sixteen stay: the surplus is dropped and what was already
    // typed is kept. With these ASCII texts one character is one byte.
    EXPECT_EQ(form.m_pEditUserName->text(), QStringLiteral("abcdefghijklmnop"));
    Type(form.pPassword, QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(form.pPassword->text(), QStringLiteral("0123456789abcdef"));
    Type(form.pVerPassword, QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(form.pVerPassword->text(), QStringLiteral("0123456789abcdef"));

    // The field is full at sixteen, so it is emptied first; otherwise the letters of the next name
    // would be refused for their length.
    form.m_pEditUserName->clear();
    Type(form.m_pEditUserName, QStringLiteral("bo/ss"));
    // Each key is judged by itself: the slash is dropped and the letters after it still arrive.
    EXPECT_EQ(form.m_pEditUserName->text(), QStringLiteral("boss"));
}

TEST_F(LoginFixture, PasswordsPassAsUtf8SoUnencodableCharactersNeverMatchOthers)
{
    RemoveAllUsers();
    const QString password = QStringLiteral("\u5bc6\u7801abcd");  // two CJK characters, then four letters
    {
        CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
        dialog.show();
        Type(dialog.Form().m_pEditUserName, QStringLiteral("boss"));
        Type(dialog.Form().pPassword, password);
        Type(dialog.Form().pVerPassword, password);
        PressReturn(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << TipText().toStdString();
    }
    // Each of the two CJK characters takes three bytes in UTF-8, so the six characters typed are
    // stored as 3 + 3 + 4 = 10 bytes.
    EXPECT_EQ(Users()->FindUserByName("boss")->GetPassword(), password.toUtf8().toStdString());

    // A Latin-1 conversion would turn both characters into '?', so "??abcd" would have matched.
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_SWITCH);
    dialog.show();
    Type(dialog.Form().pPassword, QStringLiteral("??abcd"));
    PressReturn(dialog);
    EXPECT_EQ(TipText(), QStringLiteral("Password is incorrect."));
    EXPECT_TRUE(dialog.isVisible());
}

// ---- login refusals ----

struct LoginCase
{
    const char* name;
    QString user;
    QString password;
    QString tip;
    QString focus;
};

void PrintTo(const LoginCase& row, std::ostream* os)
{
    *os << row.name;
}

class LoginRefusalTest : public LoginFixture, public testing::WithParamInterface<LoginCase>
{
};

TEST_P(LoginRefusalTest, KeepsTheDialogOpen)
{
    const LoginCase& row = GetParam();
    // With nobody logged in beforehand, the empty current user checked below shows that the
    // refused attempt logged nobody in.
    m_core.LogoutUser();
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
    dialog.show();
    const auto& form = dialog.Form();
    // The list opens with a user chosen, so its text is cleared to let the row's name stand alone.
    form.pUserComboBox->setEditText(QString());
    // An editable combo box hands key events on to its line edit, so typing into the box itself
    // works.
    Type(form.pUserComboBox, row.user);
    Type(form.pPassword, row.password);
    PressReturn(dialog);

    EXPECT_EQ(TipText(), row.tip);
    EXPECT_EQ(FocusName(dialog), row.focus);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(CurrentUserName(), std::string());
    EXPECT_EQ(Items(form.pUserComboBox), QStringList{QString::fromLatin1(kSuper)}) << "nothing was inserted";
    EXPECT_TRUE(SystemRows().isEmpty());
}

// Blanks alone count as an empty name. "ADMIN" is unknown, so names are compared with their case,
// and "Admin1234" is the right password without its last character, so a matching beginning is not
// enough. An unknown name puts the focus on the password and not on the name.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoginRefusalTest,
    testing::Values(LoginCase{"empty_name", "", kSuperPassword, "User name cannot be empty.", "pUserComboBox"},
                    LoginCase{"blank_name", "  ", kSuperPassword, "User name cannot be empty.", "pUserComboBox"},
                    LoginCase{"unknown_name", "nobody", kSuperPassword, "User does not exist.", "pPassword"},
                    LoginCase{"name_differs_in_case", "ADMIN", kSuperPassword, "User does not exist.", "pPassword"},
                    LoginCase{"empty_password", kSuper, "", "Password cannot be empty.", "pPassword"},
                    LoginCase{"wrong_password", kSuper, "Admin1234", "Password is incorrect.", "pPassword"}),
    [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

TEST_F(LoginFixture, StartLoginOffersTheLastUserAndLogsIn)
{
    ASSERT_NE(AddUser("guard", 2, "Guard12345"), nullptr);
    // The core logged the super user in at its start; the stamp makes the guard the later of the
    // two, and so the one the dialog offers.
    StampLastLogin("guard");
    m_core.LogoutUser();

    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
    dialog.show();
    const auto& form = dialog.Form();
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Login"));
    EXPECT_EQ(Items(form.pUserComboBox), (QStringList{"admin", "guard"}));
    EXPECT_EQ(form.pUserComboBox->currentText(), QStringLiteral("guard"));
    EXPECT_FALSE(form.pVerPassword->isVisible());
    EXPECT_FALSE(form.m_pEditUserName->isVisible());
    EXPECT_TRUE(form.pCacelBtn->isVisible());
    EXPECT_TRUE(form.m_pChkAutoLogin->isVisible());
    EXPECT_TRUE(form.m_pLabelTip->text().isEmpty());
    ASSERT_NE(form.pUserComboBox->completer(), nullptr);
    // Ignoring case only helps with completing a name while typing; the login itself still tells
    // "ADMIN" from "admin".
    EXPECT_EQ(form.pUserComboBox->completer()->caseSensitivity(), Qt::CaseInsensitive);

    Type(form.pPassword, QStringLiteral("Guard12345"));
    PressReturn(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << TipText().toStdString();
    EXPECT_EQ(CurrentUserName(), "guard");
    EXPECT_FALSE(Blocked()) << "only a lock blocks the control keyboard";
    // Exactly one row: logging out through the core beforehand left none in the log.
    EXPECT_EQ(SystemRows(), QStringList{"0:guard:User Login"});
}

// A refusal's tip lies beside its field: the field and the Login button stay in sight.
TEST_F(LoginFixture, RefusalTipLeavesTheFieldAndLoginFree)
{
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_LOCK);
    dialog.show();
    // Positions on the screen are compared below, so the window has to be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto& form = dialog.Form();
    Type(form.pPassword, QStringLiteral("wrong1"));
    PressReturn(dialog);
    ASSERT_EQ(TipText(), QStringLiteral("Password is incorrect."));
    // The tip's geometry is read through this pointer, so a missing tip has to end the test here.
    ASSERT_NE(CToolLabel::instance, nullptr);
    const QRect tip = CToolLabel::instance->geometry();
    for (QWidget* free : std::initializer_list<QWidget*>{form.pPassword, form.pLoginBtn})
    {
        // The tip's geometry is taken as screen coordinates, so the widget's corner is mapped to
        // the screen before the two rectangles are compared.
        const QRect rect(free->mapToGlobal(QPoint(0, 0)), free->size());
        EXPECT_FALSE(tip.intersects(rect)) << free->objectName().toStdString();
    }
}

TEST_F(LoginFixture, UserListHoldsSixteenBytes)
{
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_SWITCH);
    dialog.show();
    dialog.Form().pUserComboBox->setEditText(QString());
    Type(dialog.Form().pUserComboBox, QStringLiteral("abcdefghijklmnopqrst"));
    // The limit of the registration's name field holds here too, on the line edit inside the combo
    // box.
    EXPECT_EQ(dialog.Form().pUserComboBox->currentText(), QStringLiteral("abcdefghijklmnop"));
}

TEST_F(LoginFixture, WrongPasswordEmptiesTheFieldOnEveryAttempt)
{
    m_core.LogoutUser();
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
    dialog.show();
    const auto& form = dialog.Form();
    // The last value is the right password with one more character, so a longer text that begins
    // correctly is refused as well.
    for (const QString& wrong : {QStringLiteral("wrong1"), QStringLiteral("wrong22"), QStringLiteral("Admin123456")})
    {
        Type(form.pPassword, wrong);
        PressReturn(dialog);
        EXPECT_EQ(TipText(), QStringLiteral("Password is incorrect."));
        // The next round depends on this: typing appends, so a field left full would hold
        // "wrong1wrong22" on the second attempt.
        EXPECT_TRUE(form.pPassword->text().isEmpty());
        EXPECT_EQ(FocusName(dialog), QStringLiteral("pPassword"));
        EXPECT_TRUE(dialog.isVisible());
    }
    // Three refusals in a row do not keep the right password from being accepted on the fourth
    // attempt.
    Type(form.pPassword, QString::fromLatin1(kSuperPassword));
    PressReturn(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), kSuper);
}

TEST_F(LoginFixture, StartDialogCancelAndCloseReject)
{
    m_core.LogoutUser();
    {
        CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
        dialog.show();
        QTest::mouseClick(dialog.Form().pCacelBtn, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START);
    dialog.show();
    // A plain QDialog rejects itself on Escape, so staying open is this dialog's own doing.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape is swallowed";
    // close() returns true only if the close event was accepted, which sets the start dialog apart
    // from the switch and the lock: those ignore it.
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(CurrentUserName(), std::string());
}

// ---- switch of user ----

TEST_F(LoginFixture, SwitchToTheCurrentUserClosesWithoutRowsOrPages)
{
    // Built before the dialog, so a call to the pages would be written into the journal. Logging
    // in as the user who is already current must cause none.
    CJournalPage page(QStringLiteral("users"), &m_journal);
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_SWITCH);
    dialog.show();
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("User Switch"));
    // A switch opens with the current user chosen, so only the password has to be typed.
    EXPECT_EQ(dialog.Form().pUserComboBox->currentText(), QString::fromLatin1(kSuper));
    Type(dialog.Form().pPassword, QString::fromLatin1(kSuperPassword));
    PressReturn(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), kSuper);
    EXPECT_TRUE(m_journal.isEmpty()) << m_journal.join(' ').toStdString();
    EXPECT_TRUE(SystemRows().isEmpty());
}

TEST_F(LoginFixture, SwitchCancelKeepsTheUserAndCloseIsIgnored)
{
    ASSERT_NE(AddUser("guard", 2, "Guard12345"), nullptr);
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_SWITCH);
    dialog.show();
    QCloseEvent close;
    QApplication::sendEvent(&dialog, &close);
    // A QCloseEvent starts out accepted, so false can only come from the dialog having ignored it.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.Form().pCacelBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(CurrentUserName(), kSuper);
}

TEST_F(LoginFixture, SwitchPastARefusingPageAsksOnceThenStopsItAndUpdatesEveryPage)
{
    ASSERT_NE(AddUser("guard", 2, "Guard12345"), nullptr);
    // The store returns pages in the order in which they were stored, and the journal expected
    // below follows the order of these three lines.
    CJournalPage live(QStringLiteral("live"), &m_journal);
    CJournalPage users(QStringLiteral("users"), &m_journal);
    CJournalPage playback(QStringLiteral("playback"), &m_journal);
    // Two of the three pages refuse the switch; "users" does not, which is why it has no stop
    // entry later.
    live.m_bEnableSwitch = false;
    playback.m_bEnableSwitch = false;
    QStringList questions;
    // Captured by reference, so the one provider declines while this is 0 and agrees once it is
    // set to 1.
    int answer = 0;
    // Answers in place of the warning box, which would otherwise wait for somebody to click.
    // TearDown removes it, because it refers to variables of this case.
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        EXPECT_TRUE(question);
        questions << title + QLatin1Char('|') + text;
        return answer;
    });

    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_SWITCH);
    dialog.show();
    const auto& form = dialog.Form();
    form.pUserComboBox->setEditText(QString());
    Type(form.pUserComboBox, QStringLiteral("guard"));
    Type(form.pPassword, QStringLiteral("Guard12345"));
    PressReturn(dialog);

    // Cancelled: nothing happened.
    EXPECT_EQ(questions, QStringList{"Information|There is some camera at preview or playback, do you want to "
                                     "stop it."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(CurrentUserName(), kSuper);
    EXPECT_TRUE(m_journal.isEmpty()) << m_journal.join(' ').toStdString();
    EXPECT_TRUE(SystemRows().isEmpty());

    answer = 1;
    // The name and password are still in their fields after the declined question, so Return alone
    // repeats the attempt.
    PressReturn(dialog);
    // One question for each attempt although two pages refuse: two in all, not four.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), "guard");
    // The pages are walked three times. First only the refusing ones are stopped, then every page
    // is told of the coming switch while admin is still current, and only after the change does
    // every page update as guard. A page that stores something for the old user relies on this
    // order.
    EXPECT_EQ(m_journal, (QStringList{"live.stop:admin", "playback.stop:admin", "live.before:admin",
                                      "users.before:admin", "playback.before:admin", "live.update:guard",
                                      "users.update:guard", "playback.update:guard"}));
    // The logout is written under the old user ahead of the login under the new one; the declined
    // attempt added no row.
    EXPECT_EQ(SystemRows(), (QStringList{"1:admin:User Logout", "0:guard:User Login"}));
}

// ---- lock ----

TEST_F(LoginFixture, OperatorsLockListsTheSuperUserAndIsUnlockedByIt)
{
    ASSERT_NE(AddUser("guard", 2, "Guard12345"), nullptr);
    // Logged in through the core and not through a dialog, and no row of it appears in the log, so
    // the first row expected below is the lock.
    ASSERT_TRUE(m_core.LoginAs("guard", "Guard12345"));
    StampLastLogin("guard");
    CJournalPage page(QStringLiteral("users"), &m_journal);

    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_LOCK);
    // Building the dialog is enough to block the control keyboard; it does not wait for show().
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    dialog.show();
    const auto& form = dialog.Form();
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Unlock"));
    EXPECT_EQ(Items(form.pUserComboBox), (QStringList{"admin", "guard"}));
    EXPECT_EQ(form.pUserComboBox->currentText(), QStringLiteral("guard"));
    // The name can only be picked from the list here, not typed as in the start and switch
    // dialogs.
    EXPECT_FALSE(form.pUserComboBox->isEditable());
    EXPECT_FALSE(form.pCacelBtn->isVisible());
    EXPECT_FALSE(form.m_pChkAutoLogin->isVisible());
    // The lock is logged when it begins, under the user who was current, and not together with the
    // unlock.
    EXPECT_EQ(SystemRows(), QStringList{"2:guard:User Lock"});

    QCloseEvent close;
    // A lock takes neither way out: the close event and Escape both leave it open, and the cancel
    // button is hidden.
    QApplication::sendEvent(&dialog, &close);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    // Picks admin, the first of the two entries checked above, while the password typed next
    // belongs to guard.
    form.pUserComboBox->setCurrentIndex(0);
    Type(form.pPassword, QStringLiteral("Guard12345"));
    PressReturn(dialog);
    EXPECT_EQ(TipText(), QStringLiteral("Password is incorrect.")) << "the operator's password is not the super user's";
    // A refused attempt must not release the keyboard; only the accepted one below does.
    EXPECT_TRUE(Blocked());

    // Typed without clearing the field first, which works because the refusal emptied it.
    Type(form.pPassword, QString::fromLatin1(kSuperPassword));
    PressReturn(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), kSuper);
    EXPECT_FALSE(Blocked());
    // The pages are told because the unlock changed the current user from guard to admin.
    EXPECT_EQ(m_journal, (QStringList{"users.before:guard", "users.update:admin"}));
    // An unlock by another user is logged as an unlock alone, with neither a logout row for guard
    // nor a login row for admin.
    EXPECT_EQ(SystemRows(), (QStringList{"2:guard:User Lock", "3:admin:User Unlock"}));
}

TEST_F(LoginFixture, SuperUsersLockListsOnlyItselfAndItsUnlockTellsNoPage)
{
    ASSERT_NE(AddUser("guard", 2, "Guard12345"), nullptr);
    CJournalPage page(QStringLiteral("users"), &m_journal);
    // Kept as a starting value, because the super user's login by the core may already have been
    // counted.
    const long before = Users()->FindUserByName(kSuper)->GetLoginTimes();

    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_LOCK);
    dialog.show();
    // The guard exists but is left out, so an operator cannot unlock what the super user locked.
    EXPECT_EQ(Items(dialog.Form().pUserComboBox), QStringList{"admin"});
    Type(dialog.Form().pPassword, QString::fromLatin1(kSuperPassword));
    PressReturn(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentUserName(), kSuper);
    // An unlock counts as a login of that user even when the current user stays the same.
    EXPECT_EQ(Users()->FindUserByName(kSuper)->GetLoginTimes(), before + 1);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(m_journal.isEmpty()) << m_journal.join(' ').toStdString();
    EXPECT_EQ(SystemRows(), (QStringList{"2:admin:User Lock", "3:admin:User Unlock"}));
}

// ---- the automatic-login box ----

TEST_F(LoginFixture, AutomaticLoginBoxFollowsThePermissionOfTheChosenUser)
{
    // Three different cases: an operator, a level 1 user with the grant and a level 1 user without
    // it. The super user needs no grant.
    ASSERT_NE(AddUser("guard", 2, "Guard12345"), nullptr);
    ASSERT_NE(AddUser("chief", 1, "Chief12345", true), nullptr);
    ASSERT_NE(AddUser("deputy", 1, "Deputy12345", false), nullptr);
    // Stored before the dialog is built, so the box has a ticked state to show.
    SetStoredAutoLogin(true);

    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_SWITCH);
    dialog.show();
    const auto& form = dialog.Form();
    QCheckBox* box = form.m_pChkAutoLogin;
    struct Row
    {
        QString user;
        bool enabled;
    };
    // The two properties follow different sources: whether the box is enabled depends on the
    // chosen user, whether it is ticked on the stored flag. A box that is disabled for guard still
    // shows the flag as on.
    for (const Row& row : {Row{"guard", false}, Row{"deputy", false}, Row{"chief", true}, Row{"admin", true}})
    {
        form.pUserComboBox->setCurrentIndex(form.pUserComboBox->findText(row.user));
        EXPECT_EQ(box->isEnabled(), row.enabled) << row.user.toStdString();
        EXPECT_TRUE(box->isChecked()) << row.user.toStdString();
    }
    // An unsaved change goes when another user is picked.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    form.pUserComboBox->setCurrentIndex(form.pUserComboBox->findText(QStringLiteral("chief")));
    // Picking a user loads the stored flag into the box again, which is still on as nothing was
    // saved.
    EXPECT_TRUE(box->isChecked());

    // A user who may not change it logs in: the stored flag stays.
    form.pUserComboBox->setCurrentIndex(form.pUserComboBox->findText(QStringLiteral("guard")));
    Type(form.pPassword, QStringLiteral("Guard12345"));
    PressReturn(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Guard's login must not write the flag, as the box was disabled for this user.
    EXPECT_TRUE(StoredAutoLogin());
}

TEST_F(LoginFixture, AutomaticLoginChoiceIsSavedOnlyAfterASuccessfulLogin)
{
    SetStoredAutoLogin(true);
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_SWITCH);
    dialog.show();
    const auto& form = dialog.Form();
    form.m_pChkAutoLogin->setChecked(false);
    Type(form.pPassword, QStringLiteral("wrong-password"));
    PressReturn(dialog);
    EXPECT_TRUE(dialog.isVisible());
    // The box was unticked, but the wrong password kept that choice from reaching the
    // configuration.
    EXPECT_TRUE(StoredAutoLogin());

    // Unticked again, so the second attempt does not depend on whether the refusal kept the state
    // of the box.
    form.m_pChkAutoLogin->setChecked(false);
    Type(form.pPassword, QString::fromLatin1(kSuperPassword));
    PressReturn(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The same choice is stored now that the password was right, which ties the saving to the
    // accepted login and not to the click.
    EXPECT_FALSE(StoredAutoLogin());
}
}  // namespace
