#include "CameraPara.h"

#include <QByteArray>

#include "CapabilityXml.h"

namespace Kestrel {
CameraPara::CameraPara(const std::string& document) : m_strDocument(document)
{
    if (document.empty())
    {
        return;
    }
    CGenericDS root;
    if (!CapabilityXml::Load(QByteArray::fromStdString(document), "CameraPara", root))
    {
        return;
    }
    CGenericDS list = CapabilityXml::Child(root, "ChannelList");
    for (const CGenericDS& entry : CapabilityXml::Children(list.IsNull() ? root : list, "ChannelEntry"))
    {
        CameraParaChannelEntry channel;
        // Every child but the channel number names a parameter the channel offers.
        for (CGenericDS child = entry.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
        {
            if (child.GetName() == "channelNO")
            {
                channel.channelNo = CapabilityXml::IntOf(CapabilityXml::TextOf(child), 0);
            }
            else
            {
                channel.abilities.push_back(child.GetName());
            }
        }
        m_vecChannels.push_back(channel);
    }
    bPresent = !m_vecChannels.empty();
}
}  // namespace Kestrel
