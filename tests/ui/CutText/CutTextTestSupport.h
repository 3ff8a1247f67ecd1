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

#include "CutTextCheck.h"
#include "ScreenTest.h"

class CBaseFrame;
class CMainWindow;

namespace CutTextTest {
class CShellScreenTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window, made and shown on first use.
    CMainWindow* MainWindow();
    // Shows the page of the type in the main window; null when it did not show.
    CBaseFrame* ShowPage(int type);
    // Shows the dialog at its own size centred on the screen and checks it.
    void CheckDialog(QWidget* dialog, const QList<KestrelUiTest::CCutTextException>& exceptions = {});
    // Grabs the window into the build tree's screenshot folder (for a look by eye).
    static void Grab(QWidget* window, const QString& name);

private:
    QPointer<CMainWindow> m_pWindow;
    QFont m_oldFont;
};

bool Settle(const std::function<bool()>& condition);
}  // namespace CutTextTest
