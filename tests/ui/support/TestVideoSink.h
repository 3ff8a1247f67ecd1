#pragma once
// A video sink for UI tests: registered under its own native surface handle, it counts the
// pictures a player delivers to that handle.
//
// Threads: Attach and Detach come from the player's callers; Pull and the reads from the test's
// thread. m_mutex guards every member but the handle.

#include <mutex>

#include "PlayKitSink.h"

namespace KestrelUiTest {
class CTestVideoSink : public PlayKit::IVideoSink
{
public:
    CTestVideoSink();
    ~CTestVideoSink() override;
    CTestVideoSink(const CTestVideoSink&) = delete;
    CTestVideoSink& operator=(const CTestVideoSink&) = delete;

    // The native surface to hand to a preview or playback start.
    void* Handle() { return &m_surface; }

    void AttachFeed(const PlayKit::FeedPtr& feed) override;
    void DetachFeed(const PlayKit::FeedPtr& feed) override;

    // Takes the newest picture, if any; the number taken so far.
    int Pull();
    // Whether a player plays into the surface now.
    bool Attached();

private:
    int m_surface = 0;
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
    int m_taken = 0;
};
}  // namespace KestrelUiTest
