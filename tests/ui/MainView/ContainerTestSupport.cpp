/*
 * Gives each case its own view container over a fixed environment: stubbed disk space, a stopped
 * cycle clock, rebuilt item models and two camera handles. Page and Wnd look everything up through
 * m_container, so the other helpers work only between SetUp and TearDownContainer. The stubs and
 * models are process-wide, so TearDown resets them once the container is gone.
 */
#include "ContainerTestSupport.h"

#include <QCoreApplication>
#include <QtTest/QTest>

#include <cstdint>

#include "DiskSpace.h"
#include "LocalStoreTesting.h"
#include "MainViewContainer.h"
#include "MainViewCycleControl.h"
#include "MainViewMulit.h"
#include "MainViewTestSupport.h"
#include "ModelManager.h"
#include "PreviewPlayWnd.h"
#include "WorkStateMgr.h"

using Kestrel::CHandle;
using Kestrel::CStream;

namespace ContainerTest {
std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    // Range(3, 5) gives 3, 4, 5; a first above last gives an empty list.
    for (int n = first; n <= last; ++n)
    {
        numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    // The first list is taken by value, so the caller's copy stays as it was; order and duplicates
    // are kept.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void CContainerTest::SetUp()
{
    BusinessTest::CBusinessTest::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // setup would go on over a half-made base.
    if (HasFatalFailure())
    {
        return;
    }
    MainViewTest::InstallLayoutFiles();
    // Recordings see a roomy disk, whatever the machine's disk holds now.
    KxLocalStore::SetFreeSpaceProbeForTest([](const std::string&) { return int64_t(1) << 40; });
    DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
        *total = uint64_t(2) << 40;
        *free = uint64_t(1) << 40;
        return 0;
    });
    // Page cycles never turn on their own while a case runs.
    CMainViewCycleControl::SetStreamCycleClock([] { return int64_t(0); }, {});
    // Made again: the previous case's end cleared the registry this process keeps.
    Kestrel::CSingleton<CModelManager>::Instance()->Init();
    m_gate = m_core.Stream("IPC-Gate", 1);
    m_lobby = m_core.Stream("DVR-Lobby", 1);
    m_container = std::make_unique<CMainViewContainer>();
}

void CContainerTest::TearDownContainer()
{
    // A case may tear the container down itself; the call from TearDown then finds nothing left to
    // do.
    if (!m_container)
    {
        return;
    }
    // Cycles and previews stop first, while all pages and windows still exist.
    m_container->StopAllCycle();
    for (int n = 0; n < CMainViewContainer::kPlayWndCount; ++n)
    {
        if (CPreviewPlayWnd* wnd = Wnd(n))
        {
            wnd->StopPreview();
        }
    }
    // Pages and windows are deleted before the reset because both lookups go through the
    // container.
    for (int v = 0; v < CMainViewContainer::kViewCount; ++v)
    {
        delete Page(v);
    }
    for (int n = 0; n < CMainViewContainer::kPlayWndCount; ++n)
    {
        delete Wnd(n);
    }
    m_container.reset();
    // Objects released with deleteLater are destroyed here, not during a later case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CContainerTest::TearDown()
{
    TearDownContainer();
    CMainViewCycleControl::SetStreamCycleClock({}, {});
    Kestrel::CWorkStateMgr::Instance()->GetPreviewWorkState().DelPreviewWorkState();
    Kestrel::CWorkStateMgr::Instance()->GetPreviewWorkState().SetParam(std::string());
    Kestrel::CSingleton<CModelManager>::Instance()->Clear();
    BusinessTest::CBusinessTest::TearDown();
    DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
    KxLocalStore::SetFreeSpaceProbeForTest(nullptr);
}

std::vector<int> CContainerTest::Numbers(int viewIndex) const
{
    std::vector<int> numbers;
    // An index without a page gives an empty list.
    if (CMainViewMulit* page = Page(viewIndex))
    {
        for (CPreviewPlayWnd* wnd : page->GetAllPlayWnd())
        {
            numbers.push_back(wnd->GetWndNOInMaiview());
        }
    }
    return numbers;
}

CPreviewPlayWnd* CContainerTest::Wnd(int wndNo) const
{
    return m_container->GetPlayWndByID(wndNo);
}

CMainViewMulit* CContainerTest::Page(int viewIndex) const
{
    return m_container->GetMainViewByIndex(viewIndex);
}

bool CContainerTest::WaitShows(CPreviewPlayWnd* wnd, const CHandle<CStream>& camera)
{
    if (camera.IsEmpty())
    {
        // The wait runs the event loop and ends as soon as the condition holds, or fails after 20
        // seconds.
        return QTest::qWaitFor([&] { return !wnd->IsPreviewing() && wnd->GetPreviewStream().IsEmpty(); }, 20000);
    }
    return QTest::qWaitFor([&] { return wnd->IsPreviewing() && wnd->GetPreviewStream() == camera; }, 20000);
}

void CContainerTest::Start(int wndNo, const CHandle<CStream>& camera)
{
    // The page is found from the window number. A failed assertion leaves only Start, so the
    // calling case continues unless it checks for the failure.
    CMainViewMulit* page = Page(m_container->GetMainViewIndexByPlayWndID(wndNo));
    ASSERT_NE(page, nullptr) << "window " << wndNo << " is in no open view";
    CHandle<CStream> entry = camera;
    ASSERT_TRUE(page->UiStartStreamPreview(entry, Wnd(wndNo))) << "window " << wndNo;
    ASSERT_TRUE(WaitShows(Wnd(wndNo), camera)) << "window " << wndNo;
}
}  // namespace ContainerTest
