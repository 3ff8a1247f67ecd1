#pragma once
// The live view page's split layout: the split layout manager over the page's play area, the layout
// shown and how many windows it shows, the layout picker pop-up and the custom layout editor it
// opens. The windows shown in the cells stay the page's: the page lays them out after each change.
//
// Threads: GUI thread only (every method and member).

#include <QList>
#include <QObject>

#include <memory>

#include "CustomLayoutChange.h"
#include "InterfaceSplitManager.h"
#include "SplitTypeData.h"

class CMainViewMulit;
class CPreviewPlayWnd;
class CSelectCutNum;
class QWidget;

class CMainViewSplitLayout : public QObject
{
    Q_OBJECT

public:
    using SplitType = qKestrel::struSplitTypeData::SplitType;

    // The picker is a pop-up of the page's layout button; its choices lay out the page.
    explicit CMainViewSplitLayout(CMainViewMulit& page);
    ~CMainViewSplitLayout() override;

    CInterfaceSplitManager* SplitManager() const { return m_pSplitManager.get(); }
    CSelectCutNum* LayoutPicker() const { return m_pSelectCutNum; }
    SplitType GetLayoutType() const { return m_typeSplite; }
    int GetShowPlayWndCount() const { return m_iShowPlayWndCount; }

    // Places the windows lent to the page into the play area: the layout kept while they fill it,
    // else 2 x 2; none for no windows.
    void Arrange(QWidget* playArea, const QList<QWidget*>& windows);
    // Shows the layout (not SPLIT_NONE) and saves the view's layout file.
    void ShowLayout(SplitType type);
    // The window beside the given one in the direction; the page's first window when the given one is
    // not shown.
    CPreviewPlayWnd* GetNextPlayWnd(CPreviewPlayWnd* wnd, CInterfaceSplitManager::Direction direction) const;

    // The layout button, a picker choice and the custom layout editor's changes.
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int type);
    // Runs the custom layout editor modally over the page; its changes reach OnCustomLayoutConfigChanged.
    void OnEditCustomBtnClicked();
    void OnCustomLayoutConfigChanged(CustomLayoutChangeType change, SplitType type);

private:
    CMainViewMulit& m_page;
    std::unique_ptr<CInterfaceSplitManager> m_pSplitManager;
    CSelectCutNum* m_pSelectCutNum = nullptr;  // a pop-up child of the page's layout button
    SplitType m_typeSplite = qKestrel::struSplitTypeData::SPLIT_NONE;
    int m_iShowPlayWndCount = 0;
};
