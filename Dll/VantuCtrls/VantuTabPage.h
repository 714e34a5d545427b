// A modeless dialog page of CVantuTabCtrl, with switches that pass its
// commands and notifications up to the tab control (and so to its owner).
#pragma once
#include <afxwin.h>
#include "VantuCtrlsApi.h"

class VANTUCTRLS_API CVantuTabPage : public CDialog
{
    DECLARE_DYNAMIC(CVantuTabPage)
public:
    CVantuTabPage();
    CVantuTabPage(UINT nIDTemplate, CWnd* pParent = NULL);
    virtual ~CVantuTabPage();

    void EnableRouteCommand(bool bRoute = true) { m_bRouteCommand = bRoute; }
    void EnableRouteCmdMsg(bool bRoute = true) { m_bRouteCmdMsg = bRoute; }
    void EnableRouteNotify(bool bRoute = true) { m_bRouteNotify = bRoute; }
    bool IsRouteCommand() const { return m_bRouteCommand; }
    bool IsRouteCmdMsg() const { return m_bRouteCmdMsg; }
    bool IsRouteNotify() const { return m_bRouteNotify; }

    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    bool m_bRouteCommand;
    bool m_bRouteCmdMsg;
    bool m_bRouteNotify;

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Enter and Escape do not close a page.
    virtual void OnOK() override {}
    virtual void OnCancel() override {}
};
