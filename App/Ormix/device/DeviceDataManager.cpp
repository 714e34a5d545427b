#include "DeviceDataManager.h"

#include <cstring>

#include "DevicePacket.h"
#include "Loggable.h"

CDeviceDataManager::CDeviceDataManager(CDSPDeviceAgent* owner, int instance)
    : m_owner(owner)
    , m_nPageReads(0)
    , m_nPageWrites(0)
    , m_instance(instance)
    , m_address(L"1.2.3.4")
    , m_uuid(GUID())
{
}

CDeviceDataManager::~CDeviceDataManager()
{
}

void CDeviceDataManager::Serialize(CArchive& ar)
{
    m_image.Serialize(ar);
}

void CDeviceDataManager::SerializeChannel(CArchive& ar, UINT ch)
{
    m_image.SerializeChannel(ar, ch);
}

void CDeviceDataManager::Initialize(const std::string& family)
{
    try
    {
        m_image.ResetDefaults(family);
        std::lock_guard<std::mutex> lock(m_heldLock);
        m_held.SetImage(m_image.GetImage());
    }
    catch (CException* e)
    {
        wchar_t message[1024] = { 0 };
        e->GetErrorMessage(message, 1024);
        CString kind(L"CException");
        CRuntimeClass* runtimeClass = e->GetRuntimeClass();
        if (runtimeClass && runtimeClass->m_lpszClassName)
            kind = CString(runtimeClass->m_lpszClassName);
        CLoggable::AddLogLine(5, 0, L"[예외] Unknown %s exception in CDeviceDataManager::Initialize - %s",
                              static_cast<LPCWSTR>(kind), message);
        e->Delete();
    }
}

void CDeviceDataManager::DecodeHeld(const CDevicePacket& reply, UINT code, int dbIndex, int channel, int index)
{
    CDevicePacket copy(reply);
    std::lock_guard<std::mutex> lock(m_heldLock);
    copy.DecodePacketValue(reply.m_frame[2], code, dbIndex, channel, index, &m_held);
}

void CDeviceDataManager::TakeAnswered(const CDevicePacket& request)
{
    const CDevicePacket::ValueSource& at = request.m_valueSource;
    if (!at.IsSet())
        return;
    CDevicePacket copy(request);
    std::lock_guard<std::mutex> lock(m_heldLock);
    copy.DecodePacketValue(PACKET_WRITE, static_cast<UINT>(at.block), at.side, at.channel, at.index, &m_held);
}

BOOL CDeviceDataManager::RestoreUnanswered(const CDevicePacket& request)
{
    const CDevicePacket::ValueSource& at = request.m_valueSource;
    if (!at.IsSet())
        return FALSE;
    CDevicePacket held(request);
    {
        std::lock_guard<std::mutex> lock(m_heldLock);
        held.FillPacketValue(PACKET_WRITE, static_cast<UINT>(at.block), at.side, at.channel, at.index, &m_held);
    }
    held.DecodePacketValue(PACKET_WRITE, static_cast<UINT>(at.block), at.side, at.channel, at.index, &m_image);
    return TRUE;
}

void CDeviceDataManager::GetHeldImage(BYTE* out)
{
    std::lock_guard<std::mutex> lock(m_heldLock);
    memcpy(out, m_held.GetImage(), DSP_IMAGE_SIZE);
}

void CDeviceDataManager::CountPageReply(BYTE letter)
{
    if (letter == PACKET_READ)
        ::InterlockedIncrement(&m_nPageReads);
    else if (letter == PACKET_WRITE)
        ::InterlockedIncrement(&m_nPageWrites);
}

LONG CDeviceDataManager::GetPageReplyCount(BYTE letter) const
{
    return letter == PACKET_READ ? m_nPageReads : letter == PACKET_WRITE ? m_nPageWrites : 0;
}
