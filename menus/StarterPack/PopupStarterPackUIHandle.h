#pragma once

#include <any>
#include <memory>

#include "engine/core/Object.h"
#include "flow/Runtime/Components/TravionUICanvas.h"

namespace engine {
class DataAsset;
class GameObject;
class Text;
}  // namespace engine

namespace state {
class IStarterPackController;
class StarterPackData;
}  // namespace state

namespace menus {

class StarterPackOffer;

// The starter-pack popup, opened with whether the player opened it: the pack's two offers, a countdown to
// the pack's reset time that closes the popup at zero, and the remove-ads extras while ads are on. The
// first opening starts the pack.
class PopupStarterPackUIHandle : public Travion::TravionUICanvas {
public:
    static bool IsUserClickStarterPack();
    static void SetIsUserClickStarterPack(bool value);

    void Awake() override;
    void OnActiveWithData(const std::any& data) override;

    engine::DataAsset* packControllerSO = nullptr;  // the game-info asset, the pack's owner
    engine::Ref<engine::Text> countdownText;          // time left before the popup closes
    engine::Ref<StarterPackOffer> offer1;             // the pack's first offer
    engine::Ref<StarterPackOffer> offer2;             // its second offer
    engine::Ref<engine::GameObject> removeAdsOffer1;  // tells that the first offer removes ads too
    engine::Ref<engine::GameObject> removeAdsOffer2;  // the same for the second
    engine::Ref<engine::GameObject> removeAdsText;    // tells that the ads go with the pack

    state::IStarterPackController* packController = nullptr;  // packControllerSO as the pack's owner

private:
    void SetUpCountdownText(const state::StarterPackData& pack);
};

}  // namespace menus
