#pragma once
// Checks of the group-model and tree tests: a model's rows against its handle lists and against
// the core, the texts under a group row, and widgets left behind.

#include <QStandardItem>
#include <QStringList>

#include <string>

#include "GroupModel.h"

namespace ModelTest {
// The first disagreement between the rows and the lists of the model, or an empty text: every
// group row is a CGroupItem of the listed group; under it m_nStreamOffset rows, then one
// CStreamItem per listed camera in list order, then `trailing` other rows.
std::string Inconsistency(const CGroupModel& model, int trailing = 0);
// The first disagreement between the model's lists and the core (groups in the manager's order
// as far as the model shows them, each group's entries in the group's order, the names shown),
// or an empty text.
std::string CoreDifference(const CGroupModel& model);

QStringList ChildTexts(const QStandardItem* group);
// The top-level widgets still alive after deferred deletions ran (then deleted): a widget test
// leaves none behind.
QStringList LeakedTopLevels();
}  // namespace ModelTest
