/*
 * Shows one form in two layouts, a registration form while the user list is empty and a
 * name-and-password form otherwise, and turns a confirmed entry into a change of the current user.
 * The constructor picks the layout, and OnLogin asks the user manager again on each attempt before
 * it chooses RegisterSuperAdmin or LoginUser. When the current user changes, LoginUser goes
 * through the open pages in a fixed order: ask (for a switch), tell, log in, update. The user
 * manager, the page store, the system configuration and the keyboard receiver's block flag are
 * shared with the rest of the client, so the order of these steps matters outside the dialog too.
 */
#include "UserLoginDialog.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

#include <ctime>
#include <string>
#include <vector>

#include "BaseFrame.h"
#include "KBCmdReceverMgr.h"
#include "LocalLogMgr.h"
#include "LoginStart.h"
#include "PageShell.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "UserMgr.h"
#include "Validator.h"
#include "WarningDlg.h"

namespace {
constexpr int kTextByteLimit = 16;
// Compared with QString::size(), so it counts UTF-16 units and not UTF-8 bytes: "abcde" (5) is
// refused, "abcdef" (6) passes. Registration checks it; LoginUser does not.
constexpr int kMinPasswordLength = 6;
constexpr int kAutoLoginPermission = 401;
constexpr int kDialogWidth = 350;
constexpr int kRegisterHeight = 240;
constexpr int kLoginHeight = 230;
constexpr int kUnlockHeight = 210;
constexpr int kTipPixelSize = 13;

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

// Decides between registration and login, both when the form is laid out and at each press of the
// button.
bool HasNoUser()
{
    std::vector<Kestrel::CUser*> users;
    Users()->GetAllUsers(users);
    return users.empty();
}

// Passwords pass to the user manager as UTF-8, the C-string code page of the client.
std::string PasswordBytes(const QString& password)
{
    return password.toUtf8().toStdString();
}

// Names use a different conversion from passwords. Lookup, login and the comparison with the
// current user's name must all use these bytes, or equal names would not match.
std::string NameBytes(const QString& name)
{
    return qKestrel::ConvertFromUnicodeQString(name, false);
}

// The text arrives as an untranslated key and is translated here, under the same context that
// QT_TRANSLATE_NOOP names at the callers. A different context in either place would leave the
// entry untranslated.
void WriteSystemLog(enum Kestrel::tagSystemLog::LogType type, const char* text, unsigned user)
{
    const QString content = QCoreApplication::translate("CUserLoginDialog", text);
    Kestrel::CSingleton<Kestrel::CLocalLogMgr>::Instance()->AddSystemLog(
        static_cast<long>(time(nullptr)), type, qKestrel::ConvertFromUnicodeQString(content, false), user);
}

// The pages in build order, guarded: a page may go while another is told.
QList<QPointer<CBaseFrame>> Pages()
{
    // The pointers are copied out of the store, so a caller's loop does not walk the store's own
    // list while pages react. A page destroyed meanwhile reads as null and is skipped.
    QList<QPointer<CBaseFrame>> pages;
    // Without a store the list stays empty, and telling, asking and updating the pages become
    // loops over nothing.
    if (qKestrel::IPageStore* store = qKestrel::GetPageStore())
    {
        for (CBaseFrame* page : store->GetAllViews())
        {
            pages.append(page);
        }
    }
    return pages;
}

// Must run before Login, while the user manager still reports the old user to the pages.
void TellPagesBeforeSwitch()
{
    for (const QPointer<CBaseFrame>& page : Pages())
    {
        if (page)
        {
            page->OnUpdateBeforeSwitchUser();
        }
    }
}

// Must run after Login has returned, so that pages rebuild for whoever is the current user by
// then, be it the new user or, after a refusal, the old one.
void UpdatePages()
{
    for (const QPointer<CBaseFrame>& page : Pages())
    {
        if (page)
        {
            page->OnUpdate();
        }
    }
}
}  // namespace

CUserLoginDialog::CUserLoginDialog(LoginType type, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true), m_eType(type)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(false);

    QFont tipFont = m_form.m_pLabelTip->font();
    tipFont.setPixelSize(kTipPixelSize);
    m_form.m_pLabelTip->setFont(tipFont);

    m_form.pUserComboBox->setInsertPolicy(QComboBox::NoInsert);
    // lineEdit() is null for a combo box that is not editable, hence the test.
    if (QLineEdit* edit = m_form.pUserComboBox->lineEdit())
    {
        edit->setValidator(new CRegExpValidator(kTextByteLimit, this));
    }
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_form.m_pEditUserName), static_cast<QLineEdit*>(m_form.pPassword),
                            static_cast<QLineEdit*>(m_form.pVerPassword)})
    {
        edit->setValidator(new CRegExpValidator(kTextByteLimit, this));
    }

    connect(m_form.pLoginBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnLogin);
    connect(m_form.pCacelBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnCancle);
    // Connected before the list is filled, so that the selection made in InitAdminOrOperator
    // already sets the automatic-login box for the selected user.
    connect(m_form.pUserComboBox, &QComboBox::currentIndexChanged, this, &CUserLoginDialog::OnCurrentUserChanged);

    if (HasNoUser())
    {
        InitSuperAdmin();
    }
    else
    {
        InitAdminOrOperator();
    }

    if (const Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        m_bAutoLogin = config->GetIsAutoLogin();
    }
    // Needed even though OnCurrentUserChanged sets the same box: that slot may have run during the
    // fill above, when m_bAutoLogin still had its initial false.
    m_form.m_pChkAutoLogin->setChecked(m_bAutoLogin);
    if (m_eType == LOGIN_LOCK)
    {
        // Dragged-out containers, floating panels and viewers take no input while locked.
        setWindowModality(Qt::ApplicationModal);
    }
}

CUserLoginDialog::~CUserLoginDialog() = default;

void CUserLoginDialog::SetTitles(const QString& title)
{
    SetTitle(title);
    setWindowTitle(title);
}

void CUserLoginDialog::InitSuperAdmin()
{
    SetTitles(tr("Register Administrator"));
    setFixedSize(kDialogWidth, kRegisterHeight);
    // removeWidget only ends the layout's control of a widget. The widget remains a visible child
    // of the form until it is hidden.
    m_form.gridLayout->removeWidget(m_form.m_pLabelName);
    m_form.gridLayout->removeWidget(m_form.pUserComboBox);
    m_form.m_pLabelName->hide();
    m_form.pUserComboBox->hide();
    m_form.m_pEditUserName->raise();
    m_form.pLoginBtn->setText(tr("Register"));
    m_form.m_pEditUserName->setFocus();
}

// Shared by login, switch and lock. The login title and height are set first, then each type
// overrides what differs: the lock, for example, goes from height 230 to 210.
void CUserLoginDialog::InitAdminOrOperator()
{
    SetTitles(tr("Login"));
    setFixedSize(kDialogWidth, kLoginHeight);
    m_form.pUserComboBox->clear();
    m_form.pUserComboBox->setFocus();
    m_form.m_pLabelTip->clear();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_form.pVerPasswordLabel), static_cast<QWidget*>(m_form.pVerPassword),
          static_cast<QWidget*>(m_form.m_pLabelAdminName), static_cast<QWidget*>(m_form.m_pEditUserName)})
    {
        m_form.gridLayout->removeWidget(widget);
        widget->hide();
    }

    std::vector<Kestrel::CUser*> users;
    Users()->GetAllUsers(users);
    if (m_eType != LOGIN_LOCK)
    {
        m_form.m_pChkAutoLogin->show();
        m_form.pCacelBtn->show();
        SetTitles(m_eType == LOGIN_SWITCH ? tr("User Switch") : tr("Login"));
        QStringList names;
        for (const Kestrel::CUser* user : users)
        {
            const QString name = qKestrel::ConvertToUnicode(user->GetName().c_str(), false);
            names.append(name);
            // The permission result travels with the item; OnCurrentUserChanged reads the item's
            // data as a bool to decide whether this user may touch the automatic-login box.
            m_form.pUserComboBox->AddItem(name, QString(),
                                          user->VerifyPermis(kAutoLoginPermission, Kestrel::CUser::s_uNoneParam));
        }
        if (m_pCompleter)
        {
            // The completer is a child of the dialog, so without this each rebuild of the list
            // would keep the previous one alive until the dialog goes.
            delete m_pCompleter;
        }
        m_pCompleter = new QCompleter(names, this);
        m_pCompleter->setCaseSensitivity(Qt::CaseInsensitive);
        m_form.pUserComboBox->setCompleter(m_pCompleter);
    }
    else
    {
        m_form.m_pChkAutoLogin->hide();
        m_form.pCacelBtn->hide();
        SetTitles(tr("Unlock"));
        setFixedHeight(kUnlockHeight);
        Kestrel::tagUserData current;
        // Preset so that the log entry below carries the "none" key when nobody is logged in.
        current.LSH = Kestrel::CUser::s_uNoneParam;
        const bool loggedIn = Users()->GetCurrentUserData(current);
        WriteSystemLog(Kestrel::tagSystemLog::LOCK, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Lock"), current.LSH);
        // With the box read-only, the entries added below are the only names that can be picked
        // for unlocking.
        m_form.pUserComboBox->setEditable(false);
        const std::string currentName = loggedIn ? std::string(current.Name) : std::string();
        for (const Kestrel::CUser* user : users)
        {
            const bool isCurrent = loggedIn && user->GetName() == currentName;
            // If a super user holds the session, that user alone is listed. If operator "op1"
            // holds it, "op1" and the super users are listed, while "op2" is not. With nobody
            // logged in, only super users are listed.
            const bool listed = (loggedIn && current.Type == Kestrel::tagUserData::SuperAdmin)
                                    ? isCurrent
                                    : (user->IsSuperAdmin() || isCurrent);
            if (listed)
            {
                m_form.pUserComboBox->AddItem(qKestrel::ConvertToUnicode(user->GetName().c_str(), false), QString());
            }
        }
        // Stays set while the client is locked; LoginUser clears it at the end of a successful
        // unlock.
        Kestrel::CSingleton<CKBCmdReceverMgr>::Instance()->m_bBlocked = true;
    }

    // -1 means no selection. It remains when there is no last login, and findText also returns it
    // when that user is not in the list, as can happen with the shorter list of a lock.
    int selected = -1;
    if (const Kestrel::CUser* last = Users()->FindLastLogin())
    {
        selected = m_form.pUserComboBox->findText(qKestrel::ConvertToUnicode(last->GetName().c_str(), false),
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    m_form.pUserComboBox->setCurrentIndex(selected);
}

// For index -1 the item data is an invalid variant, which reads as false, so the box is disabled.
// Choosing another user also puts the tick back to the stored flag, dropping a tick made for the
// user selected before.
void CUserLoginDialog::OnCurrentUserChanged(int index)
{
    m_form.m_pChkAutoLogin->setEnabled(m_form.pUserComboBox->itemData(index).toBool());
    m_form.m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

void CUserLoginDialog::ShowTip(QWidget* field, const QString& text)
{
    // The tip opens 16 px below the point it is given: from there it lies beside the field, level
    // with its top, and leaves the field and the buttons below it free.
    CToolTip::showText(field->mapToGlobal(QPoint(field->width() + 2, -16)), text, this);
}

bool CUserLoginDialog::RegisterSuperAdmin()
{
    // The name is trimmed, the password is not: blanks around a password are part of it.
    const QString name = m_form.m_pEditUserName->text().trimmed();
    if (name.isEmpty())
    {
        m_form.m_pEditUserName->setFocus();
        ShowTip(m_form.m_pEditUserName, tr("Please register super user."));
        return false;
    }
    // Focus moves before the checks, so both refusals of the password leave the cursor in its
    // field; a mismatch moves it on to the second field.
    m_form.pPassword->setFocus();
    const QString password = m_form.pPassword->text();
    if (password.isEmpty())
    {
        ShowTip(m_form.pPassword, tr("Password cannot be empty."));
        return false;
    }
    if (password.size() < kMinPasswordLength)
    {
        ShowTip(m_form.pPassword, tr("The length of password cannot be less than 6."));
        return false;
    }
    if (m_form.pVerPassword->text() != password)
    {
        m_form.pVerPassword->setFocus();
        ShowTip(m_form.pVerPassword, tr("Password you typed do not match."));
        return false;
    }
    // A refused registration leaves nobody logged in: the dialog stays open.
    if (Users()->RegisterSuperAdmin(NameBytes(name), PasswordBytes(password)) == nullptr)
    {
        ShowTip(m_form.m_pEditUserName, tr("Failed to register the super user."));
        return false;
    }
    Kestrel::tagUserData current;
    // The key is read back from the user manager after registration. The preset value is what gets
    // logged if no current user is reported.
    current.LSH = Kestrel::CUser::s_uNoneParam;
    Users()->GetCurrentUserData(current);
    WriteSystemLog(Kestrel::tagSystemLog::USER_LOGIN, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Login"), current.LSH);
    accept();
    return true;
}

// One snapshot of the pages serves both passes. The first pass stops at the first page that
// refuses, because a single refusal is enough to ask the question, and the question is asked once
// however many pages refuse.
bool CUserLoginDialog::AgreeToSwitch()
{
    const QList<QPointer<CBaseFrame>> pages = Pages();
    bool refused = false;
    for (const QPointer<CBaseFrame>& page : pages)
    {
        if (page && !page->IsEnableSwitch())
        {
            refused = true;
            break;
        }
    }
    if (!refused)
    {
        return true;
    }
    // Only a result of 1 goes on; any other answer keeps the current user and leaves the pages
    // running.
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("There is some camera at preview or playback, do you want to stop it."), this) != 1)
    {
        return false;
    }
    for (const QPointer<CBaseFrame>& page : pages)
    {
        // Asked again after the question, so pages that were closed or have become ready in the
        // meantime are left alone.
        if (page && !page->IsEnableSwitch())
        {
            page->StopWorking();
        }
    }
    return true;
}

// The checks come first and change nothing outside the dialog. After them the order is: copy the
// previous user, agree with the pages, tell them, log in, write the log, update the pages, accept.
bool CUserLoginDialog::LoginUser()
{
    const QString name = m_form.pUserComboBox->currentText().trimmed();
    if (name.isEmpty())
    {
        m_form.pUserComboBox->setFocus();
        ShowTip(m_form.pUserComboBox, tr("User name cannot be empty."));
        return false;
    }
    const std::string nameBytes = NameBytes(name);
    const Kestrel::CUser* user = Users()->FindUserByName(nameBytes);
    if (user == nullptr)
    {
        ShowTip(m_form.pUserComboBox, tr("User does not exist."));
        return false;
    }
    const QString password = m_form.pPassword->text();
    if (password.isEmpty())
    {
        m_form.pPassword->setFocus();
        ShowTip(m_form.pPassword, tr("Password cannot be empty."));
        return false;
    }
    const std::string passwordBytes = PasswordBytes(password);
    if (passwordBytes != user->GetPassword())
    {
        m_form.pPassword->clear();
        m_form.pPassword->setFocus();
        ShowTip(m_form.pPassword, tr("Password is incorrect."));
        return false;
    }
    // Taken before Login, so that the log lines below do not use the user pointer after the user
    // manager has changed state.
    const unsigned userKey = user->GetLSH();

    Kestrel::tagUserData previous;
    previous.LSH = Kestrel::CUser::s_uNoneParam;
    // Copied before Login replaces the current user; the name is needed for the comparison and the
    // key for the logout entry.
    const bool loggedIn = Users()->GetCurrentUserData(previous);
    const bool sameUser = loggedIn && nameBytes == std::string(previous.Name);

    // Says whether pages must be told and updated. It stays true at start and for a real switch.
    // Unlocking by the same user makes it false, so the pages stay as they are; unlocking by a
    // super user in place of "op1" keeps it true.
    bool changes = true;
    if (m_eType == LOGIN_LOCK)
    {
        changes = !sameUser;
    }
    else if (m_eType == LOGIN_SWITCH)
    {
        if (sameUser)
        {
            // Switching to the user who is already current counts as success, without a new login,
            // log entries or page updates.
            accept();
            return true;
        }
        if (!AgreeToSwitch())
        {
            return false;
        }
    }

    if (changes)
    {
        TellPagesBeforeSwitch();
    }
    if (!Users()->Login(nameBytes, passwordBytes))
    {
        // The current user stays; pages that were told rebuild for that user.
        if (changes)
        {
            UpdatePages();
        }
        ShowTip(m_form.pPassword, tr("Login failed."));
        return false;
    }

    if (m_eType == LOGIN_LOCK)
    {
        WriteSystemLog(Kestrel::tagSystemLog::UNLOCK, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Unlock"), userKey);
    }
    else
    {
        // A switch writes two entries, the logout under the previous key and then the login under
        // the new one. A start writes just the login.
        if (m_eType == LOGIN_SWITCH)
        {
            WriteSystemLog(Kestrel::tagSystemLog::USER_LOGOUT, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Logout"),
                           previous.LSH);
        }
        WriteSystemLog(Kestrel::tagSystemLog::USER_LOGIN, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Login"), userKey);
    }
    if (changes)
    {
        UpdatePages();
    }
    if (m_eType == LOGIN_LOCK)
    {
        // Released last, after the pages have been updated for the user who unlocked.
        Kestrel::CSingleton<CKBCmdReceverMgr>::Instance()->m_bBlocked = false;
    }
    accept();
    return true;
}

// Runs after a successful registration or login, so the current user read below is the new one.
void CUserLoginDialog::StoreAutoLoginChoice()
{
    Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (config == nullptr)
    {
        return;
    }
    const bool ticked = m_form.m_pChkAutoLogin->isChecked();
    const bool changed = ticked != config->GetIsAutoLogin();
    if (changed)
    {
        // The file is written only when the tick differs from the stored flag.
        config->SetIsAutoLogin(ticked);
        config->Save();
    }
    // The box is hidden in a lock, so an unlock expresses no choice and must not move automatic
    // login to whoever unlocked.
    if (m_eType == LOGIN_LOCK)
    {
        return;
    }
    if (!ticked)
    {
        qKestrel::SetAutoLoginUser(nullptr);
        return;
    }
    // Automatic login is for the user who switched it on, not for whoever logs in next.
    if (m_form.m_pChkAutoLogin->isEnabled() && (changed || qKestrel::FindAutoLoginUser() == nullptr))
    {
        // Reached when the tick is new or nobody holds automatic login yet. If it is already on
        // for user A and B logs in with the box still ticked, A keeps it.
        Kestrel::tagUserData current;
        if (Users()->GetCurrentUserData(current))
        {
            qKestrel::SetAutoLoginUser(Users()->FindUserByLSH(current.LSH));
        }
    }
}

void CUserLoginDialog::OnLogin()
{
    // The form is still alive when the choice is stored: accept() only ends exec(), and
    // RunUserLoginDialog deletes the dialog after exec() has returned.
    const bool done = HasNoUser() ? RegisterSuperAdmin() : LoginUser();
    if (done)
    {
        StoreAutoLoginChoice();
    }
}

void CUserLoginDialog::OnCancle()
{
    reject();
}

void CUserLoginDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        // Handled here and not passed on, so one key press makes one attempt.
        OnLogin();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

void CUserLoginDialog::closeEvent(QCloseEvent* event)
{
    // A close request is ignored for switch and lock, where the client is already running; at
    // start it goes to the base class.
    if (m_eType == LOGIN_SWITCH || m_eType == LOGIN_LOCK)
    {
        event->ignore();
        return;
    }
    CBaseDialog::closeEvent(event);
}

int RunUserLoginDialog(int type, QWidget* parent)
{
    // Guarded: the dialog goes with its parent if that is deleted while it runs.
    QPointer<CUserLoginDialog> dialog = new CUserLoginDialog(type, parent);
    const int result = dialog->exec();
    // Deleting through a guarded pointer that has become null does nothing, so this also holds
    // when the parent took the dialog with it.
    delete dialog;
    return result;
}
