#pragma once
// The pictures video surfaces show over some seconds of the event loop, with the CPU of this
// process and of the X server, and the drawing path the surfaces took. For benchmarks that link
// the video surface (ui_play).
//
// Threads: GUI thread.

#include <sys/types.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "CpuFigures.h"
#include "EmulatorProcess.h"
#include "VideoSurface.h"

namespace KestrelBench {
struct SurfacePhase
{
    double cpu = 0;                 // CPU seconds of the process
    double xcpu = 0;                // CPU seconds of the X server, when there is one
    double seconds = 0;             // wall seconds
    std::vector<long> shown;        // pictures each surface took to show
    std::vector<uint64_t> dropped;  // per surface: pictures replaced in its feed before it took them

    uint64_t Dropped() const
    {
        uint64_t sum = 0;
        for (uint64_t d : dropped)
        {
            sum += d;
        }
        return sum;
    }
};

inline uint64_t DroppedPictures(const std::vector<CVideoSurface*>& surfaces, std::vector<uint64_t>* each = nullptr)
{
    uint64_t dropped = 0;
    for (CVideoSurface* s : surfaces)
    {
        dropped += s->DroppedPictures();
        if (each != nullptr)
        {
            each->push_back(s->DroppedPictures());
        }
    }
    return dropped;
}

// Runs the event loop for the seconds and counts the pictures each surface took to show (the
// surfaces' own counters, so that measuring adds no work of its own); xserver -1 when there is
// none to measure.
inline SurfacePhase MeasureSurfaces(const std::vector<CVideoSurface*>& surfaces, int seconds, pid_t xserver)
{
    SurfacePhase phase;
    std::vector<uint64_t> taken0;
    for (CVideoSurface* s : surfaces)
    {
        taken0.push_back(s->TakenPictures());
    }
    const double cpu0 = SelfCpuSeconds();
    const double xcpu0 = xserver > 0 ? KestrelTest::ProcessCpuSeconds(xserver) : 0;
    std::vector<uint64_t> dropped0;
    DroppedPictures(surfaces, &dropped0);
    const auto t0 = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    phase.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    phase.cpu = SelfCpuSeconds() - cpu0;
    phase.xcpu = xserver > 0 ? KestrelTest::ProcessCpuSeconds(xserver) - xcpu0 : 0;
    for (size_t i = 0; i < surfaces.size(); ++i)
    {
        phase.shown.push_back(long(surfaces[i]->TakenPictures() - taken0[i]));
    }
    DroppedPictures(surfaces, &phase.dropped);
    for (size_t i = 0; i < surfaces.size(); ++i)
    {
        phase.dropped[i] -= dropped0[i];
    }
    return phase;
}

// The drawing path the surfaces took in this process, with the OpenGL renderer's name.
inline std::string DrawingPath(bool gl)
{
    const std::string renderer = CVideoSurface::OpenGLRenderer().toStdString();
    if (!gl)
    {
        return "raster (" + QGuiApplication::platformName().toStdString() + " platform" +
               (renderer.empty() ? std::string() : "; OpenGL would be " + renderer) + ")";
    }
    return "OpenGL on " + (renderer.empty() ? std::string("?") : renderer);
}
}  // namespace KestrelBench
