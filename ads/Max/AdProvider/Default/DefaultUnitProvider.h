#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "ads/Max/AdProvider/Base/AdProviderBase.h"
#include "ads/Max/AdUnit/AdUnit.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Routine.h"
#include "services/Core/MorvikGo.h"

namespace Morvik::Advertisement::Max::Default {

// The loading cycle of the default provider's two single-unit format providers: one unit, loaded at
// construction and after every show, a failed load retried after 2^min(6, failures) s of game time, and
// a re-check every 60 s. At most one load is in flight and one retry pending at a time.
template <class TUnit, class TProvider>
class DefaultUnitProvider : public AdProviderBase, public TProvider {
public:
    static constexpr float kRecheckInterval = 60.0f;  // scaled seconds between re-checks
    static constexpr int32_t kMaxRetryExponent = 6;   // retries wait at most 2^6 s

    DefaultUnitProvider(const DefaultUnitProvider&) = delete;
    DefaultUnitProvider& operator=(const DefaultUnitProvider&) = delete;

    bool IsOpportunitySuccess() const override { return IsReady(); }
    bool IsReady() const override { return m_Unit->IsReady(); }
    std::vector<AdUnit*> AllIds() const override { return {m_Unit.get()}; }

    TUnit& Unit() const { return *m_Unit; }
    // Failed loads since the last success.
    int32_t RetryCount() const { return retryCount; }

    // Asks the unit to load unless it holds an advert or a load is already under way.
    void Load() {
        if (IsReady() || m_Unit->IsLoading()) return;
        m_Unit->Load(WhileAlive(&DefaultUnitProvider::OnLoadSuccess),
                     WhileAlive(&DefaultUnitProvider::OnLoadFailed));
    }

    // Seconds before the retry that follows the given number of failed loads in a row.
    static float RetryDelay(int32_t failures) {
        return std::ldexp(1.0f, std::clamp(failures, 0, kMaxRetryExponent));
    }

protected:
    explicit DefaultUnitProvider(std::string_view adUnitId) : m_Unit(std::make_unique<TUnit>()) {
        m_Unit->SetAdId(adUnitId);
        m_Unit->Init();
    }

    // The construction steps that need the final class: first load, first opportunity, re-check.
    void Begin() {
        Load();
        StartOpportunity();
        MorvikGo::StartRoutine(IERecheck(m_Life.Weak(), this));
    }

    // A callback that calls the member function while this provider lives, and does nothing after.
    template <class Self, class... Args>
    std::function<void(Args...)> WhileAlive(void (Self::*method)(Args...)) {
        return [alive = m_Life.Weak(), self = static_cast<Self*>(this), method](Args... args) {
            if (alive) (self->*method)(args...);
        };
    }

private:
    void OnLoadSuccess(const AdInfo* info) {
        retryCount = 0;
        OpportunitySuccess(info);
    }

    void OnLoadFailed(const ErrorInfo*) {
        if (retryCount < std::numeric_limits<int32_t>::max()) ++retryCount;
        if (m_RetryPending) return;
        MorvikGo* runner = MorvikGo::Instance();
        if (!runner) return;
        m_RetryPending = true;
        runner->InvokeDelay(WhileAlive(&DefaultUnitProvider::Retry), RetryDelay(retryCount));
    }

    void Retry() {
        m_RetryPending = false;
        Load();
    }

    static engine::Routine IERecheck(engine::Ref<DefaultUnitProvider> alive, DefaultUnitProvider* self) {
        while (true) {
            co_await engine::WaitForSeconds(kRecheckInterval);
            if (!alive) co_return;
            self->Load();
        }
    }

    std::unique_ptr<TUnit> m_Unit;                        // the one unit, owned
    int32_t retryCount = 0;                               // failed loads since the last success
    bool m_RetryPending = false;                          // a retry is scheduled on the runner
    engine::LifeToken<DefaultUnitProvider> m_Life{this};  // seen by runner and unit callbacks
};

}  // namespace Morvik::Advertisement::Max::Default
