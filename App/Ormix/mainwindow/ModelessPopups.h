// The modeless device-control and amplifier popups of the main window: each
// exists at most once; whoever deletes one clears its pointer and its flag.
#pragma once

#include <afxwin.h>

class COrmixFormControl;
class COrmixFormControl_DigitalAmp;

extern COrmixFormControl* gDeviceControlPopup;
extern BOOL gDeviceControlPopupOpen;
extern COrmixFormControl_DigitalAmp* gDigitalAmpPopup;
extern BOOL gDigitalAmpPopupOpen;

// Deletes what is left of both popups, once none of their handlers can still
// run (the program's end, after the message loop).
void DeleteModelessPopups();
