// The framework's core: strings, geometry, objects, exceptions, files, archives, collections.
#pragma once
#include "mfc/AfxCore.h"
#include "mfc/String.h"
#include "mfc/Geometry.h"
#include "mfc/Object.h"
#include "mfc/Exception.h"
#include "mfc/File.h"
#include "mfc/Archive.h"
#include "mfc/Coll.h"
#include "mfc/ModuleState.h"
