#pragma once
// What the page base and the page container need of the application shell, cut into small
// interfaces that the shell fills in at start-up: the page store (pages by type, tab names and
// icons, the window counter, the main window), the live-view container, and the title bar and
// status widget that a container window carries. Until the shell sets them, pages are not stored,
// live views are not opened, and containers carry an empty title bar and no status polling.
//
// Threads: GUI thread only. The registered pointers are set once at start-up and not owned.

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include "TitleWidget.h"

class CBaseFrame;

namespace qKestrel {
// The page store of the shell.
class IPageStore
{
public:
    virtual ~IPageStore() = default;

    // The window counter's current value; the counter goes up by one.
    virtual int TakeWindowNumber() = 0;
    // The stored page of the type, or a new one for a type of the page table; null otherwise.
    virtual CBaseFrame* CreatViewByType(int type) = 0;
    // The first stored page of the type, without creating one; null when none.
    virtual CBaseFrame* GetViewByType(int type) = 0;
    // ":images/Tab/..." of the type; empty for a type not in the table.
    virtual QString GetTabIconByType(int type) = 0;
    // The translated tab text of the type; empty for a type not in the table.
    virtual QString GetTabNameByType(int type) = 0;
    // Which of the live views 2, 16, 17, 18 a live-view request opens.
    virtual int GetRealMainViewType() = 0;
    // Shows the page in the window whose record holds the type (window 0 when none does).
    virtual void ShowView(int type) = 0;
    // Keeps a guarded pointer to the page unless it is stored already.
    virtual void StoreView(CBaseFrame* page) = 0;
    virtual void RemoveViewByType(CBaseFrame* page) = 0;
    virtual QWidget* GetMainWindow() = 0;
    // Every stored page in the order the pages were built (deleted ones left out). Empty until
    // the store answers it.
    virtual QList<CBaseFrame*> GetAllViews() { return {}; }
};

// The live-view container of the shell.
class ILiveViewHost
{
public:
    virtual ~ILiveViewHost() = default;

    // The live view of the last run restored (main window construction) and saved (its close).
    virtual void RestoreState() {}
    virtual void SaveState() {}

    // Clears the flag first; false for types other than 2 and 16 to 18.
    virtual bool CanOpenMainView(int type, bool& flag) = 0;
    virtual void OpenMainView(int type) = 0;
    virtual void CloseMainView(int type) = 0;
    virtual void SetCurrentDate(const QDate& date) = 0;
    virtual void SetMemNotEnoughStopPlay() = 0;
    virtual void StopAllCycle() = 0;

    // Control keyboard requests on the play window of that number (0..63). Until a live view
    // answers them they do nothing.
    // Moves the selection to the next window: 0 up, 1 down, 2 left, 3 right.
    virtual void MoveSelectPlayWndToNext(int wndIndex, int direction)
    {
        (void)wndIndex;
        (void)direction;
    }
    // PTZ command of the PTZ panel; stop 1 ends it, speed is the speed or preset number.
    virtual void SetPtzControl(int wndIndex, int command, int stop, int speed)
    {
        (void)wndIndex;
        (void)command;
        (void)stop;
        (void)speed;
    }
};

// The main window's slot for a closed alarms-and-events tab; the main window implements it.
class IAlarmTabHost
{
public:
    virtual ~IAlarmTabHost() = default;
    virtual void OnCloseAlarmFromTab() = 0;
};
}  // namespace qKestrel

// The title bar as a container window uses it (a painted title). The shell's title bar derives from it.
class CWindowTitleBase : public CTitleWidget
{
    Q_OBJECT

public:
    explicit CWindowTitleBase(QWidget* parent = nullptr) : CTitleWidget(parent) {}

signals:
    // A page asked for from the page menu.
    void ShowPage(int type);

public slots:
    virtual void OnCloseWindow() {}
    virtual void OnOpenSystemOption(int page) { (void)page; }
    virtual void OnShowSize(int width, int height)
    {
        (void)width;
        (void)height;
    }
};

// The clock, date and load display of the main container. The shell's status widget derives from it.
class CStatusWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit CStatusWidgetBase(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void SetMainWindow(QWidget* mainWindow) { (void)mainWindow; }
    virtual void StopGetStatus() {}

signals:
    void SignalCurrentDateChange(const QDate& date);
    void SignalMemNotEnough();
};

namespace qKestrel {
// Builds the title bar (with the menus when main is true) and the status widget of a container.
class IPageShellFactory
{
public:
    virtual ~IPageShellFactory() = default;
    virtual CWindowTitleBase* CreateWindowTitle(QWidget* parent, bool main) = 0;
    virtual CStatusWidgetBase* CreateStatusWidget(QWidget* parent) = 0;
};

void SetPageStore(IPageStore* store);
IPageStore* GetPageStore();
void SetLiveViewHost(ILiveViewHost* host);
ILiveViewHost* GetLiveViewHost();
void SetPageShellFactory(IPageShellFactory* factory);
IPageShellFactory* GetPageShellFactory();
}  // namespace qKestrel
