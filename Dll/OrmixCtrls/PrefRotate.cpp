#include "PrefRotate.h"

#include "PrefArchive.h"

CPrefRotate::CPrefRotate()
    : m_bEnable(0),
      m_nAngle(90),
      m_nMinValue(0),
      m_nMaxValue(100),
      m_ptCenter(0, 0)
{
}

CPrefRotate& CPrefRotate::operator=(const CPrefRotate& other)
{
    if (this == &other)
        return *this;
    m_bEnable = other.m_bEnable;
    m_nAngle = other.m_nAngle;
    m_nMinValue = other.m_nMinValue;
    m_nMaxValue = other.m_nMaxValue;
    m_ptCenter = other.m_ptCenter;
    return *this;
}

CPrefRotate::~CPrefRotate()
{
}

void CPrefRotate::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_bEnable);
    PrefArchive::Value(ar, m_nAngle);
    PrefArchive::Value(ar, m_nMinValue);
    PrefArchive::Value(ar, m_nMaxValue);
    PrefArchive::Block(ar, &m_ptCenter, sizeof(POINT));
}
