#include "ControlPopupShared.h"

#include "AppServices.h"
#include "ControlPopupResource.h"
#include "MainWindowViews.h"

namespace
{
// Faces normal, pressed and hover with the white caption over the box given.
void SkinCaptionButton(CxSkinButton& button, CFont* font, const UINT faces[3], RECT caption)
{
    if (button.GetSafeHwnd() == NULL)
        return;
    button.SetFont(font);
    button.SetSkin(faces[0], faces[1], faces[2], 0, 0, 0, 0, 0, 4);
    button.Set_TextPos(caption);
    button.SetTextColor(RGB(255, 255, 255));
}
}  // namespace

void SkinCloseButton(CxSkinButton& button, CFont* font)
{
    static const UINT faces[3] = {IDB_CONTROL_CLOSE, IDB_CONTROL_CLOSE_DOWN, IDB_CONTROL_CLOSE_OVER};
    SkinCaptionButton(button, font, faces, RECT{0, 0, 48, 48});
}

void SkinPlainButton(CxSkinButton& button, CFont* font)
{
    static const UINT faces[3] = {IDB_CONTROL_BUTTON, IDB_CONTROL_BUTTON_DOWN, IDB_CONTROL_BUTTON_OVER};
    SkinCaptionButton(button, font, faces, RECT{0, 0, 59, 23});
}

void SkinRocker(CxSkinButton& button)
{
    if (button.GetSafeHwnd() == NULL)
        return;
    button.SetSkin(IDB_CONTROL_ROCKER_DARK, IDB_CONTROL_ROCKER_LIT, 0, 0, 0, IDB_CONTROL_SWITCH_MASK, 0, 0, 0);
}

void SkinSwitch(CxSkinButton& button, bool on)
{
    if (button.GetSafeHwnd() == NULL)
        return;
    if (on)
        button.SetSkin(IDB_CONTROL_SWITCH_ON, IDB_CONTROL_SWITCH_OFF, 0, 0, 0, IDB_CONTROL_SWITCH_MASK, 0, 0, 0);
    else
        button.SetSkin(IDB_CONTROL_SWITCH_OFF, IDB_CONTROL_SWITCH_ON, 0, 0, 0, IDB_CONTROL_SWITCH_MASK, 0, 0, 0);
}

void SetLamp(CxSkinButton& button, BYTE status)
{
    if (button.GetSafeHwnd() == NULL)
        return;
    button.SetCheck(status != 0 ? BST_CHECKED : BST_UNCHECKED);
    SkinSwitch(button, status != 0);
    button.Invalidate(FALSE);
}

void SelectOnMainDeviceList(int instance, int channel, int dbIndex)
{
    GetMainWindowViews()->SelectOnDeviceList(instance, channel, dbIndex);
}
