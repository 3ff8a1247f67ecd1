/*
 * Reads a camera's name and loss reason through handles that can throw once their object is gone.
 * Name() and DeviceLoginError() catch that exception and fall back to an empty name or 0, and
 * LossError() builds on the latter.
 */
#include "PlayWndCameraFacts.h"

#include "Channel.h"
#include "Device.h"
#include "PreviewStream.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace PlayWndCamera {
QString Name(const CHandle<CStream>& camera)
{
    try
    {
        if (camera.IsEmpty())
        {
            return QString();
        }
        return qKestrel::ConvertToUnicode(camera->GetName().c_str(), false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

uint64_t DeviceLoginError(const CHandle<CStream>& camera, QString* deviceName)
{
    try
    {
        const CHandle<CChannel> channel = camera.IsEmpty() ? CHandle<CChannel>() : camera->GetChannel();
        const CDevice* device = channel.IsEmpty() ? nullptr : channel->GetDevice();
        // A logged-out device with no error code does not count as refused, so the result stays 0
        // and deviceName is left untouched.
        if (device != nullptr && !device->IsLogin() && device->GetLastErrorCode() != 0)
        {
            if (deviceName != nullptr)
            {
                const tagDeviceData data = device->GetDeviceData();
                *deviceName = qKestrel::ConvertToUnicode(data.Name, sizeof data.Name, false);
            }
            return device->GetLastErrorCode();
        }
    }
    catch (const CHandleException&)
    {
    }
    // Reached for an empty camera or channel, a missing device, no login error, or a handle
    // exception.
    return 0;
}

uint64_t LossError(const CHandle<CStream>& camera, CPreviewStream& preview)
{
    // The login error goes first, so the preview's own code is used only when this is 0.
    const uint64_t error = DeviceLoginError(camera);
    return error != 0 ? error : preview.GetLastErrorCode();
}
}  // namespace PlayWndCamera
