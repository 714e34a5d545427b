// Advanced classes: the shared-memory file of clipboard transfers.
#pragma once
#include "afx.h"
#include "mfc/SharedFile.h"
