// A file the editor wrote, after edits, is loaded whole by the main program's own loader:
// this test links the device layer itself for the model, not the editor's copy of it.
#include "EditorTestSupport.h"

#include "AppServices.h"
#include "DeviceFiles.h"
#include "DeviceInstanceFile.h"
#include "EditorText.h"

class MainProgramLoad : public EditorTest
{
};

// Both programs write the committed fixture in the very same bytes.
TEST_F(MainProgramLoad, BothProgramsSaveTheFixtureAlike)
{
    WriteInstanceFile(Fixture(L"device_instance.qdn"));
    gConfigFolder = ConfigFolder().c_str();
    ResetDeviceFileStates();
    std::vector<CDeviceInstanceEx> list;
    ASSERT_TRUE(LoadDeviceInstances(list));
    ASSERT_TRUE(SaveDeviceInstances(list));
    const std::string mainProgram = ReadInstanceFile();

    WriteInstanceFile(Fixture(L"device_instance.qdn"));
    OpenEditor();
    ClickButton(Dlg(), IDOK);
    EXPECT_EQ(ReadInstanceFile(), mainProgram);
    ResetDeviceFileStates();
}

TEST_F(MainProgramLoad, TheEditorsFileLoadsWholeInTheMainProgram)
{
    WriteInstanceFile(Fixture(L"device_instance.qdn"));
    OpenEditor();
    ASSERT_FALSE(DeviceItems().empty());
    ShowItem(DeviceItems().front());
    TypeValue(Grid(), CUIObjectPropertyGrid::PROP_NICK_NAME, L"무대 왼쪽");
    ClickButton(Dlg(), IDC_APPLY);
    const std::vector<CDeviceInstanceEx> edited = GetInstanceList();
    ASSERT_EQ(edited.front().NickName, NarrowText(L"무대 왼쪽"));
    ClickButton(Dlg(), IDOK);

    gConfigFolder = ConfigFolder().c_str();
    ResetDeviceFileStates();
    std::vector<CDeviceInstanceEx> loaded;
    ASSERT_TRUE(LoadDeviceInstances(loaded));
    EXPECT_FALSE(IsDeviceFileKept(DEVICE_INSTANCE_FILE));
    ASSERT_EQ(loaded.size(), edited.size());
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded[i].Instance, (int)i);
        EXPECT_EQ(loaded[i].DeviceName, edited[i].DeviceName);
        EXPECT_EQ(loaded[i].DeviceType, edited[i].DeviceType);
        EXPECT_EQ(loaded[i].NickName, edited[i].NickName);
        EXPECT_EQ(loaded[i].GetUuidString(), edited[i].GetUuidString());
        EXPECT_EQ(loaded[i].Rect.Counts, edited[i].Rect.Counts);
        EXPECT_EQ(loaded[i].Udp.Address, edited[i].Udp.Address);
        EXPECT_EQ(loaded[i].Serial.PortName, edited[i].Serial.PortName);
    }
    ResetDeviceFileStates();
}
