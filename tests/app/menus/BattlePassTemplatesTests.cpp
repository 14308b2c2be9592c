/*
 * Checks what the battle pass screens need from the rest of the game: their keys in the
 * addressables catalogue, one pass button among the views the home screen updates, their texts in
 * every locale and their sprites in the atlas. The first test works on the templates built in
 * code, the second on the content folders.
 */
#include <gtest/gtest.h>

#include "app/menus/BattlePassTemplates.h"
#include "app/menus/MainMenuTemplate.h"
#include "app/menus/MenuTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationDatabase.h"
#include "engine/ui/SpriteAtlas.h"
#include "menus/BattlePass/UIHomeBattlePass.h"
#include "menus/Home/MainMenuUIUpdate.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "support/EngineFixture.h"

namespace {

using app::menus::BattlePassTemplates;
using BattlePassTemplatesTest = EngineFixture;

TEST_F(BattlePassTemplatesTest, BothScreensAreRegisteredAndTheHomeScreenRefreshesItsPassButton) {
    app::menus::RegisterMenuTemplates();
    EXPECT_TRUE(engine::Addressables::Catalog().Contains(BattlePassTemplates::kPopupKey));
    EXPECT_TRUE(engine::Addressables::Catalog().Contains(BattlePassTemplates::kOfferKey));
    engine::GameObject* home = engine::Instantiate(app::menus::MainMenuTemplate::Build());
    auto* update = home->GetComponent<menus::MainMenuUIUpdate>();
    ASSERT_NE(update, nullptr);
    int passButtons = 0;
    // UIInStep holds views of several kinds through their base class, so the cast picks out the
    // pass button. Exactly one is expected: with none the button would not refresh, with two it
    // would be listed twice.
    for (const engine::Ref<menus::HomeSubUI>& view : update->UIInStep)
        passButtons += dynamic_cast<menus::UIHomeBattlePass*>(view.Get()) ? 1 : 0;
    EXPECT_EQ(passButtons, 1);
}

TEST_F(BattlePassTemplatesTest, EveryLocaleHasThePassTextsAndTheAtlasItsSprites) {
    engine::LocalizationDatabase database;
    ASSERT_TRUE(
        platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    for (const engine::Locale* locale : database.Locales())
        for (const char* entry :
             {"season_level_reach", "tap_to_claim", "tap_to_continue", "battle_pass", "free",
              "battle_pass_vip", "battle_pass_unlock_vip", "battle_pass_skip", "battle_pass_vip_text"})
            EXPECT_TRUE(database.FindString(locale->code, "KestrunString", entry))
                << locale->code << " " << entry;

    // Registering the folder comes before the load, because it is what makes the atlas available
    // to Resources by name.
    ASSERT_TRUE(platform::SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites"));
    const auto* atlas = engine::Resources::Load<engine::SpriteAtlas>(BattlePassTemplates::kAtlas);
    ASSERT_NE(atlas, nullptr);
    for (const char* sprite : {"claimed", "unclaimedFree", "unclaimedVip", "homeActive", "homeLock"})
        EXPECT_NE(atlas->GetSprite(sprite), nullptr) << sprite;
    // The loaders registered from the sprite folder are static, and this test uses the plain
    // EngineFixture, so they are removed here by hand.
    engine::Resources::ClearLoaders();
}

}  // namespace
