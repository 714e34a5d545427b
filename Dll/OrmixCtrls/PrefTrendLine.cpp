#include "PrefTrendLine.h"

#include "PrefArchive.h"

CPrefTrendLine::CPrefTrendLine()
    : m_bEnable(1),
      m_nTag(-1)
{
}

CPrefTrendLine& CPrefTrendLine::operator=(const CPrefTrendLine& other)
{
    if (this == &other)
        return *this;
    m_bEnable = other.m_bEnable;
    m_nTag = other.m_nTag;
    return *this;
}

CPrefTrendLine::~CPrefTrendLine()
{
}

void CPrefTrendLine::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_bEnable);
    PrefArchive::Value(ar, m_nTag);
}
