#include "OrmixFormDelay_ActiveSpeaker.h"

#include <memory>

#include "DevicePacket.h"
#include "DeviceViewRouting.h"
#include "ModelRules.h"
#include "AppServices.h"
#include "ControlPopupResource.h"
#include "TextTraceGdiplus.h"
#include "UiFont.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace
{
const int GAP = 4;
const int CANVAS_Y = 50;
const int CELL_Y = 594;
const wchar_t* const MODE_LABELS[4] = {L"Music", L"Club", L"Live", L"Speech"};
const wchar_t* const HIGHPASS_LABELS[4] = {L"Off", L"80Hz", L"100Hz", L"120Hz"};
}  // namespace

COrmixFormDelay_ActiveSpeaker::COrmixFormDelay_ActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side,
                                                             LPCWSTR title, CWnd* parent)
    : COrmixFormDelay_QT7658(device, channel, side, title, parent), m_mute{0, 0}, m_byMode(0), m_bySubSonic(0),
      m_bSameFamily(TRUE)
{
}

COrmixFormDelay_ActiveSpeaker::COrmixFormDelay_ActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side,
                                                             LPCWSTR title,
                                                             const std::vector<UXK::CUIObjectButtonDevice*>& members,
                                                             CWnd* parent)
    : COrmixFormDelay_QT7658(device, channel, side, title, members, parent), m_mute{0, 0}, m_byMode(0),
      m_bySubSonic(0), m_bSameFamily(AreGroupMembersSameFamily(members))
{
}

bool COrmixFormDelay_ActiveSpeaker::ToneShown() const
{
    return m_bSameFamily || !IsGroup();
}

void COrmixFormDelay_ActiveSpeaker::CreateExtraChildren(LPCTSTR cls)
{
    const CRect first(2, 0, 80, 580);
    m_cellMute.Create(L"Mute", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, first, this, ID_MUTE);
    m_canvasTreble.Create(cls, L"Treble(dB)", WS_CHILD | WS_VISIBLE, first, this, ID_TONE);
    m_canvasBass.Create(cls, L"Bass(dB)", WS_CHILD | WS_VISIBLE, first, this, ID_TONE);
    for (int i = 0; i < 4; ++i)
    {
        const DWORD group = i == 0 ? WS_GROUP : 0;
        m_btnMode[i].Create(L"", WS_CHILD | BS_AUTORADIOBUTTON | group, first, this, ID_MODE + i);
    }
    for (int i = 0; i < 4; ++i)
    {
        const DWORD group = i == 0 ? WS_GROUP : 0;
        m_btnHighPass[i].Create(L"", WS_CHILD | BS_AUTORADIOBUTTON | group, first, this, ID_HIGHPASS + i);
    }
}

void COrmixFormDelay_ActiveSpeaker::SetUpBox(CSxGroupBox& box, UINT id, LPCWSTR title, const CRect& frame, int drop)
{
    if (!box.Create(title, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, frame, this, id))
        return;
    LOGFONTW lf = {};
    lf.lfHeight = 110;
    lf.lfWeight = 600;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    wcscpy_s(lf.lfFaceName, L"Arial");
    box.SetText(title, FALSE);
    box.SetFont(&lf);
    box.SetTextColor(RGB(255, 255, 255), FALSE);
    box.SetTextAlign(CSxGroupBox::AlignCenter);
    box.SetFrameOffset(14);
    box.SetFrameColors(RGB(255, 255, 255), 0, FALSE);
    box.SetFrameStyle(CSxGroupBox::StyleArc);
    box.SetWindowPos(&CWnd::wndBottom, frame.left, frame.top + drop, frame.Width(), frame.Height(), SWP_NOACTIVATE);
    box.FitFrameToWindow();
}

void COrmixFormDelay_ActiveSpeaker::InitExtraChildren()
{
    StyleSwitchCell(m_cellMute, L"Mute");
    if (GetDeviceAgent() == NULL)
        return;
    // The round power faces: unlit, lit when checked (the selected one).
    for (CxSkinButton* group : {m_btnMode, m_btnHighPass})
        for (int i = 0; i < 4; ++i)
            if (group[i].GetSafeHwnd() != NULL)
                group[i].SetSkin(IDB_CONTROL_POWER_UNLIT, IDB_CONTROL_POWER_LIT, 0, 0, 0, IDB_CONTROL_POWER_MASK, 0, 0, 0);
    CRect client;
    GetClientRect(&client);
    const CRect frame(4, 40, 4 + static_cast<int>(client.Width() * 0.25), 260);
    SetUpBox(m_boxMode, ID_BOX_MODE, L"Mode", frame, 0);
    SetUpBox(m_boxHighPass, ID_BOX_HIGHPASS, L"High-Pass Filter", frame, 260);
}

void COrmixFormDelay_ActiveSpeaker::LayOut(int)
{
    CRect client;
    GetClientRect(&client);
    const int W = client.Width();
    const UINT tone = ToneShown() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    const UINT meters = MetersShown() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    // Each column of four stays inside its group's frame.
    const int column = 4 * 32;
    const int modeTop = ColumnTop(135, column, m_boxMode.GetSafeHwnd() != NULL ? ChildRect(m_boxMode) : CRect());
    const int highPassTop =
        ColumnTop(395, column, m_boxHighPass.GetSafeHwnd() != NULL ? ChildRect(m_boxHighPass) : CRect());
    for (int i = 0; i < 4; ++i)
    {
        MoveChild(m_btnMode[i], static_cast<int>(W * 0.05), modeTop + 32 * i, 31, 32, tone);
        MoveChild(m_btnHighPass[i], static_cast<int>(W * 0.05), highPassTop + 32 * i, 31, 32, tone);
    }
    MoveChild(m_boxMode, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | tone);
    MoveChild(m_boxHighPass, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | tone);
    const int x0 = GAP + static_cast<int>(W * 0.25 + 4 * GAP);
    MoveChild(m_canvasTreble, x0, CANVAS_Y, 80, 540, tone);
    MoveChild(m_canvasBass, x0 + 80 + 2 * GAP, CANVAS_Y, 80, 540, tone);
    MoveChild(m_cellPolarity, x0 + 80 + 2 * GAP, CELL_Y, 80, 24, SWP_SHOWWINDOW);
    const int x1 = ToneShown() ? GAP + static_cast<int>((W - 4) * 0.25 + 8 * GAP + 160) : GAP;
    MoveChild(m_canvasLevel, x1, CANVAS_Y, 80, 540, SWP_SHOWWINDOW);
    MoveChild(m_cellMute, x1, CELL_Y, 80, 24, SWP_SHOWWINDOW);
    const int x2 = x1 + 80 + 2 * GAP;
    MoveChild(m_canvasDelay, x2, CANVAS_Y, 80, 540, SWP_SHOWWINDOW);
    MoveChild(m_cellBypass, x2, CELL_Y, 80, 24, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    const int meter1 = x2 + 80 + 6 + 2 * (GAP - 3);
    MoveChild(m_canvasMeter1, meter1, CANVAS_Y, 80, 540, meters);
    MoveChild(m_canvasMeter2, meter1 + 86, CANVAS_Y, 80, 540, meters);
}

void COrmixFormDelay_ActiveSpeaker::SetMuteCaption(int dbIndex, BYTE mute)
{
    if (m_cellMute.GetSafeHwnd() == NULL)
        return;
    m_cellMute.SetSwitch(mute ? TRUE : FALSE, TRUE);
    if (dbIndex >= 0 && dbIndex < 2)
        m_mute[dbIndex] = mute ? 1 : 0;
}

void COrmixFormDelay_ActiveSpeaker::RefreshExtras(CDSPDataBase* image)
{
    image->GetMode(m_nChannel, m_nDbIndex, m_byMode);
    if (m_byMode >= 1 && m_byMode <= 4 && m_btnMode[m_byMode - 1].GetSafeHwnd() != NULL)
        m_btnMode[m_byMode - 1].SendMessage(BM_SETCHECK, BST_CHECKED, 0);
    image->GetSubSonic(m_nChannel, m_nDbIndex, m_bySubSonic);
    if (m_bySubSonic >= 1 && m_bySubSonic <= 4 && m_btnHighPass[m_bySubSonic - 1].GetSafeHwnd() != NULL)
        m_btnHighPass[m_bySubSonic - 1].SendMessage(BM_SETCHECK, BST_CHECKED, 0);
    BYTE mute = 0;
    image->GetMute(m_nChannel, m_nDbIndex, mute);
    SetMuteCaption(m_nDbIndex, mute);
}

void COrmixFormDelay_ActiveSpeaker::RefreshExtraCanvases(WPARAM instance, LPARAM where)
{
    for (UXK::CUIBlockCanvas* canvas : {static_cast<UXK::CUIBlockCanvas*>(&m_canvasTreble),
                                        static_cast<UXK::CUIBlockCanvas*>(&m_canvasBass)})
    {
        canvas->SetGroupMembers(m_members);
        if (canvas->GetSafeHwnd() != NULL)
            canvas->PostMessage(UWM_UPDATE_UI_REFRESH, instance, where);
    }
}

UINT COrmixFormDelay_ActiveSpeaker::SwitchBlock(UINT id) const
{
    if (id == ID_MUTE)
        return BLOCK_MUTE;
    if (id >= ID_MODE && id < ID_MODE + 4)
        return BLOCK_MODE;
    if (id >= ID_HIGHPASS && id < ID_HIGHPASS + 4)
        return BLOCK_SUBSONIC;
    return COrmixFormDelay_QT7658::SwitchBlock(id);
}

BYTE COrmixFormDelay_ActiveSpeaker::SwitchValue(UINT id, int dbIndex) const
{
    switch (SwitchBlock(id))
    {
    case BLOCK_MUTE: return m_mute[dbIndex];
    case BLOCK_MODE: return m_byMode;
    case BLOCK_SUBSONIC: return m_bySubSonic;
    default: return COrmixFormDelay_QT7658::SwitchValue(id, dbIndex);
    }
}

void COrmixFormDelay_ActiveSpeaker::WriteSwitch(CDSPDataBase* image, UINT block, int channel, int dbIndex, BYTE value)
{
    switch (block)
    {
    case BLOCK_MUTE: image->SetMute(channel, dbIndex, value); break;
    case BLOCK_MODE: image->SetMode(channel, dbIndex, value); break;
    case BLOCK_SUBSONIC: image->SetSubSonic(channel, dbIndex, value); break;
    default: COrmixFormDelay_QT7658::WriteSwitch(image, block, channel, dbIndex, value); break;
    }
}

BOOL COrmixFormDelay_ActiveSpeaker::OnExtraCommand(UINT id)
{
    LPARAM where = MAKELPARAM(m_nChannel, m_nDbIndex);
    if (id >= ID_MODE && id < ID_MODE + 4)
    {
        m_byMode = static_cast<BYTE>(id - (ID_MODE - 1));
        where = m_nChannel;
    }
    else if (id >= ID_HIGHPASS && id < ID_HIGHPASS + 4)
    {
        m_bySubSonic = static_cast<BYTE>(id - (ID_HIGHPASS - 1));
        where = m_nChannel;
    }
    else if (id == ID_MUTE && m_cellMute.GetSafeHwnd() != NULL)
        SetMuteCaption(m_nDbIndex, m_cellMute.GetSwitch() ? 0 : 1);
    else
        return FALSE;
    SendMessage(UWM_VALUE_CHANGING, id, where);
    SendMessage(UWM_VALUE_CHANGED, id, where);
    return TRUE;
}

void COrmixFormDelay_ActiveSpeaker::PaintSurface(Graphics& g, int W, int H)
{
    COrmixFormDelay_QT7658::PaintSurface(g, W, H);
    if (!ToneShown())
        return;
    const std::unique_ptr<Font> font = MakeUiFont(L"Arial", 14, L"Music");
    if (!font)
        return;
    SolidBrush white(Color(255, 255, 255, 255));
    for (int group = 0; group < 2; ++group)
        for (int i = 0; i < 4; ++i)
        {
            CxSkinButton& button = group == 0 ? m_btnMode[i] : m_btnHighPass[i];
            const wchar_t* label = group == 0 ? MODE_LABELS[i] : HIGHPASS_LABELS[i];
            CSxGroupBox& frame = group == 0 ? m_boxMode : m_boxHighPass;
            if (button.GetSafeHwnd() == NULL)
                continue;
            const CRect rc = ChildRect(button);
            const CRect f = frame.GetSafeHwnd() != NULL ? ChildRect(frame) : CRect();
            const RectF owner(static_cast<REAL>(f.left), static_cast<REAL>(f.top), static_cast<REAL>(f.Width()),
                              static_cast<REAL>(f.Height()));
            RectF box;
            g.MeasureString(label, -1, font.get(), PointF(0, 0), &box);
            texttrace::DrawString(g, label, -1, font.get(),
                                  PointF(static_cast<REAL>(rc.right + 4), rc.top + (rc.Height() - box.Height) / 2), &white,
                                  f.IsRectEmpty() ? nullptr : &owner);
        }
}
