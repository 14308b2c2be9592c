#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/Core/Ads/AdEnums.h"
#include "ads/Max/AdUnit/EAdUnitState.h"
#include "ads/Max/Common/AdCallback.h"
#include "engine/core/LifeToken.h"

namespace Morvik::Advertisement::Max {

// One ad-unit id of network A with its state, the price of its loaded advert and one-shot callbacks.
// Its handlers are registered in the router under its id for good (Init); once the unit is gone they
// do nothing.
class AdUnit {
public:
    using LoadSuccessFn = std::function<void(const platform::MaxAdInfo*)>;
    using LoadFailFn = std::function<void(const platform::MaxErrorInfo*)>;
    using ShowSuccessFn = std::function<void(const platform::MaxAdInfo*)>;
    using ShowFailFn = std::function<void(const platform::MaxErrorInfo*)>;

    AdUnit();
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    virtual EAdFormat Format() const = 0;

    void Init() { RegisterCallback(); }
    void SetAdId(std::string_view adId) { m_AdId = std::string(adId); }
    void SetIdentifier(std::string_view identifier) { m_Identifier = std::string(identifier); }
    void SetBidfloor(double bidfloor) { m_Bidfloor = bidfloor; }
    // Chance of a simulated failure when running in the editor; this build never runs there.
    void SetEditorLoadFailChange(float chance) { m_EditorLoadFailChance = chance; }
    void SetOnClose(std::function<void()> onClose) { m_OnClose = std::move(onClose); }
    void SetOnShowSuccess(ShowSuccessFn onShowSuccess) { m_OnShowSuccess = std::move(onShowSuccess); }
    void SetOnShowFail(ShowFailFn onShowFail) { m_OnShowFail = std::move(onShowFail); }

    const std::string& AdId() const { return m_AdId; }
    const std::string& Identifier() const { return m_Identifier; }
    EAdUnitState State() const { return m_State; }
    double Ecpm() const { return m_Ecpm; }
    const std::optional<platform::MaxAdInfo>& AdInfo() const { return m_AdInfo; }
    bool IsLoading() const { return m_IsLoading; }
    double Bidfloor() const { return m_Bidfloor; }
    float EditorLoadFailChance() const { return m_EditorLoadFailChance; }

    // Reads as expired once the unit is gone (for callbacks and views that may outlive it).
    engine::Ref<AdUnit> Self() const { return m_Life.Weak(); }

    // Asked to load at least once, and the network holds an advert for the id.
    bool IsReady() const;
    // With an advert already loaded: `onFail` without error information, nothing else.
    void Load(LoadSuccessFn onSuccess, LoadFailFn onFail);
    // Starts the show on a later frame (after ShowDelay); false when not ready.
    bool Show();

protected:
    virtual bool IsReadyInternal() const = 0;
    virtual void InternalLoad() = 0;
    virtual void InternalShow() = 0;
    virtual float ShowDelay() const = 0;
    // Registers the handlers under AdId: loaded, load failed, displayed, display failed, hidden, clicked.
    virtual void RegisterCallback();

    // A router callback that calls the handler while this unit lives.
    template <class... Args>
    std::function<void(EAdFormat, const Args&...)> Handler(void (AdUnit::*handler)(EAdFormat,
                                                                                   const Args&...)) {
        return [self = Self(), handler](EAdFormat format, const Args&... args) {
            if (AdUnit* live = self.Get()) (live->*handler)(format, args...);
        };
    }

private:
    void OnLoaded(EAdFormat format, const platform::MaxAdInfo& info);
    void OnLoadFailed(EAdFormat format, const platform::MaxErrorInfo& error);
    void OnShowSuccess(EAdFormat format, const platform::MaxAdInfo& info);
    void OnDisplayFailed(EAdFormat format, const platform::MaxErrorInfo& error,
                         const platform::MaxAdInfo& info);
    void OnHidden(EAdFormat format, const platform::MaxAdInfo& info);
    void OnClicked(EAdFormat format, const platform::MaxAdInfo& info);

    std::string m_AdId;                           // the network's id, key of the handlers
    std::string m_Identifier;                     // readable name given by the provider
    EAdUnitState m_State = EAdUnitState::None;    // where the unit is in its cycle
    double m_Ecpm = 0;                            // loaded advert's revenue x 1000; 0 after a display
    std::optional<platform::MaxAdInfo> m_AdInfo;  // the loaded advert; none after a display
    bool m_IsLoading = false;                     // a load request is outstanding
    double m_Bidfloor = 0;                        // the floor the unit was configured with
    bool m_FirstLoad = false;                     // asked to load at least once
    float m_EditorLoadFailChance = 0;             // editor-only failure chance
    LoadSuccessFn m_OnLoadSuccess;                // one-shot
    LoadFailFn m_OnLoadFail;                      // one-shot
    ShowSuccessFn m_OnShowSuccess;                // one-shot
    ShowFailFn m_OnShowFail;                      // one-shot
    std::function<void()> m_OnClose;              // one-shot
    engine::LifeToken<AdUnit> m_Life{this};       // liveness seen by router and runner callbacks
};

}  // namespace Morvik::Advertisement::Max
