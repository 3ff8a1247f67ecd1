/*
 * Implements the fake page store and the fixture that the page container tests run on. Pages enter
 * the store when constructed and leave it when deleted, so creating one here needs no separate
 * insert. The store keeps QPointers, which turn null when a page dies elsewhere. The fixture
 * installs its fakes globally before each test and afterwards removes windows before pages, as the
 * restore manager is a singleton shared by all tests.
 */
#include "PagesTestSupport.h"

#include <QApplication>
#include <QCoreApplication>

#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "TestSupport.h"
#include "UiEvent.h"
#include "UiSingleton.h"
#include "WarningDlg.h"

namespace PagesTest {
namespace {
// Types 12 and 14 are left out, and the tests use 12 as a type without a page.
const QList<int> kPageTable{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18};
}  // namespace

FakePageStore::~FakePageStore()
{
    // Works on a copy because deleting a page can erase its entry from m_vecPages during the loop.
    const std::vector<QPointer<CBaseFrame>> pages = m_vecPages;
    for (const QPointer<CBaseFrame>& page : pages)
    {
        delete page.data();
    }
}

// Keeps one page per type: an existing page is returned again, and a type outside the table gives
// null.
CBaseFrame* FakePageStore::CreatViewByType(int type)
{
    if (CBaseFrame* page = GetViewByType(type))
    {
        return page;
    }
    if (!kPageTable.contains(type))
    {
        return nullptr;
    }
    return new FakePage(type);
}

CBaseFrame* FakePageStore::GetViewByType(int type)
{
    for (const QPointer<CBaseFrame>& page : m_vecPages)
    {
        if (page != nullptr && page->GetType() == type)
        {
            return page.data();
        }
    }
    return nullptr;
}

QString FakePageStore::GetTabIconByType(int type)
{
    return kPageTable.contains(type) ? QStringLiteral(":images/Tab/TabClose.png") : QString();
}

QString FakePageStore::GetTabNameByType(int type)
{
    return kPageTable.contains(type) ? QStringLiteral("Page %1").arg(type) : QString();
}

void FakePageStore::ShowView(int type)
{
    // Logged before any check, so a request for an unknown type is recorded too.
    m_vecShowView.push_back(type);
    if (CreatViewByType(type) == nullptr)
    {
        return;
    }
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    // Prefers the window whose record already holds the type and falls back to window 0. If
    // neither exists, nothing is shown.
    auto* window = qobject_cast<CBaseDragFrame*>(restore->GetWndByValue(type));
    if (window == nullptr)
    {
        window = qobject_cast<CBaseDragFrame*>(restore->GetWndById(0));
    }
    if (window != nullptr)
    {
        restore->SetCurrentValue(window->GetWndId(), type);
        window->ShowPageByType(type);
    }
}

// Storing the same page twice has no effect.
void FakePageStore::StoreView(CBaseFrame* page)
{
    for (const QPointer<CBaseFrame>& stored : m_vecPages)
    {
        if (stored == page)
        {
            return;
        }
    }
    m_vecPages.push_back(page);
}

void FakePageStore::RemoveViewByType(CBaseFrame* page)
{
    for (auto it = m_vecPages.begin(); it != m_vecPages.end(); ++it)
    {
        if (it->data() == page)
        {
            // The erase makes the iterator invalid, so the method returns at once.
            m_vecPages.erase(it);
            return;
        }
    }
}

void PagesFixture::SetUp()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // Remembers the widgets that were there before, so that TearDown blames the test only for
        // new ones.
        m_setTopLevelsBefore.insert(widget);
    }
    qKestrel::SetPageStore(&m_store);
    qKestrel::SetLiveViewHost(&m_live);
    qKestrel::SetPageShellFactory(&m_factory);
}

void PagesFixture::TearDown()
{
    for (const QPointer<CBaseDragFrame>& window : m_vecWindows)
    {
        // Windows that have already closed themselves are null here, and deleting null does
        // nothing.
        delete window.data();
    }
    // Deferred deletes normally wait for an event loop, so they are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Secondary windows made by a drag-out belong to nobody: close them too.
    std::vector<QPointer<CBaseDragFrame>> orphans;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* frame = qobject_cast<CBaseDragFrame*>(widget))
        {
            // Collected first and deleted afterwards. If one deletion takes another window with
            // it, that entry turns null.
            orphans.emplace_back(frame);
        }
    }
    for (const QPointer<CBaseDragFrame>& frame : orphans)
    {
        delete frame.data();
    }
    for (const QPointer<CBaseFrame>& page : m_store.m_vecPages)
    {
        delete page.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The provider may refer to local variables of the finished test.
    CWarningDlg::SetAnswerProvider({});
    qKestrel::SetPageStore(nullptr);
    qKestrel::SetLiveViewHost(nullptr);
    qKestrel::SetPageShellFactory(nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        EXPECT_TRUE(m_setTopLevelsBefore.contains(widget) || !widget->isVisible())
            << "window left open: " << widget->metaObject()->className();
    }
    // A window 0 left in the singleton would clash with the next test, whose numbering starts at 0
    // again.
    EXPECT_EQ(CUiSingleton<ClientRestoreMgr>::Instance()->GetWndById(0), nullptr);
}

CBaseDragFrame* PagesFixture::NewWindow(int width)
{
    auto* window = new CBaseDragFrame(nullptr);
    // With no parent to delete it, the window is left to TearDown through this list.
    m_vecWindows.push_back(window);
    window->resize(width, 400);
    window->show();
    Settle([window]() { return window->isVisible(); });
    return window;
}

void PagesFixture::SendShowPage(QWidget* window, int type)
{
    // sendEvent handles the event before it returns and takes no ownership, so the event can live
    // on the stack.
    qKestrel::CCustomEvent event(CBaseDragFrame::kShowPageEvent);
    event.SetData(type, Qt::UserRole);
    QCoreApplication::sendEvent(window, &event);
}

QList<int> PagesFixture::Record(int window)
{
    return CUiSingleton<ClientRestoreMgr>::Instance()->Values(window);
}

int PagesFixture::CurrentRecord(int window)
{
    return CUiSingleton<ClientRestoreMgr>::Instance()->GetCurrentValue(window);
}

bool Settle(const std::function<bool()>& condition)
{
    return KestrelTest::WaitFor([&condition]() {
        QCoreApplication::processEvents();
        // processEvents may leave deferred deletes waiting, so a condition that waits for an
        // object to vanish needs this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return condition();
    });
}
}  // namespace PagesTest
