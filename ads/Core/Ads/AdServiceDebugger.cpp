/*
 * Builds the ad service's debug buttons and read-outs. The show and banner buttons go through the
 * registered service, so they meet its own checks, such as removed ads; the two NotReady buttons
 * call AdStatic directly and need no service when clicked.
 */
#include "ads/Core/Ads/AdServiceDebugger.h"

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Core/Ads/IAdService.h"

namespace Morvik::Advertisement {
namespace {

// Looked up at click time: the service may have changed since the canvas drew the button.
void WithService(void (*action)(IAdService&)) {
    if (IAdService::Exist()) action(*IAdService::Global());
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::vector<DebuggerButton> AdServiceDebugger::Buttons() const {
    // With no service the category offers no buttons, and Fields shows a single line saying so.
    if (!IAdService::Exist()) return {};
    return {
        {"Show Interstitial", [] { WithService([](IAdService& s) { s.ShowInterstitial("test", [] {}); }); }},
        {"Raise Interstitial NotReady",
         [] { AdStatic::RaiseAdShowFailNotReady("debugger", EAdFormat::Interstitial); }},
        {"Show Rewarded Video",
         [] { WithService([](IAdService& s) { s.ShowRewardedVideo("test", [] {}); }); }},
        {"Raise Rewarded Video NotReady",
         [] { AdStatic::RaiseAdShowFailNotReady("debugger", EAdFormat::RewardedVideo); }},
        {"Show Banner", [] { WithService([](IAdService& s) { s.ShowBanner(); }); }},
        {"Hide Banner", [] { WithService([](IAdService& s) { s.HideBanner(); }); }},
        {"Destroy Banner", [] { WithService([](IAdService& s) { s.DestroyBanner(); }); }},
    };
}

std::vector<DebuggerField> AdServiceDebugger::Fields() const {
    if (!IAdService::Exist()) return {{"AdService", "Not Exist"}};
    const IAdService* service = IAdService::Global();
    return {
        {"Is Interstitial Ready", TrueFalse(service->IsInterstitialReady())},
        {"Is Rewarded Video Ready", TrueFalse(service->IsRewardedVideoReady())},
        {"Is Banner Showing", TrueFalse(service->IsBannerShowing())},
    };
}

}  // namespace Morvik::Advertisement
