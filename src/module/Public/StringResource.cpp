#include "StringResource.h"

#include <cstring>

namespace Kestrel {
StringResource g_struStrResource;

void CopyToField(char* field, size_t size, const char* text)
{
    if (field == nullptr || size == 0)
    {
        return;
    }
    if (text == nullptr)
    {
        text = "";
    }
    size_t length = std::strlen(text);
    if (length > size - 1)
    {
        length = size - 1;
    }
    std::memcpy(field, text, length);
    std::memset(field + length, 0, size - length);
}

StringResource::StringResource()
{
    std::memset(szNotSameTable, 0, sizeof(szNotSameTable));
    std::memset(szNoTable, 0, sizeof(szNoTable));
    std::memset(szCameraPrefix, 0, sizeof(szCameraPrefix));
    std::memset(szIPCameraPrefix, 0, sizeof(szIPCameraPrefix));
    std::memset(szZeroCameraPrefix, 0, sizeof(szZeroCameraPrefix));
    std::memset(szOutputBNC, 0, sizeof(szOutputBNC));
    std::memset(szOutputVGA, 0, sizeof(szOutputVGA));
    std::memset(szOutputHDMI, 0, sizeof(szOutputHDMI));
    std::memset(szOutputDVI, 0, sizeof(szOutputDVI));
    std::memset(szOutputHD, 0, sizeof(szOutputHD));
    std::memset(szAlarmType, 0, sizeof(szAlarmType));
    std::memset(szSetupAlarmFailedDevice, 0, sizeof(szSetupAlarmFailedDevice));
    std::memset(szSetupAlarmFailedNVR, 0, sizeof(szSetupAlarmFailedNVR));
    std::memset(szSetupAlarmFailedDecoder, 0, sizeof(szSetupAlarmFailedDecoder));
    std::memset(szDeviceEvent, 0, sizeof(szDeviceEvent));

    CopyToField(szNotSameTable, "Not the same table: ");
    CopyToField(szNoTable, "no table: ");
    CopyToField(szCameraPrefix, "Camera");
    CopyToField(szIPCameraPrefix, "IPCamera");
    CopyToField(szZeroCameraPrefix, "ZeroCamera");
    CopyToField(szOutputBNC, "BNC");
    CopyToField(szOutputVGA, "VGA");
    CopyToField(szOutputHDMI, "HDMI");
    CopyToField(szOutputDVI, "DVI");
    CopyToField(szOutputHD, "HD");

    static const char* const kAlarmTypes[20] = {
        "Sensor alarm",
        "HDD full alarm",
        "Video lost alarm",
        "Motion detection alarm",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "HDD unformatted alarm",
        "HDD read/write error alarm",
        "Video tampering alarm",
        "Video Standard mismatch alarm",
        "Illegal access alarm",
        "Video signal exception",
        "Alarm for record error",
        "Array exception",
        "Input/Recording resolution mismatch alarm",
    };
    for (int i = 0; i < 20; ++i)
    {
        CopyToField(szAlarmType[i], kAlarmTypes[i]);
    }

    CopyToField(szSetupAlarmFailedDevice, "Failed to setup alarm, device name: %s, error code: %d.");
    CopyToField(szSetupAlarmFailedNVR, "Failed to setup alarm, NVR name: %s, error code: %d.");
    CopyToField(szSetupAlarmFailedDecoder, "Failed to setup alarm, decoder name: %s, error code: %d.");

    static const char* const kDeviceEvents[11] = {
        "Switch Alarms",
        "Analog Alarms",
        "Fault Alarms",
        "Pull Out Sub Board",
        "Insert Sub Board",
        "Over temperature Max limits",
        "Over Temperature Min Limits",
        "Fan State Exception",
        "Sub System Exception",
        "Optical Excption",
        "Front Panel Excption",
    };
    for (int i = 0; i < 11; ++i)
    {
        CopyToField(szDeviceEvent[i], kDeviceEvents[i]);
    }
}
}  // namespace Kestrel
