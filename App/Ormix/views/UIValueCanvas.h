// A block canvas that edits one value of one channel and sends it: the
// value-change protocol for one device and for the members of a device
// group. A canvas is this protocol with its block code, its image accessors
// and the way its frames are addressed.
#pragma once

#include "UIBlockCanvas.h"

class CDSPDataBase;
class CDSPDeviceAgent;

namespace UXK {

class CUIObjectChartSeroMeter;

struct ValueBlock
{
    UINT block;
    void (CDSPDataBase::*get)(UINT channel, UINT side, float& out);
    void (CDSPDataBase::*set)(UINT channel, UINT side, const float& in);
    // Mixer: frames carry the input as their index (dbIndex 0); others as dbIndex.
    bool inputAddressed;
    // Treble and bass exist on side 0 only: nothing is written or sent for another side.
    bool sideZeroOnly;
};

// One member of the selected group, read from its tile before a pass.
struct GroupMember
{
    CDeviceInstanceEx device;
    int channel;
    int side;
};

class CUIValueCanvas : public CUIBlockCanvas {
public:
    explicit CUIValueCanvas(const ValueBlock& block);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    float GetLastSent() const { return m_lastSent; }
    // The members of the selected group with their channel blocks and sides,
    // taken from the tiles once, before a pass.
    std::vector<GroupMember> SnapshotMembers() const;

protected:
    // The value chart of the canvas (the vertical fader).
    CUIObjectChartSeroMeter* ValueChart() const;
    void OnValueChanging(int k);
    void OnValueChanged(int k);
    void OnRefresh(WPARAM wParam, LPARAM lParam);
    void OnDeviceData(WPARAM wParam, LPARAM lParam);
    // Reads the shown value of the device from its image onto the chart.
    virtual void Reload(const CDeviceInstanceEx& device);
    virtual BOOL OnMenuCommand(MSG* pMsg);
    BOOL OnCloseMessage() override;

    // The image of a device, when its data manager link is still the device
    // manager's; NULL otherwise.
    static CDSPDataBase* ImageOf(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device);
    bool SkipsSide(int side) const { return m_block.sideZeroOnly && side != 0; }
    // The side of a member's image the canvas writes: the member's own side.
    virtual int MemberSide(const GroupMember& member) const { return member.side; }
    int DbIndexFor(int k) const { return m_block.inputAddressed ? 0 : k; }
    int IndexFor(int k) const { return m_block.inputAddressed ? k : 0; }
    // Still able to go on after a pump: the window and its chart live.
    bool Alive() const;
    // Writes the value into every member's image and sends it; false when the
    // canvas went away during the pass.
    bool WriteMembers(CDSPDeviceAgent* agent, const std::vector<GroupMember>& members, int k, int& lastInstance);

    ValueBlock m_block;
    float m_value;
    float m_lastSent;
    // A change or commit that arrives while one runs is remembered and run after it.
    bool m_busy;
    bool m_pendingCommit;
    bool m_pendingChange;
    int m_pendingIndex;
    // The mixer writes every changing value of one device without comparing.
    bool m_compareSingle;
    // The mixer starts its store pass with a fresh pacing.
    bool m_resetBeforeStore;
    // The mixer tells its page of every change (UWM_VALUE_CHANGING, wParam
    // its control id, lParam MAKELPARAM(channel, k)), keeps the chart's
    // messages to itself and is destroyed by WM_CLOSE.
    bool m_reportsToParent;

private:
    void RunChange(bool commit, int k);
};

} // namespace UXK
