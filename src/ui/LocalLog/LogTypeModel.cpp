/*
 * Fills the two filter models from constant tables that pair a number with an English name. Both
 * models get their text through Lookup, which scans one table and translates the match at that
 * moment, so rows already filled keep the language they were filled in. The sub-type model keeps
 * no copy of the log type: OnLogTypeChanged empties it, tries two ranges of numbers through
 * GetLogSubName and makes a row for each number that has a name. A new sub-type therefore needs a
 * table entry and a number inside one of those ranges.
 */
#include "LogTypeModel.h"

#include <QCoreApplication>
#include <QStandardItem>

namespace {
struct NamedNumber
{
    int number;
    const char* name;
};

// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for the translation tools. Its
// context has to equal the one handed to Lookup, or the translation is not found and the English
// text appears.
const NamedNumber kLogNames[] = {
    {0, QT_TRANSLATE_NOOP("CLogTypeModel", "Alarm Log")},
    {1, QT_TRANSLATE_NOOP("CLogTypeModel", "Operation Log")},
    {2, QT_TRANSLATE_NOOP("CLogTypeModel", "System Log")},
};

// Sub-type numbers have to lie in -1 to 21 or 901 to 1202, the ranges OnLogTypeChanged tries; a
// number elsewhere would have a name but no row.
const NamedNumber kAlarmNames[] = {
    {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Sensor Alarm")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD Full Alarm")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video lost Alarm")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Motion Detection Alarm")},
    {4, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD unFormatted Alarm")},
    {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD R/W error Alarm")},
    {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video tampering Alarm")},
    {7, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Standard Mismatch Alarm")},
    {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Illegal Access Alarm")},
    {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Signal error Alarm")},
    {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Alarm for record error Alarm")},
    {901, QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA traverse plane Alarm")},
    {904, QT_TRANSLATE_NOOP("CLogSubTypeModel", "VCA intrusion Alarm")},
    {1001, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Face Detection Alarm")},
    {1101, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Defocus Alarm")},
    {1102, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Scence Change Alarm")},
    {1201, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Exception Alarm")},
    {1202, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Audio Mutation Alarm")},
};

// The numbers 4, 7, 17 and 20 have no entry here, so they give an empty name and no row.
const NamedNumber kOperationNames[] = {
    {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Manage")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Group Manage")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Network Preview")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "PTZ")},
    {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Synchronization")},
    {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Channel Parameters Settings")},
    {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Playback")},
    {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Preview Snapshot File")},
    {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Playback")},
    {11, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local File Backup")},
    {12, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Parameters Settings")},
    {13, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Search")},
    {14, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Backup")},
    {15, QT_TRANSLATE_NOOP("CLogSubTypeModel", "EMap Manage")},
    {16, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Send Email")},
    {18, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Parameters Settings")},
    {19, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Manage")},
    {21, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Setalarm")},
};

const NamedNumber kSystemNames[] = {
    {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},        {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Login")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Logout")}, {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Lock")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "UnLock")},
};

// N is deduced from the array reference, so tables of different lengths share this function and
// the loop needs no separate count.
template <size_t N>
QString Lookup(const char* context, const NamedNumber (&table)[N], int number)
{
    for (const NamedNumber& entry : table)
    {
        if (entry.number == number)
        {
            return QCoreApplication::translate(context, entry.name);
        }
    }
    // translate falls back to the source text, so the empty string marks a number that is not in
    // the table.
    return QString();
}
}  // namespace

CLogTypeModel::CLogTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    // Relies on the enum values being contiguous from ALARM_LOG to SYSTEM_LOG; the row number
    // equals the type because of this order.
    for (int type = ALARM_LOG; type <= SYSTEM_LOG; ++type)
    {
        auto* item = new QStandardItem(GetLogName(static_cast<LogType>(type)));
        item->setData(type, Qt::UserRole);
        appendRow(item);
    }
}

QString CLogTypeModel::GetLogName(LogType type)
{
    return Lookup("CLogTypeModel", kLogNames, static_cast<int>(type));
}

CLogSubTypeModel::CLogSubTypeModel(QObject* parent) : QStandardItemModel(parent)
{
    OnLogTypeChanged(CLogTypeModel::ALARM_LOG);
}

// Takes the log type as a plain int, so a value outside the enum can arrive and ends in the
// default branch with an empty name.
QString CLogSubTypeModel::GetLogSubName(int logType, int subType) const
{
    switch (logType)
    {
        case CLogTypeModel::ALARM_LOG:
            return GetAlarmLogSubName(subType);
        case CLogTypeModel::OPERATION_LOG:
            return GetOperationLogSubName(subType);
        case CLogTypeModel::SYSTEM_LOG:
            return GetSystemLogSubName(subType);
        default:
            return QString();
    }
}

QString CLogSubTypeModel::GetAlarmLogSubName(int subType) const
{
    return Lookup("CLogSubTypeModel", kAlarmNames, subType);
}

QString CLogSubTypeModel::GetOperationLogSubName(int subType) const
{
    return Lookup("CLogSubTypeModel", kOperationNames, subType);
}

QString CLogSubTypeModel::GetSystemLogSubName(int subType) const
{
    return Lookup("CLogSubTypeModel", kSystemNames, subType);
}

void CLogSubTypeModel::OnLogTypeChanged(int logType)
{
    removeRows(0, rowCount());
    auto addRange = [this, logType](int first, int last) {
        for (int number = first; number <= last; ++number)
        {
            const QString name = GetLogSubName(logType, number);
            // Gaps are skipped here, which lets one pair of ranges serve all three log types.
            if (name.isEmpty())
            {
                continue;
            }
            auto* item = new QStandardItem(name);
            // The row is not the number: alarm sub-type 901 sits in row 12, after -1 and 0 to 10.
            // Readers need this role to get the number back.
            item->setData(number, Qt::UserRole);
            item->setData(name, Qt::ToolTipRole);
            // The model takes ownership of the item.
            appendRow(item);
        }
    };
    addRange(-1, 21);
    // Only the alarm table has numbers up here. The alarm log gets 12 rows from the first range
    // and 7 from this one; the system log gets its 5 rows from the first alone.
    addRange(901, 1202);
}
