#pragma once
// Record label (tag) names as the devices keep them: the device code page in a 40-byte field.
// Both directions use the same rule, so what is inserted, renamed and read back agrees.
//
// Threads: any thread (the code pages are loaded before the core's threads start).

#include <QString>

#include <cstddef>
#include <string>

namespace qKestrel {
// Bytes of a label name on the device.
constexpr std::size_t kTagNameBytes = 40;

// The name in the device code page, cut after the last whole character that fits the field.
std::string TagNameToDevice(const QString& name);
// A name read from the device: at most the field's bytes (up to a zero byte) decoded in the device
// code page; a character the field's end cut in two is left out.
QString TagNameFromDevice(const std::string& name);
}  // namespace qKestrel
