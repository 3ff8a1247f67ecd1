#pragma once
// The pages that open the play area's small pop-ups (layout picker, cycle settings) and want to
// know when one hid itself: the live view page and the remote playback page implement this.
//
// Threads: GUI thread only.

class QWidget;

class IPopWndOwner
{
public:
    enum OwnerKind
    {
        OWNER_LIVE_VIEW = 0,  // a live view page: every one up the parent chain is told
        OWNER_PLAYBACK = 1,   // the remote playback page: told, and the walk ends there
    };

    virtual ~IPopWndOwner() = default;
    virtual OwnerKind GetPopWndOwnerKind() const = 0;
    // A pop-up of the page hid itself after it lost the activation.
    virtual void PopWndHided() = 0;
};

namespace qKestrel {
// Whether a pop-up losing the activation closes: not while the cursor lies on its parent (and a
// pop-up without a parent stays).
bool PopWndShouldHide(const QWidget* popup);
// Tells the owners above the pop-up's parent, each live view page up to the first playback page
// (that one included), or only the nearest live view page.
void TellPopWndOwners(const QWidget* popup, bool nearestLiveViewOnly);
}  // namespace qKestrel
