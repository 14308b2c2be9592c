/*
 * Static calls reach the loading screens through one shared state record. Awake stores the
 * component there and later calls look it up, so before Awake they find no controller. LoadingOn
 * and LoadingOff call the screen's own OnShow or OnHide, and LateUpdate then brings the activity
 * of its game object in line with what the screen reports. The shield switch also lives in the
 * shared state, so it can be set before the controller exists.
 */
#include "flow/Runtime/Loading/LoadingController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/ui/Canvas.h"
#include "flow/Runtime/Internal/ErrorHandle.h"

namespace Travion {
namespace {

struct ControllerState {
    engine::Ref<LoadingController> instance;  // the controller
    bool isInitialization = false;            // the controller has been created
    int totalController = 0;                  // loading screens
    bool transparentEnable = false;           // the shield is on
};

ControllerState& State() {
    return engine::ResettableState<ControllerState>();
}

}  // namespace

LoadingController* LoadingController::instance() {
    return State().instance.Get();
}
bool LoadingController::isInitialization() {
    return State().isInitialization;
}
int LoadingController::totalController() {
    return State().totalController;
}
bool LoadingController::transparentEnable() {
    return State().transparentEnable;
}

void LoadingController::Awake() {
    ControllerState& state = State();
    state.instance = this;
    state.isInitialization = true;
    // This count is a copy of the list size, taken here and again in RegisterControllers. Code
    // that changes the public list directly must refresh it, or Screen goes on judging ids by the
    // old count.
    state.totalController = static_cast<int>(controllers.size());
    m_Transparent = GetComponent<engine::Image>();
    if (engine::Image* shield = m_Transparent.Get()) {
        shield->SetRaycastTarget(true);
        // Applies a shield setting made before this component woke, which SetTransparent could
        // only store.
        shield->SetEnabled(state.transparentEnable);
    }
}

BaseLoadingTypeController* LoadingController::Screen(int i) {
    LoadingController* controller = instance();
    // The second upper bound guards the index when the list has become shorter than the stored
    // count. With 3 screens, ids 0 to 2 pass, while 3 or -1 is logged. An empty slot inside the
    // range gives null without a log.
    if (!controller || i < 0 || i >= State().totalController ||
        static_cast<size_t>(i) >= controller->controllers.size()) {
        ErrorHandle::LogError(fmt::format("Loading controller not exits id {0}", i));
        return nullptr;
    }
    return controller->controllers[static_cast<size_t>(i)].Get();
}

BaseLoadingTypeController* LoadingController::LoadingOn(int i) {
    BaseLoadingTypeController* screen = Screen(i);
    if (screen) screen->OnShow();
    return screen;
}

BaseLoadingTypeController* LoadingController::LoadingOff(int i) {
    BaseLoadingTypeController* screen = Screen(i);
    if (screen) screen->OnHide();
    return screen;
}

bool LoadingController::IsShow() {
    LoadingController* controller = instance();
    if (!controller) return false;
    for (const auto& screen : controller->controllers)
        if (screen && screen->isShow()) return true;
    return false;
}

void LoadingController::EnableTransparent() {
    SetTransparent(true);
}
void LoadingController::DisableTransparent() {
    SetTransparent(false);
}

void LoadingController::SetTransparent(bool enable) {
    ControllerState& state = State();
    // The switch is not counted: one disable undoes two enables.
    if (state.transparentEnable == enable) return;
    state.transparentEnable = enable;
    if (LoadingController* controller = state.instance.Get())
        if (engine::Image* shield = controller->m_Transparent.Get()) shield->SetEnabled(enable);
}

void LoadingController::SetUpShieldSortingOrder(int order) {
    if (LoadingController* controller = instance())
        if (auto* canvas = controller->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(order);
}

void LoadingController::RegisterControllers(bool isAppend,
                                            const std::vector<BaseLoadingTypeController*>& screens) {
    LoadingController* controller = instance();
    if (!controller) return;
    // Clearing only empties the list: the dropped screens get no OnHide here, and LateUpdate no
    // longer touches their objects.
    if (!isAppend) controller->controllers.clear();
    for (BaseLoadingTypeController* screen : screens) controller->controllers.emplace_back(screen);
    State().totalController = static_cast<int>(controller->controllers.size());
}

void LoadingController::LateUpdate() {
    for (const auto& entry : controllers) {
        BaseLoadingTypeController* screen = entry.Get();
        // SetActive runs only on a mismatch. A screen that keeps isShow true while it fades out
        // therefore stays active until the fade ends.
        if (screen && screen->isShow() != screen->isEnable())
            screen->gameObject()->SetActive(screen->isShow());
    }
}

}  // namespace Travion
