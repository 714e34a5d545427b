// The tab page "Input / Level": for one input channel of a device (or of
// every member of the selected group) the level, the mute, the input routing
// (which source feeds the channel) and the input delays, with the channel's
// level meter.
#pragma once

#include "LevelPage.h"
#include "SxGroupBox.h"

class COrmixFormLevel_Input : public CLevelPage
{
public:
    enum
    {
        ID_MUTE = 1106,
        ID_ROUTE_ICON = 1433,
        ID_ROUTE_LABEL = 1441,
        ID_ROUTE_GROUP = 1447,
        SOURCES = 8,
        LABELS = 6,
    };

    explicit COrmixFormLevel_Input(CWnd* parent = NULL);
    ~COrmixFormLevel_Input() override;

    BYTE m_routing;
    CStatic m_iconRoute[SOURCES];
    CStatic m_label[LABELS];
    CFont m_fontLabel;
    CSxGroupBox m_groupRouting;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    UINT SwitchBlock(UINT id) const override;
    void WriteSwitch(CDSPDataBase* image, UINT id, int channel, int index) override;
    BOOL OnPageCommand(UINT id) override;
    bool TakesMenuPage(int menuPage) const override { return menuPage == 15; }
    void RefreshSide(CDSPDataBase* image) override;
    // Answers which source's icon is lit (ShownValue.h).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    DECLARE_MESSAGE_MAP()

private:
    // Source i shows its selected picture when it is the routing, else the other;
    // a routing above 7 leaves every icon without a picture.
    void ShowInputRouting(const BYTE* routing);
    void LayOutRouting(int height, int& offset);

    // The source whose icon shows its selected picture, -1 for none.
    int m_litSource;
};
