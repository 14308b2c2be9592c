/*
 * Clones a debug panel from a resource prefab and fills it with one row per ad unit. The wiring
 * happens in Start: it hooks up the buttons, then asks the interstitial and reward providers,
 * where registered, for their units, and AddRows turns each list into row objects under its own
 * container. The two show buttons go through the general ad service, so they do not pick a
 * particular unit from the rows.
 */
#include "ads/Max/Debugger/PanelAdMaxDebugger.h"

#include "ads/Core/Ads/IAdService.h"
#include "ads/Max/Debugger/AdUnitVisualizer.h"
#include "ads/Max/Debugger/IDebuggerInterstitialProvider.h"
#include "ads/Max/Debugger/IDebuggerRewardProvider.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Morvik::Advertisement::Max {

PanelAdMaxDebugger* PanelAdMaxDebugger::Show() {
    const auto* asset = engine::Resources::Load<engine::PrefabAsset>(kResourceName);
    // Covers both a missing resource and an asset that holds no prefab, so Instantiate below has a
    // template to clone.
    if (!asset || !asset->prefab) {
        engine::Debug::LogError("PanelAdMaxDebugger template not found in the resources");
        return nullptr;
    }
    engine::GameObject* panel = engine::Instantiate(asset->prefab);
    return panel ? panel->GetComponent<PanelAdMaxDebugger>() : nullptr;
}

void PanelAdMaxDebugger::Start() {
    if (btnClose) btnClose->onClick.Add(this, &PanelAdMaxDebugger::Close);
    if (btnShowInterstitial) btnShowInterstitial->onClick.Add(&PanelAdMaxDebugger::ShowInterstitial);
    if (btnShowRewarded) btnShowRewarded->onClick.Add(&PanelAdMaxDebugger::ShowRewarded);
    // The units are read once here, so one that appears later gets no row until the panel is
    // opened again.
    if (IDebuggerInterstitialProvider::Exist())
        AddRows(IDebuggerInterstitialProvider::Global()->InterstitialIds(), interstitialContainer.Get());
    if (IDebuggerRewardProvider::Exist())
        AddRows(IDebuggerRewardProvider::Global()->RewardIds(), rewardedContainer.Get());
}

void PanelAdMaxDebugger::AddRows(const std::vector<AdUnit*>& units, engine::Transform* container) {
    if (!rowTemplate || !container) return;
    for (AdUnit* unit : units) {
        engine::GameObject* row = engine::Instantiate(rowTemplate, container);
        // Moving each new row to the end keeps the rows in the order of the list.
        row->transform()->SetAsLastSibling();
        if (auto* visualizer = row->GetComponent<AdUnitVisualizer>()) visualizer->SetAdUnit(unit);
    }
}

void PanelAdMaxDebugger::Close() {
    // Destroys the whole panel object, not just this component; the next Show clones a new one.
    engine::Object::Destroy(gameObject());
}

void PanelAdMaxDebugger::ShowInterstitial() {
    if (IAdService::Exist())
        IAdService::Global()->ShowInterstitial("visualier",
                                               [] { engine::Debug::Log("Interstitial closed"); });
}

void PanelAdMaxDebugger::ShowRewarded() {
    if (IAdService::Exist())
        IAdService::Global()->ShowRewardedVideo("visualier", [] { engine::Debug::Log("Rewarded"); });
}

}  // namespace Morvik::Advertisement::Max
