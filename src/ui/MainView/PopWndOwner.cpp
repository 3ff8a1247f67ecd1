/*
 * Decides from the cursor position whether a pop-up closes, and walks the parent chain to tell the
 * pages above about a closing one.
 */
#include "PopWndOwner.h"

#include <QCursor>
#include <QWidget>

namespace qKestrel {
bool PopWndShouldHide(const QWidget* popup)
{
    const QWidget* parent = popup->parentWidget();
    // The global cursor position is mapped into the parent's coordinates, because rect() starts at
    // 0,0.
    return parent != nullptr && !parent->rect().contains(parent->mapFromGlobal(QCursor::pos()));
}

void TellPopWndOwners(const QWidget* popup, bool nearestLiveViewOnly)
{
    for (QWidget* ancestor = popup->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget())
    {
        // Ancestors that do not implement the interface give null here and are passed over.
        auto* owner = dynamic_cast<IPopWndOwner*>(ancestor);
        if (owner == nullptr)
        {
            continue;
        }
        const IPopWndOwner::OwnerKind kind = owner->GetPopWndOwnerKind();
        if (kind == IPopWndOwner::OWNER_LIVE_VIEW)
        {
            owner->PopWndHided();
            if (nearestLiveViewOnly)
            {
                return;
            }
        }
        else if (kind == IPopWndOwner::OWNER_PLAYBACK && !nearestLiveViewOnly)
        {
            owner->PopWndHided();
            return;
        }
    }
}
}  // namespace qKestrel
