#pragma once
// What the walks of the live view share: the window that plays a camera, the live window's menu
// entries, and how much of a picture changed.

#include <QImage>
#include <QString>

class CPreviewPlayWnd;
class QAction;

namespace KestrelE2E {
// A visible Main View window that shows a live picture of the camera (its channel name, or the
// group entry's whole name); null when none does yet.
CPreviewPlayWnd* LiveWindowOf(const QString& camera);
// The enabled entry of that text in the open popup menu; null when no menu is open or it lacks one.
QAction* MenuEntry(const QString& text);
// Clicks the entry of the open popup menu from the event loop: the dialog it may open runs a loop
// of its own, which the walk's tick must not be inside.
void PostClickMenuEntry(const QString& text);
// The share of sampled pixels of which a colour differs by more than 30 (1 for pictures that
// cannot be compared).
double ChangedShare(const QImage& a, const QImage& b);
}  // namespace KestrelE2E
