/*
 * Tests how MorvikSetting finds its one asset: through a registered resource loader or as an asset
 * created directly. A found asset is kept between calls, while a failed search is repeated at the
 * next call.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "services/Core/MorvikSetting.h"
#include "services/support/ServicesFixture.h"

using engine::LogType;
using Morvik::MorvikSetting;

namespace {

using ScriptableSettingTest = ServicesFixture;

TEST_F(ScriptableSettingTest, APresentAssetIsLoadedOnceAndKept) {
    int loads = 0;
    engine::Resources::RegisterLoader("MorvikSetting", [&loads] {
        ++loads;
        return std::make_unique<MorvikSetting>();
    });
    EXPECT_TRUE(MorvikSetting::IsExist());
    MorvikSetting* first = MorvikSetting::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MorvikSetting::Instance(), first);
    // Three calls, IsExist and two of Instance, share a single load.
    EXPECT_EQ(loads, 1);
}

TEST_F(ScriptableSettingTest, AMissingAssetIsReportedAtEveryCallUntilItAppears) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(MorvikSetting::IsExist());
    EXPECT_EQ(MorvikSetting::Instance(), nullptr);
    EXPECT_EQ(MorvikSetting::Instance(), nullptr);
    // One message for each Instance() call; IsExist adds none.
    EXPECT_EQ(log->Count(LogType::Log), 2u);
    EXPECT_TRUE(log->Contains(LogType::Log, "Failed to get instance of MorvikSetting"));

    auto* added = engine::AssetDatabase::Create<MorvikSetting>("MorvikSetting");
    EXPECT_EQ(MorvikSetting::Instance(), added);
    EXPECT_EQ(log->Count(LogType::Log), 2u);
}

TEST_F(ScriptableSettingTest, AnUnloadedAssetIsLoadedAgain) {
    engine::Resources::RegisterLoader("MorvikSetting", [] { return std::make_unique<MorvikSetting>(); });
    MorvikSetting* first = MorvikSetting::Instance();
    ASSERT_NE(first, nullptr);
    // Drops the loaded asset, so a pointer kept from before must not be returned again.
    engine::AssetDatabase::Clear();
    MorvikSetting* second = MorvikSetting::Instance();
    ASSERT_NE(second, nullptr);
    // Counts assets instead of comparing pointers, since the new one may get the old one's
    // address.
    EXPECT_EQ(engine::AssetDatabase::FindAll<MorvikSetting>().size(), 1u);
}

}  // namespace
