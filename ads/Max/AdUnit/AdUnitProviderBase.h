#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/Max/AdProvider/Base/AdProviderBase.h"
#include "ads/Max/AdProvider/BidfloorSuper/AdUnitConfig_BidfloorSuper.h"
#include "ads/Max/AdUnit/AdLoadRetry.h"
#include "ads/Max/AdUnit/IAdEcpmProvider.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Routine.h"
#include "platform/text/NumberFormat.h"
#include "services/Core/MorvikGo.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Max::BidfloorSuper {

// The ladder of one format: a default unit kept loaded at all times, and bid-floor units ascending by
// floor that try to beat the default unit's price. 2 s after the default unit loads, a pass loads a
// bid-floor unit from the top of its window down, one floor per failure; the first pass covers the whole
// ladder, later ones (after a shown advert closed) at most three floors above the default's price.
// The default unit has at most one load in flight and one retry pending.
template <class T>
class AdUnitProviderBase : public AdProviderBase {
public:
    static constexpr float kAutoLoadInterval = 60.0f;  // scaled seconds between default checks
    static constexpr float kBidfloorDelay = 2.0f;      // scaled seconds from a default load to a pass
    static constexpr int32_t kMaxRetryAttempt = 6;     // default retries wait at most 2^6 s

    AdUnitProviderBase() = default;
    AdUnitProviderBase(const AdUnitProviderBase&) = delete;
    AdUnitProviderBase& operator=(const AdUnitProviderBase&) = delete;

    virtual bool CanLoad() const = 0;
    virtual void DisableAutoRetry(const std::string& adId) = 0;
    bool IsOpportunitySuccess() const override { return IsReady(); }

    T* DefaultAdUnit() const { return m_DefaultAdUnit; }
    // Ascending by floor.
    const std::vector<T*>& BidfloorAdUnits() const { return m_BidfloorAdUnits; }
    // The default unit, then the bid-floor units ascending by floor.
    const std::vector<T*>& AllIds() const { return m_AllIds; }
    int32_t RetryAttempt() const { return retryAttempt; }

    // Builds the units and starts loading; once, after the network has initialised.
    void Init(AdUnitConfig_BidfloorSuper config) {
        const std::string format(EnumName(Format()));
        m_DefaultAdUnit = CreateAdUnit(format + "Default", config.DefaultId, 0.0f, 0.0);

        std::vector<std::pair<std::string, double>> floors;
        for (std::string& id : config.BidfloorIds) {
            const double floor = FloorOf(id);
            floors.emplace_back(std::move(id), floor);
        }
        std::stable_sort(floors.begin(), floors.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        const size_t count = floors.size();
        for (size_t i = 0; i < count; ++i) {
            const auto& [id, floor] = floors[i];
            const float editorLoadFail = 0.5f + 0.5f * static_cast<float>(i) / static_cast<float>(count);
            m_BidfloorAdUnits.push_back(CreateAdUnit(
                format + "Bidfloor" + std::to_string(i) + "_" + platform::NumberFormat::Shortest(floor), id,
                editorLoadFail, floor));
            DisableAutoRetry(id);
        }

        flagBidfloorPermission = true;
        firstLoadBidfloor = true;
        MorvikGo::StartRoutine(IEAutoLoad(m_Life.Weak()));
        StartOpportunity();
    }

    bool IsReady() const {
        return std::any_of(m_AllIds.begin(), m_AllIds.end(), [](const T* unit) { return unit->IsReady(); });
    }

    // Shows the ready unit that pays most (ties keep the earlier unit, so the default unit and lower
    // floors win). With none: a warning, `closeCallback` runs, none.
    T* Show(std::function<void()> closeCallback) {
        T* best = nullptr;
        double bestEcpm = -std::numeric_limits<double>::max();
        for (T* unit : m_AllIds) {
            if (unit->IsReady() && unit->Ecpm() > bestEcpm) {
                best = unit;
                bestEcpm = unit->Ecpm();
            }
        }
        if (!best) {
            AdDebugger::LogWarning("No ad unit is ready to show.");
            if (closeCallback) closeCallback();
            return nullptr;
        }
        onClose = std::move(closeCallback);
        best->SetOnClose([this] { OnAdClosed(); });
        best->SetOnShowSuccess([this](const AdInfo* info) { OpportunityShowSuccess(info); });
        best->SetOnShowFail([this](const ErrorInfo* error) { OpportunityShowFail(error); });
        return best->Show() ? best : nullptr;
    }

    void CheckLoadDefault() {
        if (m_DefaultAdUnit->IsReady()) {
            AdDebugger::Log("Default ad unit is ready, no need to load.");
            return;
        }
        if (m_DefaultAdUnit->IsLoading()) return;
        if (!CanLoad()) {
            LoadDefaultFail();
            return;
        }
        AdDebugger::Log("Load Default");
        m_DefaultAdUnit->Load([this](const AdInfo* info) { LoadDefaultSuccess(info); },
                              [this](const ErrorInfo*) { LoadDefaultFail(); });
    }

    void CheckLoadBidfloor() {
        if (!flagBidfloorPermission || IsAdBidfloorReady()) return;
        const int32_t count = static_cast<int32_t>(m_BidfloorAdUnits.size());
        if (firstLoadBidfloor) {
            firstLoadBidfloor = false;
            LoadBidfloor(count - 1, 0);
            return;
        }
        const double price = GetDefaultAdRevenue();
        for (int32_t i = 0; i < count; ++i) {
            if (m_BidfloorAdUnits[i]->Bidfloor() > price) {
                LoadBidfloor(i + 2, i);
                return;
            }
        }
    }

    void LoadBidfloor(int32_t topFloor, int32_t bottomFloor) {
        flagBidfloorPermission = false;
        botFloor = bottomFloor;
        LoadBidfloorId(std::min(topFloor, static_cast<int32_t>(m_BidfloorAdUnits.size()) - 1));
    }

    // Loads the unit at the index, or ends the pass; a failure steps one floor down.
    void LoadBidfloorId(int32_t index) {
        if (!CanLoad() || index < botFloor) return;
        T* unit = m_BidfloorAdUnits[index];
        if (unit->IsLoading() || unit->IsReady()) return;
        if (!(unit->Bidfloor() > GetDefaultAdRevenue())) return;
        unit->Load([this](const AdInfo* info) { OpportunitySuccess(info); },
                   [this, index](const ErrorInfo*) { LoadBidfloorId(index - 1); });
    }

    bool IsAdBidfloorReady() const {
        return std::any_of(m_BidfloorAdUnits.begin(), m_BidfloorAdUnits.end(),
                           [](const T* unit) { return unit->IsReady(); });
    }

    // The default unit's price while it is ready, else 0.
    double GetDefaultAdRevenue() const { return m_DefaultAdUnit->IsReady() ? m_DefaultAdUnit->Ecpm() : 0.0; }

    void LoadDefaultSuccess(const AdInfo* info) {
        retryAttempt = 0;
        if (MorvikGo* runner = MorvikGo::Instance()) {
            runner->InvokeDelay(
                [this, alive = m_Life.Weak()] {
                    if (alive) CheckLoadBidfloor();
                },
                kBidfloorDelay);
        }
        OpportunitySuccess(info);
    }

    void LoadDefaultFail() {
        retryAttempt = std::min(retryAttempt + 1, kMaxRetryAttempt);
        m_DefaultRetry.Schedule(AdLoadRetry::DelayOf(retryAttempt), [this] { CheckLoadDefault(); });
    }

    // A shown advert was hidden or failed to display: the caller's callback, then loading resumes.
    void OnAdClosed() {
        InvokeOnClose();
        flagBidfloorPermission = true;
        if (m_DefaultAdUnit->IsReady()) {
            CheckLoadBidfloor();
        } else {
            CheckLoadDefault();
        }
    }

    void InvokeOnClose() {
        if (auto callback = std::exchange(onClose, nullptr)) callback();
    }

    T* CreateAdUnit(const std::string& identifier, const std::string& adId, float editorLoadFail, double bidFloor) {
        T* unit = m_Owned.emplace_back(std::make_unique<T>()).get();
        unit->SetIdentifier(identifier);
        unit->SetAdId(adId);
        unit->SetEditorLoadFailChange(editorLoadFail);
        unit->SetBidfloor(bidFloor);
        unit->Init();
        m_AllIds.push_back(unit);
        AdDebugger::Log("AdUnit Created: " + identifier + ", AdId: " + adId +
                        ", Bidfloor: " + platform::NumberFormat::Shortest(bidFloor));
        return unit;
    }

private:
    // The floor table's price for the id; 0 without a table.
    static double FloorOf(const std::string& id) {
        const IAdEcpmProvider* provider = IAdEcpmProvider::Global();
        return provider ? provider->GetEcpm(id) : 0.0;
    }

    engine::Routine IEAutoLoad(engine::Ref<AdUnitProviderBase> alive) {
        while (alive) {
            CheckLoadDefault();
            co_await engine::WaitForSeconds(kAutoLoadInterval);
        }
    }

    std::vector<std::unique_ptr<T>> m_Owned;    // every unit
    T* m_DefaultAdUnit = nullptr;              // the unit kept loaded
    std::vector<T*> m_BidfloorAdUnits;         // ascending by floor
    std::vector<T*> m_AllIds;                  // creation order
    bool flagBidfloorPermission = true;        // a pass may start
    bool firstLoadBidfloor = true;             // the next pass is the first
    int32_t retryAttempt = 0;                  // exponent of the default retry delay, 0..6
    std::function<void()> onClose;             // close callback of the advert shown, one-shot
    int32_t botFloor = 0;                      // lowest index of the current pass
    AdLoadRetry m_DefaultRetry;                // the default unit's pending retry
    engine::LifeToken<AdUnitProviderBase> m_Life{this};  // seen by the routines
};

}  // namespace Morvik::Advertisement::Max::BidfloorSuper
