// TabCtrlStyle_base: the plain style every other style builds on - flat tabs
// in the colours of one palette, centred captions, small marker buttons. A
// style family changes the tab painter; a member of a family changes only
// its palette.
#pragma once

#include "TabCtrlStyle.h"

// The colours a style family paints with.
struct TabCtrlPalette
{
    COLORREF ctrlBack;        // the strip behind the tabs
    COLORREF wndsBack;        // the windows area
    COLORREF emptyBack;       // the windows area with no window to show
    COLORREF border;          // the control's border
    COLORREF text;
    COLORREF textSelect;
    COLORREF textDisable;
    COLORREF tabBorder;
    COLORREF tabBorderSelect;
    COLORREF outlineLight;    // the tab's left side line
    COLORREF outlineDark;     // its right side line
    COLORREF outlineHover;
    COLORREF light, dark;     // a tab's gradient
    COLORREF lightSelect, darkSelect;
    COLORREF lightHover, darkHover;
    COLORREF marker;          // the buttons' glyphs
    COLORREF markerHover;
    COLORREF buttonHover;     // a button's back under the mouse
    COLORREF buttonPushed;
};

class ORMIXCTRLS_API TabCtrlStyle_base : public TabCtrlStyle
{
public:
    TabCtrlStyle_base();
    virtual ~TabCtrlStyle_base();

    COLORREF GetCtrlAreaBackColor(TabCtrl* ctrl) override;
    COLORREF GetWndsAreaBackColor(TabCtrl* ctrl) override;
    COLORREF GetEmptyWndsAreaBackColor(TabCtrl* ctrl) override;
    COLORREF GetBorderColor(TabCtrl* ctrl) override;
    COLORREF GetTabTextColor(TabCtrl* ctrl, HTAB tab) override;
    COLORREF GetTabBorderColor(TabCtrl* ctrl, bool active, bool disable) override;
    COLORREF GetTabOutlineColor(TabCtrl* ctrl, bool active, bool hover, bool disable, bool left) override;
    COLORREF GetTabGradientLightColor(TabCtrl* ctrl, bool active, bool hover, bool disable) override;
    COLORREF GetTabGradientDarkColor(TabCtrl* ctrl, bool active, bool hover, bool disable) override;
    COLORREF GetButtonMarkerColor(TabCtrl* ctrl, bool hover, bool pushed, bool disable) override;
    COLORREF GetButtonBackColor(TabCtrl* ctrl, bool hover, bool pushed) override;

    void DrawCtrlAreaBack(TabCtrl* ctrl, CDC* dc, const CRect* rect) override;
    void DrawWndsAreaBack(TabCtrl* ctrl, CDC* dc, const CRect* rect) override;
    void DrawBorder(TabCtrl* ctrl, CDC* dc, const CRect* rect) override;
    void DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) override;
    void DrawTabContext(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) override;
    void DrawButton(TabCtrl* ctrl, CDC* dc, TabCtrl::Button button, const CRect* rect, bool hover, bool pushed,
                    bool disable) override;

protected:
    virtual const TabCtrlPalette& GetPalette();
    // The row of a tab's edge away from the windows area, and the step that
    // leads from it towards the windows area (+1 for the top layout).
    static int OuterRow(TabCtrl* ctrl, const CRect* rect);
    static int Inward(TabCtrl* ctrl);
};
