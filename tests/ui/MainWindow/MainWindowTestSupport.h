#pragma once
// The main window over the running core (UI fixture), with the registry as page store (a test page
// for every type but the alarm panel's, which is the placeholder unless a case registers one), a
// title bar and status widget that record what the containers ask of them, a live-view host that
// counts saves and restores, pages that count their close, and the facade reporting into an event
// list.
// Nothing may outlive a case: windows, pages, window records, notices, makers and seams.

#include <gtest/gtest.h>

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

#include "AlarmPanelPlaceholder.h"
#include "BaseFrame.h"
#include "BusinessInterfaceMgr.h"
#include "LiveViewStandIn.h"
#include "PageShell.h"
#include "RecordingEventList.h"
#include "UiCoreFixture.h"

class CBaseDragFrame;
class CMainWindow;

namespace MainWindowTest {
// A dark 30-pixel bar with the window title, recording the container's requests.
class FakeTitle : public CWindowTitleBase
{
    Q_OBJECT

public:
    FakeTitle(QWidget* parent, bool main);
    void OnCloseWindow() override { ++m_nCloseWindow; }
    // Also records where the window stood when asked; a given size it takes, as the title bar does.
    void OnShowSize(int w, int h) override
    {
        m_vecSizes.push_back(QSize(w, h));
        m_vecWindowRects.push_back(QRect(window()->pos(), window()->size()));
        if (w > 0 && h > 0)
        {
            window()->resize(w, h);
        }
    }

    bool m_bMain;
    int m_nCloseWindow = 0;
    std::vector<QSize> m_vecSizes;
    std::vector<QRect> m_vecWindowRects;
};

class FakeStatus : public CStatusWidgetBase
{
    Q_OBJECT

public:
    using CStatusWidgetBase::CStatusWidgetBase;
    void StopGetStatus() override { ++m_nStops; }

    int m_nStops = 0;
};

class FakeFactory : public qKestrel::IPageShellFactory
{
public:
    CWindowTitleBase* CreateWindowTitle(QWidget* parent, bool main) override { return new FakeTitle(parent, main); }
    CStatusWidgetBase* CreateStatusWidget(QWidget* parent) override
    {
        m_pStatus = new FakeStatus(parent);
        return m_pStatus;
    }

    QPointer<FakeStatus> m_pStatus;
};

// The stand-in, counting the live view's save and restore.
class CountingLiveView : public CLiveViewStandIn
{
public:
    void RestoreState() override { ++m_nRestores; }
    void SaveState() override { ++m_nSaves; }

    int m_nRestores = 0;
    int m_nSaves = 0;
};

// A page that counts OnClose.
class ClosingPage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit ClosingPage(int type) : m_nType(type) {}
    int GetType() override { return m_nType; }
    void OnClose() override { ++m_nClosed; }

    int m_nType;
    int m_nClosed = 0;
};

// An alarm panel whose expanded state the test sets.
class FakeAlarmPanel : public CAlarmPanelBase
{
    Q_OBJECT

public:
    bool IsRaise() const override { return m_bRaised; }
    int BandHeight() const override { return m_bRaised ? m_raisedHeight : kBandHeight; }
    void SetRaised(bool raised)
    {
        m_bRaised = raised;
        emit Raise(raised);
    }
    void OnMaxsizeState() override
    {
        ++m_nMaxsize;
        emit ShowMaxSize();
    }
    void OnCloseTab() override { ++m_nCloseTab; }

    bool m_bRaised = false;
    int m_raisedHeight = kBandHeight;
    int m_nMaxsize = 0;
    int m_nCloseTab = 0;
};

class MainWindowFixture : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the window layout of the last run from the text (as "ClientRestore.xml").
    static bool LoadLayout(const std::string& xml);
    CMainWindow* NewMainWindow();

    static FakeTitle* TitleOf(CBaseDragFrame* frame);
    static QList<int> Tabs(CBaseDragFrame* frame);
    static int CurrentTab(CBaseDragFrame* frame);
    // The secondary container windows, in window-number order.
    static std::vector<CBaseDragFrame*> SecondaryWindows();
    static std::string RestoreFilePath();

    FakeFactory m_factory;
    CountingLiveView m_live;
    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    KestrelUiTest::CRecordingEventList m_events;
    QPointer<CMainWindow> m_pWindow;
};

// Runs posted events until the condition holds or the time is up.
bool Settle(const std::function<bool()>& condition);
// Runs the application's event loop after the action is queued; the loop's result, or -1 when the
// loop did not end within the time.
int RunLoopUntilQuit(const std::function<void()>& action);
}  // namespace MainWindowTest
