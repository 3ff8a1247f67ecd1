#pragma once
// Shared pieces of the title-bar tests: a page store that records what is shown, a target window
// that records the custom events it receives, modal dialogs answered from the event loop, and a
// fixture that installs the seams, a 1920 x 1080 screen and the facade, and checks that no window
// outlives a test.

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "DialogTestSupport.h"
#include "ConfigTransfer.h"
#include "PageShell.h"
#include "PageShellFactory.h"
#include "WindowTitle.h"

namespace TitleTest {
class CRecordingPageStore : public qKestrel::IPageStore
{
public:
    int TakeWindowNumber() override { return m_nWindows++; }
    CBaseFrame* CreatViewByType(int) override { return nullptr; }
    CBaseFrame* GetViewByType(int) override { return nullptr; }
    QString GetTabIconByType(int) override { return QString(); }
    QString GetTabNameByType(int) override { return QString(); }
    int GetRealMainViewType() override { return m_nRealMainView; }
    void ShowView(int type) override { m_vecShown.push_back(type); }
    void StoreView(CBaseFrame*) override {}
    void RemoveViewByType(CBaseFrame*) override {}
    QWidget* GetMainWindow() override { return nullptr; }

    int m_nWindows = 0;
    int m_nRealMainView = 2;
    std::vector<int> m_vecShown;
};

// A top-level window that counts the custom events of one type it receives and whether it was
// minimised when they came.
class CTargetWindow : public QWidget
{
public:
    // Frameless, as the windows a title bar controls are.
    explicit CTargetWindow(int eventType) : m_nEventType(eventType)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }

    int m_nEvents = 0;
    bool m_bMinimizedAtEvent = false;

protected:
    bool event(QEvent* event) override;

private:
    int m_nEventType;
};

using KestrelUiTest::ModalAnswer;

class TitleFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A shown top-level target of 1024 x 768 at (100, 50) with a title bar over its top.
    CWindowTitle* NewTitle(bool mainTitle);
    // The text of the bottom-right notice; empty when none is shown.
    static QString NoticeText();
    static void CloseNotice();
    static void SetScreen(const QRect& geometry, const QRect& available);

    CRecordingPageStore m_store;
    CPageShellFactory m_factory;
    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    std::unique_ptr<CTargetWindow> m_pTarget;
    std::vector<std::pair<int, QWidget*>> m_vecLogins;
    // The parents the guide ran over, and the result it gives.
    std::vector<QWidget*> m_vecGuides;
    int m_nGuideResult = 0;
    std::vector<QUrl> m_vecOpened;
    // The parents the snapshot viewer was opened with.
    std::vector<QWidget*> m_vecViewers;
    // The configuration transfer's file dialogs asked for (true: save).
    std::vector<bool> m_vecFileDialogs;
};
}  // namespace TitleTest
