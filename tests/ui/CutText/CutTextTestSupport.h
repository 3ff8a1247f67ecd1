#pragma once
// The client's screens as a user meets them, for the cut-text check: the program's font, style and
// style sheet, a 1024 x 768 screen, the shell's pages registered as at start-up and the main window
// shown on that screen. Nothing may outlive a case. A case of the language fixture runs in one
// language: its staged catalogues installed, its locale and its application font; a catalogue
// without translations yet shows the English texts.
//
// Threads: GUI thread.

#include <QFont>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QStyle>
#include <QTranslator>

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "CutTextCheck.h"
#include "ScreenTest.h"

class CBaseFrame;
class CMainViewContainer;
class CMainWindow;
class QMenu;

namespace CutTextTest {
// A language of the screen check: the client's catalogue, the toolkit's (null where Debian ships
// none), the type whose application font the client takes and the locale.
struct CScreenLanguage
{
    const char* name;
    const char* catalogue;
    const char* toolkit;
    int languageType;
    QLocale::Language language;
    QLocale::Territory territory;
};
void PrintTo(const CScreenLanguage& language, std::ostream* out);

// The client's twelve languages, in the order of its language types.
extern const CScreenLanguage kScreenLanguages[12];

class CShellScreenTest : public KestrelUiTest::CScreenTest
{
public:
    CShellScreenTest();
    ~CShellScreenTest() override;

    // Checks the menu that the opener shows through the screen's own slot (a pop-up or a menu run
    // in its own event loop) with its sub-menus, grabs it as "menu-<name>" and closes it; fails the
    // case when no menu opened.
    static void CheckMenuOpenedBy(const std::function<void()>& open, const QString& name,
                                  const QList<KestrelUiTest::CCutTextException>& exceptions = {});
    // A menu the screen keeps, opened at the pointer as the screen opens it, and checked.
    static void CheckMenu(QMenu* menu, const QString& name,
                          const QList<KestrelUiTest::CCutTextException>& exceptions = {});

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
    // Grabs the window into the build tree's screenshot folder (for a look by eye), the name
    // followed by the language's when the case runs in one.
    static void Grab(QWidget* window, const QString& name);
    // The language of the case, installed by SetUp: its catalogues, locale and application font.
    void SetLanguage(const CScreenLanguage& language) { m_pLanguage = &language; }

private:
    void InstallLanguage(const CScreenLanguage& language);

    const CScreenLanguage* m_pLanguage = nullptr;
    QPointer<CMainWindow> m_pWindow;
    std::unique_ptr<CMainViewContainer> m_pLiveViews;
    QFont m_oldFont;
    QString m_oldTranslator;
    QLocale m_oldLocale;
    std::unique_ptr<QTranslator> m_pCatalogue;
    std::unique_ptr<QTranslator> m_pToolkitCatalogue;
};

// The screens in each language of kScreenLanguages.
class CLanguageScreenTest : public CShellScreenTest, public testing::WithParamInterface<CScreenLanguage>
{
protected:
    void SetUp() override;
};
// The case's name suffix: the language's name.
std::string LanguageName(const testing::TestParamInfo<CScreenLanguage>& info);

bool Settle(const std::function<bool()>& condition);

}  // namespace CutTextTest
