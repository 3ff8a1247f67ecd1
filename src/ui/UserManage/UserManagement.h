#pragma once
// The user list page (page type 8): the client's users as the logged-in user may see them, and
// Add, Modify and Remove through the user editor. What may be done follows the logged-in user's
// level alone; every action reads the current user afresh, and Modify and Remove apply the rule of
// who may act on whom to every row they handle, not only through the buttons' state.
//
// Threads: GUI thread only.

#include <QItemSelection>
#include <QModelIndex>
#include <QString>

#include "BaseFrame.h"
#include "UserDataProcess.h"
#include "ui_CUserManagementClass.h"

class UserModel;

class CUserManagement : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int kPageType = 8;
    // Add stays disabled once the user manager holds this many users.
    static constexpr int kMaxUsers = 51;

    explicit CUserManagement(QWidget* parent = nullptr);
    ~CUserManagement() override;

    int GetType() override { return kPageType; }
    void OnUpdate() override;

    void InitFrame();

    const KestrelUiForMac::Ui_CUserManagementClass& Form() const { return m_form; }

    // Whether a user of the current level may modify or remove the row's user (own row included
    // for modify, never for remove).
    static bool MayModify(const Kestrel::tagUserData& current, const QString& name, const QString& levelText);
    static bool MayRemove(const Kestrel::tagUserData& current, const QString& name, const QString& levelText);

public slots:
    void on_pAddBtn_clicked();
    void on_pModifyBtn_clicked();
    void on_pRemoveBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private:
    void UpdateAddButton();
    QString TextAt(int row, int column) const;
    void SetCurrentRow(int row);

    KestrelUiForMac::Ui_CUserManagementClass m_form;
    UserModel* m_pUserModel = nullptr;  // the model registry's
};

// Registers the page's maker with the page registry (type 8).
void RegisterUserManagementPage();
