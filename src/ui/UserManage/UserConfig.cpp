/*
 * Edits one user's name, password, level and permissions, or creates a user when it is built
 * without one. Permissions live in the left model: a row there stands for a permission type, and
 * the right tree shows the cameras or devices that the selected type covers. Ticks on either side
 * are written into the left model and raise m_bPermissionChanged, while the text fields are
 * compared with the stored user to decide whether Save is enabled. OnSave checks the input, then
 * registers a new user or stores each changed part separately. Because each model's change signal
 * leads back into the other model, the signal connections are made and cut in a deliberate order.
 */
#include "UserConfig.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <string>

#include "BusinessInterfaceMgr.h"
#include "FittedCaption.h"
#include "ModelManager.h"
#include "OperationLogRow.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "User.h"
#include "UserMgr.h"
#include "UserModel.h"
#include "UserPerModel.h"
#include "UserTexts.h"
#include "Validator.h"

using Kestrel::CUser;
using Kestrel::tagUserData;

namespace {
constexpr int kModifyUserLog = 1902;

Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}

// May be null, so callers test it before showing a message.
CBusinessInterfaceMgr* Facade()
{
    return CBusinessInterfaceMgr::m_sInstance;
}

// qobject_cast gives null when there is no such model or it has another type; callers then skip
// the update of the list.
UserModel* SharedUserModel()
{
    return qobject_cast<UserModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_USER));
}

// Passwords pass to the user manager as UTF-8, the client's C-string code page.
std::string PasswordBytes(const QString& password)
{
    return password.toUtf8().toStdString();
}

std::string NameBytes(const QString& name)
{
    return qKestrel::ConvertFromUnicodeQString(name, false);
}

tagUserData CurrentUser()
{
    tagUserData data;
    // The key is preset to 4294967295, the mark for "nobody is logged in" that MayEditPermissions
    // tests before it looks at the level.
    data.LSH = static_cast<uint32_t>(-1);
    Users()->GetCurrentUserData(data);
    return data;
}

// Who may grant permissions: an administrator in add mode and for operators, the super user in add
// mode and for every other user, an operator never.
bool MayEditPermissions(const tagUserData& current, const CUser* edited)
{
    if (current.LSH == static_cast<uint32_t>(-1))
    {
        return false;
    }
    switch (current.Type)
    {
        case tagUserData::SuperAdmin:
            // The null test comes first: in add mode there is no user to ask for a level.
            return edited == nullptr || !edited->IsSuperAdmin();
        case tagUserData::Administrator:
            return edited == nullptr || edited->GetUserLevel() == tagUserData::Operator;
        default:
            return false;
    }
}

// Clearing and refilling the box would send currentTextChanged and reload the permissions through
// OnPermissionChanged, so its signals are blocked meanwhile. The earlier blocking state is put
// back instead of plain false, which keeps a caller's own block intact.
void ShowOnlyLevel(CComboBox* box, int level)
{
    const bool blocked = box->blockSignals(true);
    box->clear();
    box->addItem(UserLevelToString(static_cast<tagUserData::UserLevel>(level)));
    box->setEnabled(false);
    box->blockSignals(blocked);
}
}  // namespace

// A null user means add mode. The steps depend on each other: models before the selection
// connection, field connections before InitFrame, and the right model's change signal after it.
CUserConfig::CUserConfig(QWidget* parent, CUser* user)
    : CBaseDialog(parent, false, false, false, false, true), m_pUser(user)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    setFixedSize(kWidth, kHeight);

    // The level texts come from the names shared by every screen, so what is shown reads back.
    m_form.pUserComboBox->setItemText(0, UserLevelToString(tagUserData::Administrator));
    m_form.pUserComboBox->setItemText(1, UserLevelToString(tagUserData::Operator));

    const tagUserData current = CurrentUser();
    const bool editable = MayEditPermissions(current, user);

    // Both models get the same answer on editing, so the two trees cannot disagree about whether
    // permissions may be changed.
    m_pUserPerModel = new CUserPerModel(m_form.m_pLeftTreeView, editable);
    m_pUserPerTargetModel = new CUserPerTargetModel(m_form.m_pRightTreeView, editable);
    m_form.m_pLeftTreeView->setModel(m_pUserPerModel);
    m_form.m_pRightTreeView->setModel(m_pUserPerTargetModel);
    m_form.m_pLeftTreeView->header()->setSectionsClickable(editable);
    // Unpolish followed by polish makes the style apply itself to the view afresh.
    QApplication::style()->unpolish(m_form.m_pLeftTreeView);
    QApplication::style()->polish(m_form.m_pLeftTreeView);
    QApplication::style()->unpolish(m_form.m_pRightTreeView);
    QApplication::style()->polish(m_form.m_pRightTreeView);

    // setModel gives the view a new selection model, so this connection has to come after it; one
    // made earlier would be tied to the old object.
    connect(m_form.m_pLeftTreeView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index, const QModelIndex&) { OnPerItemChanged(index); });
    if (auto* header = qobject_cast<CHeaderView*>(m_form.m_pLeftTreeView->header()))
    {
        connect(header, &CHeaderView::SignalHeadClicked, this, &CUserConfig::OnLeftTreeHeaderChecked);
    }

    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_form.pUserName), static_cast<QLineEdit*>(m_form.pPassword),
                            static_cast<QLineEdit*>(m_form.pVerifyPassword)})
    {
        edit->setValidator(new CRegExpValidator(kTextByteLimit, edit));
    }
    m_form.pPassword->setContextMenuPolicy(Qt::NoContextMenu);
    m_form.pVerifyPassword->setContextMenuPolicy(Qt::NoContextMenu);

    connect(m_form.pSaveBtn, &QPushButton::clicked, this, &CUserConfig::OnSave);
    connect(m_form.pDefaultBtn, &QPushButton::clicked, this, &CUserConfig::OnDefaultPermission);
    // Slots run in the order they were connected, so for an existing user a new level first
    // reloads the permissions and then OnUserInfoChanged decides on Save.
    connect(m_form.pUserComboBox, &QComboBox::currentTextChanged, this, &CUserConfig::OnPermissionChanged);

    if (m_pUser != nullptr)
    {
        // An existing user starts with Save disabled until something differs. For a new user these
        // connections are not made, and Save is left as the form has it.
        m_form.pSaveBtn->setEnabled(false);
        connect(m_form.pUserComboBox, &QComboBox::currentTextChanged, this, &CUserConfig::OnUserInfoChanged);
        connect(m_form.pUserName, &QLineEdit::textChanged, this, &CUserConfig::OnUserInfoChanged);
        connect(m_form.pPassword, &QLineEdit::textChanged, this, &CUserConfig::OnUserInfoChanged);
        connect(m_form.pVerifyPassword, &QLineEdit::textChanged, this, &CUserConfig::OnUserInfoChanged);
    }

    InitFrame();

    // Connected after InitFrame, so the first fill of the right tree cannot reach
    // OnGroupDataChanged and count as a change by the person at the screen.
    connect(m_pUserPerTargetModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft) { OnGroupDataChanged(topLeft); });
    // Save and Default keep their given widths.
    qKestrel::KeepFixedCaptionsFitted(this);
}

CUserConfig::~CUserConfig() = default;

void CUserConfig::ConnectPerData()
{
    // At most one connection may exist. A second one would run OnPerDataChanged twice for every
    // change.
    if (!m_perDataConnection)
    {
        m_perDataConnection = connect(m_pUserPerModel, &QAbstractItemModel::dataChanged, this,
                                      [this](const QModelIndex& topLeft) { OnPerDataChanged(topLeft); });
    }
}

void CUserConfig::DisconnectPerData()
{
    disconnect(m_perDataConnection);
    // Resetting the handle lets the next ConnectPerData see that nothing is connected. Calling
    // this with no connection is harmless, as InitFrame does on its first run.
    m_perDataConnection = QMetaObject::Connection();
}

// The reverse of PasswordBytes; both must use UTF-8, or an untouched password would look changed.
QString CUserConfig::StoredPassword() const
{
    return m_pUser != nullptr ? QString::fromUtf8(m_pUser->GetPassword().c_str()) : QString();
}

// Read from the user on each call, so after a successful SetName the comparisons already use the
// new name.
QString CUserConfig::StoredName() const
{
    return m_pUser != nullptr ? qKestrel::ConvertToUnicode(m_pUser->GetName().c_str(), false) : QString();
}

// Cuts the left model's change signal, loads, and connects it again, so that loading is not taken
// for an edit. It also settles who may change what: only a super user editing somebody else can
// choose the level.
void CUserConfig::InitFrame()
{
    DisconnectPerData();
    const tagUserData current = CurrentUser();
    CComboBox* levelBox = m_form.pUserComboBox;
    if (m_pUser == nullptr)
    {
        m_bAddMode = true;
        // An administrator may create operators only, so the box is reduced to that level before
        // the permissions are loaded for it.
        if (current.Type == tagUserData::Administrator)
        {
            ShowOnlyLevel(levelBox, tagUserData::Operator);
        }
        m_pUserPerModel->ReLoad(StringToUserLevel(levelBox->currentText()));
    }
    else
    {
        const bool self = m_pUser->GetLSH() == current.LSH;
        if (current.Type != tagUserData::SuperAdmin)
        {
            ShowOnlyLevel(levelBox, m_pUser->GetUserLevel());
            if (self)
            {
                // Users editing themselves cannot rename themselves or reset their own
                // permissions; the password fields stay usable.
                m_form.pUserName->setEnabled(false);
                m_form.pDefaultBtn->setEnabled(false);
            }
            m_pUserPerModel->ReLoad(m_pUser);
        }
        else if (self)
        {
            ShowOnlyLevel(levelBox, m_pUser->GetUserLevel());
            m_form.pUserName->setEnabled(false);
            m_form.pDefaultBtn->setEnabled(false);
            m_pUserPerModel->ReLoad(m_pUser, tagUserData::SuperAdmin);
        }
        else
        {
            // Signals are blocked because selecting the level would call OnPermissionChanged,
            // whereas the stored permissions are loaded by the next call.
            const bool blocked = levelBox->blockSignals(true);
            const int index =
                levelBox->findText(UserLevelToString(static_cast<tagUserData::UserLevel>(m_pUser->GetUserLevel())),
                                   Qt::MatchExactly | Qt::MatchCaseSensitive);
            // A level missing from the list gives -1, and the box then keeps the entry it has.
            if (index >= 0)
            {
                levelBox->setCurrentIndex(index);
            }
            levelBox->blockSignals(blocked);
            m_pUserPerModel->ReLoad(m_pUser);
        }
        // Each setText runs OnUserInfoChanged. After the name alone the password fields still
        // differ and Save comes on; once the last field is filled everything matches and Save goes
        // off again. The level has to be set before this for the comparison to come out equal.
        m_form.pUserName->setText(StoredName());
        m_form.pPassword->setText(StoredPassword());
        m_form.pVerifyPassword->setText(StoredPassword());
    }
    ConnectPerData();
    // Selecting the first row triggers OnPerItemChanged, which fills the right tree.
    m_form.m_pLeftTreeView->setCurrentIndex(m_pUserPerModel->index(0, 0));
}

// Save follows the difference from the stored user: "bob" changed to "bobby" enables it, and
// typing "bob" again, even with a blank after it, disables it. A permission change is different:
// ticking and unticking the same box leaves the flag set until a save succeeds.
void CUserConfig::OnUserInfoChanged()
{
    if (m_bAddMode || m_pUser == nullptr)
    {
        return;
    }
    const QString stored = StoredPassword();
    const bool unchanged = StringToUserLevel(m_form.pUserComboBox->currentText()) == m_pUser->GetUserLevel() &&
                           m_form.pUserName->text().trimmed() == StoredName() && m_form.pPassword->text() == stored &&
                           m_form.pVerifyPassword->text() == stored && !m_bPermissionChanged;
    m_form.pSaveBtn->setEnabled(!unchanged);
}

void CUserConfig::OnPermissionChanged(const QString& levelText)
{
    const tagUserData::UserLevel level = StringToUserLevel(levelText);
    // This silences the view's own signals while the models reload; signals sent by the models
    // still arrive.
    const bool blocked = m_form.m_pRightTreeView->blockSignals(true);
    if (m_bAddMode)
    {
        m_pUserPerModel->ReLoad(level);
    }
    else
    {
        m_pUserPerModel->ReLoad(m_pUser, level);
    }
    m_form.m_pRightTreeView->blockSignals(blocked);
    m_form.m_pLeftTreeView->setCurrentIndex(m_pUserPerModel->index(0, 0));
}

void CUserConfig::OnDefaultPermission()
{
    // The level's text is unchanged, so the box itself would send nothing; calling the slot
    // directly forces the reload.
    OnPermissionChanged(m_form.pUserComboBox->currentText());
}

void CUserConfig::OnPerItemChanged(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    // The type is recovered from the displayed text, so the left model must show exactly the texts
    // that StringToPermissionType knows.
    const auto type = StringToPermissionType(index.data(Qt::DisplayRole).toString());
    if (qKestrel::IsCameraPermission(type))
    {
        m_pUserPerTargetModel->ReLoadStreams(m_pUserPerModel, type);
    }
    else if (qKestrel::IsDevicePermission(type))
    {
        m_pUserPerTargetModel->ReLoadDevices(m_pUserPerModel, type);
    }
    else
    {
        m_pUserPerTargetModel->ReLoadOthers();
    }
    m_form.m_pRightTreeView->expandAll();
}

// A change to a whole row on the left. For camera and device types a tick grants the type for all
// keys and clearing it takes all of them away; other types have a single entry under kPlainKey.
void CUserConfig::OnPerDataChanged(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    // Set before the call below, which reads the flag to decide on Save.
    m_bPermissionChanged = true;
    OnUserInfoChanged();
    // A partly checked row counts as checked here.
    const bool checked = index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    const auto type = StringToPermissionType(index.data(Qt::DisplayRole).toString());
    const bool camera = qKestrel::IsCameraPermission(type);
    const bool device = qKestrel::IsDevicePermission(type);
    if (camera || device)
    {
        if (checked)
        {
            m_pUserPerModel->OnAddAllUserPermission(type,
                                                    camera ? qKestrel::AllCameraKeys() : qKestrel::AllDeviceKeys());
        }
        else
        {
            m_pUserPerModel->OnRemoveAllUserPermission(type);
        }
        if (camera)
        {
            m_pUserPerTargetModel->ReLoadStreams(m_pUserPerModel, type);
        }
        else
        {
            m_pUserPerTargetModel->ReLoadDevices(m_pUserPerModel, type);
        }
        // The changed row need not be the selected one. If row A is selected and row B is ticked,
        // the reload above shows B's targets, and this call brings back A's.
        OnPerItemChanged(m_form.m_pLeftTreeView->currentIndex());
        m_form.m_pRightTreeView->expandAll();
    }
    else if (checked)
    {
        m_pUserPerModel->OnAddUserPermission(type, CUserPerModel::kPlainKey);
    }
    else
    {
        m_pUserPerModel->OnRemoveUserPermission(type, CUserPerModel::kPlainKey);
    }
}

// A change to one camera or device on the right. It belongs to the type selected on the left,
// because the right row carries only its key.
void CUserConfig::OnGroupDataChanged(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    const int state = index.data(Qt::CheckStateRole).toInt();
    const QString typeText = m_form.m_pLeftTreeView->currentIndex().data(Qt::DisplayRole).toString();
    // With no row selected on the left there is no type to file the change under.
    if (typeText.isEmpty())
    {
        return;
    }
    const auto type = StringToPermissionType(typeText);
    const unsigned int key = index.data(CUserPerTargetModel::kKeyRole).toUInt();
    if (key == CUserPerModel::kPlainKey)
    {
        return;  // a group row: its cameras report themselves
    }
    m_bPermissionChanged = true;
    OnUserInfoChanged();
    // The edit below alters the left model. If its dataChanged still reached OnPerDataChanged,
    // ticking one camera would be treated as ticking the whole row and grant the type for all
    // cameras.
    DisconnectPerData();
    // A state that is neither checked nor unchecked changes nothing in the model.
    if (state == Qt::Unchecked)
    {
        m_pUserPerModel->OnRemoveUserPermission(type, key);
    }
    else if (state == Qt::Checked)
    {
        m_pUserPerModel->OnAddUserPermission(type, key);
    }
    ConnectPerData();
}

void CUserConfig::OnLeftTreeHeaderChecked(int state)
{
    if (state != Qt::Checked)
    {
        return;
    }
    // Treats every ticked row as if it had just been ticked itself, so that each type is granted
    // for all its cameras or devices and not merely shown as checked.
    for (int row = 0; row < m_pUserPerModel->rowCount(); ++row)
    {
        const QModelIndex index = m_pUserPerModel->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            OnPerDataChanged(index);
        }
    }
}

void CUserConfig::ShowTip(QWidget* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    // The field's origin is mapped to the dialog and from there to the screen, which works for a
    // field nested in other widgets.
    CToolTip::showText(mapToGlobal(field->mapTo(this, QPoint(0, 0))), text, field);
}

// Stops at the first failure, so one tip appears and focus goes to the field that needs work.
bool CUserConfig::CheckInput(const QString& name, const QString& password, const QString& verify,
                             const QString& levelText)
{
    if (name.isEmpty())
    {
        ShowTip(m_form.pUserName, tr("User name cannot be empty."));
        return false;
    }
    const CUser* sameName = Users()->FindUserByName(NameBytes(name));
    // Finding the edited user under its own name is no clash: saving "bob" without renaming finds
    // m_pUser itself. In add mode any match is a clash.
    if (sameName != nullptr && (m_bAddMode || sameName != m_pUser))
    {
        ShowTip(m_form.pUserName, tr("This user name already exist."));
        return false;
    }
    if (password.isEmpty())
    {
        ShowTip(m_form.pPassword, tr("Password cannot be empty."));
        return false;
    }
    // The minimum length applies to administrators and super users. An operator may have a
    // password of 3 characters, though not an empty one.
    const bool strictLevel = levelText == UserLevelToString(tagUserData::Administrator) ||
                             levelText == UserLevelToString(tagUserData::SuperAdmin);
    if (password.size() < kMinPasswordLength && strictLevel)
    {
        ShowTip(m_form.pPassword, tr("The length of password cannot be less than 6."));
        return false;
    }
    if (password != verify)
    {
        ShowTip(m_form.pVerifyPassword, tr("The password you typed do not match."));
        return false;
    }
    return true;
}

void CUserConfig::OnSave()
{
    const QString name = m_form.pUserName->text().trimmed();
    const QString password = m_form.pPassword->text();
    const QString verify = m_form.pVerifyPassword->text();
    const QString levelText = m_form.pUserComboBox->currentText();
    if (!CheckInput(name, password, verify, levelText))
    {
        return;
    }
    if (m_bAddMode)
    {
        SaveNewUser(name, password, StringToUserLevel(levelText));
    }
    else
    {
        // CheckInput has established that verify equals password, so either would do here.
        SaveUser(name, verify, StringToUserLevel(levelText));
    }
}

// The user has to be registered first, because the permissions are saved to the user object that
// registration returns.
void CUserConfig::SaveNewUser(const QString& name, const QString& password, tagUserData::UserLevel level)
{
    CUser* user = Users()->RegisterUser(NameBytes(name), PasswordBytes(password), level);
    if (user == nullptr)
    {
        // This dialog is closing, so the message is attached to the parent instead.
        QWidget* parent = parentWidget();
        reject();
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            facade->ShowInfoAtRightBottomANDAddEvent(tr("Register failed!"), parent);
        }
        return;
    }
    if (UserModel* users = SharedUserModel())
    {
        users->AddUser(user);
    }
    if (!m_pUserPerModel->OnSave(user))
    {
        // The user exists; only the permission list was refused.
        ReportFailure(tr("Add user permission failed!"), m_pUserPerModel->LastSaveError());
    }
    // The dialog closes as accepted even if the permissions were refused, since the user is
    // already registered and listed.
    accept();
}

void CUserConfig::ReportFailure(const QString& action, uint64_t error)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        // The 64-bit error holds two numbers, the upper 32 bits and the lower 32 bits:
        // 0x0000000500000007 is passed on as 5 and 7.
        facade->ShowLastErrorInfo(static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu),
                                  StoredName(), action, this);
    }
}

// Level, name, password and permissions are stored independently, and a refusal does not stop the
// rest. If the name is refused and the password accepted, changed is true and allStored false: the
// list is refreshed, the refusal reported and the success message left out.
void CUserConfig::SaveUser(const QString& name, const QString& verify, tagUserData::UserLevel level)
{
    bool changed = false;
    bool allStored = true;
    if (level != m_pUser->GetUserLevel())
    {
        if (m_pUser->SetUserLevel(level))
        {
            changed = true;
        }
        else
        {
            allStored = false;
            ReportFailure(tr("Modify user level failed!"), m_pUser->GetLastErrorCode());
        }
    }
    if (name != StoredName())
    {
        if (m_pUser->SetName(NameBytes(name)))
        {
            changed = true;
        }
        else
        {
            allStored = false;
            ReportFailure(tr("Modify user name failed!"), m_pUser->GetLastErrorCode());
            m_form.pUserName->setFocus(Qt::OtherFocusReason);
        }
    }
    if (m_form.pPassword->text() != StoredPassword())
    {
        if (m_pUser->SetPassword(PasswordBytes(verify)))
        {
            changed = true;
        }
        else
        {
            allStored = false;
            ReportFailure(tr("Modify user password failed!"), m_pUser->GetLastErrorCode());
        }
    }
    if (changed)
    {
        // One refresh of the shared list covers whichever of the three parts were stored.
        if (UserModel* users = SharedUserModel())
        {
            users->ModifyUser(m_pUser);
        }
    }
    if (m_bPermissionChanged)
    {
        if (m_pUserPerModel->OnSave(m_pUser))
        {
            // Cleared only on success, so after a refusal the permissions are sent again with the
            // next save.
            m_bPermissionChanged = false;
        }
        else
        {
            allStored = false;
            ReportFailure(tr("Modify user permission failed!"), m_pUserPerModel->LastSaveError());
        }
    }
    // Compares again now that the user holds the new values: Save goes off when everything was
    // stored and stays on for what was refused.
    OnUserInfoChanged();
    if (!allStored)
    {
        return;  // Save stays enabled; the refusals were reported
    }
    // The operation log gets its row only when no part was refused.
    BusinessLog::AddRow(
        BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(kModifyUserLog), tr("Modify User")));
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInformationAtScreenRightBottom(tr("Save succeed!"), this);
    }
}

void CUserConfig::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        if (m_form.pSaveBtn->isEnabled())
        {
            OnSave();
        }
        // Accepted even while Save is disabled, so that Return does not go on to the base class
        // and set off a default button.
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
