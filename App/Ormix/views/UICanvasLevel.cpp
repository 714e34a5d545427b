#include "UICanvasLevel.h"

#include "DSPDataBase.h"
#include "UIObjectChartSeroMeter.h"
#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "ModelRules.h"
#include "ViewMessages.h"

namespace UXK {

namespace {
ValueBlock Block()
{
    ValueBlock block = {1, &CDSPDataBase::GetLevel, &CDSPDataBase::SetLevel, false, false};
    return block;
}
} // namespace

CUICanvasLevel::CUICanvasLevel()
    : CUIValueCanvas(Block())
{
}

CUIObjectChartMeter* CUICanvasLevel::CreateChart(Gdiplus::RectF& rect)
{
    return LayOut(new CUIObjectChartSeroMeter(rect, DrawShape::Symbol, 0, -10, -80, LevelMaximumOf(m_modelText), 22, this), rect);
}

float CUICanvasLevel::LevelMaximumOf(const CString& family)
{
    char text[64] = {};
    WideToAnsi(text, family, 64, CP_THREAD_ACP);
    return GetLevelMaximum(text);
}

void CUICanvasLevel::Reload(const CDeviceInstanceEx& device)
{
    // A page may show a device of another family than the one the canvas was made for.
    const float maximum = GetLevelMaximum(device.DeviceName);
    if (device.Instance != -1 && m_chart != NULL && maximum != m_chart->GetMaximum()) {
        // The knob keeps standing for the value it showed, now within the new range.
        const float shown = ValueChart()->GetValue();
        m_chart->SetRange(m_chart->GetMinimum(), maximum);
        ValueChart()->SetValue(shown);
    }
    CUIValueCanvas::Reload(device);
}

int CUICanvasLevel::MemberSide(const GroupMember& member) const
{
    return GetLevelImageSide(member.device.DeviceName, member.side);
}

BOOL CUICanvasLevel::OnMenuCommand(MSG* pMsg)
{
    const UINT page = LOWORD(pMsg->lParam);
    const UINT button = HIWORD(pMsg->lParam);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (page != 15 || button != 5 || agent == NULL)
        return CWnd::PreTranslateMessage(pMsg);
    const UINT side = static_cast<UINT>(pMsg->wParam);
    const int kMuteBlock = 7;
    if (IsGroupSelected()) {
        int lastInstance = -1;
        for (const GroupMember& m : SnapshotMembers()) {
            CDSPDataBase* image = ImageOf(agent, m.device);
            if (image == NULL)
                continue;
            BYTE mute = 0;
            const int side = MemberSide(m);
            image->GetMute(static_cast<UINT>(m.channel), static_cast<UINT>(side), mute);
            const BYTE toggled = mute == 0 ? 1 : 0;
            image->SetMute(static_cast<UINT>(m.channel), static_cast<UINT>(side), toggled);
            agent->SendValueTo(m.device, image, kMuteBlock, m.channel, side, 0, 6, lastInstance);
            if (!Alive())
                return TRUE;
        }
    } else {
        CDSPDataBase* image = ImageOf(agent, m_device);
        if (image != NULL) {
            BYTE mute = 0;
            image->GetMute(static_cast<UINT>(m_channel), side, mute);
            const BYTE toggled = mute == 0 ? 1 : 0;
            image->SetMute(static_cast<UINT>(m_channel), side, toggled);
            agent->SendValue(m_device.Instance, kMuteBlock, m_channel, static_cast<int>(side), 0, 1);
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

} // namespace UXK
