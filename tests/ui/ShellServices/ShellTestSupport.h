#pragma once
// Shared pieces of the shell-service tests: an event list that records what reaches it, and a
// fixture that owns a facade and resets every seam and notice a test used.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "EventList.h"

namespace ShellTest {
class CRecordingEventList : public qKestrel::IEventList
{
public:
    struct Entry
    {
        QString text;
        QDateTime time;
        std::thread::id thread;
    };

    void OnAddEvent(const QString& text, const QDateTime& time) override;
    std::vector<Entry> Entries() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;  // guarded by m_mutex
};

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
