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
    // The screens fit this language's texts; the cases of another language run only when
    // KESTREL_SCREEN_LANGUAGES=all asks for them (they name what does not fit yet).
    bool fitted;
};
void PrintTo(const CScreenLanguage& language, std::ostream* out);

// English, the languages whose texts run longest (Russian, Greek, Dutch, French), Thai, whose
// script and font differ most, and Chinese, drawn by the fallback font of the CJK scripts.
extern const CScreenLanguage kScreenLanguages[7];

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

// The PTZ panel at the 205 px the live view gives it: its right column of buttons is wider.
inline const QList<KestrelUiTest::CCutTextException> kPtzPanelKnown = {
    {"QFrame#frame_12/CPushButton", nullptr, "the panel's right column is 3 px wider than its 205 px"},
    {"QFrame#frame_13/CPushButton", nullptr, "the panel's right column is 3 px wider than its 205 px"},
};
}  // namespace CutTextTest
