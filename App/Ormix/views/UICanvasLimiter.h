// The limiter block (9) of one channel: the limiter chart with the
// threshold, attack and release faders below it, the chart and the threshold
// fader kept in step. Each change writes the edited field of the channel's
// limiter record into the image and sends that one field to the device, or
// to every member of the selected group.
#pragma once

#include <vector>

#include "ChangeRunner.h"
#include "DSPDataBase.h"
#include "EqGroupMembers.h"
#include "UIRawChartCanvas.h"

namespace UXK {

class CUIObjectChartLimiter;
class CUIObjectChartGaroMeter;

class CUICanvasLimiter : public CUIRawChartCanvas {
public:
    CUICanvasLimiter();
    ~CUICanvasLimiter() override;

    CUIObjectChartLimiter* GetLimiterChart() const;
    CUIObjectChartGaroMeter* GetThresholdFader() const { return m_threshold; }
    CUIObjectChartGaroMeter* GetAttackFader() const { return m_attack; }
    CUIObjectChartGaroMeter* GetReleaseFader() const { return m_release; }
    const LimiterParam& GetParam() const { return m_param; }
    int GetPart() const { return m_index; }

    void DrawCanvas(Gdiplus::Graphics* graphics, int width, int height) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The chart's threshold and the three faders' values.
    bool GetShownValue(int part, int item, float& value) override;

    // The part of block 9 a chart's post concerns (3 threshold, 1 attack,
    // 2 release); -1 for a sender that names none.
    static int PartOfSender(WPARAM sender);

protected:
    CUIObjectChartMeter* CreateChart(Gdiplus::RectF& rect) override;
    const wchar_t* CreateLogText() const override { return L"CUICanvasLimiter::OnCreate "; }
    const wchar_t* FocusLogText() const override { return L"Limiter SetFocus"; }
    // The chart and the three faders, at the cursor's client position, the
    // raw-input code as flags.
    std::vector<CUINotifyHandlerEx*> RawInputCharts() const override;
    LPARAM RawInputPosition() override { return CursorParam(); }
    bool RawInputCodeAsFlags() const override { return true; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // Painted in layers: the picture, ring, title and the chart's scale kept;
    // the chart's fill and knob and the three faders in front.
    bool PaintsInLayers() const override { return true; }
    std::vector<CanvasPicture::Layer> KeptLayers(int width, int height) override;
    void DrawFrontLayer(Gdiplus::Graphics* graphics) override;
    void DrawCanvasBase(Gdiplus::Graphics* graphics, int width, int height);

private:
    CUIObjectChartLimiter* LimiterChart() const;
    // The chart and the three faders, in the order input reaches them.
    std::vector<CUIObjectChartMeter*> Charts() const;
    // Chart and threshold fader in step, the record filled from the faders, the part set.
    void TakeChange(WPARAM sender);
    void OnValueChanging();
    void OnValueChanged();
    void RunChange(bool commit, WPARAM sender);
    void Reload(const CDeviceInstanceEx& device);
    // The image's record with only the edited part taken from the faders.
    void WriteEdited(CDSPDataBase* image, int channel) const;
    // The edited part written into each member's live image and sent to it;
    // false when the canvas went away meanwhile.
    bool WriteMembers(CDSPDeviceAgent* agent, const std::vector<EqGroupMember>& members, int& lastInstance);
    bool SameAsSent() const;
    bool Alive() const;

    CUIObjectChartGaroMeter* m_threshold;
    CUIObjectChartGaroMeter* m_attack;
    CUIObjectChartGaroMeter* m_release;
    CString m_secondText;
    int m_index;
    LimiterParam m_param;
    float m_sentThreshold;
    short m_sentAttack;
    BYTE m_sentDecay;
    CChangeRunner m_runner;
    // The title's colour and the picture it was made readable on.
    Gdiplus::ARGB m_titleColour = 0;
    Gdiplus::Bitmap* m_titleBehind = nullptr;
};

} // namespace UXK
