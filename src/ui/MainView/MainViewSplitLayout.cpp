#include "MainViewSplitLayout.h"

#include <QToolButton>

#include "CustomLayoutEdit.h"
#include "MainViewMulit.h"
#include "PreviewPlayWnd.h"
#include "SelectCutNum.h"
#include "UiHelper.h"

using SplitData = qKestrel::struSplitTypeData;

CMainViewSplitLayout::CMainViewSplitLayout(CMainViewMulit& page)
    : m_page(page),
      m_pSplitManager(std::make_unique<CInterfaceSplitManager>()),
      m_pSelectCutNum(new CSelectCutNum(m_pSplitManager.get(), page.Form().m_pBtnCutMore))
{
    connect(page.Form().m_pBtnCutMore, &QToolButton::clicked, this, &CMainViewSplitLayout::OnCutMoreBtnClicked);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedBtn, this, &CMainViewSplitLayout::OnCutBtnNumClicked);
    connect(m_pSelectCutNum, &CSelectCutNum::SignalClickedEditCustomBtn, this,
            &CMainViewSplitLayout::OnEditCustomBtnClicked);
}

CMainViewSplitLayout::~CMainViewSplitLayout()
{
    delete m_pSelectCutNum;
    m_pSelectCutNum = nullptr;
    m_pSplitManager.reset();
}

void CMainViewSplitLayout::Arrange(QWidget* playArea, const QList<QWidget*>& windows)
{
    m_pSelectCutNum->SetMaxWndNum(windows.size());
    SplitType type = SplitData::SPLIT_NONE;
    if (!windows.isEmpty())
    {
        if (windows.size() >= m_iShowPlayWndCount)
        {
            type = m_typeSplite != SplitData::SPLIT_NONE ? m_typeSplite : SplitData::SPLIT_2X2_4;
        }
        else
        {
            type = SplitData::SPLIT_2X2_4;
        }
    }
    m_pSplitManager->Init(CInterfaceSplitManager::LayoutFiles(), playArea, windows, type);
    m_typeSplite = type;
    m_iShowPlayWndCount = m_pSplitManager->GetWndCountByType(type);
}

void CMainViewSplitLayout::ShowLayout(SplitType type)
{
    m_iShowPlayWndCount = m_pSplitManager->GetWndCountByType(type);
    m_pSplitManager->ReDisplay(type);
    m_typeSplite = type;
    m_pSplitManager->CustomLayoutConfigSaveAs(
        SplitData::SPLIT_VIEW, SplitData::SPLIT_VIEW,
        qKestrel::GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml")));
}

CPreviewPlayWnd* CMainViewSplitLayout::GetNextPlayWnd(CPreviewPlayWnd* wnd,
                                                      CInterfaceSplitManager::Direction direction) const
{
    if (wnd != nullptr && wnd->isVisible())
    {
        return static_cast<CPreviewPlayWnd*>(m_pSplitManager->GetWidget(wnd, direction));
    }
    const QVector<CPreviewPlayWnd*>& windows = m_page.GetAllPlayWnd();
    return windows.isEmpty() ? nullptr : windows.front();
}

void CMainViewSplitLayout::OnCutMoreBtnClicked()
{
    if (m_page.m_pOpenPopup == m_pSelectCutNum)
    {
        m_pSelectCutNum->hide();
        m_page.m_pOpenPopup = nullptr;
        return;
    }
    m_pSelectCutNum->UpdatetCustomLayoutBtns();
    m_pSelectCutNum->setFocusPolicy(Qt::StrongFocus);
    m_pSelectCutNum->show();
    m_pSelectCutNum->adjustSize();
    const QPoint corner = m_page.Form().m_pBtnCutMore->mapToGlobal(QPoint(0, 0));
    m_pSelectCutNum->move(corner.x(), corner.y() - m_pSelectCutNum->height());
    m_page.m_pOpenPopup = m_pSelectCutNum;
}

void CMainViewSplitLayout::OnCutBtnNumClicked(int type)
{
    m_page.LayoutPlayWnd(SplitType(type));
}

void CMainViewSplitLayout::OnEditCustomBtnClicked()
{
    // The picker stays on top of other windows: it goes before the editor comes.
    if (m_page.m_pOpenPopup == m_pSelectCutNum)
    {
        m_pSelectCutNum->hide();
        m_page.m_pOpenPopup = nullptr;
    }
    CCustomLayoutEdit edit(&m_page);
    connect(&edit, &CCustomLayoutEdit::SignalConfigChanged, this, &CMainViewSplitLayout::OnCustomLayoutConfigChanged);
    edit.exec();
}

void CMainViewSplitLayout::OnCustomLayoutConfigChanged(CustomLayoutChangeType change, SplitType type)
{
    if (change != CUSTOM_LAYOUT_DELETED)
    {
        m_pSplitManager->OnCustomLayoutConfigChanged(change, type, m_page.IsOpen(), 0);
        return;
    }
    const QVector<CPreviewPlayWnd*>& windows = m_page.GetAllPlayWnd();
    int running = 0;
    for (int i = 0; i < windows.size(); ++i)
    {
        if (windows[i]->IsPreviewing())
        {
            running = i + 1;
        }
    }
    m_pSplitManager->OnCustomLayoutConfigChanged(change, type, m_page.IsOpen(), running);
    m_typeSplite = m_pSplitManager->GetCurrentSplitType();
}
