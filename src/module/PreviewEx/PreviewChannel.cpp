/*
 * Holds the login id and channel number of one device channel and turns them into a direct stream
 * request for the preview base class.
 */
#include "PreviewChannel.h"

namespace Kestrel {
bool CPreviewChannel::SetParams(int userID, unsigned int channelNo, bool zeroChannel)
{
    if (m_bTakeStream.load() || userID < 0)
    {
        return false;
    }
    m_iUserID.store(userID);
    m_uChannelNo.store(channelNo);
    m_bZeroChannel.store(zeroChannel);
    m_bEnable.store(true);
    return true;
}

bool CPreviewChannel::GetRealStreamParam(RealStreamParam& param)
{
    param.iConnectMode = RealStreamParam::CONNECT_DIRECT;
    param.iUserID = m_iUserID.load();
    param.iChannel = static_cast<int>(m_uChannelNo.load());
    param.iStreamType = 0;
    param.iLinkMode = 0;
    param.bZeroChannel = m_bZeroChannel.load();
    param.struSMS = tagSMSData();
    // No stream server: the id is the same all-ones mark that a default RealStreamParam carries.
    param.struSMS.LSH = static_cast<uint32_t>(-1);
    param.struSMS.Port = 554;
    return true;
}
}  // namespace Kestrel
