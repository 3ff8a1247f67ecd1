/*
 * Hands CTableDelegate a factory that picks the editor class by cell role; the given parent owns
 * the new editor, and other roles get null.
 */
#include "CellDateEditors.h"

#include "DateTimeEdit.h"
#include "TableDelegate.h"

namespace qKestrel {
void RegisterCellDateEditors()
{
    CTableDelegate::SetDateEditorFactory([](int role, QWidget* parent) -> QDateTimeEdit* {
        if (role == CTableDelegate::kDateTimeRole)
        {
            return new CDateTimeEdit(parent);
        }
        if (role == CTableDelegate::kDateRole)
        {
            return new CDateEdit(parent);
        }
        return nullptr;
    });
}
}  // namespace qKestrel
