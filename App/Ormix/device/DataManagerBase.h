#pragma once
// Base of the data managers: lets one be deleted through the base.

class CDataManagerBase
{
public:
    CDataManagerBase();
    virtual ~CDataManagerBase() = 0;
};
