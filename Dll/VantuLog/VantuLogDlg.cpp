#include "VantuLogDlg.h"

#include <richedit.h>

#include "LogState.h"

#include <vector>

using namespace VantuLogInternal;

BEGIN_MESSAGE_MAP(CVantuLogDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_WM_WINDOWPOSCHANGED()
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
    if (text != nullptr)
        AddLines(std::vector<CPFRichEditCtrl::ColouredLine>{CPFRichEditCtrl::ColouredLine{CString(text), colour}});
}

namespace {
// The view lines of a text, each a text of its own.
void SplitViewLines(const CString& text, std::vector<CString>& out)
{
    const int n = text.GetLength();
    int start = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] != L'\n' && text[i] != L'\r')
            continue;
        out.push_back(text.Mid(start, i - start));
        if (text[i] == L'\r' && i + 1 < n && text[i + 1] == L'\n')
            ++i;
        start = i + 1;
    }
    out.push_back(text.Mid(start));
}
} // namespace

void CVantuLogDlg::AddLines(const std::vector<CPFRichEditCtrl::ColouredLine>& lines)
{
    HWND view = m_ctrlLog.GetSafeHwnd();
    if (view == nullptr || lines.empty())
        return;
    GETTEXTLENGTHEX lengthEx = {GTL_DEFAULT, 1200};
    LRESULT length = ::SendMessageW(view, EM_GETTEXTLENGTHEX, (WPARAM)&lengthEx, 0);
    // An empty view counts one line but has none to remove.
    const int existing = length > 0 ? m_ctrlLog.GetViewLineCount() : 0;

    // Line by line, a full view (at least the maximum) loses its oldest line
    // before the next one comes; count those losses for the whole batch.
    int count = existing;
    int removed = 0;
    for (const CPFRichEditCtrl::ColouredLine& line : lines) {
        if (count > 0 && count >= m_nMaxLine) {
            ++removed;
            --count;
        }
        count += CPFRichEditCtrl::ViewLinesOf(line.text);
    }

    // Not drawn until the lines are in (the append turns drawing on again).
    ::SendMessageW(view, WM_SETREDRAW, FALSE, 0);
    if (removed < existing) {
        m_ctrlLog.RemoveFirstLines(removed);
        m_ctrlLog.AppendLines(lines);
        return;
    }
    // Everything there goes, and the first new view lines too.
    ::SendMessageW(view, WM_SETTEXT, 0, (LPARAM)L"");
    int drop = removed - existing;
    std::vector<CPFRichEditCtrl::ColouredLine> kept;
    for (const CPFRichEditCtrl::ColouredLine& line : lines) {
        const int viewLines = CPFRichEditCtrl::ViewLinesOf(line.text);
        if (drop >= viewLines) {
            drop -= viewLines;
            continue;
        }
        if (drop == 0) {
            kept.push_back(line);
            continue;
        }
        std::vector<CString> parts;
        SplitViewLines(line.text, parts);
        CString rest;
        for (size_t i = (size_t)drop; i < parts.size(); ++i) {
            if (i > (size_t)drop)
                rest += L"\n";
            rest += parts[i];
        }
        kept.push_back(CPFRichEditCtrl::ColouredLine{rest, line.colour});
        drop = 0;
    }
    m_ctrlLog.AppendLines(kept);
}

LRESULT CVantuLogDlg::OnAppendPending(WPARAM, LPARAM)
{
    DrainPendingLines();
    return 0;
}

void CVantuLogDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == DRAIN_TIMER_ID)
        OnDrainTimer();
    else
        CDialog::OnTimer(nIDEvent);
}

void CVantuLogDlg::OnWindowPosChanged(WINDOWPOS* pos)
{
    CDialog::OnWindowPosChanged(pos);
    if (pos->flags & SWP_SHOWWINDOW)
        LogViewShown(true);
    else if (pos->flags & SWP_HIDEWINDOW)
        LogViewShown(false);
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
