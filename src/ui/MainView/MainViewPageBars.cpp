#include "MainViewPageBars.h"

#include <QGridLayout>
#include <QLayout>
#include <QToolButton>

#include "MainViewBottomBar.h"
#include "MainViewCycleControl.h"
#include "MainViewGroupTree.h"
#include "MainViewInstantBar.h"
#include "MainViewMulit.h"
#include "MainViewStreamActions.h"
#include "MainviewGroupModel.h"
#include "StreamStateWnd.h"

namespace {
CMainViewPageBars::LocalFileBrowserMaker& BrowserMakerSlot()
{
    static CMainViewPageBars::LocalFileBrowserMaker s_maker;
    return s_maker;
}
}  // namespace

void CMainViewPageBars::SetLocalFileBrowserMaker(LocalFileBrowserMaker maker)
{
    BrowserMakerSlot() = std::move(maker);
}

CMainViewPageBars::CMainViewPageBars(CMainViewMulit& page) : m_page(page)
{
    m_pInstantBar = std::make_unique<CMainViewInstantBar>(this, page.Form().m_pDate, page.Form().m_pTimeSlider,
                                                          page.Form().m_pFramePreViewCtrl);
    if (const LocalFileBrowserMaker& maker = BrowserMakerSlot())
    {
        m_pSnapshotBrowser = maker(false, page.Form().m_pPagePicture);
        m_pClipBrowser = maker(true, page.Form().m_pPagePicture);
    }
    QLayout* pictures = page.Form().m_pPagePicture->layout();
    if (m_pSnapshotBrowser != nullptr && m_pClipBrowser != nullptr)
    {
        delete pictures->replaceWidget(page.Form().m_pDisplayPic, m_pSnapshotBrowser->BrowserWidget());
        delete pictures->replaceWidget(page.Form().m_pDisplayVideo, m_pClipBrowser->BrowserWidget());
        m_pClipBrowser->BrowserWidget()->hide();
    }
    page.Form().m_pDisplayPic->hide();
    page.Form().m_pDisplayVideo->hide();
    // The slider takes the bar's free width while it shows.
    auto* grid = qobject_cast<QGridLayout*>(page.Form().m_pFrameBottom->layout());
    const int sliderAt = grid != nullptr ? grid->indexOf(page.Form().m_pTimeSlider) : -1;
    if (sliderAt >= 0)
    {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(sliderAt, &row, &column, &rows, &columns);
        grid->setColumnStretch(column, 1);
    }

    CMainViewBottomBar::Widgets w;
    w.startButton = page.Form().m_pBtnStartPreview;
    w.btnCycle = page.Form().m_pBtnCycle;
    w.btnCutMore = page.Form().m_pBtnCutMore;
    w.btnSnapshot = page.Form().m_pBtnSnapshot;
    w.btnLocalRecord = page.Form().m_pBtnLocalRecord;
    w.btnVolume = page.Form().m_pVolumeBtn;
    w.framePreViewCtrl = page.Form().m_pFramePreViewCtrl;
    w.date = page.Form().m_pDate;
    w.timeSlider = page.Form().m_pTimeSlider;
    w.frameSnapshot = page.Form().m_pFrameSnapshot;
    w.btnShrink = page.Form().m_pBtnShrink;
    w.frameGroup = page.Form().m_pFrameGroup;
    w.stackedWidget = page.Form().m_pStackedWidget;
    w.playAreaPage = page.Form().m_pPagePlayArea;
    w.picturePage = page.Form().m_pPagePicture;
    w.snapshotBrowser = m_pSnapshotBrowser;
    w.clipBrowser = m_pClipBrowser;
    m_pBottomBar = std::make_unique<CMainViewBottomBar>(this, m_pInstantBar.get(), m_page.GroupTree()->GroupModel(), w);
    m_pStreamActions = std::make_unique<CMainViewStreamActions>(this);

    CMainViewBottomBar* bar = m_pBottomBar.get();
    QObject::connect(page.Form().m_pBtnSave, &QToolButton::clicked, bar, &CMainViewBottomBar::OnSaveBtnClicked);
    QObject::connect(page.Form().m_pBtnRemove, &QToolButton::clicked, bar, &CMainViewBottomBar::OnRemoveBtnClicked);
    QObject::connect(page.Form().m_pBtnSendEmail, &QToolButton::clicked, bar,
                     &CMainViewBottomBar::OnSendEmailBtnClicked);
    CMainViewStreamActions* actions = m_pStreamActions.get();
    QObject::connect(page.Form().m_pGroupTree, &CMainviewGroupView::SignalMenuShowState, actions,
                     &CMainViewStreamActions::OnGroupMenuShowState);
    QObject::connect(page.Form().m_pGroupTree, &CMainviewGroupView::SignalMenuShowConfig, actions,
                     &CMainViewStreamActions::OnGroupMenuShowConfig);
    QObject::connect(page.Form().m_pGroupTree, &CMainviewGroupView::SignalMenuCheckTime, actions,
                     &CMainViewStreamActions::OnGroupMenuCheckTime);
}

CMainViewPageBars::~CMainViewPageBars() = default;

CCheckRemoteFileExistThread* CMainViewPageBars::RemoteCheckThread() const
{
    return m_pInstantBar->DaysWorker();
}

bool CMainViewPageBars::GetCurrentItemType(qKestrel::ItemType& type)
{
    const QModelIndex current = m_page.Form().m_pGroupTree->currentIndex();
    return current.isValid() && m_page.GroupTree()->GroupModel() != nullptr &&
           m_page.GroupTree()->GroupModel()->GetItemType(current, type);
}

void CMainViewPageBars::SetStreamStateWnd(CStreamStateWnd* wnd)
{
    m_pStreamStateWnd = wnd;
    m_pStreamActions->SetStreamStateWnd(wnd);
}

QPoint CMainViewPageBars::GetStreamStatePos()
{
    const QSize size = m_pStreamStateWnd != nullptr ? m_pStreamStateWnd->size() : QSize();
    return m_page.mapToGlobal(QPoint((m_page.width() - size.width()) / 2, (m_page.height() - size.height()) / 2));
}

QWidget* CMainViewPageBars::PageWidget()
{
    return &m_page;
}

int CMainViewPageBars::GetPageType()
{
    return m_page.GetType();
}

CPreviewPlayWnd* CMainViewPageBars::GetSelectedPlayWnd()
{
    return m_page.GetSelectedPlayWnd();
}

bool CMainViewPageBars::IsPageWindow(CPreviewPlayWnd* wnd)
{
    return m_page.IsContainWindow(wnd);
}

bool CMainViewPageBars::IsAnyWindowWorking()
{
    return m_page.IsAnyWindowWorking();
}

bool CMainViewPageBars::IsMultiCyclePreview()
{
    return m_page.CycleControl()->IsMultiCyclePreview();
}

bool CMainViewPageBars::IsFullScreen()
{
    return m_page.IsFullScreen();
}

void CMainViewPageBars::ExitFullScreen()
{
    m_page.ExitFullScreen();
}
