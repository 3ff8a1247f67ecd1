// The Quality page's "Advanced" buttons: the advanced video compression dialog.
#include "StreamConfigQualityPage.h"

#include "AdvancedResolutionCfg.h"
#include "StreamConfig.h"

namespace KestrelStreamConfig {

// Writes to the block only after the user confirmed, so a cancel leaves it as it was. The dialog
// edits its own copy of the block but borrows the ability and the audio and video information by
// pointer; both outlive it, since it is a local object.
bool CQualityPage::RunAdvancedCompression(NET_KX_COMPRESSIONCFG_V30& block)
{
    AdvancedResolutionCfg dialog(&m_view, false);
    dialog.SetTitle(CStreamConfig::tr("Advanced Settings"));
    dialog.m_iLoginID = m_view.m_nUserID;
    dialog.m_iChannel = m_view.m_nChannelNo;
    dialog.m_iStreamIndex = m_nAdvStreamIndex;
    dialog.m_struCompression = block;
    dialog.m_pCompressionAbility = m_pCompressionAbility.get();
    dialog.m_wDeviceType = DeviceType();
    dialog.m_pAVCompressInfo = &m_view.m_audioVideoCompressInfo;
    dialog.SetSupportDrawnFrame(false);
    // Called once all the fields above are set, so that the dialog shows this camera and stream.
    dialog.ShowCompressionInfo();
    if (dialog.exec() != QDialog::Accepted)
    {
        return false;
    }
    block = dialog.m_struCompression;
    return true;
}

}  // namespace KestrelStreamConfig
