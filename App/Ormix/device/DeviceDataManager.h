#pragma once
// Holder of one configured device's DSP parameter image. The device manager
// makes one per device instance at start-up; everything that reads or
// changes the device's parameters reaches the image through it.

#include <afx.h>
#include <string>

#include "DataManagerBase.h"
#include "DSPDataBase_7699.h"

class CDSPDeviceAgent;

class CDeviceDataManager : public CDataManagerBase
{
public:
    CDeviceDataManager(CDSPDeviceAgent* owner, int instance);
    virtual ~CDeviceDataManager();

    // Whole image to or from an archive.
    virtual void Serialize(CArchive& ar);
    // One channel block (0-3) of the image to or from an archive.
    virtual void SerializeChannel(CArchive& ar, UINT ch = 0);

    // Fills the image with the defaults of the device's family (an empty
    // family text leaves it zero-filled).
    void Initialize(const std::string& family);

    CDSPDataBase* GetDSPDataBase() { return &m_image; }

    // Inline so that the device model, which the editor builds on its own,
    // needs nothing of the image's code to hand over an identity.
    void SetUuid(const GUID& uuid) { m_uuid = uuid; }

    CDSPDeviceAgent* GetOwner() const { return m_owner; }
    int GetInstance() const { return m_instance; }
    const GUID& GetUuid() const { return m_uuid; }

private:
    CDeviceDataManager(const CDeviceDataManager&) = delete;
    CDeviceDataManager& operator=(const CDeviceDataManager&) = delete;

    CDSPDeviceAgent* m_owner;
    CDSPDataBase_7699 m_image;
    int m_instance;
    CString m_address;
    GUID m_uuid;
};
