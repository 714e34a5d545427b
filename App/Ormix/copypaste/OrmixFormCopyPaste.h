// The modal copy/paste popup. Copy mode: the item boxes the source channel's
// family and side offer; Apply records the source and the ticked items in
// the copy record. Paste mode (twice as wide): the copied items shown ticked
// and fixed on the left, all thirteen items on the right with the copied ones
// ticked; Apply pastes the ticked items that were copied into every target
// channel and tells the user the result. Escape empties the copy record and
// clears the boxes, the popup staying open.
#pragma once

#include <vector>

#include "CopyPastePaster.h"
#include "DeviceInstanceEx.h"
#include "LayeredPopup.h"
#include "ModelRules.h"
#include "SxGroupBox.h"
#include "xSkinButton.h"

namespace UXK
{
class CUIObjectButtonDevice;
}

class COrmixFormCopyPaste : public CLayeredPopup
{
public:
    COrmixFormCopyPaste(const std::vector<UXK::CUIObjectButtonDevice*>& selected, BOOL copyMode, LPCWSTR title,
                        CWnd* parent);
    ~COrmixFormCopyPaste() override;

    // IDOK after Apply, IDCANCEL after Close; IDCANCEL at once, without a
    // window, for copy mode without a tile.
    INT_PTR DoModal() override;

    // Pastes m_vecPasteIds into m_vecTargets and shows the result.
    void PasteItems();

    CFont m_font;
    CxSkinButton m_btnApply;
    CxSkinButton m_btnClose;
    CxSkinButton m_btnCopyItem[COPY_ITEM_COUNT];
    CxSkinButton m_btnPasteItem[COPY_ITEM_COUNT];
    CSxGroupBox m_grpCopy;
    CSxGroupBox m_grpPaste;
    RECT m_rcFrame;
    RECT m_rcArea;
    int m_nCopyItemCount;
    int m_nPasteItemCount;
    std::vector<int> m_vecCopyIds;
    std::vector<int> m_vecPasteIds;
    CDeviceInstanceEx m_device;
    int m_nChannel;
    int m_nSide;
    BOOL m_bCopyMode;
    std::vector<UXK::CUIObjectButtonDevice*> m_vecTargets;
    // The last paste's result; a paste is running while m_bPasting is set.
    CopyPasteResult m_lastResult;
    BOOL m_bPasting;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PaintSurface(Gdiplus::Graphics& g, int width, int height) override;

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void CreateItemControls();
    void CalcFrameRect();
    void ToggleItemId(CxSkinButton& box, int id, std::vector<int>& ids);
    void Apply();
    void ClearOnEscape();
    // The look of a box by its tick; fixed: a disabled box, whose normal face shows its state.
    static void SkinBox(CxSkinButton& box, bool ticked, bool fixed);
    void PlaceBoxes();
    // Where the source device, channel and side come from for the texts.
    void SourceTexts(CString& name, CString& channel, CString& side) const;
    // The boxes' captions and the source lines, inside group's frame.
    void PaintCaptions(Gdiplus::Graphics& g, CxSkinButton* boxes, int count, bool sourceLines, CWnd& group);
};
