#pragma once
// The names screens show for the client's user levels, translated in the context "QObject".
//
// Threads: GUI thread (the translation catalogue is read-only after start-up).

#include <QString>

#include "UserDataProcess.h"

// "SuperUser", "Administrator", "Operator"; a null string for any other number.
QString UserLevelToString(Kestrel::tagUserData::UserLevel level);
