// CMFCPropertyGridCtrl: rows, layout, selection and editing in place. Drawing is in
// PropertyGridPaint.cpp.
#include "AfxState.h"
#include "mfc/PropertyGridCtrl.h"
#include <algorithm>

const UINT AFX_WM_PROPERTY_CHANGED = ::RegisterWindowMessageW(L"AFX_WM_PROPERTY_CHANGED");

namespace
{
// Ends an edit in place after the control that asked for it has finished its own message:
// a combo box or an edit field must not be destroyed inside its own notification.
const UINT WM_PGRID_ENDEDIT = WM_USER + 0x0F01;
const UINT ID_INPLACE = 3;
const int kDropListRows = 8;
}

IMPLEMENT_DYNAMIC(CMFCPropertyGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CMFCPropertyGridCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_PGRID_ENDEDIT, OnEndEditRequest)
END_MESSAGE_MAP()

CMFCPropertyGridCtrl::CMFCPropertyGridCtrl()
    : m_pSel(NULL), m_pEdited(NULL), m_pWndInPlace(NULL), m_bHeaderCtrl(TRUE), m_bDescriptionArea(FALSE),
      m_bVSDotNetLook(FALSE), m_bMarkModifiedProperties(FALSE), m_bFocused(FALSE), m_bEnding(FALSE), m_nEditSerial(0), m_nDescRows(3),
      m_nRowHeight(18), m_nHeaderHeight(0), m_nLeftColumnWidth(0), m_strLeftColumn(L"Property"),
      m_strRightColumn(L"Value")
{
}

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl()
{
    for (CMFCPropertyGridProperty* pProp : m_lstProps)
        delete pProp;
    m_lstProps.clear();
}

BOOL CMFCPropertyGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), NULL, NULL);
    return CWnd::CreateEx(0, lpszClass, L"", dwStyle | WS_CLIPCHILDREN | WS_TABSTOP, rect, pParentWnd, nID);
}

int CMFCPropertyGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateFonts();
    CRect rcClient;
    GetClientRect(rcClient);
    if (!m_wndHeader.Create(WS_CHILD | HDS_HORZ | (m_bHeaderCtrl ? WS_VISIBLE : 0),
                            CRect(0, 0, rcClient.Width(), m_nRowHeight), this, ID_INPLACE + 1))
        return -1;
    m_wndHeader.SendMessage(WM_SETFONT, (WPARAM)(HFONT)m_fontRegular, FALSE);
    HDITEMW item = {};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.fmt = HDF_LEFT | HDF_STRING;
    item.cxy = m_nLeftColumnWidth > 0 ? m_nLeftColumnWidth : rcClient.Width() / 2;
    item.pszText = const_cast<LPWSTR>((LPCWSTR)m_strLeftColumn);
    m_wndHeader.SendMessage(HDM_INSERTITEMW, 0, (LPARAM)&item);
    item.cxy = std::max(0, rcClient.Width() - item.cxy);
    item.pszText = const_cast<LPWSTR>((LPCWSTR)m_strRightColumn);
    m_wndHeader.SendMessage(HDM_INSERTITEMW, 1, (LPARAM)&item);
    for (CMFCPropertyGridProperty* pProp : m_lstProps)
        pProp->SetOwnerList(this);
    AdjustLayout();
    return 0;
}

void CMFCPropertyGridCtrl::OnDestroy()
{
    EndEditItem(FALSE);
    CWnd::OnDestroy();
}

void CMFCPropertyGridCtrl::CreateFonts()
{
    LOGFONTW lf = {};
    HFONT hParentFont = NULL;
    if (CWnd* pParent = GetParent())
        hParentFont = (HFONT)pParent->SendMessage(WM_GETFONT);
    if (hParentFont == NULL)
        hParentFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    ::GetObjectW(hParentFont, sizeof(lf), &lf);
    m_fontRegular.DeleteObject();
    m_fontBold.DeleteObject();
    m_fontRegular.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&lf);

    HDC hdc = ::GetDC(m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hdc, (HFONT)m_fontRegular);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(hdc, &tm);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(m_hWnd, hdc);
    m_nRowHeight = std::max<int>(16, tm.tmHeight + 6);
}

void CMFCPropertyGridCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    CreateFonts();
    AdjustLayout();
}

// ------------------------------------------------------------------ properties

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* pProp, BOOL bRedraw, BOOL bAdjustLayout)
{
    if (pProp == NULL)
        return -1;
    for (size_t i = 0; i < m_lstProps.size(); ++i)
    {
        if (m_lstProps[i] == pProp)
            return (int)i;
    }
    pProp->SetOwnerList(this);
    m_lstProps.push_back(pProp);
    if (bAdjustLayout)
        AdjustLayout();
    if (bRedraw && GetSafeHwnd() != NULL)
        Invalidate();
    return (int)m_lstProps.size() - 1;
}

void CMFCPropertyGridCtrl::ForgetProperty(const CMFCPropertyGridProperty* pProp)
{
    for (const CMFCPropertyGridProperty* p = m_pEdited; p != NULL; p = p->m_pParent)
    {
        if (p == pProp)
        {
            EndEditItem(FALSE);
            break;
        }
    }
    for (const CMFCPropertyGridProperty* p = m_pSel; p != NULL; p = p->m_pParent)
    {
        if (p == pProp)
        {
            m_pSel = NULL;
            break;
        }
    }
}

BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& pProp, BOOL bRedraw, BOOL bAdjustLayout)
{
    if (pProp == NULL)
        return FALSE;
    std::vector<CMFCPropertyGridProperty*>& owner =
        pProp->m_pParent != NULL ? pProp->m_pParent->m_lstSubItems : m_lstProps;
    auto it = std::find(owner.begin(), owner.end(), pProp);
    if (it == owner.end())
        return FALSE;
    ForgetProperty(pProp);
    owner.erase(it);
    m_lstVisible.clear();
    delete pProp;
    pProp = NULL;
    if (bAdjustLayout)
        AdjustLayout();
    if (bRedraw && GetSafeHwnd() != NULL)
        Invalidate();
    return TRUE;
}

void CMFCPropertyGridCtrl::RemoveAll()
{
    EndEditItem(FALSE);
    m_pSel = NULL;
    m_lstVisible.clear();
    for (CMFCPropertyGridProperty* pProp : m_lstProps)
        delete pProp;
    m_lstProps.clear();
    AdjustLayout();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int nIndex) const
{
    if (nIndex < 0 || nIndex >= (int)m_lstProps.size())
        return NULL;
    return m_lstProps[(size_t)nIndex];
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByData(DWORD_PTR dwData, BOOL bSearchSubItems) const
{
    for (CMFCPropertyGridProperty* pProp : m_lstProps)
    {
        if (pProp->m_dwData == dwData)
            return pProp;
        if (bSearchSubItems)
        {
            if (CMFCPropertyGridProperty* pFound = pProp->FindSubItemByData(dwData))
                return pFound;
        }
    }
    return NULL;
}

void CMFCPropertyGridCtrl::SetCurSel(CMFCPropertyGridProperty* pProp, BOOL bRedraw)
{
    if (pProp == m_pSel)
        return;
    if (m_pEdited != NULL && m_pEdited != pProp)
        EndEditItem(TRUE);
    CMFCPropertyGridProperty* pOld = m_pSel;
    m_pSel = pProp;
    if (bRedraw && GetSafeHwnd() != NULL)
    {
        if (pOld != NULL)
            pOld->Redraw();
        if (pProp != NULL)
            pProp->Redraw();
        InvalidateRect(GetDescriptionRect(), FALSE);
    }
}

// ------------------------------------------------------------------ layout

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL bEnable, LPCTSTR lpszLeftColumn, LPCTSTR lpszRightColumn)
{
    m_bHeaderCtrl = bEnable;
    m_strLeftColumn = lpszLeftColumn != NULL ? lpszLeftColumn : L"";
    m_strRightColumn = lpszRightColumn != NULL ? lpszRightColumn : L"";
    if (m_wndHeader.GetSafeHwnd() != NULL)
    {
        HDITEMW item = {};
        item.mask = HDI_TEXT;
        item.pszText = const_cast<LPWSTR>((LPCWSTR)m_strLeftColumn);
        m_wndHeader.SendMessage(HDM_SETITEMW, 0, (LPARAM)&item);
        item.pszText = const_cast<LPWSTR>((LPCWSTR)m_strRightColumn);
        m_wndHeader.SendMessage(HDM_SETITEMW, 1, (LPARAM)&item);
        m_wndHeader.ShowWindow(bEnable ? SW_SHOWNA : SW_HIDE);
        AdjustLayout();
        Invalidate();
    }
}

int CMFCPropertyGridCtrl::GetLeftColumnWidth() const
{
    if (m_wndHeader.GetSafeHwnd() != NULL)
    {
        HDITEMW item = {};
        item.mask = HDI_WIDTH;
        if (::SendMessageW(m_wndHeader.m_hWnd, HDM_GETITEMW, 0, (LPARAM)&item))
            return std::max(0, item.cxy);
    }
    return m_nLeftColumnWidth;
}

void CMFCPropertyGridCtrl::EnableDescriptionArea(BOOL bEnable)
{
    m_bDescriptionArea = bEnable;
    AdjustLayout();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CMFCPropertyGridCtrl::SetDescriptionRows(int nDescRows)
{
    m_nDescRows = std::max(1, nDescRows);
    AdjustLayout();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CMFCPropertyGridCtrl::SetVSDotNetLook(BOOL bSet)
{
    m_bVSDotNetLook = bSet;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CMFCPropertyGridCtrl::MarkModifiedProperties(BOOL bMark, BOOL bRedraw)
{
    m_bMarkModifiedProperties = bMark;
    if (bRedraw && GetSafeHwnd() != NULL)
        Invalidate();
}

CRect CMFCPropertyGridCtrl::GetDescriptionRect() const
{
    CRect rect;
    if (GetSafeHwnd() == NULL || !m_bDescriptionArea)
        return CRect(0, 0, 0, 0);
    GetClientRect(rect);
    rect.top = std::max<int>(rect.top + m_nHeaderHeight, rect.bottom - (m_nDescRows * m_nRowHeight + 8));
    return rect;
}

CRect CMFCPropertyGridCtrl::GetListRect() const
{
    CRect rect;
    GetClientRect(rect);
    rect.top += m_nHeaderHeight;
    if (m_bDescriptionArea)
        rect.bottom = std::max<int>(rect.top, GetDescriptionRect().top - 3);   // a splitter between the two
    return rect;
}

void CMFCPropertyGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    EndEditItem(TRUE);
    AdjustLayout();
}

void CMFCPropertyGridCtrl::AdjustLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    m_nHeaderHeight = 0;
    if (m_wndHeader.GetSafeHwnd() != NULL)
    {
        if (m_bHeaderCtrl)
        {
            WINDOWPOS pos = {};
            RECT rcLayout = rcClient;
            HDLAYOUT layout = { &rcLayout, &pos };
            m_wndHeader.SendMessage(HDM_LAYOUT, 0, (LPARAM)&layout);
            m_nHeaderHeight = std::max(pos.cy, m_nRowHeight);
            ::SetWindowPos(m_wndHeader.m_hWnd, NULL, rcClient.left, rcClient.top, rcClient.Width(), m_nHeaderHeight,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // The value column takes what the name column leaves.
        HDITEMW item = {};
        item.mask = HDI_WIDTH;
        ::SendMessageW(m_wndHeader.m_hWnd, HDM_GETITEMW, 1, (LPARAM)&item);
        const int nRest = std::max(0, rcClient.Width() - GetLeftColumnWidth());
        if (item.cxy != nRest)
        {
            item.cxy = nRest;
            ::SendMessageW(m_wndHeader.m_hWnd, HDM_SETITEMW, 1, (LPARAM)&item);
        }
    }
    LayoutRows();
}

void CMFCPropertyGridCtrl::AppendVisible(CMFCPropertyGridProperty* pProp, int nLevel)
{
    if (!pProp->m_bVisible)
        return;
    m_lstVisible.push_back(pProp);
    if (pProp->m_bGroup && pProp->m_bExpanded)
    {
        for (CMFCPropertyGridProperty* pSub : pProp->m_lstSubItems)
            AppendVisible(pSub, nLevel + 1);
    }
}

void CMFCPropertyGridCtrl::LayoutRows()
{
    for (CMFCPropertyGridProperty* pProp : m_lstVisible)
        pProp->m_Rect.SetRectEmpty();
    m_lstVisible.clear();
    for (CMFCPropertyGridProperty* pProp : m_lstProps)
        AppendVisible(pProp, 0);
    const CRect rcList = GetListRect();
    int y = rcList.top;
    for (CMFCPropertyGridProperty* pProp : m_lstVisible)
    {
        pProp->m_Rect = CRect(rcList.left, y, rcList.right, y + m_nRowHeight);
        y += m_nRowHeight;
    }
    if (m_pWndInPlace != NULL && m_pEdited != NULL)
    {
        const CRect rcValue = GetValueRect(m_pEdited);
        m_pWndInPlace->MoveWindow(rcValue.left, rcValue.top, rcValue.Width(),
                                  m_pWndInPlace == &m_wndCombo ? rcValue.Height() + kDropListRows * m_nRowHeight
                                                               : rcValue.Height());
    }
}

int CMFCPropertyGridCtrl::GetLevel(const CMFCPropertyGridProperty* pProp) const
{
    int nLevel = 0;
    for (const CMFCPropertyGridProperty* p = pProp->m_pParent; p != NULL; p = p->m_pParent)
        ++nLevel;
    return nLevel;
}

CRect CMFCPropertyGridCtrl::GetValueRect(CMFCPropertyGridProperty* pProp) const
{
    CRect rect = pProp->m_Rect;
    rect.left = std::min<int>(rect.right, rect.left + GetLeftColumnWidth() + 1);
    rect.bottom -= 1;   // the grid line below the row
    return rect;
}

CRect CMFCPropertyGridCtrl::GetDropButtonRect(CMFCPropertyGridProperty* pProp) const
{
    CRect rect = GetValueRect(pProp);
    rect.left = std::max<int>(rect.left, rect.right - ::GetSystemMetrics(SM_CXVSCROLL));
    return rect;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::HitTest(CPoint pt, ClickArea* pnArea) const
{
    if (m_bDescriptionArea && GetDescriptionRect().PtInRect(pt))
    {
        if (pnArea != NULL)
            *pnArea = ClickDescription;
        return NULL;
    }
    for (CMFCPropertyGridProperty* pProp : m_lstVisible)
    {
        if (!pProp->m_Rect.PtInRect(pt))
            continue;
        if (pnArea != NULL)
        {
            const int nBoxRight = pProp->m_Rect.left + (GetLevel(pProp) + 1) * m_nRowHeight;
            if (pProp->m_bGroup)
                *pnArea = pt.x < nBoxRight ? ClickExpandBox : ClickName;
            else
                *pnArea = pt.x <= pProp->m_Rect.left + GetLeftColumnWidth() ? ClickName : ClickValue;
        }
        return pProp;
    }
    return NULL;
}

// ------------------------------------------------------------------ mouse and keys

void CMFCPropertyGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    EndEditItem(TRUE);
    if (::GetFocus() != m_hWnd)
        SetFocus();
    ClickArea area = ClickName;
    CMFCPropertyGridProperty* pProp = HitTest(point, &area);
    if (pProp == NULL)
        return;
    SetCurSel(pProp);
    if (pProp->m_bGroup)
    {
        if (area == ClickExpandBox)
            pProp->Expand(!pProp->m_bExpanded);
        return;
    }
    if (area == ClickValue)
        EditItem(pProp, &point);
}

void CMFCPropertyGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    ClickArea area = ClickName;
    CMFCPropertyGridProperty* pProp = HitTest(point, &area);
    if (pProp != NULL && pProp->m_bGroup && area != ClickExpandBox)
        pProp->Expand(!pProp->m_bExpanded);
}

void CMFCPropertyGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_lstVisible.empty())
    {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    auto it = std::find(m_lstVisible.begin(), m_lstVisible.end(), m_pSel);
    const int nIndex = it == m_lstVisible.end() ? -1 : (int)(it - m_lstVisible.begin());
    switch (nChar)
    {
    case VK_UP:
        SetCurSel(m_lstVisible[(size_t)std::max(0, nIndex - 1)]);
        return;
    case VK_DOWN:
        SetCurSel(m_lstVisible[(size_t)std::min<int>((int)m_lstVisible.size() - 1, nIndex + 1)]);
        return;
    case VK_LEFT:
    case VK_SUBTRACT:
        if (m_pSel != NULL && m_pSel->m_bGroup)
            m_pSel->Expand(FALSE);
        return;
    case VK_RIGHT:
    case VK_ADD:
        if (m_pSel != NULL && m_pSel->m_bGroup)
            m_pSel->Expand(TRUE);
        return;
    case VK_F2:
    case VK_F4:
        if (m_pSel != NULL && EditItem(m_pSel) && nChar == VK_F4)
            DropDownList();
        return;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

UINT CMFCPropertyGridCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CMFCPropertyGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    m_bFocused = TRUE;
    if (m_pSel != NULL)
        m_pSel->Redraw();
}

void CMFCPropertyGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // Focus that moves into the edit in place still belongs to the grid.
    m_bFocused = pNewWnd != NULL && ::IsChild(m_hWnd, pNewWnd->GetSafeHwnd());
    if (m_pSel != NULL)
        m_pSel->Redraw();
}

BOOL CMFCPropertyGridCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (m_pWndInPlace != NULL && pMsg->message == WM_KEYDOWN &&
        (pMsg->hwnd == m_pWndInPlace->m_hWnd || ::IsChild(m_pWndInPlace->m_hWnd, pMsg->hwnd)))
    {
        // Enter and Escape end the edit instead of reaching the dialog's buttons.
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
        {
            EndEditItem(pMsg->wParam == VK_RETURN);
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// ------------------------------------------------------------------ editing in place

BOOL CMFCPropertyGridCtrl::EditItem(CMFCPropertyGridProperty* pProp, LPPOINT lptClick)
{
    if (pProp == NULL || pProp->m_bGroup || !pProp->m_bEnabled || GetSafeHwnd() == NULL || pProp->m_Rect.IsRectEmpty())
        return FALSE;
    if (m_pEdited == pProp)
        return TRUE;
    EndEditItem(TRUE);
    if (m_pSel != pProp)
        SetCurSel(pProp);

    const CRect rcValue = GetValueRect(pProp);
    const CString strValue = pProp->FormatProperty();
    CFont* pFont = (m_bMarkModifiedProperties && pProp->m_bIsModified) ? &m_fontBold : &m_fontRegular;
    if (!pProp->m_lstOptions.empty())
    {
        CRect rcCombo(rcValue.left, rcValue.top, rcValue.right, rcValue.bottom + kDropListRows * m_nRowHeight);
        if (!m_wndCombo.Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, rcCombo, this, ID_INPLACE))
            return FALSE;
        m_wndCombo.SetFont(pFont, FALSE);
        for (const CString& option : pProp->m_lstOptions)
            m_wndCombo.AddString(option);
        m_wndCombo.SetCurSel(m_wndCombo.FindStringExact(-1, strValue));
        // A value the program set outside the options is shown as it is.
        m_wndCombo.SetWindowText(strValue);
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        if (!pProp->m_bAllowEdit && ::GetComboBoxInfo(m_wndCombo.m_hWnd, &info) && info.hwndItem != NULL)
            ::SendMessageW(info.hwndItem, EM_SETREADONLY, TRUE, 0);
        m_pWndInPlace = &m_wndCombo;
    }
    else
    {
        CRect rcEdit(rcValue);
        rcEdit.DeflateRect(3, 2, 1, 0);
        if (!m_wndEdit.Create(WS_CHILD | ES_AUTOHSCROLL, rcEdit, this, ID_INPLACE))
            return FALSE;
        m_wndEdit.SetFont(pFont, FALSE);
        m_wndEdit.SetWindowText(strValue);
        m_wndEdit.SetSel(0, -1);
        m_pWndInPlace = &m_wndEdit;
    }
    m_pEdited = pProp;
    ++m_nEditSerial;
    pProp->m_bInPlaceEdit = TRUE;
    m_pWndInPlace->ShowWindow(SW_SHOW);
    m_pWndInPlace->SetFocus();
    pProp->Redraw();
    // A list chosen from only, or a click on the drop button, opens the list at once
    // (not for a grid nobody sees).
    if (m_pWndInPlace == &m_wndCombo && IsWindowVisible() &&
        (!pProp->m_bAllowEdit || (lptClick != NULL && GetDropButtonRect(pProp).PtInRect(*lptClick))))
        DropDownList();
    return TRUE;
}

BOOL CMFCPropertyGridCtrl::DropDownList()
{
    if (m_pWndInPlace != &m_wndCombo || m_wndCombo.GetSafeHwnd() == NULL)
        return FALSE;
    m_wndCombo.ShowDropDown(TRUE);
    return TRUE;
}

BOOL CMFCPropertyGridCtrl::EndEditItem(BOOL bUpdateData)
{
    if (m_pWndInPlace == NULL || m_bEnding)
        return TRUE;
    m_bEnding = TRUE;
    CMFCPropertyGridProperty* pProp = m_pEdited;
    CWnd* pWnd = m_pWndInPlace;
    CString strText;
    BOOL bTake = bUpdateData;
    if (pWnd == &m_wndCombo)
    {
        const int nSel = m_wndCombo.GetCurSel();
        const int nFirst = m_wndCombo.FindStringExact(-1, pProp->FormatProperty());
        if (nSel >= 0 && nSel != nFirst)
            m_wndCombo.GetLBText(nSel, strText);
        else if (pProp->m_bAllowEdit)
            m_wndCombo.GetWindowText(strText);
        else
            bTake = FALSE;   // nothing chosen: the value stays
    }
    else
    {
        pWnd->GetWindowText(strText);
    }

    const HWND hFocus = ::GetFocus();
    const BOOL bHadFocus = hFocus == pWnd->m_hWnd || ::IsChild(pWnd->m_hWnd, hFocus);
    m_pWndInPlace = NULL;
    m_pEdited = NULL;
    pProp->m_bInPlaceEdit = FALSE;
    pWnd->DestroyWindow();
    if (bHadFocus)
        SetFocus();
    m_bEnding = FALSE;
    pProp->Redraw();

    if (bTake && CommitText(pProp, strText))
    {
        pProp->SetModifiedFlag();
        pProp->Redraw();
        OnPropertyChanged(pProp);
    }
    return TRUE;
}

BOOL CMFCPropertyGridCtrl::CommitText(CMFCPropertyGridProperty* pProp, const CString& strText)
{
    COleVariant value(strText);
    const VARTYPE vt = pProp->m_varValue.vt;
    if (vt != VT_BSTR && vt != VT_EMPTY && vt != VT_NULL)
    {
        // A typed value keeps its type; text that does not convert is refused.
        COleVariant typed;
        if (FAILED(::VariantChangeType(&typed, &value, 0, vt)))
            return FALSE;
        value = typed;
    }
    if (value == pProp->m_varValue)
        return FALSE;
    pProp->m_varValue = value;
    return TRUE;
}

LRESULT CMFCPropertyGridCtrl::OnEndEditRequest(WPARAM wParam, LPARAM)
{
    // A request of an edit that has ended already must not end the next one.
    if (m_pWndInPlace != NULL && (UINT)wParam == m_nEditSerial)
        EndEditItem(TRUE);
    return 0;
}

void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* pProp) const
{
    // A child window has no owner of its own: its parent is the owner then.
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL)
        pOwner = GetParent();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->SendMessage(AFX_WM_PROPERTY_CHANGED, (WPARAM)GetDlgCtrlID(), (LPARAM)pProp);
}

BOOL CMFCPropertyGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hCtrl = (HWND)lParam;
    if (hCtrl != NULL && (hCtrl == m_wndEdit.m_hWnd || hCtrl == m_wndCombo.m_hWnd))
    {
        const UINT nCode = HIWORD(wParam);
        if (m_pWndInPlace != NULL && hCtrl == m_pWndInPlace->m_hWnd &&
            (nCode == CBN_SELENDOK || nCode == EN_KILLFOCUS || nCode == CBN_KILLFOCUS))
            PostMessage(WM_PGRID_ENDEDIT, m_nEditSerial, 0);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CMFCPropertyGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHdr = (const NMHDR*)lParam;
    if (pHdr != NULL && pHdr->hwndFrom == m_wndHeader.m_hWnd)
    {
        const NMHEADERW* pHeader = (const NMHEADERW*)lParam;
        if ((pHdr->code == HDN_ITEMCHANGEDW || pHdr->code == HDN_ITEMCHANGEDA || pHdr->code == HDN_ENDTRACKW) &&
            pHeader->iItem == 0)
        {
            EndEditItem(TRUE);
            AdjustLayout();
            Invalidate();
        }
        *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
