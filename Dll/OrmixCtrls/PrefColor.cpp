#include "PrefColor.h"

#include "PrefArchive.h"

CPrefColor::CPrefColor()
    : m_clrOn(0xFFFF0000),
      m_clrOnDark(0xFF800000),
      m_clrText(0xFFFFFFFF),
      m_clrBack(0xFF000080),
      m_clrBorder(0xFF0000FF),
      m_clrAlarm(0xFFFF0000),
      m_clrNormal(0xFF00FF00)
{
}

CPrefColor& CPrefColor::operator=(const CPrefColor& other)
{
    if (this == &other)
        return *this;
    m_clrOn = other.m_clrOn;
    m_clrOnDark = other.m_clrOnDark;
    m_clrText = other.m_clrText;
    m_clrBack = other.m_clrBack;
    m_clrBorder = other.m_clrBorder;
    m_clrAlarm = other.m_clrAlarm;
    m_clrNormal = other.m_clrNormal;
    return *this;
}

CPrefColor::~CPrefColor()
{
}

void CPrefColor::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_clrOn);
    PrefArchive::Value(ar, m_clrOnDark);
    PrefArchive::Value(ar, m_clrText);
    PrefArchive::Value(ar, m_clrBack);
    PrefArchive::Value(ar, m_clrBorder);
    PrefArchive::Value(ar, m_clrAlarm);
    PrefArchive::Value(ar, m_clrNormal);
}
