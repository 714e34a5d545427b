#include "PrefSlider.h"

#include "PrefArchive.h"

CPrefSlider::CPrefSlider()
    : m_nDirection(0),
      m_nTag(0),
      m_nMinValue(0),
      m_nMaxValue(100)
{
}

CPrefSlider& CPrefSlider::operator=(const CPrefSlider& other)
{
    if (this == &other)
        return *this;
    m_nDirection = other.m_nDirection;
    m_nTag = other.m_nTag;
    m_nMinValue = other.m_nMinValue;
    m_nMaxValue = other.m_nMaxValue;
    return *this;
}

CPrefSlider::~CPrefSlider()
{
}

void CPrefSlider::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_nDirection);
    PrefArchive::Value(ar, m_nTag);
    PrefArchive::Value(ar, m_nMinValue);
    PrefArchive::Value(ar, m_nMaxValue);
}
