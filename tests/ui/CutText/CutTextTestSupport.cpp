/*
 * Sets up and tears down an application environment for test cases that look for cut-off texts in
 * pages, dialogs and menus. SetUp installs the case's language first, then the fixed screen, font,
 * style sheet, text fitting and page makers. The checks show a widget, wait through Settle for it
 * to appear, compare its texts with the permitted exceptions and grab a screenshot. TearDown
 * undoes this in a set order, because the page makers, translators and hooks are process-wide and
 * would otherwise reach into the next case.
 */
#include "CutTextTestSupport.h"

#include "CutTextKnown.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QCursor>
#include <QMenu>
#include <QTest>

#include "BaseDragFrame.h"
#include "BaseFrame.h"
#include "ClientConfigMgr.h"
#include "ClientPropertyMgr.h"
#include "ClientRestoreMgr.h"
#include "InformationDlg.h"
#include "KestrelStyle.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainWindow.h"
#include "NextModal.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "PageShell.h"
#include "ShellParts.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "UiFonts.h"
#include "UiHelper.h"
#include "UiSingleton.h"
#include "ViewStoregeManager.h"

namespace CutTextTest {
namespace {
const QRect kScreen(0, 0, 1024, 768);
// The language of the running case, for the screenshots' names; empty for English.
QString g_language;

ClientConfig* Translator()
{
    return Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::CONFIG_TRANSLATOR);
}

QString StagedTranslations()
{
    // cleanPath folds the parent step, so a staged directory of /a/bin gives
    // /a/Resources/translations.
    return QDir::cleanPath(QString::fromStdString(KestrelTest::StagedDir()) +
                           QStringLiteral("/../Resources/translations"));
}
}  // namespace

// A null toolkit entry, as for gr and th, means that only the program's own catalogue is loaded.
// The name column also becomes the test name suffix, where googletest accepts only letters, digits
// and underscores, hence zh_TW and not a hyphen.
const CScreenLanguage kScreenLanguages[12] = {
    {"en", "Kestrel_en.qm", "qt_en_CN.qm", ClientPropertyMgr::LANGUAGE_ENGLISH_STANDARD, QLocale::English,
     QLocale::UnitedStates},
    {"zh", "Kestrel_zh.qm", "qt_zh_CN.qm", ClientPropertyMgr::LANGUAGE_CHINESE_STANDARD, QLocale::Chinese,
     QLocale::China},
    {"gr", "Kestrel_gr.qm", nullptr, ClientPropertyMgr::LANGUAGE_GREEK_STANDARD, QLocale::Greek, QLocale::Greece},
    {"du", "Kestrel_du.qm", "qt_du.qm", ClientPropertyMgr::LANGUAGE_DUTCH_STANDARD, QLocale::Dutch,
     QLocale::Netherlands},
    {"cz", "Kestrel_cz.qm", "qt_cz.qm", ClientPropertyMgr::LANGUAGE_CZECH_STANDARD, QLocale::Czech,
     QLocale::CzechRepublic},
    {"sl", "Kestrel_sl.qm", "qt_sl.qm", ClientPropertyMgr::LANGUAGE_SLOVAK_STANDARD, QLocale::Slovak,
     QLocale::Slovakia},
    {"fr", "Kestrel_fr.qm", "qt_fr.qm", ClientPropertyMgr::LANGUAGE_FRENCH_STANDARD, QLocale::French, QLocale::France},
    {"it", "Kestrel_it.qm", "qt_it.qm", ClientPropertyMgr::LANGUAGE_ITALIAN_STANDARD, QLocale::Italian, QLocale::Italy},
    {"ru", "Kestrel_ru.qm", "qt_ru.qm", ClientPropertyMgr::LANGUAGE_RUSSIAN_STANDARD, QLocale::Russian,
     QLocale::Russia},
    {"ko", "Kestrel_ko.qm", "qt_ko.qm", ClientPropertyMgr::LANGUAGE_KOREAN_STANDARD, QLocale::Korean,
     QLocale::SouthKorea},
    {"th", "Kestrel_th.qm", nullptr, ClientPropertyMgr::LANGUAGE_THAI_STANDARD, QLocale::Thai, QLocale::Thailand},
    {"zh_TW", "Kestrel_zh_TW.qm", "qt_zh_TW.qm", ClientPropertyMgr::LANGUAGE_CHINESE_TW_STANDARD, QLocale::Chinese,
     QLocale::Taiwan},
};

void PrintTo(const CScreenLanguage& language, std::ostream* out)
{
    *out << language.name;
}

std::string LanguageName(const testing::TestParamInfo<CScreenLanguage>& info)
{
    return info.param.name;
}

// Returns what WaitFor makes of the condition, which is tested again after each round of events.
bool Settle(const std::function<bool()>& condition)
{
    return KestrelTest::WaitFor([&condition]() {
        QCoreApplication::processEvents();
        // processEvents alone does not carry out deleteLater requests outside a running event
        // loop, so they are sent explicitly. Without this, a condition that waits for an object to
        // go away could not come true.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return condition();
    });
}

CShellScreenTest::CShellScreenTest() = default;
CShellScreenTest::~CShellScreenTest() = default;

void CShellScreenTest::SetUp()
{
    // The language comes first, as at the program's start: the shared models take their texts
    // when they are made.
    m_oldLocale = qKestrel::GetGuiLocale();
    if (m_pLanguage != nullptr)
    {
        InstallLanguage(*m_pLanguage);
    }
    KestrelUiTest::CScreenTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so it has to be checked here
    // to stop this one too. A catalogue that fails to load is a non-fatal failure: the case is
    // marked as failed but still runs on.
    ASSERT_FALSE(HasFatalFailure());
    // Reports one screen of 1024 by 768 with both rectangles equal, so code that asks this source
    // gets the same geometry on every machine.
    qKestrel::SetScreenGeometrySource([] { return QList<qKestrel::ScreenGeometry>{{kScreen, kScreen}}; });
    // Cases close windows one after another, and closing the last one would otherwise ask the
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's look: Arial 12 with its script fallbacks, its style and its style sheet.
    m_oldFont = QApplication::font();
    qKestrel::InstallScriptFallbacks();
    QApplication::setFont(qKestrel::GetLanguageFont(
        m_pLanguage != nullptr ? m_pLanguage->languageType : ClientPropertyMgr::LANGUAGE_ENGLISH_STANDARD));
    // The application takes ownership of the style, so the fixture does not delete it.
    QApplication::setStyle(new CKestrelStyle());
    QFile sheet(QStringLiteral(":/qss/Kestrel.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()) + QStringLiteral("CPushButton \n{ \noutline:none;\n}"));
    KestrelShell::RegisterShellParts();
    // The program fits its texts to their widgets as it shows them.
    qKestrel::InstallTextFitting(qApp);
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string suite = info->test_suite_name();
    std::string name = info->name();
    // Parameterised cases are named like Prefix/Suite and Test/zh, and this leaves Suite and Test,
    // so all languages of a case share one ledger key, Suite.Test. A suite without a slash stays
    // whole: find returns npos, and npos + 1 wraps to 0.
    suite = suite.substr(suite.find('/') + 1);
    name = name.substr(0, name.find('/'));
    KestrelUiTest::StartExceptionLedger(QString::fromLatin1(m_pLanguage != nullptr ? m_pLanguage->name : "en"),
                                        KnownCutsOf((suite + '.' + name).c_str()));
    // The live views of this case, not the process's: a case's main window takes its views with it.
    for (int type : {2, 16, 17, 18})
    {
        // The maker calls LiveViews only when a page is requested, so a case that needs none of
        // these types builds no container. It captures this, which is why TearDown must clear the
        // makers before the fixture goes away.
        CViewStoregeManager::SetPageMaker(type,
                                          [this, type]() -> CBaseFrame* { return LiveViews()->GetMainView(type); });
    }
    CMainWindow::SetGuideOpener({});
}

CMainViewContainer* CShellScreenTest::LiveViews()
{
    if (m_pLiveViews == nullptr)
    {
        m_pLiveViews = std::make_unique<CMainViewContainer>();
    }
    return m_pLiveViews.get();
}

void CShellScreenTest::TearDown()
{
    if (IsSkipped())
    {
        return;
    }
    KestrelUiTest::FinishExceptionLedger();
    // The live view's play windows are the container's.
    if (CMainViewContainer* live = m_pLiveViews.get())
    {
        // Cycling and previews are stopped while the views and play windows still exist; the
        // deletions start only after that.
        live->StopAllCycle();
        for (int n = 0; n < CMainViewContainer::kPlayWndCount; ++n)
        {
            if (CPreviewPlayWnd* wnd = live->GetPlayWndByID(n))
            {
                wnd->StopPreview();
            }
        }
    }
    delete m_pWindow.data();
    // The windows are gathered first and deleted afterwards. Deleting one may destroy another, for
    // example its child; the QPointer then turns null and the later delete does nothing.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (qobject_cast<CBaseDragFrame*>(widget) != nullptr)
        {
            windows.emplace_back(widget);
        }
    }
    for (const QPointer<QWidget>& window : windows)
    {
        delete window.data();
    }
    CViewStoregeManager::Instance()->Clear();
    if (CMainViewContainer* live = m_pLiveViews.get())
    {
        // The views and play windows are deleted while the container can still be asked for them,
        // so this has to come before the reset below.
        for (int v = 0; v < CMainViewContainer::kViewCount; ++v)
        {
            delete live->GetMainViewByIndex(v);
        }
        for (int n = 0; n < CMainViewContainer::kPlayWndCount; ++n)
        {
            delete live->GetPlayWndByID(n);
        }
    }
    m_pLiveViews.reset();
    for (int type = 1; type <= 18; ++type)
    {
        // An empty maker replaces whatever is registered for types 1 to 18, which covers the four
        // set in SetUp and any that a case added itself.
        CViewStoregeManager::SetPageMaker(type, {});
    }
    CMainWindow::SetGuideOpener({});
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    delete CSnapshotInfoWnd::Current();
    qKestrel::SetPageStore(nullptr);
    qKestrel::SetLiveViewHost(nullptr);
    qKestrel::SetPageShellFactory(nullptr);
    qKestrel::RemoveTextFitting(qApp);
    qApp->setStyleSheet(QString());
    QApplication::setFont(m_oldFont);
    if (ClientConfig* translator = Translator())
    {
        translator->SetValue(m_oldTranslator);
    }
    // unique_ptr cannot be copied into an initializer list, so the list holds references. Each
    // translator is removed from the application before the resets destroy it.
    for (const std::unique_ptr<QTranslator>& catalogue : {std::cref(m_pCatalogue), std::cref(m_pToolkitCatalogue)})
    {
        if (catalogue != nullptr)
        {
            QCoreApplication::removeTranslator(catalogue.get());
        }
    }
    m_pCatalogue.reset();
    m_pToolkitCatalogue.reset();
    qKestrel::InitGuiLocale(m_oldLocale);
    g_language.clear();
    // Objects released with deleteLater during the steps above are destroyed here, before the base
    // class takes down its part.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KestrelUiTest::CScreenTest::TearDown();
}

CMainWindow* CShellScreenTest::MainWindow()
{
    // The QPointer turns null once the window is destroyed, so a case that deletes its main window
    // gets a new one from the next call.
    if (m_pWindow.isNull())
    {
        m_pWindow = new CMainWindow();
        m_pWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.data()));
        Settle([this] { return m_pWindow->isVisible(); });
    }
    return m_pWindow;
}

// Returns null when the page does not become visible in time, so callers must check the result.
// The page is looked up afresh on each poll, since it may be created only while events are
// processed.
CBaseFrame* CShellScreenTest::ShowPage(int type)
{
    MainWindow();
    CViewStoregeManager::Instance()->ShowView(type);
    CBaseFrame* page = nullptr;
    const bool shown = Settle([&page, type] {
        page = CViewStoregeManager::Instance()->GetViewByType(type);
        return page != nullptr && page->isVisible();
    });
    return shown ? page : nullptr;
}

void CShellScreenTest::CheckDialog(QWidget* dialog, const QList<KestrelUiTest::CCutTextException>& exceptions)
{
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    Settle([dialog] { return dialog->isVisible(); });
    // Grabbed as checked: laid out and fitted.
    KestrelUiTest::ExpectNoCutTexts(dialog, exceptions);
    Grab(dialog, QString::fromLatin1(dialog->metaObject()->className()));
}

// The handler is registered before open runs, because a menu started with exec would block inside
// open until something closes it. The handler closes the popup itself, which lets such a call
// return.
void CShellScreenTest::CheckMenuOpenedBy(const std::function<void()>& open, const QString& name,
                                         const QList<KestrelUiTest::CCutTextException>& exceptions)
{
    SCOPED_TRACE(testing::Message() << "menu " << name.toStdString());
    // The flag is shared with the handler, which may outlive this call if no menu appears before
    // the wait ends.
    auto checked = std::make_shared<bool>(false);
    KestrelUiTest::OnNextModal(
        [checked, name, exceptions](QWidget* popup) {
            *checked = true;
            KestrelUiTest::ExpectNoCutTexts(popup, exceptions);
            Grab(popup, QStringLiteral("menu-") + name);
            popup->close();
        },
        "QMenu", true);
    open();
    EXPECT_TRUE(Settle([checked] { return *checked; })) << "no menu opened";
}

void CShellScreenTest::CheckMenu(QMenu* menu, const QString& name,
                                 const QList<KestrelUiTest::CCutTextException>& exceptions)
{
    ASSERT_NE(menu, nullptr) << name.toStdString();
    // popup returns at once, unlike exec, so the handler gets its turn while Settle processes
    // events.
    CheckMenuOpenedBy([menu] { menu->popup(QCursor::pos()); }, name, exceptions);
}

void CShellScreenTest::InstallLanguage(const CScreenLanguage& language)
{
    m_pCatalogue = std::make_unique<QTranslator>();
    if (m_pCatalogue->load(QString::fromLatin1(language.catalogue), StagedTranslations()))
    {
        QCoreApplication::installTranslator(m_pCatalogue.get());
    }
    else
    {
        ADD_FAILURE() << language.catalogue << " is not staged in " << StagedTranslations().toStdString();
    }
    if (language.toolkit != nullptr)
    {
        m_pToolkitCatalogue = std::make_unique<QTranslator>();
        if (m_pToolkitCatalogue->load(QString::fromLatin1(language.toolkit), StagedTranslations()))
        {
            QCoreApplication::installTranslator(m_pToolkitCatalogue.get());
        }
        else
        {
            ADD_FAILURE() << language.toolkit << " is not staged in " << StagedTranslations().toStdString();
        }
    }
    qKestrel::InitGuiLocale(QLocale(language.language, language.territory));
    // The client's language, as "Translator" of Setup.xml chooses it (the calendar takes its locale).
    if (ClientConfig* translator = Translator())
    {
        m_oldTranslator = translator->GetValue();
        // The modulo maps the English type to 0, as a number divided by itself leaves no
        // remainder; the other types keep their remainder.
        translator->SetValue(QString::number(language.languageType % ClientPropertyMgr::LANGUAGE_ENGLISH_STANDARD));
    }
    g_language = language.languageType == ClientPropertyMgr::LANGUAGE_ENGLISH_STANDARD
                     ? QString()
                     : QString::fromLatin1(language.name);
}

void CLanguageScreenTest::SetUp()
{
    // The language must be set before the base SetUp, which reads it in its first steps.
    SetLanguage(GetParam());
    CShellScreenTest::SetUp();
}

// Does nothing unless KESTREL_SCREENSHOT_DIR is set and not empty. The language is added to the
// name so that runs do not overwrite each other: menu-View in French is saved as menu-View-fr.png,
// in English as menu-View.png.
void CShellScreenTest::Grab(QWidget* window, const QString& name)
{
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
    {
        return;
    }
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString suffix = g_language.isEmpty() ? QString() : QLatin1Char('-') + g_language;
    window->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + suffix + QStringLiteral(".png"));
}
}  // namespace CutTextTest
