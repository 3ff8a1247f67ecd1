/*
 * Keeps an editable copy of a user's permission list and shows it as check rows, with a second
 * model for the cameras or devices of one type. An entry pairs a type with a list of keys; a plain
 * right is an entry with no keys, so the presence of the entry is what grants it. The reload
 * functions fill list and rows together, the add and remove operations change the list, and OnSave
 * hands it to the user. The target model keeps no list of its own: it asks the first model for the
 * granted keys on each reload, so it must be reloaded when another type is chosen.
 */
#include "UserPerModel.h"

#include <QStandardItem>
#include <QTreeView>
#include <QHeaderView>

#include <algorithm>

#include "Device.h"
#include "DeviceMgr.h"
#include "Error.h"
#include "Group.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "Handle.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "Stream.h"
#include "TextConvert.h"
#include "User.h"
#include "UserTexts.h"

using Kestrel::CHandle;
using Kestrel::tagPermissionWrap;
using Kestrel::tagUserData;

namespace qKestrel {
// Numbers outside 1 to 99 and other than 100 and 101 fall in neither kind and are treated as plain
// rights: 99 is per camera, 100 per device, 102 plain.
bool IsCameraPermission(int type)
{
    return type >= 1 && type <= 99;
}

bool IsDevicePermission(int type)
{
    return type == 100 || type == 101;
}

std::vector<unsigned int> AllCameraKeys()
{
    auto* groups = qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    return groups != nullptr ? groups->GetAllStreamsLsh() : std::vector<unsigned int>();
}

// A device whose handle throws is left out and the rest are still listed, so the result can be
// shorter than the device list.
std::vector<unsigned int> AllDeviceKeys()
{
    std::vector<CHandle<Kestrel::CDevice>> devices;
    Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->GetAllDevices(devices);
    std::vector<unsigned int> keys;
    for (const CHandle<Kestrel::CDevice>& device : devices)
    {
        try
        {
            keys.push_back(device->GetDeviceData().LSH);
        }
        catch (const Kestrel::CHandleException&)
        {
        }
    }
    return keys;
}
}  // namespace qKestrel

namespace {
Kestrel::tagPermissionData::PermissionType AsType(int type)
{
    return static_cast<Kestrel::tagPermissionData::PermissionType>(type);
}

// The named types of a level, in the level's order.
std::vector<int> NamedTypes(int level)
{
    std::vector<int> named;
    // Types without a display name get no row, since a row is later found by its text.
    for (int type : Kestrel::CUser::DefaultPermisTypes(level))
    {
        if (!PermissionTypeToString(AsType(type)).isEmpty())
        {
            named.push_back(type);
        }
    }
    return named;
}

bool Contains(const std::vector<unsigned int>& keys, unsigned int key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Replaces the whole flag set, which also leaves out editing. Without the checkable flag a row
// still shows its check state but cannot be toggled, as a read-only tree needs.
void SetCheckable(QStandardItem* item, bool checkable)
{
    item->setFlags(checkable ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable)
                             : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
}
}  // namespace

CUserPerModel::CUserPerModel(QTreeView* view, bool editable) : QStandardItemModel(view), m_bEditable(editable)
{
    // Must come before the header calls, because the model refuses header data for a column it
    // does not have.
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    if (view != nullptr)
    {
        view->header()->setSectionsClickable(editable);
    }
}

CUserPerModel::~CUserPerModel() = default;

// The iterator is valid only until the list next grows or shrinks.
std::vector<tagPermissionWrap>::iterator CUserPerModel::FindEntry(int type)
{
    return std::find_if(m_vecPermissions.begin(), m_vecPermissions.end(),
                        [type](const tagPermissionWrap& wrap) { return wrap.Type == type; });
}

std::vector<tagPermissionWrap>::const_iterator CUserPerModel::FindEntry(int type) const
{
    return std::find_if(m_vecPermissions.begin(), m_vecPermissions.end(),
                        [type](const tagPermissionWrap& wrap) { return wrap.Type == type; });
}

// An empty result has two meanings, no entry or a plain right without keys; HasPerType with
// kPlainKey tells them apart.
std::vector<unsigned int> CUserPerModel::KeysOf(PermissionType type) const
{
    const auto entry = FindEntry(type);
    return entry != m_vecPermissions.end() ? entry->Keys : std::vector<unsigned int>();
}

// The caller must place the new item in the model, which then owns it.
QStandardItem* CUserPerModel::NewRow(int type, bool checkable, bool checked) const
{
    const QString name = PermissionTypeToString(AsType(type));
    auto* item = new QStandardItem(name);
    item->setToolTip(name);
    item->setEditable(false);
    SetCheckable(item, checkable);
    item->setData(int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    return item;
}

// Rows and list are cleared before the null test, so a null user leaves an empty model and not the
// previous user's data.
void CUserPerModel::ReLoad(Kestrel::CUser* user)
{
    removeRows(0, rowCount());
    m_vecPermissions.clear();
    if (user == nullptr)
    {
        return;
    }
    user->GetAssignedPermises(m_vecPermissions);
    for (int type : NamedTypes(user->GetUserLevel()))
    {
        // Placing an item at rowCount() adds a row at the end. The check state comes from the
        // list, which therefore has to be filled first.
        setItem(rowCount(), 0, NewRow(type, m_bEditable, FindEntry(type) != m_vecPermissions.end()));
    }
}

// Grants the defaults to both administrator levels; an operator starts with every row unchecked.
void CUserPerModel::ReLoad(Kestrel::CUser* /*user*/, UserLevel level)
{
    LoadDefaults(level, m_bEditable, level == tagUserData::SuperAdmin || level == tagUserData::Administrator);
}

// Rows are checkable here even in a model built as not editable, and a super administrator gets no
// defaults.
void CUserPerModel::ReLoad(UserLevel level)
{
    LoadDefaults(level, true, level == tagUserData::Administrator);
}

// Builds the list and the rows in one pass over the named types. A type that occurs twice gets a
// second row but no second entry.
void CUserPerModel::LoadDefaults(UserLevel level, bool checkable, bool grant)
{
    removeRows(0, rowCount());
    m_vecPermissions.clear();
    const std::vector<unsigned int> cameras = qKestrel::AllCameraKeys();
    const std::vector<unsigned int> devices = qKestrel::AllDeviceKeys();
    int row = 0;
    for (int type : NamedTypes(level))
    {
        QStandardItem* item = NewRow(type, checkable, false);
        setItem(row++, 0, item);
        if (grant && FindEntry(type) == m_vecPermissions.end())
        {
            if (qKestrel::IsCameraPermission(type))
            {
                // An entry with no keys would read as a plain right, so without cameras none is
                // made. With cameras 3 and 4 a per-camera type gets the keys 3 and 4; with none
                // its row stays unchecked.
                if (!cameras.empty())
                {
                    m_vecPermissions.push_back({AsType(type), cameras});
                }
            }
            else if (qKestrel::IsDevicePermission(type))
            {
                if (!devices.empty())
                {
                    m_vecPermissions.push_back({AsType(type), devices});
                }
            }
            else
            {
                m_vecPermissions.push_back({AsType(type), {}});
            }
        }
        // Taken from the list and not from grant, so a per-device type without any device shows as
        // unchecked even for an administrator.
        const bool granted = FindEntry(type) != m_vecPermissions.end();
        item->setData(int(granted ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    }
}

// With kPlainKey the entry alone decides. For an entry with keys 3 and 4, key 4 and kPlainKey give
// true and key 5 gives false.
bool CUserPerModel::HasPerType(PermissionType type, unsigned int key) const
{
    const auto entry = FindEntry(type);
    if (entry == m_vecPermissions.end())
    {
        return false;
    }
    return key == kPlainKey || Contains(entry->Keys, key);
}

// Replaces the type's keys and does not merge them: 3 and 4 followed by a call with 5 leaves only
// 5. An empty list is ignored and does not clear the entry. The row's check state is left to the
// caller.
void CUserPerModel::OnAddAllUserPermission(PermissionType type, std::vector<unsigned int> keys)
{
    if (keys.empty())
    {
        return;
    }
    const auto entry = FindEntry(type);
    if (entry != m_vecPermissions.end())
    {
        entry->Keys = std::move(keys);
    }
    else
    {
        m_vecPermissions.push_back({type, std::move(keys)});
    }
}

void CUserPerModel::OnRemoveAllUserPermission(PermissionType type)
{
    const auto entry = FindEntry(type);
    if (entry != m_vecPermissions.end())
    {
        m_vecPermissions.erase(entry);
    }
}

// A key already held is ignored, so keys stay unique. For kPlainKey that test also means no entry
// exists yet, so a type never gets two entries here.
void CUserPerModel::OnAddUserPermission(PermissionType type, unsigned int key)
{
    if (HasPerType(type, key))
    {
        return;
    }
    if (key == kPlainKey)
    {
        m_vecPermissions.push_back({type, {}});
        return;
    }
    const auto entry = FindEntry(type);
    if (entry != m_vecPermissions.end())
    {
        entry->Keys.push_back(key);
    }
    else
    {
        m_vecPermissions.push_back({type, {key}});
    }
    // Comes after the list change, so a slot called by the data change already finds the new key.
    SetRowChecked(type, true);
}

void CUserPerModel::OnRemoveUserPermission(PermissionType type, unsigned int key)
{
    if (key == kPlainKey)
    {
        OnRemoveAllUserPermission(type);
        return;
    }
    const auto entry = FindEntry(type);
    if (entry != m_vecPermissions.end())
    {
        const auto found = std::find(entry->Keys.begin(), entry->Keys.end(), key);
        if (found != entry->Keys.end())
        {
            entry->Keys.erase(found);
            // While keys remain, entry and row stay as they are. With keys 3 and 4, removing 3
            // returns here; removing 4 then empties the list, and the code below unchecks the row
            // and drops the entry.
            if (!entry->Keys.empty())
            {
                return;
            }
        }
    }
    // The row changes first, so a slot called by this data change still finds the type's entry in
    // the list.
    SetRowChecked(type, false);
    OnRemoveAllUserPermission(type);
}

// Rows do not store their type number, so the display name is the link between type and row. A
// type without a name matches no row, since such types get none.
void CUserPerModel::SetRowChecked(int type, bool checked)
{
    const QString name = PermissionTypeToString(AsType(type));
    for (int row = 0; row < rowCount(); ++row)
    {
        QStandardItem* row0 = item(row, 0);
        if (row0 != nullptr && row0->text() == name)
        {
            row0->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            return;
        }
    }
}

bool CUserPerModel::OnSave(Kestrel::CUser* user)
{
    if (user == nullptr)
    {
        return false;
    }
    // Clears the error of an earlier save, so after a successful one LastSaveError gives 0.
    m_uLastSaveError = 0;
    try
    {
        user->SetAssignedPermises(m_vecPermissions);
    }
    catch (const Kestrel::CError& error)
    {
        // Kind 2 with code 5 gives 0x0000000200000005. Both parts go through uint32_t first, since
        // a negative code widened with its sign would overwrite the kind in the high half.
        m_uLastSaveError = (uint64_t(uint32_t(error.GetKind())) << 32) | uint32_t(error.GetCode());
        return false;
    }
    return true;
}

CUserPerTargetModel::CUserPerTargetModel(QTreeView* view, bool editable)
    : QStandardItemModel(view), m_bEditable(editable)
{
    setColumnCount(1);
}

CUserPerTargetModel::~CUserPerTargetModel() = default;

// The key is stored on the item so that a click on a row can be traced back to its camera or
// device.
QStandardItem* CUserPerTargetModel::NewRow(const QString& name, unsigned int key, bool checkable) const
{
    auto* item = new QStandardItem(name);
    item->setToolTip(name);
    item->setData(key, kKeyRole);
    item->setEditable(false);
    SetCheckable(item, checkable);
    return item;
}

// Builds groups with their cameras and checks those whose key the model holds for the type.
// Without a model everything is unchecked.
void CUserPerTargetModel::ReLoadStreams(CUserPerModel* model, PermissionType type)
{
    removeRows(0, rowCount());
    const std::vector<unsigned int> granted = model != nullptr ? model->KeysOf(type) : std::vector<unsigned int>();
    std::vector<CHandle<Kestrel::CGroup>> groups;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->GetAllGroups(groups);
    int row = 0;
    for (const CHandle<Kestrel::CGroup>& group : groups)
    {
        QString groupName;
        std::vector<CHandle<Kestrel::CStream>> streams;
        try
        {
            groupName = qKestrel::ConvertToUnicode(group->GetName().c_str(), false);
            group->GetAllStreams(streams);
        }
        catch (const Kestrel::CHandleException&)
        {
            // Leaves before an item is made and before row advances, so a skipped group leaves no
            // gap.
            continue;
        }
        QStandardItem* groupItem = NewRow(groupName, CUserPerModel::kPlainKey, false);
        // Overwrites the unsigned key set by NewRow with a signed -1, so the stored value is an
        // int and not 4294967295.
        groupItem->setData(-1, kKeyRole);
        setItem(row, 0, groupItem);
        // An empty group keeps its row but gets neither a check state nor the checkable flag, so
        // it shows no box.
        if (streams.empty())
        {
            ++row;
            continue;
        }
        if (m_bEditable)
        {
            groupItem->setFlags(groupItem->flags() | Qt::ItemIsUserCheckable);
        }
        int checked = 0;
        int position = 0;
        for (const CHandle<Kestrel::CStream>& stream : streams)
        {
            Kestrel::tagStreamData data;
            try
            {
                data = stream->GetStreamData();
            }
            catch (const Kestrel::CHandleException&)
            {
                continue;
            }
            QStandardItem* camera =
                NewRow(qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false), data.LSH, m_bEditable);
            const bool on = Contains(granted, data.LSH);
            camera->setData(int(on ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
            checked += on ? 1 : 0;
            // position counts only the cameras that could be read, so it is both the next child
            // row and the total for the group's state.
            groupItem->insertRow(position++, camera);
        }
        // Two of three cameras granted gives a partial check, three of three a full one. Zero is
        // tested first because a group whose cameras all failed to read has 0 of 0 and must not
        // show as checked.
        const Qt::CheckState state =
            checked == 0 ? Qt::Unchecked : (checked == position ? Qt::Checked : Qt::PartiallyChecked);
        groupItem->setData(int(state), Qt::CheckStateRole);
        ++row;
    }
}

// A flat list without group rows; a device whose handle throws is skipped.
void CUserPerTargetModel::ReLoadDevices(CUserPerModel* model, PermissionType type)
{
    removeRows(0, rowCount());
    const std::vector<unsigned int> granted = model != nullptr ? model->KeysOf(type) : std::vector<unsigned int>();
    std::vector<CHandle<Kestrel::CDevice>> devices;
    Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const CHandle<Kestrel::CDevice>& device : devices)
    {
        Kestrel::tagDeviceData data;
        try
        {
            data = device->GetDeviceData();
        }
        catch (const Kestrel::CHandleException&)
        {
            continue;
        }
        QStandardItem* item =
            NewRow(qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false), data.LSH, m_bEditable);
        item->setData(int(Contains(granted, data.LSH) ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
        insertRow(rowCount(), item);
    }
}

// A plain right has no targets, so the tree is only emptied.
void CUserPerTargetModel::ReLoadOthers()
{
    removeRows(0, rowCount());
}
