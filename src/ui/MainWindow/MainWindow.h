#pragma once
// The client's main window: the first page-container window (window 0, whose title bar comes from
// the shell factory) and below it the 30-pixel band of the alarm and event panel (page type 15),
// which floats over the window's bottom while its list is expanded or moves into a tab. Built
// after every page exists: it restores the container windows and their pages from the window
// layout of the last run (or opens the control panel centred on the first start), restores the
// live view, and a moment later checks whether the guide should open. Closing needs permission
// 400 and a confirmation; a fatal error closes it without asking, saving only the window layout.
//
// The guide is opened through an opener the application registers; without one nothing opens.
//
// Threads: GUI thread only.

#include <QMainWindow>
#include <QPointer>

#include <functional>

#include "AlarmPanel.h"
#include "PageShell.h"

class QFrame;
class QVBoxLayout;
class CBaseDragFrame;

class CMainWindow : public QMainWindow, public qKestrel::IAlarmTabHost
{
    Q_OBJECT

public:
    // Custom event of the title bar when it minimises the window.
    static constexpr int kMinimizedEvent = 1105;
    static constexpr int kAlarmPlaceHeight = 30;
    static constexpr int kGuideDelayMs = 100;

    // Runs the guide modally over the parent; returns the dialog's result (1 accepted).
    using GuideOpener = std::function<int(QWidget* parent)>;

    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    static void SetGuideOpener(GuideOpener opener);
    // True when no camera group has a camera entry at index 0 (also when there is no group).
    static bool IsGuideNeeded();

    void StopVoiceTalk();

    CBaseDragFrame* GetFirstContainer() const { return m_pFirstContainer; }
    CAlarmPanelBase* GetAlarmPanel() const { return m_pAlarmEvent.data(); }
    QFrame* GetAlarmPlace() const { return m_pAlarmPlace; }

public slots:
    void OnRaiseAlarm(bool expanded);
    void OnHideAlarmErea();
    void OnCloseAlarmFromTab() override;
    void OnOpenGuide();
    // The fatal-error close: no question, only the window layout is saved.
    void OnCloseWindow();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectContainer(CBaseDragFrame* container);
    void RestoreWindows();
    void ShowFirstStart();
    // Asks the quit question; true when confirmed.
    bool ConfirmQuit();
    void SaveWindowLayout();
    void ClosePages();
    // Ends the event loop once this close has been handled.
    void QueueQuit();

    CBaseDragFrame* m_pFirstContainer = nullptr;
    QPointer<CAlarmPanelBase> m_pAlarmEvent;
    QFrame* m_pAlarmPlace = nullptr;
    QVBoxLayout* m_pCentralLayout = nullptr;
    bool m_bClosed = false;  // a close went through; later close requests are accepted at once
};
