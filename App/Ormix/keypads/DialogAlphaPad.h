// The on-screen text keypad: 26 character keys (upper or lower case letters,
// or two pages of digits and symbols), shift/page, mode, space, ".", backspace,
// cancel and done over a one-line field that refuses Hangul. DoModal answers
// 1 (done, Enter) with the field's text in m_strText, or 2 (cancel).
#pragma once

#include "KeypadFrame.h"

class CDialogAlphaPad : public CKeypadFrame
{
public:
    // The longest text the field takes, typed or handed in.
    enum { kTextLimit = 16 };

    CDialogAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha, CWnd* parent);

    // Labels of the character keys and of the shift and mode keys.
    void SetKeyLabels(int mode, int page);
    // The character key id types in that mode and page (0: none).
    static wchar_t KeyCharacter(UINT id, int mode, int page);
    // The text before its first Hangul letter or syllable.
    static CString CutBeforeHangul(const CString& text);

    int m_nKeyPage;
    int m_nKeyMode;
    CEdit m_editValue;

protected:
    CWnd& Field() override { return m_editValue; }
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnFieldChanged();
    bool m_bFiltering;
};
