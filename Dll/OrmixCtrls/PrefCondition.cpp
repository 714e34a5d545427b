#include "PrefCondition.h"

#include "PrefArchive.h"

CPrefCondition::CPrefCondition()
    : m_nValue{}
{
}

CPrefCondition& CPrefCondition::operator=(const CPrefCondition& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < 16; ++i)
        m_nValue[i] = other.m_nValue[i];
    return *this;
}

CPrefCondition::~CPrefCondition()
{
}

void CPrefCondition::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    for (int i = 0; i < 16; ++i)
        PrefArchive::Value(ar, m_nValue[i]);
}
