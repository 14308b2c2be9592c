/*
 * Schedules a scene's activation for the next frame start and returns an operation that completes
 * once that step has run.
 */
#include "engine/assets/SceneInstance.h"

#include "engine/assets/OperationScheduler.h"

namespace engine {

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const {
    auto activation = std::make_shared<AsyncOperation>();
    // Copies are captured instead of this instance, which may be gone by the time the work runs.
    const Scene scene = m_Scene;
    const LoadSceneMode mode = m_Mode;
    OperationScheduler::Start("Activate " + scene.name(), 1, 0,
                              [scene, mode, activation](OperationState& state) {
                                  // The scene may have been unloaded or activated in the meantime;
                                  // then no event is raised, but the operation still completes.
                                  if (scene.IsValid() && !SceneManager::IsActivated(scene)) {
                                      SceneManager::Activate(scene);
                                      SceneManager::sceneLoaded.Raise(scene, mode);
                                  }
                                  state.Succeed({});
                                  activation->Complete();
                              });
    return activation;
}

}  // namespace engine
