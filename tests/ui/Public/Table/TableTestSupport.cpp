/*
 * Resets what a widget test leaves behind and builds and searches small trees of rows. MakeRow
 * makes a row without a parent, AddChild hangs one under a node, and FindByText finds its index
 * again through the model.
 */
#include "TableTestSupport.h"

#include <QApplication>
#include <QWidget>

#include "PathComboBox.h"
#include "TestSupport.h"
#include "ToolTip.h"
#include "TreeViewModel.h"

namespace TableTest {
void WidgetTest::TearDown()
{
    CPathComboBox::SetFileDialogFunction(nullptr);
    delete CToolLabel::instance;
    // Plain processEvents can leave deleteLater objects alive outside a running event loop, so
    // they are flushed here, before windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    KestrelUiTest::ExpectNoWindowsLeft();
}

CTreeViewItem* MakeRow(const QString& name, int kind)
{
    CTreeViewItem* item = new CTreeViewItem(nullptr);
    item->SetData(0, Qt::DisplayRole, name);
    if (kind != 0)
    {
        item->SetData(0, Qt::UserRole + 100, kind);
    }
    return item;
}

CTreeViewItem* AddChild(CTreeViewItem* parent, const QString& name, int kind)
{
    CTreeViewItem* child = MakeRow(name, kind);
    parent->InsertChilds(parent->ChildCount(), {child});
    return child;
}

QModelIndex FindByText(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex item = model->index(row, 0, parent);
        if (item.data().toString() == name)
        {
            return item;
        }
        // A row's whole subtree is searched before its next sibling, which gives tree order.
        const QModelIndex below = FindByText(model, name, item);
        if (below.isValid())
        {
            return below;
        }
    }
    return QModelIndex();
}
}  // namespace TableTest
