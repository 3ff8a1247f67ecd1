#pragma once
// The camera-parameter capability record of a device, parsed from its capability document. A device
// keeps one; a fresh record is made from empty text at construction and at every logout.
//
// Threads: a value; guarded by its owner's lock.

#include <string>
#include <vector>

namespace Kestrel {
// The camera-parameter abilities of one channel.
struct CameraParaChannelEntry
{
    int channelNo = 0;
    std::vector<std::string> abilities;  // names of the parameters the channel offers
};

class CameraPara
{
public:
    // Set when the document listed at least one channel entry: the device has the ability.
    bool bPresent = false;

    // An empty text (or one that does not parse) gives a record without channels.
    explicit CameraPara(const std::string& document = std::string());

    const std::string& GetDocument() const { return m_strDocument; }
    const std::vector<CameraParaChannelEntry>& GetChannels() const { return m_vecChannels; }
    bool IsEmpty() const { return m_vecChannels.empty(); }

private:
    std::string m_strDocument;
    std::vector<CameraParaChannelEntry> m_vecChannels;
};
}  // namespace Kestrel
