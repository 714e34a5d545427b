// The main window's answers to the block views: the wait window and its timer,
// and the caption and tile texts. The tab pages, menus, popups and keypads
// answer once they exist; until then the views' neutral answers stand.
#pragma once

#include "MainWindowViews.h"

class COrmixDlg;

class COrmixDlgViews : public IMainWindowViews
{
public:
    explicit COrmixDlgViews(COrmixDlg* owner) : m_pOwner(owner) {}

    void ShowWaitWindow(BOOL show, BOOL compact) override;
    void ArmWaitTimer(UINT ms) override;
    CString FormatPageCaption(const CDeviceInstanceEx& device, int block, int channel, int side) override;
    CString FormatPageDeviceId(const CDeviceInstanceEx& device, int channel, int side) override;
    CString FormatDeviceTileName(const CDeviceInstanceEx& device, int count) override;
    CString FormatDeviceTileText(const CDeviceInstanceEx& device, int count) override;
    CString FormatChannelTileText(const CDeviceInstanceEx& device, int channel) override;

private:
    COrmixDlg* m_pOwner;
};
