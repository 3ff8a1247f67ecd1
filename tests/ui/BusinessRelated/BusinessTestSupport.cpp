/*
 * Gives business-function tests a fixed screen, a facade of their own and a recording event list,
 * then reads back what the user was told. SetUp starts the core before it installs these, and
 * TearDown removes them before it stops the core. Told and Notice cover the two channels, event
 * list and notice.
 */
#include "BusinessTestSupport.h"

#include <QApplication>
#include <QCoreApplication>

#include "EventList.h"
#include "InformationDlg.h"
#include "UiHelper.h"

namespace BusinessTest {
void CBusinessTest::SetUp()
{
    KestrelUiTest::CCoreTest::SetUp();
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
    });
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
    qKestrel::SetEventListLookup([this] { return &m_events; });
}

void CBusinessTest::TearDown()
{
    // The lookup holds this fixture's pointer, so it goes first; events handled on the next line
    // can no longer reach m_events through it.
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
    // Cleared before the facade is destroyed, so the singleton never points at a dead object.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    qKestrel::SetScreenGeometrySource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KestrelUiTest::CCoreTest::TearDown();
}

QStringList CBusinessTest::Told() const
{
    QStringList texts;
    for (const auto& entry : m_events.Entries())
    {
        texts << entry.text;
    }
    return texts;
}

QString CBusinessTest::Notice()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}
}  // namespace BusinessTest
