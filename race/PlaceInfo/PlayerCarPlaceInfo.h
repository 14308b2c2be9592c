#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "race/PlaceInfo/CarInfoLocalize.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace race {

// The player's own tag: the saved name (or the localised default) before the race, shrinking away
// when it starts.
class PlayerCarPlaceInfo : public CarInfoLocalize {
public:
    static constexpr float kHideDuration = 0.25f;

    // The settings popup raises it with the new name; the enabled tag listens.
    static engine::Event<const std::string&>& updateName();

    void OnEnable() override;
    void OnDisable() override;
    // The base (font), then the saved player name.
    void SetUpLocale() override;

    // Shows the name, or the default name when it is empty.
    void UpdateName(const std::string& name);
    // The wide look of the pre-race view.
    void StartGame();
    // Shrinks the frame and the content to nothing; onCompleted runs when the content's shrink ends.
    void AnimationHide(std::function<void()> onCompleted);

    // ------------------------------------------------------------------ set in the template
    engine::Ref<state::GameInfoDataSO> m_GameInfoData;  // the saved player name
};

}  // namespace race
