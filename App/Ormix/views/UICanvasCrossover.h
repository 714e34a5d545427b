// The crossover block (6) of one channel: the crossover chart filling its
// page, its changes written into the image and sent to the device or to
// every member of the selected group. While a marker moves at most one frame
// goes out per 700 ms; the drop writes and stores the final values at once.
// The menu's crossover pages switch the mode.
#pragma once

#include "ChangeRunner.h"
#include "DSPDataBase.h"
#include "EqGroupMembers.h"
#include "UIRawChartCanvas.h"

namespace UXK {

class CUIObjectChartCrossover;

class CUICanvasCrossover : public CUIRawChartCanvas {
public:
    // The main window's message that shows a task-bar menu button selected:
    // wParam Instance, lParam MAKELPARAM(menu page, button).
    static const UINT kSelectMenuButton = 0x5C2;
    static const DWORD kThrottleMs = 700;
    static const DWORD kModeSettleMs = 500;

    CUICanvasCrossover();
    ~CUICanvasCrossover() override;

    CUIObjectChartCrossover* GetCrossoverChart() const { return m_xover; }
    const CrossoverParam& GetValues() const { return m_values; }
    int GetLastMenuButton() const { return m_lastMenuButton; }

    void DrawCanvas(Gdiplus::Graphics* graphics, int width, int height) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The two frequencies and the mode as the chart holds them.
    bool GetShownValue(int part, int item, float& value) override;

    // The mode a crossover menu button sets (1 to 4); 0 for any other button.
    static BYTE ModeOfButton(int button);

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasCrossover::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Crossover SetFocus %x"; }
    // The crossover chart, at the cursor's screen position, without flags.
    std::vector<CUINotifyHandlerEx*> RawInputCharts() const override;
    LPARAM RawInputPosition() override;
    bool RawInputCodeAsFlags() const override { return false; }
    // Shows the mode's menu button selected.
    void OnFocusRegistered() override;
    // Painted in layers: the background, ring, title, device texts and the
    // chart's grid kept; the chart's curves, knobs and labels in front.
    bool PaintsInLayers() const override { return true; }
    std::vector<CanvasPicture::Layer> KeptLayers(int width, int height) override;
    void DrawFrontLayer(Gdiplus::Graphics* graphics) override;
    void DrawCanvasBase(Gdiplus::Graphics* graphics, int width, int height, bool fill);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // The values written into each member's live image and sent to it; live:
    // a change while the marker moves, each frame restarting the throttle.
    // False when the canvas went away meanwhile.
    bool WriteMembers(CDSPDeviceAgent* agent, const std::vector<EqGroupMember>& members,
                      const CrossoverParam& values, bool live, int& lastInstance);
    void OnValueChanging();
    void OnValueChanged(int k);
    void RunChange(bool commit, int k);
    void OnMenuCommand(LPARAM lParam);
    void ApplyMenuCommand(LPARAM lParam);
    void Reload();
    // Whole hertz, gain 0.
    CrossoverParam Rounded() const;
    bool Alive() const;

    int m_bandCount;
    CUIObjectChartCrossover* m_xover;
    CrossoverParam m_values;
    BOOL m_sent;
    ULONGLONG m_lastSendTime;
    int m_lastMenuButton;
    float m_sentHigh;
    float m_sentLow;
    bool m_sizing;
    CChangeRunner m_runner;
    CChangeRunner m_menuRunner;
};

} // namespace UXK
