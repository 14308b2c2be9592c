/*
 * Answers a request for the race director by calling the provider added last, so removing that one
 * lets the one added before it answer again.
 */
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"

namespace race {

engine::ListenerToken GamePlayManagerEventChannelSO::Providers::Add(Provider provider) {
    const engine::ListenerToken token{engine::detail::NextListenerToken()};
    m_Providers.emplace_back(token, std::move(provider));
    return token;
}

bool GamePlayManagerEventChannelSO::Providers::Remove(engine::ListenerToken token) {
    return std::erase_if(m_Providers, [token](const auto& entry) { return entry.first == token; }) > 0;
}

GamePlayManager* GamePlayManagerEventChannelSO::RaiseEvent() {
    if (OnEventRaised.m_Providers.empty()) return nullptr;
    // The call goes to a copy, so a provider that adds or removes entries while it runs cannot
    // destroy the function being executed.
    const Provider provider = OnEventRaised.m_Providers.back().second;
    try {
        return provider ? provider() : nullptr;
    } catch (const std::exception& e) {
        core::LogChannelListenerFailure(*this, e.what());
    } catch (...) {
        core::LogChannelListenerFailure(*this, engine::Debug::kUnknownException);
    }
    return nullptr;
}

}  // namespace race
