/*
 * Wraps the consent client's nested callbacks into one completion. GatherConsent first updates the
 * consent information, then shows a form only if adverts may still not be requested; each outcome
 * ends in a single call with an error text or none.
 */
#include "ads/Admob/GoogleMobileAdsConsentController.h"

#include "engine/log/Debug.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/adnetwork_b/IAdmobClient.h"

namespace Morvik::Advertisement::Admob {

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return platform::AdmobClient::Get().CanRequestAds();
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    engine::Debug::Log("Gathering consent.");
    platform::AdmobConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // Copied into both nested callbacks, so it outlives this call; an empty completion is allowed.
    auto complete = [onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
        if (onComplete) onComplete(error);
    };
    platform::AdmobClient::Get().RequestConsentInfoUpdate(
        parameters, [complete](const std::optional<platform::AdmobError>& updateError) {
            if (updateError) {
                complete(updateError->message);
                return;
            }
            platform::IAdmobClient& client = platform::AdmobClient::Get();
            // Consent already covers adverts, so the form step is skipped and success reported.
            if (client.CanRequestAds()) {
                complete(std::nullopt);
                return;
            }
            client.LoadAndShowConsentFormIfRequired([complete](const std::optional<platform::AdmobError>& formError) {
                complete(formError ? std::optional<std::string>(formError->message) : std::nullopt);
            });
        });
}

}  // namespace Morvik::Advertisement::Admob
