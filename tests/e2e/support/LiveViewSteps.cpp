/*
 * Finds a camera's live window, clicks entries in an open context menu and measures how much a
 * picture has changed. The lookups return null while nothing fits, so walk steps can use them as
 * conditions that are asked again. A menu click is split in two: MenuEntry confirms the entry is
 * there, then PostClickMenuEntry queues the click.
 */
#include "LiveViewSteps.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "MainViewMulit.h"
#include "PreviewPlayWnd.h"
#include "TextConvert.h"
#include "VideoSurface.h"
#include "WalkDriver.h"

namespace KestrelE2E {
CPreviewPlayWnd* LiveWindowOf(const QString& camera)
{
    if (MainViewPage() == nullptr)
    {
        return nullptr;
    }
    for (CPreviewPlayWnd* wnd : MainViewPage()->GetAllPlayWnd())
    {
        if (!wnd->isVisible() || !wnd->IsPreviewing() || !wnd->PreviewSurface()->CurrentPicture())
        {
            continue;
        }
        // The handle may raise CHandleException while the name is read; such a window is passed
        // over and the search goes on.
        const Kestrel::CHandle<Kestrel::CStream> stream = wnd->GetPreviewStream();
        QString name;
        try
        {
            name = stream.IsEmpty() ? QString() : qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
        }
        catch (const Kestrel::CHandleException&)
        {
            continue;
        }
        // Accepts the bare name or one with a prefix: "North_Cam 1" matches "Cam 1", but "NorthCam
        // 1" does not.
        if (name == camera || name.endsWith(QLatin1Char('_') + camera))
        {
            return wnd;
        }
    }
    return nullptr;
}

QAction* MenuEntry(const QString& text)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible())
    {
        return nullptr;
    }
    for (QAction* action : menu->actions())
    {
        if (action->text() == text && action->isEnabled())
        {
            return action;
        }
    }
    return nullptr;
}

// Call only while MenuEntry finds the text, as menu and action are used unchecked. The position is
// taken now, but the click waits for the event loop, by which time the menu may be gone.
void PostClickMenuEntry(const QString& text)
{
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QPoint at = menu->actionGeometry(MenuEntry(text)).center();
    QMetaObject::invokeMethod(
        menu.data(),
        [menu, at] {
            if (menu)
            {
                QTest::mouseClick(menu.data(), Qt::LeftButton, Qt::NoModifier, at);
            }
        },
        Qt::QueuedConnection);
}

double ChangedShare(const QImage& a, const QImage& b)
{
    // Pictures that cannot be compared count as wholly changed.
    if (a.isNull() || b.isNull() || a.size() != b.size())
    {
        return 1;
    }
    int changed = 0;
    int n = 0;
    // Samples every fourth pixel both ways, so an 8 by 8 picture gives 4 samples.
    for (int y = 0; y < a.height(); y += 4)
    {
        for (int x = 0; x < a.width(); x += 4, ++n)
        {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The largest channel difference decides: (100, 100, 100) against (100, 140, 100)
            // gives 40, above 30, and counts as changed. Smaller differences are ignored.
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            changed += d > 30 ? 1 : 0;
        }
    }
    return n > 0 ? double(changed) / n : 0;
}
}  // namespace KestrelE2E
