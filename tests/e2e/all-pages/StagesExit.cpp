// Stage 15: Lock and unlock, then Exit.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "AllPagesWalk.h"
#include "CurrentUser.h"
#include "StartupTestSupport.h"
#include "UserLoginDialog.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// Queues the walk steps that lock the client, offer a wrong password, unlock with the right one
// and quit through the title bar. LockDialog gives null while no lock screen is up, and each step
// that types a password first checks for the dialog, because Unlock uses it without a test of its
// own. The user and password are copied into the lambdas, so the steps do not lean on this
// function's locals.
CUserLoginDialog* LockDialog()
{
    CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
    // The same finder also returns the Switch User dialog, so the login type has to tell the two
    // apart.
    return dialog != nullptr && dialog->GetLoginType() == CUserLoginDialog::LOGIN_LOCK ? dialog : nullptr;
}

// The lock screen names its user; the user types the password and presses Return.
void Unlock(const QString& password)
{
    QLineEdit* field = LockDialog()->Form().pPassword;
    TypeInto(field, password);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

void AddLockAndExitStage(Context& context)
{
    CWalk& walk = context.walk;
    const QString user = context.user;
    const QString password = context.password;
    // System, Lock: the lock screen takes the whole client until the password is given.
    walk.Add({"no modal window before locking",
              [] { return VisibleActiveModal() == nullptr; },
              [] { PostTitleMenu(CWindowTitle::MENU_LOCK); },
              QString(),
              {},
              {}});
    walk.Add({"the lock screen",
              [user] {
                  // The null test comes first because the later terms dereference the dialog.
                  return LockDialog() != nullptr && VisibleActiveModal() == LockDialog() &&
                         LockDialog()->windowModality() == Qt::ApplicationModal &&
                         LockDialog()->Form().pUserComboBox->currentText() == user;
              },
              [] { Unlock(QStringLiteral("Wrong12345")); },
              context.Shot(15, QStringLiteral("locked")),
              {"CUserLoginDialog"},
              {}});
    walk.Add({"a wrong password refused",
              [user] {
                  // The emptied field shows that the refusal has happened: until the client
                  // handles Return, the field still holds the wrong text, and typing the right
                  // password then would mix the two attempts.
                  return LockDialog() != nullptr && VisibleActiveModal() == LockDialog() &&
                         LockDialog()->Form().pPassword->text().isEmpty() && CurrentUserName() == user;
              },
              [password] { Unlock(password); },
              context.Shot(15, QStringLiteral("wrong-password")),
              {"CUserLoginDialog"},
              {}});
    // File, Exit through the title bar and its question.
    walk.Add({"unlocked",
              [user] { return VisibleActiveModal() == nullptr && CurrentUserName() == user; },
              [] { QuitThroughTitleBar(); },
              context.Shot(15, QStringLiteral("unlocked")),
              {"CUserLoginDialog"},
              {}});
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {QStringLiteral("CBaseDialog")},
              {}});
}
}  // namespace KestrelE2E::AllPages
