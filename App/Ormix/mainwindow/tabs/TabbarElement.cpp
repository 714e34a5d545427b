#include "TabbarElement.h"

CTabbarElement::CTabbarElement()
    : m_pWnd(NULL), m_hTab(NULL), m_nId(0)
{
}

CTabbarElement::CTabbarElement(const CTabbarElement& other)
    : m_pWnd(other.m_pWnd), m_hTab(other.m_hTab), m_nId(other.m_nId), m_strAlias(other.m_strAlias),
      m_strText(other.m_strText), m_strTitle(other.m_strTitle)
{
}

CTabbarElement& CTabbarElement::operator=(const CTabbarElement& other)
{
    if (this != &other)
    {
        m_pWnd = other.m_pWnd;
        m_hTab = other.m_hTab;
        m_nId = other.m_nId;
        m_strAlias = other.m_strAlias;
        m_strText = other.m_strText;
        m_strTitle = other.m_strTitle;
    }
    return *this;
}

CTabbarElement::~CTabbarElement() {}

void CTabbarElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(m_nId);
        ar << m_strAlias << m_strText << m_strTitle;
    }
    else
    {
        // Read into locals first: a short archive throws and leaves the
        // element as it was.
        int id = 0;
        CString alias, text, title;
        ar >> id;
        ar >> alias >> text >> title;
        m_nId = id;
        m_strAlias = alias;
        m_strText = text;
        m_strTitle = title;
        m_pWnd = NULL;
        m_hTab = NULL;
    }
}
