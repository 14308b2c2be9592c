/*
 * Applies the entries that match a level and leaves all others untouched, so an effect shown at
 * one level stays on at the next unless an entry there hides it.
 */
#include "race/Vehicle/CarEffectByLevelController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace race {

void CarEffectByLevelController::OnCarLevelChange(int32_t level) {
    Apply(level, true);
}

void CarEffectByLevelController::OnCarLevelChangeIsNull(int32_t level) {
    Apply(level, false);
}

void CarEffectByLevelController::Apply(int32_t level, bool warnMissing) {
    // Three entries are visited as 2, 1, 0, so when two of the same level share an effect, the one
    // earlier in the list wins.
    for (size_t i = data.size(); i-- > 0;) {
        const CarEffectData& entry = data[i];
        if (entry.level != level) continue;
        engine::Transform* effect = entry.transform.Get();
        if (!effect) {
            if (warnMissing)
                engine::Debug::LogWarning("Car effect entry " + std::to_string(i) + " has no transform",
                                          this);
            continue;
        }
        effect->gameObject()->SetActive(entry.active);
        if (entry.active) effect->SetLocalPosition(entry.position);
    }
}

}  // namespace race
