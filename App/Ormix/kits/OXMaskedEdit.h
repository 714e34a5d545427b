// The masked entry field of the keypads: an edit control whose text follows a
// mask. "#" takes one digit, "&" one printable character (a sign or a leading
// digit), every other mask character (the "." above all) is shown as it stands
// and is skipped by the caret. Empty input positions show the prompt, a blank.
//
// The text lives in this object, so that the rules work (and are tested) without
// a window; with a window, the control's text is kept equal to it.
#pragma once
#include <afxwin.h>

class COXMaskedEdit : public CEdit
{
public:
    COXMaskedEdit();
    virtual ~COXMaskedEdit();

    void SetMask(LPCTSTR mask);
    CString GetMask() const { return m_strMask; }
    CString GetText() const { return m_strText; }  // as shown: prompts as blanks

    // Places an initial text after the mask's rules; a text the mask cannot
    // hold leaves every input position empty. FALSE when it was not placed.
    BOOL SetInputText(LPCTSTR text);
    // Every input position back to the prompt, the caret on the first one.
    void EmptyData();

    // Typing at the caret; FALSE when the character is refused there.
    BOOL TypeChar(TCHAR ch);
    void Backspace();
    void DeleteAtCaret();
    int GetCaret() const { return m_nCaret; }
    void SetCaret(int pos);

    static bool IsInputPosition(TCHAR maskChar) { return maskChar == _T('#') || maskChar == _T('&'); }
    static bool Accepts(TCHAR maskChar, TCHAR ch);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void PreSubclassWindow();

private:
    int NextInput(int from) const;      // first input position at or after from, or -1
    int PreviousInput(int before) const; // last input position before before, or -1
    void Sync();                         // window text and caret from the model

    CString m_strMask;
    CString m_strText;
    int m_nCaret;
    bool m_bSyncing;
};
