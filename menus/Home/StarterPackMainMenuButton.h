#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace state {
class IStarterPackController;
class StarterPackData;
}  // namespace state

namespace menus {

// The home screen's starter-pack button: shown while a pack is on offer, with a countdown to the pack's
// reset time that starts again for another day each time it runs out.
class StarterPackMainMenuButton : public engine::Component {
public:
    static constexpr double kDaySeconds = 86'400.0;

    state::IStarterPackController* receiveStarterPackData = nullptr;  // the pack's owner
    engine::Ref<engine::Text> activeTime;                              // the countdown

    // Shows or hides the button for the pending pack and restarts its countdown.
    void UpdateGraphic();
    // Opens the starter-pack popup as opened by the player.
    void OnClick();

private:
    void CountDown(const std::shared_ptr<state::StarterPackData>& pack);
};

}  // namespace menus
