#pragma once
// The page table (caption, control-panel pictures, tab name and tab picture of every page type, in
// start-up order) and the page registry that keeps one guarded pointer to every page that exists.
//
// The registry links no concrete page: the application registers a maker per page type
// (SetPageMaker) before the pages are created; a type of the table without a maker gets no page.
// Install makes the registry the toolkit's
// page store and, while no live-view container is registered, the stand-in live-view host.
//
// Threads: GUI thread only; no locks. The maker table is set at start-up (or by tests) before
// pages are made.

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

#include "BaseFrame.h"
#include "PageShell.h"
#include "Singleton.h"

// One row of the page table.
struct FieldInfo
{
    QString strLabel;          // two-line caption of the control panel's page button
    QString strItemIcon;       // the page button's picture
    QString strItemHoverIcon;  // the picture under the pointer; may be empty
    QString strTabName;        // source text of the tab caption
    QString strTabIcon;        // the tab picture, under ":images/Tab/"
    int nType;                 // page type; -1 ends the table
};

// 17 rows in start-up order, then the end row of type -1.
extern const FieldInfo struView_Fields[18];

class CViewStoregeManager : public qKestrel::IPageStore, public Kestrel::CSingleton<CViewStoregeManager>
{
public:
    // Makes a page without a parent (its constructor stores it); null makes none.
    using PageMaker = std::function<CBaseFrame*()>;

    static constexpr int kInitViewNum = 17;

    CViewStoregeManager() = default;
    ~CViewStoregeManager() override = default;
    CViewStoregeManager(const CViewStoregeManager&) = delete;
    CViewStoregeManager& operator=(const CViewStoregeManager&) = delete;

    // The registry as the page store; the stand-in as live-view host unless one is registered.
    static void Install();

    // The maker of a page type of the table; an empty maker removes it.
    static void SetPageMaker(int type, PageMaker maker);
    static PageMaker GetPageMaker(int type);

    // IPageStore
    int TakeWindowNumber() override { return m_nWindowCounter++; }
    CBaseFrame* CreatViewByType(int type) override;
    CBaseFrame* GetViewByType(int type) override;
    QString GetTabIconByType(int type) override;
    QString GetTabNameByType(int type) override;
    int GetRealMainViewType() override;
    void ShowView(int type) override;
    void StoreView(CBaseFrame* page) override;
    void RemoveViewByType(CBaseFrame* page) override;
    QWidget* GetMainWindow() override { return m_pMainWindow; }
    QList<CBaseFrame*> GetAllViews() override;

    void SetMainWindow(QWidget* mainWindow) { m_pMainWindow = mainWindow; }
    int GetInitViewNum() const { return kInitViewNum; }
    // Creates (or finds) the page of the table row; rows outside 0..16 do nothing.
    void InitAView(int index);
    // The first table row for 0; null for any other value.
    const FieldInfo* GetFieldInfos(int which) const;
    // Asks window 0's container to open the system options on the page.
    void ShowSystemOptionWidget(int page);
    // The list itself, in order of construction: a page deleted while the registry was not the
    // page store leaves a null entry.
    const QVector<QPointer<CBaseFrame>>& GetViews() const { return m_vecViews; }
    // Deletes every page that still exists, empties the list and starts window numbers at 0 again.
    void Clear();

    // The table row of the type; null for a type without a row.
    static const FieldInfo* FindField(int type);
    // Types that have a page (the table's types except 14).
    static bool HasPage(int type);

private:
    QVector<QPointer<CBaseFrame>> m_vecViews;
    QWidget* m_pMainWindow = nullptr;
    int m_nWindowCounter = 0;
};
