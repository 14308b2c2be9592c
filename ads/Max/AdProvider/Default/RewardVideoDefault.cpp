/*
 * Shows the rewarded unit, handing it the reward callback directly, while the optional close
 * callback stays here until the unit reports a close and the next load starts.
 */
#include "ads/Max/AdProvider/Default/RewardVideoDefault.h"

#include <utility>

namespace Morvik::Advertisement::Max::Default {

RewardVideoDefault::RewardVideoDefault(std::string_view adUnitId) : DefaultUnitProvider(adUnitId) {
    Begin();
}

bool RewardVideoDefault::Show(std::function<void()> onReceive) {
    if (!IsReady()) return false;
    Unit().SetOnClose(WhileAlive(&RewardVideoDefault::OnClosed));
    Unit().SetOnReceived(std::move(onReceive));
    Unit().SetOnShowSuccess(WhileAlive(&AdProviderBase::OpportunityShowSuccess));
    Unit().SetOnShowFail(WhileAlive(&AdProviderBase::OpportunityShowFail));
    return Unit().Show();
}

void RewardVideoDefault::OnClosed() {
    // Taken out before the call, so a callback set from inside it is kept for the next close.
    if (auto callback = std::exchange(onClose, nullptr)) callback();
    Load();
}

}  // namespace Morvik::Advertisement::Max::Default
