// CShellManager: nothing to set up in this layer.
#include "AfxState.h"
#include "mfc/ShellManager.h"

IMPLEMENT_DYNAMIC(CShellManager, CObject)

CShellManager::CShellManager() {}
CShellManager::~CShellManager() {}
