// The on-screen number keypad: digits, ".", "-", backspace and clear over a
// masked entry field. DoModal answers 1 (OK, Enter) with the typed text in
// m_strText, blanks removed, or 2 (cancel) leaving m_strText as it was.
//
// The field's text can be set past its mask (another program's WM_SETTEXT or
// EM_REPLACESEL), so OK takes it only when the whole text is one number that
// the mask could hold; otherwise the pad stays open with its previous value,
// the field shown as wrong until its text changes.
#pragma once

#include "KeypadFrame.h"
#include "OXMaskedEdit.h"

class CDialogNumberPad : public CKeypadFrame
{
public:
    CDialogNumberPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha, CWnd* parent);

    COXMaskedEdit m_editValue;

    // TRUE when text (blanks already removed) is one finite decimal number - an
    // optional sign, digits, an optional "." and digits, nothing else - that
    // fits the mask: no more integer digits (a sign taking a place) than its
    // places before ".", no more decimals than its places after it. An empty
    // mask sets no limit. value, when given, gets the number.
    static BOOL ParseNumber(const CString& text, const CString& mask, float* value);

protected:
    CWnd& Field() override { return m_editValue; }
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL m_bWrong = FALSE;
    CBrush m_brWrong;
};
