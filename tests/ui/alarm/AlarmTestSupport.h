#pragma once
// The fixture of the alarm panel tests: the core against the emulated demo devices (DVR-Lobby
// armed, its channels in the group), the alarm-log listener the client registers, the notification
// facade, the panel's makers registered and the model registry made. The alarm centre's run-time
// clock is the test's, so an expiry pass ends an alarm when the test says.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "../support/UiTestHelpers.h"
#include "AlarmListener.h"
#include "BusinessInterfaceMgr.h"
#include "UiCoreFixture.h"

class CAlarmEvent;
class CAlarmModel;
class CEventModel;
class QAbstractItemModel;

namespace AlarmTest {
using KestrelTest::WaitFor;

class CAlarmFixture : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sends a control line to the emulator ("alarm DVR-Lobby motion 1"); true when it answered OK.
    bool Control(const std::string& line);
    // Moves the alarm centre's clock past the ten seconds and runs an expiry pass.
    static void ExpireAlarms();
    // Arms or disarms the device and waits for the emulator to see it.
    void ArmDevice(const std::string& name, bool armed);

    // The event list of the model registry (key 9).
    static CEventModel* EventModel();
    static QString Cell(const QAbstractItemModel* model, int row, int column, int role = Qt::DisplayRole);
    // The detail text the core gives an alarm of the device's channel.
    std::string Detail(const std::string& device, int channelNo) const;
    // The text of the bottom-right notice shown now; empty when none is visible.
    static QString Notice();
    static unsigned CurrentUserKey();

    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    std::unique_ptr<Kestrel::CAlarmAppLog> m_appLog;
};
}  // namespace AlarmTest
