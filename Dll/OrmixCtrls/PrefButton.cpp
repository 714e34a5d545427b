#include "PrefButton.h"

#include "PrefArchive.h"

CPrefButton::CPrefButton()
    : m_nAction(0),
      m_nTag(0),
      m_nValue(0)
{
}

CPrefButton& CPrefButton::operator=(const CPrefButton& other)
{
    if (this == &other)
        return *this;
    m_strCaption = other.m_strCaption;
    m_strCaptionOn = other.m_strCaptionOn;
    m_nAction = other.m_nAction;
    m_nTag = other.m_nTag;
    m_nValue = other.m_nValue;
    m_strTarget = other.m_strTarget;
    m_strImage = other.m_strImage;
    m_strImageOn = other.m_strImageOn;
    for (int i = 0; i < 15; ++i)
        m_strItem[i] = other.m_strItem[i];
    return *this;
}

CPrefButton::~CPrefButton()
{
}

void CPrefButton::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Text(ar, m_strCaption);
    PrefArchive::Text(ar, m_strCaptionOn);
    PrefArchive::Value(ar, m_nAction);
    PrefArchive::Value(ar, m_nTag);
    PrefArchive::Value(ar, m_nValue);
    PrefArchive::Text(ar, m_strTarget);
    PrefArchive::Text(ar, m_strImage);
    PrefArchive::Text(ar, m_strImageOn);
    for (int i = 0; i < 15; ++i)
        PrefArchive::Text(ar, m_strItem[i]);
}
