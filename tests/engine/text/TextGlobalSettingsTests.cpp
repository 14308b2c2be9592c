/*
 * Follows one text through the order in which it finds its font and sprites: its own if set, then
 * the installed global settings, then the engine's default font and no sprites. The steps build on
 * each other, and the engine is reset last.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/text/TextGlobalSettings.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using TextGlobalSettingsTest = EngineFixture;

TEST_F(TextGlobalSettingsTest, TextsWithoutTheirOwnFontOrSpritesUseTheInstalledSettings) {
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    const std::shared_ptr<engine::Font> engineDefault = text->font();
    EXPECT_EQ(text->spriteAsset(), nullptr);

    auto* settings = engine::AssetDatabase::Create<engine::TextGlobalSettings>("TextSettings");
    // The file need not exist, since loading still yields a distinct font object to compare.
    settings->defaultFont = engine::Font::Load("no-such-font.ttf");
    settings->defaultSpriteAsset = engine::AssetDatabase::Create<engine::SpriteAsset>("Icons");
    engine::TextGlobalSettings::SetGlobal(settings);
    EXPECT_EQ(text->font(), settings->defaultFont);
    EXPECT_EQ(text->spriteAsset(), settings->defaultSpriteAsset.Get());

    const auto own = engine::Font::Load("another-missing-font.ttf");
    auto* ownSprites = engine::AssetDatabase::Create<engine::SpriteAsset>("Flags");
    text->SetFont(own);
    text->SetSpriteAsset(ownSprites);
    EXPECT_EQ(text->font(), own);
    EXPECT_EQ(text->spriteAsset(), ownSprites);

    // Resetting must drop the global settings. The default font is held by a shared pointer, so it
    // is still usable afterwards.
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_EQ(engine::TextGlobalSettings::Global(), nullptr);
    EXPECT_NE(engineDefault, nullptr);
}

}  // namespace
