#include "OXMaskedEdit.h"

#include <algorithm>

namespace {
const TCHAR kPrompt = _T(' ');
}

COXMaskedEdit::COXMaskedEdit() : m_nCaret(0), m_bSyncing(false) {}
COXMaskedEdit::~COXMaskedEdit() = default;

bool COXMaskedEdit::Accepts(TCHAR maskChar, TCHAR ch)
{
    if (maskChar == _T('#'))
        return ch >= _T('0') && ch <= _T('9');
    if (maskChar == _T('&'))
        return (ch >= 32 && ch <= 126) || (ch >= 128 && ch <= 255);
    return false;
}

void COXMaskedEdit::SetMask(LPCTSTR mask)
{
    m_strMask = mask ? mask : _T("");
    m_strText.Empty();
    for (int i = 0; i < m_strMask.GetLength(); ++i)
        m_strText += IsInputPosition(m_strMask[i]) ? kPrompt : m_strMask[i];
    m_nCaret = std::max(0, NextInput(0));
    Sync();
}

void COXMaskedEdit::EmptyData()
{
    SetMask(m_strMask);
}

int COXMaskedEdit::NextInput(int from) const
{
    for (int i = std::max(0, from); i < m_strMask.GetLength(); ++i)
        if (IsInputPosition(m_strMask[i]))
            return i;
    return -1;
}

int COXMaskedEdit::PreviousInput(int before) const
{
    for (int i = std::min(before, m_strMask.GetLength()) - 1; i >= 0; --i)
        if (IsInputPosition(m_strMask[i]))
            return i;
    return -1;
}

BOOL COXMaskedEdit::SetInputText(LPCTSTR text)
{
    EmptyData();
    CString input = text ? text : _T("");
    const int maskPoint = m_strMask.Find(_T('.'));
    CString placed = m_strText;

    if (maskPoint < 0) {
        // Character by character from the first input position; a blank leaves its position empty.
        int pos = NextInput(0);
        for (int i = 0; i < input.GetLength(); ++i, pos = pos < 0 ? -1 : NextInput(pos + 1)) {
            const TCHAR ch = input[i];
            if (ch == kPrompt)
                continue;
            // A character past the last position would show a cut number: leave the field empty instead.
            if (pos < 0 || !Accepts(m_strMask[pos], ch)) {
                Sync();
                return FALSE;
            }
            placed.SetAt(pos, ch);
        }
    } else {
        input.Trim();
        bool negative = false;
        if (!input.IsEmpty() && (input[0] == _T('+') || input[0] == _T('-'))) {
            negative = input[0] == _T('-');
            input = input.Mid(1);
            input.Trim();
        }
        const int textPoint = input.Find(_T('.'));
        const CString whole = textPoint < 0 ? input : input.Left(textPoint);
        const CString fraction = textPoint < 0 ? CString() : input.Mid(textPoint + 1);
        // Integer digits end at the mask's point, right-aligned on its input positions.
        int pos = maskPoint;
        for (int i = whole.GetLength() - 1; i >= 0; --i) {
            pos = PreviousInput(pos);
            if (pos < 0 || !Accepts(m_strMask[pos], whole[i])) {
                Sync();
                return FALSE;
            }
            placed.SetAt(pos, whole[i]);
        }
        pos = maskPoint;
        for (int i = 0; i < fraction.GetLength(); ++i) {
            pos = NextInput(pos + 1);
            if (pos < 0)
                break;  // more decimals than the mask shows: the rest is not shown
            if (!Accepts(m_strMask[pos], fraction[i])) {
                Sync();
                return FALSE;
            }
            placed.SetAt(pos, fraction[i]);
        }
        if (negative) {
            const int first = NextInput(0);
            // The sign needs the first position free: putting it over a digit would show another number.
            if (first < 0 || !Accepts(m_strMask[first], _T('-')) || placed[first] != kPrompt) {
                Sync();
                return FALSE;
            }
            placed.SetAt(first, _T('-'));
        }
    }
    m_strText = placed;
    Sync();
    return TRUE;
}

void COXMaskedEdit::SetCaret(int pos)
{
    m_nCaret = std::max(0, std::min(pos, m_strMask.GetLength()));
}

BOOL COXMaskedEdit::TypeChar(TCHAR ch)
{
    const int n = m_strMask.GetLength();
    // A fixed character typed where it lies ahead (the "." of a number) moves the
    // caret past it rather than filling a position that would also take it.
    for (int i = m_nCaret; i < n; ++i) {
        if (!IsInputPosition(m_strMask[i]) && m_strMask[i] == ch) {
            m_nCaret = i + 1;
            Sync();
            return TRUE;
        }
    }
    const int pos = NextInput(m_nCaret);
    if (pos < 0 || !Accepts(m_strMask[pos], ch))
        return FALSE;
    m_strText.SetAt(pos, ch);
    const int next = NextInput(pos + 1);
    m_nCaret = next < 0 ? pos + 1 : next;
    Sync();
    return TRUE;
}

void COXMaskedEdit::Backspace()
{
    const int pos = PreviousInput(m_nCaret);
    if (pos < 0)
        return;
    m_strText.SetAt(pos, kPrompt);
    m_nCaret = pos;
    Sync();
}

void COXMaskedEdit::DeleteAtCaret()
{
    const int pos = NextInput(m_nCaret);
    if (pos < 0)
        return;
    m_strText.SetAt(pos, kPrompt);
    m_nCaret = pos;
    Sync();
}

void COXMaskedEdit::Sync()
{
    if (!m_hWnd || m_bSyncing)
        return;
    m_bSyncing = true;
    ::SetWindowTextW(m_hWnd, m_strText);
    ::SendMessageW(m_hWnd, EM_SETSEL, m_nCaret, m_nCaret);
    m_bSyncing = false;
}

void COXMaskedEdit::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    Sync();
}

LRESULT COXMaskedEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        if (wParam == VK_BACK) {
            Backspace();
            return 0;
        }
        if (wParam >= 32) {
            int start = 0, end = 0;
            ::SendMessageW(m_hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
            SetCaret(start);
            if (!TypeChar((TCHAR)wParam))
                ::MessageBeep(MB_OK);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_DELETE) {
            int start = 0, end = 0;
            ::SendMessageW(m_hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
            SetCaret(start);
            DeleteAtCaret();
            return 0;
        }
        if (wParam == VK_BACK) {
            int start = 0, end = 0;
            ::SendMessageW(m_hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
            SetCaret(start);
            return 0;  // the WM_CHAR of the key clears the position
        }
        break;
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
        return 0;  // the text changes only through the mask's rules
    default:
        break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}
