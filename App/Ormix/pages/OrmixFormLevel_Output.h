// The tab page "Output / Level": for one output channel of a device (or of
// every member of the selected group) the mixer inputs with their on/off
// switches, the level, the mute, the polarity and the output delays, with the
// channel's level meter; on the amplifier's menu page it opens the amplifier popup.
#pragma once

#include "LevelPage.h"
#include "UICanvasMixer.h"

class COrmixFormLevel_Output : public CLevelPage
{
public:
    enum
    {
        ID_MUTE = 1107,
        ID_POLARITY = 1108,
        ID_MIXER = 7000,
        ID_MIXER_CELL = 7100,
        MAX_MIXERS = 8,
    };

    explicit COrmixFormLevel_Output(CWnd* parent = NULL);
    ~COrmixFormLevel_Output() override;

    // Mixer input i has a column: created, within the family's mixer inputs
    // and an input the parameter image holds.
    bool HasMixerColumn(int i) const;
    int MixerColumns() const;

    BYTE m_polarity[2];
    CCalendarCell m_cellPolarity;
    int m_nMixerCount;
    BOOL m_bRefreshed;
    UXK::CUICanvasMixer m_canvasMixer[MAX_MIXERS];
    CCalendarCell m_cellMixer[MAX_MIXERS];
    float m_mixerLevel[MAX_MIXERS];
    int m_mixerOn[MAX_MIXERS];

    void SetGroupMembers(const DeviceTileList& members) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    UINT SwitchBlock(UINT id) const override;
    void WriteSwitch(CDSPDataBase* image, UINT id, int channel, int index) override;
    BOOL OnPageCommand(UINT id) override;
    BOOL OnPageMenuCommand(int menuPage, int button) override;
    bool TakesMenuPage(int menuPage) const override { return menuPage == 16 || menuPage == 25; }
    BOOL OnOtherValueChanging(UINT id, LPARAM lParam) override;
    void RefreshStarting() override { m_bRefreshed = FALSE; }
    void RefreshSide(CDSPDataBase* image) override;
    void RefreshAfterDelays(CDSPDataBase* image) override;
    void RefreshFinished() override { m_bRefreshed = TRUE; }

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    DECLARE_MESSAGE_MAP()

private:
    void CreateMixerCanvases();
    void SetPolarityCaption(int index, BYTE value);
    // Shows input i on or off and, after the first refresh, writes and sends
    // the level that follows (the last one read when on, -80 dB when off).
    void SetMixerCaption(int input, BOOL on);
};
