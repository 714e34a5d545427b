// CMFCVisualManager and the Windows visual manager: the program selects one at start-up.
// This layer draws its controls in one style, so the choice is recorded and changes nothing.
#pragma once
#include "Object.h"

class AFX_CORE_API CMFCVisualManager : public CObject
{
    DECLARE_DYNCREATE(CMFCVisualManager)
public:
    CMFCVisualManager();
    virtual ~CMFCVisualManager();
    static void SetDefaultManager(CRuntimeClass* pRTI);
    // The class last selected (NULL before any).
    static CRuntimeClass* GetDefaultManagerClass();
};

class AFX_CORE_API CMFCVisualManagerWindows : public CMFCVisualManager
{
    DECLARE_DYNCREATE(CMFCVisualManagerWindows)
public:
    CMFCVisualManagerWindows();
    virtual ~CMFCVisualManagerWindows();
};
