// What the input and output level pages share: the level fader and level
// meter of one channel side, the delay column with its bypass switch, the
// mute switch, the two-step edit (write at once, store after the settling
// pump) for one device or every member of the selected group, the "Mute" and
// "All Mute" commands, the meter switched on while the page shows and fed
// only by readings of the device and channel shown, the refresh of all of it
// from the parameter image and the captions along the bottom.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "BlockPage.h"
#include "CalendarCell.h"
#include "DSPDataBase.h"
#include "UICanvasDelay.h"
#include "UICanvasLevel.h"
#include "UICanvasLevelMeter.h"
#include "UIValueCanvas.h"

class CDSPDeviceAgent;

class CLevelPage : public CBlockPage
{
public:
    enum
    {
        ID_LEVEL = 5200,
        ID_METER = 5300,
        ID_DELAY = 8000,
        ID_DELAY_CELL = 8100,
    };

    ~CLevelPage() override;

    void SetDevice(const CDeviceInstanceEx& device, int channel, int dbIndex) override;
    void SetGroupMembers(const DeviceTileList& members) override;

    // 0 on the input page, 1 on the output page.
    int Side() const { return m_side; }
    // A meter reading of that instance and channel is the one this page shows.
    bool ShowsMeterOf(int instance, int channel) const;
    // The side of the image the page shows and edits for the device shown:
    // its own side, or where the family keeps that side's values.
    int LevelSide() const;
    // The page has its delay column: the family selected when the page was
    // made has delays on the page's side. The image keeps one delay a side of
    // a channel, so the column shows and edits the delay of LevelSide().
    bool HasDelayColumn() const { return m_canvasDelay.GetSafeHwnd() != NULL; }

    UXK::CUICanvasLevel m_canvasLevel;
    UXK::CUICanvasLevelMeter m_canvasMeter;
    BYTE m_mute[2];
    float m_meter[2][2];
    CCalendarCell m_cellMute;
    DeviceTileList m_members;
    BOOL m_bMuteToggle;
    BOOL m_bAllMuteToggle;
    CFont m_fontCell;
    // The family's delays on the page's side when the page was made.
    int m_nDelayCount;
    UXK::CUICanvasDelay m_canvasDelay;
    CCalendarCell m_cellDelay;
    DelayParam m_delay;

protected:
    // side: the channel side the page edits (its mute cell is 1106 + side).
    CLevelPage(const PageTraits& traits, int side, CWnd* parent);

    // What an edit was written to when it started; its commit goes there, even
    // when a refresh during the settling pump shows another device.
    struct EditTarget
    {
        CDeviceInstanceEx device;
        int channel;
        int index;  // the side of the image (or the switch's index)
        bool group;
        std::vector<UXK::GroupMember> members;
        DelayParam delay;
    };

    // The switch edits a page adds to the mute (routing, polarity): the block
    // that control writes, 0 for none, and the image write of its value.
    virtual UINT SwitchBlock(UINT id) const;
    virtual void WriteSwitch(CDSPDataBase* image, UINT id, int channel, int index);
    // A click on a control of the page's own, TRUE when it was one.
    virtual BOOL OnPageCommand(UINT id) { return FALSE; }
    // A menu command of a menu page this page takes (the device-control button).
    virtual BOOL OnPageMenuCommand(int menuPage, int button) { return FALSE; }
    virtual bool TakesMenuPage(int menuPage) const = 0;
    // Step 1 of a control that is not a switch or delay (the output page's mixers).
    virtual BOOL OnOtherValueChanging(UINT id, LPARAM lParam) { return FALSE; }
    // A refresh's steps beyond mute and delays: before anything, with the
    // image of the device shown, after the delays (with the device looked up
    // again) and at the end, before the layout.
    virtual void RefreshStarting() {}
    virtual void RefreshSide(CDSPDataBase* image) {}
    virtual void RefreshAfterDelays(CDSPDataBase* image) {}
    virtual void RefreshFinished() {}
    // A count of the family's device element ("Count" -> side -> what), 0 when it has none.
    int ElementCount(const std::string& family, const char* side, const char* what) const;

    // Sends the two steps of a switch to the page itself: write at once, then store.
    void RunSwitchEdit(UINT id, int index);
    void SetMuteCaption(int side, BYTE muted);
    void SetDelayBypassCaption(BOOL bypass);
    void StyleCell(CCalendarCell& cell, LPCWSTR caption, BOOL on, int state);
    // The delay shown on the canvas with the bypass of its cell, as the image keeps it.
    DelayParam DelayFromColumn() const;
    // The refreshed device with its channel and side: the page's own, or the
    // selected group's last member in group mode; FALSE without one.
    BOOL TakeRefreshDevice(CDSPDeviceAgent* agent, WPARAM wParam, LPARAM lParam);
    // Places the delay column at x: the canvas and its cell under it.
    void PlaceDelayColumn(int x, UINT cellFlags);
    // Places the meter at x, hidden in group mode.
    void PlaceMeter(int x);
    void MoveChild(CWnd& child, int x, int y, int w, int h, UINT flags);
    // The members of the selected group with their channel blocks and sides.
    std::vector<UXK::GroupMember> Members() const;
    static CDSPDataBase* ImageOf(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device);
    bool Alive() const { return m_hWnd != NULL && ::IsWindow(m_hWnd); }

    CWnd* MakeCanvas(LPCTSTR windowClass, const CRect& area) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawHeader(CDC& dc) override;

    const int m_side;
    const UINT m_muteId;
    // The canvas window class of the page, for the columns made after its creation.
    CString m_canvasClass;
    // The brush of the last colour answer, replaced on each.
    CBrush m_brush;

private:
    void CreateDelayCanvases();
    void OnCommand(UINT id);
    void OnValueChanging(UINT id, LPARAM lParam);
    void OnValueChanged(UINT id, LPARAM lParam);
    void CommitDelay(const EditTarget& target);
    void OnRefresh(WPARAM wParam, LPARAM lParam);
    void OnMenuCommand(LPARAM lParam);
    void OnMeterData(WPARAM wParam, LPARAM lParam);
    void SwitchMeter(BYTE on);
    EditTarget Capture(int channel, int index) const;
    // The control's edit record key: the delay canvas and its cell share one.
    static UINT EditKey(UINT id);
    static bool IsDelayControl(UINT id) { return id == ID_DELAY || id == ID_DELAY_CELL; }
    // What a member of the group is written at for a block of this page: the
    // mute and the delay on the side its family keeps the page's side on.
    int MemberIndex(const UXK::GroupMember& member, UINT block, int index) const;
    void ToggleChannelMute(int channel);
    void ToggleAllMute();
    // Writes every member's image (write gets the image, the member's channel
    // block and its MemberIndex) and sends the write, paced by device; false
    // when the page went away meanwhile.
    bool WriteMembers(CDSPDeviceAgent* agent, const std::vector<UXK::GroupMember>& members, UINT block, int index,
                      const std::function<void(CDSPDataBase*, int, int)>& write);
    std::function<void(CDSPDataBase*, int, int)> WriteDelay() const;
    // Mute of both sides of a channel in the image, and both sides' write and store.
    void MuteBothSides(CDSPDeviceAgent* agent, CDSPDataBase* image, int channel, BYTE flag);

    std::map<UINT, EditTarget> m_edits;
};
