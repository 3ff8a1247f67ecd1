/*
 * Registers itself under the address of its own member for as long as it lives, and holds the feed
 * attached to it until that feed is detached. Pull counts the pictures taken from it.
 */
#include "TestVideoSink.h"

namespace KestrelUiTest {
CTestVideoSink::CTestVideoSink()
{
    PlayKit::RegisterVideoSink(Handle(), this);
}

CTestVideoSink::~CTestVideoSink()
{
    PlayKit::UnregisterVideoSink(Handle());
}

void CTestVideoSink::AttachFeed(const PlayKit::FeedPtr& feed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_feed = feed;
}

void CTestVideoSink::DetachFeed(const PlayKit::FeedPtr& feed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A late detach of a replaced feed leaves the newer one attached.
    if (m_feed == feed)
    {
        m_feed.reset();
    }
}

int CTestVideoSink::Pull()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_feed && m_feed->TakeNewest())
    {
        ++m_taken;
    }
    return m_taken;
}

bool CTestVideoSink::Attached()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_feed != nullptr && m_feed->Active();
}
}  // namespace KestrelUiTest
