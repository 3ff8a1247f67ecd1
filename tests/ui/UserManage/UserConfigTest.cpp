// The user editor on the real user manager: what the logged-in user may change for whom, the
// input checks, change tracking, registration with a non-ASCII password, and a modification whose
// permission list the database refuses, and a registration it refuses.

#include <QApplication>
#include <QStandardItem>
#include <QTest>

#include <algorithm>
#include <vector>

#include "BaseProcess.h"
#include "ComboBox.h"
#include "Error.h"
#include "LineEdit.h"
#include "PushButton.h"
#include "Singleton.h"
#include "TableView.h"
#include "TreeView.h"
#include "UserConfig.h"
#include "UserMgr.h"
#include "UserPerModel.h"
#include "UserTestSupport.h"
#include "UserTexts.h"

using Kestrel::tagUserData;

namespace UserTest {
namespace {
// Operation log type counted by the modification tests. The count stays 0 while the editor is only
// being changed or the write is refused, and reaches 1 after one successful save.
constexpr int kModifyUserLog = 1902;

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

// Owns at most one editor at a time. Tests reach its widgets through Form() and its models through
// m_pEditor, both valid only between Open() and the next reset. Tests that never call LoginAs()
// rely on the login left by UserFixture, which must be allowed to offer both Administrator and
// Operator.
class UserConfigTest : public UserFixture
{
protected:
    void SetUp() override
    {
        UserFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be checked here before users are added on top of a half-built fixture.
        if (HasFatalFailure())
        {
            return;
        }
        // A fatal failure in any of these makes the framework skip the test body, so tests can use
        // the four users without null checks. op2 also serves as the name already taken in the
        // duplicate and rename rows.
        ASSERT_NE(AddUser("adm1", tagUserData::Administrator), nullptr);
        ASSERT_NE(AddUser("adm2", tagUserData::Administrator), nullptr);
        ASSERT_NE(AddUser("op1", tagUserData::Operator), nullptr);
        ASSERT_NE(AddUser("op2", tagUserData::Operator), nullptr);
    }

    void TearDown() override
    {
        // The editor was built on a user pointer obtained from the fixture, so it is destroyed
        // before the base class tears down.
        m_pEditor.reset();
        // Three tests create a trigger with this name. A failed ASSERT can leave them before they
        // drop it, so the drop happens here, and IF EXISTS covers the tests that created none.
        Kestrel::CBaseProcess::Execute("DROP TRIGGER IF EXISTS RefusePermissions");
        UserFixture::TearDown();
    }

    // The editor for the user (add mode for an empty name), shown.
    CUserConfig& Open(const std::string& name)
    {
        // The new editor is constructed before the assignment destroys the old one, so two would
        // exist for a moment. Tests that open several call m_pEditor.reset() first.
        m_pEditor = std::make_unique<CUserConfig>(nullptr, name.empty() ? nullptr : User(name));
        m_pEditor->show();
        // The simulated focus, key and mouse events need a window that is really on screen. EXPECT
        // is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pEditor.get()));
        return *m_pEditor;
    }

    // Dereferences the editor, so it must not be called before Open() or after a reset.
    const KestrelUiForMac::Ui_CUserConfigWidget& Form() const { return m_pEditor->Form(); }

    QStringList LevelItems() const
    {
        QStringList items;
        for (int i = 0; i < Form().pUserComboBox->count(); ++i)
        {
            items << Form().pUserComboBox->itemText(i);
        }
        return items;
    }

    // True only when every left row can be checked. An empty model gives false, so a list that
    // failed to fill cannot pass as editable; false otherwise means at least one row is fixed.
    bool RowsCheckable() const
    {
        const CUserPerModel* model = m_pEditor->PermissionModel();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (!model->item(row)->isCheckable())
            {
                return false;
            }
        }
        return model->rowCount() > 0;
    }

    void ClickSave() { QTest::mouseClick(Form().pSaveBtn, Qt::LeftButton); }

    // Toggles the left row of the type with the space key, as a user would.
    void ToggleRow(const QString& name)
    {
        CTreeView* view = Form().m_pLeftTreeView;
        // With its default arguments findItems matches the whole text in the first column, so the
        // name must be exactly the one displayed.
        const QList<QStandardItem*> found = m_pEditor->PermissionModel()->findItems(name);
        // This leaves only the helper: the calling test goes on, with the failure recorded.
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        // The key acts on the current index of the view, so the row has to be made current before
        // Space is sent.
        view->setFocus();
        view->setCurrentIndex(found.first()->index());
        QTest::keyClick(view, Qt::Key_Space);
    }

    // Null until Open() and again after a reset.
    std::unique_ptr<CUserConfig> m_pEditor;
};

// The table holds three rules. Users editing themselves keep their level, name and permissions
// fixed but may still change the password. Others are offered only levels below their own, and a
// single choice disables the box: adm1 adding a user sees just Operator. The row count follows the
// level of the edited user, not of the login: 24 for SuperUser, 22 for Administrator, 14 for
// Operator.
TEST_F(UserConfigTest, WhoMayChangeWhat)
{
    struct Case
    {
        const char* login;
        const char* edited;  // "" for add mode
        QStringList levels;
        bool levelEnabled;
        // In add mode this is the first level offered, so admin starts at Administrator with 22
        // rows and adm1 at Operator with 14.
        QString currentLevel;
        bool nameEnabled;
        bool defaultEnabled;
        bool permissionsEditable;
        int rows;
    };
    const QString super = QStringLiteral("SuperUser");
    const QString adm = QStringLiteral("Administrator");
    const QString op = QStringLiteral("Operator");
    const Case cases[] = {
        {"admin", "", {adm, op}, true, adm, true, true, true, 22},
        {"admin", "admin", {super}, false, super, false, false, false, 24},
        {"admin", "adm1", {adm, op}, true, adm, true, true, true, 22},
        {"admin", "op1", {adm, op}, true, op, true, true, true, 14},
        {"adm1", "", {op}, false, op, true, true, true, 14},
        {"adm1", "adm1", {adm}, false, adm, false, false, false, 22},
        {"adm1", "op1", {op}, false, op, true, true, true, 14},
        {"op1", "op1", {op}, false, op, false, false, false, 14},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.login) + " edits " + (*c.edited ? c.edited : "a new user"));
        LoginAs(c.login);
        Open(c.edited);
        EXPECT_EQ(LevelItems(), c.levels);
        EXPECT_EQ(Form().pUserComboBox->isEnabled(), c.levelEnabled);
        EXPECT_EQ(Form().pUserComboBox->currentText(), c.currentLevel);
        EXPECT_EQ(Form().pUserName->isEnabled(), c.nameEnabled);
        EXPECT_TRUE(Form().pPassword->isEnabled());
        EXPECT_TRUE(Form().pVerifyPassword->isEnabled());
        EXPECT_EQ(Form().pDefaultBtn->isEnabled(), c.defaultEnabled);
        EXPECT_EQ(RowsCheckable(), c.permissionsEditable);
        EXPECT_EQ(Form().m_pLeftTreeView->header()->sectionsClickable(), c.permissionsEditable);
        EXPECT_EQ(m_pEditor->PermissionModel()->rowCount(), c.rows);
        // A modification has nothing to store until something differs from the user, while in add
        // mode the button is live at once and the input checks run on the click.
        EXPECT_EQ(Form().pSaveBtn->isEnabled(), *c.edited == '\0') << "Save starts enabled only in add mode";
        if (*c.edited != '\0')
        {
            EXPECT_EQ(Form().pUserName->text(), QString::fromLatin1(c.edited));
            EXPECT_EQ(Form().pPassword->echoMode(), QLineEdit::Password);
            EXPECT_EQ(Form().pPassword->contextMenuPolicy(), Qt::NoContextMenu);
            EXPECT_EQ(Form().pVerifyPassword->contextMenuPolicy(), Qt::NoContextMenu);
            EXPECT_TRUE(Form().pPassword->toolTip().isEmpty());
        }
        // The editor built for this login goes away before the next row logs in as someone else.
        m_pEditor.reset();
    }
}

// Each row fails at one check or passes them all. The empty password is also shorter than 6, yet
// it reports the empty text, which shows that check running first. "abcde" has 5 characters:
// refused for an Administrator, accepted for an Operator. Rows share one database, so new1 can be
// reused only because every row with it is refused, while new2 is really registered.
TEST_F(UserConfigTest, ChecksInOrder)
{
    struct Case
    {
        const char* name;
        const char* edited;  // "" for add mode
        QString level;
        QString userName;
        // In modify mode a null string leaves the field as the editor filled it. In add mode the
        // fields are always retyped, so null there means an empty entry.
        QString password;
        QString verify;
        QString tip;  // empty: the checks pass
        const char* focus;
    };
    const QString adm = QStringLiteral("Administrator");
    const QString op = QStringLiteral("Operator");
    const Case cases[] = {
        {"empty_name", "", adm, QString(), QStringLiteral("secret1"), QStringLiteral("secret1"),
         QStringLiteral("User name cannot be empty."), "pUserName"},
        {"blank_name", "", adm, QStringLiteral("   "), QStringLiteral("secret1"), QStringLiteral("secret1"),
         QStringLiteral("User name cannot be empty."), "pUserName"},
        {"duplicate_name", "", op, QStringLiteral("op2"), QStringLiteral("secret1"), QStringLiteral("secret1"),
         QStringLiteral("This user name already exist."), "pUserName"},
        {"empty_password", "", adm, QStringLiteral("new1"), QString(), QString(),
         QStringLiteral("Password cannot be empty."), "pPassword"},
        {"short_password_administrator", "", adm, QStringLiteral("new1"), QStringLiteral("abcde"),
         QStringLiteral("abcde"), QStringLiteral("The length of password cannot be less than 6."), "pPassword"},
        {"mismatch", "", adm, QStringLiteral("new1"), QStringLiteral("secret1"), QStringLiteral("secret2"),
         QStringLiteral("The password you typed do not match."), "pVerifyPassword"},
        {"short_password_operator", "", op, QStringLiteral("new2"), QStringLiteral("abcde"), QStringLiteral("abcde"),
         QString(), ""},
        {"rename_to_another_user", "op1", op, QStringLiteral("op2"), QString(), QString(),
         QStringLiteral("This user name already exist."), "pUserName"},
        {"short_password_administrator_modify", "adm1", adm, QString(), QStringLiteral("abcde"),
         QStringLiteral("abcde"), QStringLiteral("The length of password cannot be less than 6."), "pPassword"},
        {"own_name_passes_in_modify_mode", "op1", op, QString(), QStringLiteral("newpass"), QStringLiteral("newpass"),
         QString(), ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The passing modify row is judged by the notice, so one left by earlier activity must not
        // be taken for its result.
        HideNotice();
        CUserConfig& editor = Open(c.edited);
        // The level must be in the list, since findText gives -1 otherwise and clears the
        // selection. It is chosen before saving because the password length rule depends on it.
        // Modify rows name the level the user already has, so they change no level.
        Form().pUserComboBox->setCurrentIndex(Form().pUserComboBox->findText(c.level));
        if (!c.userName.isNull() || *c.edited == '\0')
        {
            Retype(Form().pUserName, c.userName);
        }
        if (!c.password.isNull() || *c.edited == '\0')
        {
            Retype(Form().pPassword, c.password);
            Retype(Form().pVerifyPassword, c.verify);
        }
        ClickSave();
        // Three outcomes are told apart: a refused input shows a tip and puts the focus on the
        // field at fault, a registration closes the dialog as accepted, and a modification reports
        // through the notice.
        if (!c.tip.isEmpty())
        {
            EXPECT_EQ(TipText(), c.tip);
            ASSERT_NE(editor.focusWidget(), nullptr);
            EXPECT_EQ(editor.focusWidget()->objectName(), QString::fromLatin1(c.focus));
            EXPECT_EQ(editor.result(), 0) << "the dialog stays open";
        }
        else if (*c.edited == '\0')
        {
            EXPECT_EQ(editor.result(), QDialog::Accepted);
            EXPECT_NE(User(c.userName.toStdString()), nullptr);
        }
        else
        {
            EXPECT_EQ(NoticeText(), QStringLiteral("Save succeed!"));
            EXPECT_EQ(User(c.edited)->GetPassword(), c.password.toStdString());
        }
        m_pEditor.reset();
    }
}

// Save compares the fields with the user's stored values instead of remembering that a key was
// pressed: "op1x" enables it and going back to "op1" disables it. Permissions work differently,
// since a level change sets a flag that only a successful save clears.
TEST_F(UserConfigTest, SaveFollowsChangesAndTheirRevert)
{
    CUserConfig& editor = Open("op1");
    QPushButton* save = Form().pSaveBtn;
    EXPECT_FALSE(save->isEnabled());
    Type(Form().pUserName, QStringLiteral("x"));
    EXPECT_TRUE(save->isEnabled());
    QTest::keyClick(Form().pUserName, Qt::Key_Backspace);
    EXPECT_FALSE(save->isEnabled());
    Type(Form().pUserName, QStringLiteral(" "));
    // "op1 " trims to "op1", which is the stored name, so there is nothing to save.
    EXPECT_FALSE(save->isEnabled()) << "the name is compared trimmed";
    QTest::keyClick(Form().pUserName, Qt::Key_Backspace);

    Type(Form().pPassword, QStringLiteral("9"));
    EXPECT_TRUE(save->isEnabled());
    QTest::keyClick(Form().pPassword, Qt::Key_Backspace);
    EXPECT_FALSE(save->isEnabled());

    // Return with Save disabled stores nothing.
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_TRUE(NoticeText().isEmpty());

    // A level change marks the permissions changed, so going back keeps Save enabled.
    Form().pUserComboBox->setCurrentIndex(0);
    EXPECT_TRUE(save->isEnabled());
    // Index 0 is Administrator and index 1 Operator, so the list grows from 14 rows to 22 and the
    // permissions are rebuilt along with the level.
    EXPECT_EQ(m_pEditor->PermissionModel()->rowCount(), 22);
    Form().pUserComboBox->setCurrentIndex(1);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(editor.IsPermissionChanged());
    // Two level changes so far and no log row: nothing reaches the log before the save.
    EXPECT_EQ(OperationRowsOfType(kModifyUserLog), 0);

    // Enter saves while Save is enabled; everything stored, Save is disabled again.
    QTest::keyClick(&editor, Qt::Key_Enter);
    EXPECT_EQ(NoticeText(), QStringLiteral("Save succeed!"));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(editor.IsPermissionChanged());
    EXPECT_EQ(OperationRowsOfType(kModifyUserLog), 1);
}

TEST_F(UserConfigTest, ChangingTheLevelToOperatorStoresNoPermissions)
{
    // The pointer is taken before the save and read after it, so the test depends on the manager
    // updating this same object instead of replacing it.
    Kestrel::CUser* adm1 = User("adm1");
    std::vector<Kestrel::tagPermissionWrap> stored;
    CUserConfig& editor = Open("adm1");
    Form().pUserComboBox->setCurrentIndex(Form().pUserComboBox->findText(QStringLiteral("Operator")));
    // The list has already switched to the Operator's 14 rows before the save. An Operator's
    // defaults grant nothing, hence the empty stored list below.
    EXPECT_EQ(editor.PermissionModel()->rowCount(), 14);
    ClickSave();
    EXPECT_EQ(NoticeText(), QStringLiteral("Save succeed!"));
    EXPECT_EQ(adm1->GetUserLevel(), tagUserData::Operator);
    adm1->GetAssignedPermises(stored);
    EXPECT_TRUE(stored.empty());
}

// Covers both kinds of permission. "Send Email" is type 200, granted as a whole under kPlainKey;
// "Preview" is type 1, granted per camera, so checking its row on the left grants every camera
// key.
TEST_F(UserConfigTest, PermissionChecksReachTheList)
{
    CUserConfig& editor = Open("op1");
    ToggleRow(QStringLiteral("Send Email"));
    EXPECT_TRUE(editor.PermissionModel()->HasPerType(static_cast<Kestrel::tagPermissionData::PermissionType>(200),
                                                     CUserPerModel::kPlainKey));
    EXPECT_TRUE(Form().pSaveBtn->isEnabled());
    ToggleRow(QStringLiteral("Preview"));
    EXPECT_EQ(editor.PermissionModel()->KeysOf(static_cast<Kestrel::tagPermissionData::PermissionType>(1)),
              qKestrel::AllCameraKeys());
    EXPECT_EQ(editor.TargetModel()->rowCount(), 1) << "the right tree shows the current type's cameras";
    // The right tree has a single top row whose children are the cameras; its check state sums up
    // theirs.
    QStandardItem* group = editor.TargetModel()->item(0);
    EXPECT_EQ(group->checkState(), Qt::Checked);

    // Unchecking the cameras one by one; the last one unchecks the type.
    for (int row = 0; row < group->rowCount(); ++row)
    {
        // Setting the state on the item makes the model announce the change, so the grants follow
        // without a simulated click.
        group->child(row)->setCheckState(Qt::Unchecked);
    }
    EXPECT_FALSE(editor.PermissionModel()->HasPerType(static_cast<Kestrel::tagPermissionData::PermissionType>(1),
                                                      CUserPerModel::kPlainKey));
    EXPECT_EQ(editor.PermissionModel()->findItems(QStringLiteral("Preview")).first()->checkState(), Qt::Unchecked);
    ClickSave();
    EXPECT_EQ(NoticeText(), QStringLiteral("Save succeed!"));
    // Asks the user manager's own object, not the editor's model, so it proves that the grant was
    // stored. s_uNoneParam is passed because this type has no camera.
    EXPECT_TRUE(User("op1")->VerifyPermis(200, Kestrel::CUser::s_uNoneParam));
}

TEST_F(UserConfigTest, TheAllHeaderGrantsEverythingAndDefaultFollowsTheLevel)
{
    const std::vector<unsigned> cameras = qKestrel::AllCameraKeys();
    // With a single camera, granting it would grant them all, and the group would be fully checked
    // instead of partially.
    ASSERT_GE(cameras.size(), 2U);
    // Must come before Open(), so that the editor starts with Preview granted on the first camera
    // only.
    ASSERT_TRUE(User("adm1")->SetPermis(1, cameras[0]));
    CUserConfig& editor = Open("adm1");
    const auto preview = static_cast<Kestrel::tagPermissionData::PermissionType>(1);
    ASSERT_EQ(editor.PermissionModel()->KeysOf(preview), std::vector<unsigned>{cameras[0]});
    ASSERT_EQ(editor.TargetModel()->item(0)->checkState(), Qt::PartiallyChecked);

    auto* header = qobject_cast<CHeaderView*>(Form().m_pLeftTreeView->header());
    ASSERT_NE(header, nullptr);
    // The rectangle is empty until the header has laid out its check box, and the centre of an
    // empty rectangle would send the click elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !header->CheckBoxRect().isEmpty(); }));
    // A header view is a scroll area, so the mouse event goes to its viewport and the position is
    // in viewport coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
    EXPECT_EQ(editor.PermissionModel()->KeysOf(preview), cameras) << "a type granted on some cameras gets all";
    // One entry for each of the Administrator's 22 rows, so the header reached the types that had
    // no grant before as well.
    EXPECT_EQ(editor.PermissionModel()->GetPermissions().size(), 22U);
    EXPECT_TRUE(Form().pSaveBtn->isEnabled());

    // Unchecking through the header drops every grant; Default brings the level's grants back.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
    EXPECT_TRUE(editor.PermissionModel()->GetPermissions().empty());
    QTest::mouseClick(Form().pDefaultBtn, Qt::LeftButton);
    EXPECT_EQ(editor.PermissionModel()->GetPermissions().size(), 22U);
    // Destroyed without saving, so the header and Default clicks leave adm1 as it was.
    m_pEditor.reset();

    CUserConfig& forOperator = Open("op1");
    ToggleRow(QStringLiteral("Send Email"));
    QTest::mouseClick(Form().pDefaultBtn, Qt::LeftButton);
    EXPECT_TRUE(forOperator.PermissionModel()->GetPermissions().empty()) << "an operator's defaults grant nothing";
    // Default removed the checked "Send Email" again, yet Save stays enabled: like a level change,
    // a permission edit is not compared with the starting state.
    EXPECT_TRUE(Form().pSaveBtn->isEnabled());
}

// The user types characters, while Login takes UTF-8 bytes. Both words have six Cyrillic letters,
// 12 bytes each. If the password were narrowed to a charset without these letters, both could
// collapse to the same six replacement characters and the wrong one would log in, so the wrong one
// is tried as well.
TEST_F(UserConfigTest, ANonAsciiPasswordTypedAtRegistrationLogsIn)
{
    CUserConfig& editor = Open("");
    Type(Form().pUserName, QStringLiteral("ivan"));
    Type(Form().pPassword, QStringLiteral("пароль"));
    Type(Form().pVerifyPassword, QStringLiteral("пароль"));
    QTest::keyClick(&editor, Qt::Key_Return);
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_FALSE(Users()->Login("ivan", QStringLiteral("секрет").toUtf8().toStdString()))
        << "another non-ASCII password of the same length";
    EXPECT_TRUE(Users()->Login("ivan", QStringLiteral("пароль").toUtf8().toStdString()));
}

// Cyrillic letters take two bytes in UTF-8 and the hyphen one, so the full text needs 25. The kept
// "пароль-п" is 12 + 1 + 2 = 15 bytes and one more letter would make 17, so the limit cuts between
// letters and never inside one.
TEST_F(UserConfigTest, TheByteLimitCountsBytes)
{
    Open("");
    Type(Form().pPassword, QStringLiteral("пароль-пароль"));
    EXPECT_LE(Form().pPassword->text().toUtf8().size(), CUserConfig::kTextByteLimit);
    EXPECT_EQ(Form().pPassword->text(), QStringLiteral("пароль-п"));
}

TEST_F(UserConfigTest, ARefusedPermissionWriteIsReportedAndKeepsSaveEnabled)
{
    CUserConfig& editor = Open("op1");
    ToggleRow(QStringLiteral("Send Email"));
    ASSERT_TRUE(Form().pSaveBtn->isEnabled());
    ASSERT_TRUE(
        Kestrel::CBaseProcess::Execute("CREATE TEMP TRIGGER RefusePermissions BEFORE INSERT ON "
                                       "TInfo_UserPermission BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ClickSave();
    EXPECT_NE(NoticeText(), QStringLiteral("Save succeed!"));
    // The failed save must leave the change pending, because the second click below repeats it
    // without any new edit.
    EXPECT_TRUE(Form().pSaveBtn->isEnabled());
    EXPECT_TRUE(editor.IsPermissionChanged());
    EXPECT_EQ(OperationRowsOfType(kModifyUserLog), 0);
    // The message is searched for with contains, so an event may carry further text around it.
    bool reported = false;
    for (const QString& text : m_events.Texts())
    {
        reported = reported || text.contains(QStringLiteral("Modify user permission failed!"));
    }
    EXPECT_TRUE(reported);

    // With the obstacle gone, the same editor saves the same pending change, and the log gets its
    // first row only now.
    Kestrel::CBaseProcess::Execute("DROP TRIGGER RefusePermissions");
    ClickSave();
    EXPECT_EQ(NoticeText(), QStringLiteral("Save succeed!"));
    EXPECT_FALSE(Form().pSaveBtn->isEnabled());
    EXPECT_EQ(OperationRowsOfType(kModifyUserLog), 1);
    EXPECT_TRUE(User("op1")->VerifyPermis(200, Kestrel::CUser::s_uNoneParam));
}

// Takes every error raised while it is registered, as the application's sink does.
class CTakingSink : public Kestrel::CErrorImpl
{
public:
    // The manager is handed a pointer to an object on the test's stack, so the destructor must
    // take it out again before the object disappears.
    CTakingSink() { Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~CTakingSink() { Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    bool Receive(const Kestrel::CError*) override
    {
        ++m_nTaken;
        return true;
    }
    int m_nTaken = 0;
};

// A registration the user manager refuses (here the database) closes the editor as rejected, so
// the page writes no "Add User", and says so at the bottom right and in the event list.
TEST_F(UserConfigTest, ARefusedRegistrationRejectsTheEditorAndIsReported)
{
    CUserConfig& editor = Open("");
    Type(Form().pUserName, QStringLiteral("adm3"));
    Type(Form().pPassword, QStringLiteral("secret1"));
    Type(Form().pVerifyPassword, QStringLiteral("secret1"));
    ASSERT_TRUE(
        Kestrel::CBaseProcess::Execute("CREATE TEMP TRIGGER RefusePermissions BEFORE INSERT ON TInfo_User "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Registered after the setup, so it counts only what the save raises. It leaves scope before
    // TearDown runs.
    CTakingSink sink;
    ClickSave();
    EXPECT_EQ(sink.m_nTaken, 1);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    // Rejected is 0, which is also the result of a dialog that was never closed, so it is the
    // hidden window that shows the editor has closed.
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(User("adm3"), nullptr);
    EXPECT_EQ(NoticeText(), QStringLiteral("Register failed!"));
    const std::vector<QString> events = m_events.Texts();
    // Compares whole texts and wants exactly one, so a refusal reported twice would fail.
    EXPECT_EQ(std::count(events.begin(), events.end(), QStringLiteral("Register failed!")), 1);
}

// The user row goes in and only the permission rows are refused, so the editor still closes as
// accepted. The level stays at the preselected Administrator on purpose of the check: an
// Operator's defaults grant nothing, so there would be no insert for the trigger to refuse.
TEST_F(UserConfigTest, ARegisteredUserWhosePermissionsAreRefusedIsReported)
{
    CUserConfig& editor = Open("");
    Type(Form().pUserName, QStringLiteral("adm3"));
    Type(Form().pPassword, QStringLiteral("secret1"));
    Type(Form().pVerifyPassword, QStringLiteral("secret1"));
    ASSERT_TRUE(
        Kestrel::CBaseProcess::Execute("CREATE TEMP TRIGGER RefusePermissions BEFORE INSERT ON "
                                       "TInfo_UserPermission BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ClickSave();
    EXPECT_EQ(editor.result(), QDialog::Accepted) << "the user exists";
    EXPECT_NE(User("adm3"), nullptr);
    bool reported = false;
    for (const QString& text : m_events.Texts())
    {
        reported = reported || text.contains(QStringLiteral("Add user permission failed!"));
    }
    EXPECT_TRUE(reported);
}
}  // namespace
}  // namespace UserTest
