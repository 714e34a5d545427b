#include "PrefSize.h"

#include "PrefArchive.h"

CPrefSize::CPrefSize()
    : m_bEnable(0),
      m_nDirection(0),
      m_nAnchor(0),
      m_nMinSize(0),
      m_nMinValue(0),
      m_nMaxValue(100)
{
}

CPrefSize& CPrefSize::operator=(const CPrefSize& other)
{
    if (this == &other)
        return *this;
    m_bEnable = other.m_bEnable;
    m_nDirection = other.m_nDirection;
    m_nAnchor = other.m_nAnchor;
    m_nMinSize = other.m_nMinSize;
    m_nMinValue = other.m_nMinValue;
    m_nMaxValue = other.m_nMaxValue;
    return *this;
}

CPrefSize::~CPrefSize()
{
}

void CPrefSize::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_bEnable);
    PrefArchive::Value(ar, m_nDirection);
    PrefArchive::Value(ar, m_nAnchor);
    PrefArchive::Value(ar, m_nMinSize);
    PrefArchive::Value(ar, m_nMinValue);
    PrefArchive::Value(ar, m_nMaxValue);
}
