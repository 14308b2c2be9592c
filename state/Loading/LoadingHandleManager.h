#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "state/DataSystem/GameDataAbstract.h"

namespace Travion {
class ProgressLoading;
class ReferenceActiveHandle;
}  // namespace Travion

namespace state {

// The loading screen's handler: once the loading element is active it sets the frame-rate and physics
// settings, shows the progress bar, runs the loading steps while the race scene loads unactivated, and
// when every step and the scene are done and the minimum real time has passed, marks loading completed
// and activates the race scene. The bar never passes 0.85 while loading and shows 0.9 at activation.
class LoadingHandleManager : public GameDataAbstract {
public:
    static constexpr float kLoadingCap = 0.85f;     // the bar's ceiling while loading
    static constexpr float kActivationMark = 0.9f;  // the bar at activation

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopAllCoroutines(); }

    // The loading element became active.
    void Loading();
    // Starts loading the race scene, unactivated, with the bar as its payload.
    void Initialization() override;
    // The race scene's load progress; 0 before its handle exists.
    float GetProgress() override;

    // ------------------------------------------------------------------ set in the scene
    std::vector<engine::Ref<GameDataAbstract>> importantData;  // the loading steps, in order
    float minLoadingTime = 1.5f;                               // real seconds after the steps began

    // ------------------------------------------------------------------ run time
    engine::Ref<Travion::ProgressLoading> progress;          // the bar screen
    std::shared_ptr<Travion::ReferenceActiveHandle> handle;  // the race scene's activation

private:
    engine::Routine IELoading();
    void SetBar(float target);
};

}  // namespace state
