#pragma once
// Field-by-field comparison of two device instances, for the tests of copies
// and of the files' round trips.

#include <gtest/gtest.h>

#include "DeviceInstanceEx.h"

// Every field the instance file stores but the identity, which each test
// compares in its own form.
inline void ExpectSameStoredFields(const CDeviceInstanceEx& a, const CDeviceInstanceEx& b)
{
    EXPECT_EQ(a.Instance, b.Instance);
    EXPECT_EQ(a.Deleted, b.Deleted);
    EXPECT_EQ(a.DeviceType, b.DeviceType);
    EXPECT_EQ(a.DeviceName, b.DeviceName);
    EXPECT_EQ(a.NickName, b.NickName);
    EXPECT_EQ(a.ConnectionState, b.ConnectionState);
    EXPECT_EQ(a.Rect.Counts, b.Rect.Counts);
    EXPECT_EQ(a.Rect.Active, b.Rect.Active);
    for (int i = 0; i < a.GetRectCount(); ++i)
    {
        EXPECT_FLOAT_EQ(a.GetRect(i).X, b.GetRect(i).X) << i;
        EXPECT_FLOAT_EQ(a.GetRect(i).Y, b.GetRect(i).Y) << i;
        EXPECT_FLOAT_EQ(a.GetRect(i).Width, b.GetRect(i).Width) << i;
        EXPECT_FLOAT_EQ(a.GetRect(i).Height, b.GetRect(i).Height) << i;
    }
    EXPECT_EQ(a.Serial.Usage, b.Serial.Usage);
    EXPECT_EQ(a.Serial.Connection, b.Serial.Connection);
    EXPECT_EQ(a.Serial.Name, b.Serial.Name);
    EXPECT_EQ(a.Serial.PortName, b.Serial.PortName);
    EXPECT_EQ(a.Serial.BaudRate, b.Serial.BaudRate);
    EXPECT_EQ(a.Serial.Parity, b.Serial.Parity);
    EXPECT_EQ(a.Serial.ByteSize, b.Serial.ByteSize);
    EXPECT_EQ(a.Serial.StopBits, b.Serial.StopBits);
    EXPECT_EQ(a.Usb.Usage, b.Usb.Usage);
    EXPECT_EQ(a.Usb.Connection, b.Usb.Connection);
    EXPECT_EQ(a.Usb.Name, b.Usb.Name);
    EXPECT_EQ(a.Usb.UsbPort, b.Usb.UsbPort);
    EXPECT_EQ(a.Usb.DeviceIndex, b.Usb.DeviceIndex);
    const CPropertyIp* ipA[] = { &a.Udp, &a.Tcp };
    const CPropertyIp* ipB[] = { &b.Udp, &b.Tcp };
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(ipA[i]->Usage, ipB[i]->Usage);
        EXPECT_EQ(ipA[i]->Connection, ipB[i]->Connection);
        EXPECT_EQ(ipA[i]->Name, ipB[i]->Name);
        EXPECT_EQ(ipA[i]->Address, ipB[i]->Address);
        EXPECT_EQ(ipA[i]->SubnetMask, ipB[i]->SubnetMask);
        EXPECT_EQ(ipA[i]->Gateway, ipB[i]->Gateway);
        EXPECT_EQ(ipA[i]->Port, ipB[i]->Port);
    }
}
