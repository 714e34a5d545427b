#include "PrefPage.h"

#include "PrefArchive.h"

CPrefPage::CPrefPage()
    : m_nAction(0),
      m_nPage(0)
{
}

CPrefPage& CPrefPage::operator=(const CPrefPage& other)
{
    if (this == &other)
        return *this;
    m_nAction = other.m_nAction;
    m_nPage = other.m_nPage;
    m_strPage = other.m_strPage;
    m_strTarget = other.m_strTarget;
    return *this;
}

CPrefPage::~CPrefPage()
{
}

void CPrefPage::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_nAction);
    PrefArchive::Value(ar, m_nPage);
    PrefArchive::Text(ar, m_strPage);
    PrefArchive::Text(ar, m_strTarget);
}
