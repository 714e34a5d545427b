#include "TabbarList.h"

namespace {

bool SameAlias(const CString& a, LPCWSTR b)
{
    return a.CompareNoCase(b != NULL ? b : L"") == 0;
}

} // namespace

void CTabbarList::Add(LPCWSTR alias, LPCWSTR text, LPCWSTR title, int id, CWnd* window, HTAB tab)
{
    CTabbarElement e;
    e.m_strAlias = alias != NULL ? alias : L"";
    e.m_strText = text != NULL ? text : L"";
    e.m_strTitle = title != NULL ? title : L"";
    e.m_nId = id;
    e.m_pWnd = window;
    e.m_hTab = tab;
    m_elements.push_back(e);
}

BOOL CTabbarList::FindById(int id, CTabbarElement& out) const
{
    for (const CTabbarElement& e : m_elements)
    {
        if (e.m_nId == id)
        {
            out = e;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CTabbarList::FindByAlias(LPCWSTR alias, CTabbarElement& out) const
{
    for (const CTabbarElement& e : m_elements)
    {
        if (SameAlias(e.m_strAlias, alias))
        {
            out = e;
            return TRUE;
        }
    }
    return FALSE;
}

HTAB CTabbarList::GetTabByAlias(LPCWSTR alias) const
{
    for (const CTabbarElement& e : m_elements)
        if (SameAlias(e.m_strAlias, alias))
            return e.m_hTab;
    return NULL;
}

BOOL CTabbarList::RemoveByAlias(LPCWSTR alias)
{
    for (auto it = m_elements.begin(); it != m_elements.end(); ++it)
    {
        if (SameAlias(it->m_strAlias, alias))
        {
            m_elements.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

void CTabbarList::SelectByAlias(LPCWSTR alias, TabCtrl* tabs) const
{
    if (tabs == NULL)
        return;
    for (const CTabbarElement& e : m_elements)
    {
        if (SameAlias(e.m_strAlias, alias) && e.m_hTab != NULL)
        {
            tabs->SetSel(e.m_hTab);
            return;
        }
    }
}

const CTabbarElement* CTabbarList::GetAt(size_t index) const
{
    return index < m_elements.size() ? &m_elements[index] : NULL;
}

CTabbarElement* CTabbarList::GetAt(size_t index)
{
    return index < m_elements.size() ? &m_elements[index] : NULL;
}
