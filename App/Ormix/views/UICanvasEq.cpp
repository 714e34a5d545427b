// The EQ canvases as windows: creation over the page's parent, painting,
// and the mouse messages handed to the chart with the points they carry.
#include "UICanvasEq.h"

#include "Loggable.h"
#include "MainWindowViews.h"
#include "PageCanvasFrame.h"
#include "ReadableColour.h"
#include "ShownValue.h"
#include "res/ViewPictureIds.h"

using namespace Gdiplus;

namespace UXK {

BEGIN_MESSAGE_MAP(CUICanvasEq, CUIBlockCanvas)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_INPUT()
    ON_WM_NCDESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CUICanvasEq::CUICanvasEq(const EqCanvasKind& kind)
    : m_kind(kind), m_eqChart(nullptr), m_nBandCount(static_cast<int>(kind.bandCount)), m_nCurrentBand(0),
      m_nPendingPage(-1), m_nPendingButton(-1)
{
}

CUICanvasEq::~CUICanvasEq()
{
    if (m_eqChart != nullptr)
        m_eqChart->Abandon();
    m_eqChart = nullptr;
}

void CUICanvasEq::BandParam(int band, float& value, int which, BOOL set)
{
    if (m_eqChart != nullptr)
        m_eqChart->BandParam(band, value, which, set);
}

bool CUICanvasEq::GetShownValue(int part, int item, float& value)
{
    if (m_eqChart == nullptr || item < 0 || static_cast<size_t>(item) >= m_eqChart->Bands().size())
        return false;
    const BandRecord& band = m_eqChart->Bands()[static_cast<size_t>(item)];
    switch (part) {
    case SHOWN_FREQ: value = band.Freq; return true;
    case SHOWN_Q: value = band.Qfact; return true;
    case SHOWN_BOOST: value = band.Gain; return true;
    case SHOWN_BYPASS: value = band.Bypass; return true;
    default: return false;
    }
}

void CUICanvasEq::SetPendingMarkers(int page, int button)
{
    m_nPendingPage = page;
    m_nPendingButton = button;
}

CWnd* CUICanvasEq::HostWindow()
{
    // The page's parent; a canvas placed straight on a top-level window takes that window.
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return nullptr;
    CWnd* grandparent = parent->GetParent();
    return grandparent != nullptr ? grandparent : parent;
}

int CUICanvasEq::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUICanvas::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The EQ canvas paints no picture: one GDI+ cannot take does not stop it.
    if (!LoadCanvasBackground(*this, m_background, m_backgroundImage, IDR_JPG_CANVAS_BACKGROUND, m_alpha)
        && m_background.GetSafeHandle() == NULL)
        return -1;
    if (HostWindow() == nullptr)
        return -1;
    const CRect r = ShapeOverPageParent(this);
    const RectF chartRect(static_cast<REAL>(r.left), static_cast<REAL>(r.top), static_cast<REAL>(r.Width() - 12),
                          static_cast<REAL>(r.Height()) - m_kind.bottomInset);
    m_eqChart = CreateEqChart(chartRect);
    m_eqChart->m_pHost = this;
    m_eqChart->Create(DrawShape::ChartPEQ, chartRect, PointF(0, 0), PointF(40, 80), 6.0f, 5.0f);
    m_eqChart->SetShapeName(m_kind.chartName);
    CLoggable::AddLogLine(5, 0, m_kind.createLog);
    return 0;
}

void CUICanvasEq::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
}

void CUICanvasEq::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    CLoggable::AddLogLine(2, 0, FocusLogText(), static_cast<unsigned>(reinterpret_cast<UINT_PTR>(this)));
}

void CUICanvasEq::OnNcDestroy()
{
    if (m_eqChart != nullptr)
        m_eqChart->Abandon();
    m_eqChart = nullptr;
    CUICanvas::OnNcDestroy();
}

void CUICanvasEq::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_rawGate.NotePress();
    if (m_eqChart != nullptr)
        m_eqChart->OnLButtonDown(this, WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    Default();
}

void CUICanvasEq::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_eqChart != nullptr)
        m_eqChart->OnLButtonUp(this, WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
    Default();
}

void CUICanvasEq::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_eqChart != nullptr)
        m_eqChart->OnLButtonDblClk(this, WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
    Default();
}

void CUICanvasEq::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_eqChart != nullptr)
        m_eqChart->OnMouseMove(this, WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    Default();
}

BOOL CUICanvasEq::OnMouseWheel(UINT, short zDelta, CPoint point)
{
    if (m_eqChart != nullptr)
        m_eqChart->OnMouseWheel(this, WM_MOUSEWHEEL, static_cast<UINT>(static_cast<int>(zDelta)),
                                MAKELPARAM(point.x, point.y));
    Default();
    return TRUE;
}

void CUICanvasEq::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_eqChart != nullptr)
        m_eqChart->OnRButtonDown(this, WM_RBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    Default();
}

void CUICanvasEq::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_eqChart != nullptr)
        m_eqChart->OnKeyDown(this, WM_KEYDOWN, nFlags, MAKELPARAM(nChar, nRepCnt));
    Default();
}

void CUICanvasEq::OnRawInput(UINT nInputcode, HRAWINPUT hRawInput)
{
    if (m_eqChart != nullptr) {
        RawMouseEvent event = ReadRawMouse(hRawInput, nInputcode);
        if (!m_rawGate.Admits(m_hWnd, event.action))
            event.action = RawMouseNone;
        const LPARAM at = CursorParam();
        // A raw move carries no button bit: only a real mouse message drags.
        switch (event.action) {
        case RawMouseMove: m_eqChart->OnMouseMove(this, WM_MOUSEMOVE, 0, at); break;
        case RawMouseLeftDown: m_eqChart->OnLButtonDown(this, WM_LBUTTONDOWN, 0, at); break;
        case RawMouseLeftUp: m_eqChart->OnLButtonUp(this, WM_LBUTTONUP, 0, at); break;
        default: break;
        }
    }
    Default();
}

void CUICanvasEq::DrawCanvas(Graphics* graphics, int width, int height)
{
    const GraphicsState state = graphics->Save();
    DrawCanvasBase(graphics, width, height, true);
    if (m_eqChart != nullptr) {
        m_eqChart->DrawBands(graphics);
        m_eqChart->DrawFront(graphics);
    }
    graphics->Restore(state);
}

void CUICanvasEq::DrawCanvasBase(Graphics* graphics, int width, int height, bool fill)
{
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetInterpolationMode(InterpolationModeDefault);
    if (fill) {
        SolidBrush black{Color(kLayerBackground)};
        graphics->FillRectangle(&black, 0, 0, width, height);
    }
    DrawFocusRing(graphics, CRect(0, 0, width, height), HasFocus());
    CString caption;
    if (m_hWnd != NULL)
        GetWindowText(caption);
    // The caption is measured with the hint it is drawn with.
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    DrawCaption(graphics, caption, 36.0f, ReadableColour(0xFF3737FF, kLayerBackground, kTitleContrast),
                static_cast<REAL>((width - 2) / 2), 90.0f);
    IMainWindowViews* views = GetMainWindowViews();
    DrawDeviceTexts(graphics, views->FormatPageCaption(m_device, m_kind.captionBlock, m_channel, m_side),
                    views->FormatPageDeviceId(m_device, m_channel, m_side), CRect(0, 0, width, height));
    if (m_eqChart != nullptr)
        m_eqChart->DrawBase(graphics);
}

bool CUICanvasEq::HasFocus() const
{
    return m_hWnd != NULL && ::GetFocus() == m_hWnd;
}

uint64_t CUICanvasEq::CanvasBaseKey(int width, int height)
{
    DrawKey key;
    key.Add(width).Add(height).Add(HasFocus());
    CString caption;
    if (m_hWnd != NULL)
        GetWindowText(caption);
    IMainWindowViews* views = GetMainWindowViews();
    key.Add(caption).Add(views->FormatPageCaption(m_device, m_kind.captionBlock, m_channel, m_side));
    key.Add(views->FormatPageDeviceId(m_device, m_channel, m_side));
    key.Add(m_eqChart != nullptr ? m_eqChart->BaseKey() : 0u);
    return key.Value();
}

std::vector<CanvasPicture::Layer> CUICanvasEq::KeptLayers(int width, int height)
{
    std::vector<CanvasPicture::Layer> kept;
    kept.push_back({CanvasBaseKey(width, height),
                    [this, width, height](Graphics* g) { DrawCanvasBase(g, width, height, false); }});
    kept.push_back({m_eqChart != nullptr ? m_eqChart->BandsKey() : 0u, [this](Graphics* g) {
                        if (m_eqChart != nullptr)
                            m_eqChart->DrawBands(g);
                    }});
    return kept;
}

void CUICanvasEq::DrawFrontLayer(Graphics* graphics)
{
    if (m_eqChart != nullptr)
        m_eqChart->DrawFront(graphics);
}

} // namespace UXK
