// A new user expands the emulator's fisheye camera, end to end: the client's own start-up in a
// fresh program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, IPC-Fisheye added by IP with "Import to Group" on the guide's
//      device page (the DVR Management screen; address, port and login from the emulator's listing);
//   2. Main View opened and the camera's group started: "Hall fisheye" plays in a window;
//   3. "Fisheye Expansion" chosen in that window's menu: the dialog shows dewarped views;
//   4. the wall mounting chosen, then its panorama with three PTZ views;
//   5. a PTZ view dragged until its picture moves, and saved as the camera's preset 1;
//   6. the dialog closed and opened again: the mounting, the mode and the preset come back;
//   7. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/fisheye/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "AddDvrDialog.h"
#include "ControlPanelFrame.h"
#include "CutModeWidget.h"
#include "DeviceManage.h"
#include "FilterView.h"
#include "FishEyeDialog.h"
#include "FishEyeRules.h"
#include "GuideDialog.h"
#include "MainViewMulit.h"
#include "MainviewGroupView.h"
#include "PreviewPlayWnd.h"
#include "StartupTestSupport.h"
#include "VideoSurface.h"
#include "ViewWidget.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kCamera = QStringLiteral("IPC-Fisheye");
constexpr int kWall = 1;
constexpr int kWallPanoramaPtz = 13;

FishEyeDialog* Dialog()
{
    auto* dialog = qobject_cast<FishEyeDialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

QToolButton* PanelButton(const char* name)
{
    return Dialog()->panel()->findChild<QToolButton*>(QString::fromLatin1(name));
}

FilterView* Presets()
{
    return Dialog()->panel()->findChild<FilterView*>(QStringLiteral("PresetView"));
}

// The shown sub-views of the open dialog that have a picture, PTZ views only when asked.
QList<ViewWidget*> PlayingViews(bool ptzOnly)
{
    QList<ViewWidget*> views;
    for (ViewWidget* view : ViewWidget::viewList())
    {
        if (view->isVisible() && view->surface()->CurrentPicture() &&
            (!ptzOnly || view->property("FECCORRECTTYPE").toInt() == KestrelFishEye::kCorrectPtz))
        {
            views << view;
        }
    }
    return views;
}

// The "Fisheye Expansion" entry of the open popup menu; null when none is open.
QAction* FisheyeEntry()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible())
    {
        return nullptr;
    }
    for (QAction* action : menu->actions())
    {
        if (action->text() == QLatin1String("Fisheye Expansion") && action->isEnabled())
        {
            return action;
        }
    }
    return nullptr;
}

// Posted: the dialog it opens runs its own loop, which the walk's tick must not be inside.
void ClickFisheyeEntry()
{
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QPoint at = menu->actionGeometry(FisheyeEntry()).center();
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

// The share of sampled pixels of which a colour differs by more than 30.
double Changed(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
    {
        return 1;
    }
    int changed = 0;
    int n = 0;
    for (int y = 0; y < a.height(); y += 4)
    {
        for (int x = 0; x < a.width(); x += 4, ++n)
        {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            changed += d > 30 ? 1 : 0;
        }
    }
    return n > 0 ? double(changed) / n : 0;
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class CFisheyeWalk
{
public:
    CFisheyeWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    QImage Grab() const { return m_ptz.isNull() ? QImage() : m_ptz->surface()->grab().toImage(); }
    void OpenMenu() { OpenContextMenu(m_wnd.data()); }

    CWalkClient& m_client;
    CWalk& m_walk;
    QPointer<CPreviewPlayWnd> m_wnd;
    QPointer<ViewWidget> m_ptz;
    QImage m_before;
};

bool CFisheyeWalk::Build(QString* error)
{
    if (!AddFirstStartSteps(m_walk, m_client, kCamera, kUser, kPassword, error))
    {
        return false;
    }
    AddOpenGroupInMainViewSteps(m_walk, kCamera);

    // 2. and 3. The camera plays; its window's menu opens the dialog.
    m_walk.Add({"Hall fisheye playing in a window",
                [this] {
                    m_wnd = LiveWindow();
                    return !m_wnd.isNull();
                },
                [this] { OpenMenu(); }, "3-live", {}, {}});
    m_walk.Add({"the window's menu with Fisheye Expansion", [] { return FisheyeEntry() != nullptr; },
                [] { ClickFisheyeEntry(); }, "4-menu", {}, {}});
    m_walk.Add({"the fisheye dialog with dewarped views",
                [] { return Dialog() != nullptr && !PlayingViews(false).isEmpty(); },
                [] { QTest::mouseClick(PanelButton("wall"), Qt::LeftButton); }, "5-fisheye-open", {"FishEyeDialog"},
                {}});

    // 4. Wall mounting, then its panorama with PTZ views.
    m_walk.Add({"the wall mounting laid out",
                [] {
                    return Dialog() != nullptr && Dialog()->panel()->placeType() == kWall &&
                           !PlayingViews(false).isEmpty();
                },
                [] {
                    QToolButton* mode = PanelButton(KestrelFishEye::ModeName(kWallPanoramaPtz).toLatin1().constData());
                    QTest::mouseClick(mode, Qt::LeftButton);
                },
                "6-wall", {"FishEyeDialog"}, {}});
    m_walk.Add({"a PTZ view playing in the wall panorama mode",
                [this] {
                    if (Dialog() == nullptr || Dialog()->panel()->cutMode() != kWallPanoramaPtz)
                    {
                        return false;
                    }
                    const QList<ViewWidget*> ptz = PlayingViews(true);
                    m_ptz = ptz.isEmpty() ? nullptr : ptz.first();
                    return !m_ptz.isNull();
                },
                [this] {
                    m_before = Grab();
                    const QPoint from = m_ptz->rect().center();
                    SendMouse(m_ptz, QEvent::MouseButtonPress, from, Qt::LeftButton);
                    for (int i = 1; i <= 5; ++i)
                    {
                        SendMouse(m_ptz, QEvent::MouseMove, from + QPoint(-20 * i, 10 * i), Qt::LeftButton);
                    }
                    SendMouse(m_ptz, QEvent::MouseButtonRelease, from + QPoint(-100, 50), Qt::NoButton);
                },
                "7-wall-panorama-ptz", {"FishEyeDialog"}, {}});

    // 5. The dragged view saved as preset 1.
    m_walk.Add({"the PTZ view's picture moved", [this] { return !m_ptz.isNull() && Changed(m_before, Grab()) > 0.1; },
                [this] {
                    QTest::mouseClick(m_ptz, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                    Dialog()->panel()->findChild<QComboBox*>(QStringLiteral("ptzPointBox"))->setCurrentIndex(0);
                    QTest::mouseClick(PanelButton("addPtzPoint"), Qt::LeftButton);
                },
                "8-dragged", {"FishEyeDialog"}, {}});
    m_walk.Add({"preset 1 in the preset list",
                [] {
                    return Dialog() != nullptr && Presets()->model()->rowCount() == 1 &&
                           Presets()->model()->item(0)->text() == QLatin1String("Preset 1");
                },
                [] { Dialog()->reject(); }, "9-preset-saved", {"FishEyeDialog"}, {}});

    // 6. Closed and opened again.
    m_walk.Add({"the live window again", [this] { return QApplication::activeModalWidget() == nullptr && m_wnd; },
                [this] { OpenMenu(); }, QString(), {}, {}});
    m_walk.Add({"the menu again", [] { return FisheyeEntry() != nullptr; }, [] { ClickFisheyeEntry(); }, QString(),
                {}, {}});
    m_walk.Add({"the dialog back in the wall panorama mode with the preset",
                [] {
                    return Dialog() != nullptr && Dialog()->panel()->placeType() == kWall &&
                           Dialog()->panel()->cutMode() == kWallPanoramaPtz && Presets()->model()->rowCount() == 1 &&
                           PlayingViews(true).size() == 3 && PlayingViews(false).size() == 4;
                },
                [] { Dialog()->reject(); }, "10-reopened", {"FishEyeDialog"}, {}});
    m_walk.Add({"the dialog closed", [] { return QApplication::activeModalWidget() == nullptr; },
                [] { QuitThroughTitleBar(); }, QString(), {}, {}});
    m_walk.Add({"the quit question", [] { return QuitQuestionShown(); }, [] { ConfirmQuit(); }, QString(),
                {"CBaseDialog"}, {}});
    return true;
}
}  // namespace

TEST(FisheyeWalk, NewUserExpandsTheFisheyeSavesAPresetAndFindsTheModeAgain)
{
    CWalkClient client(QStringLiteral("fisheye"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    CFisheyeWalk steps(client, walk);
    QString failure;
    ASSERT_TRUE(steps.Build(&failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Fisheye walk");
}
