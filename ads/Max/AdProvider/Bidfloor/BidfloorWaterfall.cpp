/*
 * Keeps the ad units of one format loaded in three tiers and shows them. Build creates the units
 * and starts two routines; from then on a tier's check method starts a load, or goes to the tier's
 * fail handler when loading is not allowed, and that handler raises the exponent and arranges the
 * next try. A success puts the exponent back, and closing a shown advert checks its tier again.
 * Derived classes supply the units, the loading permission and the pacing of the bid-floor tier.
 */
#include "ads/Max/AdProvider/Bidfloor/BidfloorWaterfall.h"

#include <algorithm>
#include <limits>

#include "platform/text/NumberFormat.h"
#include "services/Core/MorvikGo.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Max::Bidfloor {
namespace {

void LogFail(std::string_view prefix, int32_t exponent, float delay) {
    AdDebugger::Log(std::string(prefix) + std::to_string(exponent) + " Delay: " +
                    platform::NumberFormat::Shortest(delay));
}

void LogSuccess(std::string_view prefix, int32_t exponent) {
    AdDebugger::Log(std::string(prefix) + std::to_string(exponent));
}

}  // namespace

// Meant to run once, since it appends to the unit lists without clearing them. It calls pure
// virtual methods such as NewUnit, so it has to run from the derived constructor, not from the one
// of this class.
void BidfloorWaterfall::Build(const AdUnitConfig_MaxBidfloor& config) {
    mainDelay = config.MainIdLoadInterval;
    bfDelay = config.BfIdsLoadInterval;
    defaultDelay = config.BackUpIdLoadInterval;
    adsCacheSize = config.AdsCacheSize;

    main = CreateUnit(m_Texts.mainIdentifier, config.MainId, m_Texts.mainFailChance).get();
    const size_t count = config.BfIds.size();
    for (size_t i = 0; i < count; ++i) {
        // Three ids are numbered 3, 2, 1 when counting down and 0, 1, 2 otherwise.
        const size_t number = m_Texts.bfNumbersCountDown ? count - i : i;
        // The simulated failure chance falls along the tier: with four ids the part added to the
        // base is 0.5, 0.375, 0.25, 0.125. With no ids the loop body never runs, so there is no
        // division by zero.
        const float chance =
            m_Texts.bfFailBase + 0.5f * (1.0f - static_cast<float>(i) / static_cast<float>(count));
        bfs.push_back(CreateUnit(m_Texts.bfPrefix + std::to_string(number), config.BfIds[i], chance).get());
    }
    defaultUnit = CreateUnit(m_Texts.backupIdentifier, config.BackUpId, m_Texts.backupFailChance).get();

    allIds.push_back(main);
    allIds.insert(allIds.end(), bfs.begin(), bfs.end());
    allIds.push_back(defaultUnit);
    ResetRetryAttempts();
    StartOpportunity();
    MorvikGo::StartRoutine(IEStartUp(m_Life.Weak()));
    MorvikGo::StartRoutine(IEBackupRecheck(m_Life.Weak()));
}

std::unique_ptr<AdUnit>& BidfloorWaterfall::CreateUnit(const std::string& identifier, const std::string& adId,
                                                      float failChance) {
    // The returned reference points into m_Units and is valid only until the next emplace_back may
    // move the elements. Callers therefore take the raw AdUnit pointer at once; that one stays
    // valid because the unit itself does not move.
    std::unique_ptr<AdUnit>& unit = m_Units.emplace_back(NewUnit());
    unit->SetIdentifier(identifier);
    unit->SetAdId(adId);
    unit->SetEditorLoadFailChange(failChance);
    unit->Init();
    DisableAutoRetries(adId);
    return unit;
}

bool BidfloorWaterfall::IsAnyReady() const {
    return std::any_of(allIds.begin(), allIds.end(), [](const AdUnit* unit) { return unit->IsReady(); });
}

int32_t BidfloorWaterfall::AdsCache() const {
    return static_cast<int32_t>(
        std::count_if(bfs.begin(), bfs.end(), [](const AdUnit* unit) { return unit->IsReady(); }));
}

void BidfloorWaterfall::ResetRetryAttempts() {
    mainRetryAttempt = mainDelay.MinAttempts;
    bfRetryAttempt = bfDelay.MinAttempts;
    defaultRetryAttempt = defaultDelay.MinAttempts;
}

// The guard avoids signed overflow, and the cap holds the exponent at MaxAttempts: with {6, 7} it
// goes 6, 7, 7.
int32_t BidfloorWaterfall::Raised(int32_t exponent, const AdUnitLoadIntervalConfig& interval) {
    const int32_t next = exponent < std::numeric_limits<int32_t>::max() ? exponent + 1 : exponent;
    return std::min(next, interval.MaxAttempts);
}

// --- backup tier -------------------------------------------------------------------------------------

void BidfloorWaterfall::CheckLoadDefault() {
    if (defaultUnit->IsReady() || defaultUnit->IsLoading()) return;
    // A refused load counts as a failure, so the retry timer keeps asking until loading is
    // allowed.
    if (!CanLoad()) {
        OnDefaultFail();
        return;
    }
    AdDebugger::Log(m_Texts.loadDefaultLog);
    defaultUnit->Load([this](const AdInfo* info) { OnDefaultSuccess(info); },
                      [this](const ErrorInfo*) { OnDefaultFail(); });
}

void BidfloorWaterfall::OnDefaultSuccess(const AdInfo* info) {
    defaultRetryAttempt = defaultDelay.MinAttempts;
    LogSuccess("LoadDefaultSuccess: ", defaultRetryAttempt);
    OpportunitySuccess(info);
}

void BidfloorWaterfall::OnDefaultFail() {
    // Raised before the delay is taken, so with {0, 6} the first failure already waits for
    // exponent 1, not 0.
    defaultRetryAttempt = Raised(defaultRetryAttempt, defaultDelay);
    const float delay = AdLoadRetry::DelayOf(defaultRetryAttempt);
    LogFail("LoadDefaultFail: ", defaultRetryAttempt, delay);
    defaultRetry.Schedule(delay, [this] { CheckLoadDefault(); });
}

// --- main tier ---------------------------------------------------------------------------------------

void BidfloorWaterfall::CheckLoadMain() {
    if (m_Texts.logMainBeforeChecks) AdDebugger::Log(m_Texts.loadMainLog);
    // Enough ready bid-floor adverts also lead to the fail path: nothing is loaded, but the
    // exponent rises and a later check is scheduled.
    if (AdsCache() >= adsCacheSize || !CanLoad()) {
        OnMainFail();
        return;
    }
    // The load in flight will end in one of the two handlers, which carry the tier on, so no retry
    // is scheduled here.
    if (main->IsLoading()) return;
    if (!m_Texts.logMainBeforeChecks) AdDebugger::Log(m_Texts.loadMainLog);
    // A ready main unit answers at once with a failure, so it is tested again on the retry timer.
    main->Load([this](const AdInfo* info) { OnMainSuccess(info); }, [this](const ErrorInfo*) { OnMainFail(); });
}

void BidfloorWaterfall::OnMainSuccess(const AdInfo* info) {
    mainRetryAttempt = mainDelay.MinAttempts;
    LogSuccess("LoadMainSuccess: ", mainRetryAttempt);
    OpportunitySuccess(info);
}

void BidfloorWaterfall::OnMainFail() {
    mainRetryAttempt = Raised(mainRetryAttempt, mainDelay);
    const float delay = AdLoadRetry::DelayOf(mainRetryAttempt);
    LogFail("LoadMainFail: ", mainRetryAttempt, delay);
    mainRetry.Schedule(delay, [this] { CheckLoadMain(); });
}

// --- bid-floor tier ----------------------------------------------------------------------------------

void BidfloorWaterfall::CheckLoadBf() {
    if (AdsCache() >= adsCacheSize || !CanLoad()) {
        OnBfFail();
        return;
    }
    // A loading unit means a walk through the tier is under way; starting at index 0 again would
    // run a second one beside it.
    if (std::any_of(bfs.begin(), bfs.end(), [](const AdUnit* unit) { return unit->IsLoading(); })) return;
    LoadBf(0);
}

// Walks the tier one unit at a time: the failure callback of unit i calls this with i + 1. Running
// past the last unit fails the tier as a whole, which also covers an empty tier at index 0. A unit
// that is already ready ends the walk the same way.
void BidfloorWaterfall::LoadBf(size_t index) {
    if (index >= bfs.size()) {
        OnBfFail();
        return;
    }
    AdUnit& unit = *bfs[index];
    if (unit.IsLoading()) return;
    if (unit.IsReady()) {
        OnBfFail();
        return;
    }
    AdDebugger::Log(m_Texts.loadBfLog);
    unit.Load([this](const AdInfo* info) { OnBfSuccess(info); },
              [this, index](const ErrorInfo*) { LoadBf(index + 1); });
}

void BidfloorWaterfall::OnBfSuccess(const AdInfo* info) {
    bfRetryAttempt = bfDelay.MinAttempts;
    LogSuccess("LoadBfSuccess: ", bfRetryAttempt);
    // Once the target is reached this handler arranges no further load; closing a shown bid-floor
    // advert checks the tier again.
    if (AdsCache() < adsCacheSize) ContinueBf();
    OpportunitySuccess(info);
}

// Schedules nothing itself, unlike the other two tiers: RetryBf in the derived class decides how
// the delay is used, with BfRetry and LogBfFail at its disposal.
void BidfloorWaterfall::OnBfFail() {
    bfRetryAttempt = Raised(bfRetryAttempt, bfDelay);
    RetryBf(AdLoadRetry::DelayOf(bfRetryAttempt));
}

void BidfloorWaterfall::LogBfFail(float delay) const {
    LogFail("LoadBfFail: ", bfRetryAttempt, delay);
}

// --- showing -----------------------------------------------------------------------------------------

AdUnit* BidfloorWaterfall::BestReadyUnit() const {
    AdUnit* best = nullptr;
    // The lowest finite double, so a ready unit whose Ecpm is zero or negative can still be
    // chosen. With main at 2.0 and a bid-floor unit and the backup both at 3.5, the bid-floor unit
    // wins because it comes earlier.
    double bestEcpm = -std::numeric_limits<double>::max();
    for (AdUnit* unit : allIds) {
        if (unit->IsReady() && unit->Ecpm() > bestEcpm) {
            best = unit;
            bestEcpm = unit->Ecpm();
        }
    }
    if (!best) AdDebugger::Log("No ad unit is ready");
    return best;
}

bool BidfloorWaterfall::ShowUnit(AdUnit& unit, std::function<void()> afterClose) {
    std::function<void()> reload;
    if (&unit == main) {
        reload = [this] { CheckLoadMain(); };
    } else if (&unit == defaultUnit) {
        reload = [this] { CheckLoadDefault(); };
    } else {
        reload = [this] { CheckLoadBf(); };
    }
    // The reload comes before the reset, so a check refused on the spot schedules its retry with
    // the raised exponent, and only later failures count from MinAttempts again. The reset covers
    // all three tiers but leaves pending timers as they are.
    unit.SetOnClose([this, reload = std::move(reload), afterClose = std::move(afterClose)] {
        reload();
        ResetRetryAttempts();
        if (afterClose) afterClose();
    });
    unit.SetOnShowSuccess([this](const AdInfo* info) { OpportunityShowSuccess(info); });
    unit.SetOnShowFail([this](const ErrorInfo* error) { OpportunityShowFail(error); });
    return unit.Show();
}

// --- routines ----------------------------------------------------------------------------------------

engine::Routine BidfloorWaterfall::IEStartUp(engine::Ref<BidfloorWaterfall> alive) {
    // The tiers start staggered: backup after 1 s, bid-floor after 3 s, main after 5 s. The object
    // may be destroyed during a wait, so `alive` has to be tested after each one before a member
    // is touched.
    AdDebugger::Log(m_Texts.checkAllLog);
    co_await engine::WaitForSeconds(1);
    if (!alive) co_return;
    CheckLoadDefault();
    co_await engine::WaitForSeconds(2);
    if (!alive) co_return;
    CheckLoadBf();
    co_await engine::WaitForSeconds(2);
    if (!alive) co_return;
    CheckLoadMain();
}

// Covers a backup advert that stops being ready without having been shown, since a successful load
// schedules no further check. The call does nothing while the unit is ready or loading.
engine::Routine BidfloorWaterfall::IEBackupRecheck(engine::Ref<BidfloorWaterfall> alive) {
    while (true) {
        co_await engine::WaitForSeconds(kBackupRecheckInterval);
        if (!alive) co_return;
        CheckLoadDefault();
    }
}

}  // namespace Morvik::Advertisement::Max::Bidfloor
