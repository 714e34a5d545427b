// The framework's core: strings, geometry, objects, exceptions, files, archives, collections.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "mfc/AfxCore.h"
#include "mfc/String.h"
#include "mfc/Geometry.h"
#include "mfc/Object.h"
#include "mfc/Exception.h"
#include "mfc/File.h"
#include "mfc/Archive.h"
#include "mfc/Coll.h"
#include "mfc/ModuleState.h"
#endif
