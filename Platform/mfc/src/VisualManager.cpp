// The visual managers: the selection is recorded; drawing does not depend on it.
#include "AfxState.h"
#include "mfc/VisualManager.h"

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManager)

namespace
{
CRuntimeClass* g_pDefaultManager = NULL;
}

CMFCVisualManager::CMFCVisualManager() {}
CMFCVisualManager::~CMFCVisualManager() {}

void CMFCVisualManager::SetDefaultManager(CRuntimeClass* pRTI)
{
    g_pDefaultManager = pRTI;
}

CRuntimeClass* CMFCVisualManager::GetDefaultManagerClass()
{
    return g_pDefaultManager;
}

CMFCVisualManagerWindows::CMFCVisualManagerWindows() {}
CMFCVisualManagerWindows::~CMFCVisualManagerWindows() {}
