#pragma once
// The names screens show for the client's user levels and permission types, translated in the
// context "QObject", and the way back from a shown name to its number. A name is both a label and a
// key: the user editor reads its level box and its permission rows back through the reverse
// functions.
//
// Threads: GUI thread (the translation catalogue is read-only after start-up).

#include <QString>

#include "UserDataProcess.h"

// "SuperUser", "Administrator", "Operator"; a null string for any other number.
QString UserLevelToString(Kestrel::tagUserData::UserLevel level);
// Level 0 or 1 for their names in the current language; level 2 for every other text.
Kestrel::tagUserData::UserLevel StringToUserLevel(const QString& text);

// "NoPermission" (untranslated) for 0, the translated name of a named type, an empty string for
// every other number (the types 10, 101, 201, 202, 304 and 403 have no name).
QString PermissionTypeToString(Kestrel::tagPermissionData::PermissionType type);
// 0 for "No Permission", the type of a name in the current language, 501 for every other text.
Kestrel::tagPermissionData::PermissionType StringToPermissionType(const QString& text);
