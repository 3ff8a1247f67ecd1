#include "LddpRules.h"

#include <QStringList>

#include <cstdlib>
#include <cstring>

#include "InputCheck.h"

namespace KestrelLddp {
namespace {
bool InRange(uint32_t type, uint32_t low, uint32_t high)
{
    return type >= low && type <= high;
}

bool IsDeviceRoadExcluded(uint32_t type)
{
    return type == 45 || type == 182 || type == 438 || InRange(type, 0x4900, 0x49FF) || InRange(type, 0x5900, 0x59FF) ||
           InRange(type, 0x6000, 0x6FFF) || InRange(type, 0x8000, 0x8FFF) || InRange(type, 0x9E00, 0x9F00) ||
           type == 0xFFFF || type > 0x3FFFF;
}

bool IsThirdRoadShown(uint32_t type)
{
    return type == 45 || type == 182 || type == 438 || InRange(type, 0x4900, 0x49FF) || InRange(type, 0x5900, 0x59FF) ||
           InRange(type, 0x6000, 0x600F) || InRange(type, 0x9E00, 0x9EFF);
}

void CopyBounded(char* to, size_t size, const QByteArray& from)
{
    const size_t n = std::min(static_cast<size_t>(from.size()), size - 1);
    memcpy(to, from.constData(), n);
    to[n] = '\0';
}
}  // namespace

bool NeedFilter(int filter, uint32_t type)
{
    switch (filter)
    {
        case 1:
            return IsDeviceRoadExcluded(type);
        case 2:
            return type != 0x9F00;
        case 3:
            return !IsThirdRoadShown(type);
        default:
            return false;
    }
}

std::array<int, 4> IpParts(const QString& text)
{
    std::array<int, 4> parts{0, 0, 0, 0};
    const QStringList split = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < split.size(); ++i)
    {
        parts[i] = std::atoi(split[i].toLatin1().constData());
    }
    return parts;
}

bool IpLess(const QString& a, const QString& b)
{
    return IpParts(a) < IpParts(b);
}

int PortValue(const QString& port)
{
    const QString text = port.trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-')) ? value : 0;
}

NetInputError CheckNetInput(const QString& ip, const QString& mask, const QString& port, const QString& password)
{
    const QString address = ip.trimmed();
    if (address.isEmpty())
    {
        return NetInputError::IpEmpty;
    }
    if (!qKestrel::ParseIp4(address))
    {
        return NetInputError::IpInvalid;
    }
    const QString netmask = mask.trimmed();
    if (netmask.isEmpty())
    {
        return NetInputError::MaskEmpty;
    }
    if (!qKestrel::IsNetMask(netmask))
    {
        return NetInputError::MaskInvalid;
    }
    const int value = PortValue(port);
    if (value < 2000 || value > 65535)
    {
        return NetInputError::PortRange;
    }
    if (!IsPrintableAscii(password.trimmed()))
    {
        return NetInputError::Password;
    }
    return NetInputError::None;
}

tagLDDP_NET_PARAM BuildNetParam(const QByteArray& ip, const QByteArray& mask, uint16_t port,
                                const UiLDDP_DEVICE_INFO* record)
{
    tagLDDP_NET_PARAM param;
    memset(&param, 0, sizeof(param));
    CopyBounded(param.szIPv4Address, sizeof(param.szIPv4Address), ip);
    CopyBounded(param.szIPv4SubnetMask, sizeof(param.szIPv4SubnetMask), mask);
    if (record)
    {
        CopyBounded(param.szIPv4Gateway, sizeof(param.szIPv4Gateway),
                    QByteArray(record->szIpv4Gateway,
                               static_cast<int>(strnlen(record->szIpv4Gateway, sizeof(record->szIpv4Gateway)))));
        CopyBounded(param.szIPv6Address, sizeof(param.szIPv6Address),
                    QByteArray(record->szIpv6Address,
                               static_cast<int>(strnlen(record->szIpv6Address, sizeof(record->szIpv6Address)))));
        CopyBounded(param.szIPv6Gateway, sizeof(param.szIPv6Gateway),
                    QByteArray(record->szIpv6Gateway,
                               static_cast<int>(strnlen(record->szIpv6Gateway, sizeof(record->szIpv6Gateway)))));
        param.byIPv6PrefixLength = record->byIpv6PrefixLength;
        param.byNetFlag = record->byNetFlag;
    }
    param.wPort = port;
    param.wHttpPort = 80;
    return param;
}

void ApplyNetChange(const QByteArray& ip, const QByteArray& mask, int port, UiLDDP_DEVICE_INFO* record)
{
    memset(record->szIpv4Address, 0, sizeof(record->szIpv4Address));
    memset(record->szIpv4SubnetMask, 0, sizeof(record->szIpv4SubnetMask));
    CopyBounded(record->szIpv4Address, sizeof(record->szIpv4Address), ip);
    CopyBounded(record->szIpv4SubnetMask, sizeof(record->szIpv4SubnetMask), mask);
    record->iPort = port;
}

bool IsPrintableAscii(const QString& text)
{
    for (QChar c : text)
    {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
        {
            return false;
        }
    }
    return true;
}

ResetMethod ResetMethodOf(uint8_t abilityFlags)
{
    if (abilityFlags & 0x40)
    {
        return ResetMethod::NewPassword;
    }
    return (abilityFlags & 0x20) ? ResetMethod::KeyFile : ResetMethod::SecurityCode;
}

bool BuildResetParam(const QByteArray& path, const QByteArray& password, tagLDDP_RESET_PARAM* out)
{
    memset(out, 0, sizeof(*out));
    if (path.size() >= static_cast<int>(sizeof(out->szFilePath)) ||
        password.size() > static_cast<int>(sizeof(out->szPassword)))
    {
        return false;
    }
    memcpy(out->szFilePath, path.constData(), static_cast<size_t>(path.size()));
    memcpy(out->szPassword, password.constData(), static_cast<size_t>(password.size()));
    return true;
}

bool KeyFileContent(const tagLDDP_KEY_FILE& file, QByteArray* content)
{
    if (file.dwLength > sizeof(file.byContent))
    {
        return false;
    }
    *content = QByteArray(reinterpret_cast<const char*>(file.byContent), static_cast<int>(file.dwLength));
    return true;
}

QString ExportFileName(const QString& chosen)
{
    return chosen.endsWith(QStringLiteral(".xml"), Qt::CaseSensitive) ? chosen : chosen + QStringLiteral(".xml");
}
}  // namespace KestrelLddp
