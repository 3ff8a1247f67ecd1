#pragma once
// The permission checks every screen asks before the current user acts on a camera entry, on a
// whole group or on a plain right. They ask the user manager (CUserMgr::VerifyCurUserPermis) and,
// where the caller wants it, tell the user why through the notification facade (a bottom-right
// notice and an event-list entry). Nobody logged in: every check is refused.
//
// Threads: the GUI thread. A handle that is empty, or empties before its key is read, gives false
// and tells nothing; the handle exception never leaves these functions.

#include <QWidget>

#include "Group.h"
#include "Handle.h"
#include "Stream.h"
#include "UserDataProcess.h"

namespace qKestrel {
// How a refusal is told: 2 as a notice with an event-list entry; 0, and any other value, not at all.
enum ShowNoPrivilegeWay : int
{
    SHOW_NO_PRIVILEGE_NONE = 0,
    SHOW_NO_PRIVILEGE_NOTICE = 2,
};
}  // namespace qKestrel

// A per-camera right on the entry; a refusal told as "<entry name> <refusal text>" (the text alone
// when the entry went away meanwhile).
bool g_VerifyPrivilege(Kestrel::tagPermissionData::PermissionType type,
                       const Kestrel::CHandle<Kestrel::CStream>& stream, QWidget* parent,
                       qKestrel::ShowNoPrivilegeWay way);
bool g_VerifyPrivilege_NoInfo(Kestrel::tagPermissionData::PermissionType type,
                              Kestrel::CHandle<Kestrel::CStream>& stream);
// A plain right; only a refused 402 (e-map configuration) is told.
bool g_VerifyPrivilege(Kestrel::tagPermissionData::PermissionType type, QWidget* parent);
bool g_VerifyPrivilege_NoInfo(Kestrel::tagPermissionData::PermissionType type);
// The preview right on every entry of the group, in order, up to the first refusal (told once); a
// group without entries is allowed.
bool g_VerifyPrivilege_GroupPreview(Kestrel::CHandle<Kestrel::CGroup>& group, QWidget* parent);
// The preview right on one entry, refused with its own text.
bool g_VerifyPrivilege_StreamPreview(Kestrel::CHandle<Kestrel::CStream>& stream, QWidget* parent);
