/*
 * Builds PTZ panels, binds them to preview windows and reads back the requests that reached the
 * emulated camera. A test notes the size of Received, acts on the panel and passes that size to
 * ReceivedSince to see only its own requests. Plain reduces them to comparable, printable values.
 */
#include "PtzTestSupport.h"

#include <ostream>

#include "SimDevice.h"
#include "WarningDlg.h"

namespace PtzTest {
void CPtzTest::TearDown()
{
    // The windows hold plain pointers to panels owned by m_panels, so they let go before the
    // panels are destroyed. The panels in turn go before the base fixture, as their parent page
    // would otherwise delete them too.
    for (auto& wnd : m_windows)
    {
        wnd->SetPTZWnd(nullptr);
    }
    m_panels.clear();
    CWarningDlg::SetAnswerProvider(CWarningDlg::AnswerProvider());
    PlayWndTest::CPlayWndTest::TearDown();
}

devsim::CSimPtz& CPtzTest::Camera()
{
    return *m_core.Sim().Find("IPC-Yard-PTZ")->Ptz(1);
}

std::vector<devsim::PtzRequest> CPtzTest::Received()
{
    return Camera().Snapshot().received;
}

std::vector<devsim::PtzRequest> CPtzTest::ReceivedSince(size_t from)
{
    std::vector<devsim::PtzRequest> all = Received();
    // A count beyond the end gives an empty list instead of an iterator past the end.
    return from < all.size() ? std::vector<devsim::PtzRequest>(all.begin() + long(from), all.end())
                             : std::vector<devsim::PtzRequest>();
}

CPTZControlWnd* CPtzTest::MakePanel()
{
    m_panels.push_back(std::make_unique<CPTZControlWnd>(m_page.get()));
    return m_panels.back().get();
}

CPreviewPlayWnd* CPtzTest::StartWith(CPTZControlWnd* panel, const Kestrel::CHandle<Kestrel::CStream>& camera, int x)
{
    CPreviewPlayWnd* wnd = AddWindow(x);
    wnd->SetPTZWnd(panel);
    Start(wnd, camera);
    wnd->SingleClick();
    return wnd;
}

bool CPtzTest::LooksOn(QWidget* button)
{
    return button->property("switchOn").toBool();
}

std::vector<Req> Plain(const std::vector<devsim::PtzRequest>& requests)
{
    std::vector<Req> plain;
    for (const devsim::PtzRequest& r : requests)
    {
        plain.push_back(Req{r.command, r.a1, r.a2, r.a3});
    }
    return plain;
}

bool operator==(const Req& a, const Req& b)
{
    return a.command == b.command && a.a1 == b.a1 && a.a2 == b.a2 && a.a3 == b.a3;
}

std::ostream& operator<<(std::ostream& os, const Req& r)
{
    return os << "{" << r.command << "," << r.a1 << "," << r.a2 << "," << r.a3 << "}";
}
}  // namespace PtzTest
