#pragma once

namespace dashboard {

// The panel settings kept in the preferences, each read when needed and written at once.
class DashboardPrefs {
public:
    static constexpr const char* kIgnoreHeight = "dev.dashboard.ignore_height";
    static constexpr const char* kMiniatureX = "dev.dashboard.miniature_x";
    static constexpr const char* kMiniatureY = "dev.dashboard.miniature_y";
    static constexpr const char* kViewAlpha = "dev.dashboard.view_alpha";

    // Fraction of the canvas height left free below the panel.
    static float IgnoreHeight();
    static void SetIgnoreHeight(float fraction);
    // The miniature's place as fractions of the panel's size.
    static float MiniatureX();
    static float MiniatureY();
    static void SetMiniaturePosition(float x, float y);
    // Opacity of the panel.
    static float ViewAlpha();
    static void SetViewAlpha(float alpha);
};

}  // namespace dashboard
