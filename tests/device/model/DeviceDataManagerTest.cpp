// The device data manager: its image, its defaults and the identity it keeps.

#include <gtest/gtest.h>

#include <cstring>

#include "DeviceDataManager.h"
#include "DeviceInstanceEx.h"
#include "JsonArchive.h"

namespace
{
    bool AllZero(CDSPDataBase* image)
    {
        const BYTE* bytes = image->GetImage();
        for (size_t i = 0; i < DSP_IMAGE_SIZE; ++i)
        {
            if (bytes[i] != 0)
                return false;
        }
        return true;
    }
}

TEST(DeviceDataManager, ImageAndDefaults)
{
    CDeviceDataManager manager(nullptr, 42);
    EXPECT_EQ(manager.GetInstance(), 42);
    EXPECT_EQ(manager.GetOwner(), nullptr);
    ASSERT_NE(manager.GetDSPDataBase(), nullptr);
    EXPECT_TRUE(AllZero(manager.GetDSPDataBase()));
    const GUID nil = GUID();
    EXPECT_EQ(std::memcmp(&manager.GetUuid(), &nil, sizeof(GUID)), 0);

    // No family: the image stays zero-filled.
    manager.Initialize("");
    EXPECT_TRUE(AllZero(manager.GetDSPDataBase()));

    CDeviceDataManager speaker(nullptr, 1);
    speaker.Initialize("ZYR-QV");
    EXPECT_FALSE(AllZero(speaker.GetDSPDataBase()));
    EXPECT_STREQ(speaker.GetDSPDataBase()->GetModelNameA(), "ZYR-QV");

    // The same image through every call.
    EXPECT_EQ(speaker.GetDSPDataBase(), speaker.GetDSPDataBase());

    CDataManagerBase* base = new CDeviceDataManager(nullptr, 2);
    delete base;
}

TEST(DeviceDataManager, IdentityFollowsTheLinkedInstance)
{
    const GUID uuid = { 0x01020304, 0x0506, 0x0708, { 9, 10, 11, 12, 13, 14, 15, 16 } };
    CDeviceDataManager manager(nullptr, 0);
    CDeviceInstanceEx device;
    device.DataManager = &manager;

    // A copy of the instance reaches the same manager.
    CDeviceInstanceEx copy(device);
    copy.SetUuid(uuid);
    EXPECT_EQ(std::memcmp(&manager.GetUuid(), &uuid, sizeof(GUID)), 0);

    // Loading an instance clears its link.
    CJsonArchive archive(Json::Value(Json::objectValue), false);
    copy.Serialize(archive);
    EXPECT_EQ(copy.DataManager, nullptr);
}
