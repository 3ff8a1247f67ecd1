#include "LddpEvent.h"

#include <QCoreApplication>
#include <QObject>

void LddpDataCallBack(const tagLDDP_DEVICE_INFO* info, void* user)
{
    if (!info || !user || !KestrelLddp::HasTerminatedText(*info))
    {
        return;
    }
    UiLDDP_DEVICE_INFO record;
    KestrelLddp::FillDeviceInfo(*info, &record);
    QCoreApplication::postEvent(static_cast<QObject*>(user), new CLddpEvent(info->iResult, record));
}
