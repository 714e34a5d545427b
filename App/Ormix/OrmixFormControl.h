// The modeless "Device Control" popup: one strip per networked speaker of the
// device manager with its standby and mute switches, Find and three status
// lamps, and two buttons that switch standby or mute on every connected
// speaker in turn. The main window creates it through its launcher and
// deletes it on the popup's close request; the popup never deletes itself.
//
// The All buttons pace their frames by pumping messages, so the close
// request, the launcher and the main window's shutdown can arrive while a
// loop runs: the loop then stops, and the busy count of the layered popup
// keeps the object alive until the loop's handler has returned.
#pragma once

#include "DSPDataBase.h"
#include "DeviceControlStrip.h"
#include "LayeredPopup.h"
#include "xSkinButton.h"

class CDSPDeviceAgent;

class COrmixFormControl : public CLayeredPopup
{
public:
    enum { ID_ALL_STANDBY = 1101, ID_ALL_MUTE = 1102, MAX_STRIPS = 32 };

    COrmixFormControl(LPCWSTR caption, CWnd* owner);
    ~COrmixFormControl() override;

    // The modeless window from the popup's template, owned by the owner.
    BOOL CreatePopup();
    // TRUE while "All Std" or "All Mut" goes through the strips.
    bool IsLoopRunning() const { return m_bLoopRunning; }
    DeviceControlStrip* Strip(int index) const
    {
        return index >= 0 && index < m_nStripCount ? m_pStrips[index] : NULL;
    }

    CFont m_fontButtons;
    CxSkinButton m_btnClose;
    CxSkinButton m_btnAllStandby;
    CxSkinButton m_btnAllMute;
    int m_nChannel;
    int m_nDbIndex;
    CWnd* m_pOwner;
    CRect m_rcLayout;
    int m_nStripCount;
    DeviceControlStrip* m_pStrips[MAX_STRIPS];
    BYTE m_byStandby;
    BYTE m_byMute;
    StatusEx m_byStatus;
    CDSPDeviceAgent* m_pAgent;
    BOOL m_bAllMute;
    BOOL m_bAllStandby;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // The device manager, while it is the one the popup was made with.
    CDSPDeviceAgent* Agent() const;
    // The strip owning that control id, and its index; NULL for none.
    DeviceControlStrip* StripOf(UINT id, int* index = NULL) const;
    CDSPDataBase* ImageOf(const DeviceControlStrip& strip) const;
    std::string FamilyOf(const DeviceControlStrip& strip) const;
    // The popup was asked to go (hidden for a deferred deletion, or its window is gone).
    bool IsClosing() const;

    void OnClick(UINT id);
    void OnValueChanging(UINT id, LPARAM lParam);
    void OnValueChanged(UINT id, LPARAM lParam);
    void RunAllLoop(bool mute);
    void PaceAllLoop(const DeviceControlStrip& strip, bool mute);
    void EnableLoopControls(BOOL enable);
    void OnRefresh(LPARAM lParam);
    void RefreshStrip(DeviceControlStrip& strip);
    void OnDeviceData(WPARAM wParam, LPARAM lParam);
    BOOL OnDeviceDetected(LPARAM lParam);
    void ColourCell(DeviceControlStrip& strip, BOOL redraw);
    void LayOut();

    bool m_bLoopRunning;
};
