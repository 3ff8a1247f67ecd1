#pragma once
// An event list that records what the notification facade hands it, from any thread.

#include <QDateTime>
#include <QString>

#include <mutex>
#include <thread>
#include <vector>

#include "EventList.h"

namespace KestrelUiTest {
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
    std::vector<QString> Texts() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;  // guarded by m_mutex
};
}  // namespace KestrelUiTest
