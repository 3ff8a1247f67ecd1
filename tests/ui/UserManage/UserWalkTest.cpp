// A walk on the real main window: the super user opens Tools > User Management, adds an operator by
// keyboard and switches to him through the switch-user dialog; the operator then sees his own row
// only and may change nothing but his password.

#include <QApplication>
#include <QListWidget>
#include <QStandardItem>
#include <QTest>

#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "ControlPanelFrame.h"
#include "MainWindow.h"
#include "PageShell.h"
#include "PageShellFactory.h"
#include "Singleton.h"
#include "TableView.h"
#include "UiSingleton.h"
#include "UserConfig.h"
#include "UserLoginDialog.h"
#include "UserManagement.h"
#include "UserMgr.h"
#include "UserPerModel.h"
#include "UserTestSupport.h"
#include "ViewStoregeManager.h"
#include "WindowTitle.h"

namespace UserTest {
namespace {
class UserWalkTest : public UserFixtureNoDevices
{
protected:
    void SetUp() override
    {
        UserFixtureNoDevices::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        QApplication::setQuitOnLastWindowClosed(false);
        CMainWindow::SetGuideOpener([](QWidget*) { return 0; });
        CWindowTitle::SetLoginDialogRunner(&RunUserLoginDialog);
        CViewStoregeManager::Install();
        qKestrel::SetPageShellFactory(&m_factory);
        CViewStoregeManager::SetPageMaker(1, [] { return new CControlPanelFrame(); });
        RegisterUserManagementPage();
    }

    void TearDown() override
    {
        delete m_pWindow.data();
        CViewStoregeManager::Instance()->Clear();
        CViewStoregeManager::SetPageMaker(1, {});
        CViewStoregeManager::SetPageMaker(CUserManagement::kPageType, {});
        CMainWindow::SetGuideOpener({});
        CWindowTitle::SetLoginDialogRunner({});
        CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
        qKestrel::SetPageStore(nullptr);
        qKestrel::SetLiveViewHost(nullptr);
        qKestrel::SetPageShellFactory(nullptr);
        UserFixtureNoDevices::TearDown();
    }

    CWindowTitle* MainTitle() const { return m_pWindow->findChild<CWindowTitle*>(); }

    int VisibleRows(CUserManagement* page) const
    {
        CTableView* view = page->Form().m_pUserTreeView;
        int rows = 0;
        for (int row = 0; row < view->model()->rowCount(); ++row)
        {
            rows += view->isRowHidden(row, QModelIndex()) ? 0 : 1;
        }
        return rows;
    }

    CPageShellFactory m_factory;
    QPointer<CMainWindow> m_pWindow;
};

TEST_F(UserWalkTest, SuperUserAddsAnOperatorWhoThenSeesOnlyHimself)
{
    m_pWindow = new CMainWindow();
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.data()));
    CWindowTitle* title = MainTitle();
    ASSERT_NE(title, nullptr);

    title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_USER_MANAGEMENT));
    auto* page = qobject_cast<CUserManagement*>(CViewStoregeManager::Instance()->GetViewByType(8));
    ASSERT_NE(page, nullptr) << "the registry builds the user list page";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    EXPECT_EQ(VisibleRows(page), 1);

    {
        ModalAnswer answer([](QWidget* modal) {
            auto* editor = qobject_cast<CUserConfig*>(modal);
            ASSERT_NE(editor, nullptr);
            const auto& form = editor->Form();
            form.pUserComboBox->setFocus();
            QTest::keyClick(form.pUserComboBox, Qt::Key_Down);
            EXPECT_EQ(form.pUserComboBox->currentText(), QStringLiteral("Operator"));
            Type(form.pUserName, QStringLiteral("op1"));
            Type(form.pPassword, QStringLiteral("op1pw"));
            Type(form.pVerifyPassword, QStringLiteral("op1pw"));
            QTest::keyClick(form.pVerifyPassword, Qt::Key_Return);
        });
        page->Form().pAddBtn->setFocus();
        QTest::keyClick(page->Form().pAddBtn, Qt::Key_Space);
        ASSERT_TRUE(answer.Answered());
    }
    Kestrel::CUser* op1 = User("op1");
    ASSERT_NE(op1, nullptr);
    EXPECT_EQ(op1->GetUserLevel(), Kestrel::tagUserData::Operator);
    EXPECT_EQ(VisibleRows(page), 2);
    EXPECT_EQ(OperationRowsOfType(1900), 1);

    {
        ModalAnswer answer([](QWidget* modal) {
            auto* login = qobject_cast<CUserLoginDialog*>(modal);
            ASSERT_NE(login, nullptr);
            login->Form().pUserComboBox->setEditText(QString());
            Type(login->Form().pUserComboBox, QStringLiteral("op1"));
            Type(login->Form().pPassword, QStringLiteral("op1pw"));
            QTest::keyClick(login->Form().pPassword, Qt::Key_Return);
        });
        title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_SWITCH_USER));
        ASSERT_TRUE(answer.Answered());
    }
    Kestrel::tagUserData current;
    ASSERT_TRUE(Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(current));
    EXPECT_STREQ(current.Name, "op1");

    const QImage shot = page->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(VisibleRows(page), 1) << "the page was set up again for the operator";
    EXPECT_EQ(page->Form().m_pUserTreeView->currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("op1"));
    EXPECT_FALSE(page->Form().pAddBtn->isEnabled());
    EXPECT_FALSE(page->Form().pRemoveBtn->isEnabled());
    ASSERT_TRUE(page->Form().pModifyBtn->isEnabled());

    {
        ModalAnswer answer([](QWidget* modal) {
            auto* editor = qobject_cast<CUserConfig*>(modal);
            ASSERT_NE(editor, nullptr);
            const auto& form = editor->Form();
            EXPECT_EQ(editor->GetTitle(), QStringLiteral("Modify User"));
            EXPECT_EQ(form.pUserName->text(), QStringLiteral("op1"));
            EXPECT_FALSE(form.pUserComboBox->isEnabled());
            EXPECT_FALSE(form.pUserName->isEnabled());
            EXPECT_FALSE(form.pDefaultBtn->isEnabled());
            EXPECT_TRUE(form.pPassword->isEnabled());
            EXPECT_TRUE(form.pVerifyPassword->isEnabled());
            const CUserPerModel* rights = editor->PermissionModel();
            for (int row = 0; row < rights->rowCount(); ++row)
            {
                EXPECT_FALSE(rights->item(row)->isCheckable());
            }
            editor->reject();
        });
        QTest::mouseClick(page->Form().pModifyBtn, Qt::LeftButton);
        ASSERT_TRUE(answer.Answered());
    }
}
TEST_F(UserWalkTest, TheControlPanelEntryOpensThePage)
{
    m_pWindow = new CMainWindow();
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.data()));
    auto* panel = qobject_cast<CControlPanelFrame*>(CViewStoregeManager::Instance()->GetViewByType(1));
    ASSERT_NE(panel, nullptr) << "the first start shows the control panel";
    QListWidget* list = nullptr;
    QListWidgetItem* entry = nullptr;
    for (QListWidget* candidate : panel->findChildren<QListWidget*>())
    {
        for (int i = 0; i < candidate->count() && entry == nullptr; ++i)
        {
            if (candidate->item(i)->data(Qt::UserRole).toInt() == CUserManagement::kPageType)
            {
                list = candidate;
                entry = candidate->item(i);
            }
        }
    }
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(entry).center());
    auto* page = qobject_cast<CUserManagement*>(CViewStoregeManager::Instance()->GetViewByType(8));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
}
}  // namespace
}  // namespace UserTest
