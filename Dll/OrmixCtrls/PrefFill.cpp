#include "PrefFill.h"

#include "PrefArchive.h"

CPrefFill::CPrefFill()
    : m_nFillType(0),
      m_nGradientType(0),
      m_nGradientDirection(0),
      m_nTransparency(100),
      m_clrFill(0xFFFFFFFF),
      m_clrGradientFrom(0xFF00FF00),
      m_clrGradientTo(0xFF0000FF)
{
}

CPrefFill& CPrefFill::operator=(const CPrefFill& other)
{
    if (this == &other)
        return *this;
    m_nFillType = other.m_nFillType;
    m_strImageFile = other.m_strImageFile;
    m_nGradientType = other.m_nGradientType;
    m_nGradientDirection = other.m_nGradientDirection;
    m_nTransparency = other.m_nTransparency;
    m_clrFill = other.m_clrFill;
    m_clrGradientFrom = other.m_clrGradientFrom;
    m_clrGradientTo = other.m_clrGradientTo;
    return *this;
}

CPrefFill::~CPrefFill()
{
}

void CPrefFill::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_nFillType);
    PrefArchive::Text(ar, m_strImageFile);
    PrefArchive::Value(ar, m_nGradientType);
    PrefArchive::Value(ar, m_nGradientDirection);
    PrefArchive::Value(ar, m_nTransparency);
    PrefArchive::Value(ar, m_clrFill);
    PrefArchive::Value(ar, m_clrGradientFrom);
    PrefArchive::Value(ar, m_clrGradientTo);
}
