/*
 * Puts recorders and fakes in place of what a title bar would open or ask, so that a test can
 * check the calls without real dialogs. SetUp hooks the fixture's store, factory, facade and
 * recorders into static seams; TearDown unhooks them again before the fixture's members die, then
 * reports windows still visible. In between, NewTitle builds the window under test, whose event
 * override counts the events of type kMinimizeEvent that reach it. SetScreen may be called again
 * within a test to change the screen.
 */
#include "TitleTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

#include "InformationDlg.h"
#include "ShellParts.h"
#include "TitleMenus.h"
#include "UiHelper.h"

namespace TitleTest {
bool CTargetWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Type(m_nEventType))
    {
        ++m_nEvents;
        // Read before the base class handles the event, so this is the window's state on arrival.
        m_bMinimizedAtEvent = isMinimized();
    }
    return QWidget::event(event);
}

void TitleFixture::SetScreen(const QRect& geometry, const QRect& available)
{
    // Captured by value: the source is called after the two references have gone.
    qKestrel::SetScreenGeometrySource([geometry, available] {
        return QList<qKestrel::ScreenGeometry>{{geometry, available}};
    });
}

void TitleFixture::SetUp()
{
    SetScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    // The singleton holds a bare pointer and m_facade owns the object, so TearDown clears the
    // pointer before it frees the facade.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
    qKestrel::SetPageStore(&m_store);
    qKestrel::SetPageShellFactory(&m_factory);
    // The shell's openers; the login dialog, the guide and the desktop are the fixture's.
    KestrelShell::RegisterTitleOpeners();
    CWindowTitle::SetLoginDialogRunner([this](int type, QWidget* parent) {
        m_vecLogins.emplace_back(type, parent);
        return 1;
    });
    CWindowTitle::SetGuideRunner([this](QWidget* parent) {
        m_vecGuides.push_back(parent);
        return m_nGuideResult;
    });
    // Comes after RegisterTitleOpeners, so this recorder is the last opener set for the item.
    CWindowTitle::SetMenuOpener(CWindowTitle::MENU_OPEN_SNAPSHOT,
                                [this](CWindowTitle* title) { m_vecViewers.push_back(title); });
    CWindowTitle::SetUrlOpener([this](const QUrl& url) {
        m_vecOpened.push_back(url);
        return true;
    });
    CConfigTransfer::SetFileDialogFunction([this](const CConfigTransfer::FileRequest& request) {
        m_vecFileDialogs.push_back(request.save);
        return QString();
    });
}

void TitleFixture::TearDown()
{
    CloseNotice();
    // The target and its title bar go while the seams are still in place.
    m_pTarget.reset();
    CWindowTitle::SetLoginDialogRunner({});
    CWindowTitle::SetGuideRunner({});
    CWindowTitle::SetUrlOpener({});
    for (const qKestrel::TitleMenu& menu : qKestrel::TitleMenuTable())
    {
        for (const qKestrel::TitleMenuItem& item : menu.items)
        {
            CWindowTitle::SetMenuOpener(item.number, {});
        }
    }
    CConfigTransfer::SetFileDialogFunction({});
    qKestrel::SetPageShellFactory(nullptr);
    qKestrel::SetPageStore(nullptr);
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    qKestrel::SetScreenGeometrySource({});
    // processEvents does not carry out deleteLater requests made outside a running event loop, so
    // they are sent by hand; otherwise dying windows could be reported below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // Menus and tool tips are made on first use and kept hidden by Qt.
        if (widget->isVisible())
        {
            ADD_FAILURE() << "a window outlived the test: " << widget->metaObject()->className() << " "
                          << widget->objectName().toStdString();
        }
    }
}

CWindowTitle* TitleFixture::NewTitle(bool mainTitle)
{
    m_pTarget = std::make_unique<CTargetWindow>(CWindowTitle::kMinimizeEvent);
    auto* layout = new QVBoxLayout(m_pTarget.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The target owns the title, so the returned pointer is good until m_pTarget is reset or
    // NewTitle is called again.
    auto* title = new CWindowTitle(m_pTarget.get(), mainTitle);
    layout->addWidget(title);
    layout->addStretch();
    m_pTarget->setGeometry(100, 50, 1024, 768);
    m_pTarget->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pTarget.get()));
    return title;
}

QString TitleFixture::NoticeText()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

void TitleFixture::CloseNotice()
{
    for (QWidget* notice :
         {static_cast<QWidget*>(CInformationDlg::Current()), static_cast<QWidget*>(CSnapshotInfoWnd::Current())})
    {
        if (notice != nullptr)
        {
            notice->close();
        }
    }
}
}  // namespace TitleTest
