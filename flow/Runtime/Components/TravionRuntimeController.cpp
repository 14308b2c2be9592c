/*
 * Drives queued commands from the frame loop. Awake claims the single instance and starts loading
 * the manager asset; until that succeeds Update returns at once, while commands can already be
 * queued in state kept outside the component. After that each Update takes one step of command
 * handling, and the back key is read in idle frames alone. Banner changes are merely flagged when
 * they happen and raised in LateUpdate.
 */
#include "flow/Runtime/Components/TravionRuntimeController.h"

#include <fmt/format.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/input/Input.h"
#include "flow/Runtime/Components/FlowBannerController.h"
#include "flow/Runtime/Components/UIElementsRuntimeManager.h"
#include "flow/Runtime/Internal/ErrorHandle.h"
#include "flow/Runtime/Internal/PackagePath.h"
#include "flow/Runtime/Loading/LoadingController.h"

namespace Travion {
namespace {

// Process-wide state: it exists before the runtime component, so commands can be built early.
struct RuntimeState {
    std::deque<std::shared_ptr<Command>> commands;   // the single queue
    engine::Ref<TravionRuntimeController> instance;  // the one runtime component
    bool isLock = false;                             // no further command starts
    bool disableKeyBack = false;                     // the back key is ignored
    engine::Event<float> onBannerUpdate;             // banner subscribers
    bool updateBanner = false;                       // a banner change waits to be announced
};

RuntimeState& State() {
    return engine::ResettableState<RuntimeState>();
}

}  // namespace

void TravionRuntimeController::AddCommand(std::shared_ptr<Command> command) {
    // Null commands are dropped here, so CommandHandle can use the front entry without a check.
    if (command) State().commands.push_back(std::move(command));
}

ElementCollection* TravionRuntimeController::GetElements() {
    TravionManager* manager = Manager();
    return manager ? &manager->elementCollection : nullptr;
}

TravionManager* TravionRuntimeController::Manager() {
    TravionRuntimeController* runtime = instance();
    return runtime ? runtime->m_Manager.Get() : nullptr;
}

engine::Transform* TravionRuntimeController::TemplateElementContainer(bool isUI) {
    TravionRuntimeController* runtime = instance();
    if (!runtime) return nullptr;
    return isUI ? runtime->uiElementContainer.Get() : runtime->elementContainer.Get();
}

void TravionRuntimeController::SetLock(bool isLock) {
    State().isLock = isLock;
}
void TravionRuntimeController::SetDisableKeyBack(bool disable) {
    State().disableKeyBack = disable;
}
bool TravionRuntimeController::isLock() {
    return State().isLock;
}
bool TravionRuntimeController::disableKeyBack() {
    return State().disableKeyBack;
}

const std::deque<std::shared_ptr<Command>>& TravionRuntimeController::GetInfo(
    std::shared_ptr<Command>& current) {
    TravionRuntimeController* runtime = instance();
    // A null current means either that no runtime exists or that nothing is running. The returned
    // reference is the live queue, which no longer holds the running command.
    current = runtime ? runtime->m_Current : nullptr;
    return State().commands;
}

TravionRuntimeController* TravionRuntimeController::instance() {
    return State().instance.Get();
}

engine::Event<float>& TravionRuntimeController::onBannerUpdate() {
    return State().onBannerUpdate;
}

void TravionRuntimeController::SetUpdateBanner() {
    State().updateBanner = true;
}

void TravionRuntimeController::Awake() {
    // A second component destroys its object and leaves m_IsRegistered false, so its OnDestroy
    // returns early.
    if (instance()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    State().instance = this;
    m_IsRegistered = true;
    engine::Object::DontDestroyOnLoad(gameObject());
    LoadManager(3);
}

void TravionRuntimeController::LoadManager(int tries) {
    if (tries <= 0) return;
    const std::string key = PackagePath::ManagerPath(PackagePath::PathType::AssetsPath);
    auto load = engine::Addressables::LoadAssetAsync<TravionManager>(key);
    // The callback holds a Ref instead of the bare pointer, since the component may be destroyed
    // before the load ends; it then returns without touching it.
    load.Completed([self = engine::Ref<TravionRuntimeController>(this), tries,
                    key](const engine::AsyncOperationHandle<TravionManager*>& handle) {
        TravionRuntimeController* runtime = self.Get();
        if (!runtime) return;
        if (handle.Status() == engine::AsyncOperationStatus::Succeeded && handle.Result()) {
            runtime->m_Manager = handle.Result();
            if (LoadingController::instance())
                LoadingController::SetUpShieldSortingOrder(runtime->m_Manager->loadingShieldSortingOrder);
            runtime->m_IsActive = true;
            return;
        }
        ErrorHandle::LogError(fmt::format("[{0}] Load Travion Manager fail at path {1}", tries, key));
        if (handle.IsValid()) engine::Addressables::Release(handle);
        // Starting from 3, failed loads are retried after one second with 2 and then 1 left. At 0
        // LoadManager returns at once, m_IsActive stays false and the commands remain queued.
        runtime->StartCoroutine(runtime->IELoadManager(tries - 1));
    });
}

engine::Routine TravionRuntimeController::IELoadManager(int tries) {
    co_await engine::WaitForSeconds(1.0f);
    LoadManager(tries);
}

void TravionRuntimeController::Update() {
    if (!m_IsActive) return;
    if (!CommandHandle()) {
        LoadingController::EnableTransparent();
        return;
    }
    LoadingController::DisableTransparent();
    KeyBackHandle();
}

bool TravionRuntimeController::CommandHandle() {
    if (m_Current) {
        m_Current->Update();
        if (!m_Current->isRelease()) return false;
        const std::shared_ptr<Command> retiring = m_Current;
        retiring->OnRelease();
        // Cleared after OnRelease, so code called from there still gets this command as the
        // current one from GetInfo.
        m_Current.reset();
    }
    RuntimeState& state = State();
    // The lock is tested here and not above, so it holds back the next command but lets a running
    // one finish. Without a lock, the frame that retires one command also calls PreUpdate on the
    // next, whose first Update follows a frame later.
    if (state.isLock || state.commands.empty()) return true;
    m_Current = state.commands.front();
    state.commands.pop_front();
    m_Current->PreUpdate();
    return false;
}

void TravionRuntimeController::KeyBackHandle() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    const RuntimeState& state = State();
    if (state.disableKeyBack || state.isLock || LoadingController::IsShow()) return;
    UIElementsRuntimeManager::OnKeyBack();
}

void TravionRuntimeController::LateUpdate() {
    RuntimeState& state = State();
    if (!state.updateBanner) return;
    // Cleared before raising, so a height change made by a subscriber sets the flag again and is
    // announced in the next LateUpdate. Several changes within one frame give a single call with
    // the latest height.
    state.updateBanner = false;
    const engine::Event<float>& subscribers = state.onBannerUpdate;
    if (!subscribers.Empty())
        subscribers.Raise(static_cast<float>(FlowBannerController::CurrentBannerHeight()));
}

void TravionRuntimeController::OnDestroy() {
    if (!m_IsRegistered) return;
    m_IsActive = false;
    StopAllCoroutines();
}

}  // namespace Travion
