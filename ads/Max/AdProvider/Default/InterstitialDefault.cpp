/*
 * Shows the single interstitial unit and starts the next load from the unit's close callback,
 * which runs both when the advert is hidden and when it fails to display.
 */
#include "ads/Max/AdProvider/Default/InterstitialDefault.h"

#include <utility>

namespace Morvik::Advertisement::Max::Default {

InterstitialDefault::InterstitialDefault(std::string_view adUnitId) : DefaultUnitProvider(adUnitId) {
    Begin();
}

bool InterstitialDefault::Show(std::function<void()> onClose) {
    if (!IsReady()) {
        if (onClose) onClose();
        return false;
    }
    onClosed = std::move(onClose);
    Unit().SetOnClose(WhileAlive(&InterstitialDefault::OnClosed));
    Unit().SetOnShowSuccess(WhileAlive(&AdProviderBase::OpportunityShowSuccess));
    Unit().SetOnShowFail(WhileAlive(&AdProviderBase::OpportunityShowFail));
    return Unit().Show();
}

void InterstitialDefault::OnClosed() {
    // Emptied before it runs, so a close callback stored from inside the call is not wiped.
    if (auto callback = std::exchange(onClosed, nullptr)) callback();
    Load();
}

}  // namespace Morvik::Advertisement::Max::Default
