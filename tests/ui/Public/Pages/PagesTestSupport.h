#pragma once
// Fakes of the shell seams (page store, live-view container, title bar and status widget), pages
// of any type, and a fixture that installs them and checks that no window outlives a test.

#include <gtest/gtest.h>

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <map>
#include <vector>

#include "BaseFrame.h"
#include "PageShell.h"

class CBaseDragFrame;

namespace PagesTest {
class FakePage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit FakePage(int type) : m_nType(type) {}

    int GetType() override { return m_nType; }
    void ShowInTab() override { ++m_nShowInTab; }
    bool IsClose() override
    {
        ++m_nCloseAsked;
        return m_bAllowClose;
    }

    int m_nType;
    bool m_bAllowClose = true;
    int m_nShowInTab = 0;
    int m_nCloseAsked = 0;
};

class FakePageStore : public qKestrel::IPageStore
{
public:
    ~FakePageStore() override;

    int TakeWindowNumber() override { return m_nCounter++; }
    CBaseFrame* CreatViewByType(int type) override;
    CBaseFrame* GetViewByType(int type) override;
    QString GetTabIconByType(int type) override;
    QString GetTabNameByType(int type) override;
    int GetRealMainViewType() override { return m_nRealMainView; }
    void ShowView(int type) override;
    void StoreView(CBaseFrame* page) override;
    void RemoveViewByType(CBaseFrame* page) override;
    QWidget* GetMainWindow() override { return m_pMainWindow; }

    FakePage* Page(int type) { return static_cast<FakePage*>(GetViewByType(type)); }

    int m_nCounter = 0;
    int m_nRealMainView = 16;
    QWidget* m_pMainWindow = nullptr;
    std::vector<QPointer<CBaseFrame>> m_vecPages;
    std::vector<int> m_vecShowView;
};

class FakeLiveView : public qKestrel::ILiveViewHost
{
public:
    bool CanOpenMainView(int type, bool& flag) override
    {
        flag = false;
        (void)type;
        return m_bCanOpen;
    }
    void OpenMainView(int type) override { m_vecOpened.push_back(type); }
    void CloseMainView(int type) override { m_vecClosed.push_back(type); }
    void SetCurrentDate(const QDate& date) override { m_date = date; }
    void SetMemNotEnoughStopPlay() override { ++m_nMemStops; }
    void StopAllCycle() override { ++m_nCycleStops; }

    bool m_bCanOpen = true;
    std::vector<int> m_vecOpened;
    std::vector<int> m_vecClosed;
    QDate m_date;
    int m_nMemStops = 0;
    int m_nCycleStops = 0;
};

class FakeTitle : public CWindowTitleBase
{
    Q_OBJECT

public:
    using CWindowTitleBase::CWindowTitleBase;
    void OnCloseWindow() override { ++m_nCloseWindow; }
    void OnOpenSystemOption(int page) override { m_vecSystemPages.push_back(page); }
    void OnShowSize(int w, int h) override { m_vecSizes.push_back(QSize(w, h)); }

    int m_nCloseWindow = 0;
    std::vector<int> m_vecSystemPages;
    std::vector<QSize> m_vecSizes;
};

class FakeStatus : public CStatusWidgetBase
{
    Q_OBJECT

public:
    using CStatusWidgetBase::CStatusWidgetBase;
    void SetMainWindow(QWidget* w) override { m_pMain = w; }
    void StopGetStatus() override { ++m_nStops; }

    QWidget* m_pMain = nullptr;
    int m_nStops = 0;
};

class FakeShellFactory : public qKestrel::IPageShellFactory
{
public:
    CWindowTitleBase* CreateWindowTitle(QWidget* parent, bool main) override
    {
        (void)main;
        return new FakeTitle(parent);
    }
    CStatusWidgetBase* CreateStatusWidget(QWidget* parent) override { return new FakeStatus(parent); }
};

// Installs the fakes; at the end every window is gone and the seams are cleared.
class PagesFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A container with no parent (window 0 first, then secondary ones), shown at the size.
    CBaseDragFrame* NewWindow(int width = 1024);
    // Sends event 1102 for the type.
    static void SendShowPage(QWidget* window, int type);
    static QList<int> Record(int window);
    static int CurrentRecord(int window);

    FakePageStore m_store;
    FakeLiveView m_live;
    FakeShellFactory m_factory;
    std::vector<QPointer<CBaseDragFrame>> m_vecWindows;
    QSet<QWidget*> m_setTopLevelsBefore;
};

// Runs posted events (deferred deletes included) until the condition holds or the time is up.
bool Settle(const std::function<bool()>& condition);
}  // namespace PagesTest
