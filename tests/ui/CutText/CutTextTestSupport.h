#pragma once
// The client's screens as a user meets them, for the cut-text check: the program's font, style and
// style sheet, a 1024 x 768 screen, the shell's pages registered as at start-up and the main window
// shown on that screen. Nothing may outlive a case.
//
// Threads: GUI thread.

#include <QFont>
#include <QList>
#include <QPointer>
#include <QStyle>

#include <functional>
#include <memory>

#include "CutTextCheck.h"
#include "ScreenTest.h"

class CBaseFrame;
class CMainViewContainer;
class CMainWindow;

namespace CutTextTest {
class CShellScreenTest : public KestrelUiTest::CScreenTest
{
public:
    CShellScreenTest();
    ~CShellScreenTest() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // The main window, made and shown on first use.
    CMainWindow* MainWindow();
    // The live views and their play windows, made for this case on first use (the program makes
    // them once, for its one main window).
    CMainViewContainer* LiveViews();
    // Shows the page of the type in the main window; null when it did not show.
    CBaseFrame* ShowPage(int type);
    // Shows the dialog at its own size centred on the screen and checks it.
    void CheckDialog(QWidget* dialog, const QList<KestrelUiTest::CCutTextException>& exceptions = {});
    // Grabs the window into the build tree's screenshot folder (for a look by eye).
    static void Grab(QWidget* window, const QString& name);

private:
    QPointer<CMainWindow> m_pWindow;
    std::unique_ptr<CMainViewContainer> m_pLiveViews;
    QFont m_oldFont;
};

bool Settle(const std::function<bool()>& condition);

// The PTZ panel at the 205 px the live view gives it: its right column of buttons is wider.
inline const QList<KestrelUiTest::CCutTextException> kPtzPanelKnown = {
    {"QFrame#frame_12/CPushButton", nullptr, "the panel's right column is 3 px wider than its 205 px"},
    {"QFrame#frame_13/CPushButton", nullptr, "the panel's right column is 3 px wider than its 205 px"},
};
}  // namespace CutTextTest
