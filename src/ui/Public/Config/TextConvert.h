#pragma once
// Conversions between the interface's Unicode texts and the 8-bit texts of the core and the
// devices, and the program's folders. `device` picks the device code page of ClientConfigMgr,
// otherwise its locale code page.
//
// Threads: any thread; the settings they read are filled before the core's threads start.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

namespace qKestrel {
// The program folder followed by "/" (the executable's folder; KESTREL_PROGRAM_DIR in tests).
QString GetTargetPath();
// GetTargetPath() followed by "../Resources/".
QString GetResources();

// The bytes up to the first zero byte, decoded. Null text gives an empty string.
QString ConvertToUnicode(const char* text, bool device);
// A fixed-width field: the bytes up to the first zero byte or the field's end, whichever comes
// first; nothing past fieldSize is read.
QString ConvertToUnicode(const char* field, std::size_t fieldSize, bool device);

// The text encoded, cut at the first zero byte of the encoding.
std::string ConvertFromUnicodeQString(const QString& text, bool device);
// The text encoded, whole.
QByteArray ConvertFromUnicodeByteArray(const QString& text, bool device);

// True when some pair of neighbouring bytes is a GBK lead byte (0x81-0xFE) followed by a trail
// byte (0x40-0xFE).
bool ParseGBK(const char* text);
}  // namespace qKestrel
