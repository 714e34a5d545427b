// The EQ canvases as windows: creation over the page's parent, painting,
// and the mouse messages handed to the chart with the points they carry.
#include "UICanvasEq.h"

#include <memory>

#include "Loggable.h"
#include "MainWindowViews.h"
#include "res/ViewPictureIds.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kCorner = 28;
} // namespace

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
    if (!m_background.LoadImage(IDR_JPG_CANVAS_BACKGROUND, L"JPG", NULL, 0))
        return -1;
    BITMAP header = {};
    m_background.GetObject(sizeof(header), &header);
    ModifyStyleEx(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(m_hWnd, 0, m_alpha, LWA_ALPHA);
    delete m_backgroundImage;
    m_backgroundImage = Bitmap::FromHBITMAP(static_cast<HBITMAP>(m_background.GetSafeHandle()), NULL);
    CWnd* host = HostWindow();
    if (host == nullptr)
        return -1;
    CRect r;
    host->GetClientRect(&r);
    HRGN region = ::CreateRoundRectRgn(0, 0, r.Width(), r.Height(), kCorner, kCorner);
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, r.left, r.top, r.Width(), r.Height(), SWP_SHOWWINDOW);
    if (::SetWindowRgn(m_hWnd, region, TRUE) == 0)
        ::DeleteObject(region);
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
    UINT asked = 0;
    if (m_eqChart != nullptr
        && ::GetRawInputData(hRawInput, RID_INPUT, NULL, &asked, sizeof(RAWINPUTHEADER)) == 0 && asked > 0) {
        std::unique_ptr<BYTE[]> buffer(new BYTE[asked]);
        UINT size = asked;
        const UINT read = ::GetRawInputData(hRawInput, RID_INPUT, buffer.get(), &size, sizeof(RAWINPUTHEADER));
        if (read != static_cast<UINT>(-1) && read >= sizeof(RAWINPUT)) {
            RAWINPUT input;
            memcpy(&input, buffer.get(), sizeof(input));
            const RawMouseEvent event = DecodeRawMouse(input, read, asked, nInputcode);
            const LPARAM at = CursorParam();
            // A raw move carries no button bit: only a real mouse message drags.
            switch (event.action) {
            case RawMouseMove: m_eqChart->OnMouseMove(this, WM_MOUSEMOVE, 0, at); break;
            case RawMouseLeftDown: m_eqChart->OnLButtonDown(this, WM_LBUTTONDOWN, 0, at); break;
            case RawMouseLeftUp: m_eqChart->OnLButtonUp(this, WM_LBUTTONUP, 0, at); break;
            default: break;
            }
        }
    }
    Default();
}

void CUICanvasEq::DrawCanvas(Graphics* graphics, int width, int height)
{
    const GraphicsState state = graphics->Save();
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetInterpolationMode(InterpolationModeDefault);
    SolidBrush black{Color(0xFF000000)};
    graphics->FillRectangle(&black, 0, 0, width, height);

    const bool focused = m_hWnd != NULL && ::GetFocus() == m_hWnd;
    HRGN outer = ::CreateRoundRectRgn(0, 0, width, height, kCorner, kCorner);
    HRGN inner = ::CreateRoundRectRgn(1, 2, width - 2, height - 3, kCorner, kCorner);
    if (::CombineRgn(outer, outer, inner, RGN_XOR) != NULLREGION) {
        Region ring(outer);
        SolidBrush brush{Color(focused ? 0xD03737EF : 0xD0EFEFEF)};
        graphics->FillRegion(&brush, &ring);
    }
    ::DeleteObject(outer);
    ::DeleteObject(inner);

    CString caption;
    if (m_hWnd != NULL)
        GetWindowText(caption);
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    FontFamily family(L"Arial");
    if (!caption.IsEmpty()) {
        Font font(&family, 36.0f, FontStyleRegular, UnitPixel);
        RectF box;
        graphics->MeasureString(caption, caption.GetLength(), &font, PointF(0, 0), &box);
        SolidBrush brush{Color(0xFF3737FF)};
        graphics->DrawString(caption, caption.GetLength(), &font,
                             PointF(static_cast<REAL>((width - 2) / 2) - box.Width / 2, 90.0f), &brush);
    }
    Font small(&family, 16.0f, FontStyleRegular, UnitPixel);
    SolidBrush white{Color(0xFFFFFFFF)};
    IMainWindowViews* views = GetMainWindowViews();
    const CString left = views->FormatPageCaption(m_device, m_kind.captionBlock, m_channel, m_side);
    if (!left.IsEmpty())
        graphics->DrawString(left, left.GetLength(), &small, PointF(8.0f, static_cast<REAL>(height - 24)), &white);
    const CString right = views->FormatPageDeviceId(m_device, m_channel, m_side);
    if (!right.IsEmpty()) {
        RectF box;
        graphics->MeasureString(right, right.GetLength(), &small, PointF(0, 0), &box);
        graphics->DrawString(right, right.GetLength(), &small,
                             PointF(static_cast<REAL>(width) - box.Width - 4.0f, static_cast<REAL>(height - 24)),
                             &white);
    }
    if (m_eqChart != nullptr)
        m_eqChart->Draw(graphics);
    graphics->Restore(state);
}

} // namespace UXK
