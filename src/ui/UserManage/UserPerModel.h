#pragma once
// The two permission trees of the user editor.
//
// CUserPerModel (left tree): one checkable row per named permission type of a user level, and the
// working copy of the user's permission list, which the editor changes through the list
// operations and finally stores with OnSave. Entries of types without a row (unnamed types) stay
// in the list untouched. Rows enter by being placed at their position (reported as a data change)
// and every later change of a row's check state is reported as a data change too.
//
// CUserPerTargetModel (right tree): the targets of one type, the camera groups with their cameras
// for a per-camera type, the devices for a per-device type, nothing for a plain right; the key of
// a camera or device under kKeyRole, -1 for a group row. Group rows are placed (data change),
// camera and device rows are inserted (no data change).
//
// Threads: GUI thread only; the managers of groups, devices and users are called directly.

#include <QStandardItemModel>

#include <cstdint>
#include <vector>

#include "UserDataProcess.h"

class QTreeView;

namespace Kestrel {
class CUser;
}

namespace qKestrel {
// Kinds of permission type by number: 1 to 99 per camera entry, 100 and 101 per device.
bool IsCameraPermission(int type);
bool IsDevicePermission(int type);
// Keys of every camera entry of the shared group model, and of every device, in order.
std::vector<unsigned int> AllCameraKeys();
std::vector<unsigned int> AllDeviceKeys();
}  // namespace qKestrel

class CUserPerModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using PermissionType = Kestrel::tagPermissionData::PermissionType;
    using UserLevel = Kestrel::tagUserData::UserLevel;
    static constexpr unsigned int kPlainKey = static_cast<unsigned int>(-1);

    // One column on the view, whose header shows an "All" box; clickable only when editable.
    CUserPerModel(QTreeView* view, bool editable);
    ~CUserPerModel() override;

    // Rows of the user's level, checked from the user's stored permissions.
    void ReLoad(Kestrel::CUser* user);
    // Rows of the level with the level's default grants (modify mode); the user is not read.
    void ReLoad(Kestrel::CUser* user, UserLevel level);
    // As above, every row checkable and defaults only for level 1 (add mode).
    void ReLoad(UserLevel level);

    // An entry of the type exists and holds the key (any key for kPlainKey).
    bool HasPerType(PermissionType type, unsigned int key) const;
    void OnAddAllUserPermission(PermissionType type, std::vector<unsigned int> keys);
    void OnRemoveAllUserPermission(PermissionType type);
    void OnAddUserPermission(PermissionType type, unsigned int key);
    void OnRemoveUserPermission(PermissionType type, unsigned int key);
    // Stores the list for the user; false when the database refused the write (its error kind in
    // the high half of LastSaveError, its code in the low half).
    bool OnSave(Kestrel::CUser* user);
    uint64_t LastSaveError() const { return m_uLastSaveError; }

    const std::vector<Kestrel::tagPermissionWrap>& GetPermissions() const { return m_vecPermissions; }
    // The key list of the type's entry; empty when there is none.
    std::vector<unsigned int> KeysOf(PermissionType type) const;

private:
    std::vector<Kestrel::tagPermissionWrap>::iterator FindEntry(int type);
    std::vector<Kestrel::tagPermissionWrap>::const_iterator FindEntry(int type) const;
    QStandardItem* NewRow(int type, bool checkable, bool checked) const;
    void LoadDefaults(UserLevel level, bool checkable, bool grant);
    // The first row showing the type's name gets the state; nothing when there is none.
    void SetRowChecked(int type, bool checked);

    std::vector<Kestrel::tagPermissionWrap> m_vecPermissions;
    bool m_bEditable;
    uint64_t m_uLastSaveError = 0;
};

class CUserPerTargetModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using PermissionType = Kestrel::tagPermissionData::PermissionType;
    static constexpr int kKeyRole = Qt::UserRole + 1;

    CUserPerTargetModel(QTreeView* view, bool editable);
    ~CUserPerTargetModel() override;

    void ReLoadStreams(CUserPerModel* model, PermissionType type);
    void ReLoadDevices(CUserPerModel* model, PermissionType type);
    void ReLoadOthers();

private:
    QStandardItem* NewRow(const QString& name, unsigned int key, bool checkable) const;

    bool m_bEditable;
};
