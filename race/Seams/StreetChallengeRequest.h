#pragma once

#include "engine/core/ResettableState.h"

namespace race {

// Set by the street-racing result screen when the home screen should open the challenge chooser; the
// home screen clears it when it does.
struct StreetChallengeRequest {
    bool forceOpenPopupChallenge = false;
};

inline bool& StreetForceOpenPopupChallenge() {
    return engine::ResettableState<StreetChallengeRequest>().forceOpenPopupChallenge;
}

}  // namespace race
