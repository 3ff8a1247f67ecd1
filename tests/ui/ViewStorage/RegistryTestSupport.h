#pragma once
// The registry installed as page store with the live-view stand-in and a page maker for every type
// of the table, a title-bar factory that records what the containers ask of their titles, and a
// fixture that leaves no page, window, window record or maker behind.

#include <gtest/gtest.h>

#include <QList>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

#include "BaseFrame.h"
#include "PageShell.h"

class CBaseDragFrame;

namespace RegistryTest {
class RecordingTitle : public CWindowTitleBase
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

class TitleFactory : public qKestrel::IPageShellFactory
{
public:
    CWindowTitleBase* CreateWindowTitle(QWidget* parent, bool main) override
    {
        (void)main;
        return new RecordingTitle(parent);
    }
    CStatusWidgetBase* CreateStatusWidget(QWidget* parent) override { return new CStatusWidgetBase(parent); }
};

// A page made by a registered maker.
class MadePage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit MadePage(int type) : m_nType(type) {}
    int GetType() override { return m_nType; }

    int m_nType;
};

class RegistryFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Window 0 inside a plain top-level widget standing for the main window, shown.
    CBaseDragFrame* MainContainer();
    // A secondary container window, shown.
    CBaseDragFrame* SecondWindow();
    static RecordingTitle* TitleOf(CBaseDragFrame* frame);
    // The page types of the container's tabs, in tab order.
    static QList<int> Tabs(CBaseDragFrame* frame);
    static int CurrentTab(CBaseDragFrame* frame);

    TitleFactory m_factory;
    QPointer<QWidget> m_pMain;
    std::vector<QPointer<CBaseDragFrame>> m_vecWindows;
};

// Runs posted events until the condition holds or the time is up.
bool Settle(const std::function<bool()>& condition);

// A maker of MadePage for every page type of the table but the alarm panel's (15), which gets the
// placeholder (CAlarmEventPlaceholder), standing for the makers of the screens that a running client
// registers; a case may register its own over one.
void RegisterMadePages();
// The placeholder's maker for the alarm panel's type (15).
void RegisterAlarmPlaceholder();
// Removes the maker of every page type.
void RemovePageMakers();
}  // namespace RegistryTest
