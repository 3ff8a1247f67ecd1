#pragma once
// The one dialog through which a person becomes the client's current user: it registers the first
// super user while the client has no user, logs a user in at start (type 0), switches the user
// (type 1) and locks the client until the current user or a super user gives the password
// (type 2). It ends Accepted exactly when a user was registered, logged in, switched or unlocked,
// and the user manager's current user is then that user. When the current user changes while pages
// exist, the pages (the page store's list, in build order) are asked, told before and updated after.
//
// Threads: GUI thread only.

#include <QPointer>
#include <QString>

#include "BaseDialog.h"
#include "ui_UserLoginWidget.h"

class QCompleter;
class QCloseEvent;
class QKeyEvent;

class CUserLoginDialog : public CBaseDialog
{
    Q_OBJECT

public:
    enum LoginType
    {
        LOGIN_START = 0,
        LOGIN_SWITCH = 1,
        LOGIN_LOCK = 2,
    };

    explicit CUserLoginDialog(LoginType type, QWidget* parent = nullptr);
    // The type as a number (0, 1 or 2).
    CUserLoginDialog(int type, QWidget* parent) : CUserLoginDialog(static_cast<LoginType>(type), parent) {}
    ~CUserLoginDialog() override;

    // True when the first super user was registered and the dialog accepted.
    bool RegisterSuperAdmin();
    // True when a user was logged in, switched or unlocked and the dialog accepted.
    bool LoginUser();
    void InitSuperAdmin();
    void InitAdminOrOperator();

    LoginType GetLoginType() const { return m_eType; }
    const KestrelUiForMac::Ui_UserLoginWidget& Form() const { return m_form; }

public slots:
    // Registers or logs in, then stores the automatic-login choice.
    void OnLogin();
    void OnCancle();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnCurrentUserChanged(int index);

private:
    // A refusal: the tool tip at the field's top-left corner.
    void ShowTip(QWidget* field, const QString& text);
    // Asks the pages whether the user may change; stops the refusing ones once confirmed.
    bool AgreeToSwitch();
    void StoreAutoLoginChoice();
    void SetTitles(const QString& title);

    KestrelUiForMac::Ui_UserLoginWidget m_form;
    LoginType m_eType;
    QPointer<QCompleter> m_pCompleter;  // owned by the dialog; replaced when the list is rebuilt
    bool m_bAutoLogin = false;          // the stored automatic-login flag when the dialog was built
};

// The login dialog of the type, run modally over the parent and destroyed; its result.
int RunUserLoginDialog(int type, QWidget* parent);
