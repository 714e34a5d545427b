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
#include "ControlPopup.h"
#include "xSkinButton.h"

class CDSPDeviceAgent;

// What the popup posts its owner to be closed and deleted.
enum { UWM_CONTROL_POPUP_CLOSED = WM_USER + 300 };

class COrmixFormControl : public CControlPopup
{
public:
    enum { ID_ALL_STANDBY = 1101, ID_ALL_MUTE = 1102, MAX_STRIPS = 32 };

    COrmixFormControl(LPCWSTR caption, CWnd* owner);
    ~COrmixFormControl() override;

    // TRUE while "All Std" or "All Mut" goes through the strips.
    bool IsLoopRunning() const { return m_bLoopRunning; }
    DeviceControlStrip* Strip(int index) const
    {
        return index >= 0 && index < m_nStripCount ? m_pStrips[index] : NULL;
    }

    CxSkinButton m_btnAllStandby;
    CxSkinButton m_btnAllMute;
    int m_nChannel;
    int m_nDbIndex;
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
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // The device manager, while it is the one the popup was made with.
    CDSPDeviceAgent* Agent() const;
    // The strip owning that control id; NULL for none.
    DeviceControlStrip* StripOf(UINT id) const;
    CDSPDataBase* ImageOf(const DeviceControlStrip& strip) const;
    std::string FamilyOf(const DeviceControlStrip& strip) const;
    // The popup was asked to go (hidden for a deferred deletion, or its window is gone).
    bool IsClosing() const;

    void OnClick(UINT id) override;
    void OnValueChanging(UINT id, LPARAM lParam) override;
    void OnValueChanged(UINT id, LPARAM lParam) override;
    void OnRefresh(WPARAM wParam, LPARAM lParam) override;
    void OnDeviceData(WPARAM wParam, LPARAM lParam) override;
    BOOL OnDeviceDetected(LPARAM lParam) override;
    // The strip of a Stand by, Mute or Find, with the speaker's input channel taken.
    DeviceControlStrip* TakeStrip(UINT id);
    void RunAllLoop(bool mute);
    void PaceAllLoop(const DeviceControlStrip& strip, bool mute);
    void EnableLoopControls(BOOL enable);
    void RefreshStrip(DeviceControlStrip& strip);
    void ColourCell(DeviceControlStrip& strip, BOOL redraw);
    void LayOut();

    bool m_bLoopRunning;
};
