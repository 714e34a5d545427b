// The modeless control popup of one DigitalAmp channel: the output mode
// (Bridge, Pararel, Stereo), Power (standby), Find and the Termal, Protect and
// Clip lamps. The main window creates it through its launcher and deletes it
// on the popup's close request; the popup never deletes itself, and the busy
// count of the layered popup keeps it alive while its commit pumps messages.
#pragma once

#include "DSPDataBase.h"
#include "DeviceInstanceEx.h"
#include "ControlPopup.h"
#include "SxGroupBox.h"
#include "xSkinButton.h"

class COrmixFormControl_DigitalAmp : public CControlPopup
{
public:
    enum
    {
        ID_MODE = 6000,  // 6000 Bridge, 6001 Pararel, 6002 Stereo
        ID_STANDBY = 6100,
        ID_FIND = 6200,
        ID_THERMAL = 6300,
        ID_PROTECT = 6400,
        ID_CLIP = 6500,
        ID_BOX_MODE = 1447,
        ID_BOX_CONTROL = 1448,
    };

    COrmixFormControl_DigitalAmp(const CDeviceInstanceEx& device, int channel, LPCWSTR caption, CWnd* owner);
    ~COrmixFormControl_DigitalAmp() override;

    CDeviceInstanceEx m_device;
    int m_nChannel;
    CxSkinButton m_btnMode[3];
    CSxGroupBox m_boxMode;
    CSxGroupBox m_boxControl;
    CxSkinButton m_btnStandby;
    CxSkinButton m_btnFind;
    CxSkinButton m_btnThermal;
    CxSkinButton m_btnProtect;
    CxSkinButton m_btnClip;
    BYTE m_byMode;
    BYTE m_byStandby;
    StatusEx m_byStatus;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CDSPDataBase* Image() const;
    void OnClick(UINT id) override;
    void OnValueChanging(UINT id, LPARAM lParam) override;
    void OnValueChanged(UINT id, LPARAM lParam) override;
    void OnRefresh(WPARAM wParam, LPARAM lParam) override;
    void OnDeviceData(WPARAM wParam, LPARAM lParam) override;
    // Power and the three lamps from the image.
    void RefreshControl(CDSPDataBase* image);
    void SetUpBox(CSxGroupBox& box, UINT id, LPCWSTR title, const RECT& frame);
    void LayOut();
};
