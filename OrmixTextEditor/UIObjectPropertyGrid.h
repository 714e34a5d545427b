// The editor's property grid: the seven settings of one device instance, checked against
// the model families as the user changes them. The main dialog's grid edits the
// instance shown in the tree (edit mode); the add dialog's grid builds a new one (add
// mode, set before the window is created).
#pragma once
#include <afxcontrolbars.h>
#include <map>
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
    // TRUE while the property shows a member of the file that could not be read
    // (and the user has not changed it): applying leaves that member alone.
    BOOL ShowsUnreadable(int nDataId) const;

protected:
    // Shows the instance's value of a property, or what the file holds where the
    // editor could not read it.
    void ShowValue(const CDeviceInstanceEx& instance, int nDataId, const CString& text);
    // FALSE when the property still shows an unreadable member; else its text in
    // text, and the member (if it was unreadable) is from now on the user's.
    BOOL TakeValue(const CDeviceInstanceEx& instance, int nDataId, CString& text);

    // The texts shown for unreadable members, by data id.
    std::map<int, CString> m_unreadShown;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

// The "DeviceType" options of a family; with selectFirst the value becomes its first model.
void SetDeviceTypeOptions(CMFCPropertyGridProperty* pProp, CString family, BOOL selectFirst);
// Marks the main dialog's current instance as modified and, with a text, relabels its
// tree item to text + "(수정)".
void MarkCurrentInstanceModified(CString text);

// What the editor shows for a member of the instance ("DeviceType"): value, or the
// file's text of it marked as unreadable while it could not be read.
CString ShownMemberText(const CDeviceInstanceEx& instance, const char* member, const CString& value);

extern const wchar_t NIL_UUID_TEXT[];
