// CMFCPropertyGridProperty: a group or a value row of a property grid.
#include "AfxState.h"
#include "mfc/PropertyGridCtrl.h"

IMPLEMENT_DYNAMIC(CMFCPropertyGridProperty, CObject)

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& strGroupName, DWORD_PTR dwData, BOOL bIsValueList)
    : m_strName(strGroupName), m_dwData(dwData)
{
    Init();
    m_bGroup = TRUE;
    m_bIsValueList = bIsValueList;
}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& strName, const COleVariant& varValue, LPCTSTR lpszDescr,
                                                   DWORD_PTR dwData, LPCTSTR, LPCTSTR, LPCTSTR)
    : m_strName(strName), m_strDescr(lpszDescr), m_dwData(dwData), m_varValue(varValue), m_varValueOrig(varValue)
{
    Init();
}

void CMFCPropertyGridProperty::Init()
{
    m_bGroup = FALSE;
    m_bIsValueList = FALSE;
    m_bExpanded = TRUE;
    m_bEnabled = TRUE;
    m_bVisible = TRUE;
    m_bAllowEdit = TRUE;
    m_bIsModified = FALSE;
    m_bInPlaceEdit = FALSE;
    m_Rect.SetRectEmpty();
    m_pParent = NULL;
    m_pWndList = NULL;
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty()
{
    for (CMFCPropertyGridProperty* pSub : m_lstSubItems)
        delete pSub;
    m_lstSubItems.clear();
}

BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* pProp)
{
    if (pProp == NULL || pProp == this || pProp->m_pParent != NULL)
        return FALSE;
    pProp->m_pParent = this;
    pProp->SetOwnerList(m_pWndList);
    m_lstSubItems.push_back(pProp);
    return TRUE;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int nIndex) const
{
    if (nIndex < 0 || nIndex >= (int)m_lstSubItems.size())
        return NULL;
    return m_lstSubItems[(size_t)nIndex];
}

void CMFCPropertyGridProperty::Expand(BOOL bExpand)
{
    if (!m_bGroup || (m_bExpanded != FALSE) == (bExpand != FALSE))
        return;
    m_bExpanded = bExpand;
    if (m_pWndList != NULL && m_pWndList->GetSafeHwnd() != NULL)
    {
        m_pWndList->AdjustLayout();
        m_pWndList->Invalidate();
    }
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::FindSubItemByData(DWORD_PTR dwData) const
{
    if (m_dwData == dwData)
        return const_cast<CMFCPropertyGridProperty*>(this);
    for (CMFCPropertyGridProperty* pSub : m_lstSubItems)
    {
        if (CMFCPropertyGridProperty* pFound = pSub->FindSubItemByData(dwData))
            return pFound;
    }
    return NULL;
}

void CMFCPropertyGridProperty::SetName(LPCTSTR lpszName, BOOL bRedraw)
{
    m_strName = lpszName;
    if (bRedraw)
        Redraw();
}

void CMFCPropertyGridProperty::SetValue(const COleVariant& varValue)
{
    if (m_bGroup)
        return;
    // An edit in place shows the old value; it must not write it back over this one.
    if (m_bInPlaceEdit && m_pWndList != NULL)
        m_pWndList->EndEditItem(FALSE);
    m_varValue = varValue;
    Redraw();
}

void CMFCPropertyGridProperty::SetOriginalValue(const COleVariant& varValue)
{
    m_varValueOrig = varValue;
}

void CMFCPropertyGridProperty::ResetOriginalValue()
{
    m_bIsModified = FALSE;
    SetValue(m_varValueOrig);
}

void CMFCPropertyGridProperty::SetModifiedFlag()
{
    m_bIsModified = !(m_varValue == m_varValueOrig);
}

CString CMFCPropertyGridProperty::FormatProperty()
{
    if (m_varValue.vt == VT_BSTR)
        return CString(m_varValue.bstrVal != NULL ? m_varValue.bstrVal : L"");
    if (m_varValue.vt == VT_EMPTY || m_varValue.vt == VT_NULL)
        return CString();
    COleVariant text;
    if (FAILED(::VariantChangeType(&text, const_cast<COleVariant*>(&m_varValue), 0, VT_BSTR)))
        return CString();
    return CString(text.bstrVal != NULL ? text.bstrVal : L"");
}

BOOL CMFCPropertyGridProperty::AddOption(LPCTSTR lpszOption, BOOL bInsertUnique)
{
    if (lpszOption == NULL)
        return FALSE;
    if (bInsertUnique)
    {
        for (const CString& option : m_lstOptions)
        {
            if (option == lpszOption)
                return FALSE;
        }
    }
    m_lstOptions.push_back(CString(lpszOption));
    return TRUE;
}

void CMFCPropertyGridProperty::RemoveAllOptions()
{
    m_lstOptions.clear();
}

LPCTSTR CMFCPropertyGridProperty::GetOption(int nIndex) const
{
    if (nIndex < 0 || nIndex >= (int)m_lstOptions.size())
        return NULL;
    return m_lstOptions[(size_t)nIndex];
}

BOOL CMFCPropertyGridProperty::Enable(BOOL bEnable)
{
    const BOOL bOld = m_bEnabled;
    if (!bEnable && m_bInPlaceEdit && m_pWndList != NULL)
        m_pWndList->EndEditItem(FALSE);
    m_bEnabled = bEnable;
    if ((bOld != FALSE) != (bEnable != FALSE))
        Redraw();
    return bOld;
}

BOOL CMFCPropertyGridProperty::Show(BOOL bShow, BOOL bAdjustLayout)
{
    const BOOL bOld = m_bVisible;
    m_bVisible = bShow;
    if (bAdjustLayout && m_pWndList != NULL && m_pWndList->GetSafeHwnd() != NULL)
    {
        m_pWndList->AdjustLayout();
        m_pWndList->Invalidate();
    }
    return bOld;
}

BOOL CMFCPropertyGridProperty::IsSelected() const
{
    return m_pWndList != NULL && m_pWndList->GetCurSel() == this;
}

void CMFCPropertyGridProperty::Redraw()
{
    if (m_pWndList == NULL || m_pWndList->GetSafeHwnd() == NULL)
        return;
    if (!m_Rect.IsRectEmpty())
        m_pWndList->InvalidateRect(m_Rect, FALSE);
    if (IsSelected())
        m_pWndList->InvalidateRect(m_pWndList->GetDescriptionRect(), FALSE);
}

void CMFCPropertyGridProperty::SetOwnerList(CMFCPropertyGridCtrl* pWndList)
{
    m_pWndList = pWndList;
    for (CMFCPropertyGridProperty* pSub : m_lstSubItems)
        pSub->SetOwnerList(pWndList);
}
