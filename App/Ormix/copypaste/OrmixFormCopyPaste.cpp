#include "OrmixFormCopyPaste.h"

#include <algorithm>
#include <memory>

#include "AppServices.h"
#include "CopyPasteClipboard.h"
#include "CopyPasteItemTable.h"
#include "CopyPasteResource.h"
#include "ModelRules.h"
#include "TextTraceGdiplus.h"
#include "UIObjectButtonDevice.h"
#include "UiFont.h"
#include "ViewMessages.h"
#include "DeviceMessages.h"
#include "MainWindowViews.h"

using namespace Gdiplus;

namespace
{
const DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const int kBoxWidth = 60;
const int kBoxHeight = 24;
const int kBoxStep = kBoxHeight + 4;

// The height of a column of count boxes.
int ColumnHeight(int count)
{
    return count > 0 ? kBoxStep * (count - 1) + kBoxHeight : 0;
}

CString Wide(const std::string& text)
{
    std::vector<wchar_t> buffer(text.size() + 1);
    AnsiToWide(buffer.data(), text.c_str(), static_cast<int>(buffer.size()), CP_THREAD_ACP);
    return CString(buffer.data());
}

int InstanceOf(UXK::CUIObjectButtonDevice* tile)
{
    CDeviceInstanceEx device;
    int channel = 0, dbIndex = 0;
    tile->GetDeviceInstance(device, channel, dbIndex);
    return device.Instance;
}
}  // namespace

BEGIN_MESSAGE_MAP(COrmixFormCopyPaste, CLayeredPopup)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

COrmixFormCopyPaste::COrmixFormCopyPaste(const std::vector<UXK::CUIObjectButtonDevice*>& selected, BOOL copyMode,
                                         LPCWSTR title, CWnd* parent)
    : CLayeredPopup(IDD_FORM_COPYPASTE, parent, 255),
      m_rcFrame{0, 0, 0, 0},
      m_rcArea{0, 0, 0, 0},
      m_nCopyItemCount(0),
      m_nPasteItemCount(0),
      m_nChannel(0),
      m_nSide(0),
      m_bCopyMode(copyMode),
      m_bPasting(FALSE)
{
    m_strTitle = title != NULL ? title : L"";
    if (copyMode)
    {
        // The device list opens the copy popup on a tile, but an empty
        // selection must not be indexed: DoModal refuses it.
        if (!selected.empty())
        {
            m_vecTargets.push_back(selected.back());
            int dbIndex = 0;
            selected.back()->GetDeviceInstance(m_device, m_nChannel, dbIndex);
            SplitChannel(m_device.DeviceName, m_nChannel, m_nSide);
        }
    }
    else
    {
        m_vecTargets = selected;
        std::stable_sort(m_vecTargets.begin(), m_vecTargets.end(),
                         [](UXK::CUIObjectButtonDevice* a, UXK::CUIObjectButtonDevice* b) {
                             return InstanceOf(a) < InstanceOf(b);
                         });
    }
}

COrmixFormCopyPaste::~COrmixFormCopyPaste() = default;

INT_PTR COrmixFormCopyPaste::DoModal()
{
    if (m_bCopyMode && m_vecTargets.empty())
        return IDCANCEL;
    return CLayeredPopup::DoModal();
}

void COrmixFormCopyPaste::DoDataExchange(CDataExchange* pDX)
{
    CLayeredPopup::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnApply);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
    DDX_Control(pDX, IDC_GROUP_COPY, m_grpCopy);
    DDX_Control(pDX, IDC_GROUP_PASTE, m_grpPaste);
}

int COrmixFormCopyPaste::OnCreate(LPCREATESTRUCT create)
{
    if (CLayeredPopup::OnCreate(create) == -1)
        return -1;
    ShowWindow(SW_HIDE);
    EnableWindow(FALSE);
    CreateItemControls();
    SetWindowText(m_strTitle);
    return 0;
}

void COrmixFormCopyPaste::CreateItemControls()
{
    if (GetDeviceAgent() == NULL)
        return;
    CRect r;
    GetClientRect(&r);
    const int W = r.Width(), H = r.Height();
    if (m_bCopyMode)
    {
        SetWindowPos(&CWnd::wndNoTopMost, 0, 0, static_cast<int>(W * 0.5), H, SWP_HIDEWINDOW);
        m_rcArea = CRect(r.left, r.top, static_cast<int>(W * 0.5 + r.left), r.bottom);
    }
    else
    {
        SetWindowPos(&CWnd::wndNoTopMost, 0, 0, W, H, SWP_HIDEWINDOW);
        m_rcArea = r;
    }
    const CopyPasteClipboard& record = gCopyPasteClipboard;
    const bool fromRecord = !m_bCopyMode && record.HasSourceFamily();
    m_nCopyItemCount = CreateCopyItemButtons(fromRecord ? record.DeviceName : m_device.DeviceName,
                                             fromRecord ? record.Side : m_nSide, m_btnCopyItem, kBoxStyle, m_rcArea,
                                             this);
    if (!m_bCopyMode)
        m_nPasteItemCount = CreatePasteItemButtons(m_btnPasteItem, kBoxStyle, m_rcArea, this);
    CalcFrameRect();
}

void COrmixFormCopyPaste::CalcFrameRect()
{
    const int Wa = m_rcArea.right - m_rcArea.left;
    const int Ha = m_rcArea.bottom - m_rcArea.top;
    const int top = static_cast<int>(static_cast<float>(Ha) * 0.05f);
    const int right = m_bCopyMode ? 4 + (Wa - 18) : 4 + static_cast<int>(Wa * 0.5 - 18);
    m_rcFrame = CRect(4, top, right, top + static_cast<int>(static_cast<float>(Ha) * 0.75f));
}

void COrmixFormCopyPaste::SkinBox(CxSkinButton& box, bool ticked, bool fixed)
{
    if (fixed && ticked)
        box.SetSkin(IDB_COPYPASTE_ITEM_TICKED, IDB_COPYPASTE_ITEM_CLEAR, 0, 0, 0, IDB_COPYPASTE_ITEM_MASK, 0, 0, 0);
    else
        box.SetSkin(IDB_COPYPASTE_ITEM_CLEAR, IDB_COPYPASTE_ITEM_TICKED, 0, 0, 0, IDB_COPYPASTE_ITEM_MASK, 0, 0, 0);
}

BOOL COrmixFormCopyPaste::OnInitDialog()
{
    CLayeredPopup::OnInitDialog();
    ShowWindow(SW_HIDE);
    CenterWindow();
    CRect r;
    GetClientRect(&r);
    SetUpLayered(r.Width(), r.Height(), false);

    LOGFONT lf = {};
    lf.lfHeight = 16;
    wcscpy(lf.lfFaceName, L"Arial");
    m_font.CreateFontIndirect(&lf);
    for (CxSkinButton* button : {&m_btnApply, &m_btnClose})
    {
        button->SetFont(&m_font);
        button->SetSkin(IDB_COPYPASTE_BUTTON, IDB_COPYPASTE_BUTTON_DOWN, IDB_COPYPASTE_BUTTON_OVER, 0, 0, 0, 0, 0, 4);
        RECT caption = {0, 0, 48, 48};
        button->Set_TextPos(caption);
        button->SetTextColor(RGB(255, 255, 255));
    }

    const CopyPasteClipboard& record = gCopyPasteClipboard;
    for (int i = 0; i < m_nCopyItemCount; ++i)
    {
        CxSkinButton& box = m_btnCopyItem[i];
        const bool ticked = !m_bCopyMode && record.HoldsItem(box.GetDlgCtrlID());
        box.SetCheck(ticked ? BST_CHECKED : BST_UNCHECKED);
        SkinBox(box, ticked, !m_bCopyMode);
        if (!m_bCopyMode)
            box.EnableWindow(FALSE);
    }
    for (int i = 0; i < m_nPasteItemCount; ++i)
    {
        CxSkinButton& box = m_btnPasteItem[i];
        const int id = box.GetDlgCtrlID();
        const bool ticked = record.HoldsItem(id - PASTE_ITEM_OFFSET);
        box.SetCheck(ticked ? BST_CHECKED : BST_UNCHECKED);
        if (ticked)
            m_vecPasteIds.push_back(id);
        SkinBox(box, false, false);
    }

    LOGFONT title = {};
    title.lfHeight = 110;
    title.lfWeight = 600;
    title.lfOutPrecision = 3;
    title.lfClipPrecision = 2;
    title.lfQuality = 2;
    wcscpy(title.lfFaceName, L"Arial");
    struct Group
    {
        CSxGroupBox& box;
        LPCWSTR text;
    };
    for (const Group& group : {Group{m_grpCopy, L"Copy"}, Group{m_grpPaste, L"Paste"}})
    {
        if (m_bCopyMode && &group.box == &m_grpPaste)
            break;
        group.box.SetText(group.text, FALSE);
        group.box.SetFont(&title);
        group.box.SetTextColor(RGB(255, 255, 255), FALSE);
        group.box.SetTextAlign(CSxGroupBox::AlignCenter);
        group.box.SetFrameOffset(14);
        group.box.SetFrameColors(RGB(255, 255, 255), 0, FALSE);
        group.box.SetFrameStyle(CSxGroupBox::StyleArc);
    }
    if (m_bCopyMode)
        m_grpPaste.ShowWindow(SW_HIDE);

    CenterWindow();
    // m_rcFrame places the boxes in the popup. Inside each box the frame
    // keeps m_rcFrame's top-left inset (clear of the popup's title) and ends
    // on the box's own last pixels: m_rcFrame itself, read in the box's
    // coordinates, would put its right and bottom sides outside the box.
    const CRect frame(m_rcFrame);
    m_grpCopy.SetWindowPos(NULL, frame.left, frame.top, frame.Width(), frame.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    m_grpCopy.FitFrameToWindow(frame.left, frame.top);
    if (!m_bCopyMode)
    {
        m_grpPaste.SetWindowPos(NULL, frame.right + 16, frame.top, frame.Width(), frame.Height(),
                                SWP_NOZORDER | SWP_SHOWWINDOW);
        m_grpPaste.FitFrameToWindow(frame.left, frame.top);
    }
    m_btnApply.SetWindowPos(NULL, r.right - 102, r.bottom - 53, 49, 49, SWP_NOZORDER);
    m_btnClose.SetWindowPos(NULL, r.right - 53, r.bottom - 53, 49, 49, SWP_NOZORDER);
    PlaceBoxes();
    ShowWindow(SW_SHOW);
    EnableWindow(TRUE);
    return TRUE;
}

void COrmixFormCopyPaste::OnSize(UINT type, int cx, int cy)
{
    CLayeredPopup::OnSize(type, cx, cy);
    PlaceBoxes();
}

void COrmixFormCopyPaste::PlaceBoxes()
{
    const double Wa = m_rcArea.right - m_rcArea.left;
    const double Ha = m_rcArea.bottom - m_rcArea.top;
    // Both groups share the frame's height.
    const CRect frame(m_rcFrame);
    const int copyTop = ColumnTop(static_cast<int>(Ha * 0.4), ColumnHeight(m_nCopyItemCount), frame);
    const int pasteTop = ColumnTop(static_cast<int>(Ha * 0.25), ColumnHeight(m_nPasteItemCount), frame);
    for (int i = 0; i < m_nCopyItemCount; ++i)
        if (m_btnCopyItem[i].GetSafeHwnd() != NULL)
            m_btnCopyItem[i].SetWindowPos(NULL, static_cast<int>(Wa * 0.5 * 0.2), copyTop + kBoxStep * i, kBoxWidth,
                                          kBoxHeight, SWP_NOZORDER | SWP_SHOWWINDOW);
    for (int i = 0; i < m_nPasteItemCount; ++i)
        if (m_btnPasteItem[i].GetSafeHwnd() != NULL)
            m_btnPasteItem[i].SetWindowPos(NULL, static_cast<int>(Wa * 0.5 * 0.2 + Wa * 0.5), pasteTop + kBoxStep * i,
                                           kBoxWidth, kBoxHeight, SWP_NOZORDER | SWP_SHOWWINDOW);
}

LRESULT COrmixFormCopyPaste::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
    {
        if (HIWORD(wParam) != 0)
            return 0;
        const int id = LOWORD(wParam);
        if (id == IDOK)
            Apply();
        else if (id == IDCANCEL)
            OnCancel();
        else if (id >= COPY_ITEM_FIRST && id <= COPY_ITEM_LAST)
        {
            for (int i = 0; i < m_nCopyItemCount; ++i)
                if (m_btnCopyItem[i].GetSafeHwnd() != NULL && m_btnCopyItem[i].GetDlgCtrlID() == id)
                    ToggleItemId(m_btnCopyItem[i], id, m_vecCopyIds);
        }
        else if (id >= PASTE_ITEM_FIRST && id <= PASTE_ITEM_LAST)
        {
            for (int i = 0; i < m_nPasteItemCount; ++i)
                if (m_btnPasteItem[i].GetSafeHwnd() != NULL && m_btnPasteItem[i].GetDlgCtrlID() == id)
                    ToggleItemId(m_btnPasteItem[i], id, m_vecPasteIds);
        }
        return 0;
    }
    case UWM_VALUE_CHANGING:
        m_nChannel = LOWORD(lParam);
        ::SwitchToThread();
        return 0;
    case UWM_VALUE_CHANGED:
    case UWM_UPDATE_UI_REFRESH:
    case UWM_MENU_COMMAND:
    case UWM_DEVICE_DATA:
        return 0;
    default:
        return CLayeredPopup::WindowProc(message, wParam, lParam);
    }
}

BOOL COrmixFormCopyPaste::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
    {
        // While a paste runs the record and the boxes are in use: the key is
        // swallowed and changes nothing.
        if (!m_bPasting)
            ClearOnEscape();
        return TRUE;
    }
    return CLayeredPopup::PreTranslateMessage(msg);
}

void COrmixFormCopyPaste::ToggleItemId(CxSkinButton& box, int id, std::vector<int>& ids)
{
    if (box.GetCheck() == BST_CHECKED)
    {
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    else
    {
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
}

void COrmixFormCopyPaste::Apply()
{
    if (m_bPasting)
        return;
    if (m_bCopyMode)
    {
        if (!m_vecCopyIds.empty() && !IsCopySourceInImage(m_nChannel, m_nSide))
        {
            // A channel the device does not have has no values to copy.
            CString message;
            message.Format(L"이 장치에는 채널 %d이(가) 없습니다.\n복사하지 않았습니다.", m_nChannel + 1);
            ShowLayeredMessageBox(L"Error", message, 255, NULL);
        }
        else if (!m_vecCopyIds.empty())
        {
            CopyPasteClipboard& record = gCopyPasteClipboard;
            record.Instance = m_device.Instance;
            record.DeviceName = m_device.DeviceName;
            record.DeviceType = m_device.DeviceType;
            record.NickName = m_device.NickName;
            record.Channel = m_nChannel;
            record.Side = m_nSide;
            record.Items = m_vecCopyIds;
        }
    }
    else
    {
        m_btnApply.EnableWindow(FALSE);
        m_btnClose.EnableWindow(FALSE);
        for (int i = 0; i < m_nPasteItemCount; ++i)
        {
            SkinBox(m_btnPasteItem[i], m_btnPasteItem[i].GetCheck() == BST_CHECKED, true);
            m_btnPasteItem[i].EnableWindow(FALSE);
        }
        std::vector<int> copied;
        for (int id : m_vecPasteIds)
            if (gCopyPasteClipboard.HoldsItem(id - PASTE_ITEM_OFFSET))
                copied.push_back(id);
        m_vecPasteIds.swap(copied);
        PasteItems();
    }
    m_vecCopyIds.clear();
    m_vecPasteIds.clear();
    OnOK();
}

void COrmixFormCopyPaste::PasteItems()
{
    m_bPasting = TRUE;
    CCopyPastePaster paster(GetDeviceAgent(), gCopyPasteClipboard);
    // The paste pumps messages between frames: it works on its own copies of
    // the lists, whatever a handler does to the members meanwhile.
    const std::vector<UXK::CUIObjectButtonDevice*> targets = m_vecTargets;
    const std::vector<int> ids = m_vecPasteIds;
    // The frames take seconds to go out: the wait window shows meanwhile.
    GetMainWindowViews()->HoldWaitWindow(true);
    m_lastResult = paster.Paste(targets, ids);
    GetMainWindowViews()->HoldWaitWindow(false);
    if (m_lastResult.outcome == CopyPasteResult::PASTED)
    {
        m_device = paster.m_device;
        m_nChannel = paster.m_nChannel;
        m_nSide = paster.m_nSide;
    }
    m_bPasting = FALSE;
    ShowLayeredMessageBox(CCopyPastePaster::ResultKind(m_lastResult), CCopyPastePaster::FormatResult(m_lastResult),
                          255, NULL);
}

void COrmixFormCopyPaste::OnOK()
{
    EndDialog(IDOK);
}

void COrmixFormCopyPaste::OnCancel()
{
    if (m_bPasting)
        return;
    EndDialog(IDCANCEL);
}

void COrmixFormCopyPaste::ClearOnEscape()
{
    gCopyPasteClipboard.Clear();
    for (int i = 0; i < m_nCopyItemCount; ++i)
    {
        m_btnCopyItem[i].SetCheck(BST_UNCHECKED);
        SkinBox(m_btnCopyItem[i], false, false);
    }
    for (int i = 0; i < m_nPasteItemCount; ++i)
    {
        m_btnPasteItem[i].SetCheck(BST_UNCHECKED);
        SkinBox(m_btnPasteItem[i], false, false);
    }
    m_vecCopyIds.clear();
    m_vecPasteIds.clear();
    Invalidate(FALSE);
}

void COrmixFormCopyPaste::SourceTexts(CString& name, CString& channel, CString& side) const
{
    const CopyPasteClipboard& record = gCopyPasteClipboard;
    const bool fromRecord = !m_bCopyMode && record.HasSourceType();
    const std::string type = fromRecord ? record.DeviceType : m_device.DeviceType;
    const std::string nick = fromRecord ? record.NickName : m_device.NickName;
    const int block = fromRecord ? record.Channel : m_nChannel;
    const int sideIndex = fromRecord ? record.Side : m_nSide;
    if (nick.empty())
        name = Wide(type);
    else
        name.Format(L"%s(%s)", static_cast<LPCWSTR>(Wide(type)), static_cast<LPCWSTR>(Wide(nick)));
    channel.Format(L"%d Channel", block + 1);
    side.Format(L"%s", sideIndex == 0 ? L"Input" : L"Output");
}

void COrmixFormCopyPaste::PaintCaptions(Graphics& g, CxSkinButton* boxes, int count, bool sourceLines,
                                        CWnd& group)
{
    SolidBrush accent(TextAccent());
    SolidBrush white(Color(255, 255, 255, 255));
    // Everything of a side belongs inside its group's frame.
    RectF frame;
    if (group.GetSafeHwnd() != NULL)
    {
        const CRect r = ChildRect(group);
        frame = RectF(static_cast<REAL>(r.left), static_cast<REAL>(r.top), static_cast<REAL>(r.Width()),
                      static_cast<REAL>(r.Height()));
    }
    const RectF* owner = frame.Width > 0 ? &frame : nullptr;
    auto draw = [&](const CString& text, float x, float top, int boxHeight, int step, Brush& brush) {
        const std::unique_ptr<Font> font = MakeUiFont(L"Arial", 14, text);
        if (!font)
            return;
        RectF box;
        g.MeasureString(text, text.GetLength(), font.get(), PointF(0, 0), &box);
        const float gap = boxHeight - box.Height;
        const float y = step == 0 ? top + gap / 2 : top - (step * gap + 12.0f * step);
        texttrace::DrawString(g, text, text.GetLength(), font.get(), PointF(x, y), &brush, owner);
    };
    for (int i = 0; i < count; ++i)
    {
        if (boxes[i].GetSafeHwnd() == NULL)
            continue;
        const RECT r = ChildRect(boxes[i]);
        const int h = r.bottom - r.top;
        const LPCWSTR caption = GetCopyPasteItemCaption(boxes[i].GetDlgCtrlID());
        if (caption != NULL)
            draw(caption, static_cast<float>(r.left + kBoxWidth + 4), static_cast<float>(r.top), h, 0, accent);
        if (i != 0)
            continue;
        if (sourceLines)
        {
            CString name, channel, side;
            SourceTexts(name, channel, side);
            draw(side, static_cast<float>(r.left), static_cast<float>(r.top), h, 1, white);
            draw(channel, static_cast<float>(r.left), static_cast<float>(r.top), h, 2, white);
            draw(name, static_cast<float>(r.left), static_cast<float>(r.top), h, 3, white);
        }
        else
        {
            CString all;
            all.Format(L"All %d Channel", static_cast<int>(m_vecTargets.size()));
            draw(all, static_cast<float>(r.left), static_cast<float>(r.top), h, 2, white);
        }
    }
}

void COrmixFormCopyPaste::PaintSurface(Graphics& g, int W, int H)
{
    g.SetCompositingQuality(CompositingQualityGammaCorrected);
    g.SetInterpolationMode(InterpolationModeHighQualityBilinear);
    g.SetSmoothingMode(SmoothingModeHighQuality);
    g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    g.Clear(Color(255, 0, 0, 0));
    PaintAccentRing(g, W, H);
    PaintTitle(g, W, 12, 26);
    PaintCaptions(g, m_btnCopyItem, m_nCopyItemCount, true, m_grpCopy);
    if (!m_bCopyMode)
        PaintCaptions(g, m_btnPasteItem, m_nPasteItemCount, false, m_grpPaste);
}
