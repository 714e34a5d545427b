// The paste of the copy/paste feature: the items of the copy record are read
// from the source device's parameter image, written into the image of every
// target channel and sent, first all write frames ('W'), then all store
// frames ('S'). The device manager's send operations pace the frames 80 ms
// apart per device by pumping the UI thread's messages, so the paste runs on
// the UI thread and the windows stay responsive while it goes on.
#pragma once

#include <afx.h>

#include <vector>

#include "CopyPasteClipboard.h"
#include "DeviceInstanceEx.h"

class CDSPDeviceAgent;
class CDSPDataBase;
namespace UXK
{
class CUIObjectButtonDevice;
}

struct CopyPasteResult
{
    enum Outcome
    {
        PASTED,             // at least one item reached a target
        NO_DEVICE_MANAGER,
        NOTHING_PASTED,     // no item in the list, or no target took one
        SOURCE_MISSING,     // the copied device is no longer configured: nothing sent
        SOURCE_CHANNEL_MISSING  // the copied channel is none the device has: nothing sent
    };
    Outcome outcome = NOTHING_PASTED;
    int pairs = 0;                  // (item, target) pairs written and sent
    std::vector<int> pastedIds;     // paste-side ids that reached a target, in list order
};

// Asked to refresh the Main page's tiles of a device after its input routing
// was pasted (while no device group is selected); none registered: nothing.
typedef void (*DeviceTilesRefresher)(const CDeviceInstanceEx& device, int channel);
void SetDeviceTilesRefresher(DeviceTilesRefresher refresher);

class CCopyPastePaster
{
public:
    CCopyPastePaster(CDSPDeviceAgent* agent, const CopyPasteClipboard& record);

    // Targets in sending order (the caller sorts them by device); paste-side
    // ids already reduced to the items of the record.
    CopyPasteResult Paste(const std::vector<UXK::CUIObjectButtonDevice*>& targets, const std::vector<int>& pasteIds);

    // The text the user is shown for a result, and the message box kind.
    static CString FormatResult(const CopyPasteResult& result);
    static LPCWSTR ResultKind(const CopyPasteResult& result);

    // The target being served; the last one after a paste.
    CDeviceInstanceEx m_device;
    int m_nChannel = 0;
    int m_nSide = 0;

private:
    // m_device, m_nChannel and m_nSide of the tile; its image, or NULL when
    // its device is no longer configured.
    CDSPDataBase* SelectTarget(UXK::CUIObjectButtonDevice* tile);
    bool Accepts(int pasteId) const;

    CDSPDeviceAgent* m_pAgent;
    CopyPasteClipboard m_record;
};
