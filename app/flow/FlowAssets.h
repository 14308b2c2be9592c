#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Travion {
class TravionManager;
}

namespace app::flow {

// The manager scene's name and catalogue key.
inline constexpr const char* kManagerScene = "TravionManagerScene";

// Registers the game's element classes, the manager scene (runtime, containers, loading controller with
// its screens, UI camera, event system) and the manager asset, read from content/flow/TravionManager.json,
// with the keyed asset catalogue. The game's own objects of the manager scene are added by managerObjects.
void RegisterFlowAssets(std::function<void()> managerObjects = {});
// Builds the manager asset from its JSON text; a member of the wrong type and an element without a known
// class are logged and skipped.
std::unique_ptr<Travion::TravionManager> ParseTravionManager(const std::string& json);

}  // namespace app::flow
