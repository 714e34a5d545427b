#include "PFRichEditCtrl.h"

#include <richedit.h>

#include "VantuUtil.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CPFRichEditCtrl, CRichEditCtrl)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CPFRichEditCtrl::CPFRichEditCtrl()
    : m_bAutoScroll(TRUE),
      m_bRepaintAfterClear(TRUE)
{
}

CPFRichEditCtrl::~CPFRichEditCtrl()
{
}

int CPFRichEditCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CRichEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    BuildContextMenu();
    return 0;
}

void CPFRichEditCtrl::BuildContextMenu()
{
    if (m_menu.GetSafeHmenu() != nullptr)
        return;
    if (!m_menu.CreatePopupMenu())
        return;
    m_menu.AppendMenu(MF_STRING, ID_LOG_COPY, GetResString(IDS_LOG_COPY));
    m_menu.AppendMenu(MF_SEPARATOR, 0, (LPCWSTR)nullptr);
    m_menu.AppendMenu(MF_STRING, ID_LOG_SELECT_ALL, GetResString(IDS_LOG_SELECT_ALL));
    m_menu.AppendMenu(MF_STRING, ID_LOG_CLEAR, GetResString(IDS_LOG_CLEAR));
    m_menu.AppendMenu(MF_SEPARATOR, 0, (LPCWSTR)nullptr);
    m_menu.AppendMenu(MF_STRING, ID_LOG_AUTO_SCROLL, GetResString(IDS_LOG_AUTO_SCROLL));
    m_menu.AppendMenu(MF_SEPARATOR, 0, (LPCWSTR)nullptr);
    m_menu.AppendMenu(MF_STRING, ID_LOG_TOPMOST, GetResString(IDS_LOG_TOPMOST));
}

int CPFRichEditCtrl::GetViewLineCount() const
{
    return (int)::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0);
}

void CPFRichEditCtrl::RemoveFirstLine()
{
    LRESULT next = ::SendMessageW(m_hWnd, EM_LINEINDEX, 1, 0);
    CHARRANGE range = {0, next >= 0 ? (LONG)next : -1};
    ::SendMessageW(m_hWnd, EM_SETMODIFY, TRUE, 0);
    ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&range);
    ::SendMessageW(m_hWnd, EM_REPLACESEL, FALSE, (LPARAM)L"");
    ::SendMessageW(m_hWnd, EM_SETMODIFY, FALSE, 0);
}

void CPFRichEditCtrl::AppendLine(const wchar_t* text, COLORREF colour)
{
    if (m_hWnd == nullptr || text == nullptr)
        return;
    GETTEXTLENGTHEX lengthEx = {GTL_DEFAULT, 1200};
    LRESULT length = ::SendMessageW(m_hWnd, EM_GETTEXTLENGTHEX, (WPARAM)&lengthEx, 0);

    CString line;
    if (length > 0)
        line = L"\n";
    line += text;

    // Without auto-scroll the reader's place and selection stay as they are.
    CHARRANGE kept = {0, 0};
    LRESULT firstVisible = 0;
    if (!m_bAutoScroll) {
        ::SendMessageW(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&kept);
        firstVisible = ::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
    }

    CHARRANGE end = {-1, -1};
    ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&end);

    CHARFORMAT2W format;
    memset(&format, 0, sizeof(format));
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.dwEffects = 0;   // automatic colour off
    format.crTextColor = colour;
    ::SendMessageW(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&format);
    ::SendMessageW(m_hWnd, EM_REPLACESEL, FALSE, (LPARAM)(LPCWSTR)line);
    ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&end);

    if (m_bAutoScroll) {
        ::SendMessageW(m_hWnd, WM_VSCROLL, SB_BOTTOM, 0);
    } else {
        ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&kept);
        LRESULT nowFirst = ::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
        if (nowFirst != firstVisible)
            ::SendMessageW(m_hWnd, EM_LINESCROLL, 0, (LPARAM)(firstVisible - nowFirst));
    }
    ::SendMessageW(m_hWnd, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CPFRichEditCtrl::ClearView()
{
    ::SendMessageW(m_hWnd, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(m_hWnd, WM_SETTEXT, 0, (LPARAM)L"");
    ::SendMessageW(m_hWnd, WM_SETREDRAW, TRUE, 0);
    if (m_bRepaintAfterClear)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CPFRichEditCtrl::SetDefaultFont(CFont* font)
{
    if (font == nullptr || m_hWnd == nullptr)
        return;
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    if (::GetObjectW((HFONT)font->GetSafeHandle(), sizeof(lf), &lf) == 0)
        return;

    CHARFORMAT2W format;
    memset(&format, 0, sizeof(format));
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE;
    format.bPitchAndFamily = lf.lfPitchAndFamily;
    lstrcpynW(format.szFaceName, lf.lfFaceName, LF_FACESIZE);
    if (lf.lfWeight == FW_BOLD)
        format.dwEffects |= CFE_BOLD;
    if (lf.lfItalic)
        format.dwEffects |= CFE_ITALIC;
    if (lf.lfUnderline)
        format.dwEffects |= CFE_UNDERLINE;
    if (lf.lfStrikeOut)
        format.dwEffects |= CFE_STRIKEOUT;
    HDC screen = ::GetDC(nullptr);
    int dpiY = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    format.yHeight = ::MulDiv(lf.lfHeight, 72, dpiY > 0 ? dpiY : 96) * -20;
    ::SendMessageW(m_hWnd, EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&format);
}

BOOL CPFRichEditCtrl::IsOwnerTopmost() const
{
    HWND owner = ::GetParent(m_hWnd);
    return owner != nullptr && (::GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void CPFRichEditCtrl::ToggleTopmost()
{
    HWND owner = ::GetParent(m_hWnd);
    if (owner == nullptr)
        return;
    HWND after = IsOwnerTopmost() ? HWND_NOTOPMOST : HWND_TOPMOST;
    ::SetWindowPos(owner, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void CPFRichEditCtrl::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    if (m_menu.GetSafeHmenu() == nullptr)
        BuildContextMenu();
    if (m_menu.GetSafeHmenu() == nullptr)
        return;

    if (point.x == -1 && point.y == -1) {
        // From the keyboard: open at the view's top-left corner.
        RECT rc;
        ::GetWindowRect(m_hWnd, &rc);
        point.x = rc.left + 8;
        point.y = rc.top + 8;
    }

    CHARRANGE selection = {0, 0};
    ::SendMessageW(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&selection);
    GETTEXTLENGTHEX lengthEx = {GTL_DEFAULT, 1200};
    LRESULT length = ::SendMessageW(m_hWnd, EM_GETTEXTLENGTHEX, (WPARAM)&lengthEx, 0);

    HMENU menu = m_menu.GetSafeHmenu();
    bool selected = length > 0 && selection.cpMax != selection.cpMin;
    ::EnableMenuItem(menu, ID_LOG_COPY, MF_BYCOMMAND | (selected ? MF_ENABLED : MF_GRAYED));
    ::EnableMenuItem(menu, ID_LOG_SELECT_ALL, MF_BYCOMMAND | (length > 0 ? MF_ENABLED : MF_GRAYED));
    ::EnableMenuItem(menu, ID_LOG_CLEAR, MF_BYCOMMAND | (length > 0 ? MF_ENABLED : MF_GRAYED));
    ::CheckMenuItem(menu, ID_LOG_AUTO_SCROLL, MF_BYCOMMAND | (m_bAutoScroll ? MF_CHECKED : MF_UNCHECKED));
    ::CheckMenuItem(menu, ID_LOG_TOPMOST, MF_BYCOMMAND | (IsOwnerTopmost() ? MF_CHECKED : MF_UNCHECKED));

    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
}

BOOL CPFRichEditCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_LOG_COPY:
        ::SendMessageW(m_hWnd, WM_COPY, 0, 0);
        return TRUE;
    case ID_LOG_SELECT_ALL: {
        CHARRANGE all = {0, -1};
        ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&all);
        return TRUE;
    }
    case ID_LOG_CLEAR:
        ClearView();
        return TRUE;
    case ID_LOG_AUTO_SCROLL:
        m_bAutoScroll = !m_bAutoScroll;
        return TRUE;
    case ID_LOG_TOPMOST:
        ToggleTopmost();
        return TRUE;
    default:
        break;
    }
    return CRichEditCtrl::OnCommand(wParam, lParam);
}

void CPFRichEditCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (::GetKeyState(VK_CONTROL) < 0) {
        if (nChar == 'A') {
            CHARRANGE all = {0, -1};
            ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&all);
        } else if (nChar == 'C') {
            ::SendMessageW(m_hWnd, WM_COPY, 0, 0);
        }
    }
    CRichEditCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
