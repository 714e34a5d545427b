// TabCtrlStyle: everything a TabCtrl asks of its look - the colours of its
// parts and the painters that draw them. A style holds no state of its own,
// so one style object may serve several controls.
#pragma once

#include <afxwin.h>

#include "OrmixCtrlsApi.h"
#include "TabCtrl.h"

class ORMIXCTRLS_API TabCtrlStyle
{
public:
    // Small drawing helpers the painters share.
    struct ORMIXCTRLS_API Draw
    {
        static void FillSolidRect(CDC* dc, const CRect* rect, COLORREF color);
        // A two-colour gradient over rect: horz runs from the left edge to
        // the right one, else from the top edge to the bottom one.
        static void DrawGradient(CDC* dc, const CRect* rect, bool horz, COLORREF first, COLORREF second);
        // A one-pixel line from (x1, y1) to (x2, y2), both ends drawn.
        static void DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color);
        static void DrawRect(CDC* dc, const CRect* rect, COLORREF color);
        static COLORREF Mix(COLORREF a, COLORREF b, int percentOfB);
    };

    virtual ~TabCtrlStyle();

    // Colours.
    virtual COLORREF GetCtrlAreaBackColor(TabCtrl* ctrl) = 0;
    virtual COLORREF GetWndsAreaBackColor(TabCtrl* ctrl) = 0;
    virtual COLORREF GetEmptyWndsAreaBackColor(TabCtrl* ctrl) = 0;
    virtual COLORREF GetBorderColor(TabCtrl* ctrl) = 0;
    virtual COLORREF GetTabTextColor(TabCtrl* ctrl, HTAB tab) = 0;
    virtual COLORREF GetTabBorderColor(TabCtrl* ctrl, bool active, bool disable) = 0;
    // left: the tab's left side line (asked once with it set and once
    // without, one colour for each side line).
    virtual COLORREF GetTabOutlineColor(TabCtrl* ctrl, bool active, bool hover, bool disable, bool left) = 0;
    virtual COLORREF GetTabGradientLightColor(TabCtrl* ctrl, bool active, bool hover, bool disable) = 0;
    virtual COLORREF GetTabGradientDarkColor(TabCtrl* ctrl, bool active, bool hover, bool disable) = 0;
    virtual COLORREF GetButtonMarkerColor(TabCtrl* ctrl, bool hover, bool pushed, bool disable) = 0;
    virtual COLORREF GetButtonBackColor(TabCtrl* ctrl, bool hover, bool pushed) = 0;

    // Painters. rect: the part's rectangle (right and bottom exclusive) in
    // the control's client coordinates; rgn: the clip region the control has
    // selected for the tabs (a painter that changes clipping restores it).
    virtual void DrawCtrlAreaBack(TabCtrl* ctrl, CDC* dc, const CRect* rect) = 0;
    virtual void DrawWndsAreaBack(TabCtrl* ctrl, CDC* dc, const CRect* rect) = 0;
    virtual void DrawBorder(TabCtrl* ctrl, CDC* dc, const CRect* rect) = 0;
    virtual void DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) = 0;
    virtual void DrawTabContext(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) = 0;
    virtual void DrawButton(TabCtrl* ctrl, CDC* dc, TabCtrl::Button button, const CRect* rect, bool hover,
                            bool pushed, bool disable) = 0;
};
