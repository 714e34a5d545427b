// A program on the framework's own entry point: the application object is a global, and the
// entry point runs it. Its exit code tells the test what it saw.
#include <afxwin.h>

class CProbeApp : public CWinApp
{
public:
    BOOL InitInstance() override { return FALSE; }  // no window: straight to ExitInstance
    int ExitInstance() override
    {
        int nCode = 20;
        if (m_lpCmdLine != NULL && wcscmp(m_lpCmdLine, L"probe") == 0)
            nCode += 1;
        if (AfxGetApp() == this && m_hInstance == ::GetModuleHandleW(NULL))
            nCode += 2;
        return nCode;
    }
};

CProbeApp theApp;
