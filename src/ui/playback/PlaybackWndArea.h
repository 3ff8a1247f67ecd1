#pragma once
// The rectangle of a remote playback window, as fractions of its video surface: the digital-zoom
// drag and the smart-search area share it, with the modes that decide what it means (draw area,
// the whole picture, digital zoom). The GUI thread changes it and publishes a copy after each
// change; the player's drawing pass reads only that copy.
//
// Threads: the GUI thread owns the public fields and calls Current and Publish; Published runs on
// any thread (the surface's drawing pass, or the display thread of a port without a surface).
// m_publishedArea is guarded by m_areaMutex; nothing else is shared.

#include <mutex>

#include "PlaybackSmartRules.h"

class CPlaybackWndArea
{
public:
    // The rectangle is none again (each side -1).
    void ClearRect() { m_dAreaLeft = m_dAreaTop = m_dAreaRight = m_dAreaBottom = -1; }
    // The rectangle and the modes as the GUI thread holds them now.
    KestrelPlayback::CSmartArea Current() const;
    // Hands Current to the drawing pass; called after each change.
    void Publish();
    // The area as the drawing pass sees it (the last published one).
    KestrelPlayback::CSmartArea Published() const;

    double m_dAreaLeft = -1;
    double m_dAreaTop = -1;
    double m_dAreaRight = -1;
    double m_dAreaBottom = -1;
    bool m_bDrawArea = false;
    bool m_bAllArea = false;
    bool m_bDigitalZoom = false;

private:
    mutable std::mutex m_areaMutex;
    KestrelPlayback::CSmartArea m_publishedArea;  // guarded by m_areaMutex
};
