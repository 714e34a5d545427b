#include "CopyPastePaster.h"

#include <algorithm>

#include "AppServices.h"
#include "CopyPasteItemTable.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "UIObjectButtonDevice.h"

namespace
{
DeviceTilesRefresher gTilesRefresher = NULL;

// The side of an item in a device's image: a level (with its mute) and a delay
// sit where the family keeps the channel side's level-page values.
int ItemSide(int pasteId, const std::string& family, int side)
{
    const bool onLevelSide = pasteId == COPY_ITEM_LEVEL + PASTE_ITEM_OFFSET || pasteId == COPY_ITEM_DELAY + PASTE_ITEM_OFFSET;
    return onLevelSide ? GetLevelImageSide(family, side) : side;
}

CDSPDataBase* ImageOf(const CDeviceInstanceEx& device)
{
    return device.Instance >= 0 && device.DataManager != NULL ? device.DataManager->GetDSPDataBase() : NULL;
}
}  // namespace

void SetDeviceTilesRefresher(DeviceTilesRefresher refresher) { gTilesRefresher = refresher; }

CCopyPastePaster::CCopyPastePaster(CDSPDeviceAgent* agent, const CopyPasteClipboard& record)
    : m_pAgent(agent), m_record(record)
{
}

CDSPDataBase* CCopyPastePaster::SelectTarget(UXK::CUIObjectButtonDevice* tile)
{
    int dbIndex = 0;
    tile->GetDeviceInstance(m_device, m_nChannel, dbIndex);
    SplitChannel(m_device.DeviceName, m_nChannel, m_nSide);
    // The tile's copy may outlive its device: the device manager's own
    // instance gives the data manager that is alive now.
    const CDeviceInstanceEx live = m_pAgent->FindDeviceInstance(m_device.Instance);
    CDSPDataBase* image = live.Instance == m_device.Instance ? ImageOf(live) : NULL;
    if (image == NULL)
        CLoggable::AddLogLine(4, 0, L"CCopyPastePaster::Paste() - instance %d is no longer configured; skipped",
                              m_device.Instance);
    else
        m_device.DataManager = live.DataManager;
    return image;
}

bool CCopyPastePaster::Accepts(int pasteId) const
{
    return IsBlockCopyable(m_device.DeviceName, m_nSide, pasteId) != FALSE;
}

CopyPasteResult CCopyPastePaster::Paste(const std::vector<UXK::CUIObjectButtonDevice*>& targets,
                                        const std::vector<int>& pasteIds)
{
    CopyPasteResult result;
    if (m_pAgent == NULL)
    {
        result.outcome = CopyPasteResult::NO_DEVICE_MANAGER;
        return result;
    }
    if (pasteIds.empty() || targets.empty())
        return result;
    const CDeviceInstanceEx source = m_pAgent->FindDeviceInstance(m_record.Instance);
    CDSPDataBase* sourceImage = source.Instance == m_record.Instance ? ImageOf(source) : NULL;
    if (sourceImage == NULL)
    {
        result.outcome = CopyPasteResult::SOURCE_MISSING;
        return result;
    }
    if (!IsCopySourceInImage(m_record.Channel, m_record.Side))
    {
        CLoggable::AddLogLine(4, 0, L"CCopyPastePaster::Paste() - instance %d has no channel %d on side %d; nothing pasted",
                              m_record.Instance, m_record.Channel, m_record.Side);
        result.outcome = CopyPasteResult::SOURCE_CHANNEL_MISSING;
        return result;
    }

    std::vector<bool> reached(pasteIds.size(), false);
    std::vector<bool> served(targets.size(), false);
    int last = -1;
    for (size_t t = 0; t < targets.size(); ++t)
    {
        CDSPDataBase* image = SelectTarget(targets[t]);
        if (image == NULL)
            continue;
        served[t] = true;
        for (size_t i = 0; i < pasteIds.size(); ++i)
        {
            const int id = pasteIds[i];
            if (!Accepts(id))
                continue;
            const int targetSide = ItemSide(id, m_device.DeviceName, m_nSide);
            const int sourceSide = ItemSide(id, source.DeviceName, m_record.Side);
            const std::vector<CopyPasteFrame> frames = GetCopyPasteItemFrames(id, targetSide);
            for (size_t f = 0; f < frames.size(); ++f)
            {
                CopyPasteItemEntry(id, f, *sourceImage, m_record.Channel, sourceSide, *image, m_nChannel, targetSide);
                m_pAgent->SendValueTo(m_device, image, frames[f].blockCode, m_nChannel, frames[f].dbIndex,
                                      frames[f].index, frames[f].sendClass, last);
            }
            reached[i] = true;
            ++result.pairs;
        }
    }

    last = -1;
    for (size_t t = 0; t < targets.size(); ++t)
    {
        // The same targets as the write pass, even if one went away meanwhile.
        if (!served[t])
            continue;
        int dbIndex = 0;
        targets[t]->GetDeviceInstance(m_device, m_nChannel, dbIndex);
        SplitChannel(m_device.DeviceName, m_nChannel, m_nSide);
        for (size_t i = 0; i < pasteIds.size(); ++i)
        {
            const int id = pasteIds[i];
            if (!Accepts(id))
                continue;
            for (const CopyPasteFrame& f : GetCopyPasteItemFrames(id, ItemSide(id, m_device.DeviceName, m_nSide)))
                m_pAgent->SendStoreTo(m_device, f.blockCode, m_nChannel, f.dbIndex, f.index, f.sendClass, last);
            if (id == PASTE_ITEM_INPUT_ROUTING && !IsGroupSelected() && GetMainDlg() != NULL && gTilesRefresher)
                gTilesRefresher(m_device, m_nChannel);
        }
    }

    for (size_t i = 0; i < pasteIds.size(); ++i)
        if (reached[i])
            result.pastedIds.push_back(pasteIds[i]);
    result.outcome = result.pairs > 0 ? CopyPasteResult::PASTED : CopyPasteResult::NOTHING_PASTED;
    return result;
}

CString CCopyPastePaster::FormatResult(const CopyPasteResult& result)
{
    CString text;
    switch (result.outcome)
    {
    case CopyPasteResult::NO_DEVICE_MANAGER:
        return L"장치 관리자가 없어 붙여넣기를 할 수 없습니다.";
    case CopyPasteResult::SOURCE_MISSING:
        return L"복사한 장치가 장치 목록에 없습니다.\n다시 복사한 뒤 붙여넣기 하십시오.";
    case CopyPasteResult::SOURCE_CHANNEL_MISSING:
        return L"복사한 채널이 장치에 없습니다.\n다시 복사한 뒤 붙여넣기 하십시오.";
    case CopyPasteResult::NOTHING_PASTED:
        return L"붙여넣은 항목이 없습니다.\n선택한 채널이 받을 수 있는 항목을 복사하십시오.";
    case CopyPasteResult::PASTED:
        break;
    }
    // The count is that of the lines below it, the items the user sees as pasted.
    text.Format(L"%d개의 항목을 붙여넣기 완료했습니다.\n", static_cast<int>(result.pastedIds.size()));
    for (int id : result.pastedIds)
    {
        CString line;
        line.Format(L"\n- %s", GetCopyPasteItemCaption(id));
        text += line;
    }
    return text;
}

LPCWSTR CCopyPastePaster::ResultKind(const CopyPasteResult& result)
{
    return result.outcome == CopyPasteResult::PASTED ? L"1Button Information" : L"Error";
}
