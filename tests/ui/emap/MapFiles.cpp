/*
 * Makes the picture and byte files that tests load, in folders below the test program's own
 * directory. A test first calls Folder for an empty directory, then hands its path to WritePicture
 * or WriteBytes, which return the full path of the file. PngHeader touches no disk: it builds
 * bytes that a test can pass to WriteBytes.
 */
#include "MapFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "TestSupport.h"

namespace EmapTestFiles {
QString Folder(const QString& name)
{
    QDir dir(QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/") + name);
    // Emptying the folder first keeps files of an earlier run out of the test; a second call with
    // the same name also drops what the first one held.
    dir.removeRecursively();
    QDir().mkpath(dir.path());
    return dir.path();
}

QString WritePicture(const QString& folder, const QString& name, int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 230));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkGray, 4));
    // The frame is inset by 10 on each side: a picture 100 wide gets a rectangle 80 wide.
    painter.drawRect(10, 10, width - 20, height - 20);
    painter.end();
    const QString path = folder + QStringLiteral("/") + name;
    image.save(path, format);
    return path;
}

QString WriteBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + QStringLiteral("/") + name;
    QFile file(path);
    // When the file can't be opened nothing is written, and the path is returned all the same.
    if (file.open(QIODevice::WriteOnly))
    {
        file.write(bytes);
    }
    return path;
}

namespace {
void Be32(QByteArray& out, quint32 value)
{
    // The highest byte goes first, as PNG wants it: 13 becomes 00 00 00 0D.
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        out.append(static_cast<char>((value >> shift) & 0xFF));
    }
}
// The chunk check sum of the PNG format (CRC-32, reflected, polynomial 0xEDB88320).
quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFU;
    for (const char byte : data)
    {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
        {
            crc = (crc & 1U) != 0U ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
        }
    }
    return crc ^ 0xFFFFFFFFU;
}
}  // namespace

QByteArray PngHeader(quint32 width, quint32 height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray chunk("IHDR");
    Be32(chunk, width);
    Be32(chunk, height);
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace 0; with the two
    // sizes of four bytes this makes the 13 data bytes of IHDR.
    chunk.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    Be32(png, 13);
    png.append(chunk);
    // The sum covers the chunk's type and data but not its length, so the chunk is built apart and
    // the length goes straight into png.
    Be32(png, Crc32(chunk));
    // A picture data chunk of a few bytes: the header is readable, the picture is not.
    const QByteArray data = QByteArray("IDAT") + QByteArray("\x78\x9c\x03\x00", 4);
    Be32(png, 4);
    png.append(data);
    Be32(png, Crc32(data));
    return png;
}
}  // namespace EmapTestFiles
