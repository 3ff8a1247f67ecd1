#pragma once
// The frameless title bar of a page-container window. It paints the product title, drags,
// minimises (sending custom event 1105 to its window first), sizes and closes the window it
// controls, and locks the client. The main title (window 0) controls the main window, carries the
// menu bar File, System, View, Tools, Help in its own layout (a parentless menu bar is not shown on
// Linux) and dispatches every menu command by the number in the action's data (menu << 8 | item);
// its size button toggles maximised and the last normal size. A secondary title controls its own
// container window and its size button opens the menu of the three sizes.
//
// The title makes none of the dialogs its menus open: each such entry has an opener that the shell
// registers (SetMenuOpener; the login dialog and the guide through their runners); an entry
// without one is disabled. The desktop opener of the licence document is replaceable, so tests run
// without a desktop.
//
// Threads: GUI thread only.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

#include "BaseFrame.h"
#include "PageShell.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class CPushButton;

class CWindowTitle : public CWindowTitleBase
{
    Q_OBJECT

public:
    // The numbers carried in the menu actions' data.
    enum MenuNumber : int
    {
        MENU_OPEN_SNAPSHOT = 1,
        MENU_OPEN_VIDEO = 2,
        MENU_OPEN_LOG = 3,
        MENU_EXIT = 4,
        MENU_LOCK = 257,
        MENU_SWITCH_USER = 259,
        MENU_SYSTEM_OPTION = 261,
        MENU_IMPORT_CONFIG = 262,
        MENU_EXPORT_CONFIG = 263,
        MENU_SIZE_1024 = 513,
        MENU_SIZE_1280 = 514,
        MENU_SIZE_FULL = 515,
        MENU_CONTROL_PANEL = 516,
        MENU_MAIN_VIEW = 517,
        MENU_EVENT_SEARCH = 518,
        MENU_PLAYBACK = 519,
        MENU_EMAP = 520,
        MENU_USER_MANAGEMENT = 769,
        MENU_DVR_MANAGEMENT = 770,
        MENU_STREAM_MEDIA_SERVER = 771,
        MENU_NVR_MANAGEMENT = 772,
        MENU_VOICE_BROADCAST = 773,
        MENU_CAMERA_CONFIG = 774,
        MENU_CAMERA_IMPORT = 778,
        MENU_DEVICE_SETALARM = 779,
        MENU_OPEN_GUIDE = 1025,
        MENU_ABOUT = 1027,
        MENU_LICENSES = 1029,
    };

    static constexpr int kTitleHeight = 30;
    static constexpr int kMinimizeEvent = 1105;
    // The login dialog's types the title opens.
    static constexpr int kLoginSwitch = 1;
    static constexpr int kLoginLock = 2;
    // The name of the licence document in the program folder.
    static const char* const kLicenceDocument;

    // Runs the login dialog of the type modally with the parent; the dialog's result (1 accepted).
    using LoginDialogRunner = std::function<int(int type, QWidget* parent)>;
    // Runs the guide modally with the parent; the dialog's result (1 accepted).
    using GuideRunner = std::function<int(QWidget* parent)>;
    // Opens a URL with the desktop's default application.
    using UrlOpener = std::function<bool(const QUrl& url)>;
    // Opens what a menu entry names over the title (the dialog's parent).
    using MenuOpener = std::function<void(CWindowTitle* title)>;
    // The same for an entry that other screens open on a page (System Option).
    using PageOpener = std::function<void(CWindowTitle* title, int page)>;

    // An empty runner leaves none: the lock, switch-user and guide entries are disabled.
    static void SetLoginDialogRunner(LoginDialogRunner runner);
    static void SetGuideRunner(GuideRunner runner);
    // An empty function restores the desktop's opener.
    static void SetUrlOpener(UrlOpener opener);
    // The opener of a menu entry whose dialog the title does not make itself (the File entries,
    // System Option, the configuration import and export, Device Setalarm, Voice Broadcast); an
    // empty function takes it away. Titles made afterwards, and every menu as it opens, follow.
    static void SetMenuOpener(int number, MenuOpener opener);
    // An opener that is told the page asked for (0 from the menu).
    static void SetPageMenuOpener(int number, PageOpener opener);
    // Whether the entry can be chosen: the title's own entries always, the others with an opener.
    static bool HasOpener(int number);

    // The device SDK log switch of the About box's logo (off at start, process-wide).
    static bool IsSdkLogSwitchOn();

    // The parent is the window the title controls.
    CWindowTitle(QWidget* parent, bool mainTitle);
    ~CWindowTitle() override;

    bool IsMainTitle() const { return m_bMainTitle; }
    QWidget* GetTargetWnd() const { return m_pTargetWnd; }
    QMenuBar* GetMenuBar() const { return m_pMenuBar; }
    QMenu* GetSizeMenu() const { return m_pSizeMenu; }
    CPushButton* GetSizeButton() const { return m_pFullSizeBtn; }
    int GetCurSizeAction() const { return m_nCurSizeAction; }
    // The size action of 513, 514 or 515; null otherwise.
    QAction* GetSizeAction(int number) const;
    // The menu bar's action that carries the number; null when none (and on a secondary title).
    QAction* FindMenuAction(int number) const;
    // The File menu's video file player (a child of the title named kLocalPlayWndName, one for the
    // whole run, made by its opener); null until the menu first opened it.
    static const char* const kLocalPlayWndName;
    QWidget* GetLocalPlayWnd() const;

public slots:
    // The menu dispatcher: acts on the number in the action's data; other numbers do nothing.
    void SelectMenu(QAction* action);
    void OnOpenSnapshotFile();
    void OnOpenVideoFile();
    void OnOpenLogFile();
    void OnCloseWindow() override;
    void OnLockUser();
    void OnSwitchUser();
    void OnOpenSystemOption(int page) override;
    void OnImportConfigFile();
    void OnExportConfigFile();
    void OnMenuDeviceSetalarm();
    // A new broadcast dialog, shown without waiting.
    void OnMenuVoiceBroadcast();
    // The guide, whatever the groups hold; finished, it shows the control panel.
    void OnOpenGuide();
    void OnAbout();
    void OnDoubleClickedAboutLogo();
    void OnOpenSourceSoftwareLicenses();
    void showSmall();
    void ShowSizeMenu();
    void OnShowSize(int width, int height) override;
    void ChangSizeTo1024();
    void ChangSizeTo1280();
    void ChangSizeToFull();
    void ChaneMaxSizeOrRestore();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void CreateSubWidget();
    void FitMenuBarHeight(int room);
    void CreateSizeButtonAction();
    void CreateSizeMenu();
    void InitMenu();
    // Enables the entries that have an opener.
    void UpdateMenuOpeners();
    // After another user logged in: closes the File menu's log file viewer, video file player and
    // snapshot viewer, so that the new user opens them afresh.
    void CloseFileMenuViewers();
    // Runs the entry's opener on the page; false when it has none.
    bool RunOpener(int number, int page = 0);
    void UpdateSizeBtn(bool maximized = false);
    // A fixed normal size: restores, resizes, marks the action and keeps it as the last normal size.
    void ChangeSizeToNormal(int width, int height, QAction* action, int number);
    // The screen that holds the target is narrower than 1024 or lower than 768.
    bool IsScreenTooSmall() const;
    // The bottom-right notice, parent the title.
    void ShowNotice(const QString& text);

    CWidgetSizeFactory m_sizeFactory;
    CPushButton* m_pMinimizeBtn = nullptr;
    CPushButton* m_pFullSizeBtn = nullptr;
    QMenuBar* m_pMenuBar = nullptr;
    bool m_bMousePressed = false;
    QPoint m_ptPressOffset;
    QActionGroup* m_pSizeGroup = nullptr;
    QAction* m_pAction1024 = nullptr;
    QAction* m_pAction1280 = nullptr;
    QAction* m_pActionFullScreen = nullptr;
    QMenu* m_pSizeMenu = nullptr;
    QPointer<QWidget> m_pTargetWnd;
    bool m_bMainTitle = false;
    int m_nCurSizeAction = MENU_SIZE_1024;
};
