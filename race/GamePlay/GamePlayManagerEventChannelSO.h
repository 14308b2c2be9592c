#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/EventChannels/EventChannelSO.h"
#include "engine/core/Event.h"

namespace race {

class GamePlayManager;

// How screens outside the race scene reach the race director: it provides itself while it is enabled.
class GamePlayManagerEventChannelSO : public core::EventChannelSO {
public:
    using Provider = std::function<GamePlayManager*()>;

    // The providers; the last one added answers.
    class Providers {
    public:
        // Keep the token to remove the provider.
        engine::ListenerToken Add(Provider provider);
        bool Remove(engine::ListenerToken token);

    private:
        friend class GamePlayManagerEventChannelSO;
        std::vector<std::pair<engine::ListenerToken, Provider>> m_Providers;  // in the order added
    };

    using core::EventChannelSO::EventChannelSO;

    // The last provider's director; none without providers or when that provider fails (logged).
    GamePlayManager* RaiseEvent();

    Providers OnEventRaised;  // who answers
};

}  // namespace race
