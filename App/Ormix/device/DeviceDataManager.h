#pragma once
// Holder of one configured device's DSP parameter image. The device manager
// makes one per device instance at start-up; everything that reads or
// changes the device's parameters reaches the image through it.

#include <afx.h>
#include <mutex>
#include <string>

#include "DataManagerBase.h"
#include "DSPDataBase_7699.h"

class CDSPDeviceAgent;
class CDevicePacket;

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

    // What the device is known to hold: the values it read back and the writes
    // it answered. The image above runs ahead of it by the changes sent and
    // not yet answered; a change the device never took is put back from here,
    // so that the image (and a later write-all) holds only what the device took.
    // A reply decoded as the image decodes it (the manager's receive step):
    void DecodeHeld(const CDevicePacket& reply, UINT code, int dbIndex, int channel, int index);
    // A write the device answered: its value, taken from the image entry it was filled from.
    void TakeAnswered(const CDevicePacket& request);
    // A write it never answered: its image entry gets back what the device holds.
    // FALSE when the request carries no image entry.
    BOOL RestoreUnanswered(const CDevicePacket& request);
    // A copy of the held image's bytes (for tests and the log).
    void GetHeldImage(BYTE* out);

    // Parameter pages (0xF0) the device has answered since start, read and write
    // replies apart: a read-all or write-all counts what came of its requests.
    void CountPageReply(BYTE letter);
    LONG GetPageReplyCount(BYTE letter) const;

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
    // Leaf lock of the held image: the receive step, the transports' threads
    // and the time-out touch it.
    std::mutex m_heldLock;
    CDSPDataBase_7699 m_held;
    volatile LONG m_nPageReads;
    volatile LONG m_nPageWrites;
    int m_instance;
    CString m_address;
    GUID m_uuid;
};
