#pragma once
// Shared pieces of the video surface tests: a surface inside a window, a live preview of the
// emulator's test picture into it, and the colour bars of that picture.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "PreviewStream.h"
#include "UiCoreFixture.h"
#include "VideoSurface.h"

namespace SurfaceTest {
// The surface's size: five of the picture's eight bars are 40 pixels wide.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// The test picture's bars, left to right.
QColor BarColour(int index);
// Whether the colour is the bar's, within what coding and scaling change.
bool NearColour(const QColor& seen, const QColor& expected, int tolerance = 28);
// The middle of bar i in the top band of the picture (above the name), in surface pixels.
QPoint BarPoint(int index, int width = kWidth, int height = kHeight);
// Bars whose middle colour is wrong, as text ("" when all match).
std::string WrongBars(const QImage& image);

// A window holding one surface of the test size, shown.
struct CSurfaceWindow
{
    CSurfaceWindow();
    QWidget window;
    CVideoSurface* surface;
};

// What a draw callback saw: calls, whether every call came on the GUI thread with a context of the
// surface's size, and the rectangle it draws (in red, 3 pixels wide).
struct COverlay
{
    std::atomic<int> calls{0};
    std::atomic<bool> offGuiThread{false};
    std::atomic<bool> badContext{false};
    std::atomic<bool> openGL{false};
    std::thread::id guiThread = std::this_thread::get_id();
    QPoint topLeft{12, 8};
    QPoint bottomRight{92, 60};
};
void DrawRectangle(int port, void* context, intptr_t user);
// Whether the rectangle's left edge shows red on the image (a pixel near its middle).
bool RedEdgeAt(const QImage& image, const COverlay& overlay);

// The surface's picture as read back from the widget.
QImage Grab(CVideoSurface& surface);

// The camera whose test picture the tests show.
const char* const kDevice = "IPC-Gate";
}  // namespace SurfaceTest
