#include "PrefInput.h"

#include "PrefArchive.h"

CPrefInput::CPrefInput()
    : m_nInputType(0),
      m_bConfirm(1)
{
}

CPrefInput& CPrefInput::operator=(const CPrefInput& other)
{
    if (this == &other)
        return *this;
    m_nInputType = other.m_nInputType;
    m_bConfirm = other.m_bConfirm;
    return *this;
}

CPrefInput::~CPrefInput()
{
}

void CPrefInput::Serialize(CArchive& ar)
{
    CPrefBase::Serialize(ar);
    PrefArchive::Value(ar, m_nInputType);
    PrefArchive::Value(ar, m_bConfirm);
}
