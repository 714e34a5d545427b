// What the chart benchmarks share: a canvas-sized picture painted as a canvas
// paints it (two layers through a kept picture, then one BitBlt to a
// surface), the floor (one BitBlt of the chart's size from a kept picture),
// and figures as min / median / max over several runs, in milliseconds, as
// frames of 60 Hz and as multiples of the floor measured in the same run.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "CanvasPicture.h"
#include "ScreenPixels.h"

namespace chartbench {

const double kFrameMs = 1000.0 / 60.0;
const int kRuns = 5;

// A 32-bit DIB section selected into a memory DC.
class Surface {
public:
    Surface(int width, int height) : m_width(width), m_height(height)
    {
        m_dc = ::CreateCompatibleDC(NULL);
        const BITMAPINFO info = UXK::TopDownPixelsInfo(width, height);
        m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_bits, NULL, 0);
        m_old = ::SelectObject(m_dc, m_bitmap);
    }
    ~Surface()
    {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    bool Ok() const { return m_bitmap != NULL && m_bits != NULL; }
    HDC Dc() const { return m_dc; }
    Gdiplus::ARGB* Bits() const { return static_cast<Gdiplus::ARGB*>(m_bits); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    int m_width, m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    void* m_bits = NULL;
};

// One canvas: its picture, the surface it renders on and the screen it is blitted to.
struct Canvas {
    Canvas(int width, int height) : surface(width, height), screen(width, height) {}
    // The paint of a canvas: the picture rendered on the surface, the surface blitted.
    void Paint(Gdiplus::ARGB background, const std::vector<UXK::CanvasPicture::Layer>& kept,
               const UXK::CanvasPicture::Draw& front)
    {
        picture.Render(surface.Bits(), surface.Width(), surface.Height(), background, kept, front);
        ::BitBlt(screen.Dc(), 0, 0, surface.Width(), surface.Height(), surface.Dc(), 0, 0, SRCCOPY);
    }
    UXK::CanvasPicture picture;
    Surface surface;
    Surface screen;
};

// Milliseconds per round, the rounds run for at least minSeconds.
template <class Round>
double MillisecondsPerRound(Round round, double minSeconds = 0.3)
{
    const TimedRounds timed = RunRounds(round, minSeconds);
    return timed.seconds * 1e3 / static_cast<double>(timed.rounds);
}

struct Figure {
    std::string name;
    std::function<void(long long)> round;
    std::vector<double> runs;
    double Min() const { return *std::min_element(runs.begin(), runs.end()); }
    double Max() const { return *std::max_element(runs.begin(), runs.end()); }
    double Median() const
    {
        std::vector<double> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// The floor: one BitBlt of width x height from a kept picture.
inline std::function<void(long long)> FloorRound(Surface& from, Surface& to, int width, int height)
{
    return [&from, &to, width, height](long long) {
        ::BitBlt(to.Dc(), 0, 0, width, height, from.Dc(), 0, 0, SRCCOPY);
        ::GdiFlush();
    };
}

// Runs every figure once per run, interleaved, so that a busy moment of the
// machine touches all of them alike; the first figure is the floor.
inline void Measure(std::vector<Figure>& figures, int runs = kRuns)
{
    for (int run = 0; run < runs; ++run)
        for (Figure& f : figures)
            f.runs.push_back(MillisecondsPerRound(f.round));
}

inline void Print(const char* title, const std::vector<Figure>& figures)
{
    const double floor = figures.front().Median();
    std::printf("%s\n", title);
    std::printf("  %-44s %24s %14s %9s\n", "", "min / median / max ms", "frames (med)", "x floor");
    for (const Figure& f : figures)
        std::printf("  %-44s %7.3f / %7.3f / %7.3f %14.3f %9.1f\n", f.name.c_str(), f.Min(), f.Median(), f.Max(),
                    f.Median() / kFrameMs, f.Median() / floor);
}

// One goal line: the figure's median and worst run as frames against the goal.
inline void PrintGoal(const Figure& f, double goalFrames)
{
    const double median = f.Median() / kFrameMs, worst = f.Max() / kFrameMs;
    std::printf("  goal: %s <= %.1f frame: median %.3f, worst run %.3f frame - %s\n", f.name.c_str(), goalFrames,
                median, worst, median <= goalFrames ? "met" : "NOT MET");
}

} // namespace chartbench
