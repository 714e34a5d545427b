// Devices of the copy/paste tests: the device test peer plays them over UDP
// on 127.0.0.1, the device manager is started over their device files, and
// each channel a test pastes to is a device-list tile of its own. GDI+ runs
// while the rig lives, for the tiles and the popup's painting.
#pragma once

#include <memory>
#include <vector>

#include "CopyPasteClipboard.h"
#include "DeviceTestRig.h"
#include "UIObjectButtonDevice.h"

class CCopyPasteRig : public CDeviceTestRig
{
public:
    CCopyPasteRig();
    ~CCopyPasteRig();

    // A device the peer plays and the instance file lists; its index.
    int Add(peer::Family family);
    // Writes the device files of the devices still listed and starts the
    // device manager, every device marked connected over UDP.
    void Start();
    // The device leaves the instance file and the manager starts again over the rest.
    void RemoveAndRestart(int device);

    int PeerId(int device) const { return m_played[device].peerId; }
    // The manager's instance of a listed device.
    CDeviceInstanceEx Listed(int device);
    CDSPDataBase* Image(int device);
    // A tile of the device's flat channel, owned by the rig.
    UXK::CUIObjectButtonDevice* Tile(int device, int channel);
    // The record a copy of that channel block and side makes.
    CopyPasteClipboard Record(int device, int channel, int side, std::vector<int> copyIds);

    // Fills the PEQ bands of the channel block and side with values of
    // their own and sends them to the device, so that its store holds them.
    void SeedPeq(int device, int channel, int side, float base);

private:
    std::vector<PlayedDevice> m_played;
    std::vector<bool> m_listed;
    std::vector<std::unique_ptr<UXK::CUIObjectButtonDevice>> m_tiles;
    ULONG_PTR m_gdiplus = 0;
};
