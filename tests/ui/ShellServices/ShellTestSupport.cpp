/*
 * Sets up and tears down the state the shell-service tests share: a fixed screen, the facade
 * behind its singleton pointer and the event-list lookup. Teardown undoes these before it checks
 * that no window is left.
 */
#include "ShellTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include "InformationDlg.h"
#include "UiHelper.h"
#include "WarningDlg.h"

namespace ShellTest {
void FlushEvents()
{
    // Handling one event can post another, so a single pass could leave work queued; three passes
    // follow short chains.
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void ShellFixture::SetUp()
{
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
    });
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
}

void ShellFixture::TearDown()
{
    qKestrel::SetEventListLookup({});
    QCoreApplication::processEvents();
    for (QWidget* notice :
         {static_cast<QWidget*>(CInformationDlg::Current()), static_cast<QWidget*>(CSnapshotInfoWnd::Current())})
    {
        if (notice != nullptr)
        {
            notice->close();
        }
    }
    // Cleared first, so the pointer never outlives the facade.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    CWarningDlg::SetAnswerProvider(nullptr);
    qKestrel::SetScreenGeometrySource({});
    KestrelUiTest::ExpectNoWindowsLeft();
}

void ShellFixture::UseEventList()
{
    qKestrel::SetEventListLookup([this] { return &m_list; });
}
}  // namespace ShellTest
