/*
 * Maps user levels and permission types to display names and display names back to numbers. Both
 * directions translate the same source texts at the moment of the call, so names are compared in
 * the language current at that time. The reverse look-ups report no failure: a text that matches
 * nothing ends in a fixed fall-back, level Operator or type 501.
 */
#include "UserTexts.h"

#include <QCoreApplication>

#include <iterator>

using Kestrel::tagPermissionData;
using Kestrel::tagUserData;

namespace {
struct PermissionName
{
    int type;
    // Source text, marked by QT_TRANSLATE_NOOP for extraction but not translated here; Translated
    // does that at each look-up, so the constant table follows a language change.
    const char* text;
};

// The named types in the order the reverse look-up compares them; 501 is its fall-back.
const PermissionName kPermissionNames[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Preview")},
    {2, QT_TRANSLATE_NOOP("QObject", "PTZ Control")},
    {3, QT_TRANSLATE_NOOP("QObject", "Snapshot")},
    {4, QT_TRANSLATE_NOOP("QObject", "Record")},
    {5, QT_TRANSLATE_NOOP("QObject", "Camera Configuration")},
    {203, QT_TRANSLATE_NOOP("QObject", "Set Record Schedule")},
    {7, QT_TRANSLATE_NOOP("QObject", "Playback Remote File")},
    {8, QT_TRANSLATE_NOOP("QObject", "Download Remote File")},
    {9, QT_TRANSLATE_NOOP("QObject", "Remote Record")},
    {12, QT_TRANSLATE_NOOP("QObject", "Synchronize Time")},
    {13, QT_TRANSLATE_NOOP("QObject", "Backup Local Snapshot File")},
    {14, QT_TRANSLATE_NOOP("QObject", "Backup Local Record File")},
    {200, QT_TRANSLATE_NOOP("QObject", "Send Email")},
    {100, QT_TRANSLATE_NOOP("QObject", "Device Parameter Configuration")},
    {300, QT_TRANSLATE_NOOP("QObject", "Device Management")},
    {301, QT_TRANSLATE_NOOP("QObject", "Group Management")},
    {302, QT_TRANSLATE_NOOP("QObject", "Stream Media Server Management")},
    {303, QT_TRANSLATE_NOOP("QObject", "NVR Management")},
    {400, QT_TRANSLATE_NOOP("QObject", "Close Software")},
    {401, QT_TRANSLATE_NOOP("QObject", "Local Parameters Settings")},
    {402, QT_TRANSLATE_NOOP("QObject", "Emap Parameter Configuration")},
    {404, QT_TRANSLATE_NOOP("QObject", "Import | Export Configuration File")},
    {500, QT_TRANSLATE_NOOP("QObject", "Operator All Logs")},
    {501, QT_TRANSLATE_NOOP("QObject", "Operator All Users")},
};

// Equals the type of the table's last entry, which StringToPermissionType leaves out of its
// comparison. A new entry must go in before 501: placed after it, its name would never be compared
// and would read back as 501.
constexpr int kLastPermission = 501;

// The context must be the one given to QT_TRANSLATE_NOOP in the table; otherwise translate finds
// no entry and hands back the source text.
QString Translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}
}  // namespace

QString UserLevelToString(tagUserData::UserLevel level)
{
    switch (level)
    {
        case tagUserData::SuperAdmin:
            return QCoreApplication::translate("QObject", "SuperUser");
        case tagUserData::Administrator:
            return QCoreApplication::translate("QObject", "Administrator");
        case tagUserData::Operator:
            return QCoreApplication::translate("QObject", "Operator");
    }
    return QString();
}

// Compares with the output of UserLevelToString, so both directions share one set of texts.
tagUserData::UserLevel StringToUserLevel(const QString& text)
{
    if (text == UserLevelToString(tagUserData::SuperAdmin))
    {
        return tagUserData::SuperAdmin;
    }
    if (text == UserLevelToString(tagUserData::Administrator))
    {
        return tagUserData::Administrator;
    }
    return tagUserData::Operator;
}

QString PermissionTypeToString(tagPermissionData::PermissionType type)
{
    if (type == tagPermissionData::PERMISSION_NONE)
    {
        return QStringLiteral("NoPermission");
    }
    for (const PermissionName& name : kPermissionNames)
    {
        // Type 203 matches the sixth entry and gives "Set Record Schedule"; type 10 matches none
        // and leaves the loop.
        if (name.type == type)
        {
            return Translated(name.text);
        }
    }
    return QString();
}

tagPermissionData::PermissionType StringToPermissionType(const QString& text)
{
    if (text == QLatin1String("No Permission"))
    {
        return tagPermissionData::PERMISSION_NONE;
    }
    // Every entry but the last; any other text falls to the last one.
    for (auto it = std::begin(kPermissionNames); it != std::prev(std::end(kPermissionNames)); ++it)
    {
        // If a translation gives two types the same text, the earlier entry wins.
        if (text == Translated(it->text))
        {
            return static_cast<tagPermissionData::PermissionType>(it->type);
        }
    }
    return static_cast<tagPermissionData::PermissionType>(kLastPermission);
}
