// The model pictures of the device tiles: one entry per family, the picture of a
// state, and what a missing resource leaves.
#include <gtest/gtest.h>

#include "ModelBitmapList.h"

namespace {

class ModelBitmapListTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&s_token, &input, NULL);
    }
    static void TearDownTestSuite() { Gdiplus::GdiplusShutdown(s_token); }
    static ULONG_PTR s_token;
};
ULONG_PTR ModelBitmapListTest::s_token = 0;

TEST_F(ModelBitmapListTest, EveryFamilysPairLoadsFromTheProgramsPictures)
{
    const struct { const char* family; UINT normal, second; } families[] = {
        {"XE/XU9x9", 224, 225}, {"ZYR-QT", 226, 227}, {"ZYR-QV", 228, 229},
        {"ActiveSpeaker", 230, 231}, {"ActiveSpeaker W", 232, 233},
    };
    CModelBitmapList list;
    for (const auto& f : families)
        list.Add(f.family, f.normal, f.second);
    ASSERT_EQ(5u, list.Count());
    for (const auto& f : families) {
        for (int state : {0, 2}) {
            Gdiplus::Bitmap* picture = list.Get(f.family, state);
            ASSERT_NE(nullptr, picture) << f.family << " state " << state;
            EXPECT_EQ(96u, picture->GetWidth());
            EXPECT_EQ(96u, picture->GetHeight());
        }
        EXPECT_NE(list.Get(f.family, 0), list.Get(f.family, 2));
        for (int state : {-1, 1, 3, 4, 5})
            EXPECT_EQ(nullptr, list.Get(f.family, state)) << state;
    }
}

TEST_F(ModelBitmapListTest, OneEntryPerFamilyAndNothingForOthers)
{
    CModelBitmapList list;
    list.Add("ZYR-QT", 226, 227);
    Gdiplus::Bitmap* first = list.Get("ZYR-QT", 0);
    list.Add("ZYR-QT", 224, 225);  // a second device of the family keeps the first pictures
    EXPECT_EQ(1u, list.Count());
    EXPECT_EQ(first, list.Get("ZYR-QT", 0));
    EXPECT_EQ(nullptr, list.Get("ZYR-Q", 0));   // compared exactly
    EXPECT_EQ(nullptr, list.Get("zyr-qt", 0));
    list.Free();
    EXPECT_EQ(0u, list.Count());
    EXPECT_EQ(nullptr, list.Get("ZYR-QT", 0));
}

TEST_F(ModelBitmapListTest, AMissingPictureLeavesThePlainShape)
{
    CModelBitmapList list;
    list.Add("Unknown", 9990, 9991);
    EXPECT_EQ(1u, list.Count());
    EXPECT_EQ(nullptr, list.Get("Unknown", 0));
    EXPECT_EQ(nullptr, list.Get("Unknown", 2));
}

}  // namespace
