// Dialog data exchange.
#include "AfxState.h"
#include <cwchar>
#include <cerrno>
#include <climits>
#include <cfloat>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = NULL;
    m_pDlgWnd->GetDlgItem(nIDC, &hWndCtrl);
    if (hWndCtrl == NULL)
    {
        wchar_t buf[96];
        _snwprintf(buf, _countof(buf) - 1, L"OrmixMfc: dialog data exchange with a missing control %d\n", nIDC);
        buf[_countof(buf) - 1] = 0;
        ::OutputDebugStringW(buf);
        AfxThrowNotSupportedException();
    }
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        return;  // filling controls cannot fail
    if (m_hWndLastControl != NULL)
    {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd == NULL)
    {
        HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
        if (!rControl.SubclassWindow(hWndCtrl))
            AfxThrowNotSupportedException();
    }
}

namespace
{
CString GetText(HWND hWnd)
{
    CString s;
    int n = ::GetWindowTextLengthW(hWnd);
    ::GetWindowTextW(hWnd, s.GetBufferSetLength(n), n + 1);
    s.ReleaseBuffer();
    return s;
}

void Invalid(CDataExchange* pDX, LPCTSTR lpszText)
{
    AfxMessageBox(lpszText, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Whole numbers: the entire (trimmed) text must be a number within the type's range.
template<typename T> void TextNumber(CDataExchange* pDX, int nIDC, T& value, bool bSigned, long long llMin, unsigned long long ullMax)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        CString s = GetText(hWndCtrl);
        s.Trim();
        wchar_t* pEnd = NULL;
        errno = 0;
        bool bOK = !s.IsEmpty();
        if (bSigned)
        {
            long long n = wcstoll(s, &pEnd, 10);
            bOK = bOK && errno == 0 && pEnd && *pEnd == 0 && n >= llMin && n <= (long long)ullMax;
            if (bOK)
                value = (T)n;
        }
        else
        {
            bOK = bOK && s[0] != L'-';
            unsigned long long n = wcstoull(s, &pEnd, 10);
            bOK = bOK && errno == 0 && pEnd && *pEnd == 0 && n <= ullMax;
            if (bOK)
                value = (T)n;
        }
        if (!bOK)
            Invalid(pDX, L"Please enter an integer.");
    }
    else
    {
        wchar_t buf[32];
        if (bSigned)
            _snwprintf(buf, _countof(buf), L"%lld", (long long)value);
        else
            _snwprintf(buf, _countof(buf), L"%llu", (unsigned long long)value);
        ::SetWindowTextW(hWndCtrl, buf);
    }
}

template<typename T> void TextFloat(CDataExchange* pDX, int nIDC, T& value, int nDigits, double dMax)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        CString s = GetText(hWndCtrl);
        s.Trim();
        wchar_t* pEnd = NULL;
        errno = 0;
        double d = wcstod(s, &pEnd);
        bool bOK = !s.IsEmpty() && pEnd && *pEnd == 0 && errno == 0 && d == d && d <= dMax && d >= -dMax;
        if (!bOK)
            Invalid(pDX, L"Please enter a number.");
        else
            value = (T)d;
    }
    else
    {
        wchar_t buf[64];
        _snwprintf(buf, _countof(buf), L"%.*g", nDigits, (double)value);
        ::SetWindowTextW(hWndCtrl, buf);
    }
}
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetText(hWndCtrl);
    else
        ::SetWindowTextW(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) { TextNumber(pDX, nIDC, value, true, INT_MIN, INT_MAX); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { TextNumber(pDX, nIDC, value, false, 0, UINT_MAX); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) { TextNumber(pDX, nIDC, value, true, LONG_MIN, LONG_MAX); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) { TextNumber(pDX, nIDC, value, false, 0, ULONG_MAX); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) { TextNumber(pDX, nIDC, value, true, SHRT_MIN, SHRT_MAX); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { TextNumber(pDX, nIDC, value, false, 0, UCHAR_MAX); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value) { TextFloat(pDX, nIDC, value, FLT_DIG, FLT_MAX); }
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) { TextFloat(pDX, nIDC, value, DBL_DIG, DBL_MAX); }

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0);
    else
    {
        if (value < 0 || value > 2)
            value = 0;
        ::SendMessageW(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
    }
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group starts at nIDC and runs until the next control with WS_GROUP.
    int iButton = 0;
    do
    {
        if (::SendMessageW(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        {
            if (pDX->m_bSaveAndValidate)
            {
                if (::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = iButton;
            }
            else
                ::SendMessageW(hWndCtrl, BM_SETCHECK, (iButton == value), 0);
            iButton++;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != NULL && !(::GetWindowLongPtrW(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetText(hWndCtrl);
    else if (::SendMessageW(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)value.GetString()) == CB_ERR)
        ::SetWindowTextW(hWndCtrl, value);
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetText(hWndCtrl);
    else
    {
        LRESULT i = ::SendMessageW(hWndCtrl, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)value.GetString());
        if (i != CB_ERR)
            ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)i, 0);
        else
            ::SetWindowTextW(hWndCtrl, value);
    }
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, LB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        int nIndex = (int)::SendMessageW(hWndCtrl, LB_GETCURSEL, 0, 0);
        value.Empty();
        if (nIndex != -1)
        {
            int nLen = (int)::SendMessageW(hWndCtrl, LB_GETTEXTLEN, (WPARAM)nIndex, 0);
            if (nLen > 0)
            {
                ::SendMessageW(hWndCtrl, LB_GETTEXT, (WPARAM)nIndex, (LPARAM)value.GetBufferSetLength(nLen));
                value.ReleaseBuffer();
            }
        }
    }
    else
        ::SendMessageW(hWndCtrl, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)value.GetString());
}

void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(hWndCtrl, SB_CTL);
    else
        ::SetScrollPos(hWndCtrl, SB_CTL, value, TRUE);
}

void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageW(hWndCtrl, TBM_GETPOS, 0, 0);
    else
        ::SendMessageW(hWndCtrl, TBM_SETPOS, TRUE, value);
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars)
    {
        CString s;
        s.Format(L"Enter no more than %d characters.", nChars);
        Invalid(pDX, s);
    }
    else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl)
        ::SendMessageW(pDX->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
}

namespace
{
template<typename T> void MinMax(CDataExchange* pDX, T value, T minVal, T maxVal, LPCTSTR lpszFormat)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString s;
    s.Format(lpszFormat, minVal, maxVal);
    Invalid(pDX, s);
}
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { MinMax(pDX, value, minVal, maxVal, L"Enter an integer between %d and %d."); }
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) { MinMax(pDX, value, minVal, maxVal, L"Enter an integer between %u and %u."); }
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) { MinMax(pDX, value, minVal, maxVal, L"Enter an integer between %ld and %ld."); }
void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) { MinMax(pDX, value, minVal, maxVal, L"Enter an integer between %lu and %lu."); }
void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) { MinMax<int>(pDX, value, minVal, maxVal, L"Enter an integer between %d and %d."); }
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal) { MinMax<double>(pDX, value, minVal, maxVal, L"Enter a number between %g and %g."); }
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) { MinMax<double>(pDX, value, minVal, maxVal, L"Enter a number between %g and %g."); }
