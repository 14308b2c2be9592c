#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Process-wide quality settings; reset with the engine.
class QualitySettings {
public:
    static int32_t vSyncCount() { return s_VSyncCount; }
    // 0 (off) to 4 vertical blanks per frame.
    static void SetVSyncCount(int32_t count);
    static int32_t antiAliasing() { return s_AntiAliasing; }
    // 0, 2, 4 or 8 samples; other values read as the nearest lower one.
    static void SetAntiAliasing(int32_t samples);
    static float shadowDistance() { return s_ShadowDistance; }
    static void SetShadowDistance(float distance) { s_ShadowDistance = distance < 0.0f ? 0.0f : distance; }
    static const std::vector<std::string>& names();
    static int32_t GetQualityLevel() { return s_Level; }
    // Clamped to the levels in names().
    static void SetQualityLevel(int32_t level);

private:
    friend class RenderSystem;
    static void Reset();

    static int32_t s_VSyncCount;    // blanks per frame
    static int32_t s_AntiAliasing;  // MSAA samples
    static float s_ShadowDistance;  // shadow reach
    static int32_t s_Level;         // index into names()
};

}  // namespace engine
