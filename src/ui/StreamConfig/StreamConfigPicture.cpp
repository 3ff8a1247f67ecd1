// The Picture page: the camera's picture effects, adjusted live on the preview.
#include "StreamConfig.h"

void CStreamConfig::GetStreamConfig_Picture() {}

void CStreamConfig::ShowStreamInfo_Picture() {}
