#pragma once

#include <any>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Reward/RewardManager.h"
#include "menus/support/RewardPopupFixture.h"
#include "platform/store/FakeStorePurchases.h"
#include "state/Economic/RewardSendData.h"
#include "state/Economic/StoreConfigDatabase.h"

// The reward popups' running flow with the shipped store products behind the hub, the store's prices
// set, and every reward screen's payload recorded.
class StorePopupFixture : public RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        products = engine::AssetDatabase::Create<state::StoreConfigDatabase>("StoreConfigDatabase");
        ASSERT_TRUE(products->ReadFile(state::StoreConfigDatabase::DefaultFile()));
        hub->storeConfig = products;
        for (const auto& [product, price] :
             {std::pair{"cash_pack_1", "$0.99"}, std::pair{"remove_ads", "$2.99"},
              std::pair{"unlock_all_cars", "$9.99"}, std::pair{"starter_pack_1", "$1.99"}})
            fakes.store->SetPrice(product, price);
        Travion::FlowObservable::Event<Travion::RewardElement>()->OnActiveWithData.Add(
            [this](const std::any& data) {
                if (const auto* sent = std::any_cast<state::RewardSendData>(&data))
                    rewardScreens.push_back(*sent);
            });
    }

    // Opens the element's popup with the payload; its component once it is up.
    template <class Element, class Popup>
    Popup* OpenWith(std::any data) {
        Travion::GameCommand::Add<Element>().ActiveData(std::move(data)).Build();
        Run(1.0);
        engine::GameObject* screen = ScreenOf<Element>();
        return screen ? screen->GetComponent<Popup>() : nullptr;
    }
    // Taps the reward screen on top away and lets the screen below take focus again.
    void ClaimReward() {
        engine::GameObject* screen = ScreenOf<Travion::RewardElement>();
        ASSERT_NE(screen, nullptr);
        screen->GetComponent<menus::RewardManager>()->ClaimReward();
        Run(3.0);
        ASSERT_EQ(ScreenOf<Travion::RewardElement>(), nullptr);
    }

    state::StoreConfigDatabase* products = nullptr;
    std::vector<state::RewardSendData> rewardScreens;  // every reward screen opened, in order
};
