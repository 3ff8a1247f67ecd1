/*
 * Shows the user model in a tree and turns button presses into calls on the user manager and the
 * modal editor. The level rules live in two static functions that compare display texts of a row,
 * so they work on what the list shows and not on user objects. After a change the model is
 * reloaded, InitFrame hides rows and resets the buttons, and a row is selected again, which fires
 * OnSelectionChanged and sets the buttons for that row. UpdateAddButton only ever disables Add, so
 * it has to run after the code that enables it.
 */
#include "UserManagement.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ModelManager.h"
#include "OperationLogRow.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "User.h"
#include "UserConfig.h"
#include "UserMgr.h"
#include "UserModel.h"
#include "UserTexts.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

using Kestrel::CUser;
using Kestrel::tagUserData;

namespace {
constexpr int kAddUserLog = 1900;
constexpr int kDeleteUserLog = 1901;

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

bool ReadCurrentUser(tagUserData& data)
{
    data.LSH = static_cast<uint32_t>(-1);
    return Users()->GetCurrentUserData(data);
}

// The name rules compare a row's text with this converted form of the current user's name, never
// with the raw field.
QString NameOf(const tagUserData& data)
{
    return qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false);
}

// The text is looked up under the context CUserManagement, the same one the callers give to
// QT_TRANSLATE_NOOP. If the two differ, no translation is found and the source text is logged.
void WriteLog(int type, const char* text)
{
    BusinessLog::AddRow(BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type),
                                            QCoreApplication::translate("CUserManagement", text)));
}
}  // namespace

CUserManagement::CUserManagement(QWidget* parent) : CBaseFrame(parent)
{
    m_form.setupUi(this);
    // The cast gives null when the registry returns a model of another type; the methods here
    // check the pointer before using it.
    m_pUserModel =
        qobject_cast<UserModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_USER));
    m_form.m_pUserTreeView->setModel(m_pUserModel);
    qKestrel::WidenColumnsToHeaders(m_form.m_pUserTreeView);
    m_form.m_pUserTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A view gets a new selection model with setModel, so this connection must come after it.
    // InitFrame comes last because its row selection has to reach OnSelectionChanged.
    if (QItemSelectionModel* selection = m_form.m_pUserTreeView->selectionModel())
    {
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CUserManagement::OnSelectionChanged);
    }
    connect(m_form.m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CUserManagement::OnDoubleClicked);
    InitFrame();
}

CUserManagement::~CUserManagement() = default;

// Gives an empty string without a model or for a row that does not exist. InitFrame hides rows
// with an empty type and MayRemove refuses them.
QString CUserManagement::TextAt(int row, int column) const
{
    return m_pUserModel != nullptr ? m_pUserModel->index(row, column).data(Qt::DisplayRole).toString() : QString();
}

void CUserManagement::SetCurrentRow(int row)
{
    if (m_pUserModel != nullptr)
    {
        m_form.m_pUserTreeView->setCurrentIndex(m_pUserModel->index(row, 0));
    }
}

// The model is reloaded before InitFrame, which reads the row count and the row texts from it.
void CUserManagement::OnUpdate()
{
    if (m_pUserModel != nullptr)
    {
        m_pUserModel->Reload();
    }
    InitFrame();
}

// With 50 users the button keeps its state, with 51 it is disabled. It is never enabled here.
void CUserManagement::UpdateAddButton()
{
    std::vector<CUser*> users;
    Users()->GetAllUsers(users);
    if (users.size() >= static_cast<std::size_t>(kMaxUsers))
    {
        m_form.pAddBtn->setEnabled(false);
    }
}

// Starts with only Add enabled; Modify and Remove come back through the selection change that
// SetCurrentRow causes.
void CUserManagement::InitFrame()
{
    m_form.pAddBtn->setEnabled(true);
    m_form.pModifyBtn->setEnabled(false);
    m_form.pRemoveBtn->setEnabled(false);
    tagUserData current;
    const bool loggedIn = ReadCurrentUser(current);
    const int rows = m_pUserModel != nullptr ? m_pUserModel->rowCount() : 0;
    if (loggedIn && (current.Type == tagUserData::SuperAdmin || current.Type == tagUserData::Administrator))
    {
        const QString ownName = NameOf(current);
        int firstShown = -1;
        for (int row = 0; row < rows; ++row)
        {
            const QString type = TextAt(row, UserModel::COLUMN_TYPE);
            bool hide = type.isEmpty();
            // An administrator sees operators and the own row. With a super administrator,
            // administrators A and B and an operator in the list, A is shown A and the operator.
            if (current.Type == tagUserData::Administrator)
            {
                hide = hide || type == UserLevelToString(tagUserData::SuperAdmin) ||
                       (type == UserLevelToString(tagUserData::Administrator) &&
                        TextAt(row, UserModel::COLUMN_NAME) != ownName);
            }
            m_form.m_pUserTreeView->setRowHidden(row, QModelIndex(), hide);
            if (!hide && firstShown < 0)
            {
                firstShown = row;
            }
        }
        // A current row that is still valid is kept; otherwise the first visible row is taken, so
        // that no hidden row becomes current.
        if (!m_form.m_pUserTreeView->currentIndex().isValid() && firstShown >= 0)
        {
            SetCurrentRow(firstShown);
        }
    }
    else
    {
        m_form.pAddBtn->setEnabled(false);
        SetCurrentRow(0);
    }
    UpdateAddButton();
}

// The own row is tested first, so an operator may still edit the own account. For other rows a
// super administrator needs only a level text, while an administrator needs exactly the operator
// text.
bool CUserManagement::MayModify(const tagUserData& current, const QString& name, const QString& levelText)
{
    if (name == NameOf(current))
    {
        return true;
    }
    switch (current.Type)
    {
        case tagUserData::SuperAdmin:
            return !levelText.isEmpty();
        case tagUserData::Administrator:
            return levelText == UserLevelToString(tagUserData::Operator);
        default:
            return false;
    }
}

// The own row is refused before the level is looked at, so no level can delete its own account.
bool CUserManagement::MayRemove(const tagUserData& current, const QString& name, const QString& levelText)
{
    if (name == NameOf(current) || levelText.isEmpty())
    {
        return false;
    }
    switch (current.Type)
    {
        case tagUserData::SuperAdmin:
            return levelText != UserLevelToString(tagUserData::SuperAdmin);
        case tagUserData::Administrator:
            return levelText == UserLevelToString(tagUserData::Operator);
        default:
            return false;
    }
}

void CUserManagement::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    tagUserData current;
    const bool loggedIn = ReadCurrentUser(current);
    const QModelIndexList selected = m_form.m_pUserTreeView->selectionModel()->selectedRows(UserModel::COLUMN_NAME);
    // Relies on the order of the level values: a number above Administrator means fewer rights.
    if (!loggedIn || current.Type > tagUserData::Administrator)
    {
        m_form.pAddBtn->setEnabled(false);
        m_form.pRemoveBtn->setEnabled(false);
    }
    else
    {
        m_form.pAddBtn->setEnabled(true);
        m_form.pRemoveBtn->setEnabled(!selected.isEmpty());
    }
    // The editor takes one user, so two or more selected rows disable Modify.
    m_form.pModifyBtn->setEnabled(selected.size() == 1);
    UpdateAddButton();
    const QString ownName = NameOf(current);
    // One own row in the selection is enough to disable Remove for all of it, even when the other
    // rows could be deleted.
    for (const QModelIndex& index : selected)
    {
        if (index.data(Qt::DisplayRole).toString() == ownName)
        {
            m_form.pRemoveBtn->setEnabled(false);
        }
    }
}

void CUserManagement::on_pAddBtn_clicked()
{
    tagUserData current;
    if (!ReadCurrentUser(current) || current.Type > tagUserData::Administrator)
    {
        return;
    }
    // The null user puts the editor into add mode.
    CUserConfig editor(this, nullptr);
    editor.SetTitle(tr("Add User"));
    if (editor.exec() == QDialog::Accepted)
    {
        WriteLog(kAddUserLog, QT_TRANSLATE_NOOP("CUserManagement", "Add User"));
        OnUpdate();
        if (m_pUserModel != nullptr)
        {
            // The row count is read after OnUpdate, so it includes the new user, and the last row
            // becomes current.
            SetCurrentRow(m_pUserModel->rowCount() - 1);
        }
    }
}

void CUserManagement::OnDoubleClicked(const QModelIndex&)
{
    on_pModifyBtn_clicked();
}

// Double clicks also arrive here without passing the button's state, so the rule is tested again.
// It acts on the current index, not on the selection.
void CUserManagement::on_pModifyBtn_clicked()
{
    const QModelIndex currentIndex = m_form.m_pUserTreeView->currentIndex();
    tagUserData current;
    if (!currentIndex.isValid() || !ReadCurrentUser(current))
    {
        return;
    }
    const QString name = TextAt(currentIndex.row(), UserModel::COLUMN_NAME);
    if (!MayModify(current, name, TextAt(currentIndex.row(), UserModel::COLUMN_TYPE)))
    {
        return;
    }
    CUser* user = Users()->FindUserByName(qKestrel::ConvertFromUnicodeQString(name, false));
    if (user == nullptr)
    {
        return;
    }
    CUserConfig editor(this, user);
    editor.SetTitle(tr("Modify User"));
    if (editor.exec() == QDialog::Accepted)
    {
        OnUpdate();
    }
}

void CUserManagement::on_pRemoveBtn_clicked()
{
    if (CWarningDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete selected user?"), this) !=
        1)
    {
        return;
    }
    // Read after the question is answered, so the rules use the user logged in at that moment.
    tagUserData current;
    if (!ReadCurrentUser(current) || m_pUserModel == nullptr)
    {
        return;
    }
    // Every removal reloads the model, so the rows are read before the first one.
    QModelIndexList selected = m_form.m_pUserTreeView->selectionModel()->selectedRows(UserModel::COLUMN_NAME);
    std::sort(selected.begin(), selected.end(), qKestrel::SortIndexByRow);
    struct Row
    {
        int row;
        QString name;
        QString level;
    };
    std::vector<Row> rows;
    for (const QModelIndex& index : selected)
    {
        rows.push_back(
            {index.row(), TextAt(index.row(), UserModel::COLUMN_NAME), TextAt(index.row(), UserModel::COLUMN_TYPE)});
    }
    // Users are removed by the copied name; the row numbers are not used in this loop, since each
    // reload may shift them. A refused row is skipped and the others go on.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    {
        if (!MayRemove(current, it->name, it->level))
        {
            continue;
        }
        const std::string name = qKestrel::ConvertFromUnicodeQString(it->name, false);
        // Second guard for the own account, this time on the stored bytes. The length limit keeps
        // the comparison within the fixed name field.
        if (std::strncmp(name.c_str(), current.Name, sizeof(current.Name) - 1) == 0)
        {
            continue;
        }
        if (Users()->UnregisterUser(name))
        {
            WriteLog(kDeleteUserLog, QT_TRANSLATE_NOOP("CUserManagement", "Delete User"));
            m_pUserModel->Reload();
            OnUpdate();
        }
    }
    if (rows.size() == 1)
    {
        const int row = rows.front().row;
        // Normally the row above becomes current: deleting row 3 selects row 2. Below a super
        // administrator the row that moved up is taken instead, so deleting row 1 under one at row
        // 0 selects row 1. That avoids a row hidden from administrators.
        if (TextAt(row - 1, UserModel::COLUMN_TYPE) == UserLevelToString(tagUserData::SuperAdmin))
        {
            SetCurrentRow(row);
        }
        else
        {
            SetCurrentRow(row - 1);
        }
    }
    else if (rows.size() > 1)
    {
        SetCurrentRow(2);
    }
}

void RegisterUserManagementPage()
{
    // The maker creates the page without a parent, so ownership passes to its caller.
    CViewStoregeManager::SetPageMaker(CUserManagement::kPageType, [] { return new CUserManagement(); });
}
