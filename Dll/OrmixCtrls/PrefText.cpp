#include "PrefText.h"

#include "PrefArchive.h"

CPrefText::CPrefText()
    : m_nFormat(0)
{
}

CPrefText& CPrefText::operator=(const CPrefText& other)
{
    if (this == &other)
        return *this;
    m_nFormat = other.m_nFormat;
    m_strFormat = other.m_strFormat;
    return *this;
}

CPrefText::~CPrefText()
{
}

void CPrefText::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_nFormat);
    PrefArchive::Text(ar, m_strFormat);
}
