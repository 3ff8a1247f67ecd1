#pragma once
// The driver of the end-to-end walks: the client's own start-up in a fresh program folder against
// kestrel-devsim as a process of its own, driven step by step through the real widgets.
//
// A walk is a list of steps; each waits (bounded) until its condition holds, takes its screenshot
// if it names one, then acts once. Any modal window or corner notice that the step (or the one
// before it) does not name fails the walk with its text, as does any message box. A walk test:
//
//   KestrelE2E::CWalkClient client("my-screen");          // program folder, screenshot folder
//   ASSERT_TRUE(client.Prepare(&error)) << error;         // shipped files, quiet demo emulator
//   KestrelE2E::CWalk walk(client.Shots());
//   walk.AllowModalThroughout("CGuideDialog");            // a fresh folder opens the guide
//   walk.Add({"the login dialog", [] { return KestrelAppTest::FindLoginDialog() != nullptr; },
//             [] { KestrelAppTest::RegisterThroughDialog(...); }, QString(), {"CUserLoginDialog"}, {}});
//   ... more steps, the last one answering the quit question (QuitThroughTitleBar, ConfirmQuit) ...
//   EXPECT_EQ(client.Run(walk), 0);
//   EXPECT_TRUE(walk.Failures().isEmpty()) << walk.Failures().join("\n").toStdString();
//   EXPECT_EQ(walk.Finished(), walk.Steps());
//
// Threads: GUI thread; steps run from the walk's timer inside the client's event loops.

#include <QJsonObject>
#include <QElapsedTimer>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "CutTextCheck.h"
#include "EmulatorProcess.h"

class CMainViewMulit;
class CPreviewPlayWnd;

class QAbstractItemModel;
class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace KestrelE2E {
// What a new user reads in the emulator's listing for one device.
struct ListedDevice
{
    QString address;
    QString port;
    QString user;
    QString password;
};

// The device's line in the emulator's listing; false when it names no such device with a login.
bool FindListed(const QString& listing, const QString& name, ListedDevice& device);

// The demo device file with every port left to the system, no random or scripted alarm, and every
// stream on the test picture (the walks' shots show the channels' names).
std::string QuietEphemeralDemo(std::string* error);

// The quiet demo with the given settings merged into the named device.
std::string QuietDemoWith(const QString& deviceName, const QJsonObject& settings, std::string* error);

// The program folder and the emulator of one walk: the folder "client" in the test's program
// folder with the shipped files only (no database, no settings), the client pointed at it, and
// the emulator on the given device file (the quiet demo by default). Screenshots go to
// KESTREL_E2E_SHOTS_ROOT/<name>, emptied first.
class CWalkClient
{
public:
    explicit CWalkClient(const QString& name);
    ~CWalkClient();

    bool Prepare(std::string* error, const std::string& devices = std::string());
    // Runs the client with its start-up hooks on the walk; its exit status.
    int Run(class CWalk& walk);

    QString Shots() const { return m_shots; }
    KestrelTest::CEmulatorProcess& Emulator() { return m_emulator; }
    // The emulator's command line tool as a user runs it ("kestrel-devsim ctl <port> args...");
    // false with its output in error when it fails or does not end within 15 s.
    bool Ctl(const QStringList& args, QString* error) const;

private:
    QString m_shots;
    KestrelTest::CEmulatorProcess m_emulator;
};

// One step of a walk: waits until ready holds, then acts once.
struct Step
{
    QString what;
    std::function<bool()> ready;
    std::function<void()> act;
    // Screenshot taken when the step is ready (empty: none).
    QString shot;
    // Modal windows (class names) and notices this step expects; a '*' in a notice stands for
    // any text.
    QStringList modals;
    QStringList notices;
};

class CWalk
{
public:
    explicit CWalk(const QString& shots, int stepTimeoutMs = 60000);
    ~CWalk();
    CWalk(const CWalk&) = delete;
    CWalk& operator=(const CWalk&) = delete;

    void Add(Step step);
    // A modal window allowed at every step (the guide of a first start).
    void AllowModalThroughout(const QString& className);
    // Fails the walk: records the text with the step it waited for, takes a screenshot and ends
    // every event loop of the client.
    void Fail(const QString& text);
    // Notices seen so far, in order.
    QStringList NoticesSeen() const { return m_noticesSeen; }
    // Whether a notice matching the entry (as a step names it) was seen.
    bool Saw(const QString& notice) const;
    // Under the pseudo-translation catalogue: a notice a step expects as "X" shows as "[~X~]".
    void ExpectPseudoTranslated();
    // Under a language's catalogue: a notice a step expects as "X" shows as X or as one of the texts
    // `translations` gives for X (entries with a '*' stay as they are).
    void ExpectTranslated(std::function<QStringList(const QString&)> translations)
    {
        m_shownAs = std::move(translations);
    }
    // Called with each step once it is ready, before its screenshot and its act.
    void OnEachStep(std::function<void(const Step&)> look) { m_look = std::move(look); }
    // From now on each step that takes a screenshot runs the screen check (CutTextCheck.h) over
    // every visible window but the toolkit's file dialog first: each finding not among the
    // exceptions nor the style sheet's fixed heights is noted once, with its step. `exceptions` are the screens' known
    // cuts, which the walk may or may not come across; `own` are the walk's own, each of which must match a finding of
    // the walk (StaleCutExceptions).
    void CheckCutTexts(QList<KestrelUiTest::CCutTextException> exceptions,
                       QList<KestrelUiTest::CCutTextException> own = {});
    // The cut texts found so far, one line each.
    QStringList CutTexts() const { return m_cutTexts; }
    // The walk's own exceptions that have matched no finding so far, one line each.
    QStringList StaleCutExceptions() const;

    QStringList Failures() const { return m_failures; }
    QStringList Shots() const { return m_taken; }
    int Finished() const { return m_next; }
    int Steps() const { return int(m_steps.size()); }
    // The shut-down points reached from "StopAll" on, in order.
    QStringList ShutDown() const { return m_shutDown; }
    // Visible top-level windows when the login controller was deleted (-1: not reached).
    int WindowsLeft() const { return m_windowsLeft; }

private:
    friend class CWalkClient;
    // Starts the driving timer and answers every message box with a failure (the application
    // object exists).
    void Start();
    void Reached(const QString& point);
    void Tick();
    void Watch();
    void Shoot(const QString& name);
    void LookForCutTexts(const Step& step);

    QString m_shots;
    int m_stepTimeoutMs;
    std::vector<Step> m_steps;
    QStringList m_alwaysAllowed;
    int m_next = 0;
    // Ticks the step has been ready in a row (under a window manager, before its shot).
    int m_readyTicks = 0;
    QElapsedTimer m_clock;
    QTimer* m_timer = nullptr;
    QStringList m_failures;
    QStringList m_taken;
    QStringList m_noticesSeen;
    QString m_lastNotice;
    QStringList m_shutDown;
    int m_windowsLeft = -1;
    // The texts a notice expected in English shows as; none: the English one only.
    std::function<QStringList(const QString&)> m_shownAs;
    std::function<void(const Step&)> m_look;
    bool m_checkCutTexts = false;
    QList<KestrelUiTest::CCutTextException> m_cutExceptions;
    QList<KestrelUiTest::CCutTextException> m_ownCutExceptions;
    // Per own exception: whether it has matched a finding.
    QList<bool> m_ownCutMatched;
    QStringList m_cutTexts;
};

// The client's main window; null before it is made.
QWidget* MainWindow();
// The page of that frame type from the page store.
QWidget* Page(int frameType);
// The modal window running now if it is visible; null otherwise.
QWidget* VisibleActiveModal();
template <typename T>
T* ActiveModal()
{
    return qobject_cast<T*>(VisibleActiveModal());
}
// Every visible label text of a window, with its class, for failure messages.
QString TextsOf(QWidget* widget);
// The top-level row of the model whose text is name.
QModelIndex RowNamed(const QAbstractItemModel* model, const QString& name);

// Clicks later, from the event loop: the click may run a modal dialog of its own.
void PostClick(QWidget* widget);
// Clicks into the field, selects all, deletes and types the text.
void TypeInto(QLineEdit* edit, const QString& text);
// Fills the open add-device dialog with the device's address and login, sets "Import to Group" as
// asked and confirms.
void AddDeviceByAddress(const ListedDevice& device, const QString& name, bool importToGroup = true);
// A double click on the row as the window system delivers it: press, release, press, double
// click, release.
void DoubleClickRow(QAbstractItemView* view, const QModelIndex& index);
// Opens the control panel entry of that frame type (an icon of one of the panel's lists).
void OpenFromControlPanel(int frameType);
// The entry of the main title bar's menus with that number (CWindowTitle::MENU_...), now or from
// the event loop (the entry may run a modal dialog of its own).
void TriggerTitleMenu(int entry);
void PostTitleMenu(int entry);
// The main title bar's close button (asks the quit question), and the question's answer.
void QuitThroughTitleBar();
bool QuitQuestionShown();
void ConfirmQuit();

// The first start of a fresh folder as a new user goes through it: the super user registered in
// the login dialog (screenshot "1-registered" once the guide shows), then the emulated device of
// that name added by IP with the address and login of the emulator's listing, with "Import to
// Group", and the guide finished. The next step may expect the notice "Import succeed!". False
// with the reason when the listing names no such device.
bool AddFirstStartSteps(CWalk& walk, CWalkClient& client, const QString& name, const QString& user,
                        const QString& password, QString* error);
// The control panel shows and no modal window runs (the guide has ended).
bool ControlPanelShown();

// The Main View page; null before it is made.
CMainViewMulit* MainViewPage();
// Two steps after the first start: the control panel opens the Main View, and a double click on
// the group's row in its tree starts the group's cameras. Both may see the notice "Import succeed!".
void AddOpenGroupInMainViewSteps(CWalk& walk, const QString& group);
// A visible Main View window that shows a live picture; null when none does yet.
CPreviewPlayWnd* LiveWindow();
// A right click on the window as the window system delivers it: its menu opens.
void OpenContextMenu(QWidget* window);

// The shut-down points of the client in the order a clean exit reaches them.
QStringList CleanShutDown();

// Stage 2 helpers
// A click on the row's first cell as the window system delivers it.
void ClickRow(QAbstractItemView* view, const QModelIndex& index);
// Stage 14 helpers
// The emulator's command line tool on that control port ("kestrel-devsim ctl <port> args..."),
// its reply line ("OK ..."); false with its output in error when it fails or does not end within 15 s.
bool CtlReply(uint16_t controlPort, const QStringList& args, QString* reply, QString* error);
// End of stage 14 helpers
}  // namespace KestrelE2E

// Stages 5-6 helpers
namespace KestrelE2E {
// The main window shows and no modal window or popup runs: a page may be opened from the menu.
bool PageFree();
// Files under the folder at any depth, sorted paths; only those of the name patterns when given.
QStringList FilesIn(const QString& folder, const QStringList& patterns = {});
// The files of the folder that `before` did not hold and that have bytes.
QStringList NewFiles(const QStringList& before, const QString& folder, const QStringList& patterns = {});
}  // namespace KestrelE2E
