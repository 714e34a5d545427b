// CRichEditCtrl: the rich-edit control (RichEdit20W).
#pragma once
#include "Wnd.h"
#include <richedit.h>

class AFX_CORE_API CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl();
    virtual ~CRichEditCtrl();
    // Loads the rich-edit library when needed.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::CreateEx;

    BOOL CanUndo() const { return (BOOL)::SendMessageW(m_hWnd, EM_CANUNDO, 0, 0); }
    BOOL CanRedo() const { return (BOOL)::SendMessageW(m_hWnd, EM_CANREDO, 0, 0); }
    int GetLineCount() const { return (int)::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0); }
    BOOL GetModify() const { return (BOOL)::SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0); }
    void SetModify(BOOL bModified = TRUE) { ::SendMessageW(m_hWnd, EM_SETMODIFY, bModified, 0); }
    void GetRect(LPRECT lpRect) const { ::SendMessageW(m_hWnd, EM_GETRECT, 0, (LPARAM)lpRect); }
    CPoint GetCharPos(long lChar) const;
    UINT GetOptions() const { return (UINT)::SendMessageW(m_hWnd, EM_GETOPTIONS, 0, 0); }
    void SetOptions(WORD wOp, DWORD dwFlags) { ::SendMessageW(m_hWnd, EM_SETOPTIONS, wOp, dwFlags); }
    int GetLine(int nIndex, LPTSTR lpszBuffer) const { return (int)::SendMessageW(m_hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer); }
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    BOOL CanPaste(UINT nFormat = 0) const { return (BOOL)::SendMessageW(m_hWnd, EM_CANPASTE, nFormat, 0); }
    void GetSel(long& nStartChar, long& nEndChar) const;
    void GetSel(CHARRANGE& cr) const { ::SendMessageW(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&cr); }
    void LimitText(long nChars = 0) { ::SendMessageW(m_hWnd, EM_EXLIMITTEXT, 0, nChars); }
    long GetLimitText() const { return (long)::SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0); }
    long LineFromChar(long nIndex) const { return (long)::SendMessageW(m_hWnd, EM_EXLINEFROMCHAR, 0, nIndex); }
    int LineIndex(int nLine = -1) const { return (int)::SendMessageW(m_hWnd, EM_LINEINDEX, nLine, 0); }
    int LineLength(int nLine = -1) const { return (int)::SendMessageW(m_hWnd, EM_LINELENGTH, nLine, 0); }
    BOOL LineScroll(int nLines, int nChars = 0) { return (BOOL)::SendMessageW(m_hWnd, EM_LINESCROLL, nChars, nLines); }
    int GetFirstVisibleLine() const { return (int)::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr) { ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&cr); }
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const;
    long GetEventMask() const { return (long)::SendMessageW(m_hWnd, EM_GETEVENTMASK, 0, 0); }
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    DWORD GetParaFormat(PARAFORMAT2& pf) const;
    long GetSelText(LPTSTR lpBuf) const { return (long)::SendMessageW(m_hWnd, EM_GETSELTEXT, 0, (LPARAM)lpBuf); }
    CString GetSelText() const;
    int GetTextRange(int nFirst, int nLast, CString& refString) const;
    WORD GetSelectionType() const { return (WORD)::SendMessageW(m_hWnd, EM_SELECTIONTYPE, 0, 0); }
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr) { return (COLORREF)::SendMessageW(m_hWnd, EM_SETBKGNDCOLOR, bSysColor, cr); }
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetDefaultCharFormat(CHARFORMAT2& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT2& cf);
    BOOL SetWordCharFormat(CHARFORMAT& cf);
    BOOL SetWordCharFormat(CHARFORMAT2& cf);
    DWORD SetEventMask(DWORD dwEventMask) { return (DWORD)::SendMessageW(m_hWnd, EM_SETEVENTMASK, 0, dwEventMask); }
    BOOL SetParaFormat(PARAFORMAT& pf);
    BOOL SetParaFormat(PARAFORMAT2& pf);
    BOOL SetTargetDevice(HDC hDC, long lLineWidth) { return (BOOL)::SendMessageW(m_hWnd, EM_SETTARGETDEVICE, (WPARAM)hDC, lLineWidth); }
    long GetTextLength() const { return (long)::SendMessageW(m_hWnd, WM_GETTEXTLENGTH, 0, 0); }
    long GetTextLengthEx(DWORD dwFlags, UINT uCodePage = -1) const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return (BOOL)::SendMessageW(m_hWnd, EM_SETREADONLY, bReadOnly, 0); }
    int GetFirstVisibleLineIndex() const { return LineIndex(GetFirstVisibleLine()); }

    void EmptyUndoBuffer() { ::SendMessageW(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
    void HideSelection(BOOL bHide, BOOL bPerm) { ::SendMessageW(m_hWnd, EM_HIDESELECTION, bHide, bPerm); }
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE) { ::SendMessageW(m_hWnd, EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText); }
    void RequestResize() { ::SendMessageW(m_hWnd, EM_REQUESTRESIZE, 0, 0); }
    long StreamIn(int nFormat, EDITSTREAM& es) { return (long)::SendMessageW(m_hWnd, EM_STREAMIN, nFormat, (LPARAM)&es); }
    long StreamOut(int nFormat, EDITSTREAM& es) { return (long)::SendMessageW(m_hWnd, EM_STREAMOUT, nFormat, (LPARAM)&es); }
    long FindText(DWORD dwFlags, FINDTEXTEXW* pFindText) const { return (long)::SendMessageW(m_hWnd, EM_FINDTEXTEXW, dwFlags, (LPARAM)pFindText); }
    int CharFromPos(CPoint pt) const { POINTL ptl = { pt.x, pt.y }; return (int)::SendMessageW(m_hWnd, EM_CHARFROMPOS, 0, (LPARAM)&ptl); }
    CPoint PosFromChar(UINT nChar) const;
    BOOL Undo() { return (BOOL)::SendMessageW(m_hWnd, EM_UNDO, 0, 0); }
    BOOL Redo() { return (BOOL)::SendMessageW(m_hWnd, EM_REDO, 0, 0); }
    void Clear() { ::SendMessageW(m_hWnd, WM_CLEAR, 0, 0); }
    void Copy() { ::SendMessageW(m_hWnd, WM_COPY, 0, 0); }
    void Cut() { ::SendMessageW(m_hWnd, WM_CUT, 0, 0); }
    void Paste() { ::SendMessageW(m_hWnd, WM_PASTE, 0, 0); }
};
