#pragma once
// The window that shows the client's main pages as tabs. Window 0 is the main container inside
// the main window, with the main title bar and the status widget; windows 1 and up are secondary
// frameless top-level windows. Every change of which pages a window holds, their order and the
// current one is written at once to the window records of "ClientRestore.xml" (ClientRestoreMgr).
// Pages come from the page store and outlive the windows (see PageShell.h for the seams).
//
// Custom events: 1102 (sent; role 32 = page type) shows a page, 1103 (posted; role 32) selects the
// tab of a page type.
//
// Threads: GUI thread only.

#include <QDate>
#include <QFrame>

class QStackedWidget;
class CBaseFrame;
class CStatusWidgetBase;
class CTabScene;
class CTabView;
class CWindowTitleBase;

class CBaseDragFrame : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kShowPageEvent = 1102;
    static constexpr int kSelectPageEvent = 1103;

    explicit CBaseDragFrame(QWidget* parent = nullptr);
    ~CBaseDragFrame() override;

    virtual int GetWndId() { return m_nWndId; }

    void ShowPageByType(int type);
    void InsertTab(int position, int type);
    void ShowSize(int w, int h) { emit SignalShowSize(w, h); }
    // Window 0: stops the status widget's polling. Other windows: nothing.
    void CloseDragFrame();
    void CloseManiView(int type);

    CTabScene* GetTabScene() const { return m_pTabScene; }
    CTabView* GetTabView() const { return m_pTabView; }
    QStackedWidget* GetPageArea() const { return m_pStackedWidget; }
    CWindowTitleBase* GetWindowTitle() const { return m_pTitle; }
    CStatusWidgetBase* GetStatusWidget() const { return m_pStatusWidget; }

signals:
    void SignalShowMaxAlarm();
    void SignalOpenSystem(int page);
    void SignalCloseWindow();
    void SignalCloseAlarmFromTab();
    void SignalShowSize(int width, int height);

public slots:
    void OnTabClosed(int index);
    void OnTabChanged(int index);
    void OnTabMoved(int from, int to);
    void OnDragEnterTabBar(int index);
    void OnDragLeaveTabBar();
    void OnDragOutTabBar();
    void OnShowPage(int type);
    void OnOpenSystem(int page) { emit SignalOpenSystem(page); }
    void OnCurrentDateChange(const QDate& date);
    void OnMemNotEnough();

protected:
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Closes the tab unless the page refuses; true when the tab is gone.
    bool CloseTab(int index);
    // Window 0 with one tab left fixes it; a window with no tab left closes.
    void AfterTabGone();
    bool IsMainContainer() const { return m_nWndId == 0; }

    int m_nWndId = 0;
    CTabScene* m_pTabScene = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    CStatusWidgetBase* m_pStatusWidget = nullptr;
    CTabView* m_pTabView = nullptr;
    CWindowTitleBase* m_pTitle = nullptr;
    bool m_bClosing = false;
};
