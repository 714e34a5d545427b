#include "VantuTabPage.h"

IMPLEMENT_DYNAMIC(CVantuTabPage, CDialog)

// Routed command messages of hosted controls' events carry this code.
static const int kEventCode = -2;

CVantuTabPage::CVantuTabPage() : m_bRouteCommand(false), m_bRouteCmdMsg(false), m_bRouteNotify(false) {}

CVantuTabPage::CVantuTabPage(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_bRouteCommand(false), m_bRouteCmdMsg(false), m_bRouteNotify(false)
{
}

CVantuTabPage::~CVantuTabPage() {}

BOOL CVantuTabPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    BOOL handled = CDialog::OnCommand(wParam, lParam);
    if (m_bRouteCommand)
        if (CWnd* pParent = GetParent()) {
            pParent->SendMessage(WM_COMMAND, wParam, lParam);
            handled = TRUE;
        }
    return handled;
}

BOOL CVantuTabPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    BOOL handled = CDialog::OnNotify(wParam, lParam, pResult);
    if (m_bRouteNotify)
        if (CWnd* pParent = GetParent()) {
            const LRESULT answer = pParent->SendMessage(WM_NOTIFY, wParam, lParam);
            if (pResult)
                *pResult = answer;
            handled = TRUE;
        }
    return handled;
}

BOOL CVantuTabPage::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    BOOL handled = CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (m_bRouteCmdMsg && nCode == kEventCode)
        if (CWnd* pParent = GetParent())
            handled = pParent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return handled;
}
