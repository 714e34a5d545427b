#include "CopyPasteClipboard.h"

#include <algorithm>

CopyPasteClipboard gCopyPasteClipboard;

void CopyPasteClipboard::Clear()
{
    Instance = 0;
    Channel = 0;
    Side = 0;
    DeviceName.clear();
    DeviceType.clear();
    NickName.clear();
    Items.clear();
}

bool CopyPasteClipboard::HoldsItem(int copyId) const
{
    return std::find(Items.begin(), Items.end(), copyId) != Items.end();
}

int GetCopyPasteItemCount()
{
    return static_cast<int>(gCopyPasteClipboard.Items.size());
}
