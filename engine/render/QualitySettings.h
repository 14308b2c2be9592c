#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Process-wide quality settings; back to the defaults on engine reset.
class QualitySettings {
public:
    static int32_t vSyncCount();
    // 0 (off) to 4 vertical blanks per frame.
    static void SetVSyncCount(int32_t count);
    static int32_t antiAliasing();
    // 0, 2, 4 or 8 samples; other values read as the nearest lower one.
    static void SetAntiAliasing(int32_t samples);
    static float shadowDistance();
    static void SetShadowDistance(float distance);
    static const std::vector<std::string>& names();
    static int32_t GetQualityLevel();
    // Clamped to the levels in names().
    static void SetQualityLevel(int32_t level);
};

}  // namespace engine
