/*
 * Builds the page, widgets and bar objects that the bar tests drive, and answers the bars'
 * questions about the page from plain fields. SetUp swaps the base fixture's page for a CBarPage,
 * then CBarHost lays its widgets out on that page and constructs the instant bar, the bottom bar
 * over it and the stream actions. AddBarWindow needs that host, because it puts play windows into
 * the host's play area and connects them to the instant bar. Page and host point at each other, so
 * the host must be destroyed while the page still exists.
 */
#include "MainViewBarsTestSupport.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace BarsTest {
bool CBarPage::IsPageWindow(CPreviewPlayWnd* wnd)
{
    return std::find(windows.begin(), windows.end(), wnd) != windows.end();
}

bool CBarPage::IsAnyWindowWorking()
{
    return std::any_of(windows.begin(), windows.end(), [](CPreviewPlayWnd* wnd) { return wnd->IsPreviewing(); });
}

bool CBarPage::GetCurrentItemType(qKestrel::ItemType& type)
{
    // Zero passes as a real type; a negative value returns false and leaves the caller's variable
    // untouched.
    if (itemType < 0)
    {
        return false;
    }
    type = static_cast<qKestrel::ItemType>(itemType);
    return true;
}

void CBarPage::SetTimeSlider(time_t t)
{
    if (bar != nullptr)
    {
        bar->SetTimeSlider(long(t));
    }
}

CBarHost::CBarHost(CBarPage* owner, CGroupModel* model) : page(owner)
{
    auto* layout = new QVBoxLayout();
    auto* top = new QHBoxLayout();
    group = new QFrame(page);
    group->setFixedWidth(120);
    shrink = new QToolButton(page);
    shrink->setFixedWidth(8);
    stack = new QStackedWidget(page);
    playArea = new QWidget(stack);
    pictures = new QWidget(stack);
    stack->addWidget(playArea);
    stack->addWidget(pictures);
    snapshots = new CFakeFileBrowser(pictures);
    clips = new CFakeFileBrowser(pictures);
    top->addWidget(group);
    top->addWidget(shrink);
    top->addWidget(stack, 1);

    band = new QFrame(page);
    auto* row = new QHBoxLayout(band);
    previewCtrl = new QFrame(band);
    auto* buttons = new QHBoxLayout(previewCtrl);
    start = new CMainviewStartButton(previewCtrl);
    cycle = new QToolButton(previewCtrl);
    cutMore = new QToolButton(previewCtrl);
    snapshot = new QToolButton(previewCtrl);
    record = new QToolButton(previewCtrl);
    volume = new CVolumeButton(previewCtrl);
    for (QWidget* w : std::initializer_list<QWidget*>{start, cycle, cutMore, snapshot, record, volume})
    {
        buttons->addWidget(w);
    }
    slider = new CTagTimeSlider(band);
    date = new CCalendarLabel(band);
    fileBar = new QFrame(band);
    row->addWidget(previewCtrl);
    row->addWidget(slider, 1);
    row->addWidget(date);
    row->addWidget(fileBar);
    layout->addLayout(top, 1);
    layout->addWidget(band);
    // A widget that already has a layout does not accept another, so the old one must go first.
    // Deleting null does nothing.
    delete page->layout();
    page->setLayout(layout);

    instant = std::make_unique<CMainViewInstantBar>(page, date, slider, previewCtrl);
    page->bar = instant.get();
    CMainViewBottomBar::Widgets w;
    w.startButton = start;
    w.btnCycle = cycle;
    w.btnCutMore = cutMore;
    w.btnSnapshot = snapshot;
    w.btnLocalRecord = record;
    w.btnVolume = volume;
    w.framePreViewCtrl = previewCtrl;
    w.date = date;
    w.timeSlider = slider;
    w.frameSnapshot = fileBar;
    w.btnShrink = shrink;
    w.frameGroup = group;
    w.stackedWidget = stack;
    w.playAreaPage = playArea;
    w.picturePage = pictures;
    w.snapshotBrowser = snapshots;
    w.clipBrowser = clips;
    // The bottom bar gets a raw pointer to the instant bar, so the instant bar is built before it
    // and released after it.
    bottom = std::make_unique<CMainViewBottomBar>(page, instant.get(), model, w);
    actions = std::make_unique<CMainViewStreamActions>(page);
}

CBarHost::~CBarHost()
{
    // Cleared first, so SetTimeSlider on the page does nothing while the bars are being destroyed.
    page->bar = nullptr;
    actions.reset();
    bottom.reset();
    instant.reset();
}

void CBarsTest::SetUp()
{
    PlayWndTest::CPlayWndTest::SetUp();
    if (HasFatalFailure())
    {
        return;
    }
    auto page = std::make_unique<CBarPage>();
    m_barPage = page.get();
    // The groups are copied before the assignment to m_page below destroys the old page.
    page->groups = m_page->groups;
    page->resize(1300, 520);
    m_page = std::move(page);
    m_model = std::make_unique<CMainviewGroupModel>();
    m_host = std::make_unique<CBarHost>(m_barPage, m_model.get());
    m_barPage->show();
}

void CBarsTest::TearDown()
{
    for (auto& wnd : m_windows)
    {
        wnd->StopPreview();
    }
    m_host.reset();
    m_model.reset();
    PlayWndTest::CPlayWndTest::TearDown();
}

CPreviewPlayWnd* CBarsTest::AddBarWindow(const QDateTime& now)
{
    CPreviewPlayWnd* wnd = AddWindow(int(m_windows.size()) * 410);
    wnd->setParent(m_host->playArea);
    // Reparenting hides a widget and resets its position, so geometry and show() follow it. The
    // list has grown by now: the second window gets (2 - 1) * 410 = 410.
    wnd->setGeometry(int(m_windows.size() - 1) * 410, 0, 400, 300);
    wnd->show();
    auto owned = std::make_unique<CInstantPlayback>(wnd);
    owned->SetClock([now] { return now; });
    wnd->SetInstantPlayback(std::move(owned));
    m_barPage->windows.push_back(wnd);
    m_host->instant->ConnectPlayWnd(wnd);
    return wnd;
}
}  // namespace BarsTest
