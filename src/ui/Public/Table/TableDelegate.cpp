#include "TableDelegate.h"

#include "TableView.h"

CTableDelegate::CTableDelegate(CTableView* view) : QStyledItemDelegate(view), m_pView(view)
{
    if (view != nullptr)
    {
        connect(this, &CTableDelegate::SignalComboBoxTextChanged, view, &CTableView::SignalComboBoxTextChanged);
        connect(this, &CTableDelegate::SignalEditingFinished, view, &CTableView::SignalEditingFinished);
    }
}
