#include "DataManagerBase.h"

CDataManagerBase::CDataManagerBase()
{
}

CDataManagerBase::~CDataManagerBase()
{
}
