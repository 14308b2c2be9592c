/*
 * Keeps the quality settings in one shared Values object, which each accessor reaches through Get.
 * The setters force values into range before storing them, so the getters return them as they are.
 * The quality level is independent: changing it leaves the other settings untouched.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"

namespace engine {

namespace {
struct Values {
    int32_t vSyncCount = 1;         // blanks per frame
    int32_t antiAliasing = 0;       // MSAA samples
    float shadowDistance = 150.0f;  // shadow reach
    int32_t level = 2;              // index into names()
};

Values& Get() {
    return engine::ResettableState<Values>();
}
}  // namespace

int32_t QualitySettings::vSyncCount() {
    return Get().vSyncCount;
}
void QualitySettings::SetVSyncCount(int32_t count) {
    Get().vSyncCount = std::clamp(count, 0, 4);
}
int32_t QualitySettings::antiAliasing() {
    return Get().antiAliasing;
}
void QualitySettings::SetAntiAliasing(int32_t samples) {
    // Tested from the highest down, so 6 gives 4, and 1 or a negative count gives 0.
    Get().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}
float QualitySettings::shadowDistance() {
    return Get().shadowDistance;
}
void QualitySettings::SetShadowDistance(float distance) {
    Get().shadowDistance = std::max(distance, 0.0f);
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High", "Ultra"};
    return levels;
}

int32_t QualitySettings::GetQualityLevel() {
    return Get().level;
}
void QualitySettings::SetQualityLevel(int32_t level) {
    // With four names the last index is 3, so a level of 7 becomes 3 and -1 becomes 0.
    Get().level = std::clamp(level, 0, static_cast<int32_t>(names().size()) - 1);
}

}  // namespace engine
