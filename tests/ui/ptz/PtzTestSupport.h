#pragma once
// The fixture of the PTZ tests: the play window fixture (core, emulator, page, windows) with real
// PTZ panels, and what the emulated PTZ camera of "IPC-Yard-PTZ" received.

#include <memory>
#include <vector>

#include "PTZControlWnd.h"
#include "PlayWndTestSupport.h"
#include "SimPtz.h"

namespace PtzTest {
class CPtzTest : public PlayWndTest::CPlayWndTest
{
protected:
    void TearDown() override;

    devsim::CSimPtz& Camera();
    // The camera's requests with a command after the first `from` (Received().size() before).
    std::vector<devsim::PtzRequest> Received();
    std::vector<devsim::PtzRequest> ReceivedSince(size_t from);
    // A panel of the fixture (the page is its parent); hidden.
    CPTZControlWnd* MakePanel();
    // A window previewing the camera, its PTZ panel bound as a click binds it.
    CPreviewPlayWnd* StartWith(CPTZControlWnd* panel, const Kestrel::CHandle<Kestrel::CStream>& camera, int x = 0);
    // The panel's look of a switch button.
    static bool LooksOn(QWidget* button);

    std::vector<std::unique_ptr<CPTZControlWnd>> m_panels;
};

// Command, then the three values, as the camera received them.
struct Req
{
    uint32_t command;
    uint32_t a1;
    uint32_t a2;
    uint32_t a3;
};
std::vector<Req> Plain(const std::vector<devsim::PtzRequest>& requests);
bool operator==(const Req& a, const Req& b);
std::ostream& operator<<(std::ostream& os, const Req& r);
}  // namespace PtzTest
