// CMenu.
#include "AfxState.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::CMenu() : m_hMenu(NULL) {}

CMenu::~CMenu()
{
    // A bound menu that is not part of a window or another menu goes with its object.
    if (m_hMenu != NULL)
        DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const
{
    const CMenu* self = this;
    return self == NULL ? NULL : m_hMenu;
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    return hMenu ? AfxLookupPermanentMenu(hMenu) : NULL;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == NULL)
        return NULL;
    CMenu* pMenu = AfxLookupPermanentMenu(hMenu);
    if (pMenu != NULL)
        return pMenu;
    AfxThreadState& state = AfxGetThreadState();
    auto it = state.tempMenus.find(hMenu);
    if (it != state.tempMenus.end())
        return it->second;
    pMenu = new CMenu;
    pMenu->m_hMenu = hMenu;
    state.tempMenus[hMenu] = pMenu;
    return pMenu;
}

void PASCAL CMenu::DeleteTempMap()
{
    AfxThreadState& state = AfxGetThreadState();
    std::unordered_map<HMENU, CMenu*> temps;
    temps.swap(state.tempMenus);
    for (auto& e : temps)
    {
        e.second->m_hMenu = NULL;
        delete e.second;
    }
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == NULL || m_hMenu != NULL)
        return FALSE;
    if (!AfxAddPermanentMenu(hMenu, this))
        return FALSE;
    m_hMenu = hMenu;
    AfxThreadState& state = AfxGetThreadState();
    auto it = state.tempMenus.find(hMenu);
    if (it != state.tempMenus.end())
    {
        it->second->m_hMenu = NULL;
        delete it->second;
        state.tempMenus.erase(it);
    }
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != NULL)
        AfxRemovePermanentMenu(hMenu, this);
    m_hMenu = NULL;
    return hMenu;
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == NULL)
        return FALSE;
    return ::DestroyMenu(Detach());
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, (LPCTSTR)RT_MENU);
    if (hInst == NULL)
        return FALSE;
    return Attach(::LoadMenuW(hInst, lpszResourceName));
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
{
    return ::AppendMenuW(m_hMenu, nFlags | MF_BITMAP, nIDNewItem, (LPCTSTR)pBmp->GetSafeHandle());
}

BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked)
{
    return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, (HBITMAP)pBmpUnchecked->GetSafeHandle(),
                                (HBITMAP)pBmpChecked->GetSafeHandle());
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    int nLen = ::GetMenuStringW(m_hMenu, nIDItem, NULL, 0, nFlags);
    if (nLen <= 0)
    {
        rString.Empty();
        return 0;
    }
    ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBufferSetLength(nLen), nLen + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

HMENU AFXAPI AfxGetTrackingMenu()
{
    return AfxGetThreadState().hTrackingMenu;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    (void)lpRect;
    AfxThreadState& state = AfxGetThreadState();
    HMENU hOld = state.hTrackingMenu;
    state.hTrackingMenu = m_hMenu;
    BOOL bOK = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), NULL);
    state.hTrackingMenu = hOld;
    return bOK;
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm)
{
    AfxThreadState& state = AfxGetThreadState();
    HMENU hOld = state.hTrackingMenu;
    state.hTrackingMenu = m_hMenu;
    BOOL bOK = ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd->GetSafeHwnd(), lptpm);
    state.hTrackingMenu = hOld;
    return bOK;
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
