// Resource ids of the layered popups.
#pragma once

#define IDD_FORM_DELAY 182
