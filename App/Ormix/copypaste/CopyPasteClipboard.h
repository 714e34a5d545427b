// The program-wide copy record of the copy/paste feature: where the copied
// settings live (device, channel block, side) and which items were chosen.
// No values are kept: a paste reads them from the source device's parameter
// image at that moment. Touched on the UI thread only; never saved.
#pragma once

#include <string>
#include <vector>

struct CopyPasteClipboard
{
    int Instance = 0;
    int Channel = 0;
    int Side = 0;
    std::string DeviceName;
    std::string DeviceType;
    std::string NickName;
    std::vector<int> Items;  // copy-side ids 1001-1013, in ticking order, no id twice

    // Back to the empty record of program start.
    void Clear();
    // FALSE while the record names no source device (nothing copied yet or
    // emptied by Escape): the popup then falls back on its own device.
    bool HasSourceFamily() const { return Instance != 0 || !DeviceName.empty(); }
    bool HasSourceType() const { return Instance != 0 || !DeviceType.empty(); }
    bool HoldsItem(int copyId) const;
};

extern CopyPasteClipboard gCopyPasteClipboard;

// The number of items copied; 0 means nothing is copied.
int GetCopyPasteItemCount();
