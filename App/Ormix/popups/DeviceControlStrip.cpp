#include "DeviceControlStrip.h"

DeviceControlStrip::DeviceControlStrip(int index, const CDeviceInstanceEx& device, int inputChannel)
    : m_nInstance(device.Instance), m_nCellId(CELL + index), m_nStandbyId(STANDBY + index), m_nMuteId(MUTE + index),
      m_nFindId(FIND + index), m_nLimitId(LIMIT + index), m_nOverloadId(OVERLOAD + index), m_nPeakId(PEAK + index),
      m_nInputChannel(inputChannel), m_pDataManager(device.DataManager)
{
    device.GetUdp(m_udp);
    m_strAddress = CString(m_udp.Address.c_str());
}

bool DeviceControlStrip::Owns(UINT id) const
{
    const int n = static_cast<int>(id);
    return n == m_nCellId || n == m_nStandbyId || n == m_nMuteId || n == m_nFindId || n == m_nLimitId ||
           n == m_nOverloadId || n == m_nPeakId;
}

CWnd* DeviceControlStrip::Control(int k)
{
    CWnd* controls[CONTROLS] = {&m_cellName, &m_btnStandby, &m_btnMute, &m_btnFind,
                                &m_btnLimit, &m_btnOverload, &m_btnPeak};
    return k >= 0 && k < CONTROLS ? controls[k] : NULL;
}
