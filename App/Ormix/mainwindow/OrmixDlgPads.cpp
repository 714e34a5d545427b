// The main window's keypad launchers: the number pad shows a value after its
// field's mask and reads the typed number back; the text pad edits a name.
#include "OrmixDlg.h"

#include <cmath>
#include <cstdio>

#include "AppServices.h"
#include "DialogAlphaPad.h"
#include "DialogLayered.h"
#include "DialogNumberPad.h"

namespace
{
// The keypad's owner: the foreground window when it is one of this thread's,
// else the main window; never a window of another program.
CWnd* KeypadOwner()
{
    HWND owner = CDialogLayered::ChooseOwner(CWnd::FromHandle(::GetForegroundWindow()));
    return owner != NULL ? CWnd::FromHandle(owner) : NULL;
}

INT_PTR NumberPadFromServices(LPCWSTR caption, LPCWSTR label, const CString& mask, float* value)
{
    return COrmixDlg::ShowNumberPad(caption, label, mask, value);
}
}  // namespace

CString COrmixDlg::NumberPadFormat(LPCWSTR mask)
{
    const CString m(mask != NULL ? mask : L"");
    const int n = m.GetLength();
    const int p = m.Find(L'.');
    CString width, precision, format;
    if (p >= 0)
    {
        width.Format(L"%d", p);
        precision.Format(L"%d", n - p - 1);
        format.Format(L"%%%s.%sf", (LPCWSTR)width, (LPCWSTR)precision);
    }
    else
    {
        width.Format(L"%d", n > 0 ? n - 1 : 0);
        format.Format(L"%%%s.0f", (LPCWSTR)width);
    }
    return format;
}

BOOL COrmixDlg::ParsePadNumber(const CString& text, float* value)
{
    return CDialogNumberPad::ParseNumber(text, CString(), value);
}

INT_PTR COrmixDlg::ShowNumberPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, float* value)
{
    CString shown;
    if (value != NULL && std::isfinite(*value))
        shown.Format(NumberPadFormat(mask), static_cast<double>(*value));
    CDialogNumberPad pad(caption, label, mask, shown, 255, KeypadOwner());
    const INT_PTR result = pad.DoModal();
    if (result == IDOK && value != NULL)
        ParsePadNumber(pad.m_strText, value);
    return result;
}

INT_PTR COrmixDlg::ShowAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, CString& text)
{
    CDialogAlphaPad pad(caption, label, mask, text, 255, KeypadOwner());
    const INT_PTR result = pad.DoModal();
    if (result == IDOK)
        text = pad.m_strText;
    return result;
}

void COrmixDlg::RegisterKeypads() { SetNumberPadHandler(&NumberPadFromServices); }
