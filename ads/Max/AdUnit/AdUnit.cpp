/*
 * Drives one ad unit through load, show and close, turning the router's events into state changes
 * and one-shot callbacks. Load and Show only start the work; the outcome arrives later in the
 * handlers that RegisterCallback binds to the id. SetAdId must therefore come before Init, as the
 * handlers are registered under the id held at that moment. A stored callback is emptied before it
 * runs, so it fires at most once per setting and may be set again from within.
 */
#include "ads/Max/AdUnit/AdUnit.h"

#include <utility>

#include "ads/Max/Tracking/AdTrackMax.h"
#include "engine/core/EnumNames.h"
#include "services/Core/MorvikGo.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::Max {

namespace {
constexpr engine::EnumNames<EAdUnitState, 8> kStateNames({"None", "Loading", "Loaded", "LoadFailed",
                                                          "Showing", "Displayed", "DisplayFailed", "Hidden"});
}  // namespace

std::string_view EnumName(EAdUnitState value) {
    return kStateNames.NameOf(value);
}

AdUnit::AdUnit() = default;

void AdUnit::RegisterCallback() {
    AdCallback::RegisterOnAdLoadedEvent(m_AdId, Handler(&AdUnit::OnLoaded));
    AdCallback::RegisterOnAdLoadFailedEvent(m_AdId, Handler(&AdUnit::OnLoadFailed));
    AdCallback::RegisterOnAdDisplayedEvent(m_AdId, Handler(&AdUnit::OnShowSuccess));
    AdCallback::RegisterOnAdDisplayFailedEvent(m_AdId, Handler(&AdUnit::OnDisplayFailed));
    AdCallback::RegisterOnAdHiddenEvent(m_AdId, Handler(&AdUnit::OnHidden));
    AdCallback::RegisterOnAdClickedEvent(m_AdId, Handler(&AdUnit::OnClicked));
}

bool AdUnit::IsReady() const {
    return m_FirstLoad && IsReadyInternal();
}

void AdUnit::Load(LoadSuccessFn onSuccess, LoadFailFn onFail) {
    if (m_FirstLoad && IsReadyInternal()) {
        if (onFail) onFail(nullptr);
        return;
    }
    AdDebugger::LogSilly("Load: " + m_Identifier + "_" + m_AdId);
    m_IsLoading = true;
    // Replaces the callbacks of an earlier request, so callers that need theirs must check
    // IsLoading first.
    m_OnLoadSuccess = std::move(onSuccess);
    m_OnLoadFail = std::move(onFail);
    m_State = EAdUnitState::Loading;
    m_FirstLoad = true;
    InternalLoad();
}

bool AdUnit::Show() {
    if (!IsReady()) return false;
    AdDebugger::LogSilly("Show: " + m_Identifier + "_" + m_AdId);
    m_State = EAdUnitState::Showing;
    if (MorvikGo* runner = MorvikGo::Instance()) {
        runner->InvokeDelay(
            [self = Self()] {
                if (AdUnit* live = self.Get()) live->InternalShow();
            },
            ShowDelay());
    }
    return true;
}

void AdUnit::OnLoaded(EAdFormat, const platform::MaxAdInfo& info) {
    m_AdInfo = info;
    // Cleared before the callback, since owners skip a unit that still reads as loading.
    m_IsLoading = false;
    // A revenue of 0.004 becomes a price of 4, the figure compared with bid floors and between
    // ready units.
    m_Ecpm = info.revenue * 1000;
    if (auto callback = std::exchange(m_OnLoadSuccess, nullptr)) callback(&info);
    m_State = EAdUnitState::Loaded;
    AdTrackMax::TrackAdLoadSuccessEvent(Format(), &info);
}

void AdUnit::OnLoadFailed(EAdFormat, const platform::MaxErrorInfo& error) {
    m_IsLoading = false;
    if (auto callback = std::exchange(m_OnLoadFail, nullptr)) callback(&error);
    m_State = EAdUnitState::LoadFailed;
}

void AdUnit::OnShowSuccess(EAdFormat, const platform::MaxAdInfo&) {
    // A copy, so the pointer given to the callback stays valid even if m_AdInfo changes during the
    // call; it is null when no loaded advert is recorded.
    const std::optional<platform::MaxAdInfo> shown = m_AdInfo;
    if (auto callback = std::exchange(m_OnShowSuccess, nullptr)) callback(shown ? &*shown : nullptr);
    m_AdInfo.reset();
    m_State = EAdUnitState::Displayed;
    m_Ecpm = 0;
}

void AdUnit::OnDisplayFailed(EAdFormat, const platform::MaxErrorInfo& error, const platform::MaxAdInfo&) {
    // Owners resume loading from the close callback, so running it here keeps the cycle going
    // after a failed display.
    if (auto close = std::exchange(m_OnClose, nullptr)) close();
    if (auto callback = std::exchange(m_OnShowFail, nullptr)) callback(&error);
    m_State = EAdUnitState::DisplayFailed;
}

void AdUnit::OnHidden(EAdFormat, const platform::MaxAdInfo& info) {
    AdTrackMax::TrackAdShowEndEvent(Format(), &info);
    // Empty if a failed display already used it, so one show does not close twice.
    if (auto close = std::exchange(m_OnClose, nullptr)) close();
}

void AdUnit::OnClicked(EAdFormat, const platform::MaxAdInfo& info) {
    AdTrackMax::TrackAdClickEvent(Format(), &info);
}

}  // namespace Morvik::Advertisement::Max
