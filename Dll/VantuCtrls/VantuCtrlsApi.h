// Export macro of VantuCtrls.dll, the control library.
#pragma once

#ifdef VANTUCTRLS_EXPORTS
#define VANTUCTRLS_API __declspec(dllexport)
#else
#define VANTUCTRLS_API __declspec(dllimport)
#endif
