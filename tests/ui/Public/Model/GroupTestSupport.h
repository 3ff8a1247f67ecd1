#pragma once
// Checks of the widget tests of the trees and the group combo box.

#include <QStringList>

namespace ModelTest {
// The top-level widgets still alive after deferred deletions ran (then deleted): a widget test
// leaves none behind.
QStringList LeakedTopLevels();
}  // namespace ModelTest
