#pragma once
// The user editor: adds a user (no user given) or modifies one, with name, password typed twice,
// level and the two permission trees (types on the left, their cameras or devices on the right).
// What may be changed follows the logged-in user's level and whether users edit themselves. A
// stored password goes only into the two masked password fields.
//
// Threads: GUI thread only. The edited user is a pointer into the user manager's list, which keeps
// it at one address while the modal dialog runs.

#include <QMetaObject>
#include <QModelIndex>
#include <QString>

#include "BaseDialog.h"
#include "UserDataProcess.h"
#include "ui_CUserConfigWidget.h"

class CUserPerModel;
class CUserPerTargetModel;
class QWidget;

namespace Kestrel {
class CUser;
}

class CUserConfig : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 662;
    static constexpr int kHeight = 590;
    static constexpr int kTextByteLimit = 16;
    static constexpr int kMinPasswordLength = 6;

    CUserConfig(QWidget* parent, Kestrel::CUser* user);
    ~CUserConfig() override;

    const KestrelUiForMac::Ui_CUserConfigWidget& Form() const { return m_form; }
    CUserPerModel* PermissionModel() const { return m_pUserPerModel; }
    CUserPerTargetModel* TargetModel() const { return m_pUserPerTargetModel; }
    bool IsPermissionChanged() const { return m_bPermissionChanged; }

public slots:
    void OnDefaultPermission();
    void OnUserInfoChanged();
    void OnPermissionChanged(const QString& levelText);
    void OnPerItemChanged(const QModelIndex& index);
    void OnPerDataChanged(const QModelIndex& index);
    void OnGroupDataChanged(const QModelIndex& index);
    void OnSave();
    void OnLeftTreeHeaderChecked(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitFrame();
    void ConnectPerData();
    void DisconnectPerData();
    // The checks in order; false after the tip of the first failing one.
    bool CheckInput(const QString& name, const QString& password, const QString& verify, const QString& levelText);
    void ShowTip(QWidget* field, const QString& text);
    void SaveNewUser(const QString& name, const QString& password, Kestrel::tagUserData::UserLevel level);
    void SaveUser(const QString& name, const QString& verify, Kestrel::tagUserData::UserLevel level);
    void ReportFailure(const QString& action, uint64_t error);
    QString StoredPassword() const;
    QString StoredName() const;

    KestrelUiForMac::Ui_CUserConfigWidget m_form;
    Kestrel::CUser* m_pUser;  // the user manager's; null in add mode
    bool m_bPermissionChanged = false;
    bool m_bAddMode = false;
    CUserPerModel* m_pUserPerModel = nullptr;              // child of the left view
    CUserPerTargetModel* m_pUserPerTargetModel = nullptr;  // child of the right view
    QMetaObject::Connection m_perDataConnection;
};
