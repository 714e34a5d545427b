#include "PrefHide.h"

#include "PrefArchive.h"

CPrefHide::CPrefHide()
    : m_nValue{}
{
}

CPrefHide& CPrefHide::operator=(const CPrefHide& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < 7; ++i)
        m_nValue[i] = other.m_nValue[i];
    return *this;
}

CPrefHide::~CPrefHide()
{
}

void CPrefHide::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    for (int i = 0; i < 7; ++i)
        PrefArchive::Value(ar, m_nValue[i]);
}
