/*
 * Keeps the skip mask outside the component, so the static calls, the installed hook and every
 * MainMenuUIUpdate share it; activation and the hook's reset zero it, and UIUpdate only reads it.
 */
#include "menus/Home/MainMenuUIUpdate.h"

#include "engine/core/ResettableState.h"
#include "flow/Seams/MainMenuUIUpdateHook.h"

namespace menus {
namespace {

struct HomeUpdateMask {
    int32_t value = 0;  // HomeUpdate bits skipped
};

int32_t& Mask() { return engine::ResettableState<HomeUpdateMask>().value; }

class ResetHook final : public Travion::IMainMenuUIUpdate {
public:
    void ResetUpdate() override { MainMenuUIUpdate::ResetUpdate(); }
};

ResetHook& Hook() {
    // A single instance, so install and uninstall pass the same address.
    static ResetHook hook;
    return hook;
}

}  // namespace

int32_t MainMenuUIUpdate::m_HomeUpdateValue() { return Mask(); }

void MainMenuUIUpdate::ResetUpdate() { Mask() = 0; }

void MainMenuUIUpdate::RenewUpdate(HomeUpdate type) {
    const auto bits = static_cast<int32_t>(type);
    if (Mask() & bits) Mask() ^= bits;
}

void MainMenuUIUpdate::InstallResetHook() { Travion::MainMenuUIUpdateHook::Install(&Hook()); }

void MainMenuUIUpdate::UninstallResetHook() { Travion::MainMenuUIUpdateHook::Uninstall(&Hook()); }

void MainMenuUIUpdate::OnActive() { ResetUpdate(); }

void MainMenuUIUpdate::UIUpdate() {
    // Read once: a mask change made during a PreUpdate counts from the next pass.
    const int32_t mask = Mask();
    // Copy: a refresh may change the list.
    const std::vector<engine::Ref<HomeSubUI>> steps = UIInStep;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        HomeSubUI* view = it->Get();
        // One shared bit is enough to skip: mask 6 skips type 2 but refreshes type 1; type 0
        // always refreshes.
        if (view && (static_cast<int32_t>(view->UpdateType) & mask) == 0) view->PreUpdate();
    }
}

}  // namespace menus
