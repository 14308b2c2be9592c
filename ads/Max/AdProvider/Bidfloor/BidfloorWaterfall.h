#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Max/AdProvider/Base/AdProviderBase.h"
#include "ads/Max/AdProvider/Bidfloor/AdUnitConfig_MaxBidfloor.h"
#include "ads/Max/AdUnit/AdLoadRetry.h"
#include "ads/Max/AdUnit/AdUnit.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Routine.h"

namespace Morvik::Advertisement::Max::Bidfloor {

// The three tiers of one format: a main unit, bid-floor units tried one after another and a backup
// unit kept loaded. Each tier retries on its own exponent; the main and bid-floor tiers hold off while
// enough bid-floor adverts are ready. Each tier has at most one load in flight and one retry pending.
class BidfloorWaterfall : public AdProviderBase {
public:
    static constexpr float kBackupRecheckInterval = 60.0f;  // scaled seconds between backup checks

    BidfloorWaterfall(const BidfloorWaterfall&) = delete;
    BidfloorWaterfall& operator=(const BidfloorWaterfall&) = delete;

    bool IsOpportunitySuccess() const override { return IsAnyReady(); }
    // Any unit holds an advert.
    bool IsAnyReady() const;
    // Main, every bid-floor unit, backup.
    std::vector<AdUnit*> AllUnits() const { return allIds; }

    // The ready bid-floor units.
    int32_t AdsCache() const;
    int32_t MainRetryAttempt() const { return mainRetryAttempt; }
    int32_t BfRetryAttempt() const { return bfRetryAttempt; }
    int32_t DefaultRetryAttempt() const { return defaultRetryAttempt; }

    void CheckLoadMain();
    void CheckLoadBf();
    void LoadBf(size_t index);
    void CheckLoadDefault();
    // Every tier's exponent back to its MinAttempts.
    void ResetRetryAttempts();

protected:
    // What differs between the interstitial and the rewarded tiers.
    struct Texts {
        const char* mainIdentifier;    // e.g. "interstitial_main"
        const char* backupIdentifier;  // e.g. "interstitial_default"
        const char* bfPrefix;          // bid-floor identifiers: prefix + number
        bool bfNumbersCountDown;       // numbered n - i (rewarded) rather than i
        const char* checkAllLog;       // start-up line
        const char* loadDefaultLog;
        const char* loadMainLog;
        bool logMainBeforeChecks;  // the main line comes before the cache and permission checks
        const char* loadBfLog;
        float mainFailChance;  // editor-only simulated failure chances
        float bfFailBase;      // bid-floor i: base + 0.5 x (1 - i / n)
        float backupFailChance;
    };

    explicit BidfloorWaterfall(Texts texts) : m_Texts(texts) {}

    // Builds the tiers and starts loading; derived constructors call it.
    void Build(const AdUnitConfig_MaxBidfloor& config);
    virtual std::unique_ptr<AdUnit> NewUnit() const = 0;
    virtual bool CanLoad() const = 0;
    virtual void DisableAutoRetries(const std::string& adId) const = 0;
    // After a bid-floor success while the cache is still short.
    virtual void ContinueBf() = 0;
    // After a bid-floor failure, with the tier's new exponent and delay.
    virtual void RetryBf(float delay) = 0;

    // The ready unit that pays most (ties keep the earlier one), or none with "No ad unit is ready".
    AdUnit* BestReadyUnit() const;
    // Gives the unit its close and funnel handlers and starts its show; `afterClose` runs once the
    // tier's close handler has run.
    bool ShowUnit(AdUnit& unit, std::function<void()> afterClose);

    void LogBfFail(float delay) const;
    AdLoadRetry& BfRetry() { return bfRetry; }

private:
    std::unique_ptr<AdUnit>& CreateUnit(const std::string& identifier, const std::string& adId, float failChance);
    void OnMainSuccess(const AdInfo* info);
    void OnMainFail();
    void OnBfSuccess(const AdInfo* info);
    void OnBfFail();
    void OnDefaultSuccess(const AdInfo* info);
    void OnDefaultFail();
    // The exponent after one more failure.
    static int32_t Raised(int32_t exponent, const AdUnitLoadIntervalConfig& interval);
    engine::Routine IEStartUp(engine::Ref<BidfloorWaterfall> alive);
    engine::Routine IEBackupRecheck(engine::Ref<BidfloorWaterfall> alive);

    Texts m_Texts;                                   // format texts
    std::vector<std::unique_ptr<AdUnit>> m_Units;    // every unit, owned
    AdUnit* main = nullptr;                          // main tier
    AdUnitLoadIntervalConfig mainDelay;              // retry exponents of the main tier
    std::vector<AdUnit*> bfs;                        // bid-floor tier, in configured order
    AdUnitLoadIntervalConfig bfDelay;                // retry exponents of the bid-floor tier
    AdUnit* defaultUnit = nullptr;                   // backup tier
    AdUnitLoadIntervalConfig defaultDelay;           // retry exponents of the backup tier
    int32_t adsCacheSize = 1;                        // target number of ready bid-floor adverts
    std::vector<AdUnit*> allIds;                     // main, bid-floor units, backup
    int32_t mainRetryAttempt = 0;                    // current exponent of each tier
    int32_t bfRetryAttempt = 0;
    int32_t defaultRetryAttempt = 0;
    AdLoadRetry mainRetry;                           // pending retry of each tier
    AdLoadRetry bfRetry;
    AdLoadRetry defaultRetry;
    engine::LifeToken<BidfloorWaterfall> m_Life{this};  // seen by the routines
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
