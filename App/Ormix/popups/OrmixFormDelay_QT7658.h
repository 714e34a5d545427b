// The level/delay popup of a powered speaker channel (ZYR-QV and ZYR-QT inputs,
// the outputs of every speaker family): a modal layered popup with the level
// fader, two level meters, the delay fader with its bypass switch and the
// polarity switch, writing to one device or to every member of the selected
// group. The level canvas sends its own edits; the popup writes and sends the
// delay, the bypass and the polarity (W while editing, S on commit).
#pragma once

#include <vector>

#include "CalendarCell.h"
#include "DSPDataBase.h"
#include "DeviceInstanceEx.h"
#include "LayeredPopup.h"
#include "UICanvasDelay.h"
#include "UICanvasLevel.h"
#include "UICanvasLevelMeter.h"
#include "xSkinButton.h"

namespace UXK
{
class CUIObjectButtonDevice;
}

class COrmixFormDelay_QT7658 : public CLayeredPopup
{
public:
    enum
    {
        ID_LEVEL = 5200,
        ID_METER = 5300,
        ID_MUTE = 1106,
        ID_POLARITY = 1108,
        ID_DELAY = 8000,
        ID_BYPASS = 8100,
    };

    COrmixFormDelay_QT7658(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title, CWnd* parent);
    COrmixFormDelay_QT7658(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title,
                           const std::vector<UXK::CUIObjectButtonDevice*>& members, CWnd* parent);
    ~COrmixFormDelay_QT7658() override;

    UXK::CUICanvasLevel m_canvasLevel;
    UXK::CUICanvasLevelMeter m_canvasMeter1;
    UXK::CUICanvasLevelMeter m_canvasMeter2;
    BYTE m_polarity[2];
    CCalendarCell m_cellPolarity;
    UXK::CUICanvasDelay m_canvasDelay;
    CCalendarCell m_cellBypass;
    DelayParam m_delay[2];
    float m_meter[2][2];
    CFont m_fontCell;
    CxSkinButton m_btnClose;
    CDeviceInstanceEx m_device;
    int m_nChannel;
    int m_nDbIndex;
    CWnd* m_pParent;
    std::vector<UXK::CUIObjectButtonDevice*> m_members;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    // What the ActiveSpeaker popup adds to each step.
    virtual void CreateExtraChildren(LPCTSTR canvasClass) {}
    virtual void InitExtraChildren() {}
    virtual void LayOut(int width);
    virtual void RefreshExtras(CDSPDataBase* image) {}
    virtual void RefreshExtraCanvases(WPARAM instance, LPARAM where) {}
    // The block a switch of this popup writes, or 0 for a delay edit; and the
    // value of that switch for a dbIndex.
    virtual UINT SwitchBlock(UINT id) const;
    virtual BYTE SwitchValue(UINT id, int dbIndex) const;
    virtual void WriteSwitch(CDSPDataBase* image, UINT block, int channel, int dbIndex, BYTE value);
    virtual BOOL OnExtraCommand(UINT id) { return FALSE; }

    void SetDelayBypassCaption(int dbIndex, BOOL bypass);
    void SetPolarityCaption(int dbIndex, BYTE polarity);
    void StyleSwitchCell(CCalendarCell& cell, LPCWSTR caption);
    bool IsGroup() const;
    bool MetersShown() const;
    void MoveChild(CWnd& child, int x, int y, int w, int h, UINT flags);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    DECLARE_MESSAGE_MAP()

private:
    void OnRefresh(WPARAM wParam, LPARAM lParam);
    void OnValueChanging(UINT id, LPARAM lParam);
    void OnValueChanged(UINT id, LPARAM lParam);
    void OnMeterData(WPARAM wParam, LPARAM lParam);
    void CommitDelaySingle(int d);
    void CommitDelayGroup(int d);
    DelayParam DelayFromControls() const;
    void SwitchMeter(BYTE on);

    CBrush m_brBlack;
    CBrush m_brWhite;
};
