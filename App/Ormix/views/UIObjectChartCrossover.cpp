#include "UIObjectChartCrossover.h"
#include "GlyphText.h"

#include <afxwin.h>

#include <cmath>

#include "AppServices.h"
#include "BandTables.h"
#include "DSPFilters.h"
#include "FilterChartCrossover.h"
#include "LabelRow.h"
#include "Loggable.h"
#include "TextTraceGdiplus.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonState.h"
#include "ViewMessages.h"
#include "UiFont.h"
#include "PathFigures.h"

using namespace Gdiplus;

namespace UXK {

namespace {
// More lines than any canvas could show: a broken layout must not loop long.
const int kMaxLevelLines = 4096;
const float kKnobHalf = 15.0f;
const float kEpsilon = 1.1920929e-7f;
const wchar_t* const kFrequencyTitle = L"Freq (Hz)";

enum { ModeLowPass = 1, ModeBandPass = 2, ModeHighPass = 3, ModeAllPass = 4 };

void SetStates(const BandRecord& band, UINT state)
{
    if (band.Label != NULL)
        band.Label->SetButtonState(state);
    if (band.Knob != NULL)
        band.Knob->SetButtonState(state);
}
} // namespace

CUIObjectChartCrossover::CUIObjectChartCrossover(RectF& rect, DrawShape shape, int bandCount, CWnd* owner)
    : CUIObject(rect, shape),
      m_owner(owner),
      m_freqLow(50.0f),
      m_freqHigh(10000.0f),
      m_gain(5.0f),
      m_bandtype(ModeBandPass),
      m_plotWidth(0),
      m_bandCount(bandCount < 0 ? 0 : (bandCount > kBandTableRows ? kBandTableRows : bandCount)),
      m_frame(0, 0, 0, 0),
      m_plot(0, 0, 0, 0),
      m_offset(0, 0),
      m_margin(0, 0),
      m_levelStep(0),
      m_levelDivisions(0),
      m_textColor(0xFF000000),
      m_labelColor(0xFF949494),
      m_gridColor(0xDE323334),
      m_fontSize(12.0f), m_titleRight(-1), m_gridGeneration(0)
{
    for (int i = 0; i < kFrequencySegments; ++i)
        m_axis[i] = FrequencyAxisTable[i];
    SetShapeName(L"ChartCrossover");
    SetPosition(rect);
}

CUIObjectChartCrossover::~CUIObjectChartCrossover()
{
    ClearBands();
}

BOOL CUIObjectChartCrossover::HitTest(RectF&)
{
    return 0;
}

int CUIObjectChartCrossover::HitTest(PointF&, int)
{
    return -1;
}

void CUIObjectChartCrossover::Serialize(CArchive&)
{
}

int CUIObjectChartCrossover::GetHandleCount()
{
    return m_bandCount;
}

PointF CUIObjectChartCrossover::GetHandlePoint(int)
{
    return PointF(0, 0);
}

RectF CUIObjectChartCrossover::GetHandleRect(int)
{
    return RectF(0, 0, 0, 0);
}

HCURSOR CUIObjectChartCrossover::GetHandleCursor(int handle)
{
    return NormalizeHandle(handle) < 0 ? NULL : ::LoadCursorW(NULL, IDC_ARROW);
}

int CUIObjectChartCrossover::NormalizeHandle(const int& handle)
{
    return (handle >= 0 && handle < m_bandCount) ? handle : -1;
}

void CUIObjectChartCrossover::MoveTo(const int& handle, const PointF&)
{
    NormalizeHandle(handle);
}

void CUIObjectChartCrossover::FocusMoveTo(const int&, const PointF&)
{
}

void CUIObjectChartCrossover::MoveHandleTo(const int& handle, const PointF& delta)
{
    MoveTo(handle, delta);
}

void CUIObjectChartCrossover::Release()
{
    ClearBands();
    delete this;
}

void CUIObjectChartCrossover::Create(DrawShape, const RectF& rect, const PointF& offset, const PointF& margin,
                                     float levelStep, float levelDivisions)
{
    m_frame = rect;
    m_frame.Height -= 72;
    m_plot = RectF(0, 0, rect.Width - (margin.X + 15), m_frame.Height - (margin.Y + 30));
    m_offset = offset;
    m_margin = margin;
    m_frame.X += offset.X;
    m_frame.Y += offset.Y;
    m_plot.X = offset.X + margin.X;
    m_plot.Y = offset.Y + margin.Y;
    m_levelStep = levelStep;
    m_levelDivisions = levelDivisions;
    m_textColor = 0xFF000000;
    m_labelColor = 0xFF949494;
    m_gridColor = 0xDE323334;
    m_fontSize = 12.0f;
    m_titleRight = -1;
    m_plotWidth = (std::isfinite(m_plot.Width) && m_plot.Width > 0 && m_plot.Width < 1e6f)
                      ? static_cast<int32_t>(m_plot.Width)
                      : 0;
    BuildGrid();
    ClearBands();
    CreateClient();
}

int CUIObjectChartCrossover::LevelLineCount() const
{
    const float s = m_plot.Height / (m_levelStep * m_levelDivisions);
    if (!std::isfinite(s) || !(s > 0))
        return -1;
    const float n = std::floor(m_plot.Height / s + 0.5f);
    return (std::isfinite(n) && n >= 0 && n <= kMaxLevelLines) ? static_cast<int>(n) : -1;
}

void CUIObjectChartCrossover::BuildGrid()
{
    ++m_gridGeneration;
    m_gridLines.clear();
    m_rowPath.Reset();
    m_columnPath.Reset();
    m_borderPath.Reset();
    const float l = m_plot.X, t = m_plot.Y, w = m_plot.Width, h = m_plot.Height;
    const PointF corners[4] = {PointF(l, t), PointF(l, t + h), PointF(l + w, t + h), PointF(l + w, t)};
    for (int i = 0; i < 4; ++i) {
        m_borderPath.StartFigure();
        m_borderPath.AddLine(corners[i], corners[(i + 1) % 4]);
        m_borderPath.CloseFigure();
    }
    const int n = LevelLineCount();
    const float s = h / (m_levelStep * m_levelDivisions);
    for (int i = 0; i <= n; ++i) {
        m_rowPath.StartFigure();
        m_rowPath.AddLine(PointF(l, t + i * s), PointF(l + w, t + i * s));
        m_rowPath.CloseFigure();
    }
    LayoutFrequencyAxis(m_axis, static_cast<uint32_t>(m_plotWidth));
    for (int g = 0; g < kFrequencySegments; ++g) {
        const FrequencySegment& segment = m_axis[g];
        if (!(segment.widthPercent > 0))
            continue;
        for (int k = 1; k <= 10; ++k) {
            if (static_cast<float>(k) < segment.firstGridMultiple)
                continue;
            const float x = l + segment.x0 + std::log10(static_cast<float>(k)) * (segment.x1 - segment.x0);
            m_columnPath.StartFigure();
            m_columnPath.AddLine(PointF(x, t), PointF(x, t + h));
            m_columnPath.CloseFigure();
            m_gridLines.push_back(GridLine{g, k, x, t, x, t + h});
        }
    }
}

void CUIObjectChartCrossover::ClearBands()
{
    for (BandRecord& band : m_bands) {
        if (band.Knob != NULL)
            band.Knob->Release();
        if (band.Label != NULL)
            band.Label->Release();
        if (band.Chart != NULL)
            band.Chart->Destroy();
        band.Knob = NULL;
        band.Label = NULL;
        band.Chart = NULL;
    }
    m_bands.clear();
}

void CUIObjectChartCrossover::CreateClient()
{
    for (int i = static_cast<int>(m_bands.size()); i < m_bandCount; ++i) {
        BandRecord record = CrossoverBandTable[i];
        CFilterChartCrossover* chart = new CFilterChartCrossover(&m_registry);
        chart->SetLayout(m_frame, m_offset, m_margin, m_levelStep, m_levelDivisions);
        Dsp::Filter* filter = NULL;
        Dsp::Filter* second = NULL;
        CreateFilter(record.Type, record.Kind, &filter, &second);
        if (filter != NULL) {
            const Dsp::Params defaults = filter->getDefaultParams();
            filter->setParams(defaults);
            if (second != NULL)
                second->setParams(defaults);
        }
        chart->SetFilter(filter);
        chart->m_pSecondFilter = second;
        chart->ExchangeBand(&record, TRUE);
        chart->SetFrequencyGain(record.Freq, record.Gain);
        const float x = chart->FrequencyToX(record.Freq, NULL);
        const float y = chart->GainToY(record.Gain);

        PointF at(x, y);
        SizeF knobSize(10, 10);
        CUIObjectButtonBand* knob = new CUIObjectButtonBand(i, at, knobSize, DrawShape::ButtonBand);
        RectF knobRect(x - kKnobHalf, y - kKnobHalf, 2 * kKnobHalf, 2 * kKnobHalf);
        knob->Init(DrawShape::ButtonBand, knobRect);
        knob->SetText(record.Kind == 1 ? L"L" : (record.Kind == 2 ? L"H" : L""));
        knob->SetFillColor(record.Color);

        const float half = (m_plot.Y - m_frame.Y) * 0.5f;
        const float ym = m_frame.Y + half;
        const float r = half - 2;
        PointF labelAt(x, ym);
        SizeF labelSize(50, 50);
        CUIObjectButtonState* label = new CUIObjectButtonState(i, labelAt, labelSize, DrawShape::StateCrossover);
        RectF labelRect(x - r, ym - r, 2 * r, 2 * r);
        label->Init(DrawShape::StateCrossover, labelRect);
        label->SetFillColor(record.Color);
        label->ExchangeValues(record.Freq, record.Gain, record.Qfact, TRUE);

        record.Index = i;
        record.Chart = chart;
        record.Knob = knob;
        record.Label = label;
        m_bands.push_back(record);
        CLoggable::AddLogLine(2, 0, L"CUIObjectChartCrossover::CreateClient m_crossover.size(%d)",
                              static_cast<int>(m_bands.size()));
        chart->BuildResponse();
    }
    LayOutLabels();
}

CFilterChartCrossover* CUIObjectChartCrossover::BandChart(size_t band) const
{
    return band < m_bands.size() ? static_cast<CFilterChartCrossover*>(m_bands[band].Chart) : NULL;
}

float CUIObjectChartCrossover::ClampToBand(size_t band, float hz)
{
    const BandRecord& row = CrossoverBandTable[band < static_cast<size_t>(kBandTableRows) ? band : 0];
    if (!std::isfinite(hz))
        return row.Freq;
    if (hz < row.FreqMin)
        return row.FreqMin;
    if (hz > row.FreqMax)
        return row.FreqMax;
    return hz;
}

void CUIObjectChartCrossover::GetCrossover(CrossoverParam& out)
{
    if (m_bands.empty())
        return;
    for (size_t b = 0; b < m_bands.size() && b < 2; ++b) {
        float hz = 0, gain = 0;
        BandChart(b)->GetFrequencyGain(hz, gain);
        (b == 0 ? out.FreqHigh : out.FreqLow) = hz;
    }
    out.Gain = 0;
    out.Bandtype = m_bandtype;
}

void CUIObjectChartCrossover::CentreLabelOn(size_t band)
{
    const BandRecord& b = m_bands[band];
    const RectF k = b.Knob->GetPosition();
    RectF l = b.Label->GetPosition();
    l.X = k.X + k.Width / 2 - l.Width / 2;
    b.Label->SetPosition(l);
    LayOutLabels();
}

void CUIObjectChartCrossover::LayOutLabels()
{
    // The labels the mode shows stand side by side over their knobs, right of
    // the "Freq (Hz)" title and inside the frame, whose clip would cut them.
    std::vector<CUIObjectButtonState*> labels;
    std::vector<float> wanted;
    float width = 0;
    for (size_t b = 0; b < m_bands.size() && b < 2; ++b) {
        const bool shown = m_bandtype == ModeBandPass || (m_bandtype == ModeLowPass && b == 0) ||
                           (m_bandtype == ModeHighPass && b == 1);
        if (!shown || m_bands[b].Knob == NULL || m_bands[b].Label == NULL)
            continue;
        const RectF k = m_bands[b].Knob->GetPosition();
        width = m_bands[b].Label->GetPosition().Width;
        labels.push_back(m_bands[b].Label);
        wanted.push_back(k.X + k.Width / 2 - width / 2);
    }
    if (m_titleRight < 0)
        m_titleRight = m_plot.X + ArialTextWidth(kFrequencyTitle, m_fontSize);
    const float gap = 2;
    const LabelRow row = PlaceLabelRow(wanted, width, gap, m_titleRight + gap, m_frame.X + m_frame.Width - gap);
    for (size_t i = 0; i < labels.size(); ++i) {
        RectF l = labels[i]->GetPosition();
        l.X = row.left[i];
        l.Width = row.width;
        labels[i]->SetPosition(l);
    }
}

void CUIObjectChartCrossover::PlaceKnob(size_t band, float x, float y)
{
    RectF k = m_bands[band].Knob->GetPosition();
    k.X = x - k.Width / 2;
    k.Y = y - k.Height / 2;
    m_bands[band].Knob->SetPosition(k);
}

void CUIObjectChartCrossover::SetCrossover(const CrossoverParam& in)
{
    if (m_bands.size() < 2)
        return;
    m_bandtype = in.Bandtype;
    // Held to the axis before any position is taken from them.
    m_freqHigh = ClampToBand(0, in.FreqHigh);
    m_freqLow = ClampToBand(1, in.FreqLow);
    m_gain = 0;
    BandChart(0)->SetFrequencyGain(m_freqHigh, 0);
    BandChart(1)->SetFrequencyGain(m_freqLow, 0);
    const float y0 = BandChart(0)->GainToY(0);
    PlaceKnob(0, BandChart(0)->FrequencyToX(m_freqHigh, NULL), y0);
    PlaceKnob(1, BandChart(1)->FrequencyToX(m_freqLow, NULL), y0);
    float zeroGain = 0, zeroQ = 0;
    CentreLabelOn(0);
    m_bands[0].Label->ExchangeValues(m_freqHigh, zeroGain, zeroQ, TRUE);
    zeroGain = zeroQ = 0;
    CentreLabelOn(1);
    m_bands[1].Label->ExchangeValues(m_freqLow, zeroGain, zeroQ, TRUE);
    // The mode decides which labels stand in the row.
    LayOutLabels();
    BandChart(0)->BuildResponse();
    BandChart(1)->BuildResponse();
}

void CUIObjectChartCrossover::Draw(Graphics* g)
{
    DrawBase(g);
    DrawFront(g);
}

void CUIObjectChartCrossover::DrawBase(Graphics* g)
{
    DrawGrid(g);
}

uint64_t CUIObjectChartCrossover::BaseKey() const
{
    DrawKey key;
    key.Add(m_frame).Add(m_plot).Add(m_levelStep).Add(m_levelDivisions).Add(m_labelColor).Add(m_gridColor);
    key.Add(m_fontSize).Add(m_gridGeneration);
    for (int s = 0; s < kFrequencySegments; ++s)
        key.Add(FrequencyAxisTable[s].high);
    return key.Value();
}

void CUIObjectChartCrossover::DrawFront(Graphics* g)
{
    if (m_bands.empty())
        return;
    const float l = m_plot.X, t = m_plot.Y, w = m_plot.Width, h = m_plot.Height;
    const float m = t + h / 2;
    Region region(m_plot);
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    g->SetCompositingQuality(CompositingQualityDefault);
    g->SetInterpolationMode(InterpolationModeDefault);
    switch (m_bandtype) {
    case ModeLowPass:
    case ModeHighPass: {
        const size_t b = m_bandtype == ModeLowPass ? 0 : 1;
        const int kind = m_bandtype == ModeLowPass ? Dsp::KindLowPass : Dsp::KindHighPass;
        CFilterChartCrossover* chart = BandChart(b);
        if (chart == NULL)
            break;
        g->SetClip(m_plot);
        if (chart->GetFilter() != NULL && chart->GetFilter()->getKind() == kind) {
            chart->Draw(*g);
            m_bands[b].Knob->Draw(g);
        }
        g->ResetClip();
        g->SetClip(m_frame);
        m_bands[b].Label->Draw(g);
        g->ResetClip();
        break;
    }
    case ModeBandPass:
        for (size_t b = 0; b < m_bands.size(); ++b) {
            const BandRecord& band = m_bands[b];
            g->SetClip(m_plot);
            Region curve(band.Chart->GetPath());
            region.Intersect(&curve);
            // Markers that meet: the letter under the other knob is left out.
            const bool covered = b + 1 < m_bands.size() && band.Knob->IsNumberCoveredBy(*m_bands[b + 1].Knob);
            band.Knob->ShowNumber(!covered);
            band.Knob->Draw(g);
            band.Knob->ShowNumber(true);
            g->ResetClip();
            g->SetClip(m_frame);
            band.Label->Draw(g);
            g->ResetClip();
        }
        break;
    case ModeAllPass: {
        Pen line(Color(0xFFFFFFFF), 1.5f);
        g->DrawLine(&line, PointF(l, m), PointF(l + w, m));
        const RectF lower(l, m, w, h / 2);
        g->SetClip(lower);
        g->SetCompositingQuality(CompositingQualityDefault);
        g->SetSmoothingMode(SmoothingModeHighQuality);
        if (h > 0) {
            LinearGradientBrush brush(PointF(l + w / 2, t), PointF(l + w / 2, t + h), Color(0xFF3737FF),
                                      Color(0x00000000));
            brush.SetGammaCorrection(TRUE);
            g->FillRectangle(&brush, lower);
        }
        g->ResetClip();
        break;
    }
    default:
        break;
    }
    if (m_bandtype == ModeBandPass) {
        RectF bounds;
        region.GetBounds(&bounds, g);
        if (bounds.Width > kEpsilon && bounds.Height > kEpsilon && t + h > bounds.Y) {
            g->SetClip(m_plot);
            const float cx = bounds.X + bounds.Width / 2;
            LinearGradientBrush brush(PointF(cx, bounds.Y), PointF(cx, t + h), Color(0xAF3737FF), Color(0x00000000));
            brush.SetGammaCorrection(TRUE);
            g->FillRegion(&brush, &region);
            g->ResetClip();
        }
    }
    Pen zero(Color(0xFFFFFFFF), 1.2f);
    g->DrawLine(&zero, PointF(l, m), PointF(l + w, m));
}

CString CUIObjectChartCrossover::LevelLabel(int line, int lineCount, float levelDivisions)
{
    const int value = static_cast<int>(lineCount * 0.5f - 5.0f * line / levelDivisions);
    CString text;
    if (value == 0)
        text.Format(L"%ddB", value);
    else
        text.Format(L"%+0d", value);
    return text;
}

CString CUIObjectChartCrossover::FrequencyLabel(const GridLine& line) const
{
    CString text;
    const int k = line.multiple;
    if (k == 10) {
        const int high = static_cast<int>(m_axis[line.segment].high);
        if (high < 1000)
            text.Format(L"%d", high);
        else
            text.Format(L"%dk", high / 1000);
    } else if (line.segment == 0 && (k == 1 || k == 2 || k == 5)) {
        text.Format(L"%d", 10 * k);
    } else if (line.segment == 1 && (k == 2 || k == 5)) {
        text.Format(L"%d", 100 * k);
    } else if (line.segment == 2 && (k == 2 || k == 5)) {
        text.Format(L"%dk", k);
    }
    return text;
}

void CUIObjectChartCrossover::DrawGrid(Graphics* g)
{
    Pen gridPen(Color(m_gridColor), 1.2f);
    StrokeFigures(*g, gridPen, m_rowPath);
    StrokeFigures(*g, gridPen, m_columnPath);
    Pen borderPen(Color(0xFFEBEBEB), 1.0f);
    StrokeFigures(*g, borderPen, m_borderPath);

    const FontFamily& family = FontFamilyNamed(L"Arial");
    Font font(&family, m_fontSize, FontStyleRegular, UnitPixel);
    SolidBrush brush{Color(m_labelColor)};
    g->SetTextRenderingHint(TextRenderingHintAntiAlias);
    // Each text at a point, aligned to it as asked (near: left or top, far:
    // right or bottom, centre).
    auto draw = [&](const CString& text, float x, float y, StringAlignment across, StringAlignment down) {
        if (text.IsEmpty())
            return;
        StringFormat format;
        format.SetAlignment(across);
        format.SetLineAlignment(down);
        DrawViewString(*g, text, text.GetLength(), &font, RectF(x, y, 0, 0), &format, &brush);
    };
    const float l = m_plot.X, t = m_plot.Y, h = m_plot.Height;
    const int n = LevelLineCount();
    const int every = static_cast<int>(m_levelDivisions);
    const float s = h / (m_levelStep * m_levelDivisions);
    // Level labels on their lines, ending clear of a knob on the plot's left
    // edge (a label far aligned 25 px out stood half a step above its line
    // and ran off the window's edge); frequency labels centred under their lines.
    for (int i = 0; i <= n && every > 0; ++i)
        if (i % every == 0)
            draw(LevelLabel(i, n, m_levelDivisions), l - kKnobHalf - 1, t + i * s, StringAlignmentFar,
                 StringAlignmentCenter);
    for (const GridLine& line : m_gridLines)
        draw(FrequencyLabel(line), line.x1, t + h + 5, StringAlignmentCenter, StringAlignmentNear);
    // The title above the plot's left end, whole inside the window.
    draw(kFrequencyTitle, l, 4, StringAlignmentNear, StringAlignmentNear);
}

std::deque<size_t> CUIObjectChartCrossover::ActiveBands() const
{
    switch (m_bandtype) {
    case ModeLowPass: return {0};
    case ModeBandPass: return {0, 1};
    case ModeHighPass: return {1};
    default: return {};
    }
}

int CUIObjectChartCrossover::KnobUnder(const POINT& client) const
{
    PointF p(static_cast<REAL>(client.x), static_cast<REAL>(client.y));
    for (size_t b : ActiveBands())
        if (b < m_bands.size() && m_bands[b].Knob != NULL && m_bands[b].Knob->HitTest(p, 1) == 8)
            return static_cast<int>(b);
    return -1;
}

POINT CUIObjectChartCrossover::ClientCursor(CWnd* window)
{
    POINT p = {0, 0};
    ::GetCursorPos(&p);
    if (window != NULL && window->GetSafeHwnd() != NULL)
        ::ScreenToClient(window->GetSafeHwnd(), &p);
    return p;
}

void CUIObjectChartCrossover::InvalidateOwner()
{
    if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL)
        m_owner->Invalidate(TRUE);
}

void CUIObjectChartCrossover::PostOwner(UINT message, int band)
{
    if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL)
        ::PostMessageW(m_owner->GetSafeHwnd(), message, static_cast<WPARAM>(band), 0);
}

void CUIObjectChartCrossover::OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandlerEx::OnLButtonDown(window, message, flags, lParam);
    POINT client = m_ptDown;
    if (window != NULL && window->GetSafeHwnd() != NULL)
        ::ScreenToClient(window->GetSafeHwnd(), &client);
    PointF p(static_cast<REAL>(client.x), static_cast<REAL>(client.y));
    for (const BandRecord& band : m_bands) {
        if (band.Knob == NULL)
            continue;
        SetStates(band, 0);
        if (band.Knob->HitTest(p, 1) == 8)
            SetStates(band, 1);
    }
    InvalidateOwner();
}

void CUIObjectChartCrossover::OnLButtonDblClk(CWnd*, UINT, UINT, LPARAM lParam)
{
    if (m_bands.size() < 2)
        return;
    const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int b = KnobUnder(at);
    if (b < 0)
        return;
    CrossoverParam p = {};
    GetCrossover(p);
    float value = b == 0 ? p.FreqHigh : p.FreqLow;
    if (ShowNumberPad(L"Crossover", b == 0 ? L"Frequency High(Hz)" : L"Frequency Low(Hz)", CString(L"#####"),
                      &value) != IDOK)
        return;
    // A keypad that hands back no number changes nothing.
    if (!std::isfinite(value))
        return;
    CLoggable::AddLogLine(5, 0, L"CUIObjectChartCrossover::OnLButtonDblClk Band(%d) Frequency(%f)", b,
                          static_cast<double>(value));
    value = ClampToBand(static_cast<size_t>(b), value);
    (b == 0 ? p.FreqHigh : p.FreqLow) = value;
    SetCrossover(p);
    PostOwner(UWM_VALUE_CHANGED, b);
    InvalidateOwner();
}

void CUIObjectChartCrossover::OnMouseWheel(CWnd*, UINT, UINT, LPARAM)
{
}

void CUIObjectChartCrossover::OnDragEnter(CWnd* window, UINT, const CPoint& point)
{
    POINT client = point;
    if (window != NULL && window->GetSafeHwnd() != NULL)
        ::ScreenToClient(window->GetSafeHwnd(), &client);
    m_nIndex = KnobUnder(client);
}

void CUIObjectChartCrossover::OnDrag(CWnd* window, UINT, const CPoint&)
{
    // The dragged band must be one the chart holds, the other one too in band pass.
    if (m_nIndex < 0 || static_cast<size_t>(m_nIndex) >= m_bands.size() || m_bandtype == ModeAllPass)
        return;
    const size_t b = static_cast<size_t>(m_nIndex);
    const POINT cursor = ClientCursor(window);
    const float px = static_cast<float>(cursor.x);
    CFilterChartCrossover* chart = BandChart(b);
    BandRecord& band = m_bands[b];
    if (m_bandtype != ModeBandPass) {
        const float f = ClampToBand(b, chart->XToFrequency(px));
        band.Freq = f;
        band.Gain = 0;
        chart->ExchangeBand(&band, TRUE);
        chart->SetFrequencyGain(f, 0);
        PlaceKnob(b, chart->FrequencyToX(f, NULL), chart->GainToY(0));
        chart->BuildResponse();
        CentreLabelOn(b);
        float hz = f, gain = 0, q = 0;
        band.Label->ExchangeValues(hz, gain, q, TRUE);
    } else {
        if (m_bands.size() < 2)
            return;
        const size_t o = 1 - b;
        CFilterChartCrossover* other = BandChart(o);
        const float y = chart->GainToY(0);
        RectF knob = band.Knob->GetPosition();
        const RectF otherKnob = m_bands[o].Knob->GetPosition();
        float x = px - knob.Width / 2;
        float f = chart->XToFrequency(px);
        // The markers never pass each other: "L" stays right of "H".
        if ((b == 0 && !(x > otherKnob.X)) || (b == 1 && !(x < otherKnob.X))) {
            knob = otherKnob;
            x = otherKnob.X;
            f = chart->XToFrequency(otherKnob.X + otherKnob.Width / 2);
        } else if (b == 0 && x + knob.Width / 2 > m_plot.X + m_plot.Width) {
            x = m_plot.X + m_plot.Width - knob.Width / 2;
            f = chart->XToFrequency(m_plot.X + m_plot.Width);
        } else if (b == 1 && x + knob.Width / 2 < m_plot.X) {
            x = m_plot.X - knob.Width / 2;
            f = chart->XToFrequency(m_plot.X);
        }
        f = ClampToBand(b, f);
        float otherHz = 0, otherGain = 0;
        other->GetFrequencyGain(otherHz, otherGain);
        chart->SetFrequencyGain(f, 0);
        other->SetFrequencyGain(otherHz, 0);
        chart->BuildResponse();
        other->BuildResponse();
        band.Knob->SetPosition(RectF(x, y - knob.Height / 2, knob.Width, knob.Height));
        RectF back = m_bands[o].Knob->GetPosition();
        back.Y = y - back.Height / 2;
        m_bands[o].Knob->SetPosition(back);
        CentreLabelOn(b);
        float hz = f, gain = 0, q = 0;
        band.Label->ExchangeValues(hz, gain, q, TRUE);
        float keptHz = 0, keptGain = 0, keptQ = 0;
        m_bands[o].Label->ExchangeValues(keptHz, keptGain, keptQ, FALSE);
        keptGain = 0;
        m_bands[o].Label->ExchangeValues(keptHz, keptGain, keptQ, TRUE);
    }
    PostOwner(UWM_VALUE_CHANGING, static_cast<int>(b));
    InvalidateOwner();
}

void CUIObjectChartCrossover::OnDragLeave(CWnd*, UINT, const CPoint&)
{
    if (m_nIndex >= 0)
        PostOwner(UWM_VALUE_CHANGED, m_nIndex);
    m_nIndex = -1;
    ::ClipCursor(NULL);
}

} // namespace UXK
