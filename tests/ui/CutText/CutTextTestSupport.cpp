#include "CutTextTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "BaseDragFrame.h"
#include "BaseFrame.h"
#include "ClientRestoreMgr.h"
#include "InformationDlg.h"
#include "KestrelStyle.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainWindow.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "PageShell.h"
#include "ShellParts.h"
#include "TestSupport.h"
#include "UiHelper.h"
#include "UiSingleton.h"
#include "ViewStoregeManager.h"

namespace CutTextTest {
namespace {
const QRect kScreen(0, 0, 1024, 768);
}  // namespace

bool Settle(const std::function<bool()>& condition)
{
    return KestrelTest::WaitFor([&condition]() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return condition();
    });
}

CShellScreenTest::CShellScreenTest() = default;
CShellScreenTest::~CShellScreenTest() = default;

void CShellScreenTest::SetUp()
{
    KestrelUiTest::CScreenTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    qKestrel::SetScreenGeometrySource([] { return QList<qKestrel::ScreenGeometry>{{kScreen, kScreen}}; });
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's look: Arial 12, its style and its style sheet.
    m_oldFont = QApplication::font();
    QFont font(QStringLiteral("Arial"), 12);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QApplication::setFont(font);
    QApplication::setStyle(new CKestrelStyle());
    QFile sheet(QStringLiteral(":/qss/Kestrel.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()) + QStringLiteral("CPushButton \n{ \noutline:none;\n}"));
    KestrelShell::RegisterShellParts();
    // The live views of this case, not the process's: a case's main window takes its views with it.
    for (int type : {2, 16, 17, 18})
    {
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
    // The live view's play windows are the container's.
    if (CMainViewContainer* live = m_pLiveViews.get())
    {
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
        CViewStoregeManager::SetPageMaker(type, {});
    }
    CMainWindow::SetGuideOpener({});
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    delete CSnapshotInfoWnd::Current();
    qKestrel::SetPageStore(nullptr);
    qKestrel::SetLiveViewHost(nullptr);
    qKestrel::SetPageShellFactory(nullptr);
    qApp->setStyleSheet(QString());
    QApplication::setFont(m_oldFont);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KestrelUiTest::CScreenTest::TearDown();
}

CMainWindow* CShellScreenTest::MainWindow()
{
    if (m_pWindow.isNull())
    {
        m_pWindow = new CMainWindow();
        m_pWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.data()));
        Settle([this] { return m_pWindow->isVisible(); });
    }
    return m_pWindow;
}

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
    Grab(dialog, QString::fromLatin1(dialog->metaObject()->className()));
    KestrelUiTest::ExpectNoCutTexts(dialog, exceptions);
}

void CShellScreenTest::Grab(QWidget* window, const QString& name)
{
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
    {
        return;
    }
    QDir().mkpath(QString::fromLocal8Bit(folder));
    window->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
}
}  // namespace CutTextTest
