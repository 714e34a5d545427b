// The one application object of OrmixTextEditor.exe.
#include "OrmixTextEditor.h"

COrmixTextEditorApp theApp;
