#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

int32_t QualitySettings::s_VSyncCount = 1;
int32_t QualitySettings::s_AntiAliasing = 0;
float QualitySettings::s_ShadowDistance = 150.0f;
int32_t QualitySettings::s_Level = 2;

void QualitySettings::SetVSyncCount(int32_t count) { s_VSyncCount = std::clamp(count, 0, 4); }

void QualitySettings::SetAntiAliasing(int32_t samples) {
    s_AntiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High"};
    return levels;
}

void QualitySettings::SetQualityLevel(int32_t level) {
    s_Level = std::clamp(level, 0, static_cast<int32_t>(names().size()) - 1);
}

void QualitySettings::Reset() {
    s_VSyncCount = 1;
    s_AntiAliasing = 0;
    s_ShadowDistance = 150.0f;
    s_Level = 2;
}

}  // namespace engine
