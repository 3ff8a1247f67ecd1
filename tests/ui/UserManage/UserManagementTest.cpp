// The user list page on the real user manager: rows and buttons per level, the user limit, Remove
// bottom-up with its log rows, the rule of who may act on whom applied to every selected row, and
// the editor opened by Add, Modify and a double click.

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTest>

#include "BaseDialog.h"
#include "ModelManager.h"
#include "PushButton.h"
#include "Singleton.h"
#include "TableView.h"
#include "UserConfig.h"
#include "UserManagement.h"
#include "UserMgr.h"
#include "UserModel.h"
#include "UserTestSupport.h"
#include "UserTexts.h"
#include "WarningDlg.h"

using Kestrel::tagUserData;

namespace UserTest {
namespace {
// Compared with the LogType of the operation log rows by OperationRowsOfType, so both numbers must
// be the ones written when a user is added or deleted.
constexpr int kAddUserLog = 1900;
constexpr int kDeleteUserLog = 1901;

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

// Enabled states of the three buttons as one value, so that a case compares them in a single
// check. The order add, modify, remove is the order of every brace list below and of State().
struct Buttons
{
    bool add;
    bool modify;
    bool remove;
    bool operator==(const Buttons& other) const
    {
        return add == other.add && modify == other.modify && remove == other.remove;
    }
};

class UserManagementTest : public UserFixtureNoDevices
{
protected:
    // The page goes first: the base class clears the shared models its view shows and then expects
    // that no window is left.
    void TearDown() override
    {
        m_pPage.reset();
        UserFixtureNoDevices::TearDown();
    }

    // Takes pairs of name and level, and gives each user the default password of AddUser. A
    // refused user ends this helper only; the calling test goes on with the failure recorded.
    void AddUsers(const std::vector<std::pair<std::string, int>>& users)
    {
        for (const auto& user : users)
        {
            ASSERT_NE(AddUser(user.first, user.second), nullptr) << user.first;
        }
    }

    // The page over the shared user model, reloaded for the user logged in now.
    CUserManagement& OpenPage()
    {
        // Index 5 has to yield a UserModel, since the cast gives null for any other type. The
        // reload comes before the page is built, so the page starts from the rows of the present
        // login.
        qobject_cast<UserModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(5))->Reload();
        m_pPage = std::make_unique<CUserManagement>();
        m_pPage->resize(1024, 640);
        m_pPage->show();
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The wait matters for ClickRow, which needs a window on screen with its
        // rows laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pPage.get()));
        return *m_pPage;
    }

    CTableView* View() const { return m_pPage->Form().m_pUserTreeView; }
    QAbstractItemModel* Model() const { return View()->model(); }

    // The model may hold rows that the view hides from the user logged in, so the hidden state is
    // asked of the view, row by row. The names come in row order.
    QStringList VisibleNames() const
    {
        QStringList names;
        for (int row = 0; row < Model()->rowCount(); ++row)
        {
            if (!View()->isRowHidden(row, QModelIndex()))
            {
                names << Model()->index(row, UserModel::COLUMN_NAME).data().toString();
            }
        }
        return names;
    }

    // Works from whichever column is current. Without a current row the index is invalid and the
    // name comes out empty.
    QString CurrentName() const { return View()->currentIndex().siblingAtColumn(1).data().toString(); }

    // Row number in the model, where hidden rows count too. An unknown name gives -1, which makes
    // an invalid index, so ClickRow stops at its check of the cell.
    int RowOf(const QString& name) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row)
        {
            if (Model()->index(row, UserModel::COLUMN_NAME).data().toString() == name)
            {
                return row;
            }
        }
        return -1;
    }

    // A click on the row's name cell, with the modifier.
    void ClickRow(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // visualRect answers in coordinates of the viewport, so the click has to go to the
        // viewport and not to the view itself.
        const QRect cell = View()->visualRect(Model()->index(RowOf(name), UserModel::COLUMN_NAME));
        ASSERT_TRUE(cell.isValid()) << name.toStdString();
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    Buttons State() const
    {
        return {m_pPage->Form().pAddBtn->isEnabled(), m_pPage->Form().pModifyBtn->isEnabled(),
                m_pPage->Form().pRemoveBtn->isEnabled()};
    }

    std::unique_ptr<CUserManagement> m_pPage;
};

// Press, release, press with the double click, release: what the window system delivers.
void DoubleClick(QWidget* widget, const QPoint& pos)
{
    // The first full click makes the row current before the double click arrives.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, pos);
    QMouseEvent twice(QEvent::MouseButtonDblClick, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once. If the double click opens a modal dialog, this call returns only
    // after the dialog has closed, and the release below follows then.
    QApplication::sendEvent(widget, &twice);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// gtest finds this by the type's namespace and prints the three states by name when a comparison
// of Buttons fails.
void PrintTo(const Buttons& b, std::ostream* os)
{
    *os << "add " << b.add << " modify " << b.modify << " remove " << b.remove;
}

// Of the five users the super user sees all, an administrator sees itself and the operators, and
// an operator sees only itself. At the start the user's own row is current.
TEST_F(UserManagementTest, RowsAndButtonsPerLevel)
{
    AddUsers({{"adm1", 1}, {"op1", 2}, {"adm2", 1}, {"op2", 2}});
    struct Case
    {
        const char* login;
        QStringList visible;
        const char* current;
        Buttons atStart;
        const char* select;  // a further click
        Buttons afterSelect;
    };
    // Take adm1: admin and adm2 stay out of its list. Its own row is current at first, so Remove
    // is off; the click on op2 switches it on. For op1 the click lands on its own row again and
    // changes nothing.
    const Case cases[] = {
        {"admin", {"admin", "adm1", "op1", "adm2", "op2"}, "admin", {true, true, false}, "op1", {true, true, true}},
        {"adm1", {"adm1", "op1", "op2"}, "adm1", {true, true, false}, "op2", {true, true, true}},
        {"op1", {"op1"}, "op1", {false, true, false}, "op1", {false, true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.login);
        LoginAs(c.login);
        OpenPage();
        EXPECT_EQ(VisibleNames(), c.visible);
        EXPECT_EQ(CurrentName(), QString::fromLatin1(c.current));
        EXPECT_EQ(State(), c.atStart);
        ClickRow(QString::fromLatin1(c.select));
        EXPECT_EQ(State(), c.afterSelect);
        // The old page has to go before the next login. Otherwise it would still be alive during
        // the reload and while the next page is built, as the pointer is replaced only after that.
        m_pPage.reset();
    }
}

// Modify needs exactly one selected row, while Remove needs every selected row to be removable.
// Adding the own row "admin" to two operators therefore switches Remove off for the whole
// selection.
TEST_F(UserManagementTest, TwoSelectedEnableRemoveNotModifyAndTheOwnRowDisablesRemove)
{
    AddUsers({{"op1", 2}, {"op2", 2}});
    OpenPage();
    ClickRow(QStringLiteral("op1"));
    ClickRow(QStringLiteral("op2"), Qt::ControlModifier);
    // The extra parentheses keep the commas of the brace list from splitting the macro's
    // arguments.
    EXPECT_EQ(State(), (Buttons{true, false, true}));
    ClickRow(QStringLiteral("admin"), Qt::ControlModifier);
    EXPECT_EQ(State(), (Buttons{true, false, false}));
}

TEST_F(UserManagementTest, AddIsDisabledFromFiftyOneUsers)
{
    // 51 operators and the super user make the 52 users counted below.
    for (int i = 1; i <= 51; ++i)
    {
        ASSERT_NE(AddUser("user" + std::to_string(i), tagUserData::Operator), nullptr) << i;
    }
    std::vector<Kestrel::CUser*> all;
    Users()->GetAllUsers(all);
    ASSERT_EQ(all.size(), 52U);
    OpenPage();
    EXPECT_FALSE(m_pPage->Form().pAddBtn->isEnabled()) << "at set-up";
    ClickRow(QStringLiteral("user7"));
    EXPECT_FALSE(m_pPage->Form().pAddBtn->isEnabled()) << "at a change of the selection";
    // A third moment at which the button could come on again: InitFrame called on a page already
    // in use.
    m_pPage->InitFrame();
    EXPECT_FALSE(m_pPage->Form().pAddBtn->isEnabled());
}

TEST_F(UserManagementTest, RemovingThreeUsersWorksBottomUpAndLeavesRowTwoCurrent)
{
    AddUsers({{"op1", 2}, {"op2", 2}, {"op3", 2}, {"op4", 2}});
    OpenPage();
    // The provider answers in place of the warning dialog, so no window waits for a click. It must
    // be set before Remove is pressed; 1 stands for yes, and the 0 returned in the cancelling test
    // for no. TearDown takes the provider away again.
    CWarningDlg::SetAnswerProvider([](const QString& title, const QString& text, bool question) {
        EXPECT_EQ(title, QStringLiteral("Delete User"));
        EXPECT_EQ(text, QStringLiteral("Are you sure you want to delete selected user?"));
        EXPECT_TRUE(question);
        return 1;
    });
    // Removing a row moves up all rows below it, so row numbers collected beforehand stay right
    // only if the lowest row goes first: op4, then op2, then op1. The gap at op3 would show a
    // wrong order by a wrong survivor.
    ClickRow(QStringLiteral("op1"));
    ClickRow(QStringLiteral("op2"), Qt::ControlModifier);
    ClickRow(QStringLiteral("op4"), Qt::ControlModifier);
    QTest::mouseClick(m_pPage->Form().pRemoveBtn, Qt::LeftButton);
    EXPECT_EQ(VisibleNames(), (QStringList{"admin", "op3"}));
    EXPECT_EQ(OperationRowsOfType(kDeleteUserLog), 3);
    // A row number of the model, in which hidden rows count too, so it is not a position in
    // VisibleNames().
    EXPECT_EQ(View()->currentIndex().row(), 2);
    EXPECT_EQ(Users()->FindUserByName("op2"), nullptr);
}

TEST_F(UserManagementTest, RemovingTheUserBelowTheSuperUserKeepsTheRowNumber)
{
    AddUsers({{"op1", 2}, {"op2", 2}});
    OpenPage();
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    ClickRow(QStringLiteral("op1"));
    // Read before the removal: once op1 is gone, op2 moves up into its row, and the same number
    // then stands for op2.
    const int row = View()->currentIndex().row();
    QTest::mouseClick(m_pPage->Form().pRemoveBtn, Qt::LeftButton);
    EXPECT_EQ(View()->currentIndex().row(), row);
    EXPECT_EQ(CurrentName(), QStringLiteral("op2"));
}

TEST_F(UserManagementTest, CancellingTheQuestionChangesNothing)
{
    AddUsers({{"op1", 2}});
    OpenPage();
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    ClickRow(QStringLiteral("op1"));
    QTest::mouseClick(m_pPage->Form().pRemoveBtn, Qt::LeftButton);
    EXPECT_NE(Users()->FindUserByName("op1"), nullptr);
    EXPECT_EQ(OperationRowsOfType(kDeleteUserLog), 0);
}

// adm1 selects everything, yet only the operators may go. The super user is above it, adm2 is its
// equal and adm1 is itself, which leaves op1 and op2 and so two log rows.
TEST_F(UserManagementTest, ASelectionReachingHiddenRowsRemovesOperatorsOnly)
{
    AddUsers({{"adm1", 1}, {"adm2", 1}, {"op1", 2}, {"op2", 2}});
    LoginAs("adm1");
    OpenPage();
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    const QModelIndex first = Model()->index(0, 0);
    const QModelIndex last = Model()->index(Model()->rowCount() - 1, Model()->columnCount() - 1);
    // The range is set in the selection model from the first cell to the last, because a click
    // can't reach a row that the view hides.
    View()->selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    // The slot is called directly: the selection holds the user's own row, which disables the
    // button, and a disabled button ignores a mouse click. The rule must therefore hold inside the
    // slot as well.
    m_pPage->on_pRemoveBtn_clicked();
    EXPECT_NE(Users()->FindUserByName("admin"), nullptr);
    EXPECT_NE(Users()->FindUserByName("adm1"), nullptr);
    EXPECT_NE(Users()->FindUserByName("adm2"), nullptr) << "another administrator, hidden from this one";
    EXPECT_EQ(Users()->FindUserByName("op1"), nullptr);
    EXPECT_EQ(Users()->FindUserByName("op2"), nullptr);
    EXPECT_EQ(OperationRowsOfType(kDeleteUserLog), 2);
}

// Nobody may remove themselves, but everyone may modify themselves. Any other target must be of a
// lower level, which means a higher number, and an operator may act on no one else.
TEST_F(UserManagementTest, WhoMayActOnWhom)
{
    // The rule functions take the target's level as its displayed text, so the numbers of the
    // table are converted first.
    auto level = [](int l) { return UserLevelToString(static_cast<tagUserData::UserLevel>(l)); };
    struct Case
    {
        int login;
        const char* target;
        int targetLevel;
        bool modify;
        bool remove;
    };
    // The name decides who is "self": level 1 on "self" may modify, while level 1 on "adm" may
    // not, although the levels are equal.
    const Case cases[] = {
        {0, "self", 0, true, false},   {0, "op", 2, true, true},      {0, "adm", 1, true, true},
        {1, "self", 1, true, false},   {1, "op", 2, true, true},      {1, "adm", 1, false, false},
        {1, "super", 0, false, false}, {2, "self", 2, true, false},   {2, "op", 2, false, false},
        {2, "adm", 1, false, false},   {2, "super", 0, false, false},
    };
    for (const Case& c : cases)
    {
        tagUserData current;
        current.Type = static_cast<tagUserData::UserLevel>(c.login);
        std::snprintf(current.Name, sizeof(current.Name), "%s", "self");
        SCOPED_TRACE(std::to_string(c.login) + " on " + c.target);
        EXPECT_EQ(CUserManagement::MayModify(current, QString::fromLatin1(c.target), level(c.targetLevel)), c.modify);
        EXPECT_EQ(CUserManagement::MayRemove(current, QString::fromLatin1(c.target), level(c.targetLevel)), c.remove);
    }
}

TEST_F(UserManagementTest, AddAndModifyOpenTheEditor)
{
    AddUsers({{"op1", 2}});
    OpenPage();
    QString title;
    {
        // Must exist before the click, because the click opens a modal editor and returns only
        // when that has closed. The title is copied out here, while the editor is certain to be
        // alive.
        ModalAnswer answer([&](QWidget* modal) {
            auto* editor = qobject_cast<CUserConfig*>(modal);
            ASSERT_NE(editor, nullptr);
            title = editor->GetTitle();
            Type(editor->Form().pUserName, QStringLiteral("op9"));
            Type(editor->Form().pPassword, QStringLiteral("pw"));
            Type(editor->Form().pVerifyPassword, QStringLiteral("pw"));
            editor->Form().pUserComboBox->setCurrentIndex(1);
            QTest::mouseClick(editor->Form().pSaveBtn, Qt::LeftButton);
        });
        QTest::mouseClick(m_pPage->Form().pAddBtn, Qt::LeftButton);
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(title, QStringLiteral("Add User"));
    EXPECT_EQ(CurrentName(), QStringLiteral("op9")) << "the new last row";
    EXPECT_EQ(OperationRowsOfType(kAddUserLog), 1);

    {
        ModalAnswer answer([&](QWidget* modal) {
            auto* editor = qobject_cast<CUserConfig*>(modal);
            ASSERT_NE(editor, nullptr);
            title = editor->GetTitle();
            EXPECT_EQ(editor->Form().pUserName->text(), QStringLiteral("op1"));
            // Closes the editor without saving, which lets the double click below return.
            editor->reject();
        });
        // The cell is in column 2 and op9 is the current row at this point, so the editor shows
        // op1 only if it goes by the row that was double-clicked.
        const QRect cell = View()->visualRect(Model()->index(RowOf(QStringLiteral("op1")), 2));
        ASSERT_TRUE(cell.isValid());
        DoubleClick(View()->viewport(), cell.center());
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(title, QStringLiteral("Modify User"));
}
}  // namespace
}  // namespace UserTest
