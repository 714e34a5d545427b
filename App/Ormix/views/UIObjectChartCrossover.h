// The crossover block of one output channel: a level grid (+-15 dB) over a
// frequency grid (10 Hz - 20 kHz), the low-pass band "L" (band 0, the pass
// band's upper edge FreqHigh) and the high-pass band "H" (band 1, its lower
// edge FreqLow) with their response curves, knobs and value labels, drawn by
// the crossover mode (Bandtype: 1 low pass, 2 band pass, 3 high pass, 4 all
// pass). A marker is dragged sideways or typed on the keypad; the owner is
// posted UWM_VALUE_CHANGING / UWM_VALUE_CHANGED (wParam the band, lParam 0).
#pragma once

#include <deque>

#include "BandRecord.h"
#include "DrawKey.h"
#include "DSPDataBase.h"
#include "FrequencyAxisTable.h"
#include "OrmixFilterChart.h"
#include "UINotifyHandlerEx.h"
#include "UIObject.h"

class CFilterChartCrossover;

namespace UXK {

class CUIObjectChartCrossover : public CUIObject, public CUINotifyHandlerEx {
public:
    // One vertical grid line: its segment, its multiple and its ends.
    struct GridLine {
        int32_t segment;
        int32_t multiple;
        float x1, y1, x2, y2;
    };

    CUIObjectChartCrossover(Gdiplus::RectF& rect, DrawShape shape, int bandCount, CWnd* owner);
    ~CUIObjectChartCrossover() override;

    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    void Serialize(CArchive& ar) override;
    // Draw in two layers (CanvasPicture): the base (grid, scales, title),
    // kept while BaseKey stays, and the front (curves, pass band, knobs,
    // labels, the 0 dB line).
    void Draw(Gdiplus::Graphics* graphics) override;
    void DrawBase(Gdiplus::Graphics* graphics);
    void DrawFront(Gdiplus::Graphics* graphics);
    uint64_t BaseKey() const;
    int GetHandleCount() override;
    Gdiplus::PointF GetHandlePoint(int handle) override;
    Gdiplus::RectF GetHandleRect(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int NormalizeHandle(const int& handle) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void FocusMoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void MoveHandleTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Release() override;

    virtual void Create(DrawShape shape, const Gdiplus::RectF& rect, const Gdiplus::PointF& offset,
                        const Gdiplus::PointF& margin, float levelStep, float levelDivisions);
    virtual void DrawGrid(Gdiplus::Graphics* graphics);

    void BuildGrid();
    void ClearBands();
    void CreateClient();
    void GetCrossover(CrossoverParam& out);
    // Frequencies that are not finite take the band's default; the others
    // are held to 10 - 20000 Hz. Gain is always 0.
    void SetCrossover(const CrossoverParam& in);

    void OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnMouseWheel(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnDragEnter(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDrag(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDragLeave(CWnd* window, UINT flags, const CPoint& point) override;

    const std::deque<BandRecord>& GetBands() const { return m_bands; }
    const Gdiplus::RectF& GetFrame() const { return m_frame; }
    const Gdiplus::RectF& GetPlot() const { return m_plot; }
    const std::deque<GridLine>& GetGridLines() const { return m_gridLines; }
    BYTE GetBandtype() const { return m_bandtype; }
    CFilterChartCrossover* BandChart(size_t band) const;
    // The level and frequency labels with the points they are drawn at.
    int LevelLineCount() const;
    static CString LevelLabel(int line, int lineCount, float levelDivisions);
    CString FrequencyLabel(const GridLine& line) const;
    // The frequency held to the band's limits (its default when not finite).
    static float ClampToBand(size_t band, float hz);

private:
    // The active markers of the mode, in the order they are tried.
    std::deque<size_t> ActiveBands() const;
    // The band whose knob lies under a client point among the active ones; -1 for none.
    int KnobUnder(const POINT& client) const;
    static POINT ClientCursor(CWnd* window);
    void InvalidateOwner();
    void PostOwner(UINT message, int band);
    // The band's label centred over its knob, then the row laid out.
    void CentreLabelOn(size_t band);
    // The labels the mode shows side by side, each as near its knob as the other allows.
    void LayOutLabels();
    void PlaceKnob(size_t band, float x, float y);

    std::deque<BandRecord> m_bands;
    CWnd* m_owner;
    float m_freqLow;
    float m_freqHigh;
    float m_gain;
    BYTE m_bandtype;
    int32_t m_plotWidth;
    int32_t m_bandCount;
    Gdiplus::RectF m_frame;
    Gdiplus::RectF m_plot;
    Gdiplus::PointF m_offset;
    Gdiplus::PointF m_margin;
    float m_levelStep;
    float m_levelDivisions;
    Gdiplus::ARGB m_textColor;
    Gdiplus::ARGB m_labelColor;
    Gdiplus::ARGB m_gridColor;
    float m_fontSize;
    float m_titleRight;   // right edge of "Freq (Hz)"; below 0 until measured
    unsigned m_gridGeneration;
    Gdiplus::GraphicsPath m_rowPath;
    Gdiplus::GraphicsPath m_columnPath;
    Gdiplus::GraphicsPath m_borderPath;
    std::deque<GridLine> m_gridLines;
    FilterChartRegistry m_registry;
    FrequencySegment m_axis[kFrequencySegments];
};

} // namespace UXK
