#include "DialogNumberPad.h"

#include <cmath>
#include <cstdlib>

#include "KeypadsResource.h"

namespace
{
// Colours of a field whose text OK refused.
const COLORREF kWrongText = RGB(255, 96, 96);
const COLORREF kWrongBack = RGB(64, 0, 0);
}  // namespace

BOOL CDialogNumberPad::ParseNumber(const CString& text, const CString& mask, float* value)
{
    const int n = text.GetLength();
    int at = 0;
    const bool sign = n > 0 && (text[0] == L'-' || text[0] == L'+');
    if (sign)
        ++at;
    int whole = 0, decimals = 0;
    while (at < n && text[at] >= L'0' && text[at] <= L'9')
        ++whole, ++at;
    const bool point = at < n && text[at] == L'.';
    if (point)
    {
        ++at;
        while (at < n && text[at] >= L'0' && text[at] <= L'9')
            ++decimals, ++at;
    }
    if (at != n || whole + decimals == 0)
        return FALSE;

    if (!mask.IsEmpty())
    {
        const int dot = mask.Find(L'.');
        const CString before = dot < 0 ? mask : mask.Left(dot);
        const CString after = dot < 0 ? CString() : mask.Mid(dot + 1);
        int places = 0, signPlaces = 0, decimalPlaces = 0;
        for (int i = 0; i < before.GetLength(); ++i)
        {
            places += before[i] == L'#' || before[i] == L'&';
            signPlaces += before[i] == L'&';
        }
        for (int i = 0; i < after.GetLength(); ++i)
            decimalPlaces += after[i] == L'#' || after[i] == L'&';
        if ((sign && signPlaces == 0) || whole + (sign ? 1 : 0) > places || decimals > decimalPlaces)
            return FALSE;
    }

    const double number = _wtof(text);
    const float narrow = static_cast<float>(number);
    if (!std::isfinite(number) || !std::isfinite(narrow))
        return FALSE;
    if (value != NULL)
        *value = narrow;
    return TRUE;
}

CDialogNumberPad::CDialogNumberPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha,
                                   CWnd* parent)
    : CKeypadFrame(IDD_NUMBER_PAD, caption, label, mask, initialText, alpha, parent)
{
    m_brWrong.CreateSolidBrush(kWrongBack);
}

void CDialogNumberPad::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAD_FIELD, m_editValue);
}

BOOL CDialogNumberPad::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_editValue.SetMask(m_strMask);
    m_editValue.SetFocus();
    m_editValue.SetInputText(m_strText);
    SetFieldFont();
    SetUpFrame(true);
    return FALSE;  // the focus is on the field
}

void CDialogNumberPad::OnOK()
{
    CString text;
    m_editValue.GetWindowText(text);
    text.Trim();
    text.Remove(L' ');
    if (!ParseNumber(text, m_strMask, NULL))
    {
        // The previous value stays; the field says why nothing happened.
        m_bWrong = TRUE;
        m_editValue.Invalidate();
        ::MessageBeep(MB_ICONHAND);
        m_editValue.SetFocus();
        return;
    }
    m_strText = text;
    EndDialog(IDOK);
}

LRESULT CDialogNumberPad::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLOREDIT && m_bWrong && reinterpret_cast<HWND>(lParam) == m_editValue.GetSafeHwnd())
    {
        HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetBkMode(dc, OPAQUE);
        ::SetBkColor(dc, kWrongBack);
        ::SetTextColor(dc, kWrongText);
        return reinterpret_cast<LRESULT>(m_brWrong.GetSafeHandle());
    }
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == IDC_PAD_FIELD && m_bWrong)
    {
        m_bWrong = FALSE;
        m_editValue.Invalidate();
    }
    if (message == WM_COMMAND && HIWORD(wParam) == 0 && m_editValue.GetSafeHwnd() != NULL)
    {
        const UINT id = LOWORD(wParam);
        bool key = true;
        if (id >= IDC_PAD_0 && id <= IDC_PAD_9)
        {
            const wchar_t digit = static_cast<wchar_t>(L'0' + (id - IDC_PAD_0));
            SendKeyToField(digit, digit);
        }
        else if (id == IDC_PAD_POINT)
            SendKeyToField(VK_OEM_PERIOD, L'.');
        else if (id == IDC_PAD_MINUS)
            SendKeyToField(VK_SUBTRACT, L'-');
        else if (id == IDC_PAD_BACK)
            SendKeyToField(VK_BACK, L'\b');
        else if (id == IDC_PAD_CLEAR)
            m_editValue.EmptyData();
        else
            key = false;
        if (key)
            m_editValue.SetFocus();
    }
    return CKeypadFrame::WindowProc(message, wParam, lParam);
}
