#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Morvik::Advertisement::Admob {

// Gathers the user's consent through network B's consent client. Holds no state.
class GoogleMobileAdsConsentController {
public:
    // The error's message, or none when consent was gathered (or was not needed).
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    // Whether the consent client allows ads to be requested (consent given, possibly in an earlier run).
    bool CanRequestAds() const;
    // Updates the consent information and shows the consent form when it is still required.
    void GatherConsent(Completion onComplete);
};

}  // namespace Morvik::Advertisement::Admob
