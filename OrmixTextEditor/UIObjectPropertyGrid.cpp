#include "UIObjectPropertyGrid.h"

#include <winsock2.h>

#include "DeviceFamilyTable.h"
#include "DeviceInstanceFile.h"
#include "DottedQuad.h"
#include "EditorText.h"
#include "OrmixTextEditor.h"
#include "OrmixTextEditorDlg.h"
#include "UIObjectPropertyGridProp.h"

const wchar_t NIL_UUID_TEXT[] = L"00000000-0000-0000-0000-000000000000";

namespace
{
const wchar_t DEFAULT_UDP_ADDRESS[] = L"169.254.0.0";

int RectCount(const CString& text)
{
    // A count out of the tile list's range never reaches the instance.
    return CPropertyRect::ClampCount(_wtoi(text));
}

// The file's member of each property.
const char* MemberOf(int id)
{
    switch (id)
    {
    case CUIObjectPropertyGrid::PROP_DEVICE_NAME: return "DeviceName";
    case CUIObjectPropertyGrid::PROP_DEVICE_TYPE: return "DeviceType";
    case CUIObjectPropertyGrid::PROP_NICK_NAME: return "NickName";
    case CUIObjectPropertyGrid::PROP_RECT: return "Rect.Counts";
    case CUIObjectPropertyGrid::PROP_SERIAL: return "Serial.PortName";
    case CUIObjectPropertyGrid::PROP_UDP: return "Udp.Address";
    case CUIObjectPropertyGrid::PROP_UUID: return "Uuid.Uuid";
    default: return "";
    }
}

// What an unreadable member is shown as: the file's text of it, marked.
CString UnreadableText(const std::string& asRead)
{
    CString raw = WidenText(asRead);
    if (raw.GetLength() > 40)
        raw = raw.Left(40) + L"...";
    CString text;
    text.Format(L"<읽을 수 없는 값: %s>", static_cast<LPCWSTR>(raw));
    return text;
}
}

IMPLEMENT_DYNAMIC(CUIObjectPropertyGrid, CMFCPropertyGridCtrl)

BEGIN_MESSAGE_MAP(CUIObjectPropertyGrid, CMFCPropertyGridCtrl)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CUIObjectPropertyGrid::CUIObjectPropertyGrid()
    : m_bAddMode(FALSE)
{
}

CUIObjectPropertyGrid::~CUIObjectPropertyGrid()
{
}

int CUIObjectPropertyGrid::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMFCPropertyGridCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The add dialog makes a new window for every Add over the same grid object.
    RemoveAll();

    struct Row
    {
        int id;
        LPCWSTR name;
        LPCWSTR value;
        LPCWSTR description;
        BOOL listOnly;
    };
    const Row rows[] = {
        { PROP_DEVICE_NAME, L"DeviceName", L"", L"각 Device의 DeviceName을 설정합니다.", TRUE },
        { PROP_DEVICE_TYPE, L"DeviceType", L"", L"각 Device의 DeviceType을 설정합니다.", TRUE },
        { PROP_NICK_NAME, L"NickName", L"", L"각 Device의 별명을 설정합니다.", FALSE },
        { PROP_RECT, L"Rect", L"", L"각 Device의 List 위치를 설정합니다.", TRUE },
        { PROP_SERIAL, L"Serial", L"COM1", L"각 Device의 연결 Serial Port를 설정합니다.", FALSE },
        { PROP_UDP, L"UDP", DEFAULT_UDP_ADDRESS, L"각 Device의 연결 UDP IP를 설정합니다.", FALSE },
        { PROP_UUID, L"(Uuid)", NIL_UUID_TEXT, L"각 Device의 UUID를 보여줍니다.(수정불가)", FALSE },
    };

    CUIObjectPropertyGridProp* pGroup = new CUIObjectPropertyGridProp(L"Device Instance");
    for (const Row& row : rows)
    {
        CUIObjectPropertyGridProp* pProp = new CUIObjectPropertyGridProp(row.name, COleVariant(row.value), row.description);
        pProp->SetData((DWORD_PTR)row.id);
        pProp->AllowEdit(row.id != PROP_UUID && !row.listOnly);
        pProp->Enable(m_bAddMode && row.id != PROP_UUID);
        pGroup->AddSubItem(pProp);
    }
    for (const CString& family : GetDeviceFamilies())
        pGroup->GetSubItem(0)->AddOption(family);
    for (LPCWSTR count : { L"2", L"4", L"8" })
        pGroup->GetSubItem(3)->AddOption(count);
    AddProperty(pGroup, TRUE, TRUE);
    return 0;
}

CString CUIObjectPropertyGrid::GetPropertyText(CMFCPropertyGridProperty* pProp) const
{
    if (pProp == NULL)
        return CString();
    const COleVariant& value = pProp->GetValue();
    if (value.vt == VT_BSTR && value.bstrVal != NULL)
        return CString(value.bstrVal);
    return pProp->FormatProperty();
}

void CUIObjectPropertyGrid::SetText(int nDataId, const CString& text)
{
    if (CMFCPropertyGridProperty* pProp = FindProperty(nDataId))
        pProp->SetValue(COleVariant(text));
}

BOOL CUIObjectPropertyGrid::ApplyPropertyRules(CMFCPropertyGridProperty* pChanged)
{
    if (pChanged == NULL)
        return FALSE;
    CString mark;
    switch ((int)pChanged->GetData())
    {
    case PROP_DEVICE_NAME:
    {
        const CString family = GetPropertyText(pChanged);
        SetDeviceTypeOptions(FindProperty(PROP_DEVICE_TYPE), family, TRUE);
        mark = GetText(PROP_DEVICE_TYPE);
        SetText(PROP_RECT, GetFamilyRectDefault(family));
        break;
    }
    case PROP_DEVICE_TYPE:
        mark = GetText(PROP_DEVICE_TYPE);
        break;
    case PROP_NICK_NAME:
    case PROP_RECT:
        break;
    case PROP_SERIAL:
        SetText(PROP_UDP, L"");
        break;
    case PROP_UDP:
    {
        SetText(PROP_SERIAL, L"");
        // Only four decimal numbers 0-255 are an address: the sockets library would
        // also take "1" or octal parts and reach another device.
        const CString address = GetPropertyText(pChanged);
        if (!ParseDottedQuad(static_cast<LPCWSTR>(address)))
        {
            CString message;
            message.Format(L"'%s'값은 IP형식에 맞지 않습니다.\n"
                           L"IP 주소는 0에서 255까지의 10진수 네 개를 점으로 이어 씁니다(예: 192.168.0.10).\n"
                           L"Default값(%s)으로 변경합니다.",
                           static_cast<LPCWSTR>(address), DEFAULT_UDP_ADDRESS);
            AfxMessageBox(message, MB_OK | MB_ICONWARNING);
            SetText(PROP_UDP, DEFAULT_UDP_ADDRESS);
        }
        break;
    }
    default:
        return FALSE;
    }
    if (!m_bAddMode)
        MarkCurrentInstanceModified(mark);
    return pChanged->IsModified();
}

BOOL CUIObjectPropertyGrid::ShowsUnreadable(int nDataId) const
{
    const auto shown = m_unreadShown.find(nDataId);
    return shown != m_unreadShown.end() && shown->second == GetText(nDataId);
}

CString ShownMemberText(const CDeviceInstanceEx& instance, const char* member, const CString& value)
{
    std::string asRead;
    return GetUnreadMember(instance, member, &asRead) ? UnreadableText(asRead) : value;
}

void CUIObjectPropertyGrid::ShowValue(const CDeviceInstanceEx& instance, int nDataId, const CString& text)
{
    if (GetUnreadMember(instance, MemberOf(nDataId), NULL))
    {
        m_unreadShown[nDataId] = ShownMemberText(instance, MemberOf(nDataId), text);
        SetText(nDataId, m_unreadShown[nDataId]);
        return;
    }
    m_unreadShown.erase(nDataId);
    SetText(nDataId, text);
}

BOOL CUIObjectPropertyGrid::TakeValue(const CDeviceInstanceEx& instance, int nDataId, CString& text)
{
    if (ShowsUnreadable(nDataId))
        return FALSE;
    text = GetText(nDataId);
    if (m_unreadShown.erase(nDataId) != 0 && GetUnreadMember(instance, MemberOf(nDataId), NULL))
        ReleaseUnreadMember(instance, MemberOf(nDataId));
    return TRUE;
}

void CUIObjectPropertyGrid::ShowInstance(const CDeviceInstanceEx& instance)
{
    m_unreadShown.clear();
    const CString family = GetUnreadMember(instance, MemberOf(PROP_DEVICE_NAME), NULL) ? CString() : WidenText(instance.DeviceName);
    ShowValue(instance, PROP_DEVICE_NAME, family);
    SetDeviceTypeOptions(FindProperty(PROP_DEVICE_TYPE), family, FALSE);
    ShowValue(instance, PROP_DEVICE_TYPE, WidenText(instance.DeviceType));
    ShowValue(instance, PROP_NICK_NAME, WidenText(instance.NickName));
    CString count;
    count.Format(L"%d", instance.Rect.Counts);
    ShowValue(instance, PROP_RECT, count);
    if (!ShowsUnreadable(PROP_RECT) && IsEntryPartlyUnread(instance, "Rect"))
    {
        // The count was read, some tile rectangle was not: it stays as the file has it.
        m_unreadShown[PROP_RECT] = count + L" <읽을 수 없는 위치는 그대로 둡니다>";
        SetText(PROP_RECT, m_unreadShown[PROP_RECT]);
    }
    CPropertySerial serial;
    instance.GetSerial(serial);
    ShowValue(instance, PROP_SERIAL, WidenText(serial.PortName));
    CPropertyIp udp;
    instance.GetUdp(udp);
    ShowValue(instance, PROP_UDP, WidenText(udp.Address));
    ShowValue(instance, PROP_UUID, WidenText(instance.GetUuidString()));
    for (int id = PROP_DEVICE_NAME; id <= PROP_UDP; ++id)
    {
        if (CMFCPropertyGridProperty* pProp = FindProperty(id))
            pProp->Enable(TRUE);
    }
}

void CUIObjectPropertyGrid::ApplyToInstance(CDeviceInstanceEx& instance)
{
    // A property that still shows a member the editor could not read leaves it alone.
    CString text;
    if (TakeValue(instance, PROP_DEVICE_NAME, text))
        instance.DeviceName = NarrowText(text);
    if (TakeValue(instance, PROP_DEVICE_TYPE, text))
        instance.DeviceType = NarrowText(text);
    if (TakeValue(instance, PROP_NICK_NAME, text))
        instance.NickName = NarrowText(text);
    if (TakeValue(instance, PROP_RECT, text))
    {
        const int count = RectCount(text);
        if (count != instance.Rect.Counts)
        {
            instance.Rect.Active = 0;
            instance.Rect.Counts = count;
            instance.Rect.Rects.resize((size_t)count, Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    if (TakeValue(instance, PROP_SERIAL, text))
    {
        text.MakeUpper();
        instance.Serial.PortName = NarrowText(text);
    }
    if (TakeValue(instance, PROP_UDP, text))
        instance.Udp.Address = NarrowText(text);
    if (TakeValue(instance, PROP_UUID, text))
        instance.SetUuidString(NarrowText(text));
}

void CUIObjectPropertyGrid::BuildNewInstance(CDeviceInstanceEx& instance)
{
    instance.DeviceName = NarrowText(GetText(PROP_DEVICE_NAME));
    instance.DeviceType = NarrowText(GetText(PROP_DEVICE_TYPE));
    instance.NickName = NarrowText(GetText(PROP_NICK_NAME));
    const int count = RectCount(GetText(PROP_RECT));
    instance.Rect.Counts = count;
    instance.Rect.Active = 0;
    instance.Rect.Rects.assign((size_t)count, Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f));

    CString port = GetText(PROP_SERIAL);
    port.MakeUpper();
    instance.Serial.PortName = NarrowText(port);
    instance.Serial.Name = "Serial";
    instance.Serial.Usage = true;

    instance.Udp.Address = NarrowText(GetText(PROP_UDP));
    instance.Udp.SubnetMask = "255.255.0.0";
    instance.Udp.Gateway = "169.254.1.255";
    instance.Udp.Port = 39030;
    instance.Udp.Name = "UDP";
    instance.Udp.Usage = true;

    instance.Tcp.Address.clear();
    instance.Tcp.SubnetMask = "255.255.0.0";
    instance.Tcp.Gateway = "192.168.0.255";
    instance.Tcp.Port = 39030;
    instance.Tcp.Name = "TCP";
    instance.Tcp.Usage = true;

    instance.Usb.Name = "USB";
    instance.Usb.Usage = true;
    instance.Usb.UsbPort = -1;
    instance.Usb.DeviceIndex = -1;

    instance.EditState = 1;
}

void CUIObjectPropertyGrid::ResetModifiedFlags()
{
    for (int id = PROP_DEVICE_NAME; id <= PROP_UDP; ++id)
    {
        if (CMFCPropertyGridProperty* pProp = FindProperty(id))
        {
            pProp->SetOriginalValue(pProp->GetValue());
            pProp->SetModifiedFlag();
            pProp->Redraw();
        }
    }
}

void CUIObjectPropertyGrid::ClearProperties()
{
    m_unreadShown.clear();
    for (int id = PROP_DEVICE_NAME; id <= PROP_UDP; ++id)
    {
        if (CMFCPropertyGridProperty* pProp = FindProperty(id))
        {
            pProp->SetValue(COleVariant(L""));
            pProp->Enable(FALSE);
        }
    }
    ShowNilUuid();
}

void CUIObjectPropertyGrid::ShowNilUuid()
{
    SetText(PROP_UUID, NIL_UUID_TEXT);
}

void SetDeviceTypeOptions(CMFCPropertyGridProperty* pProp, CString family, BOOL selectFirst)
{
    if (pProp == NULL)
        return;
    pProp->RemoveAllOptions();
    const std::vector<CString>& models = GetFamilyModels(family);
    for (const CString& model : models)
        pProp->AddOption(model);
    if (selectFirst && !models.empty())
        pProp->SetValue(COleVariant(models.front()));
}

void MarkCurrentInstanceModified(CString text)
{
    COrmixTextEditorDlg* pDlg = GetEditorMainDialog();
    if (pDlg == NULL)
        return;
    CUIObjectTreeCtrl& tree = pDlg->GetTree();
    CDeviceInstanceEx* pInstance = tree.GetItemInstance(tree.m_hCurrentItem);
    if (pInstance == NULL)
        return;
    pInstance->EditState = 2;
    if (!text.IsEmpty())
        tree.SetItemLabel(tree.m_hCurrentItem, 2, text);
}
