#pragma once

#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Morvik::Advertisement::Max {

class AdUnit;

// The unit panel of network A: a row per interstitial and rewarded unit of the provider in use, built
// once before its first frame, with buttons to close it and to show either format.
class PanelAdMaxDebugger : public engine::Component {
public:
    static constexpr const char* kResourceName = "PanelAdMaxDebugger";

    // Creates the panel from the resource template; none (and an error) when the template is missing.
    static PanelAdMaxDebugger* Show();

    void Start() override;

    engine::Prefab rowTemplate;                            // builds one row (an AdUnitVisualizer)
    engine::Ref<engine::Transform> interstitialContainer;  // the interstitial rows
    engine::Ref<engine::Transform> rewardedContainer;      // the rewarded rows
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnShowInterstitial;
    engine::Ref<engine::Button> btnShowRewarded;

private:
    void Close();
    static void ShowInterstitial();
    static void ShowRewarded();
    void AddRows(const std::vector<AdUnit*>& units, engine::Transform* container);
};

}  // namespace Morvik::Advertisement::Max
