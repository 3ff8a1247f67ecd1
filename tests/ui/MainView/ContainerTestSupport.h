#pragma once
// The live view container against the emulator: a container of the test's own (not the process
// singleton) with its four real pages and 64 play windows, the layout files in the program folder,
// the item models built from the core's group, a facade whose event list is recorded, and a stream
// cycle clock that never turns a page by itself.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BusinessTestSupport.h"
#include "Handle.h"
#include "Stream.h"

class CMainViewContainer;
class CMainViewMulit;
class CPreviewPlayWnd;

namespace ContainerTest {
// Window numbers from first to last, both included.
std::vector<int> Range(int first, int last);
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b);

class CContainerTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Stops every preview and cycle and deletes the container with its pages and windows.
    void TearDownContainer();
    // The window numbers of the view's list, in order.
    std::vector<int> Numbers(int viewIndex) const;
    CPreviewPlayWnd* Wnd(int wndNo) const;
    CMainViewMulit* Page(int viewIndex) const;
    // Starts the camera in the window through its page and waits until the window shows it.
    void Start(int wndNo, const Kestrel::CHandle<Kestrel::CStream>& camera);
    // Waits until the window previews the camera (an empty one: until it is idle).
    static bool WaitShows(CPreviewPlayWnd* wnd, const Kestrel::CHandle<Kestrel::CStream>& camera);

    std::unique_ptr<CMainViewContainer> m_container;
    Kestrel::CHandle<Kestrel::CStream> m_gate;
    Kestrel::CHandle<Kestrel::CStream> m_lobby;
};
}  // namespace ContainerTest
