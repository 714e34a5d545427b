#include "DialogAlphaPad.h"

#include "KeypadsResource.h"

namespace
{
// The symbols of keys 1400 ('A') to 1425 ('Z') on the pages "1/2" and "2/2".
const wchar_t SYMBOLS[2][26] = {
    // A    B    C    D    E    F    G    H    I    J    K    L    M
    {L'!', L';', L'"', L'#', L'3', L'~', L'/', L'^', L'8', 0, L'(', L')', L'?',
     // N   O    P    Q    R    S    T    U    V    W    X    Y    Z
     L',', L'9', L'0', L'1', L'4', L'@', L'5', L'7', L':', L'2', L'\'', L'6', L'-'},
    {L'$', L'/', L'|', L'#', L'/', L'`', L'\\', L'%', L'}', L'&', L'*', 0, L'?',
     L',', L'[', L']', L'+', L'=', L'@', L'<', L'{', L'`', L'X', L'\\', L'>', L'_'},
};

const UINT SHOWN_KEYS[] = {IDC_ALPHA_SHIFT, IDC_ALPHA_MODE, IDC_ALPHA_SPACE, IDC_ALPHA_POINT, IDC_ALPHA_BACK,
                           IDOK, IDCANCEL};

bool IsHangul(wchar_t c) { return (c >= 0x3131 && c <= 0x3163) || (c >= 0xAC00 && c <= 0xD7A3); }
}  // namespace

CDialogAlphaPad::CDialogAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha,
                                 CWnd* parent)
    : CKeypadFrame(IDD_ALPHA_PAD, caption, label, mask, initialText, alpha, parent),
      m_nKeyPage(0),
      m_nKeyMode(0),
      m_bFiltering(false)
{
}

void CDialogAlphaPad::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAD_FIELD, m_editValue);
}

wchar_t CDialogAlphaPad::KeyCharacter(UINT id, int mode, int page)
{
    if (id < IDC_ALPHA_A || id > IDC_ALPHA_Z)
        return 0;
    const int i = static_cast<int>(id - IDC_ALPHA_A);
    if (mode == 0)
        return static_cast<wchar_t>((page == 0 ? L'A' : L'a') + i);
    return SYMBOLS[page == 0 ? 0 : 1][i];
}

CString CDialogAlphaPad::CutBeforeHangul(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsHangul(text[i]))
            return text.Left(i);
    return text;
}

void CDialogAlphaPad::SetKeyLabels(int mode, int page)
{
    for (UINT id = IDC_ALPHA_A; id <= IDC_ALPHA_Z; ++id)
    {
        const wchar_t c = KeyCharacter(id, mode, page);
        CString label;
        if (c == L'&')
            label = L"&&";
        else if (c != 0)
            label = CString(c);
        SetDlgItemText(id, label);
    }
    if (mode == 0)
    {
        SetDlgItemText(IDC_ALPHA_SHIFT, page == 0 ? L"\x25B2" : L"\x25B3");
        SetDlgItemText(IDC_ALPHA_MODE, L"123");
    }
    else
    {
        SetDlgItemText(IDC_ALPHA_SHIFT, page == 0 ? L"1/2" : L"2/2");
        SetDlgItemText(IDC_ALPHA_MODE, L"ABC");
    }
}

BOOL CDialogAlphaPad::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_editValue.SetFocus();
    // A text longer than the field could hold is cut to it, so that what the
    // pad hands back always fits where it goes.
    m_editValue.SetWindowText(m_strText.Left(kTextLimit));
    m_editValue.SetLimitText(kTextLimit);
    SetFieldFont();
    SetUpFrame(false);
    SetKeyLabels(m_nKeyMode, m_nKeyPage);
    CenterWindow();
    for (UINT id = IDC_ALPHA_A; id <= IDC_ALPHA_Z; ++id)
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    for (UINT id : SHOWN_KEYS)
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    ShowWindow(SW_SHOW);
    // The whole text selected: what is typed first replaces it, and an arrow
    // key keeps it to edit in place.
    m_editValue.SetSel(0, -1);
    return FALSE;
}

void CDialogAlphaPad::OnOK()
{
    m_editValue.GetWindowText(m_strText);
    EndDialog(IDOK);
}

void CDialogAlphaPad::OnFieldChanged()
{
    if (m_bFiltering)
        return;
    m_bFiltering = true;
    CString text;
    m_editValue.GetWindowText(text);
    const CString kept = CutBeforeHangul(text);
    // Only a cut moves the caret (to the end of what is left); otherwise it
    // stays where the typing put it, so a text can be edited in its middle.
    if (kept.GetLength() != text.GetLength())
    {
        m_editValue.SetWindowText(kept);
        m_editValue.SetSel(kept.GetLength(), -1);
    }
    m_editValue.SendMessage(EM_SCROLLCARET, 0, 0);
    m_bFiltering = false;
}

LRESULT CDialogAlphaPad::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && m_editValue.GetSafeHwnd() != NULL)
    {
        const UINT id = LOWORD(wParam);
        const UINT code = HIWORD(wParam);
        if (id == IDC_PAD_FIELD && code == EN_CHANGE)
            OnFieldChanged();
        else if (code == 0 && id >= IDC_ALPHA_A && id <= IDC_ALPHA_Z)
        {
            m_editValue.SendMessage(WM_CHAR, KeyCharacter(id, m_nKeyMode, m_nKeyPage), 1);
            m_editValue.SetFocus();
        }
        else if (code == 0 && id >= IDC_ALPHA_SHIFT && id <= IDC_ALPHA_BACK)
        {
            switch (id)
            {
            case IDC_ALPHA_SHIFT:
                m_nKeyPage = m_nKeyPage == 0 ? 1 : 0;
                SetKeyLabels(m_nKeyMode, m_nKeyPage);
                break;
            case IDC_ALPHA_MODE:
                m_nKeyMode = m_nKeyMode == 0 ? 1 : 0;
                SetKeyLabels(m_nKeyMode, m_nKeyPage);
                break;
            case IDC_ALPHA_POINT:
                m_editValue.SendMessage(WM_CHAR, L'.', 1);
                m_editValue.SetFocus();
                break;
            case IDC_ALPHA_SPACE:
                SendKeyToField(VK_SPACE, L' ');
                m_editValue.SetFocus();
                break;
            default:
                SendKeyToField(VK_BACK, L'\b');
                m_editValue.SetFocus();
                break;
            }
            return 0;
        }
    }
    return CKeypadFrame::WindowProc(message, wParam, lParam);
}
