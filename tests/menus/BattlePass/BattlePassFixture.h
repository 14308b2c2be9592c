/*
 * Prepares a small battle pass on top of the reward popup setup and gives tests short ways to open
 * the popup, click its buttons and read the outcome. A test usually sets the season with
 * NewSeason, opens the popup with OpenPass, then changes data or claims and compares wallet, marks
 * and events. Helpers that read rows or backgrounds go through the popup pointer, so OpenPass must
 * have succeeded first.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/UISelectable/UIButton.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupBattlePassElement.h"
#include "menus/BattlePass/ItemBattlePass.h"
#include "menus/BattlePass/ItemBattlePassConfig.h"
#include "menus/BattlePass/PopupBattlePassManager.h"
#include "menus/support/RewardPopupFixture.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "state/BattlePass/BattlePassData.h"
#include "state/BattlePass/ItemBattlePass.h"
#include "state/Finance/FinanceType.h"

// The reward popups' catalogue with a pass car in it and a four-level pass whose rewards are of every
// kind: currencies, the pass car, a colour, the wheel and a type the pass does not grant.
class BattlePassFixture : public RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        ASSERT_TRUE(platform::SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites"));
        passCar = Body("car_pass_1", VehicleUnlockType::SS_PASS_1, 0);
        bodies->_database.push_back(passCar);
        using core::ItemType;
        // Each entry holds the free type and amount, then the VIP type and amount. Row 0 therefore
        // gives 100 cash free and 2 nitro for VIP.
        pass->battlePassItems = {{ItemType::Cash, 100, ItemType::Nitro, 2, 1},
                                 {ItemType::Shield, 1, ItemType::BattlePassP1, 1, 1},
                                 {ItemType::color_2, 1, ItemType::wheel_1, 1, 1},
                                 {ItemType::RemoveAds, 1, ItemType::Cash, 300, 1}};
        NewSeason();
    }
    void TearDown() override {
        // Loaders are cleared before the base teardown, mirroring the setup order.
        engine::Resources::ClearLoaders();
        RewardPopupFixture::TearDown();
    }

    // A new season at level `level` with or without the VIP pass; the season ends in a day.
    void NewSeason(int32_t level = 0, bool vip = false) {
        // The reset comes first because tests rely on it to clear earlier claims, and the values
        // below must survive it. An open popup is not redrawn here; call UpdateUI afterwards.
        pass->ResetBattlePass();
        Season().timeEndBattlePass = Stamp(core::Clock::UtcNow().AddDays(1));
        // The level counts the rows reached: at level 1, row 0 can be claimed and row 1 is the
        // current one.
        Progress().level_batlepass = level;
        Season().buy_battlepass = vip;
    }
    state::BattlePassData& Season() const { return *gamePlay->Data()->BattlePassData(); }
    Scripts::Data::ItemBattlePass& Progress() const { return *Season().batlePass; }

    menus::PopupBattlePassManager* OpenPass() {
        Travion::GameCommand::Add<Travion::PopupBattlePassElement>().Build();
        Frames(3);
        engine::GameObject* screen = ScreenOf<Travion::PopupBattlePassElement>();
        // Null when the screen did not open, so callers assert on the result.
        popup = screen ? screen->GetComponent<menus::PopupBattlePassManager>() : nullptr;
        return popup;
    }
    Scripts::BattlePass::ItemBattlePass& Row(int32_t i) const {
        return *popup->m_Content.at(static_cast<size_t>(i)).Get();
    }
    static void Click(const engine::Ref<engine::GameObject>& button) {
        // Raises the click event directly, without checking that the button is visible or
        // interactable.
        button->GetComponent<core::UIButton>()->onClick().Raise();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        // An empty reference counts as hidden. Only the object's own flag is read, so a hidden
        // parent goes unnoticed.
        return object && object->activeSelf();
    }
    int32_t Amount(state::FinanceType type) const {
        return finance->GetFinanceElement(type)->Value().Value();
    }
    // The "battle_pass" events with this parameter text.
    size_t PassEvents(const std::string& parameter) const {
        size_t count = 0;
        for (const Event& event : EventsNamed("battle_pass"))
            for (const std::string& text : event) count += text == parameter ? 1 : 0;
        return count;
    }
    // Index 0 is the claimed look, 1 the unclaimed free side and 2 the unclaimed VIP side.
    engine::Sprite* Background(int index) const { return popup->m_GraphicConfig->m_Background[index]; }

    state::VehicleBodyDataSO* passCar = nullptr;
    menus::PopupBattlePassManager* popup = nullptr;
};
