// A new user steers the emulator's PTZ camera, end to end: the client's own start-up in a fresh
// program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, the PTZ camera added by IP with "Import to Group" in the guide
//      (address, port and login read from the emulator's printed listing);
//   2. Main View opened and the camera's group started: "Yard PTZ" plays in a window;
//   3. the PTZ panel opened from that window's menu ("PTZ Control"; the window's own tool bar is
//      off in this client);
//   4. held left until the picture pans, then released;
//   5. preset 1 saved under a name through the name dialog;
//   6. held right until the picture moves away, then the preset called back;
//   7. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/ptz/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QContextMenuEvent>
#include <QMenu>

#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "InputInfoDlg.h"
#include "LineEdit.h"
#include "MainViewMulit.h"
#include "MainviewGroupView.h"
#include "PTZControlWnd.h"
#include "PreviewPlayWnd.h"
#include "VideoSurface.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kCamera = QStringLiteral("IPC-Yard-PTZ");
const QString kPresetName = QStringLiteral("Yard gate");

// The live view's shared panel (a tool window of its own).
// The live view's PTZ panel: the one shown (other screens, such as the camera settings view, keep
// hidden panels of their own).
CPTZControlWnd* Panel()
{
    CPTZControlWnd* hidden = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
    {
        if (auto* panel = qobject_cast<CPTZControlWnd*>(widget))
        {
            if (panel->isVisible())
            {
                return panel;
            }
            hidden = hidden != nullptr ? hidden : panel;
        }
    }
    return hidden;
}

// The "PTZ Control" entry of the open popup menu; null when none is open.
QAction* PtzEntry()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible())
    {
        return nullptr;
    }
    for (QAction* action : menu->actions())
    {
        if (action->text() == QLatin1String("PTZ Control") && action->isEnabled())
        {
            return action;
        }
    }
    return nullptr;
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

class CPtzWalk
{
public:
    CPtzWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}
    bool Build(QString* error);

private:
    QImage Grab() const { return m_wnd.isNull() ? QImage() : m_wnd->PreviewSurface()->grab().toImage(); }

    CWalkClient& m_client;
    CWalk& m_walk;
    QPointer<CPreviewPlayWnd> m_wnd;
    QImage m_before;
    QImage m_atPreset;
    QImage m_last;  // the picture the camera has held since m_stillFor started
    QElapsedTimer m_stillFor;
};

bool CPtzWalk::Build(QString* error)
{
    if (!AddFirstStartSteps(m_walk, m_client, kCamera, kUser, kPassword, error))
    {
        return false;
    }
    AddOpenGroupInMainViewSteps(m_walk, kCamera);

    // 2. and 3. The camera plays; its window's PTZ button opens the panel.
    m_walk.Add({"Yard PTZ playing in a window",
                [this] {
                    m_wnd = LiveWindow();
                    return !m_wnd.isNull();
                },
                [this] { OpenContextMenu(m_wnd.data()); }, "2-live", {}, {}});
    m_walk.Add({"the window's menu with PTZ Control",
                [] { return PtzEntry() != nullptr; },
                [] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(PtzEntry()).center());
                },
                "3-menu", {}, {}});
    m_walk.Add({"the PTZ panel shown and bound to the window's camera",
                [] {
                    CPTZControlWnd* panel = Panel();
                    return panel != nullptr && panel->isVisible() && panel->IsEnableControl() &&
                           !panel->GetStream().IsEmpty();
                },
                [this] {
                    m_before = Grab();
                    QTest::mousePress(Panel()->Form().m_pBtnLeft, Qt::LeftButton);
                },
                "4-panel-open", {}, {}});

    // 4. Pan.
    m_walk.Add({"the picture panned", [this] { return Changed(m_before, Grab()) > 0.1; },
                [] { QTest::mouseRelease(Panel()->Form().m_pBtnLeft, Qt::LeftButton); }, "5-panned", {}, {}});

    // 5. Preset 1 under a name.
    // Still for a whole second: a slow build may show the same picture twice while the camera moves.
    m_walk.Add({"the camera still", [this] {
                    const QImage now = Grab();
                    if (now.isNull() || m_last.isNull() || Changed(m_last, now) >= 0.05)
                    {
                        m_last = now;
                        m_stillFor.start();
                        return false;
                    }
                    return m_stillFor.elapsed() >= 1000;
                },
                [] {
                    CTableView* table = Panel()->Form().m_pTreeViewPreset;
                    table->setCurrentIndex(table->SetIndex(0, 1));
                    PostClick(Panel()->Form().m_pBtnPresetEdit);
                },
                QString(), {}, {}});
    m_walk.Add({"the preset name dialog", [] { return ActiveModal<CInputInfoDlg>() != nullptr; },
                [] {
                    CInputInfoDlg* dialog = ActiveModal<CInputInfoDlg>();
                    TypeInto(dialog->NameEdit(), kPresetName);
                    PostClick(dialog->GetConfirmBtn());
                },
                "6-name-dialog", {"CInputInfoDlg"}, {}});
    m_walk.Add({"preset 1 named in the panel",
                [] {
                    return QApplication::activeModalWidget() == nullptr &&
                           Panel()->Form().m_pTreeViewPreset->GetText(0, 1) == kPresetName;
                },
                [this] {
                    m_atPreset = Grab();
                    QTest::mousePress(Panel()->Form().m_pBtnRight, Qt::LeftButton);
                },
                "7-preset-saved", {"CInputInfoDlg"}, {}});

    // 6. Away and back.
    m_walk.Add({"the picture moved away", [this] { return Changed(m_atPreset, Grab()) > 0.1; },
                [] {
                    QTest::mouseRelease(Panel()->Form().m_pBtnRight, Qt::LeftButton);
                    QTest::mouseClick(Panel()->Form().m_pBtnPresetRun, Qt::LeftButton);
                },
                "8-moved-away", {}, {}});
    m_walk.Add({"the picture back at the preset", [this] { return Changed(m_atPreset, Grab()) < 0.02; },
                [] { QuitThroughTitleBar(); }, "9-preset-called", {}, {}});
    m_walk.Add({"the quit question", [] { return QuitQuestionShown(); }, [] { ConfirmQuit(); }, QString(),
                {"CBaseDialog"}, {}});
    return true;
}
}  // namespace

TEST(PtzWalk, NewUserSteersTheCameraSavesAPresetAndCallsItBack)
{
    CWalkClient client(QStringLiteral("ptz"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    CPtzWalk steps(client, walk);
    QString failure;
    ASSERT_TRUE(steps.Build(&failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "PTZ walk");
}
