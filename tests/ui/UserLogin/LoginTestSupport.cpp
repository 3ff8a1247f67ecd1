/*
 * Gives the login tests a running core, a registered page store and helpers that type into the
 * dialog and read back what it did. SetUp starts the core before it registers the store, and
 * TearDown withdraws the store and the windows before it stops the core. The fixture's readers ask
 * the user, configuration and log singletons afresh on each call, so they see what the dialog
 * changed. Type and PressReturn belong together: the first leaves the focus on the field it
 * filled, and the second sends the key from there.
 */
#include "LoginTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <ctime>

#include "../support/UiTestHelpers.h"
#include "KBCmdReceverMgr.h"
#include "LocalLogMgr.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "UserDataProcess.h"
#include "UserLoginDialog.h"
#include "UserMgr.h"
#include "WarningDlg.h"

namespace LoginTest {
namespace {
Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}
}  // namespace

// The user is read at the moment of the call, so an entry also tells on which side of a switch the
// page was told: "live.before:admin", then "live.update:guard".
void CJournalPage::Note(const QString& call)
{
    Kestrel::tagUserData user;
    const QString current =
        Users()->GetCurrentUserData(user) ? QString::fromStdString(user.Name) : QStringLiteral("nobody");
    m_pJournal->append(m_strName + QLatin1Char('.') + call + QLatin1Char(':') + current);
}

void LoginFixture::SetUp()
{
    KestrelUiTest::CCoreOptions options;
    options.devices.clear();
    std::string error;
    // A failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(m_core.Start(options, &error)) << error;
    qKestrel::SetPageStore(&m_store);
}

void LoginFixture::TearDown()
{
    // A provider may refer to local variables of the case that installed it, and those are gone by
    // now.
    CWarningDlg::SetAnswerProvider(nullptr);
    qKestrel::SetPageStore(nullptr);
    // The singleton outlives the case, so a lock that was never undone would otherwise block the
    // next one.
    Kestrel::CSingleton<CKBCmdReceverMgr>::Instance()->m_bBlocked = false;
    delete CToolLabel::instance;
    // Deletions asked for with deleteLater are carried out here, so such windows are gone before
    // the check for windows left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    KestrelUiTest::ExpectNoWindowsLeft();
    m_core.Stop();
}

void LoginFixture::RemoveAllUsers()
{
    Kestrel::CUserDataProcess::DeleteAll();
    m_core.LogoutUser();
}

Kestrel::CUser* LoginFixture::AddUser(const std::string& name, int level, const std::string& password,
                                      bool mayChangeAutoLogin)
{
    Kestrel::CUser* user = Users()->RegisterUser(name, password, level);
    if (user != nullptr && mayChangeAutoLogin)
    {
        user->SetPermis(401, Kestrel::CUser::s_uNoneParam);
    }
    return user;
}

std::string LoginFixture::CurrentUserName() const
{
    Kestrel::tagUserData user;
    // Nobody logged in gives an empty string, which the cases compare with std::string().
    return Users()->GetCurrentUserData(user) ? std::string(user.Name) : std::string();
}

unsigned LoginFixture::KeyOf(const std::string& name) const
{
    const Kestrel::CUser* user = Users()->FindUserByName(name);
    return user != nullptr ? user->GetLSH() : Kestrel::CUser::s_uNoneParam;
}

void LoginFixture::StampLastLogin(const std::string& name)
{
    // One second ahead, so the stamp also beats a login made within the current second. The name
    // has to exist, as the result is used without a check.
    Users()->FindUserByName(name)->SetLastLoginTime(static_cast<long>(time(nullptr)) + 1, false);
}

void LoginFixture::SetStoredAutoLogin(bool on)
{
    Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    config->SetIsAutoLogin(on);
    config->Save();
}

bool LoginFixture::StoredAutoLogin() const
{
    return Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetIsAutoLogin();
}

QStringList LoginFixture::SystemRows()
{
    EXPECT_TRUE(m_core.SettleLogs());
    // The query covers the users that exist now plus the key that stands for none; a row whose
    // user is not found shows "?" for the name.
    std::vector<unsigned> keys{Kestrel::CUser::s_uNoneParam};
    std::vector<Kestrel::CUser*> users;
    Users()->GetAllUsers(users);
    for (const Kestrel::CUser* user : users)
    {
        keys.push_back(user->GetLSH());
    }
    std::vector<Kestrel::tagSystemLog> rows;
    Kestrel::CSingleton<Kestrel::CLocalLogMgr>::Instance()->FindSystemLogs(rows, Kestrel::tagSystemLog::ALL_TYPES, keys,
                                                                           0, 4102444800L);
    QStringList texts;
    for (const Kestrel::tagSystemLog& row : rows)
    {
        const Kestrel::CUser* user = Users()->FindUserByLSH(row.CurrentUserLSH);
        texts << QString::number(row.LogType) + QLatin1Char(':') +
                     (user != nullptr ? QString::fromStdString(user->GetName()) : QStringLiteral("?")) +
                     QLatin1Char(':') + qKestrel::ConvertToUnicode(row.Content, sizeof(row.Content), false);
    }
    return texts;
}

void Type(QWidget* widget, const QString& text)
{
    widget->setFocus();
    for (const QChar c : text)
    {
        // The character travels as the event's text with no key code, so "密" works like "a". It
        // still passes through the widget's key handling, and with it the limits on length and
        // characters.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void PressReturn(CUserLoginDialog& dialog)
{
    // The application's focus can be nowhere or in another window; the key then goes to the dialog
    // itself.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &dialog)
    {
        target = &dialog;
    }
    QTest::keyClick(target, Qt::Key_Return);
}

QString FocusName(CUserLoginDialog& dialog)
{
    // The dialog's own focus widget is remembered even while its window is not the active one,
    // unlike the application's.
    QWidget* focus = dialog.focusWidget();
    if (focus == nullptr)
    {
        return QString();
    }
    // The editable combo box's line edit stands for the combo box.
    if (qobject_cast<QComboBox*>(focus->parentWidget()) != nullptr)
    {
        focus = focus->parentWidget();
    }
    return focus->objectName();
}

QString TipText()
{
    return CToolTip::isVisible() ? CToolTip::text() : QString();
}
}  // namespace LoginTest
