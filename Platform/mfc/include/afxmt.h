// Synchronisation objects.
#pragma once
#include "afx.h"
#include "mfc/SyncObjects.h"
