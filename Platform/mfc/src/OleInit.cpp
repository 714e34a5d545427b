// AfxOleInit: OLE started once on the calling thread and ended when the program ends.
#include "AfxState.h"
#include "mfc/OleInit.h"

#include <ole2.h>

namespace
{
struct OleSession
{
    bool started = false;
    ~OleSession()
    {
        if (started)
            ::OleUninitialize();
    }
};
OleSession g_ole;
}  // namespace

BOOL AFXAPI AfxOleInit()
{
    if (g_ole.started)
        return TRUE;
    const HRESULT hr = ::OleInitialize(NULL);
    if (FAILED(hr))
        return FALSE;
    g_ole.started = true;
    return TRUE;
}

void AFXAPI AfxEnableControlContainer() {}
