// Texts that name a device or one of its channels on the screen: device and
// channel tiles of the device list, a channel's name and label from its DSP
// image, and the two header texts of a block page. Built as narrow text and
// converted with the thread's ANSI code page; empty when that fails.
#pragma once

#include <afx.h>

class CDeviceInstanceEx;

CString FormatDeviceTileName(const CDeviceInstanceEx& device, int channel);
CString FormatDeviceTileText(const CDeviceInstanceEx& device, int channel);
CString FormatChannelTileText(const CDeviceInstanceEx& device, int channel);
CString GetChannelNameText(const CDeviceInstanceEx& device, int channel);
CString GetChannelLabelText(const CDeviceInstanceEx& device, int channel);
CString FormatPageCaption(const CDeviceInstanceEx& device, int block, int channel, int side);
CString FormatPageDeviceId(const CDeviceInstanceEx& device, int channel, int side);

// A narrow text longer than maxBytes: its first keepBytes, never ending inside
// a double-byte character of codePage, followed by "...".
CStringA ShortenAnsi(const CStringA& text, int maxBytes, int keepBytes, UINT codePage);
