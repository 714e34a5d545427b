#include "UIObjectChartEq.h"
#include "GlyphText.h"

#include <cmath>
#include <cstdio>

#include "DSPFilters.h"
#include "EqComposite.h"
#include "TextTraceGdiplus.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonQfact.h"
#include "UIObjectButtonState.h"
#include "UIObjectChartEqAccess.h"
#include "UiFont.h"
#include "PathFigures.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const float kQStrip = 72.0f;
const ARGB kGridColor = 0xFF4B4B4B;
const ARGB kLineColor = 0xFFEBEBEB;
const ARGB kSelectedCurve = 0xFF5A5AFF;
// Half a knob and a pixel.
const float kKnobClearance = 16.0f;
} // namespace

CUIObjectChartEq::CUIObjectChartEq(const EqChartKind& kind, const RectF& rect, DrawShape shape, unsigned bandCount,
                                   CWnd* owner)
    : CUIObjectChartBase(rect, shape), m_pOwner(owner), m_pHost(nullptr), m_nBandCount(bandCount),
      m_nCurrentBand(0), m_nAllBypass(0), m_nAllFlat(0), m_savedGains(kBandTableRows, 0.0f), m_nChannel(0),
      m_nPlotWidth(0), m_kind(kind), m_rcFrame(), m_rcPlot(), m_ptOffset(), m_ptMargin(), m_fLevelStep(6.0f),
      m_fLevelDivisions(5.0f), m_fShiftX(0.0f), m_textColor(0xFF949494), m_fFontSize(12.0f),
      m_pLevelPath(new GraphicsPath(FillModeAlternate)), m_pFrequencyPath(new GraphicsPath(FillModeAlternate)),
      m_pBorderPath(new GraphicsPath(FillModeAlternate)), m_pRegistry(new FilterChartRegistry()),
      m_commandRunning(false), m_abandoned(false), m_nGridGeneration(0), m_nHeldLabel(-1), m_fLegendRight(-1.0f)
{
    m_strName = kind.objectName;
    // A table holds 17 rows: a chart never shows more bands than that.
    if (m_nBandCount > static_cast<unsigned>(kBandTableRows))
        m_nBandCount = kBandTableRows;
    m_nReserved1 = 0;
    m_nReserved2 = -1;
}

CUIObjectChartEq::~CUIObjectChartEq()
{
    ClearBands();
    delete m_pRegistry;
    delete m_pLevelPath;
    delete m_pFrequencyPath;
    delete m_pBorderPath;
}

void CUIObjectChartEq::Create(DrawShape, const RectF& rect, const PointF& offset, const PointF& margin,
                              float levelStep, float levelDivisions)
{
    m_nCurrentBand = 0;
    SetPosition(rect);
    m_rcFrame = rect;
    m_rcFrame.Height -= kQStrip;
    m_ptOffset = offset;
    m_ptMargin = margin;
    m_rcPlot = RectF(0, 0, m_rcFrame.Width - (margin.X + 15.0f), m_rcFrame.Height - (margin.Y + 30.0f));
    m_rcFrame.X += offset.X;
    m_rcFrame.Y += offset.Y;
    m_rcPlot.X = offset.X + margin.X;
    m_rcPlot.Y = offset.Y + margin.Y;
    m_fLevelStep = levelStep;
    m_fLevelDivisions = levelDivisions;
    m_fShiftX = 0.0f;
    m_textColor = 0xFF949494;
    m_fFontSize = 12.0f;
    m_fLegendRight = -1.0f;
    m_nHeldLabel = -1;
    m_nAllBypass = 0;
    m_nAllFlat = 0;
    std::fill(m_savedGains.begin(), m_savedGains.end(), 0.0f);
    m_nPlotWidth = m_rcPlot.Width > 0.0f ? static_cast<uint32_t>(m_rcPlot.Width) : 0u;
    BuildGrid();
    ClearBands();
    CreateClient();
}

std::vector<float> CUIObjectChartEq::LevelLines() const
{
    std::vector<float> lines;
    const float span = m_fLevelStep * m_fLevelDivisions;
    if (!(span > 0.0f) || !(m_rcPlot.Height > 0.0f))
        return lines;
    const float step = m_rcPlot.Height / span;
    const int count = static_cast<int>(std::lround(m_rcPlot.Height / step));
    for (int i = 0; i <= count; ++i)
        lines.push_back(m_rcPlot.Y + static_cast<float>(i) * step);
    return lines;
}

void CUIObjectChartEq::BuildGrid()
{
    ++m_nGridGeneration;
    m_gridLines.clear();
    m_pLevelPath->Reset();
    m_pFrequencyPath->Reset();
    m_pBorderPath->Reset();
    const float l = m_rcPlot.X, t = m_rcPlot.Y, r = m_rcPlot.X + m_rcPlot.Width, b = m_rcPlot.Y + m_rcPlot.Height;
    const PointF edges[4][2] = {{{l, t}, {l, b}}, {{l, b}, {r, b}}, {{r, b}, {r, t}}, {{r, t}, {l, t}}};
    for (const auto& edge : edges) {
        m_pBorderPath->StartFigure();
        m_pBorderPath->AddLine(edge[0], edge[1]);
    }
    for (float y : LevelLines()) {
        m_pLevelPath->StartFigure();
        m_pLevelPath->AddLine(PointF(l, y), PointF(r, y));
    }
    FrequencySegment axis[kFrequencySegments];
    for (int s = 0; s < kFrequencySegments; ++s)
        axis[s] = FrequencyAxisTable[s];
    LayoutFrequencyAxis(axis, m_nPlotWidth);
    for (int s = 0; s < kFrequencySegments; ++s) {
        const float x0 = axis[s].x0, x1 = axis[s].x1;
        for (int k = 1; k <= 10; ++k) {
            if (axis[s].widthPercent <= 0.0f)
                break;
            if (static_cast<float>(k) < axis[s].firstGridMultiple)
                continue;
            const float x = x0 + std::log10(static_cast<float>(k)) * (x1 - x0) + l - m_fShiftX;
            m_pFrequencyPath->StartFigure();
            m_pFrequencyPath->AddLine(PointF(x, t), PointF(x, b));
            m_gridLines.push_back(EqGridLine{s, k, x, t, x, b});
        }
    }
}

void CUIObjectChartEq::CreateClient()
{
    for (unsigned i = 0; i < m_nBandCount; ++i) {
        if (FindBand(static_cast<int>(i)) != nullptr)
            continue;
        BandRecord rec = m_kind.table[i];
        OrmixFilterChart* chart = nullptr;
        if (m_kind.graphic)
            chart = new CFilterChartGeq(m_pRegistry);
        else
            chart = new CFilterChartPEQ(m_pRegistry);
        chart->SetLayout(m_rcFrame, m_ptOffset, m_ptMargin, m_fLevelStep, m_fLevelDivisions);
        Dsp::Filter* filter = nullptr;
        Dsp::Filter* second = nullptr;
        CreateFilter(rec.Type, rec.Kind, &filter, &second);
        if (filter != nullptr) {
            const Dsp::Params defaults = filter->getDefaultParams();
            filter->setParams(defaults);
            if (second != nullptr)
                second->setParams(defaults);
            chart->SetFilter(filter);
        }
        chart->m_pSecondFilter = second;
        PointF p;
        WithEqChart(chart, m_kind.graphic, [&](auto& eq) {
            eq.ExchangeBand(&rec, TRUE);
            eq.ExchangeFilter(nullptr, TRUE);
            eq.ExchangeFilter(nullptr, FALSE);
            eq.ExchangePoint(p, FALSE);
        });

        const int index = static_cast<int>(i);
        SizeF knobSize(10, 10);
        CUIObjectButtonBand* knob = new CUIObjectButtonBand(index, p, knobSize, DrawShape::ButtonBand);
        RectF knobRect(p.X - 15, p.Y - 15, 30, 30);
        knob->Init(DrawShape::ButtonBand, knobRect);
        CString number;
        number.Format(L"%d", index + 1);
        knob->SetText(number);
        knob->SetFillColor(rec.Color);
        MakeGroup(knob);

        PointF labelAt(p.X, m_rcFrame.Y + (m_rcPlot.Y - m_rcFrame.Y) / 2.0f);
        SizeF labelSize(50, 50);
        CUIObjectButtonState* label = new CUIObjectButtonState(index, labelAt, labelSize, DrawShape::StatePeq);
        RectF labelRect(p.X - 25, m_rcFrame.Y + 2, 50, m_rcPlot.Y - m_rcFrame.Y - 4);
        label->Init(DrawShape::StatePeq, labelRect);
        label->SetFillColor(rec.Color);
        label->ExchangeValues(rec.Freq, rec.Gain, rec.Qfact, TRUE);

        SizeF barSize(m_rcPlot.Width, kQStrip);
        CUIObjectButtonQfact* bar = new CUIObjectButtonQfact(index, p, barSize, DrawShape::Button);
        RectF barRect(m_rcPlot.X, m_rcFrame.Y + m_rcFrame.Height, m_rcPlot.Width, kQStrip);
        bar->Init(DrawShape::Button, barRect);
        bar->m_ptCentre = p;
        bar->ExchangeValues(rec.Freq, rec.Gain, rec.Qfact, TRUE);

        rec.Index = index;
        rec.Chart = chart;
        rec.Knob = knob;
        rec.Label = label;
        rec.QBar = bar;
        m_bands.push_back(rec);
        chart->BuildResponse();
        SetBandBypass(index, rec.Bypass);
    }
    if (!m_bands.empty() && m_bands.front().Label != nullptr && m_bands.front().Knob != nullptr) {
        m_bands.front().Label->SetButtonState(1);
        m_bands.front().Knob->SetButtonState(1);
        m_nCurrentBand = 0;
    }
    LayOutLabels();
}

void CUIObjectChartEq::ClearBands()
{
    for (BandRecord& rec : m_bands) {
        if (rec.QBar != nullptr)
            rec.QBar->Release();
        if (rec.Label != nullptr)
            rec.Label->Release();
        if (rec.Knob != nullptr) {
            // The knob is also a child: the list must not keep a deleted object.
            for (auto it = m_children.begin(); it != m_children.end();) {
                if (*it == rec.Knob)
                    it = m_children.erase(it);
                else
                    ++it;
            }
            rec.Knob->Release();
        }
        if (rec.Chart != nullptr)
            rec.Chart->Destroy();
        rec.QBar = nullptr;
        rec.Label = nullptr;
        rec.Knob = nullptr;
        rec.Chart = nullptr;
    }
    m_bands.clear();
}

void CUIObjectChartEq::Release()
{
    ClearBands();
}

void CUIObjectChartEq::DrawDragImage(Graphics* graphics, POINT)
{
    if (graphics == nullptr)
        return;
    Pen pen(Color(0xFF000000), 2.0f);
    graphics->DrawRectangle(&pen, GetPosition());
}

bool CUIObjectChartEq::IsBandBypassed(int band) const
{
    if (!IsValidBand(band))
        return true;
    return m_bands[static_cast<size_t>(band)].Bypass != 0;
}

BandRecord* CUIObjectChartEq::FindBand(int band)
{
    for (BandRecord& rec : m_bands)
        if (rec.Index == band)
            return &rec;
    return nullptr;
}

void CUIObjectChartEq::SelectBand(int band, int previous)
{
    if (!IsValidBand(band) || !IsValidBand(previous))
        return;
    BandRecord& now = m_bands[static_cast<size_t>(band)];
    BandRecord& before = m_bands[static_cast<size_t>(previous)];
    if (now.Knob == nullptr || now.Label == nullptr || now.QBar == nullptr || before.Knob == nullptr
        || before.Label == nullptr || before.QBar == nullptr)
        return;
    before.Label->SetButtonState(0);
    before.Knob->SetButtonState(0);
    now.Label->SetButtonState(1);
    now.Knob->SetButtonState(1);
    m_nCurrentBand = band;
    if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr)
        m_pOwner->Invalidate(TRUE);
}

BOOL CUIObjectChartEq::HitTest(RectF& rect)
{
    RectF probe = rect;
    if (probe.Width < 0) {
        probe.X += probe.Width;
        probe.Width = -probe.Width;
    }
    if (probe.Height < 0) {
        probe.Y += probe.Height;
        probe.Height = -probe.Height;
    }
    for (CUIObject* child : m_children) {
        RectF r = probe;
        if (child != nullptr && child->HitTest(r))
            return TRUE;
    }
    return FALSE;
}

bool CUIObjectChartEq::Contains(const RectF& r, const PointF& p)
{
    return p.X >= r.X && p.X < r.X + r.Width && p.Y >= r.Y && p.Y < r.Y + r.Height;
}

bool CUIObjectChartEq::InLowerQuarter(const RectF& r, const PointF& p)
{
    return p.X >= r.X && p.X < r.X + r.Width && p.Y >= r.Y + r.Height * 3.0f / 4.0f && p.Y < r.Y + r.Height;
}

int CUIObjectChartEq::HitTest(PointF& point, int mode)
{
    if (mode == 0) {
        RectF probe(point.X - 1, point.Y - 1, 2, 2);
        return HitTest(probe) ? GetHandleCount() - 1 : -1;
    }
    for (const BandRecord& rec : m_bands) {
        if (rec.Knob == nullptr)
            continue;
        if (Contains(GetHandleRect(rec.Index), point)) {
            m_nCurrentBand = rec.Index;
            return rec.Index;
        }
    }
    return -1;
}

int CUIObjectChartEq::GetHandleCount()
{
    return static_cast<int>(m_nBandCount);
}

int CUIObjectChartEq::NormalizeHandle(const int& handle)
{
    return handle >= 0 && handle < static_cast<int>(m_nBandCount) ? handle : -1;
}

PointF CUIObjectChartEq::GetHandlePoint(int handle)
{
    const int band = NormalizeHandle(handle);
    BandRecord* rec = FindBand(band);
    if (band < 0 || rec == nullptr || rec->Knob == nullptr)
        return PointF(0, 0);
    const RectF r = rec->Knob->GetPosition();
    return PointF(r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f);
}

RectF CUIObjectChartEq::GetHandleRect(int handle)
{
    const int band = NormalizeHandle(handle);
    BandRecord* rec = FindBand(band);
    if (band < 0 || rec == nullptr || rec->Knob == nullptr)
        return RectF(0, 0, 0, 0);
    const RectF r = rec->Knob->GetPosition();
    return RectF(r.X + 1, r.Y + 1, r.Width - 2, r.Height - 2);
}

HCURSOR CUIObjectChartEq::GetHandleCursor(int handle)
{
    return NormalizeHandle(handle) >= 0 ? ::LoadCursorW(nullptr, IDC_ARROW) : nullptr;
}

void CUIObjectChartEq::MoveHandleTo(const int& handle, const PointF& delta)
{
    const int band = NormalizeHandle(handle);
    BandRecord* rec = FindBand(band);
    if (band < 0 || rec == nullptr || rec->Knob == nullptr || (delta.X == 0 && delta.Y == 0))
        return;
    RectF r = rec->Knob->GetPosition();
    r.X += delta.X;
    r.Y += delta.Y;
    rec->Knob->SetPosition(r);
}

std::vector<PointF> CUIObjectChartEq::CurvePoints(OrmixFilterChart* chart)
{
    std::vector<PointF> points;
    if (chart == nullptr || chart->GetPath() == nullptr)
        return points;
    GraphicsPath* path = chart->GetPath();
    const INT n = path->GetPointCount();
    if (n <= 0)
        return points;
    std::vector<PointF> raw(static_cast<size_t>(n));
    path->GetPathPoints(raw.data(), n);
    points.reserve(raw.size());
    // A point repeated where two line segments meet would be summed twice.
    for (const PointF& p : raw)
        if (points.empty() || points.back().X != p.X || points.back().Y != p.Y)
            points.push_back(p);
    return points;
}

std::vector<size_t> CUIObjectChartEq::DrawingOrder() const
{
    // The current band last, so that its curve and knob lie on top.
    std::vector<size_t> order;
    for (size_t i = 0; i < m_bands.size(); ++i)
        if (static_cast<int>(i) != m_nCurrentBand)
            order.push_back(i);
    if (IsValidBand(m_nCurrentBand))
        order.push_back(static_cast<size_t>(m_nCurrentBand));
    return order;
}

void CUIObjectChartEq::BuildComposite()
{
    m_composite.clear();
    m_composite.reserve(m_nPlotWidth + 3);
    const CompositeFrame frame{ZeroLineY(), m_rcPlot.X, m_rcPlot.X + m_rcPlot.Width};
    const std::vector<size_t> order = DrawingOrder();
    for (size_t i : order) {
        const BandRecord& rec = m_bands[i];
        if (rec.Chart == nullptr || rec.Bypass != 0)
            continue;
        MergeCompositeBand(m_composite, CurvePoints(rec.Chart), frame);
    }
}

void CUIObjectChartEq::DrawGrid(Graphics* graphics)
{
    Pen grid(Color(kGridColor), 1.2f);
    StrokeFigures(*graphics, grid, *m_pLevelPath);
    StrokeFigures(*graphics, grid, *m_pFrequencyPath);
    Pen border(Color(kLineColor), 1.0f);
    StrokeFigures(*graphics, border, *m_pBorderPath);

    const FontFamily& family = FontFamilyNamed(L"Arial");
    Font font(&family, m_fFontSize, FontStyleRegular, UnitPixel);
    SolidBrush brush{Color(m_textColor)};
    graphics->SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    auto text = [&](const CString& s, float x, float y) {
        DrawViewString(*graphics, s, s.GetLength(), &font, PointF(x, y), &brush);
    };

    const std::vector<float> lines = LevelLines();
    const int count = static_cast<int>(lines.size()) - 1;
    const int divisions = static_cast<int>(m_fLevelDivisions);
    const float step = count > 0 ? m_rcPlot.Height / (m_fLevelStep * m_fLevelDivisions) : 0.0f;
    for (int i = 0; i <= count && divisions > 0; ++i) {
        if (i % divisions != 0)
            continue;
        const int value =
            static_cast<int>(static_cast<float>(count) / 2.0f - 5.0f * static_cast<float>(i) / m_fLevelDivisions);
        CString s;
        if (value == 0)
            s.Format(L"%ddB", value);
        else
            s.Format(L"%+0d", value);
        // Ending clear of a knob on the plot's left edge (a band at 10 Hz),
        // which covered the scale where it started 25 px left of the plot.
        StringFormat rightAligned;
        rightAligned.SetAlignment(StringAlignmentFar);
        const RectF at(m_rcPlot.X - kKnobClearance, m_rcPlot.Y + static_cast<float>(i) * step - step / 2.0f, 0, 0);
        DrawViewString(*graphics, s, s.GetLength(), &font, at, &rightAligned, &brush);
    }

    for (const EqGridLine& line : m_gridLines) {
        CString s;
        if (line.multiple == 10) {
            const int high = static_cast<int>(FrequencyAxisTable[line.segment].high);
            if (high < 1000)
                s.Format(L"%d", high);
            else
                s.Format(L"%dk", high / 1000);
        } else if (line.segment == 0 && (line.multiple == 1 || line.multiple == 2 || line.multiple == 5)) {
            s.Format(L"%d", line.multiple * 10);
        } else if (line.segment == 1 && (line.multiple == 2 || line.multiple == 5)) {
            s.Format(L"%d", line.multiple * 100);
        } else if (line.segment == 2 && (line.multiple == 2 || line.multiple == 5)) {
            s.Format(L"%dk", line.multiple);
        }
        if (!s.IsEmpty())
            text(s, line.x2 - 10, line.y2 + 5);
    }

    const wchar_t* titles[3] = {L"Freq (Hz)", L"Gain (dB)", L"Qfact"};
    for (int i = 0; i < 3; ++i) {
        RectF box;
        graphics->MeasureString(titles[i], -1, &font, PointF(0, 0), &box);
        text(titles[i], m_rcPlot.X, static_cast<float>(i) * box.Height + 4.0f + 4.0f * static_cast<float>(i));
    }
}

void CUIObjectChartEq::Draw(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    DrawBack(graphics);
    DrawFront(graphics);
}

void CUIObjectChartEq::DrawBand(Graphics* graphics, BandRecord& rec)
{
    if (rec.Chart != nullptr) {
        graphics->SetClip(CurveClip());
        if (rec.Bypass != 0) {
            const float y0 = ZeroLineY();
            Pen flat(Color(kLineColor), 1.0f);
            graphics->DrawLine(&flat, PointF(m_rcPlot.X, y0), PointF(m_rcPlot.X + m_rcPlot.Width, y0));
        } else if (rec.Knob != nullptr && rec.Knob->GetButtonState() == 1) {
            rec.Chart->DrawColored(*graphics, kSelectedCurve);
        } else {
            rec.Chart->Draw(*graphics);
        }
        graphics->ResetClip();
    }
    graphics->SetClip(m_rcFrame);
    if (rec.Label != nullptr)
        rec.Label->Draw(graphics);
    graphics->ResetClip();
}

RectF CUIObjectChartEq::CurveClip() const
{
    return RectF(m_rcFrame.X, m_rcPlot.Y + 1, m_rcFrame.Width, m_rcPlot.Height - 2);
}

bool CUIObjectChartEq::ClearOfBand(const RectF& area, const BandRecord& rec) const
{
    if (rec.Chart != nullptr && CurveClip().IntersectsWith(area))
        return false;
    if (rec.Label != nullptr) {
        // The label's text may stand out of its rectangle by a line at most.
        const RectF label = rec.Label->GetPosition();
        if (area.Y < label.Y + label.Height + 20.0f && area.Y + area.Height > label.Y - 20.0f)
            return false;
    }
    return true;
}

CUIObjectChartEq::BoxLayer CUIObjectChartEq::WhereBoxGoes(const std::vector<size_t>& order) const
{
    // Every band's bar fills the same strip with an opaque box, so only the
    // bar drawn last (the current band's) can be seen. Its box is drawn after
    // every band's curve and label; it goes with the layer of the bands not
    // being edited when nothing the front layer draws before it reaches it,
    // and with the grid when no band's curve or label does.
    if (order.empty())
        return BoxInFront;
    const BandRecord& last = m_bands[order.back()];
    if (m_kind.graphic || last.QBar == nullptr || last.QBar->GetButtonState() != 0)
        return BoxInFront;
    const RectF box = last.QBar->OuterRect();
    if (!ClearOfBand(box, last))
        return BoxInFront;
    for (size_t k = 0; k + 1 < order.size(); ++k)
        if (!ClearOfBand(box, m_bands[order[k]]))
            return BoxWithBands;
    return BoxWithGrid;
}

void CUIObjectChartEq::DrawBack(Graphics* graphics)
{
    DrawBase(graphics);
    DrawBands(graphics);
}

void CUIObjectChartEq::DrawBase(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    DrawGrid(graphics);
    const std::vector<size_t> order = DrawingOrder();
    if (WhereBoxGoes(order) == BoxWithGrid)
        m_bands[order.back()].QBar->DrawBox(graphics);
}

void CUIObjectChartEq::DrawBands(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    const std::vector<size_t> order = DrawingOrder();
    for (size_t k = 0; k + 1 < order.size(); ++k)
        DrawBand(graphics, m_bands[order[k]]);
    if (WhereBoxGoes(order) == BoxWithBands)
        m_bands[order.back()].QBar->DrawBox(graphics);
}

void CUIObjectChartEq::DrawFront(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    const std::vector<size_t> order = DrawingOrder();
    if (!order.empty()) {
        BandRecord& last = m_bands[order.back()];
        const bool boxDrawn = WhereBoxGoes(order) != BoxInFront;
        DrawBand(graphics, last);
        if (!m_kind.graphic && last.QBar != nullptr) {
            if (boxDrawn)
                last.QBar->DrawBell(graphics);
            else
                last.QBar->Draw(graphics);
        }
    }

    BuildComposite();
    const RectF clip(m_rcPlot.X, m_rcPlot.Y, m_rcPlot.Width, m_rcPlot.Height - 1);
    if (m_composite.size() >= 2) {
        std::vector<BYTE> types(m_composite.size(), PathPointTypeLine);
        types[0] = PathPointTypeStart;
        GraphicsPath path(m_composite.data(), types.data(), static_cast<INT>(m_composite.size()));
        Pen pen(Color(kLineColor), 1.0f);
        graphics->SetClip(clip);
        graphics->DrawPath(&pen, &path);
        graphics->ResetClip();
    }
    graphics->SetClip(clip);
    for (size_t k = 0; k < order.size(); ++k) {
        CUIObjectButtonBand* knob = m_bands[order[k]].Knob;
        if (knob == nullptr)
            continue;
        bool covered = false;
        for (size_t later = k + 1; later < order.size() && !covered; ++later)
            covered = m_bands[order[later]].Knob != nullptr && knob->IsNumberCoveredBy(*m_bands[order[later]].Knob);
        knob->ShowNumber(!covered);
        knob->Draw(graphics);
        knob->ShowNumber(true);
    }
    graphics->ResetClip();
}

void CUIObjectChartEq::AddBandLook(DrawKey& key, BandRecord& rec) const
{
    key.Add(rec.Index).Add(rec.Chart != nullptr).Add(rec.Label != nullptr);
    if (rec.Chart != nullptr) {
        key.Add(static_cast<int>(rec.Bypass));
        key.Add(rec.Knob != nullptr && rec.Knob->GetButtonState() == 1);
        const BandRecord& drawn = m_kind.graphic ? rec.Chart->m_geqBand : rec.Chart->m_peqBand;
        key.Add(drawn.Gain).Add(rec.Chart->GetPlotRect()).Add(rec.Chart->GetPath());
    }
    if (rec.Label != nullptr)
        rec.Label->AddLook(key);
}

uint64_t CUIObjectChartEq::BaseKey()
{
    DrawKey key;
    key.Add(m_kind.graphic).Add(GetPosition()).Add(m_rcFrame).Add(m_rcPlot).Add(m_fLevelStep);
    key.Add(m_fLevelDivisions).Add(m_textColor).Add(m_fFontSize).Add(m_nGridGeneration);
    for (int s = 0; s < kFrequencySegments; ++s)
        key.Add(FrequencyAxisTable[s].high);
    const std::vector<size_t> order = DrawingOrder();
    const BoxLayer box = WhereBoxGoes(order);
    key.Add(box == BoxWithGrid);
    if (box == BoxWithGrid)
        key.Add(m_bands[order.back()].QBar->GetPosition());
    return key.Value();
}

uint64_t CUIObjectChartEq::BandsKey()
{
    DrawKey key;
    const std::vector<size_t> order = DrawingOrder();
    key.Add(static_cast<unsigned>(order.size()));
    for (size_t k = 0; k + 1 < order.size(); ++k)
        AddBandLook(key, m_bands[order[k]]);
    if (!order.empty()) {
        const BandRecord& last = m_bands[order.back()];
        key.Add(last.Index);
        const BoxLayer box = WhereBoxGoes(order);
        key.Add(static_cast<int>(box));
        if (box == BoxWithBands)
            key.Add(last.QBar->GetPosition());
    }
    return key.Value();
}

} // namespace UXK
