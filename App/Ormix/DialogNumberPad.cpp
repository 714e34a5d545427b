#include "DialogNumberPad.h"

#include "FormsResource.h"

CDialogNumberPad::CDialogNumberPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, LPCWSTR initialText, BYTE alpha,
                                   CWnd* parent)
    : CKeypadFrame(IDD_NUMBER_PAD, caption, label, mask, initialText, alpha, parent)
{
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
    m_strText = text;
    EndDialog(IDOK);
}

LRESULT CDialogNumberPad::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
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
