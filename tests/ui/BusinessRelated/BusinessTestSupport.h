#pragma once
// The fixture of the business-function tests: the core against the emulated demo devices, plus a
// notification facade of the test's own whose event-list entries are recorded.

#include <QString>
#include <QStringList>

#include <memory>

#include "BusinessInterfaceMgr.h"
#include "ShellTestSupport.h"
#include "UiCoreFixture.h"

namespace BusinessTest {
class CBusinessTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts that reached the event list so far, in order (every told refusal or failure).
    QStringList Told() const;
    // The text of the bottom-right notice shown now; empty when none is visible.
    static QString Notice();

    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    ShellTest::CRecordingEventList m_events;
};
}  // namespace BusinessTest
