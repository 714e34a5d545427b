#include "PrefBlink.h"

#include "PrefArchive.h"

CPrefBlink::CPrefBlink()
    : m_nValue{1, 0, 0, 0, 0, 0, 0}
{
}

CPrefBlink& CPrefBlink::operator=(const CPrefBlink& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < 7; ++i)
        m_nValue[i] = other.m_nValue[i];
    return *this;
}

CPrefBlink::~CPrefBlink()
{
}

void CPrefBlink::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    for (int i = 0; i < 7; ++i)
        PrefArchive::Value(ar, m_nValue[i]);
}
