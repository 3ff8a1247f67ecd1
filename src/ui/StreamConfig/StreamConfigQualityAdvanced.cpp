// The Quality page's "Advanced" buttons: the advanced video compression dialog.
#include "StreamConfig.h"

#include "AdvancedResolutionCfg.h"

bool CStreamConfig::RunAdvancedCompression(NET_KX_COMPRESSIONCFG_V30& block)
{
    AdvancedResolutionCfg dialog(this, false);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_iLoginID = m_nUserID;
    dialog.m_iChannel = m_nChannelNo;
    dialog.m_iStreamIndex = m_nAdvStreamIndex;
    dialog.m_struCompression = block;
    dialog.m_pCompressionAbility = m_pCompressionAbility.get();
    dialog.m_wDeviceType = m_struDeviceCfgV40.wDevType;
    dialog.m_pAVCompressInfo = &m_audioVideoCompressInfo;
    dialog.SetSupportDrawnFrame(false);
    dialog.ShowCompressionInfo();
    if (dialog.exec() != QDialog::Accepted)
    {
        return false;
    }
    block = dialog.m_struCompression;
    return true;
}
