// The Quality page's "Advanced" buttons: the advanced video compression dialog.
#include "StreamConfig.h"

bool CStreamConfig::RunAdvancedCompression(NET_KX_COMPRESSIONCFG_V30& /*block*/)
{
    return false;
}
