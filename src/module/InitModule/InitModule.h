#pragma once
// The core's start-up (InitModule) and shut-down (UninitModule): the device SDK, the network
// utility library, the SDK's link encryption, the stream-media client library, the SDK log folders
// and every core manager in a fixed order, and the reverse at shut-down.
//
// The core reads nothing of the application: before InitModule the application hands over the
// link-encryption choice, the key derivation and the language type (SetModuleStartupData).
//
// Threads: every function runs on the application's main thread, with no lock of its own.

#include <QByteArray>

#include <cstdint>

#include "KXRecords.h"

namespace Kestrel {
// Derives the 128-byte protection key from a key text of textLength bytes; 0 on success.
typedef int (*KeyDerivationFunc)(const char* text, int textLength, unsigned char* record, int recordSize);

// What the application hands to the start-up.
struct CModuleStartupData
{
    int m_iKeyType = 0;                        // number of the key configuration, 0 when none
    QByteArray m_keyMaterial;                  // the key configuration's material, may be empty
    KeyDerivationFunc m_pDeriveKey = nullptr;  // null: the protection key stays zero
    int m_iLanguageType = 0;                   // type of the current language property, 0 when none
};

// Kept for the next InitModule.
void SetModuleStartupData(const CModuleStartupData& data);

// Brings the core up once; the log level goes to the device libraries' own log files. Throws
// std::logic_error when the SDK or the stream-media client library cannot start, and passes on
// what a manager throws; either way every worker thread it had started is stopped first.
void InitModule(int logLevel);
// 0 when the core was never brought up; otherwise NET_KX_Cleanup's result.
int UninitModule();
// Reads the SDK's local configuration into the block, writes the key record derived from the
// material (when there is any) at byte 384, byte 0 (1 for a type other than 0) and byte 3 (the
// type); returns the type.
int InitEncpyKey(tagNET_KX_SDKLOCAL_CFG& config, const QByteArray& keyMaterial, int type);

// The SDK connect time-out for a network performance value; false (no call) for other values.
bool ConnectTimeOfPerformance(int performance, uint32_t& milliseconds);
// The remote-configuration library's language for a language type.
int RemoteConfigLanguage(int languageType);
}  // namespace Kestrel
