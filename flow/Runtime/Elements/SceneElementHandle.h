#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "flow/Runtime/Elements/ElementReleaseMode.h"

namespace Travion {

// Stands for a loaded scene: the scene element is shown and hidden through this object.
class SceneElementHandle : public engine::Component {
public:
    // One root object of the scene with its own active flag when recorded.
    struct ActiveData {
        engine::Ref<engine::GameObject> o;  // the root object
        bool isActive = false;              // its active flag when recorded
    };

    // A new root object in the scene carrying a handle with that mode.
    static SceneElementHandle* Create(ElementReleaseMode mode, engine::Scene scene);

    ElementReleaseMode releaseMode() const { return m_ReleaseMode; }
    // Records every root object of the own scene but the handle's, once.
    void GetRootObjectsIfNeed();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ActiveData> m_ActiveData;  // the recorded roots
    bool m_Recorded = false;               // the record was taken
    ElementReleaseMode m_ReleaseMode = ElementReleaseMode::RELEASE_ON_CLOSE;
};

}  // namespace Travion
