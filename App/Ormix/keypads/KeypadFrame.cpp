#include "KeypadFrame.h"

#include <gdiplus.h>

#include <memory>

#include "TextTraceGdiplus.h"

using namespace Gdiplus;

namespace
{
// Smaller than the popups' corners.
const int kKeypadCorner = 16;
// The keys' captions: as large as the smallest key (20 dialog units high) holds.
const int kKeyFontPixels = 17;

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
}  // namespace

BEGIN_MESSAGE_MAP(CKeypadFrame, CLayeredPopup)
    ON_WM_CTLCOLOR()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CKeypadFrame::CKeypadFrame(UINT templateId, LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText,
                           BYTE alpha, CWnd* parent)
    : CLayeredPopup(templateId, parent, alpha),
      m_strCaption(caption != NULL ? caption : L""),
      m_strLabel(label != NULL ? label : L""),
      m_strMask(mask != NULL ? mask : L""),
      m_strText(initialText != NULL ? initialText : L"")
{
    m_brWhite.CreateSolidBrush(RGB(255, 255, 255));
    m_brBlack.CreateSolidBrush(RGB(0, 0, 0));
}

CKeypadFrame::~CKeypadFrame() {}

BOOL CKeypadFrame::PreTranslateMessage(MSG* msg)
{
    // Escape goes on to plain dispatch, where the dialog manager never sees it.
    if (msg->wParam == VK_ESCAPE)
        return FALSE;
    return CLayeredPopup::PreTranslateMessage(msg);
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

void CKeypadFrame::FaceKeys()
{
    if (m_keyFont.GetSafeHandle() == NULL)
    {
        LOGFONTW lf = {};
        lf.lfHeight = -kKeyFontPixels;
        wcscpy_s(lf.lfFaceName, L"Arial");
        m_keyFont.CreateFontIndirect(&lf);
    }
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        wchar_t cls[16] = {};
        ::GetClassNameW(child, cls, 15);
        if (_wcsicmp(cls, L"Button") != 0 || CWnd::FromHandlePermanent(child) != NULL)
            continue;
        std::unique_ptr<CxSkinButton> key(new CxSkinButton);
        if (!key->SubclassWindow(child))
            continue;
        key->SetFont(&m_keyFont, FALSE);
        m_keys.push_back(std::move(key));
    }
}

void CKeypadFrame::SetUpFrame(bool show)
{
    FaceKeys();
    CRect client;
    GetClientRect(&client);
    SetUpLayered(client.Width(), client.Height(), show, kKeypadCorner);
    CenterWindow();
}

void CKeypadFrame::SendKeyToField(UINT vk, wchar_t ch)
{
    HWND field = Field().GetSafeHwnd();
    ::SendMessageW(field, WM_KEYDOWN, vk, 1);
    ::SendMessageW(field, WM_CHAR, ch, 1);
    ::SendMessageW(field, WM_KEYUP, vk, 0xC0000001);
}

void CKeypadFrame::PaintSurface(Graphics& g, int W, int H)
{
    g.SetCompositingQuality(CompositingQualityDefault);
    g.SetInterpolationMode(InterpolationModeDefault);
    SolidBrush black(Color(255, 0, 0, 0));
    g.FillRectangle(&black, 0, 0, W, H);
    PaintAccentRing(g, W, H, kKeypadCorner, RECT{1, 1, 1, 1});

    g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    if (!m_strCaption.IsEmpty())
    {
        const std::unique_ptr<Font> font = ArialFont(26);
        RectF box;
        g.MeasureString(m_strCaption, m_strCaption.GetLength(), font.get(), PointF(0, 0), &box);
        SolidBrush accent(TextAccent());
        texttrace::DrawString(g, m_strCaption, m_strCaption.GetLength(), font.get(), PointF(W / 2.0f - box.Width / 2, 12),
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
        texttrace::DrawString(g, m_strLabel, m_strLabel.GetLength(), font.get(),
                     PointF(4, (field.top - self.top) - (box.Height + 8)), &white);
    }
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
