#include "app/Scenes.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

namespace app {
namespace {

// Reports that the first scene came up.
class StartupProbe final : public engine::Component {
public:
    void Start() override { engine::Debug::Log("Game started"); }
};

}  // namespace

void RegisterScenes() {
    engine::SceneManager::RegisterScene(FirstSceneName(), [](engine::Scene) {
        engine::GameObject::Create("Startup")->AddComponent<StartupProbe>();
    });
}

const char* FirstSceneName() { return "Startup"; }

}  // namespace app
