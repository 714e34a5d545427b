// The group tile map's look-ups and changes, with tiles of made-up devices.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GroupTileMap.h"
#include "UIObjectButtonDevice.h"

using namespace UXK;

namespace {

class GroupTileMapTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        GetGroupTileMap().clear();
        for (CUIObjectButtonDevice* tile : m_tiles)
            tile->Release();
    }
    CUIObjectButtonDevice* Tile(int instance, int channel)
    {
        CDeviceInstanceEx device;
        device.Instance = instance;
        Gdiplus::PointF at(0, 0);
        Gdiplus::SizeF size(10, 10);
        m_tiles.push_back(new CUIObjectButtonDevice(device, channel, 0, at, size, DrawShape::ButtonDevice));
        return m_tiles.back();
    }
    std::vector<CUIObjectButtonDevice*> m_tiles;
};

} // namespace

TEST_F(GroupTileMapTest, LookUpsOfAnAliasWithoutEntryAddNone)
{
    CUIObjectButtonDevice* tile = Tile(1, 0);
    int channel = 77;
    EXPECT_EQ(FindTileInGroup(L"Group_a", tile), 1);
    EXPECT_EQ(FindGroupMemberChannel(L"Group_a", 1, &channel), 1);
    EXPECT_TRUE(LookupGroupTiles(L"Group_a").empty());
    // Still no entry after the look-up of its tiles.
    EXPECT_EQ(FindTileInGroup(L"Group_a", tile), 1);
    EXPECT_TRUE(GetGroupTileMap().empty());
    EXPECT_EQ(channel, 77);
}

TEST_F(GroupTileMapTest, MemberChannelIsTheDevicesSmallest)
{
    GetGroupTileMap()[L"Group_a"] = {Tile(4, 3), Tile(2, 5), Tile(4, 1)};
    struct Case { int instance; int answer; int channel; };
    const Case cases[] = {{4, 2, 1}, {2, 2, 5}, {9, 0, -1}};
    for (const Case& c : cases) {
        int channel = -1;
        EXPECT_EQ(FindGroupMemberChannel(L"Group_a", c.instance, &channel), c.answer) << c.instance;
        EXPECT_EQ(channel, c.channel) << c.instance;
    }
    EXPECT_EQ(FindTileInGroup(L"Group_a", m_tiles[0]), 2);
    EXPECT_EQ(FindTileInGroup(L"Group_a", Tile(4, 3)), 0);    // another tile of the same channel
    EXPECT_EQ(FindTileInGroup(L"Group_b", m_tiles[0]), 1);
}

TEST_F(GroupTileMapTest, MergeAddsOnlyNewTilesAndGroupsThemByDevice)
{
    CUIObjectButtonDevice* a = Tile(3, 0);
    CUIObjectButtonDevice* b = Tile(1, 0);
    CUIObjectButtonDevice* c = Tile(3, 1);
    CUIObjectButtonDevice* d = Tile(2, 0);
    GetGroupTileMap()[L"Group_a"] = {a, b};
    DeviceTileList added = {c, a, d, c};
    MergeGroupTiles(L"Group_a", added);
    EXPECT_EQ(added, (DeviceTileList{c, d}));
    const DeviceTileList members = LookupGroupTiles(L"Group_a");
    ASSERT_EQ(members.size(), 4u);
    std::vector<int> instances;
    for (CUIObjectButtonDevice* t : members)
        instances.push_back(TileInstance(t));
    EXPECT_EQ(instances, (std::vector<int>{1, 2, 3, 3}));
}

TEST_F(GroupTileMapTest, RemovingADeviceErasesEntriesLeftEmpty)
{
    CUIObjectButtonDevice* a0 = Tile(1, 0);
    CUIObjectButtonDevice* a1 = Tile(1, 1);
    CUIObjectButtonDevice* b0 = Tile(2, 0);
    GetGroupTileMap()[L"Group_a"] = {a0, a1};
    GetGroupTileMap()[L"Group_b"] = {a1, b0};
    const std::vector<std::string> emptied = RemoveDeviceFromGroups(1);
    EXPECT_EQ(emptied, std::vector<std::string>{"Group_a"});
    EXPECT_EQ(FindTileInGroup(L"Group_a", a0), 1);
    EXPECT_EQ(LookupGroupTiles(L"Group_b"), DeviceTileList{b0});
    // The last member of an entry: the entry goes.
    EXPECT_FALSE(RemoveTileFromGroup(L"Group_b", a0));
    EXPECT_TRUE(RemoveTileFromGroup(L"Group_b", b0));
    EXPECT_TRUE(GetGroupTileMap().empty());
}
