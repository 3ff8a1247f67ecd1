// The alarm-input model over the shared group model and the emulated devices.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <string>

#include "AlarmInputModel.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "Singleton.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;
// The upper limit of each wait; qWaitFor returns as soon as its condition holds, so a passing test
// doesn't spend this time.
constexpr int kWaitMs = 30000;

CGroupMgr* Groups()
{
    return CSingleton<CGroupMgr>::Instance();
}

// "Demo" holds every channel of the DVR (four inputs) and the gate camera (one input); "Alpha"
// holds one DVR camera.
class AlarmInputModelTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby", "IPC-Gate"};
        return options;
    }
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here before its devices are used.
        ASSERT_FALSE(HasFatalFailure());
        // Created after the fixture's own group, Alpha takes row 1 and Demo row 0. The tests load
        // groups by these numbers, so the two assertions below pin them.
        m_alpha = Groups()->CreateGroup("Alpha");
        ASSERT_FALSE(m_alpha->CreateStream(Channel("DVR-Lobby", 1), 0).IsEmpty());
        m_groups = std::make_unique<CGroupModel>(nullptr);
        ASSERT_EQ(m_groups->GetGroup(0), m_core.Group());
        ASSERT_EQ(m_groups->GetGroup(1), m_alpha);
        m_model = std::make_unique<CAlarmInputModel>();
        m_dvrLsh = m_core.Device("DVR-Lobby")->GetDeviceData().LSH;
        m_gateLsh = m_core.Device("IPC-Gate")->GetDeviceData().LSH;
    }
    void TearDown() override
    {
        // The alarm model goes before the group model it was loaded from, and both go before the
        // base class takes the devices and groups down.
        m_model.reset();
        m_groups.reset();
        KestrelUiTest::CCoreTest::TearDown();
    }
    CHandle<CChannel> Channel(const std::string& device, int number) const
    {
        return m_core.Device(device)->GetChannelByChanNo(number);
    }
    // Device names of the rows, one letter each: D for the DVR, G for the gate camera.
    std::string Owners() const
    {
        // The letters keep the row order, so one comparison checks owner, number and position of
        // the rows: "DDDDG" is four DVR inputs followed by the gate's one. A row of neither device
        // shows as '?'.
        std::string owners;
        for (int row = 0; row < m_model->rowCount(); ++row)
        {
            const unsigned lsh = m_model->index(row, 0).data(CAlarmInputModel::kDeviceLshRole).toUInt();
            owners += lsh == m_dvrLsh ? 'D' : lsh == m_gateLsh ? 'G' : '?';
            // Checked on each call: the tooltip of a row equals its shown text.
            EXPECT_EQ(m_model->index(row, 0).data(Qt::ToolTipRole), m_model->index(row, 0).data()) << row;
        }
        return owners;
    }
    // The index counts from 0, unlike the channel numbers used with Channel, which start at 1. An
    // index past the device's inputs throws through at() and fails the test.
    CHandle<CAlarmIn> AlarmIn(const std::string& device, size_t i) const
    {
        std::vector<CHandle<CAlarmIn>> inputs;
        m_core.Device(device)->GetAlarmIns(inputs);
        return inputs.at(i);
    }

    CHandle<CGroup> m_alpha;
    std::unique_ptr<CGroupModel> m_groups;
    std::unique_ptr<CAlarmInputModel> m_model;
    // Both handles are read once in SetUp and let Owners tell the rows of the two devices apart.
    unsigned m_dvrLsh = 0;
    unsigned m_gateLsh = 0;
};

TEST_F(AlarmInputModelTest, DevicesOfTheGroupListTheirInputsOnce)
{
    // Row -1 is refused even before anything was loaded; the same call further down checks that a
    // refusal keeps the rows already there.
    EXPECT_FALSE(m_model->LoadAlarmInfo(m_groups.get(), -1));
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), 0));
    EXPECT_EQ(Owners(), "DDDDG") << "four DVR cameras give its four inputs once";
    EXPECT_EQ(m_model->index(1, 0).data(CAlarmInputModel::kAlarmInNoRole).toUInt(),
              AlarmIn("DVR-Lobby", 1)->GetAlarmInNo());
    EXPECT_EQ(m_model->index(0, 0).data().toString(), QString::fromStdString(AlarmIn("DVR-Lobby", 0)->GetName()));
    EXPECT_FALSE(m_model->LoadAlarmInfo(m_groups.get(), -1));
    EXPECT_EQ(m_model->rowCount(), 5) << "a refused load changes nothing";
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), 1));
    EXPECT_EQ(Owners(), "DDDD");
    // Row 7 has no group, yet unlike -1 the load is accepted and leaves the model empty.
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), 7));
    EXPECT_EQ(m_model->rowCount(), 0);
}

TEST_F(AlarmInputModelTest, TheGroupIsFollowedByHandleWhenGroupsAboveItChange)
{
    // A group before Alpha: Alpha moves down a row.
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), 1));
    ASSERT_TRUE(Groups()->ChangeOrder(m_alpha, 0));
    // Lets queued notices of the reorder arrive before the rows of the group model are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_groups->GetGroup(0), m_alpha);
    // A camera of the gate joins Alpha; one joins Demo, which must not count.
    ASSERT_FALSE(m_alpha->CreateStream(Channel("IPC-Gate", 1), 1).IsEmpty());
    // No events are processed in between, so the gate's row has to be there once CreateStream has
    // returned. A model still following row 1 would now look at Demo.
    EXPECT_EQ(Owners(), "DDDDG");
    QSignalSpy removed(m_model.get(), &CAlarmInputModel::SignalAlarmRemoved);
    ASSERT_TRUE(Groups()->ChangeOrder(m_alpha, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(removed.count(), 0) << "a reorder only moves the group";
    EXPECT_EQ(Owners(), "DDDDG");

    // Demo, now above Alpha, goes: nothing changes here.
    const CHandle<CGroup> demo = m_core.Group();
    // Demo also holds cameras of the DVR and the gate, so its removal must not be taken for theirs
    // leaving Alpha.
    m_groups->DeleteGroup(demo);
    QCoreApplication::processEvents();
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(Owners(), "DDDDG");

    // Alpha itself goes: the model empties.
    m_groups->DeleteGroup(m_alpha);
    // The whole group going is told by one signal, not by one for each of the five rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.count() == 1; }, kWaitMs));
    EXPECT_EQ(m_model->rowCount(), 0);
}

TEST_F(AlarmInputModelTest, ADeviceWhoseLastCameraLeavesIsHiddenUntilOneComesBack)
{
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), 1));
    ASSERT_FALSE(m_alpha->CreateStream(Channel("IPC-Gate", 1), 1).IsEmpty());
    ASSERT_EQ(Owners(), "DDDDG");
    QSignalSpy removed(m_model.get(), &CAlarmInputModel::SignalAlarmRemoved);
    // Stream 0 is the camera added in SetUp, the only one of the DVR in Alpha, so all four DVR
    // rows leave with it. They leave under a single signal.
    m_alpha->Delete(m_alpha->GetStream(0));
    EXPECT_EQ(Owners(), "G");
    EXPECT_EQ(removed.count(), 1);
    EXPECT_TRUE(m_model->HasAlarmIn(AlarmIn("DVR-Lobby", 0))) << "hidden, still met";
    // Channel 2 stands in for the deleted channel 1: another camera of the same device is enough
    // to bring its inputs back. They return behind the gate's row, which gives "GDDDD".
    ASSERT_FALSE(m_alpha->CreateStream(Channel("DVR-Lobby", 2), 1).IsEmpty());
    EXPECT_EQ(Owners(), "GDDDD");
}

TEST_F(AlarmInputModelTest, LogoutLoginAndARenamedInput)
{
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), 0));
    ASSERT_EQ(Owners(), "DDDDG");
    QSignalSpy removed(m_model.get(), &CAlarmInputModel::SignalAlarmRemoved);
    CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    dvr->Logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Owners() == "G"; }, kWaitMs)) << Owners();
    // At least one signal is asked for; how many a logout gives is left open.
    EXPECT_GE(removed.count(), 1);
    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Owners() == "GDDDD"; }, kWaitMs)) << Owners();

    // The DVR's rows came back behind the gate's, so its input 2 (counted from 0) is now row 1 + 2
    // = 3. Row 2 is the input before it and must keep its name.
    ASSERT_TRUE(dvr->SetAlarmInName("Back door", AlarmIn("DVR-Lobby", 2)->GetAlarmInNo()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_model->index(3, 0).data().toString() == QStringLiteral("Back door"); },
                                kWaitMs));
    EXPECT_EQ(m_model->index(3, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Back door"));
    EXPECT_NE(m_model->index(2, 0).data().toString(), QStringLiteral("Back door"));
}

TEST_F(AlarmInputModelTest, ADeletedDevicesRowsGo)
{
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), 0));
    ASSERT_EQ(Owners(), "DDDDG");
    // Taken while the device still exists, as AlarmIn looks the device up again on each call.
    const CHandle<CAlarmIn> gateInput = AlarmIn("IPC-Gate", 0);
    // As the device list removes a device: its cameras leave the groups, then it goes.
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    Groups()->DelDevice(gate);
    CSingleton<CDeviceMgr>::Instance()->Delete(gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Owners() == "DDDD"; }, kWaitMs)) << Owners();
    // Unlike a device whose last camera left the group, a deleted one is forgotten and not just
    // hidden.
    EXPECT_FALSE(m_model->HasAlarmIn(gateInput));
    EXPECT_TRUE(m_model->HasAlarmIn(AlarmIn("DVR-Lobby", 3)));
}
}  // namespace
