#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "flow/Runtime/Elements/AssetReferenceElement.h"
#include "flow/Runtime/Elements/ElementReleaseMode.h"
#include "flow/Runtime/Internal/ElementType.h"

namespace Travion {

// The asset of one screen, popup or scene: its keyed asset, how a release treats it, and its live
// instance while it exists. Each element class has one asset in the manager's collection.
class TravionElement : public engine::DataAsset {
public:
    engine::Ref<engine::GameObject> runtimeInstance;  // the instance, or the scene's handle object
    const ElementType* elementType = nullptr;         // the asset's own class, recorded when enabled
    bool includeInBuild = true;                       // false: every add of the class fails
    bool canReActive = true;                          // an add while shown re-activates it
    AssetReferenceElement reference;                  // the keyed asset
    ElementReleaseMode releaseMode = ElementReleaseMode::RELEASE_ON_CLOSE;

    void OnEnable() override;
    // "Namespace.Name" of the element class.
    std::string GetInfo() const;
};

}  // namespace Travion
