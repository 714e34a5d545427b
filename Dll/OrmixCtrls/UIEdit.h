// The in-place text editor that a canvas opens over a text object: Enter
// stores the text into the object, Escape leaves it unchanged; either way
// the editor closes and deletes itself.
#pragma once

#include <afxwin.h>

#include "UIGdiplus.h"
#include "UITypes.h"

namespace UXK {

class CUIObjectTextEdit;

class ORMIXCTRLS_API CUIEdit : public CEdit {
    DECLARE_DYNAMIC(CUIEdit)
public:
    CUIEdit();
    virtual ~CUIEdit();

    // Creates the edit window over the object's rectangle on the parent
    // canvas; ownerField is the canvas's editor field, cleared when the
    // editor is destroyed. Non-zero when the window was created.
    virtual BOOL Create(CWnd* parent, CUIEdit** ownerField, CUIObjectTextEdit* object);

    void InitialText();
    void SaveText();
    // Centres the text block vertically in the layout rectangle.
    void ReSize();
    void ChangeFont(LOGFONT& font);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CRect m_rectLayout;
    CUIObjectTextEdit* m_pObject;
    CUIEdit** m_ppOwnerField;
    CFont m_font;
    int m_nAvgCharWidth;
    int m_nLineHeight;

protected:
    virtual void PostNcDestroy() override;

    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void calcTextMetrics();
};

} // namespace UXK
