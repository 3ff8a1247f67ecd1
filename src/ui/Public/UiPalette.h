#pragma once
// The colours the toolkit paints with, the same as the style sheet's (resources/qss/Kestrel.qss)
// and the drawn pictures' (resources/images/pictures.list): Breeze's light window, its dark bars
// and its accent.

#include <QRgb>

namespace qKestrel::Palette {
constexpr QRgb kWindow = 0xffeff0f1;
constexpr QRgb kBase = 0xfffcfcfc;
constexpr QRgb kText = 0xff232629;
constexpr QRgb kFrame = 0xffb4b9bd;
constexpr QRgb kAccent = 0xff3daee9;
constexpr QRgb kAccentDark = 0xff2980b9;
constexpr QRgb kAccentLight = 0xffbfe3f6;
// The empty part of progress bars and slider grooves.
constexpr QRgb kGroove = 0xffd1d5d8;
// Dark bars: the dialog title band, the tab strip and its faces.
constexpr QRgb kBar = 0xff31363b;
constexpr QRgb kBarDark = 0xff232629;
constexpr QRgb kBarFace = 0xff3a4046;
constexpr QRgb kBarFaceSelected = 0xff4d5359;
constexpr QRgb kBarText = 0xffeff0f1;
}  // namespace qKestrel::Palette
