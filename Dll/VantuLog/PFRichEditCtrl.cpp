#include "PFRichEditCtrl.h"

#include <richedit.h>

#include <stdio.h>
#include <string>

#include "LogState.h"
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

namespace {
// Messages that read, show or change what the view holds.
bool TouchesContent(UINT message)
{
    switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT:
    case WM_COPY:
    case WM_PAINT:
    case WM_CONTEXTMENU:
    case WM_KEYDOWN:
    case WM_COMMAND:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
        return true;
    default:
        // The edit and rich-edit messages (EM_GETSEL to EM_GETIMESTATUS, and WM_USER on).
        return (message >= 0x00B0 && message <= 0x00DA) || (message >= WM_USER && message < WM_USER + 0x200);
    }
}
} // namespace

LRESULT CPFRichEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (TouchesContent(message) && VantuLogInternal::HasPendingLines())
        VantuLogInternal::DrainPendingLines();
    return CRichEditCtrl::WindowProc(message, wParam, lParam);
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
    RemoveFirstLines(1);
}

void CPFRichEditCtrl::RemoveFirstLines(int count)
{
    if (count <= 0)
        return;
    LRESULT next = ::SendMessageW(m_hWnd, EM_LINEINDEX, count, 0);
    CHARRANGE range = {0, next >= 0 ? (LONG)next : -1};
    ::SendMessageW(m_hWnd, EM_SETMODIFY, TRUE, 0);
    ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&range);
    ::SendMessageW(m_hWnd, EM_REPLACESEL, FALSE, (LPARAM)L"");
    ::SendMessageW(m_hWnd, EM_SETMODIFY, FALSE, 0);
}

void CPFRichEditCtrl::AppendLine(const wchar_t* text, COLORREF colour)
{
    if (text == nullptr)
        return;
    AppendLines(std::vector<ColouredLine>{ColouredLine{CString(text), colour}});
}

namespace {
void Append(std::string& out, const char* text)
{
    out += text;
}

// The lines as one rich-text group: a colour table of the colours they use,
// then each line after a paragraph break (the first only when the view holds
// text) with its colour. Text is written as ASCII, everything else as
// Unicode escapes, so no code page comes between; the view's own font and
// size stay as they are (no font is named).
std::string LinesAsRichText(const std::vector<CPFRichEditCtrl::ColouredLine>& lines, bool afterText)
{
    std::vector<COLORREF> colours;
    std::vector<size_t> index;
    for (const CPFRichEditCtrl::ColouredLine& line : lines) {
        size_t i = 0;
        while (i < colours.size() && colours[i] != line.colour)
            ++i;
        if (i == colours.size())
            colours.push_back(line.colour);
        index.push_back(i + 1);   // entry 0 of the table is the automatic colour
    }
    std::string out;
    out.reserve(64 + lines.size() * 96);
    Append(out, "{\\rtf1\\ansi\\uc0{\\colortbl;");
    char number[48];
    for (COLORREF c : colours) {
        snprintf(number, sizeof(number), "\\red%u\\green%u\\blue%u;", GetRValue(c), GetGValue(c), GetBValue(c));
        Append(out, number);
    }
    Append(out, "}");
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l > 0 || afterText)
            Append(out, "\\par");
        snprintf(number, sizeof(number), "\\cf%u ", (unsigned)index[l]);
        Append(out, number);
        const CString& text = lines[l].text;
        const int n = text.GetLength();
        for (int i = 0; i < n; ++i) {
            const wchar_t c = text[i];
            if (c == L'\r' || c == L'\n') {
                if (c == L'\r' && i + 1 < n && text[i + 1] == L'\n')
                    ++i;
                Append(out, "\\par ");
            } else if (c == L'\\' || c == L'{' || c == L'}') {
                out += '\\';
                out += (char)c;
            } else if (c >= 0x20 && c < 0x7F) {
                out += (char)c;
            } else {
                snprintf(number, sizeof(number), "\\u%d ", (int)(short)c);
                Append(out, number);
            }
        }
    }
    Append(out, "}");
    return out;
}

struct RichTextSource
{
    const char* data;
    size_t left;
};

DWORD CALLBACK ReadRichText(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read)
{
    RichTextSource* source = (RichTextSource*)cookie;
    const size_t n = source->left < (size_t)size ? source->left : (size_t)size;
    memcpy(buffer, source->data, n);
    source->data += n;
    source->left -= n;
    *read = (LONG)n;
    return 0;
}
} // namespace

int CPFRichEditCtrl::ViewLinesOf(const CString& text)
{
    int lines = 1;
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i) {
        if (text[i] == L'\n' || (text[i] == L'\r' && (i + 1 >= n || text[i + 1] != L'\n')))
            ++lines;
    }
    return lines;
}

void CPFRichEditCtrl::AppendLines(const std::vector<ColouredLine>& lines)
{
    if (m_hWnd == nullptr || lines.empty())
        return;
    GETTEXTLENGTHEX lengthEx = {GTL_DEFAULT, 1200};
    LRESULT length = ::SendMessageW(m_hWnd, EM_GETTEXTLENGTHEX, (WPARAM)&lengthEx, 0);
    // Without auto-scroll the reader's place and selection stay as they are.
    CHARRANGE kept = {0, 0};
    LRESULT firstVisible = 0;
    if (!m_bAutoScroll) {
        ::SendMessageW(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&kept);
        firstVisible = ::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
    }

    // All lines in one insertion: as rich text, each after a line break like
    // the lines before it (the first only when the view holds text), each in
    // its own colour, on the view's own font.
    std::string rtf = LinesAsRichText(lines, length > 0);
    ::SendMessageW(m_hWnd, WM_SETREDRAW, FALSE, 0);
    CHARRANGE end = {-1, -1};
    ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&end);
    RichTextSource source = {rtf.data(), rtf.size()};
    EDITSTREAM stream = {(DWORD_PTR)&source, 0, ReadRichText};
    ::SendMessageW(m_hWnd, EM_STREAMIN, SF_RTF | SFF_SELECTION, (LPARAM)&stream);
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
