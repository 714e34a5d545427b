// The on-screen number keypad: digits, ".", "-", backspace and clear over a
// masked entry field. DoModal answers 1 (OK, Enter) with the typed text in
// m_strText, blanks removed, or 2 (cancel) leaving m_strText as it was.
#pragma once

#include "KeypadFrame.h"
#include "OXMaskedEdit.h"

class CDialogNumberPad : public CKeypadFrame
{
public:
    CDialogNumberPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha, CWnd* parent);

    COXMaskedEdit m_editValue;

protected:
    CWnd& Field() override { return m_editValue; }
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
