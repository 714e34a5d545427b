#include "PropertyBase.h"
#include "JsonArchive.h"

CPropertyBase::CPropertyBase()
    : Usage(false)
    , Connection(false)
{
}

CPropertyBase::CPropertyBase(const CPropertyBase& other)
    : CPropertyBase()
{
    *this = other;
}

CPropertyBase& CPropertyBase::operator=(const CPropertyBase& other)
{
    Usage = other.Usage;
    Connection = other.Connection;
    Name = other.Name;
    return *this;
}

CPropertyBase::~CPropertyBase()
{
}

void CPropertyBase::SerializeBase(CJsonArchive& archive)
{
    archive.SerializeBool("Usage", Usage);
    archive.SerializeBool("Connection", Connection);
    archive.SerializeString("Name", Name);
}
