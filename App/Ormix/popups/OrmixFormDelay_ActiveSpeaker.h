// The level/delay popup of an ActiveSpeaker input: the speaker popup's level,
// meters, delay and polarity, plus the mute switch, treble and bass, the four
// equaliser modes and the four high-pass choices. The tone controls are hidden
// for a group whose members are not all of one family.
#pragma once

#include "OrmixFormDelay_QT7658.h"
#include "SxGroupBox.h"
#include "UICanvasBass.h"
#include "UICanvasTreble.h"

class COrmixFormDelay_ActiveSpeaker : public COrmixFormDelay_QT7658
{
public:
    enum
    {
        ID_TONE = 6200,
        ID_MODE = 6000,
        ID_HIGHPASS = 6100,
        ID_BOX_MODE = 1447,
        ID_BOX_HIGHPASS = 1448,
    };

    COrmixFormDelay_ActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title,
                                  CWnd* parent);
    COrmixFormDelay_ActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title,
                                  const std::vector<UXK::CUIObjectButtonDevice*>& members, CWnd* parent);

    BYTE m_mute[2];
    CCalendarCell m_cellMute;
    UXK::CUICanvasTreble m_canvasTreble;
    UXK::CUICanvasBass m_canvasBass;
    CxSkinButton m_btnMode[4];
    CxSkinButton m_btnHighPass[4];
    CSxGroupBox m_boxMode;
    CSxGroupBox m_boxHighPass;
    BYTE m_byMode;
    BYTE m_bySubSonic;
    BOOL m_bSameFamily;

protected:
    void CreateExtraChildren(LPCTSTR canvasClass) override;
    void InitExtraChildren() override;
    void LayOut(int width) override;
    void RefreshExtras(CDSPDataBase* image) override;
    void RefreshExtraCanvases(WPARAM instance, LPARAM where) override;
    UINT SwitchBlock(UINT id) const override;
    BYTE SwitchValue(UINT id, int dbIndex) const override;
    void WriteSwitch(CDSPDataBase* image, UINT block, int channel, int dbIndex, BYTE value) override;
    BOOL OnExtraCommand(UINT id) override;
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

private:
    bool ToneShown() const;
    void SetMuteCaption(int dbIndex, BYTE mute);
    void SetUpBox(CSxGroupBox& box, UINT id, LPCWSTR title, const CRect& frame, int drop);
};
