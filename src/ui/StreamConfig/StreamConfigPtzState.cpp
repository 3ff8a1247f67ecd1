/*
 * Keeps two copies of the PTZ decoder block, the working one that the page edits and the device
 * one that it is compared with. Read sets both alike, and only a successful WriteWorking moves the
 * device copy on, so a refused write still counts as a change.
 */
#include "StreamConfigPtzState.h"

#include "StreamCfgBusiness.h"

namespace KestrelStreamConfig {

void CPtzPageState::Reset()
{
    m_protocols = {};
    m_working = {};
    m_device = {};
    m_state = BlockState::NotRead;
}

void CPtzPageState::Read(int loginId, int channel, bool pcNvr)
{
    if (pcNvr)
    {
        Kestrel::CStreamCfgBusiness::GetPTZProtocolEx(loginId, channel, &m_protocols);
    }
    else
    {
        Kestrel::CStreamCfgBusiness::GetPTZProtocol(loginId, &m_protocols);
    }
    if (Kestrel::CStreamCfgBusiness::GetPTZParameters(loginId, channel, &m_working) == 0)
    {
        m_state = BlockState::Read;
        // Normalised before the copy to m_device below, so the adjustment itself does not show up
        // as a change.
        m_working.wDecoderType = NormalizedProtocol(m_working.wDecoderType);
    }
    else
    {
        m_working = {};
        m_state = BlockState::ReadFailed;
    }
    m_device = m_working;
}

bool CPtzPageState::Write(int loginId, int channel, const NET_KX_DECODERCFG_V30& block)
{
    NET_KX_DECODERCFG_V30 copy = block;
    return Kestrel::CStreamCfgBusiness::SetPTZParameters(loginId, channel, &copy) == 0;
}

bool CPtzPageState::WriteWorking(int loginId, int channel)
{
    if (!Write(loginId, channel, m_working))
    {
        return false;
    }
    m_device = m_working;
    return true;
}

bool CPtzPageState::IsChanged() const
{
    return MayWrite() && BlocksDiffer(&m_working, &m_device, sizeof m_working);
}

}  // namespace KestrelStreamConfig
