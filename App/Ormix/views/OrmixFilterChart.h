// A band's response chart: a windowless object that holds a copy of the
// band's record, the band's filter and the filled region that shows the
// band's curve on the owner chart's plot, with the frequency and level axis
// mappings every chart of this kind uses for knobs and mouse positions.
// Made with new by the owner chart and ended with Destroy.
#pragma once

#include <afx.h>

#include <deque>
#include <map>

#include "BandRecord.h"
#include "FilterListener.h"
#include "FrequencyAxisTable.h"
#include "UIGdiplus.h"

class OrmixFilterChart;

// An owner chart's registry of its response charts, by name (duplicates allowed).
typedef std::multimap<CString, OrmixFilterChart*> FilterChartRegistry;

class OrmixFilterChart : public FilterListener {
public:
    // Registers the chart in the owner's registry (which may be null).
    explicit OrmixFilterChart(FilterChartRegistry* registry);

    Dsp::Filter* SetFilter(Dsp::Filter* filter) override;
    void Refresh() override;
    // Deletes both filters, leaves the registry and deletes the chart.
    virtual void Destroy() = 0;
    // Stores the second filter the library handed out with the first, then rebuilds.
    virtual void SetSecondFilter(Dsp::Filter* filter);
    virtual CString GetName();
    virtual void Draw(Gdiplus::Graphics& graphics) = 0;
    virtual void Touch(int value) = 0;
    virtual void BuildResponse() = 0;
    // A new frame with the stored offset and margin; the curve is rebuilt.
    virtual void SetRect(const Gdiplus::RectF& rect) = 0;
    virtual void SetLayout(const Gdiplus::RectF& rect, const Gdiplus::PointF& offset, const Gdiplus::PointF& margin,
                           float levelStep, float levelDivisions);
    virtual float LevelToY(float level);
    virtual float YToGain(int y);
    virtual float GainToY(float gain);
    // The curve filled with a gradient that starts in the given colour.
    virtual void DrawColored(Gdiplus::Graphics& graphics, Gdiplus::ARGB color) = 0;

    // x of a frequency on this chart's axis, also stored in *x. A frequency
    // that is not finite or not above 0 is taken as 10 Hz.
    float FrequencyToX(float hz, float* x);
    float XToFrequency(float x);

    Dsp::Filter* GetFilter() const { return m_pFilter; }
    Dsp::Filter* GetSecondFilter() const { return m_pSecondFilter; }
    Gdiplus::GraphicsPath* GetPath() const { return m_pPath; }
    const Gdiplus::RectF& GetFrameRect() const { return m_rcFrame; }
    const Gdiplus::RectF& GetPlotRect() const { return m_rcPlot; }
    uint32_t GetPlotWidthPixels() const { return m_nPlotWidth; }
    const std::deque<float>& GetLevels() const { return m_levels; }
    // This chart's own frequency axis, laid out for its plot.
    const FrequencySegment* GetAxisTable() const { return m_axis; }

    // Frequencies are drawn within 10 Hz - 20 kHz (10 Hz for anything not finite).
    static float ClampFrequency(float hz);
    // The band's Q within its own limits (0.1 - 20 when those are unusable).
    static float ClampQ(const BandRecord& band);

protected:
    virtual ~OrmixFilterChart();

    // The shared bodies of the concrete kinds' Destroy and SetRect.
    void DestroyChart();
    void ApplyRect(const Gdiplus::RectF& rect);
    // The frame and plot of a rectangle with the stored offset and margin;
    // the per-pixel levels sized for it and the axis laid out.
    void ComputeFrame(const Gdiplus::RectF& rect);

    float Middle() const { return m_rcPlot.Y + m_rcPlot.Height / 2.0f; }
    // Pixels per level unit; 0 when the level axis has no height or no steps.
    float LevelScale() const;
    float GainQuotient(int y) const;

    // The EQ kinds' shared bodies, each on the band record it reads.
    void BuildEqShape(const BandRecord& band);
    void FillEq(Gdiplus::Graphics& graphics, Gdiplus::ARGB color, BOOL gamma, const BandRecord& band);
    void ExchangeEqFilter(BandRecord* rec, BOOL store, BandRecord& own);
    void ExchangeEqPoint(Gdiplus::PointF& pt, BOOL store, BandRecord& own);
    // Fills the path with a linear gradient from colour at p1 to transparent at p2.
    void FillGradient(Gdiplus::Graphics& graphics, const Gdiplus::PointF& p1, const Gdiplus::PointF& p2,
                      Gdiplus::ARGB color, BOOL gamma, const Gdiplus::RectF* clip);

public:
    std::deque<float> m_levels;   // dB per plot pixel column; twice the plot width
    BandRecord m_peqBand;
    BandRecord m_geqBand;
    BandRecord m_crossoverBand;
    Gdiplus::GraphicsPath* m_pPath;
    Gdiplus::Status m_pathStatus;
    FilterChartRegistry* m_pRegistry;
    Dsp::Filter* m_pFilter;         // owned
    Dsp::Filter* m_pSecondFilter;   // owned
    uint32_t m_nPlotWidth;
    Gdiplus::RectF m_rcFrame;
    Gdiplus::RectF m_rcPlot;
    Gdiplus::PointF m_ptOffset;
    Gdiplus::PointF m_ptMargin;
    float m_fLevelStep;
    float m_fLevelDivisions;
    FrequencySegment m_axis[kFrequencySegments];
};
