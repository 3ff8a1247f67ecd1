#pragma once
// The fixture of the playback search tests: the core against the demo devices and an ATM recorder
// whose recordings carry card numbers, with the notification facade's entries recorded.

#include <string>
#include <vector>

#include "BusinessTestSupport.h"
#include "Handle.h"
#include "Stream.h"

namespace PlaybackTest {
constexpr const char* kAtm = "DVR-ATM";
constexpr int kAtmChannels = 12;

class CPlaybackTest : public BusinessTest::CBusinessTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override;
    // The group's entries of a device, channel order.
    std::vector<Kestrel::CHandle<Kestrel::CStream>> StreamsOf(const std::string& device, int count) const;
};
}  // namespace PlaybackTest
