// OLE automation types of the framework.
#pragma once
#include "afxwin.h"
#include <ole2.h>
#include <oleauto.h>
#include "mfc/OleCurrency.h"
