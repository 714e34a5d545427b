#include "PrefMove.h"

#include "PrefArchive.h"

CPrefMove::CPrefMove()
    : m_bEnable(1),
      m_nDirection(0),
      m_fStep(10.0f),
      m_nMinValue(0),
      m_nMaxValue(100)
{
}

CPrefMove& CPrefMove::operator=(const CPrefMove& other)
{
    if (this == &other)
        return *this;
    m_bEnable = other.m_bEnable;
    m_nDirection = other.m_nDirection;
    m_fStep = other.m_fStep;
    m_nMinValue = other.m_nMinValue;
    m_nMaxValue = other.m_nMaxValue;
    return *this;
}

CPrefMove::~CPrefMove()
{
}

void CPrefMove::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_bEnable);
    PrefArchive::Value(ar, m_nDirection);
    PrefArchive::Value(ar, m_fStep);
    PrefArchive::Value(ar, m_nMinValue);
    PrefArchive::Value(ar, m_nMaxValue);
}
