#pragma once
// The digital-zoom and search-area rectangle of a playback window as plain values: the rectangle a
// drag on the video surface marks and the region a digital-zoom drag shows.
//
// Threads: any; plain values only.

namespace KestrelPlayback {
// A rectangle as fractions of the video surface; -1 each when there is none.
struct CAreaRect
{
    double left = -1;
    double top = -1;
    double right = -1;
    double bottom = -1;
};

// The rectangle from the press to the pointer on a surface of width x height pixels: the pointer's
// corner is held to 0..1, the press corner is taken as it is. None for an empty surface.
CAreaRect DragRect(double pressX, double pressY, double x, double y, int width, int height);

// The region a digital-zoom drag shows: the corners ordered and held to 0..1, so that a drag in any
// direction zooms. A rectangle of none stays none (the whole picture).
CAreaRect ZoomRegion(const CAreaRect& drawn);
}  // namespace KestrelPlayback
