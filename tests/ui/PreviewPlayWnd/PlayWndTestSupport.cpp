/*
 * Stands in for the pool, page and PTZ panel around live-view play windows, and builds the fixture
 * that sets real windows among them. The fakes log what windows ask of them in plain lists; the
 * pool answers preview and record questions by asking the windows in its list at that moment.
 * SetUp installs the pool and the disk hooks before AddWindow makes any window. Start and Stop
 * then run the event loop until the window's actions show the change. TearDown takes the windows
 * down first, while everything they were handed still exists.
 */
#include "PlayWndTestSupport.h"

#include <QtTest/QTest>

#include "Channel.h"
#include "DiskSpace.h"
#include "LocalStoreTesting.h"
#include "VideoSurface.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace PlayWndTest {
namespace {
// An empty handle, or one whose access throws CHandleException, gives unsigned(-1), the largest
// unsigned value, so the pool's searches can compare keys without handling the exception
// themselves.
unsigned KeyOf(const CHandle<CStream>& stream)
{
    try
    {
        return stream.IsEmpty() ? unsigned(-1) : stream->GetLSH();
    }
    catch (const CHandleException&)
    {
        return unsigned(-1);
    }
}
}  // namespace

// All streams share the one m_item, so a caller learns only whether a stream is in the tree.
// Adding its key to notInTree turns the answer to null.
QStandardItem* CFakePool::GetStreamItem(const CHandle<CStream>& stream)
{
    return notInTree.count(KeyOf(stream)) > 0 ? nullptr : &m_item;
}

void CFakePool::UpdateStreamIcon(const CHandle<CStream>& stream)
{
    iconUpdates.push_back(KeyOf(stream));
}

// Nothing is cached: IsPreviewing is asked first, so a window that has stopped does not count,
// whatever stream it still holds.
bool CFakePool::IsStreamPreview(unsigned int key)
{
    for (CPreviewPlayWnd* wnd : windows)
    {
        if (wnd->IsPreviewing() && KeyOf(wnd->GetPreviewStream()) == key)
        {
            return true;
        }
    }
    return false;
}

bool CFakePool::IsStreamRecord(const CHandle<CStream>& stream)
{
    for (CPreviewPlayWnd* wnd : windows)
    {
        if (wnd->IsLocalRecord() && KeyOf(wnd->GetPreviewStream()) == KeyOf(stream))
        {
            return true;
        }
    }
    return false;
}

// There is no early return here, unlike in the queries above: several windows may be recording the
// same stream, and each must be stopped.
void CFakePool::StopStreamRecord(const CHandle<CStream>& stream)
{
    for (CPreviewPlayWnd* wnd : windows)
    {
        if (wnd->IsLocalRecord() && KeyOf(wnd->GetPreviewStream()) == KeyOf(stream))
        {
            wnd->StopLocalRecord();
        }
    }
}

int CFakePool::GetPlayWndIndex(CPreviewPlayWnd* wnd)
{
    for (size_t i = 0; i < windows.size(); ++i)
    {
        if (windows[i] == wnd)
        {
            return int(i);
        }
    }
    return -1;
}

// Repeated selections of the same window are counted too, but only a change of window clears the
// old border. wnd must not be null.
void CFakePage::SetSelectedPlayWnd(CPreviewPlayWnd* wnd, bool again)
{
    Q_UNUSED(again);
    ++selections;
    if (selected != nullptr && selected != wnd)
    {
        selected->SetBorderColor(0);
    }
    selected = wnd;
    wnd->SetBorderColor(1);
}

CHandle<CGroup> CFakePage::GetGroup(int row)
{
    // The sign is tested before the cast, because -1 as size_t would become a huge index.
    return row >= 0 && size_t(row) < groups.size() ? groups[size_t(row)] : CHandle<CGroup>();
}

CHandle<CStream> CFakePage::GetStream(int groupRow, int streamRow)
{
    const CHandle<CGroup> group = GetGroup(groupRow);
    if (group.IsEmpty() || streamRow < 0)
    {
        return CHandle<CStream>();
    }
    std::vector<CHandle<CStream>> streams;
    group->GetAllStreams(streams);
    return size_t(streamRow) < streams.size() ? streams[size_t(streamRow)] : CHandle<CStream>();
}

bool CFakePage::UiStartStreamPreview(CHandle<CStream>& stream, CPreviewPlayWnd* wnd)
{
    // Logged before the attempt, so a start that the window refuses is in the list as well.
    started.emplace_back(stream, wnd);
    return wnd->StartPreview(stream);
}

void CFakePtzPanel::PTZControl(int command, int stop, int speed)
{
    commands.push_back({command, stop, speed});
    if (command == CPreviewPlayWnd::PTZ_AUTO && bound != nullptr)
    {
        const CHandle<CStream>& stream = bound->GetStream();
        if (!stream.IsEmpty() && !stream->GetChannel().IsEmpty())
        {
            // A stop argument of 0 begins the movement: PTZ_AUTO with stop 0 sets the flag, with
            // stop 1 clears it.
            stream->GetChannel()->SetAutoTurn(stop == 0);
        }
    }
}

CHandle<CStream> CFakePtzPanel::GetStream()
{
    return bound != nullptr ? bound->GetStream() : CHandle<CStream>();
}

void CFakePtzPanel::StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D)
{
    patternStops.emplace_back(autoPan, pattern, position3D);
}

void CPlayWndTest::SetUp()
{
    BusinessTest::CBusinessTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before m_core is used.
    if (HasFatalFailure())
    {
        return;
    }
    // Recordings and snapshots see a roomy disk, whatever the machine's disk holds now.
    KxLocalStore::SetFreeSpaceProbeForTest([](const std::string&) { return int64_t(1) << 40; });
    DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
        *total = uint64_t(2) << 40;
        *free = uint64_t(1) << 40;
        return 0;
    });
    m_gate = m_core.Stream("IPC-Gate", 1);
    m_lobby = m_core.Stream("DVR-Lobby", 1);
    m_yard = m_core.Stream("IPC-Yard-PTZ", 1);
    SetPlayWndPool(&m_pool);
    m_page = std::make_unique<CFakePage>();
    m_page->groups.push_back(m_core.Group());
    m_page->resize(1300, 320);
    m_panel = std::make_unique<CFakePtzPanel>();
    // As in the program, a fisheye dialog can be made (this one gives none).
    SetFishEyeDialogMaker([](QWidget*, bool) { return std::unique_ptr<IFishEyeDialog>(); });
    m_page->show();
}

void CPlayWndTest::TearDown()
{
    // Stopping comes while the pool, page and panel are alive, since a window may call them on its
    // way down.
    for (auto& wnd : m_windows)
    {
        wnd->StopPreview();
    }
    m_windows.clear();
    m_pool.windows.clear();
    m_panel.reset();
    m_page.reset();
    SetFishEyeDialogMaker({});
    SetPlayWndPool(nullptr);
    // The work state is a singleton that outlives the test; saved previews left in it would show
    // up in the next test's Saved().
    CWorkStateMgr::Instance()->GetPreviewWorkState().DelPreviewWorkState();
    BusinessTest::CBusinessTest::TearDown();
    // The disk hooks go last, so the core still sees the roomy disk while the base class shuts
    // down.
    DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
    KxLocalStore::SetFreeSpaceProbeForTest(nullptr);
}

CPreviewPlayWnd* CPlayWndTest::AddWindow(int x)
{
    // The number is the size before the push, so the first window is 0 and matches its index in
    // the pool's list.
    m_windows.push_back(std::make_unique<CPreviewPlayWnd>(int(m_windows.size()), m_page.get()));
    CPreviewPlayWnd* wnd = m_windows.back().get();
    wnd->SetMainviewWnd(m_page.get());
    wnd->SetPTZWnd(m_panel.get());
    wnd->setGeometry(x, 0, 400, 300);
    wnd->show();
    m_pool.windows.push_back(wnd);
    return wnd;
}

void CPlayWndTest::Start(CPreviewPlayWnd* wnd, const CHandle<CStream>& camera)
{
    // A failed assertion here leaves only this helper; a caller that must not go on has to check
    // HasFatalFailure.
    ASSERT_TRUE(wnd->StartPreview(camera)) << Told().join("; ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wnd->Menus().actStopPreview->isEnabled() || wnd->Menus().actSnapshot->isEnabled(); }, 20000))
        << "state 1";
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PreviewSurface()->CurrentPicture() != nullptr; }, 20000))
        << "a picture";
}

void CPlayWndTest::Stop(CPreviewPlayWnd* wnd)
{
    wnd->StopPreview();
    // Waiting for the record action to go grey lets the stop reach the window before the test
    // continues.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wnd->Menus().actRecord->isEnabled(); }, 10000)) << "state 2";
}

QString CPlayWndTest::Name(const CHandle<CStream>& camera)
{
    return QString::fromStdString(camera->GetName());
}

std::vector<std::pair<unsigned, int>> CPlayWndTest::Saved()
{
    std::vector<std::pair<unsigned, int>> saved;
    for (const auto& entry : CWorkStateMgr::Instance()->GetPreviewWorkState().GetStreamPreviews())
    {
        saved.emplace_back(entry.LSH, entry.window);
    }
    return saved;
}
}  // namespace PlayWndTest
