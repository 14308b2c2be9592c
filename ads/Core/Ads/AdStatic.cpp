/*
 * Keeps the ads layer's shared state in one resettable struct, reached by every accessor through
 * S(). A show request stores its placement and format here, from where they can be read back while
 * the advert runs. Not-ready reports go on to AdTrack after a time check.
 */
#include "ads/Core/Ads/AdStatic.h"

#include <exception>

#include "ads/Core/Ads/Tracking/AdProviderPropertyTracking.h"
#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace Morvik::Advertisement {
namespace {

struct State {
    EAdProvider currentAdProvider = EAdProvider::Default;
    std::string currentAdPosition;
    EAdFormat currentAdFormat = EAdFormat::Interstitial;
    bool isFullscreenAdsShowing = false;
    float lastNotReadyReport = 0;  // game seconds of the last not-ready report
};

State& S() {
    return engine::ResettableState<State>();
}

}  // namespace

EAdProvider AdStatic::CurrentAdProvider() {
    return S().currentAdProvider;
}
const std::string& AdStatic::CurrentAdPosition() {
    return S().currentAdPosition;
}
EAdFormat AdStatic::CurrentAdFormat() {
    return S().currentAdFormat;
}
bool AdStatic::IsFullscreenAdsShowing() {
    return S().isFullscreenAdsShowing;
}
void AdStatic::SetIsFullscreenAdsShowing(bool showing) {
    S().isFullscreenAdsShowing = showing;
}

void AdStatic::SetAdProvider(EAdProvider provider) {
    // Stored before tracking, so the provider stays set even when the property can't be sent.
    S().currentAdProvider = provider;
    try {
        AdProviderPropertyTracking::TrackAdProvider(provider);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Failed to track ad provider: ") + e.what());
    }
}

void AdStatic::SetCurrentAdPosition(std::string_view position, EAdFormat format) {
    S().currentAdPosition = std::string(position);
    S().currentAdFormat = format;
}

std::string AdStatic::GetAdsPosition() {
    const EAdFormat format = S().currentAdFormat;
    // Any other current format yields an empty string, even though a position is stored.
    if (format == EAdFormat::Interstitial || format == EAdFormat::RewardedVideo) return S().currentAdPosition;
    return {};
}

void AdStatic::RaiseAdShowFailNotReady(std::string_view position, EAdFormat format) {
    const float now = engine::Time::time();
    // One timestamp serves both formats. After a report at 12 s, a call at 16 s is dropped (4 < 5)
    // and one at 17 s passes.
    if (now - S().lastNotReadyReport < kNotReadyReportInterval) return;
    S().lastNotReadyReport = now;
    // The failure must go out first: it carries the id of the open opportunity, which
    // StartOpportunity then replaces.
    AdTrack::TrackAdShowFailNotReadyEvent(position, format);
    AdTrack::StartOpportunity(format);
}

}  // namespace Morvik::Advertisement
