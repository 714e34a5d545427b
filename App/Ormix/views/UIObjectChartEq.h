// The chart of the graphic and parametric EQ canvases: a frequency/gain plot
// with a knob per band, the band's value label in the strip above the plot,
// its Q-factor bar in the strip below, each band's response curve and the
// composite of all active bands. The two kinds differ in their table, band
// count, names and a few editing details, all decided by the kind record.
#pragma once

#include <afxwin.h>

#include <deque>
#include <vector>

#include "BandRecord.h"
#include "BandTables.h"
#include "DrawKey.h"
#include "OrmixFilterChart.h"
#include "UINotifyHandler.h"
#include "UIObjectChartBase.h"

class CDSPDataBase;
class CDSPDeviceAgent;
class CDevicePacket;

namespace UXK {

class EqChartHost;

// What sets a graphic chart apart from a parametric one.
struct EqChartKind {
    bool graphic;
    const wchar_t* objectName;    // "ChartPEQ" / "ChartGeq"
    const wchar_t* className;     // in log lines
    const wchar_t* keypadCaption;
    const BandRecord* table;
};

// The grid's vertical lines: segment, multiple and the line's ends.
struct EqGridLine {
    int32_t segment;
    int32_t multiple;
    float x1, y1, x2, y2;
};

class CUIObjectChartEq : public CUIObjectChartBase, public CUINotifyHandler {
public:
    // Edit parts of the value-change messages.
    enum { PartKnob = 1, PartQBar = 2, PartBypass = 3 };
    enum { ParamFrequency = 2, ParamGain = 3, ParamQ = 4 };

    // Reads one key's state as GetAsyncKeyState does; tests put their own in.
    typedef SHORT (*KeyStateReader)(int virtualKey);
    static void SetKeyStateReader(KeyStateReader reader);

    CUIObjectChartEq(const EqChartKind& kind, const Gdiplus::RectF& rect, DrawShape shape, unsigned bandCount,
                     CWnd* owner);
    ~CUIObjectChartEq() override;

    // Layout and construction of every band.
    void Create(DrawShape shape, const Gdiplus::RectF& rect, const Gdiplus::PointF& offset,
                const Gdiplus::PointF& margin, float levelStep, float levelDivisions);
    void DrawGrid(Gdiplus::Graphics* graphics);
    void SelectBand(int band, int previous);
    // Deletes every band's objects (the knobs leave the children too).
    void ClearBands();
    bool IsBandBypassed(int band) const;

    BOOL HitTest(Gdiplus::RectF& rect) override;
    int HitTest(Gdiplus::PointF& point, int mode) override;
    // Draw in three layers (CanvasPicture): the base holds the grid, scales
    // and titles (and the Q-factor strip's box where no band reaches it), the
    // bands layer the curves and labels of every band but the one drawn last
    // (the current band), the front the current band's curve, label and
    // Q-factor bar, the composite and the knobs. Each key digests all its
    // layer reads. DrawBack is the base and the bands layer.
    void Draw(Gdiplus::Graphics* graphics) override;
    void DrawBase(Gdiplus::Graphics* graphics);
    void DrawBands(Gdiplus::Graphics* graphics);
    void DrawBack(Gdiplus::Graphics* graphics);
    void DrawFront(Gdiplus::Graphics* graphics);
    uint64_t BaseKey();
    uint64_t BandsKey();
    int GetHandleCount() override;
    Gdiplus::PointF GetHandlePoint(int handle) override;
    Gdiplus::RectF GetHandleRect(int handle) override;
    HCURSOR GetHandleCursor(int handle) override;
    int NormalizeHandle(const int& handle) override;
    void MoveTo(const int& handle, const Gdiplus::PointF& delta) override;
    void MoveHandleTo(const int& handle, const Gdiplus::PointF& delta) override;
    void Release() override;
    using CUIObjectList::DrawDragImage;
    // A black 2-pixel frame around the chart.
    void DrawDragImage(Gdiplus::Graphics* graphics, POINT point) override;

    // Band operations.
    void BandParam(int band, float& value, int which, BOOL set);
    void ExchangeBand(int band, BandRecord& record, BOOL store);
    void SetBandBypass(int band, BYTE bypass);
    void FlattenBand(int band, float gain);
    void BypassAllBands();
    void FlattenAllBands();
    // True while an all-band command runs: nothing else edits the bands then.
    bool IsCommandRunning() const { return m_commandRunning; }
    // The owner went away during a command: the command stops and the chart
    // deletes itself when it ends. Without a command running, deletes at once.
    void Abandon();

    // The block code, index byte and image writes of a band (also used by the canvas).
    void BandAddress(int band, UINT& block, int& index) const;
    void WriteImage(CDSPDataBase* image, int channel, int side, int band, const BandRecord& rec) const;

    // Mouse hooks.
    void OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnLButtonDblClk(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnMouseMove(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnMouseWheel(CWnd* window, UINT message, UINT flags, LPARAM lParam) override;
    void OnDragEnter(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDrag(CWnd* window, UINT flags, const CPoint& point) override;
    void OnDragLeave(CWnd* window, UINT flags, const CPoint& point) override;

    const EqChartKind& Kind() const { return m_kind; }
    const std::deque<BandRecord>& Bands() const { return m_bands; }
    const std::vector<EqGridLine>& GridLines() const { return m_gridLines; }
    const Gdiplus::RectF& FrameRect() const { return m_rcFrame; }
    const Gdiplus::RectF& PlotRect() const { return m_rcPlot; }
    float ZeroLineY() const { return m_rcPlot.Y + m_rcPlot.Height / 2.0f; }
    // The level lines' y, top to bottom.
    std::vector<float> LevelLines() const;
    // The composite of the bands as the last paint built it.
    const std::vector<Gdiplus::PointF>& Composite() const { return m_composite; }
    // Builds the composite from the bands as they stand.
    void BuildComposite();
    // The band's response curve points with repeated points left out.
    static std::vector<Gdiplus::PointF> CurvePoints(OrmixFilterChart* chart);

    int EditPart() const { return m_nReserved1; }
    int DragHandle() const { return m_nReserved2; }

    CWnd* m_pOwner;
    EqChartHost* m_pHost;
    unsigned m_nBandCount;
    int m_nCurrentBand;
    int m_nAllBypass;
    int m_nAllFlat;
    std::vector<float> m_savedGains;
    int m_nChannel;
    uint32_t m_nPlotWidth;

protected:
    bool IsValidBand(int band) const { return band >= 0 && static_cast<size_t>(band) < m_bands.size(); }
    BandRecord* FindBand(int band);
    std::vector<size_t> DrawingOrder() const;
    void BuildGrid();
    void CreateClient();
    // One band's curve (clipped to the plot) and label (clipped to the frame).
    void DrawBand(Gdiplus::Graphics* graphics, BandRecord& rec);
    Gdiplus::RectF CurveClip() const;
    // Which layer draws the Q-factor strip's box.
    enum BoxLayer { BoxWithGrid, BoxWithBands, BoxInFront };
    BoxLayer WhereBoxGoes(const std::vector<size_t>& order) const;
    // Whether nothing of the band's curve and label reaches the area.
    bool ClearOfBand(const Gdiplus::RectF& area, const BandRecord& rec) const;
    void AddBandLook(DrawKey& key, BandRecord& rec) const;
    // Knob and label on their rectangles for the band's point.
    void PlaceKnobAndLabel(BandRecord& rec, const Gdiplus::PointF& pt);
    Gdiplus::RectF LabelRect(const Gdiplus::PointF& pt) const;
    // The labels in their row (LabelRow), or only a held label over its knob.
    void LayOutLabels();
    // The right edge of the label rows' legend ("Freq (Hz)", "Gain (dB)", "Qfact").
    float LegendRight();
    // A drag holds its band's label over the knob and the others in place; the
    // release lays the row out again (and repaints the window when there is one).
    void HoldLabel(int band);
    void ReleaseLabel(CWnd* window);
    void PostBand(CWnd* window, UINT message, int part, int band) const;
    // Commits an edit: in group mode through the canvas's markers.
    void CommitEdit(CWnd* window, int part, int band);
    static bool KeyDown(int virtualKey);
    static bool Contains(const Gdiplus::RectF& r, const Gdiplus::PointF& p);
    static bool InLowerQuarter(const Gdiplus::RectF& r, const Gdiplus::PointF& p);
    void DragKnob(int handle, Gdiplus::PointF step);
    // One band of an all-band command written to the image and sent; false
    // when the chart was abandoned during the pacing.
    bool SendBand(CDSPDeviceAgent* agent, int band);
    void RunAllBands(bool flatten);

    EqChartKind m_kind;
    std::deque<BandRecord> m_bands;
    Gdiplus::RectF m_rcFrame;
    Gdiplus::RectF m_rcPlot;
    Gdiplus::PointF m_ptOffset;
    Gdiplus::PointF m_ptMargin;
    float m_fLevelStep;
    float m_fLevelDivisions;
    float m_fShiftX;
    Gdiplus::ARGB m_textColor;
    float m_fFontSize;
    Gdiplus::GraphicsPath* m_pLevelPath;
    Gdiplus::GraphicsPath* m_pFrequencyPath;
    Gdiplus::GraphicsPath* m_pBorderPath;
    std::vector<EqGridLine> m_gridLines;
    FilterChartRegistry* m_pRegistry;
    std::vector<Gdiplus::PointF> m_composite;
    bool m_commandRunning;
    bool m_abandoned;
    unsigned m_nGridGeneration;
    int m_nHeldLabel;
    float m_fLegendRight;   // below 0: not measured yet
    static constexpr float kLabelWidth = 50.0f;
    static constexpr float kLabelGap = 2.0f;
};

} // namespace UXK
