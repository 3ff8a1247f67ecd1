#include "TextConvert.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

#include "ClientConfigMgr.h"
#include "Singleton.h"
#include "TextCodec.h"
#include "osal.h"

namespace qKestrel {
namespace {
const CTextCodec* ChosenCodec(bool device)
{
    ClientConfigMgr* config = Kestrel::CSingleton<ClientConfigMgr>::Instance();
    return device ? config->GetDeviceCodec() : config->GetLocaleCodec();
}

QString Decode(const char* text, std::size_t size, bool device)
{
    if (text == nullptr || size == 0)
    {
        return QString();
    }
    const CTextCodec* codec = ChosenCodec(device);
    if (codec == nullptr)
    {
        return QString::fromUtf8(text, static_cast<qsizetype>(size));
    }
    return codec->ToUnicode(text, size);
}
}  // namespace

QString GetTargetPath()
{
    char path[4096];
    if (OSAL_GetCurExePath(path, sizeof(path)) == 0)
    {
        return QFileInfo(QString::fromLocal8Bit(path)).absolutePath() + QLatin1Char('/');
    }
    if (QCoreApplication::instance() != nullptr)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/');
    }
    return QStringLiteral("./");
}

QString GetResources()
{
    return GetTargetPath() + QStringLiteral("../Resources/");
}

QString ConvertToUnicode(const char* text, bool device)
{
    return Decode(text, text == nullptr ? 0 : std::strlen(text), device);
}

QString ConvertToUnicode(const char* field, std::size_t fieldSize, bool device)
{
    if (field == nullptr)
    {
        return QString();
    }
    const void* zero = std::memchr(field, 0, fieldSize);
    std::size_t length = zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : fieldSize;
    return Decode(field, length, device);
}

std::string ConvertFromUnicodeQString(const QString& text, bool device)
{
    const CTextCodec* codec = ChosenCodec(device);
    if (codec == nullptr)
    {
        QByteArray utf8 = text.toUtf8();
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    QByteArray bytes = codec->FromUnicode(text);
    return std::string(bytes.constData(), std::strlen(bytes.constData()));
}

QByteArray ConvertFromUnicodeByteArray(const QString& text, bool device)
{
    const CTextCodec* codec = ChosenCodec(device);
    return codec != nullptr ? codec->FromUnicode(text) : text.toLocal8Bit();
}

bool ParseGBK(const char* text)
{
    if (text == nullptr)
    {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; bytes[i] != 0 && bytes[i + 1] != 0; ++i)
    {
        if (bytes[i] >= 0x81 && bytes[i] <= 0xFE && bytes[i + 1] >= 0x40 && bytes[i + 1] <= 0xFE)
        {
            return true;
        }
    }
    return false;
}
}  // namespace qKestrel
