// What the graphic and parametric EQ canvases share: a block canvas as wide
// and high as its page's parent, owning one EQ chart, that writes the band
// edits the chart reports into the device's image and sends them to the
// device or to every member of the selected group, loads the bands from the
// image and runs the band commands of the task bar's menu.
#pragma once

#include "EqChartHost.h"
#include "UIBlockCanvas.h"
#include "UIObjectChartEq.h"

class CDSPDeviceAgent;

namespace UXK {

// What sets one EQ canvas apart from the other.
struct EqCanvasKind {
    bool graphic;
    unsigned bandCount;
    float bottomInset;          // of the chart rectangle below the page's parent
    const wchar_t* chartName;
    const wchar_t* createLog;
    int captionBlock;
    UINT waitPerDeviceMs;
    int menuPages[3];           // 0 ends the list
};

class CUICanvasEq : public CUIBlockCanvas, public EqChartHost {
public:
    explicit CUICanvasEq(const EqCanvasKind& kind);
    ~CUICanvasEq() override;

    CUIObjectChartEq* GetEqChart() const { return m_eqChart; }
    int GetCurrentBand() const { return m_nCurrentBand; }
    int GetPendingPage() const { return m_nPendingPage; }
    int GetPendingButton() const { return m_nPendingButton; }
    // Hands the call to the chart's; nothing without a chart.
    void BandParam(int band, float& value, int which, BOOL set);

    const CDeviceInstanceEx& ShownDevice() const override { return m_device; }
    int ShownSide() const override { return m_side; }
    const std::vector<CUIObjectButtonDevice*>& MemberTiles() const override { return m_members; }
    void SetPendingMarkers(int page, int button) override;

    // The whole canvas at once (a picture of it); a paint draws the same in
    // two layers through its kept picture.
    void DrawCanvas(Gdiplus::Graphics* graphics, int width, int height) override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A band's frequency, Q, boost and bypass as the chart holds them.
    bool GetShownValue(int part, int item, float& value) override;

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF&) override { return nullptr; }
    const wchar_t* CreateLogText() const override { return m_kind.createLog; }
    const wchar_t* FocusLogText() const override { return L"Peq SetFocus %x"; }
    virtual CUIObjectChartEq* CreateEqChart(const Gdiplus::RectF& rect) = 0;

    LPARAM BandParamOf(int band) const;
    bool Alive() const;
    bool HandlesMenuPage(int page) const;
    void OnValueChanging(int band);
    void OnValueChanged(int band);
    // Loads every band of the shown channel from the device's image.
    void LoadBands(const CDeviceInstanceEx& device);
    void OnRefresh(WPARAM wParam, LPARAM lParam);
    void OnDeviceData(WPARAM wParam, LPARAM lParam);
    BOOL OnMenuCommand(MSG* pMsg);
    CWnd* HostWindow();
    bool HasFocus() const;
    // The background, focus ring, caption, device texts and the chart's base
    // layer; fill: the background is not there yet.
    void DrawCanvasBase(Gdiplus::Graphics* graphics, int width, int height, bool fill);
    uint64_t CanvasBaseKey(int width, int height);
    // The base and the chart's bands layer; the front layer.
    bool PaintsInLayers() const override { return true; }
    std::vector<CanvasPicture::Layer> KeptLayers(int width, int height) override;
    void DrawFrontLayer(Gdiplus::Graphics* graphics) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRawInput(UINT nInputcode, HRAWINPUT hRawInput);
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

    EqCanvasKind m_kind;
    CUIObjectChartEq* m_eqChart;
    int m_nBandCount;
    int m_nCurrentBand;
    int m_nPendingPage;
    int m_nPendingButton;
};

} // namespace UXK
