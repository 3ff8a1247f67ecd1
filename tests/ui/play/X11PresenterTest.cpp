// The X11 presenter alone under Xvfb: its shared buffers come back once the server has read the puts
// of a pass, for several windows putting in the same pass, and its composing buffer is written again
// only after the server read the last put of it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "VideoSurfaceX11.h"

namespace {
const QSize kSize(64, 48);

struct CNativeWindow
{
    // Apart on the screen: a window's grab shows what lies over it.
    explicit CNativeWindow(int index = 0)
    {
        widget.setAttribute(Qt::WA_NativeWindow);
        widget.setGeometry(QRect(QPoint(20 + index * (kSize.width() + 40), 20), kSize));
        widget.show();
        presenter = CX11Presenter::Make(static_cast<unsigned long>(widget.winId()));
    }
    QColor Shown() const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(widget.winId())
            .toImage()
            .pixelColor(kSize.width() / 2, kSize.height() / 2);
    }
    QWidget widget;
    std::unique_ptr<CX11Presenter> presenter;
};

void Fill(uint8_t* bits, int stride, QRgb colour)
{
    for (int y = 0; y < kSize.height(); ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(bits + size_t(y) * size_t(stride));
        std::fill(row, row + kSize.width(), uint32_t(colour));
    }
}

// A buffer of the presenter's, filled, once one is free again (the presenter lets go of what the
// server has read as the event loop runs).
PlayKit::RgbImagePtr Next(CX11Presenter& presenter, const std::shared_ptr<PlayKit::IRgbBuffers>& buffers, QRgb colour)
{
    PlayKit::RgbImagePtr image;
    uint8_t* bits = nullptr;
    const bool free = QTest::qWaitFor(
        [&] {
            presenter.Collect();
            image = buffers->Take(kSize.width(), kSize.height(), bits);
            return image != nullptr;
        },
        10000);
    if (free)
    {
        Fill(bits, image->Stride(), colour);
    }
    return image;
}
}  // namespace

TEST(X11Presenter, BuffersComeBackAfterEachPassOfPutsOfSeveralWindows)
{
    std::vector<std::unique_ptr<CNativeWindow>> windows;
    std::vector<std::shared_ptr<PlayKit::IRgbBuffers>> buffers;
    for (int i = 0; i < 3; ++i)
    {
        windows.push_back(std::make_unique<CNativeWindow>(i));
        ASSERT_NE(windows.back()->presenter, nullptr) << "no shared memory put on this X server";
        buffers.push_back(windows.back()->presenter->Buffers(kSize));
        ASSERT_NE(buffers.back(), nullptr);
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.back()->widget));
    // Many times the buffers each window has, every window putting in the same pass: each round
    // needs the buffers the rounds before it put.
    const int rounds = 40;
    for (int round = 0; round < rounds; ++round)
    {
        for (size_t w = 0; w < windows.size(); ++w)
        {
            const QRgb colour = qRgb(round * 6, int(w) * 100, 255 - round * 6);
            PlayKit::RgbImagePtr image = Next(*windows[w]->presenter, buffers[w], colour);
            ASSERT_NE(image, nullptr) << "round " << round << ", window " << w << ": no buffer came back";
            ASSERT_TRUE(windows[w]->presenter->Owns(image));
            windows[w]->presenter->Put(image);
        }
    }
    for (size_t w = 0; w < windows.size(); ++w)
    {
        const QColor last = QColor::fromRgb(qRgb((rounds - 1) * 6, int(w) * 100, 255 - (rounds - 1) * 6));
        QColor shown;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (shown = windows[w]->Shown()) == last; }, 10000))
            << "window " << w << " shows " << shown.name().toStdString();
    }
}

TEST(X11Presenter, TheComposingBufferIsWrittenAgainOnlyAfterItsLastPutWasRead)
{
    CNativeWindow window;
    ASSERT_NE(window.presenter, nullptr) << "no shared memory put on this X server";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.widget));
    // Three composed puts in one pass, without the event loop between them: each Composer call
    // waits for the server to read the put before it.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (QRgb colour : colours)
    {
        QImage* target = window.presenter->Composer(kSize);
        ASSERT_NE(target, nullptr);
        target->fill(colour);
        window.presenter->PutComposed();
    }
    QColor shown;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (shown = window.Shown()) == QColor::fromRgb(colours[2]); }, 10000))
        << shown.name().toStdString();
}
