#pragma once
// A looping GIF from indexed frames (Qt reads GIF but does not write it).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QVector>

// Frames are QImage::Format_Indexed8 of one size, indexes into `palette` (at most 256 colours;
// index 0 is transparent when `transparentZero`). `delayCs` is the time per frame in 1/100 s.
QByteArray WriteGif(const QVector<QImage>& frames, const QVector<QRgb>& palette, int delayCs, bool transparentZero);
