/*
 * Turns cloud account data into what the add dialog can use: sorted region items, and fixed-size
 * discovery records filled through one bounded copy helper.
 */
#include "CloudAccountRules.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <string>

#include "TextConvert.h"

namespace KestrelDeviceManage {
namespace {
// The limits count bytes after the conversion, so a cut can split a character that takes several
// bytes. In a large enough field, a 70-byte text with a bound of 63 keeps 63 bytes and the
// terminator. The field must hold at least one byte, or fieldSize - 1 wraps round.
void CopyBounded(char* field, size_t fieldSize, const QString& text, size_t maxBytes)
{
    const std::string core = qKestrel::ConvertFromUnicodeQString(text, false);
    const size_t length = std::min({core.size(), maxBytes, fieldSize - 1});
    std::memcpy(field, core.data(), length);
    field[length] = '\0';
}
}  // namespace

QList<QPair<QString, unsigned>> CloudRegionItems(const std::vector<Kestrel::tagAreaInfo>& areas)
{
    QList<QPair<QString, unsigned>> items;
    QSet<QString> seen;
    for (const Kestrel::tagAreaInfo& area : areas)
    {
        const QString name = qKestrel::ConvertToUnicode(area.m_strName.c_str(), false);
        if (!seen.contains(name))
        {
            seen.insert(name);
            items.append(qMakePair(name, area.m_nID));
        }
    }
    // The comparison is case sensitive and goes by character code, so "Zone" comes before "asia".
    std::stable_sort(items.begin(), items.end(),
                     [](const QPair<QString, unsigned>& a, const QPair<QString, unsigned>& b) {
                         return QString::compare(a.first, b.first) < 0;
                     });
    return items;
}

UiLDDP_DEVICE_INFO CloudDeviceRecord(const QString& name, const QString& address, unsigned port, const QString& domain)
{
    UiLDDP_DEVICE_INFO record;
    std::memset(&record, 0, sizeof(record));
    CopyBounded(record.szSerialNumber, sizeof(record.szSerialNumber), domain, kCloudTextBytes);
    CopyBounded(record.szIpv4Address, sizeof(record.szIpv4Address), address, kCloudAddressBytes);
    // Higher bits are dropped: 65616 becomes 80.
    record.iPort = static_cast<int32_t>(port & 0xFFFFu);
    CopyBounded(record.szDeviceName, sizeof(record.szDeviceName), name, kCloudTextBytes);
    return record;
}
}  // namespace KestrelDeviceManage
