// Every page of the client in the main window at 1024 x 768: no text cut without its tool tip, no
// icon under 12 px. One case per page family; the known exceptions are sizes the screens are given.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QToolButton>
#include <QtTest/QTest>

#include "BaseFrame.h"
#include "CutTextTestSupport.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearch.h"
#include "TableView.h"
#include "MainWindow.h"
#include "SelectCutNum.h"
#include "ViewStoregeManager.h"

namespace CutTextTest {
namespace {
using KestrelUiTest::CCutTextException;

class CutTextPages : public CShellScreenTest
{
protected:
    void CheckPage(int type, const QList<CCutTextException>& exceptions = {})
    {
        CBaseFrame* page = ShowPage(type);
        ASSERT_NE(page, nullptr) << "page " << type << " did not show";
        Grab(MainWindow(), QStringLiteral("page-%1").arg(type));
        SCOPED_TRACE(testing::Message() << "page " << type);
        KestrelUiTest::ExpectNoCutTexts(MainWindow(), exceptions);
    }
};

TEST_F(CutTextPages, ControlPanel)
{
    CheckPage(1);
}

TEST_F(CutTextPages, LiveViews)
{
    const QList<CCutTextException> known = {
        {"m_pBtnShrink", nullptr, "the group panel's handle is a fixed 10 x 39 button; its arrow fills it"},
    };
    for (int type : {2, 16})
    {
        CheckPage(type, known);
    }
    // The layout picker pop-up; its buttons' 40 x 32 icons and 45 px height are given, so the
    // numbers under the icons carry their tool tips.
    auto* picker = CViewStoregeManager::Instance()->GetViewByType(2)->findChild<CSelectCutNum*>();
    ASSERT_NE(picker, nullptr);
    picker->show();
    ASSERT_TRUE(Settle([picker] { return picker->isVisible(); }));
    Grab(picker, QStringLiteral("layout-picker"));
    KestrelUiTest::ExpectNoCutTexts(picker);
    picker->hide();
}

TEST_F(CutTextPages, CameraImport)
{
    CheckPage(6);
}

TEST_F(CutTextPages, UserManagement)
{
    CheckPage(8);
}

TEST_F(CutTextPages, DeviceManagement)
{
    CheckPage(9);
}

TEST_F(CutTextPages, AlarmAndEvents)
{
    CheckPage(15);
}

// The event search page with the last day's events of Lobby found and played in its windows.
class CutTextEventSearch : public CutTextPages
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.motionEventsPerDay = 96;
                    device.recordDays = 2;
                }
            }
        };
        return options;
    }
};

TEST_F(CutTextEventSearch, EventSearch)
{
    auto* page = qobject_cast<CEventSearch*>(ShowPage(4));
    ASSERT_NE(page, nullptr);
    const QDateTime now = QDateTime::currentDateTime();
    page->Form().m_pTimeStart->setDateTime(now.addSecs(-86399));
    page->Form().m_pTimeStop->setDateTime(now);
    page->OnSearchEvent();
    ASSERT_GT(page->Form().m_pTableEvent->GetRowCount(), 0);
    page->OnPlay();
    ASSERT_TRUE(Settle([page] { return page->PlayWnd(0)->CaptureButton()->isEnabled(); }));
    Settle([page] { return page->PlayWnd(0)->TimeText() != QStringLiteral("0000-00-00 00:00:00"); });
    Grab(MainWindow(), QStringLiteral("page-4"));
    KestrelUiTest::ExpectNoCutTexts(MainWindow());
    page->OnStopAll();
}

// The pages that come in later versions show their placeholder.
TEST_F(CutTextPages, LaterPages)
{
    for (int type : {3, 5, 7, 10, 11, 13})
    {
        CheckPage(type);
    }
}
}  // namespace
}  // namespace CutTextTest
