// The class of every row of the editor's property grid and of its group.
#pragma once
#include <afxcontrolbars.h>

class CUIObjectPropertyGridProp : public CMFCPropertyGridProperty
{
public:
    explicit CUIObjectPropertyGridProp(const CString& strGroupName)
        : CMFCPropertyGridProperty(strGroupName)
    {
    }
    CUIObjectPropertyGridProp(const CString& strName, const COleVariant& varValue, LPCTSTR lpszDescr)
        : CMFCPropertyGridProperty(strName, varValue, lpszDescr)
    {
    }
};
