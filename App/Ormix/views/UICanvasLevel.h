// The level canvas: one vertical fader of the channel's level (dB); its maximum follows the device family.
#pragma once

#include "UIValueCanvas.h"

namespace UXK {

class CUICanvasLevel : public CUIValueCanvas {
public:
    CUICanvasLevel();

    // The fader reaches the level maximum of the family shown.
    static float LevelMaximumOf(const CString& family);

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasLevel::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Level SetFocus %x"; }
    bool IsLevelStyle() const override { return true; }
    void Reload(const CDeviceInstanceEx& device) override;
    // A member keeps its level and mute on the side its family keeps them on.
    int MemberSide(const GroupMember& member) const override;
    // The mute button of the level menu toggles the channel's mute.
    BOOL OnMenuCommand(MSG* pMsg) override;
};

} // namespace UXK
