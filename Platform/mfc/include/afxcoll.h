// The non-template collections.
#pragma once
#include "afx.h"
