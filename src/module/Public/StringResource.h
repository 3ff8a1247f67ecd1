#pragma once
// The core's own texts and the program folder. Filled with English defaults before main runs and
// overwritten with translations by the application at start-up.
//
// Threads: written only at start-up on the GUI thread, before the core starts; read by any thread
// afterwards without a lock.

#include <string>

namespace Kestrel {
struct StringResource
{
    StringResource();

    char szNotSameTable[129];
    char szNoTable[129];
    char szCameraPrefix[63];
    char szIPCameraPrefix[63];
    char szZeroCameraPrefix[63];
    char szOutputBNC[63];
    char szOutputVGA[63];
    char szOutputHDMI[63];
    char szOutputDVI[63];
    char szOutputHD[63];
    char szAlarmType[20][257];
    char szSetupAlarmFailedDevice[500];
    char szSetupAlarmFailedNVR[500];
    char szSetupAlarmFailedDecoder[500];
    std::string strAppDir;  // the program folder with a trailing "/", in the local 8-bit code page
    char szDeviceEvent[11][257];
};

extern StringResource g_struStrResource;

// Copies text into a fixed field, cut to the field size less one byte; the rest of the field is zero.
void CopyToField(char* field, size_t size, const char* text);
inline void CopyToField(char* field, size_t size, const std::string& text)
{
    CopyToField(field, size, text.c_str());
}
template <size_t N>
void CopyToField(char (&field)[N], const char* text)
{
    CopyToField(field, N, text);
}
template <size_t N>
void CopyToField(char (&field)[N], const std::string& text)
{
    CopyToField(field, N, text.c_str());
}
}  // namespace Kestrel
