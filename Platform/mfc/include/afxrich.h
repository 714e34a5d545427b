// Rich-edit support.
#pragma once
#include "afxcmn.h"
