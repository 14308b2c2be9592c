/*
 * Checks the content that the menus look up by name: the screen templates, the localized texts and
 * the item icons. Each test fills one registry or database, then walks the keys the menus need and
 * reports a missing one by its key, so a single run names the gaps it finds instead of stopping at
 * the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/menus/MenuTemplates.h"
#include "app/menus/RewardAssets.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "support/EngineFixture.h"

namespace {

using MenuContentTest = EngineFixture;

TEST_F(MenuContentTest, EveryMenuScreenIsRegisteredUnderItsElementsKey) {
    app::menus::RegisterMenuTemplates();
    for (const char* key : {"Flow/RewardElement", "Flow/GameTutorialElement",
                            "Flow/PopupUnlockFeatureElement", "Flow/PopupSuggestElement"})
        EXPECT_TRUE(engine::Addressables::Catalog().Contains(key)) << key;
}

TEST_F(MenuContentTest, EveryLocaleHasTheMenuTexts) {
    engine::LocalizationDatabase database;
    // An empty database would let the loop below pass without checking anything, so a failed load
    // ends the test here.
    ASSERT_TRUE(
        platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    for (const engine::Locale* locale : database.Locales())
        for (const char* entry : {"get_nitro", "get_shield", "free", "no_thanks", "tap_to_continue",
                                  "tap_to_claim", "reward_title", "comeback_reward", "feature_unlocked"})
            EXPECT_TRUE(database.FindString(locale->code, "KestrunString", entry))
                << locale->code << " " << entry;
}

TEST_F(MenuContentTest, EveryItemTheRewardScreenShowsHasAnIcon) {
    ASSERT_TRUE(platform::SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites"));
    core::ItemManagerSO* items = app::menus::RewardAssets::Items();
    // The walk ends at the first value without a name, so item types must be numbered from zero
    // without a gap; types after a gap would go unchecked.
    for (int32_t type = 0; !core::kItemTypeNames.NameOf(static_cast<core::ItemType>(type)).empty(); ++type) {
        const auto item = static_cast<core::ItemType>(type);
        if (item == core::ItemType::BattlePass || item == core::ItemType::UnlockVipCar)
            continue;  // never shown
        EXPECT_NE(items->GetSprite(item), nullptr) << core::kItemTypeNames.NameOf(item);
    }
    // Loaders are static state that would outlast this test. A missing icon above does not return
    // early, so this line is still reached.
    engine::Resources::ClearLoaders();
}

}  // namespace
