/*
 * Judges a picture file in steps of rising cost: file and byte count, format by content, size from
 * the header, JPEG end marker, then the full decode. Both public functions share Read, so checking
 * a file decodes it just as reading does and gives the same answer.
 */
#include "PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace qKestrel {
namespace {
// The largest picture allowed, as 32-bit pixels, and a margin for the reader's own buffers.
int AllocationMiB(const PictureLimits& limits)
{
    // A side of 8192 gives 256 MiB plus 64, so 320; the 64-bit product keeps larger sides from
    // overflowing.
    return int((qint64(limits.maxSide) * limits.maxSide * 4 >> 20) + 64);
}

PictureRefusal Read(const QString& path, const PictureLimits& limits, QImage* image)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
    {
        return PictureRefusal::Missing;
    }
    if (info.size() == 0)
    {
        return PictureRefusal::Empty;
    }
    if (info.size() > limits.maxBytes)
    {
        return PictureRefusal::FileTooLarge;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(AllocationMiB(limits));
    const QByteArray format = reader.format();
    if (format.isEmpty())
    {
        return PictureRefusal::NotPicture;
    }
    if (!limits.formats.contains(format))
    {
        return PictureRefusal::WrongFormat;  // the name's suffix is not what decides
    }
    const QSize size = reader.size();
    // An unknown size is -1 by -1 and passes here; it is sorted out after the decode.
    if (size.width() > limits.maxSide || size.height() > limits.maxSide)
    {
        return PictureRefusal::TooLarge;
    }
    // The JPEG reader fills a cut picture with grey; the end marker tells a whole file.
    if (format == "jpeg" && !JpegEndsWhole(path))
    {
        return PictureRefusal::Cut;
    }
    QImage read = reader.read();
    if (!size.isValid() || read.isNull())
    {
        // A known size with no image means the data broke off; without a size the file does not
        // count as a picture.
        return size.isValid() ? PictureRefusal::Cut : PictureRefusal::NotPicture;
    }
    if (image != nullptr)
    {
        *image = std::move(read);
    }
    return PictureRefusal::None;
}
}  // namespace

PictureRefusal ReadPictureFile(const QString& path, const PictureLimits& limits, QImage& image)
{
    // Cleared first, so a refusal never leaves the caller's earlier picture in place.
    image = QImage();
    return Read(path, limits, &image);
}

PictureRefusal CheckPictureFile(const QString& path, const PictureLimits& limits)
{
    return Read(path, limits, nullptr);
}

bool JpegEndsWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    // Only the last 4096 bytes are looked at, or the whole of a smaller file.
    const qint64 tail = std::min<qint64>(file.size(), 4096);
    file.seek(file.size() - tail);
    QByteArray bytes = file.read(tail);
    while (!bytes.isEmpty() && bytes.back() == '\0')
    {
        bytes.chop(1);
    }
    return bytes.endsWith("\xFF\xD9");
}
}  // namespace qKestrel
