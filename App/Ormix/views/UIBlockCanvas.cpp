#include "UIBlockCanvas.h"

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceMessages.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "PageCanvasFrame.h"
#include "ShownValue.h"
#include "ViewMessages.h"
#include "res/ViewPictureIds.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kCorner = 28;
} // namespace

BEGIN_MESSAGE_MAP(CUIBlockCanvas, CUICanvas)
    ON_WM_CREATE()
    ON_WM_PAINT()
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
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CUIBlockCanvas::CUIBlockCanvas()
    : m_backgroundImage(NULL), m_alpha(255), m_chart(NULL), m_modelText(L"XE7699"), m_channel(0), m_side(0)
{
    m_device.Instance = -1;
}

CUIBlockCanvas::~CUIBlockCanvas()
{
    m_members.clear();
    delete m_backgroundImage;
    m_backgroundImage = NULL;
}

void CUIBlockCanvas::SetModelName(const char* family)
{
    if (family == NULL)
        return;
    wchar_t text[64] = {};
    if (AnsiToWide(text, family, 64, CP_THREAD_ACP) != NULL)
        m_modelText = text;
}

void CUIBlockCanvas::SetGroupMembers(const std::vector<CUIObjectButtonDevice*>& members)
{
    m_members.clear();
    m_members.assign(members.begin(), members.end());
}

CDeviceInstanceEx CUIBlockCanvas::FindDevice(int instance)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL) {
        CDeviceInstanceEx none;
        none.Instance = -1;
        return none;
    }
    return agent->FindDeviceInstance(instance);
}

bool CUIBlockCanvas::IsPageReload(WPARAM wParam, LPARAM lParam)
{
    // The last page a read-all of the device's family asks for (on the 4-in/4-out
    // and 2-in/4-out processors channel byte 3, page 12) only: single-parameter
    // replies of the canvas's own block do not reload it.
    const DWORD packed = static_cast<DWORD>(lParam);
    if (static_cast<int>(wParam) == -1 || (packed & 0xFF) != 0xF0)
        return false;
    const CDeviceInstanceEx device = FindDevice(static_cast<int>(wParam));
    return IsLastReadAllPage(device.DeviceName, static_cast<int>((packed >> 8) & 0xFF), static_cast<int>((packed >> 24) & 0xFF));
}

CUIObjectChartMeter* CUIBlockCanvas::LayOut(CUIObjectChartMeter* chart, RectF& rect)
{
    PointF offset(0, 40);
    SizeF labelSize(42, 45);
    chart->SetLayout(DrawShape::Symbol, rect, offset, labelSize, 12, 5);
    return chart;
}

void CUIBlockCanvas::ShapeWindow()
{
    if (m_backgroundImage == NULL)
        return;
    const int w = static_cast<int>(m_backgroundImage->GetWidth());
    const int h = static_cast<int>(m_backgroundImage->GetHeight());
    HRGN region = ::CreateRoundRectRgn(0, 0, w, h, kCorner, kCorner);
    // A client rectangle starts at (0, 0): the canvas sits at its parent's top-left corner.
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, w, h, SWP_SHOWWINDOW);
    if (::SetWindowRgn(m_hWnd, region, TRUE) == 0)
        ::DeleteObject(region);
}

bool CUIBlockCanvas::CreateFrame(LPCREATESTRUCT lpCreateStruct, UINT picture)
{
    return CUICanvas::OnCreate(lpCreateStruct) != -1
           && LoadCanvasBackground(*this, m_background, m_backgroundImage, picture, m_alpha);
}

int CUIBlockCanvas::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CreateFrame(lpCreateStruct, IDR_JPG_CANVAS_BACKGROUND))
        return -1;
    ShapeWindow();
    RectF rect(0, 0, static_cast<REAL>(m_backgroundImage->GetWidth()),
               static_cast<REAL>(m_backgroundImage->GetHeight()) - 32);
    m_chart = CreateChart(rect);
    if (m_chart != NULL) {
        CString caption;
        GetWindowText(caption);
        m_chart->SetShapeName(caption);
    }
    // A page built behind a focused canvas leaves it the raw-input target.
    if (!FocusHoldsRawInput(m_hWnd))
        RegisterRawInput(m_hWnd);
    CLoggable::AddLogLine(1, 0, CreateLogText());
    return 0;
}

void CUIBlockCanvas::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    const int w = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetWidth()) : 640;
    const int h = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetHeight()) : 640;
    if (cx != w || cy != h)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, w, h, SWP_NOZORDER | SWP_NOMOVE);
    if (m_chart == NULL || m_backgroundImage == NULL)
        return;
    m_chart->SetPosition(RectF(0, 0, static_cast<REAL>(w), static_cast<REAL>(h)));
    ShapeWindow();
    m_chart->BuildGrid();
}

BOOL CUIBlockCanvas::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CUIBlockCanvas::OnPaint()
{
    if (!PaintsInLayers()) {
        PaintDoubleBuffered(this, [this](Graphics* graphics, int w, int h) { DrawCanvas(graphics, w, h); });
        return;
    }
    CRect client;
    GetClientRect(&client);
    m_picture.Paint(this, kLayerBackground, KeptLayers(client.Width(), client.Height()),
                    [this](Graphics* g) { DrawFrontLayer(g); });
}

void CUIBlockCanvas::RenderPicture(ARGB* pixels, int width, int height)
{
    m_picture.Render(pixels, width, height, kLayerBackground, KeptLayers(width, height),
                     [this](Graphics* g) { DrawFrontLayer(g); });
}

void CUIBlockCanvas::DrawCanvas(Graphics* graphics, int, int)
{
    if (IsLevelStyle()) {
        graphics->SetCompositingQuality(CompositingQualityDefault);
        graphics->SetInterpolationMode(InterpolationModeDefault);
        graphics->SetSmoothingMode(SmoothingModeHighQuality);
    }
    const GraphicsState state = graphics->Save();
    CRect client;
    GetClientRect(&client);
    const int w = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetWidth()) : client.Width();
    const int h = m_backgroundImage != NULL ? static_cast<int>(m_backgroundImage->GetHeight()) : client.Height();
    if (m_backgroundImage != NULL) {
        ImageAttributes identity;
        graphics->DrawImage(m_backgroundImage, Rect(client.left, client.top + 2, w, h), 0, 0, w, h, UnitPixel,
                            &identity);
    }
    const bool focused = ::GetFocus() == m_hWnd;
    DrawFocusRing(graphics, CRect(client.left, client.top, client.left + w, client.top + h),
                  CRect(1, 2, client.Width() - 2, client.Height() - 3), focused);
    CString caption;
    GetWindowText(caption);
    DrawCaption(graphics, caption, 14.0f, focused ? 0xFF3296E1 : 0xFFFFFFFF,
                static_cast<float>(client.left + (w - 2) / 2), static_cast<float>(client.top + 8));
    if (m_chart != NULL)
        m_chart->Draw(graphics);
    graphics->Restore(state);
}

LPARAM CUIBlockCanvas::CursorParam()
{
    POINT p = {0, 0};
    ::GetCursorPos(&p);
    ::ScreenToClient(m_hWnd, &p);
    return MAKELPARAM(static_cast<short>(p.x), static_cast<short>(p.y));
}

void CUIBlockCanvas::OnLButtonDown(UINT nFlags, CPoint)
{
    if (::GetFocus() != m_hWnd)
        SetFocus();
    m_rawGate.NotePress();
    if (m_chart != NULL)
        m_chart->OnLButtonDown(this, WM_LBUTTONDOWN, nFlags, CursorParam());
    Default();
}

void CUIBlockCanvas::OnLButtonUp(UINT nFlags, CPoint)
{
    if (m_chart != NULL)
        m_chart->OnLButtonUp(this, WM_LBUTTONUP, nFlags, CursorParam());
    Default();
}

void CUIBlockCanvas::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_chart != NULL)
        m_chart->OnLButtonDblClk(this, WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
    Default();
}

void CUIBlockCanvas::OnMouseMove(UINT nFlags, CPoint)
{
    if (m_chart != NULL && !IsMouseMoveBlocked())
        m_chart->OnMouseMove(this, WM_MOUSEMOVE, nFlags, CursorParam());
    Default();
}

BOOL CUIBlockCanvas::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_chart != NULL)
        m_chart->OnMouseWheel(this, WM_MOUSEWHEEL, static_cast<UINT>(static_cast<int>(zDelta)), CursorParam());
    Default();
    return TRUE;
}

void CUIBlockCanvas::OnRButtonDown(UINT nFlags, CPoint)
{
    if (m_chart != NULL)
        m_chart->OnRButtonDown(this, WM_RBUTTONDOWN, nFlags, CursorParam());
    Default();
}

void CUIBlockCanvas::OnKeyDown(UINT, UINT, UINT)
{
}

void CUIBlockCanvas::OnRawInput(UINT nInputcode, HRAWINPUT hRawInput)
{
    const RawMouseEvent event = ReadRawMouse(hRawInput, nInputcode);
    if (m_chart != NULL && event.action != RawMouseNone && m_rawGate.Admits(m_hWnd, event.action)) {
        const LPARAM at = CursorParam();
        switch (event.action) {
        case RawMouseMove:
            if (!IsMouseMoveBlocked())
                m_chart->OnMouseMove(this, WM_MOUSEMOVE, event.flags, at);
            break;
        case RawMouseLeftDown: m_chart->OnLButtonDown(this, WM_LBUTTONDOWN, event.flags, at); break;
        case RawMouseLeftUp: m_chart->OnLButtonUp(this, WM_LBUTTONUP, event.flags, at); break;
        case RawMouseRightDown: m_chart->OnRButtonDown(this, WM_RBUTTONDOWN, event.flags, at); break;
        default: break;
        }
    }
    Default();
}

void CUIBlockCanvas::OnNcDestroy()
{
    if (m_chart != NULL)
        m_chart->Release();
    m_chart = NULL;
    CUICanvas::OnNcDestroy();
}

void CUIBlockCanvas::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    CWnd* parent = GetParent();
    if (IsLevelStyle() && parent != NULL) {
        CRect strip;
        parent->GetClientRect(&strip);
        strip.left += 10;
        strip.top = strip.bottom - 56;
        parent->InvalidateRect(&strip, TRUE);
    }
    Invalidate(TRUE);
    // Raw input goes to the window registered last: the focused canvas gets
    // it, also while the cursor is outside it.
    StartFocusThread(m_hWnd);
    ::Sleep(10);
    CLoggable::AddLogLine(2, 0, FocusLogText(), static_cast<unsigned>(reinterpret_cast<UINT_PTR>(this)));
}

void CUIBlockCanvas::InvalidateObject(CUIObject* object)
{
    InvalidatePageObject(*this, object);
}

void CUIBlockCanvas::MoveTo(const int& handle, CPoint& from, CPoint& to, int)
{
    MoveSelection(*this, handle, from, to);
}

BOOL CUIBlockCanvas::OnCloseMessage()
{
    return FALSE;
}

bool CUIBlockCanvas::GetShownValue(int part, int, float& value)
{
    if (part != SHOWN_VALUE || m_chart == NULL)
        return false;
    value = m_chart->GetShownValue();
    return true;
}

LRESULT CUIBlockCanvas::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UWM_SHOWN_VALUE) {
        float value = 0.0f;
        return GetShownValue(ShownPartOf(wParam), ShownItemOf(wParam), value) ? ShownNumber(value) : 0;
    }
    return CUICanvas::WindowProc(message, wParam, lParam);
}

BOOL CUIBlockCanvas::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == m_hWnd) {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
            return TRUE;
        if (pMsg->message == WM_CLOSE)
            return OnCloseMessage();
    }
    return CWnd::PreTranslateMessage(pMsg);
}

} // namespace UXK
