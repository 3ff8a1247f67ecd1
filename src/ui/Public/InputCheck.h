#pragma once
// Checks of addresses, masks, hardware addresses and names typed into forms.
//
// Threads: stateless and pure; any thread may call them at the same time.

#include <QString>

namespace qKestrel {
// Dotted IPv4 address of four decimal parts (0 to 255, digits only) whose last part is not 0.
bool ParseIp4(const QString& text);
// ParseIp4 and a first part of 1 to 223.
bool IsAvailableIpv4(const QString& text);
// Textual IPv6 address, optional zone suffix ("%en0"); an embedded IPv4 tail is allowed.
bool ParseIpv6(const QString& text);
// Every part with three digits (10.1.20.3 -> 010.001.020.003); null when ParseIp4 refuses.
QString IPToFullString(const QString& text);
// The reverse of IPToFullString; a text without four parts comes back unchanged.
QString FullStringToIP(const QString& text);
// Contiguous IPv4 mask of prefix length 0 to 30.
bool IsNetMask(const QString& text);
// Any IPv6 address, or an IPv4 multicast address.
bool IsMulticast(const QString& text);
// IPv4 multicast address (first part 224 to 239).
bool ParseIpv4Multicast(const QString& text);
// The same result as ParseIpv6.
bool ParseIpv6Multicast(const QString& text);
// Six colon-separated pairs of hexadecimal digits.
bool ParseMacAddress(const QString& text);
// None of ' \ / : * ? " < > | occurs in the text.
bool IsInputValid(const QString& text);
// IsInputValid without the apostrophe.
bool IsInputValidV2(const QString& text);
// The text framed in double quotes, every "&quot;" turned into a double quote.
QString ParseUrl(const QString& text);
// False only for day numbers that the month never has (Feb 30/31, Apr/Jun/Sep/Nov 31).
bool ParseMonthValid(int month, int day);
}  // namespace qKestrel
