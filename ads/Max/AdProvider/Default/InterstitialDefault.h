#pragma once

#include <functional>
#include <string_view>

#include "ads/Max/AdProvider/Base/IInterstitialProvider.h"
#include "ads/Max/AdProvider/Default/DefaultUnitProvider.h"
#include "ads/Max/AdUnit/AdUnitInterstitial.h"

namespace Morvik::Advertisement::Max::Default {

// The default provider's interstitial: one unit, reloaded after every show.
class InterstitialDefault final : public DefaultUnitProvider<AdUnitInterstitial, IInterstitialProvider> {
public:
    // Starts loading and opens the first opportunity.
    explicit InterstitialDefault(std::string_view adUnitId);

    EAdFormat Format() const override { return EAdFormat::Interstitial; }
    // Not ready: runs `onClose` and answers false. Else `onClose` runs once when the advert closes or
    // fails to display.
    bool Show(std::function<void()> onClose) override;

private:
    void OnClosed();

    std::function<void()> onClosed;  // the caller's pending close callback, one-shot
};

}  // namespace Morvik::Advertisement::Max::Default
