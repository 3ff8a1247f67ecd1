#pragma once
// What a video surface hands to the player's draw callbacks (PlayKit's draw context): the drawer of
// the path that drew the picture and the surface's size in pixels. Exactly one drawer is set: the
// OpenGL one with the surface's context current, or the painter one over the raster picture.
// Draw callbacks that the surface starts run on the GUI thread; corners that a callback reads go
// through CAtomicCorners, since a port playing without a surface calls its callback on the
// player's display thread.

#include <QPoint>

#include <atomic>
#include <cstdint>

class CDrawWithOpenGL;
class CDrawWithPainter;

struct CVideoDrawContext
{
    CDrawWithOpenGL* pOpenGL = nullptr;
    CDrawWithPainter* pPainter = nullptr;
    int nWidth = 0;
    int nHeight = 0;

    // The context of a draw callback's argument; null for none.
    static const CVideoDrawContext* From(const void* context) { return static_cast<const CVideoDrawContext*>(context); }

    // Calls draw(drawer) with whichever drawer is set (both have the same operations).
    template <typename Fn>
    void Draw(Fn&& draw) const
    {
        if (pOpenGL != nullptr)
        {
            draw(*pOpenGL);
        }
        else if (pPainter != nullptr)
        {
            draw(*pPainter);
        }
    }
};

// Two corners of a rectangle written by one thread and read whole by another: both points travel
// in one 64-bit word (16 bits a coordinate, enough for any surface).
// Threads: any; Store and Load are single atomic operations.
class CAtomicCorners
{
public:
    void Store(const QPoint& start, const QPoint& end) { m_word.store(Pack(start, end)); }
    void Load(QPoint& start, QPoint& end) const
    {
        const uint64_t word = m_word.load();
        start = QPoint(Coordinate(word >> 48), Coordinate(word >> 32));
        end = QPoint(Coordinate(word >> 16), Coordinate(word));
    }

private:
    static uint64_t Pack(const QPoint& start, const QPoint& end)
    {
        return (uint64_t(uint16_t(start.x())) << 48) | (uint64_t(uint16_t(start.y())) << 32) |
               (uint64_t(uint16_t(end.x())) << 16) | uint64_t(uint16_t(end.y()));
    }
    static int Coordinate(uint64_t bits) { return int(int16_t(uint16_t(bits & 0xFFFFu))); }

    std::atomic<uint64_t> m_word{0};
};
