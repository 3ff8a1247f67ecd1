/*
 * Builds and dismantles the environment shared by the alarm panel tests, and supplies the helpers
 * that drive it. SetUp layers a controllable tick, fixed texts, a fixed screen, the business
 * facade and the log listener over the core fixture, then arms DVR-Lobby; TearDown takes these
 * down, with the core fixture's own clean-up near the end. Helpers act through the application's
 * singletons, and arming is confirmed at the emulator rather than assumed.
 */
#include "AlarmTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <atomic>

#include "AlarmCenter.h"
#include "AlarmClock.h"
#include "AlarmEvent.h"
#include "AlarmEventRegistration.h"
#include "AlarmMgr.h"
#include "EventModel.h"
#include "InformationDlg.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "StringResource.h"
#include "TestSupport.h"
#include "UiHelper.h"
#include "User.h"
#include "UserMgr.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace AlarmTest {
namespace {
// Not reset between tests: two ExpireAlarms calls leave it at 22000 for whatever runs next, so
// rely on differences, not absolute ticks.
std::atomic<uint32_t> g_tick{0};

uint32_t FakeTick()
{
    return g_tick.load();
}

// The alarm type names as the application sets them at start-up.
void SetStartupTexts()
{
    // The position is the alarm type's index into szAlarmType, so order matters: index 3 must stay
    // "Motion Detection Alarm".
    static const char* const kNames[20] = {
        "Sensor Alarm",
        "HDD Full Alarm",
        "Video Lost Alarm",
        "Motion Detection Alarm",
        "VCA traverse plane Alarm",
        "VCA intrusion Alarm",
        "Defocus Alarm",
        "Face Detection Alarm",
        "Scence Change Alarm",
        "Audio Exception Alarm",
        "Audio Mutation Alarm",
        "HDD Unformatted Alarm",
        "HDD Read/Write Error Alarm",
        "Video Tampering Alarm",
        "Video Standard Mismatch Alarm",
        "Illegal Access Alarm",
        "Video Signal Exception",
        "Alarm For Record Error",
        "Array Exception",
        "Input/recording resolution mismatch",
    };
    for (int i = 0; i < 20; ++i)
    {
        snprintf(g_struStrResource.szAlarmType[i], sizeof(g_struStrResource.szAlarmType[i]), "%s", kNames[i]);
    }
}
}  // namespace

void CAlarmFixture::SetUp()
{
    KestrelUiTest::CCoreTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be checked
    // here.
    ASSERT_FALSE(HasFatalFailure());
    AlarmClock::SetTickSource(&FakeTick);
    SetStartupTexts();
    qKestrel::SetScreenGeometrySource([] {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
    });
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    // The singleton holds a bare pointer while the fixture owns the object, hence TearDown clears
    // the pointer before destroying it.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
    m_appLog = std::make_unique<CAlarmAppLog>();
    CSingleton<CAlarmMgr>::Instance()->RegisterListener(m_appLog.get());

    // Needed for each test because TearDown empties the event makers; it precedes Init so the
    // registry can build the event model.
    qKestrel::RegisterAlarmEventPage();
    CModelManager* models = CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::MODEL_EVENT) == nullptr)
    {
        models->Init();
    }
    ASSERT_NE(EventModel(), nullptr);
    ArmDevice("DVR-Lobby", true);
}

void CAlarmFixture::TearDown()
{
    CSingleton<CAlarmCenter>::Instance()->ClearAlarms();
    // TearDown also runs when SetUp stopped early, so the listener may not exist yet.
    if (m_appLog != nullptr)
    {
        // Unregister first: the manager was given a raw pointer that reset() would leave dangling.
        CSingleton<CAlarmMgr>::Instance()->UnregisterListener(m_appLog.get());
        m_appLog.reset();
    }
    CViewStoregeManager::Instance()->Clear();
    CSingleton<CModelManager>::Instance()->Clear();
    CModelManager::SetModelMaker(CModelManager::MODEL_EVENT, {});
    CViewStoregeManager::SetPageMaker(qKestrel::struFrameTypeData::FRAME_ALARM_EVENT, {});
    CAlarmEvent::SetPreviewOpener({});
    CWarningDlg::SetAnswerProvider(nullptr);
    QCoreApplication::processEvents();
    for (QWidget* notice :
         {static_cast<QWidget*>(CInformationDlg::Current()), static_cast<QWidget*>(CSnapshotInfoWnd::Current())})
    {
        if (notice != nullptr)
        {
            notice->close();
        }
    }
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    qKestrel::SetScreenGeometrySource({});
    // Objects released with deleteLater go now, before the core is torn down and leftover windows
    // are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AlarmClock::SetTickSource(nullptr);
    KestrelUiTest::CCoreTest::TearDown();
    KestrelUiTest::ExpectNoWindowsLeft();
}

bool CAlarmFixture::Control(const std::string& line)
{
    const std::string reply = m_core.Sim().Control(line);
    // rfind from position 0 can match only at the start, making this a prefix test.
    EXPECT_EQ(reply.rfind("OK", 0), 0u) << line << ": " << reply;
    return reply.rfind("OK", 0) == 0;
}

void CAlarmFixture::ExpireAlarms()
{
    // 11000 ms exceeds the ten-second limit, so alarms last refreshed at the current tick are
    // already too old.
    g_tick.fetch_add(11000);
    CSingleton<CAlarmCenter>::Instance()->ExpireAlarms();
}

void CAlarmFixture::ArmDevice(const std::string& name, bool armed)
{
    const CHandle<CDevice> device = m_core.Device(name);
    ASSERT_FALSE(device.IsEmpty()) << name;
    if (armed)
    {
        CSingleton<CAlarmMgr>::Instance()->OnGuard(device);
    }
    else
    {
        CSingleton<CAlarmMgr>::Instance()->DelGuard(device);
    }
    const int sessions = armed ? 1 : 0;
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_core.Sim().ArmedSessions(name) == sessions; })) << name;
}

CEventModel* CAlarmFixture::EventModel()
{
    return dynamic_cast<CEventModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EVENT));
}

QString CAlarmFixture::Cell(const QAbstractItemModel* model, int row, int column, int role)
{
    // An out-of-range row or column gives an invalid index and so an empty string, not a failure.
    return model->index(row, column).data(role).toString();
}

std::string CAlarmFixture::Detail(const std::string& device, int channelNo) const
{
    const CHandle<CDevice> host = m_core.Device(device);
    return device + " " + host->GetChannelByChanNo(channelNo)->GetName();
}

QString CAlarmFixture::Notice()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

unsigned CAlarmFixture::CurrentUserKey()
{
    tagUserData user;
    // Preset to 4294967295, which is what callers get if the lookup writes nothing.
    user.LSH = static_cast<unsigned>(-1);
    CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user);
    return user.LSH;
}
}  // namespace AlarmTest
