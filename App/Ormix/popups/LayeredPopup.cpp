#include "LayeredPopup.h"

#include <algorithm>
#include <memory>

#include "ModalRun.h"
#include "TextTraceGdiplus.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace
{
void AddRoundRect(GraphicsPath& path, REAL left, REAL top, REAL right, REAL bottom, REAL corner)
{
    const REAL d = corner;
    path.AddArc(left, top, d, d, 180, 90);
    path.AddArc(right - d, top, d, d, 270, 90);
    path.AddArc(right - d, bottom - d, d, d, 0, 90);
    path.AddArc(left, bottom - d, d, d, 90, 90);
    path.CloseFigure();
}
}  // namespace

BEGIN_MESSAGE_MAP(CLayeredPopup, CDialogEx)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CLayeredPopup::CLayeredPopup(UINT templateId, CWnd* parent, BYTE alpha)
    : CDialogEx(templateId, parent), m_nAlpha(alpha), m_nBusy(0), m_bDeletePending(false), m_nCloseMessage(0),
      m_nCloseParam(0)
{
    m_nDragState = DragPressed;
}

CLayeredPopup::~CLayeredPopup() = default;

Color CLayeredPopup::Accent()
{
    return Color(0xD0, 0x48, 0x76, 0xFF);
}

Color CLayeredPopup::TextAccent()
{
    return Color(0xFF, 0x7C, 0x9C, 0xFF);
}

INT_PTR CLayeredPopup::DoModal()
{
    return RunModalWithoutRawMouse([this] { return CDialogEx::DoModal(); });
}

void CLayeredPopup::SetUpLayered(int width, int height, bool show, int corner)
{
    ModifyStyleEx(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(m_hWnd, 0, m_nAlpha, LWA_ALPHA);
    SetWindowPos(&CWnd::wndNoTopMost, 0, 0, width, height, SWP_NOMOVE | (show ? SWP_SHOWWINDOW : 0));
    // A rounded region leaves out its right and bottom edge: one more on each
    // side keeps the last column and row, where the frame's outline is drawn.
    ::SetWindowRgn(m_hWnd, ::CreateRoundRectRgn(0, 0, width + 1, height + 1, corner, corner), TRUE);
}

HWND CLayeredPopup::OwnerWindow() const
{
    HWND owner = m_hWnd != NULL ? ::GetWindow(m_hWnd, GW_OWNER) : NULL;
    if (owner == NULL && m_pParentWnd != NULL)
        owner = m_pParentWnd->GetSafeHwnd();
    if (owner == NULL && AfxGetMainWnd() != NULL && AfxGetMainWnd() != this)
        owner = AfxGetMainWnd()->GetSafeHwnd();
    return owner;
}

CRect CLayeredPopup::ChildRect(const CWnd& child) const
{
    CRect r;
    child.GetWindowRect(&r);
    ScreenToClient(&r);
    return r;
}

int CLayeredPopup::ColumnTop(int wanted, int columnHeight, const CRect& frame)
{
    const int margin = 10;
    if (frame.IsRectEmpty())
        return wanted;
    return std::min(wanted, static_cast<int>(frame.bottom) - margin - columnHeight);
}

CLayeredPopup::CBusy::CBusy(CLayeredPopup& popup) : m_popup(popup)
{
    ++m_popup.m_nBusy;
}

CLayeredPopup::CBusy::~CBusy()
{
    m_popup.LeaveBusy();
}

void CLayeredPopup::LeaveBusy()
{
    if (--m_nBusy > 0 || !m_bDeletePending)
        return;
    // Asked once more, now that nothing of this popup is on the stack.
    HWND owner = OwnerWindow();
    if (owner != NULL && ::IsWindow(owner))
        ::PostMessageW(owner, m_nCloseMessage, m_nCloseParam, 0);
}

bool CLayeredPopup::CanDeleteNow(UINT closeMessage, WPARAM closeParam)
{
    if (m_nBusy == 0)
        return true;
    m_bDeletePending = true;
    m_nCloseMessage = closeMessage;
    m_nCloseParam = closeParam;
    if (m_hWnd != NULL)
        ShowWindow(SW_HIDE);
    return false;
}

BOOL CLayeredPopup::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    if (dc != NULL)
        dc->FillSolidRect(&client, RGB(0, 0, 0));
    return TRUE;
}

void CLayeredPopup::PaintAccentRing(Graphics& g, int W, int H, int corner, const RECT& inset)
{
    GraphicsPath outer, inner;
    AddRoundRect(outer, 0, 0, static_cast<REAL>(W), static_cast<REAL>(H), static_cast<REAL>(corner));
    AddRoundRect(inner, static_cast<REAL>(inset.left), static_cast<REAL>(inset.top), static_cast<REAL>(W - inset.right),
                 static_cast<REAL>(H - inset.bottom), static_cast<REAL>(corner));
    Region outline(&outer);
    outline.Xor(&inner);
    SolidBrush accent(Accent());
    if (!outline.IsEmpty(&g))
        g.FillRegion(&accent, &outline);
}

void CLayeredPopup::PaintTitle(Graphics& g, int W, float top, float size)
{
    if (m_strTitle.IsEmpty())
        return;
    const std::unique_ptr<Font> font = MakeUiFont(L"Arial", size, m_strTitle);
    if (!font)
        return;
    g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    SolidBrush accent(TextAccent());
    RectF box;
    g.MeasureString(m_strTitle, m_strTitle.GetLength(), font.get(), PointF(0, 0), &box);
    texttrace::DrawString(g, m_strTitle, m_strTitle.GetLength(), font.get(), PointF(W / 2.0f - box.Width / 2, top), &accent);
}

void CLayeredPopup::PaintSurface(Graphics& g, int W, int H)
{
    g.Clear(Color(255, 0, 0, 0));
    PaintAccentRing(g, W, H);
    PaintTitle(g, W, 8, 24);
}

void CLayeredPopup::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    const int W = client.Width();
    const int H = client.Height();
    if (W <= 0 || H <= 0)
        return;
    Bitmap canvas(W, H, PixelFormat32bppPARGB);
    {
        Graphics g(&canvas);
        g.SetSmoothingMode(SmoothingModeHighQuality);
        PaintSurface(g, W, H);
    }
    Graphics screen(paint.GetSafeHdc());
    CachedBitmap cached(&canvas, &screen);
    screen.DrawCachedBitmap(&cached, 0, 0);
}

void CLayeredPopup::OnLButtonDown(UINT flags, CPoint point)
{
    SetCapture();
    m_ptDown = point;
    m_ptLast = point;
    ::GetCursorPos(&m_ptCursor);
    m_nDragState = DragPressed;
    CDialogEx::OnLButtonDown(flags, point);
}

void CLayeredPopup::OnMouseMove(UINT flags, CPoint point)
{
    if (::GetCapture() == m_hWnd && (flags & MK_LBUTTON))
    {
        if ((m_nDragState == DragPressed || m_nDragState == DragEnded) && point != m_ptDown)
        {
            m_nDragState = DragEntering;
            OnDragEnter(this, flags, m_ptDown);
            m_nDragState = DragDragging;
            return;
        }
        if (m_nDragState == DragDragging)
            OnDrag(this, flags, point);
    }
    else if (::GetCapture() != NULL && ::GetCapture() != m_hWnd)
    {
        ::ReleaseCapture();
    }
    m_ptLast = point;
    ::GetCursorPos(&m_ptCursor);
    CDialogEx::OnMouseMove(flags, point);
}

void CLayeredPopup::OnLButtonUp(UINT flags, CPoint point)
{
    ::ReleaseCapture();
    m_ptLast = point;
    CRect around(m_ptDown.x, m_ptDown.y, m_ptDown.x, m_ptDown.y);
    around.InflateRect(2, 2);
    if (m_nDragState == DragDragging && !around.PtInRect(point))
    {
        m_nDragState = DragEnded;
        OnDragLeave(this, flags, m_ptLast);
    }
    CDialogEx::OnLButtonUp(flags, point);
}

void CLayeredPopup::OnDragEnter(CWnd*, UINT, const CPoint&) {}
void CLayeredPopup::OnDragLeave(CWnd*, UINT, const CPoint&) {}

void CLayeredPopup::OnDrag(CWnd*, UINT, const CPoint&)
{
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    POINT cursor;
    ::GetCursorPos(&cursor);
    SetWindowPos(NULL, client.left - m_ptCursor.x + cursor.x, client.top - m_ptCursor.y + cursor.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
}
