// Stage 11: User Management and Switch User.

#include <QMetaObject>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include "AllPagesWalk.h"
#include "CurrentUser.h"
#include "BaseFrame.h"
#include "DeviceSetalarm.h"
#include "PageShell.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "SystemOptionWidget.h"
#include "TableView.h"
#include "UserConfig.h"
#include "UserLoginDialog.h"
#include "UserManagement.h"
#include "UserMgr.h"
#include "WalkQuestion.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// Queues the steps that add an operator, switch to that login, check what its rights leave on the
// user page, in System Option and in the arming dialog, and switch back to the super user. Small
// helpers read the user page, the user manager and the login dialog, and the step conditions
// combine them. The number of visible user rows carries much of the proof: 1 at first, 2 after the
// operator is added, 1 as the operator sees it, and 2 again at the end.
const QString kStopQuestion = QStringLiteral("There is some camera at preview or playback, do you want to stop it.");

// Null when there is no such page or it has another type, because dynamic_cast passes null
// through.
CUserManagement* UserPage()
{
    return dynamic_cast<CUserManagement*>(Page(CUserManagement::kPageType));
}

// Also demands that no modal window is open, so a step waiting on this waits for the editor or
// login dialog to go away as well.
bool UserPageShown()
{
    return VisibleActiveModal() == nullptr && UserPage() != nullptr && UserPage()->isVisible();
}

// Counts the rows that are not hidden: a model of two rows with one hidden gives 1, and a view
// without a model gives 0. The page itself must exist, so conditions call UserPageShown first.
int VisibleUserRows()
{
    CTableView* view = UserPage()->Form().m_pUserTreeView;
    int rows = 0;
    for (int row = 0; view->model() != nullptr && row < view->model()->rowCount(); ++row)
    {
        rows += view->isRowHidden(row, QModelIndex()) ? 0 : 1;
    }
    return rows;
}

// Looks the user up in the manager by exact name, after converting from the local 8-bit encoding.
// The pointer is one the manager listed; callers just read it and do not delete it.
const Kestrel::CUser* NamedUser(const QString& name)
{
    std::vector<Kestrel::CUser*> users;
    Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetAllUsers(users);
    for (const Kestrel::CUser* user : users)
    {
        if (QString::fromLocal8Bit(user->GetName().c_str()) == name)
        {
            return user;
        }
    }
    return nullptr;
}

// The counterpart of the lock screen's lookup: a login dialog opened for another purpose gives
// null.
CUserLoginDialog* SwitchDialog()
{
    CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
    return dialog != nullptr && dialog->GetLoginType() == CUserLoginDialog::LOGIN_SWITCH ? dialog : nullptr;
}

// Switch User as a user picks it; a page still playing asks to stop first, and the user agrees.
void SwitchUser(CWalk& walk)
{
    // The answer has to be registered before the menu command is posted, or the question could
    // come up with nobody to answer it. One blocking page is enough, so the loop stops there and
    // registers a single answer; if no page blocks, none is registered.
    if (qKestrel::IPageStore* store = qKestrel::GetPageStore())
    {
        for (CBaseFrame* page : store->GetAllViews())
        {
            if (!page->IsEnableSwitch())
            {
                AnswerQuestionOnce(walk, kStopQuestion);
                break;
            }
        }
    }
    PostTitleMenu(CWindowTitle::MENU_SWITCH_USER);
}

// The rows of the arming dialog's DVR tab whose box the current user may tick.
int TickableDvrRows(const CDeviceSetalarm* dialog)
{
    int rows = 0;
    const QStandardItemModel* model = dialog->GetDVRModel();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QStandardItem* name = model->item(row, 0);
        // The box must be both checkable and enabled; a box shown greyed out does not count.
        rows += name->isCheckable() && name->isEnabled() ? 1 : 0;
    }
    return rows;
}
}  // namespace

// Needs the super user logged in and no other user listed, since the first check of the page
// expects a single row.
void AddUserStage(Context& context)
{
    CWalk& walk = context.walk;
    const QString name = context.operatorUser;
    const QString password = context.operatorPassword;
    // Tools, User Management: the operator added with the operator level's rights.
    walk.Add({"no modal window before User Management",
              [] { return VisibleActiveModal() == nullptr; },
              [] { PostTitleMenu(CWindowTitle::MENU_USER_MANAGEMENT); },
              QString(),
              {},
              {}});
    walk.Add({"the user page with the super user alone",
              [] { return UserPageShown() && VisibleUserRows() == 1; },
              [] { PostClick(UserPage()->Form().pAddBtn); },
              context.Shot(11, QStringLiteral("users")),
              {},
              {}});
    walk.Add({"the user editor",
              [] { return ActiveModal<CUserConfig>() != nullptr; },
              [name, password] {
                  const auto& form = ActiveModal<CUserConfig>()->Form();
                  // One Down press moves the level box to its next entry. The following step
                  // checks that this reads "Operator" before it saves, so a changed order of
                  // levels stops the walk there.
                  form.pUserComboBox->setFocus();
                  QTest::keyClick(form.pUserComboBox, Qt::Key_Down);
                  TypeInto(form.pUserName, name);
                  TypeInto(form.pPassword, password);
                  TypeInto(form.pVerifyPassword, password);
              },
              QString(),
              {"CUserConfig"},
              {}});
    walk.Add({"the operator level and the login typed",
              [] {
                  const auto& form = ActiveModal<CUserConfig>()->Form();
                  return form.pUserComboBox->currentText() == QLatin1String("Operator") && form.pSaveBtn->isEnabled();
              },
              [] { PostClick(ActiveModal<CUserConfig>()->Form().pSaveBtn); },
              context.Shot(11, QStringLiteral("operator-typed")),
              {"CUserConfig"},
              {}});
    walk.Add({"the operator listed",
              [name] {
                  // The new row in the view is not enough: the manager must also know the name and
                  // hold it at operator level.
                  const Kestrel::CUser* user = NamedUser(name);
                  return UserPageShown() && VisibleUserRows() == 2 && user != nullptr &&
                         user->GetUserLevel() == Kestrel::tagUserData::Operator;
              },
              [&walk] { SwitchUser(walk); },
              context.Shot(11, QStringLiteral("operator-added")),
              {"CUserConfig"},
              {}});
    // System, Switch User to the operator.
    walk.Add({"the switch user dialog",
              [] { return SwitchDialog() != nullptr; },
              [name, password] { KestrelAppTest::LoginThroughDialog(SwitchDialog(), name, password); },
              QString(),
              {"CUserLoginDialog"},
              {}});
    // What the operator's rights leave: his own row with Modify only, ...
    walk.Add({"the operator's user page with his own row",
              [name] {
                  // The current user's name is compared first, so the page is not judged while the
                  // super user is still logged in.
                  return CurrentUserName() == name && UserPageShown() && VisibleUserRows() == 1 &&
                         UserPage()->Form().pModifyBtn->isEnabled();
              },
              [&walk] {
                  // ... no Add or Remove, ...
                  const auto& users = UserPage()->Form();
                  // A right that should be missing fails the walk at once, and the return keeps
                  // System Option from being opened.
                  if (users.pAddBtn->isEnabled() || users.pRemoveBtn->isEnabled())
                  {
                      walk.Fail(QStringLiteral("the operator may add or remove users"));
                      return;
                  }
                  PostTitleMenu(CWindowTitle::MENU_SYSTEM_OPTION);
              },
              context.Shot(11, QStringLiteral("operator-users")),
              {"CUserLoginDialog"},
              // The camera settings view that Camera Config left open refuses the operator.
              {QStringLiteral("* No camera configure privilege.")}});
    walk.Add({"System Option for the operator",
              [] { return ActiveModal<CSystemOptionWidget>() != nullptr; },
              [&walk] {
                  // ... the local settings shown but not changeable, ...
                  const auto& form = ActiveModal<CSystemOptionWidget>()->Form();
                  // The current page as a whole must be disabled; its single controls are not
                  // looked at.
                  if (form.m_pStackedWidget->currentWidget()->isEnabled())
                  {
                      walk.Fail(QStringLiteral("the operator may change the local settings"));
                      return;
                  }
                  // Queued, so the action returns to the event loop before the dialog handles its
                  // own closing.
                  QMetaObject::invokeMethod(ActiveModal<CSystemOptionWidget>(), "OnClose", Qt::QueuedConnection);
              },
              context.Shot(11, QStringLiteral("operator-options")),
              {"CSystemOptionWidget"},
              {}});
    walk.Add({"System Option closed",
              [] { return VisibleActiveModal() == nullptr; },
              [] { PostTitleMenu(CWindowTitle::MENU_DEVICE_SETALARM); },
              QString(),
              {"CSystemOptionWidget"},
              {}});
    // ... and the devices listed for arming with no box to tick.
    walk.Add(
        {"Device Setalarm for the operator",
         [] {
             // At least one device row is required, because an empty list would also have no box
             // to tick and the check would pass without proving anything.
             auto* dialog = ActiveModal<CDeviceSetalarm>();
             return dialog != nullptr && dialog->GetDVRModel()->rowCount() > 0 && TickableDvrRows(dialog) == 0;
         },
         [] { PostClick(ActiveModal<CDeviceSetalarm>()->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))); },
         context.Shot(11, QStringLiteral("operator-arming")),
         {"CDeviceSetalarm"},
         {}});
    // Back to the super user.
    walk.Add({"Device Setalarm closed",
              [] { return VisibleActiveModal() == nullptr; },
              [&walk] { SwitchUser(walk); },
              QString(),
              {"CDeviceSetalarm"},
              {}});
    // The super user's login, under names of its own since password already holds the operator's.
    const QString user = context.user;
    const QString superPassword = context.password;
    walk.Add({"the switch user dialog again",
              [] { return SwitchDialog() != nullptr; },
              [user, superPassword] { KestrelAppTest::LoginThroughDialog(SwitchDialog(), user, superPassword); },
              QString(),
              {"CUserLoginDialog"},
              {}});
    walk.Add({"the super user's user page with both rows",
              [user] {
                  // Two rows and an enabled Add button show that the super user's rights are back,
                  // not just the name.
                  return CurrentUserName() == user && UserPageShown() && VisibleUserRows() == 2 &&
                         UserPage()->Form().pAddBtn->isEnabled();
              },
              [] {},
              context.Shot(11, QStringLiteral("super-user-back")),
              {"CUserLoginDialog"},
              {}});
}

}  // namespace KestrelE2E::AllPages
