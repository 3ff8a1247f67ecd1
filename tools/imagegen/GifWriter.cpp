/*
 * Builds an animated GIF in memory, block by block. WriteGif writes the header, one colour table
 * shared by all frames and the loop block, then for each frame its timing, its position and its
 * pixels. The pixels pass through Lzw, which packs them into codes, and PutSubBlocks, which cuts
 * the result into the short blocks GIF requires. Colour tables inside the frames are ignored: only
 * their index bytes count.
 */
#include "GifWriter.h"

#include "PictureList.h"

namespace {
// Low byte first, as GIF stores numbers: 300 (0x012C) becomes 2C 01. Only 0 to 65535 fits.
void PutShort(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW with 8-bit literals only and a clear code before the table could need 10-bit codes, so
// that every code is 9 bits wide: larger than real compression, and simple.
QByteArray Lzw(const QImage& frame)
{
    const int clear = 256;
    const int end = 257;
    // A decoder adds a table entry for each literal after the first, so 250 literals fill entries
    // 258 to 506. That stays below 512, where codes would grow to 10 bits.
    const int literalsPerClear = 250;
    QByteArray out;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        // Codes are packed from the lowest bit up. Clear (256) followed by literal 5 gives the
        // bytes 00 and 0B, with 2 bits left waiting in `bits`.
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8)
        {
            out.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int run = 0;
    for (int y = 0; y < frame.height(); ++y)
    {
        const uchar* line = frame.constScanLine(y);
        for (int x = 0; x < frame.width(); ++x)
        {
            if (run == 0)
            {
                put(clear);
            }
            put(line[x]);
            run = (run + 1) % literalsPerClear;
        }
    }
    put(end);
    if (count > 0)
    {
        out.append(char(bits & 0xFF));
    }
    return out;
}

void PutSubBlocks(QByteArray& out, const QByteArray& data)
{
    // The length byte holds at most 255, so 600 bytes become blocks of 255, 255 and 90. The zero
    // length after them ends the data.
    for (int i = 0; i < data.size(); i += 255)
    {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
}
}  // namespace

QByteArray WriteGif(const QVector<QImage>& frames, const QVector<QRgb>& palette, int delayCs, bool transparentZero)
{
    if (frames.isEmpty() || palette.isEmpty() || palette.size() > 256)
    {
        throw CPictureError(QStringLiteral("a GIF needs frames and 1 to 256 colours"));
    }
    const QSize size = frames.first().size();
    QByteArray gif("GIF89a");
    PutShort(gif, size.width());
    PutShort(gif, size.height());
    gif.append(char(0xF7));  // global table of 256 colours, 8 bits per primary
    gif.append('\0');
    gif.append('\0');
    for (int i = 0; i < 256; ++i)
    {
        // The header promises 256 entries, so a shorter palette is padded with black.
        const QRgb colour = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        gif.append(char(qRed(colour)));
        gif.append(char(qGreen(colour)));
        gif.append(char(qBlue(colour)));
    }
    // The length is passed because the block contains zero bytes, at which a plain C string would
    // end.
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever
    for (const QImage& frame : frames)
    {
        if (frame.size() != size || frame.format() != QImage::Format_Indexed8)
        {
            throw CPictureError(QStringLiteral("GIF frames must be indexed and of one size"));
        }
        gif.append("\x21\xF9\x04", 3);
        // The 8 is disposal method 2 in its bit position, and the 1 turns transparency on. Without
        // the disposal, the previous frame would show through transparent pixels.
        gif.append(char(transparentZero ? 0x09 : 0x08));  // restore to background after the frame
        PutShort(gif, delayCs);
        gif.append('\0');
        gif.append('\0');
        gif.append(char(0x2C));
        PutShort(gif, 0);
        PutShort(gif, 0);
        PutShort(gif, size.width());
        PutShort(gif, size.height());
        gif.append('\0');
        // The minimum code size; 8 bits imply the clear code 256 and end code 257 that Lzw uses.
        gif.append(char(8));
        PutSubBlocks(gif, Lzw(frame));
    }
    gif.append(char(0x3B));
    return gif;
}
