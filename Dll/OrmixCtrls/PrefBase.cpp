#include "PrefBase.h"

#include "PrefArchive.h"

CPrefBase::CPrefBase()
{
}

CPrefBase::CPrefBase(const CPrefBase& other)
    : m_strName(other.m_strName)
{
}

CPrefBase& CPrefBase::operator=(const CPrefBase& other)
{
    m_strName = other.m_strName;
    return *this;
}

CPrefBase::~CPrefBase()
{
}

void CPrefBase::Serialize(CArchive& ar)
{
    PrefArchive::Text(ar, m_strName);
}
