/*
 * Builds the screen fixture on top of the core fixture by putting fixed sources and per-case
 * instances behind global hooks, and takes them out again afterwards. Setup starts the core first;
 * teardown clears the screens' leftovers while the core still runs, then stops it and checks for
 * surviving windows.
 */
#include "UiTestHelpers.h"
#include "ScreenTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include "DiskSpace.h"
#include "InformationDlg.h"
#include "LocalStoreTesting.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "ToolTip.h"
#include "UiHelper.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

namespace KestrelUiTest {
void CScreenTest::SetUp()
{
    CCoreTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so it is checked again
    // here.
    ASSERT_FALSE(HasFatalFailure());
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
    });
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::MODEL_GROUP) == nullptr)
    {
        models->Init();
    }
    // The lookup captures this fixture, so TearDown must replace it before the fixture goes.
    qKestrel::SetEventListLookup([this] { return &m_events; });
    // Downloads, clips and snapshots see a roomy disk, whatever this machine's disk holds now; a
    // test of a full disk sets its own.
    KxLocalStore::SetFreeSpaceProbeForTest([](const std::string&) { return int64_t(1) << 40; });
    DiskSpace::SetSpaceQuery([](const char*, uint64_t* total, uint64_t* free) {
        *total = uint64_t(2) << 40;
        *free = uint64_t(1) << 40;
        return 0;
    });
}

void CScreenTest::TearDown()
{
    CWarningDlg::SetAnswerProvider(nullptr);
    CViewStoregeManager::Instance()->Clear();
    Kestrel::CSingleton<CModelManager>::Instance()->Clear();
    qKestrel::SetEventListLookup({});
    QCoreApplication::processEvents();
    delete CInformationDlg::Current();
    delete CToolLabel::instance;
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    qKestrel::SetScreenGeometrySource({});
    // Objects given to deleteLater are destroyed here, ahead of the window check at the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
    KxLocalStore::SetFreeSpaceProbeForTest(nullptr);
    CCoreTest::TearDown();
    ExpectNoWindowsLeft();
}
}  // namespace KestrelUiTest
