#pragma once
// Shared pieces of the shell-service tests: a fixture that owns a facade and resets every seam and
// notice a test used.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "../support/UiTestHelpers.h"
#include "BusinessInterfaceMgr.h"
#include "EventList.h"
#include "RecordingEventList.h"

namespace ShellTest {
using KestrelTest::WaitFor;

// Delivers what is queued now: posted events and the platform's window-system events.
void FlushEvents();

using KestrelUiTest::CRecordingEventList;

class ShellFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the event-list seam at m_list.
    void UseEventList();

    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    CRecordingEventList m_list;
};
}  // namespace ShellTest
