#include "KeypadFrame.h"

#include <gdiplus.h>

#include <memory>

#include "ModalRun.h"

using namespace Gdiplus;

namespace
{
const Color ACCENT(0xD0, 0x48, 0x76, 0xFF);
const int CORNER = 16;

// "Arial" as asked for; a sans-serif face the system has where it has no such font.
std::unique_ptr<Font> ArialFont(REAL pixels)
{
    for (const wchar_t* face : {L"Arial", L"Liberation Sans", L"Tahoma"})
    {
        std::unique_ptr<Font> font(new Font(face, pixels, FontStyleRegular, UnitPixel));
        if (font->GetLastStatus() == Ok)
            return font;
    }
    return std::unique_ptr<Font>(new Font(L"Arial", pixels, FontStyleRegular, UnitPixel));
}

void AddRoundRect(GraphicsPath& path, REAL left, REAL top, REAL right, REAL bottom)
{
    const REAL d = CORNER;
    path.AddArc(left, top, d, d, 180, 90);
    path.AddArc(right - d, top, d, d, 270, 90);
    path.AddArc(right - d, bottom - d, d, d, 0, 90);
    path.AddArc(left, bottom - d, d, d, 90, 90);
    path.CloseFigure();
}
}  // namespace

BEGIN_MESSAGE_MAP(CKeypadFrame, CDialogEx)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_CLOSE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CKeypadFrame::CKeypadFrame(UINT templateId, LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText,
                           BYTE alpha, CWnd* parent)
    : CDialogEx(templateId, parent),
      m_nAlpha(alpha),
      m_strCaption(caption != NULL ? caption : L""),
      m_strLabel(label != NULL ? label : L""),
      m_strMask(mask != NULL ? mask : L""),
      m_strText(initialText != NULL ? initialText : L"")
{
    m_brWhite.CreateSolidBrush(RGB(255, 255, 255));
    m_brBlack.CreateSolidBrush(RGB(0, 0, 0));
    m_nDragState = DragPressed;
}

CKeypadFrame::~CKeypadFrame() {}

INT_PTR CKeypadFrame::DoModal()
{
    return RunModalWithoutRawMouse([this] { return CDialogEx::DoModal(); });
}

BOOL CKeypadFrame::PreTranslateMessage(MSG* msg)
{
    // Escape goes on to plain dispatch, where the dialog manager never sees it.
    if (msg->wParam == VK_ESCAPE)
        return FALSE;
    return CDialogEx::PreTranslateMessage(msg);
}

void CKeypadFrame::SetFieldFont()
{
    LOGFONTW lf = {};
    lf.lfHeight = 23;
    lf.lfWeight = FW_LIGHT;
    wcscpy_s(lf.lfFaceName, L"Arial");
    m_font.CreateFontIndirect(&lf);
    Field().SetFont(&m_font, TRUE);
}

void CKeypadFrame::SetUpFrame(bool show)
{
    ModifyStyleEx(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(m_hWnd, 0, m_nAlpha, LWA_ALPHA);
    CRect client;
    GetClientRect(&client);
    SetWindowPos(&CWnd::wndNoTopMost, 0, 0, client.Width(), client.Height(), show ? SWP_SHOWWINDOW : 0);
    ::SetWindowRgn(m_hWnd, ::CreateRoundRectRgn(0, 0, client.Width(), client.Height(), CORNER, CORNER), TRUE);
    CenterWindow();
}

void CKeypadFrame::SendKeyToField(UINT vk, wchar_t ch)
{
    HWND field = Field().GetSafeHwnd();
    ::SendMessageW(field, WM_KEYDOWN, vk, 1);
    ::SendMessageW(field, WM_CHAR, ch, 1);
    ::SendMessageW(field, WM_KEYUP, vk, 0xC0000001);
}

void CKeypadFrame::OnPaint()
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
        g.SetCompositingQuality(CompositingQualityDefault);
        g.SetInterpolationMode(InterpolationModeDefault);
        g.SetSmoothingMode(SmoothingModeHighQuality);
        SolidBrush black(Color(255, 0, 0, 0));
        g.FillRectangle(&black, 0, 0, W, H);

        GraphicsPath outer, inner;
        AddRoundRect(outer, 0, 0, static_cast<REAL>(W), static_cast<REAL>(H));
        AddRoundRect(inner, 1, 1, static_cast<REAL>(W - 1), static_cast<REAL>(H - 1));
        Region outline(&outer);
        outline.Xor(&inner);
        SolidBrush accent(ACCENT);
        if (!outline.IsEmpty(&g))
            g.FillRegion(&accent, &outline);

        g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
        if (!m_strCaption.IsEmpty())
        {
            const std::unique_ptr<Font> font = ArialFont(26);
            RectF box;
            g.MeasureString(m_strCaption, m_strCaption.GetLength(), font.get(), PointF(0, 0), &box);
            g.DrawString(m_strCaption, m_strCaption.GetLength(), font.get(), PointF(W / 2.0f - box.Width / 2, 12),
                         &accent);
        }
        if (!m_strLabel.IsEmpty() && Field().GetSafeHwnd() != NULL)
        {
            const std::unique_ptr<Font> font = ArialFont(18);
            RectF box;
            g.MeasureString(m_strLabel, m_strLabel.GetLength(), font.get(), PointF(0, 0), &box);
            CRect field, self;
            Field().GetWindowRect(&field);
            GetWindowRect(&self);
            SolidBrush white(Color(255, 255, 255, 255));
            g.DrawString(m_strLabel, m_strLabel.GetLength(), font.get(),
                         PointF(4, (field.top - self.top) - (box.Height + 8)), &white);
        }
    }
    Graphics screen(paint.GetSafeHdc());
    CachedBitmap cached(&canvas, &screen);
    screen.DrawCachedBitmap(&cached, 0, 0);
}

BOOL CKeypadFrame::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(0, 0, 0));
    return TRUE;
}

HBRUSH CKeypadFrame::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
{
    HBRUSH brush = CDialogEx::OnCtlColor(dc, wnd, kind);
    switch (kind)
    {
    case CTLCOLOR_EDIT:
        dc->SetBkMode(TRANSPARENT);
        dc->SetBkColor(RGB(0, 0, 0));
        dc->SetTextColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_brBlack.GetSafeHandle());
    case CTLCOLOR_STATIC:
        dc->SetBkColor(RGB(0, 0, 0));
        dc->SetTextColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_brBlack.GetSafeHandle());
    case CTLCOLOR_BTN:
        dc->SetBkColor(RGB(0, 0, 0));
        dc->SetTextColor(RGB(255, 255, 255));
        return brush;
    case CTLCOLOR_LISTBOX:
        dc->SetBkColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_brWhite.GetSafeHandle());
    case CTLCOLOR_SCROLLBAR:
        return static_cast<HBRUSH>(m_brBlack.GetSafeHandle());
    default:
        return brush;
    }
}

void CKeypadFrame::OnClose()
{
    // Only OK and cancel end a keypad.
}

void CKeypadFrame::OnLButtonDown(UINT flags, CPoint point)
{
    SetCapture();
    m_ptDown = point;
    m_ptLast = point;
    ::GetCursorPos(&m_ptCursor);
    m_nDragState = DragPressed;
    CDialogEx::OnLButtonDown(flags, point);
}

void CKeypadFrame::OnMouseMove(UINT flags, CPoint point)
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
    m_ptLast = point;
    CDialogEx::OnMouseMove(flags, point);
}

void CKeypadFrame::OnLButtonUp(UINT flags, CPoint point)
{
    ::ReleaseCapture();
    m_ptLast = point;
    if (m_nDragState == DragDragging)
    {
        m_nDragState = DragEnded;
        OnDragLeave(this, flags, m_ptLast);
    }
    CDialogEx::OnLButtonUp(flags, point);
}

void CKeypadFrame::OnDragEnter(CWnd*, UINT, const CPoint&) {}
void CKeypadFrame::OnDragLeave(CWnd*, UINT, const CPoint&) {}

void CKeypadFrame::OnDrag(CWnd*, UINT, const CPoint&)
{
    // The window follows the cursor by the distance moved since the last step.
    POINT cursor;
    ::GetCursorPos(&cursor);
    CRect self;
    GetWindowRect(&self);
    SetWindowPos(NULL, self.left + cursor.x - m_ptCursor.x, self.top + cursor.y - m_ptCursor.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    m_ptCursor = cursor;
}
