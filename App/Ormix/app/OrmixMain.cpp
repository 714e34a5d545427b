// The one application object of Ormix.exe.
#include "OrmixApp.h"

COrmixApp theApp;
