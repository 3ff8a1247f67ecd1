#include "UserTexts.h"

#include <QCoreApplication>

QString UserLevelToString(Kestrel::tagUserData::UserLevel level)
{
    switch (level)
    {
    case Kestrel::tagUserData::SuperAdmin:
        return QCoreApplication::translate("QObject", "SuperUser");
    case Kestrel::tagUserData::Administrator:
        return QCoreApplication::translate("QObject", "Administrator");
    case Kestrel::tagUserData::Operator:
        return QCoreApplication::translate("QObject", "Operator");
    }
    return QString();
}
