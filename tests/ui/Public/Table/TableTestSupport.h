#pragma once
// Shared fixture of the item-view tests: no top-level window may outlive a test, and the file
// dialog function a test set is reset.

#include <gtest/gtest.h>

#include <QModelIndex>
#include <QString>

#include <chrono>
#include <functional>

class CTreeViewItem;
class CTreeViewModel;

#include "../../support/UiTestHelpers.h"

namespace TableTest {
class WidgetTest : public testing::Test
{
protected:
    void TearDown() override;
};

using KestrelTest::WaitFor;

// A detached row whose column-0 text is the name (kind under role 132 when not 0).
CTreeViewItem* MakeRow(const QString& name, int kind = 0);
// Appends a child row under the parent node.
CTreeViewItem* AddChild(CTreeViewItem* parent, const QString& name, int kind = 0);

// The index of the first column-0 item, in tree order, whose text is the name.
QModelIndex FindByText(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = QModelIndex());
}  // namespace TableTest
