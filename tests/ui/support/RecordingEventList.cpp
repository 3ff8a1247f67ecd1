/*
 * Appends each event, with the id of the thread that delivered it, under a mutex and hands out
 * copies, so a test can read while other threads still add.
 */
#include "RecordingEventList.h"

namespace KestrelUiTest {
void CRecordingEventList::OnAddEvent(const QString& text, const QDateTime& time)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(Entry{text, time, std::this_thread::get_id()});
}

std::vector<CRecordingEventList::Entry> CRecordingEventList::Entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

std::vector<QString> CRecordingEventList::Texts() const
{
    // Locked here because calling Entries() under this lock would deadlock.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<QString> texts;
    texts.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
    {
        texts.push_back(entry.text);
    }
    return texts;
}
}  // namespace KestrelUiTest
