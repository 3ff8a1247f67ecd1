// The picture file check of maps and snapshots (qKestrel::ReadPictureFile) over the input as a
// file, under a small side limit so that the size refusal is reached; an accepted picture must be
// within the limit and of a format asked for.
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <unistd.h>

#include <cstdlib>

namespace {
QString InputPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/kestrel-fuzz-mapfile-%1.pic").arg(::getpid());
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The picture format plugins (JPEG) are found through the application.
    static QGuiApplication app(*argc, *argv);
    InputPath();
    std::atexit([] { QFile::remove(InputPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(InputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        {
            return 0;
        }
    }
    qKestrel::PictureLimits limits;
    limits.maxBytes = 1 << 20;
    limits.maxSide = 512;
    QImage image;
    const qKestrel::PictureRefusal refusal = qKestrel::ReadPictureFile(InputPath(), limits, image);
    if (refusal == qKestrel::PictureRefusal::None &&
        (image.isNull() || image.width() > limits.maxSide || image.height() > limits.maxSide))
    {
        std::abort();
    }
    if (refusal != qKestrel::PictureRefusal::None && !image.isNull())
    {
        std::abort();
    }
    return 0;
}
