#pragma once
// The fixture of screen tests over the running core: the core as CCoreTest starts it, a fixed
// 1920 x 1080 screen, the notification facade, the shared item models and a recording event list.
// At the end it clears what the screens leave behind (pages, models, notices, tool tips, answer
// providers) before the core stops, and fails the case when a top-level window outlived it.
//
// Threads: GUI thread.

#include <memory>

#include "BusinessInterfaceMgr.h"
#include "RecordingEventList.h"
#include "UiCoreFixture.h"

namespace KestrelUiTest {
class CScreenTest : public CCoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    CRecordingEventList m_events;
};
}  // namespace KestrelUiTest
