// What the device-control and amplifier popups share: their buttons' faces
// and the device list selection of their Find.
#pragma once

#include "xSkinButton.h"

// The 49 x 49 close button: white caption over the whole face.
void SkinCloseButton(CxSkinButton& button, CFont* font);
// A plain 60 x 24 button (All Std, All Mut, Find) with its white caption.
void SkinPlainButton(CxSkinButton& button, CFont* font);
// The standby rocker: dark as normal face, lit as pressed face.
void SkinRocker(CxSkinButton& button);
// A switch or lamp: on, the on face is the normal one, so a disabled lamp shows it.
void SkinSwitch(CxSkinButton& button, bool on);
// A lamp set to a status byte: ticked and lit when the byte is not 0.
void SetLamp(CxSkinButton& button, BYTE status);
// The Main page's device list selects that device channel, when there is one.
void SelectOnMainDeviceList(int instance, int channel, int dbIndex);
