// CShellManager: the shell-namespace helper a program creates at start-up. This layer's
// dialogs need nothing of it: it exists so that programs can create and delete it.
#pragma once
#include "Object.h"

class AFX_CORE_API CShellManager : public CObject
{
    DECLARE_DYNAMIC(CShellManager)
public:
    CShellManager();
    virtual ~CShellManager();
};
