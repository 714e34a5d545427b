#include "VantuLogDlg.h"

#include <richedit.h>

#include "LogState.h"

using namespace VantuLogInternal;

BEGIN_MESSAGE_MAP(CVantuLogDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_VANTULOG_APPEND, OnAppendPending)
END_MESSAGE_MAP()

CVantuLogDlg::CVantuLogDlg(int nMaxLine, CWnd* pParent)
    : CDialog(IDD, pParent),
      m_nMaxLine(nMaxLine),
      m_ppSelf(nullptr),
      m_bCreated(FALSE)
{
}

CVantuLogDlg::~CVantuLogDlg()
{
}

BOOL CVantuLogDlg::Create(CWnd* pParentWnd)
{
    m_bCreated = CDialog::Create(IDD, pParentWnd);
    return m_bCreated;
}

void CVantuLogDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VANTULOG_VIEW, m_ctrlLog);
}

BOOL CVantuLogDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    HWND view = m_ctrlLog.GetSafeHwnd();
    if (view != nullptr) {
        ::SendMessageW(view, EM_SETUNDOLIMIT, 0, 0);
        // One logical line per view line, so trimming removes whole lines.
        ::SendMessageW(view, EM_SETTARGETDEVICE, 0, 1);
        ::SendMessageW(view, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
        m_ctrlLog.SetDefaultFont(GetFont());
        m_ctrlLog.BuildContextMenu();
    }
    return TRUE;
}

void CVantuLogDlg::AddLine(const wchar_t* text, COLORREF colour)
{
    if (m_ctrlLog.GetSafeHwnd() == nullptr)
        return;
    int lines = m_ctrlLog.GetViewLineCount();
    if (lines != 0 && lines >= m_nMaxLine) {
        GETTEXTLENGTHEX lengthEx = {GTL_DEFAULT, 1200};
        LRESULT length = ::SendMessageW(m_ctrlLog.GetSafeHwnd(), EM_GETTEXTLENGTHEX, (WPARAM)&lengthEx, 0);
        // An empty view counts one line; there is nothing to remove then.
        if (length > 0)
            m_ctrlLog.RemoveFirstLine();
    }
    m_ctrlLog.AppendLine(text, colour);
}

LRESULT CVantuLogDlg::OnAppendPending(WPARAM, LPARAM)
{
    DrainPendingLines();
    return 0;
}

void CVantuLogDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    HWND view = m_ctrlLog.GetSafeHwnd();
    if (view != nullptr) {
        RECT rc;
        ::GetClientRect(m_hWnd, &rc);
        ::MoveWindow(view, 0, 0, rc.right - rc.left, rc.bottom - rc.top, ::IsWindowVisible(m_hWnd));
    }
}

void CVantuLogDlg::OnClose()
{
    // Closing by the caption or the system menu only hides the window.
    ShowWindow(SW_HIDE);
}

void CVantuLogDlg::OnOK()
{
}

void CVantuLogDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void CVantuLogDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    if (!m_bCreated)
        return;   // a failed Create is cleaned up by its caller
    LogWindowDestroyed(this);
    if (m_ppSelf != nullptr && *m_ppSelf == this)
        *m_ppSelf = nullptr;
    delete this;
}
