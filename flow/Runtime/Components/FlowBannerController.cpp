/*
 * Keeps the banner's visibility and height apart and derives one effective height from them. Both
 * update calls store their part and then run UpdateBanner, which flags a change at the runtime
 * controller. The controller's LateUpdate later raises the event with the height of that moment.
 */
#include "flow/Runtime/Components/FlowBannerController.h"

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/display/Screen.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"

namespace Travion {
namespace {

struct BannerState {
    int currentBannerHeight = 0;  // effective height in pixels
    bool isShowBanner = false;    // the banner shows
    int bannerHeight = 0;         // the banner's height in pixels
};

BannerState& State() {
    return engine::ResettableState<BannerState>();
}

}  // namespace

int FlowBannerController::CurrentBannerHeight() {
    return State().currentBannerHeight;
}
void FlowBannerController::SetCurrentBannerHeight(int height) {
    // Writes the effective height directly, so no announcement is flagged, and the next status or
    // height update replaces it if its own result differs.
    State().currentBannerHeight = height;
}

void FlowBannerController::UpdateBannerStatus(bool isShow) {
    State().isShowBanner = isShow;
    UpdateBanner();
}

void FlowBannerController::UpdateBannerHeight(int height) {
    State().bannerHeight = height;
    UpdateBanner();
}

engine::Event<float>& FlowBannerController::OnBannerUpdateEvent() {
    return TravionRuntimeController::onBannerUpdate();
}

float FlowBannerController::Dp2Px(float dp) {
    // 160 dpi is the density at which one dp is one pixel: at 320 dpi, 10 dp give 320 / 160 * 10 =
    // 20 px.
    return engine::Screen::dpi() / 160.0f * dp;
}
float FlowBannerController::Px2Dp(float px) {
    return 160.0f / engine::Screen::dpi() * px;
}

void FlowBannerController::UpdateBanner() {
    BannerState& state = State();
    const int height = state.isShowBanner ? state.bannerHeight : 0;
    // With the banner hidden and the effective height at 0, a new banner height still gives 0 and
    // ends here unannounced.
    if (height == state.currentBannerHeight) return;
    state.currentBannerHeight = height;
    TravionRuntimeController::SetUpdateBanner();
}

}  // namespace Travion
