#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "menus/Home/HomeSubUI.h"

namespace menus {

// Refreshes the home screen's sub-views when it is shown or on top again. A process-wide mask names
// the kinds of sub-view to leave alone until it is reset.
class MainMenuUIUpdate : public engine::Component {
public:
    // The mask of HomeUpdate bits whose sub-views are skipped; 0 at start.
    static int32_t m_HomeUpdateValue();
    // Mask 0: every sub-view refreshes again.
    static void ResetUpdate();
    // Clears the bits of type that the mask holds.
    static void RenewUpdate(HomeUpdate type);
    // Fills the flow's seam, so the home element's content reset clears the mask.
    static void InstallResetHook();
    static void UninstallResetHook();

    void OnActive();
    void OnShow() { UIUpdate(); }
    void OnRefocus() { UIUpdate(); }

    std::vector<engine::Ref<HomeSubUI>> UIInStep;  // refreshed from the last to the first

private:
    void UIUpdate();
};

}  // namespace menus
