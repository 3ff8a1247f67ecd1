#pragma once
// Picture files chosen by the user (maps, snapshots): read by their content under an allocation
// limit made from the largest picture allowed, with the reason of a refusal.
//
// Threads: any (no widget).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace qKestrel {
enum class PictureRefusal : int
{
    None,
    Missing,       // no file there, or a folder
    Empty,         // no byte
    FileTooLarge,  // more bytes than the limit
    NotPicture,    // no picture format reads it
    WrongFormat,   // a picture, but by its content not of the formats asked for
    TooLarge,      // a side above the limit, read from the header
    Cut,           // the picture ends before its data does (a JPEG without its end, a short PNG)
};

struct PictureLimits
{
    qint64 maxBytes = qint64(50) << 20;
    int maxSide = 8192;
    QList<QByteArray> formats = {"png", "jpeg", "bmp"};  // by content
};

// Reads the picture of the file into image; the refusal (None when read).
PictureRefusal ReadPictureFile(const QString& path, const PictureLimits& limits, QImage& image);
// Checks the file the same way without keeping the picture.
PictureRefusal CheckPictureFile(const QString& path, const PictureLimits& limits);
// Whether a JPEG file ends with its end-of-image marker (zero bytes after it allowed).
bool JpegEndsWhole(const QString& path);
}  // namespace qKestrel
