/*
 * Thin typed access to the preference store with no copy kept here, so two callers see the same
 * stored value. Numbers pass through in both directions without clamping, and each getter supplies
 * its own default for a key that was not stored.
 */
#include "dashboard/Manager/DashboardPrefs.h"

#include "platform/prefs/PlayerPrefs.h"

namespace dashboard {

using platform::PlayerPrefs;

float DashboardPrefs::IgnoreHeight() { return PlayerPrefs::GetFloat(kIgnoreHeight, 0.0f); }
void DashboardPrefs::SetIgnoreHeight(float fraction) { PlayerPrefs::SetFloat(kIgnoreHeight, fraction); }
float DashboardPrefs::MiniatureX() { return PlayerPrefs::GetFloat(kMiniatureX, 0.15f); }
float DashboardPrefs::MiniatureY() { return PlayerPrefs::GetFloat(kMiniatureY, 0.85f); }
void DashboardPrefs::SetMiniaturePosition(float x, float y) {
    PlayerPrefs::SetFloat(kMiniatureX, x);
    PlayerPrefs::SetFloat(kMiniatureY, y);
}
float DashboardPrefs::ViewAlpha() { return PlayerPrefs::GetFloat(kViewAlpha, 0.5f); }
void DashboardPrefs::SetViewAlpha(float alpha) { PlayerPrefs::SetFloat(kViewAlpha, alpha); }

}  // namespace dashboard
