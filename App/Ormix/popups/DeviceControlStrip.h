// One speaker's row of the device-control popup: its address cell, the
// Stand by and Mute switches, Find, and the Limit, Overload and Peak lamps.
#pragma once

#include "CalendarCell.h"
#include "DeviceInstanceEx.h"
#include "xSkinButton.h"

class CDeviceDataManager;

class DeviceControlStrip
{
public:
    enum { CELL = 1300, STANDBY = 1400, MUTE = 1500, FIND = 1600, LIMIT = 1700, OVERLOAD = 1800, PEAK = 1900 };

    // The strip at index of the popup's list, for that device; inputChannel is
    // the speaker's input channel as the device manager knows its family now.
    DeviceControlStrip(int index, const CDeviceInstanceEx& device, int inputChannel);

    // The ids of the strip's controls, in the order they are laid out after the cell.
    bool Owns(UINT id) const;
    bool IsConnected() const { return m_udp.Connection; }
    // Every window of the strip, cell first.
    CWnd* Control(int k);
    enum { CONTROLS = 7 };

    int m_nInstance;
    int m_nCellId, m_nStandbyId, m_nMuteId, m_nFindId, m_nLimitId, m_nOverloadId, m_nPeakId;
    int m_nInputChannel;
    CDeviceDataManager* m_pDataManager;
    CCalendarCell m_cellName;
    CxSkinButton m_btnStandby, m_btnMute, m_btnFind;
    CxSkinButton m_btnLimit, m_btnOverload, m_btnPeak;
    CPropertyIp m_udp;
    CString m_strAddress;
};
