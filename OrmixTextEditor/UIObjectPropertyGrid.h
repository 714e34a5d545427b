// The editor's property grid: the seven settings of one device instance, checked against
// the model families as the user changes them. The main dialog's grid edits the
// instance shown in the tree (edit mode); the add dialog's grid builds a new one (add
// mode, set before the window is created).
#pragma once
#include <afxcontrolbars.h>
#include <string>

#include "DeviceInstanceEx.h"

class CUIObjectPropertyGrid : public CMFCPropertyGridCtrl
{
    DECLARE_DYNAMIC(CUIObjectPropertyGrid)
public:
    // Data ids of the properties.
    enum
    {
        PROP_DEVICE_NAME = 1000,
        PROP_DEVICE_TYPE = 1001,
        PROP_NICK_NAME = 1002,
        PROP_RECT = 1003,
        PROP_SERIAL = 1004,
        PROP_UDP = 1005,
        PROP_UUID = 1006,
    };

    CUIObjectPropertyGrid();
    virtual ~CUIObjectPropertyGrid();

    BOOL m_bAddMode;

    // The reaction to a change the user made; the changed property's modified flag.
    BOOL ApplyPropertyRules(CMFCPropertyGridProperty* pChanged);
    void ShowInstance(const CDeviceInstanceEx& instance);
    void ApplyToInstance(CDeviceInstanceEx& instance);
    void BuildNewInstance(CDeviceInstanceEx& instance);
    void ResetModifiedFlags();
    void ClearProperties();
    void ShowNilUuid();
    CString GetPropertyText(CMFCPropertyGridProperty* pProp) const;

    CMFCPropertyGridProperty* FindProperty(int nDataId) const { return FindItemByData((DWORD_PTR)nDataId); }
    CString GetText(int nDataId) const { return GetPropertyText(FindProperty(nDataId)); }
    // Sets a value from the program: no change notification.
    void SetText(int nDataId, const CString& text);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

// The "DeviceType" options of a family; with selectFirst the value becomes its first model.
void SetDeviceTypeOptions(CMFCPropertyGridProperty* pProp, CString family, BOOL selectFirst);
// Marks the main dialog's current instance as modified and, with a text, relabels its
// tree item to text + "(수정)".
void MarkCurrentInstanceModified(CString text);

extern const wchar_t NIL_UUID_TEXT[];
