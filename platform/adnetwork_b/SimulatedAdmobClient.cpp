/*
 * Plays the network's part with a queue of delayed actions: a request draws its outcome from the
 * subclass at once and schedules the delivery. Preloading keeps a buffer per format and ad-unit
 * id; finished loads wait there until a poll takes them, and a successful poll starts the
 * replacement. A shown advert calls back into Present, which runs its events through the same
 * queue. Adverts and banner views can outlive the client, so their callbacks check a life token
 * before they touch it.
 */
#include "platform/adnetwork_b/SimulatedAdmobClient.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace platform {

SimulatedAdmobClient::SimulatedAdmobClient() = default;
SimulatedAdmobClient::~SimulatedAdmobClient() = default;

// ------------------------------------------------------------------ consent

void SimulatedAdmobClient::RequestConsentInfoUpdate(const AdmobConsentRequestParameters&,
                                                    ConsentCallback onUpdated) {
    // Drawn now, so the order of the requests decides which one gets which outcome, whatever their
    // delays.
    const ConsentUpdate update = NextConsentUpdate();
    m_Queue.Schedule(update.delay, [this, update, onUpdated = std::move(onUpdated)] {
        // A failed update leaves the status alone. The status is settled before the callback runs,
        // so the callback can already ask CanRequestAds.
        if (!update.error) {
            m_ConsentStatus = update.status.value_or(
                m_ConsentStatus == AdmobConsentStatus::Unknown ? AdmobConsentStatus::Required : m_ConsentStatus);
        }
        if (onUpdated) onUpdated(update.error);
    });
}

bool SimulatedAdmobClient::CanRequestAds() const {
    return m_ConsentStatus == AdmobConsentStatus::Obtained || m_ConsentStatus == AdmobConsentStatus::NotRequired;
}

void SimulatedAdmobClient::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    // No form is drawn in this case, yet the answer still goes through the queue, so callers see
    // the same timing rules either way.
    if (m_ConsentStatus != AdmobConsentStatus::Required) {
        m_Queue.Schedule(0, [onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(std::nullopt);
        });
        return;
    }
    const ConsentForm form = NextConsentForm();
    m_Queue.Schedule(form.delay, [this, form, onDismissed = std::move(onDismissed)] {
        // A failed form leaves consent Required, so a later call shows a form again.
        if (!form.error) m_ConsentStatus = form.status;
        if (onDismissed) onDismissed(form.error);
    });
}

// ------------------------------------------------------------------ start-up

void SimulatedAdmobClient::Initialize(std::function<void(const AdmobInitializationStatus&)> onInitialized) {
    // The flag marks the request, not its completion, so a second call during the delay is refused
    // too and its callback is dropped.
    if (m_InitializeRequested) {
        engine::Debug::LogWarning("Ad network B: already initialising");
        return;
    }
    m_InitializeRequested = true;
    m_Queue.Schedule(InitializeDelay(), [this, onInitialized = std::move(onInitialized)] {
        m_Initialized = true;
        // Asked for on completion, so adapter states changed during the delay still count.
        if (onInitialized) onInitialized(AdapterStates());
    });
}

void SimulatedAdmobClient::ExecuteInUpdate(std::function<void()> action) {
    m_Queue.Schedule(0, std::move(action));
}

// ------------------------------------------------------------------ preloading

void SimulatedAdmobClient::Preload(const std::vector<AdmobPreloadConfiguration>& configurations,
                                   PreloadCallback onAdAvailable, PreloadCallback onAdsExhausted) {
    // One shared copy serves all buffers of this call and the actions they schedule.
    auto available = std::make_shared<PreloadCallback>(std::move(onAdAvailable));
    auto exhausted = std::make_shared<PreloadCallback>(std::move(onAdsExhausted));
    for (const AdmobPreloadConfiguration& configuration : configurations) {
        const Key key(configuration.format, configuration.adUnitId);
        // Preloading a known key again replaces its configuration and callbacks but keeps its
        // ready adverts and running loads. A smaller size discards nothing; Fill just adds what is
        // missing.
        Buffer& buffer = m_Buffers[key];
        buffer.configuration = configuration;
        buffer.onAvailable = available;
        buffer.onExhausted = exhausted;
        Fill(key);
    }
}

size_t SimulatedAdmobClient::Buffered(AdmobAdFormat format, std::string_view adUnitId) const {
    const auto it = m_Buffers.find(Key(format, std::string(adUnitId)));
    return it == m_Buffers.end() ? 0 : it->second.ready.size();
}

// Loads under way count towards the target, so calling this repeatedly starts no surplus. With a
// size of 3, one advert ready and one loading, it starts one load. A size of zero or less is
// treated as 1.
void SimulatedAdmobClient::Fill(const Key& key) {
    Buffer& buffer = m_Buffers[key];
    const int wanted = std::max(1, buffer.configuration.bufferSize);
    while (static_cast<int>(buffer.ready.size()) + buffer.loading < wanted) {
        ++buffer.loading;
        const AdmobLoadOutcome outcome = NextLoad(key.first, key.second);
        m_Queue.Schedule(outcome.delay, [this, key, outcome] { FinishLoad(key, outcome); });
    }
}

void SimulatedAdmobClient::FinishLoad(const Key& key, const AdmobLoadOutcome& outcome) {
    Buffer& buffer = m_Buffers[key];
    --buffer.loading;
    // While the retry waits, its place still counts as loading, so a Fill caused by a poll does
    // not start another load for it. After the delay the place is released and Fill draws a fresh
    // outcome.
    if (!outcome.fill) {
        // No fill: the buffer tries again after a while.
        ++buffer.loading;
        m_Queue.Schedule(RetryDelay(), [this, key] {
            --m_Buffers[key].loading;
            Fill(key);
        });
        return;
    }
    AdmobResponseInfo info = outcome.responseInfo;
    if (info.responseId.empty()) info.responseId = "response-" + std::to_string(++m_ResponseCount);
    const AdmobAdValue value = outcome.value;
    // The advert may be shown after this client is gone; `alive` is tested before `this` is used,
    // and such a show does nothing.
    auto ad = std::make_shared<AdmobAd>(
        key.first, key.second, std::move(info),
        [this, value, alive = m_Life.Weak()](AdmobAd& shown, bool firstShow,
                                             AdmobAd::RewardCallback onReward) {
            if (alive) Present(shown, firstShow, value, std::move(onReward));
        });
    buffer.ready.push_back(std::move(ad));
    // Copied because the callback may call Preload and replace both in the buffer while it runs.
    // The advert is already in the buffer, so the callback can poll it.
    const std::shared_ptr<PreloadCallback> available = buffer.onAvailable;
    const AdmobPreloadConfiguration configuration = buffer.configuration;
    if (available && *available) (*available)(configuration);
}

std::shared_ptr<AdmobAd> SimulatedAdmobClient::Poll(AdmobAdFormat format, std::string_view adUnitId) {
    const Key key(format, std::string(adUnitId));
    const auto it = m_Buffers.find(key);
    // No refill is needed for an empty buffer: its missing adverts are already loading or waiting
    // to retry.
    if (it == m_Buffers.end() || it->second.ready.empty()) return nullptr;
    Buffer& buffer = it->second;
    std::shared_ptr<AdmobAd> ad = buffer.ready.front();
    buffer.ready.erase(buffer.ready.begin());
    // With two adverts ready the first poll reports nothing and the second reports exhaustion. The
    // check precedes Fill, whose replacements arrive through the queue.
    if (buffer.ready.empty()) {
        const std::shared_ptr<PreloadCallback> exhausted = buffer.onExhausted;
        const AdmobPreloadConfiguration configuration = buffer.configuration;
        m_Queue.Schedule(0, [exhausted, configuration] {
            if (exhausted && *exhausted) (*exhausted)(configuration);
        });
    }
    Fill(key);
    return ad;
}

// ------------------------------------------------------------------ showing

void SimulatedAdmobClient::Present(AdmobAd& shown, bool firstShow, const AdmobAdValue& value,
                                   AdmobAd::RewardCallback onReward) {
    // Held by the scheduled actions, this keeps the advert alive until its last event even if the
    // caller drops it. It requires an advert owned by a shared_ptr, as FinishLoad creates it.
    std::shared_ptr<AdmobAd> ad = shown.shared_from_this();
    if (!firstShow) {
        m_Queue.Schedule(0, [ad] {
            ad->OnAdFullScreenContentFailed.Raise(AdmobError{3, "The ad has already been shown."});
        });
        return;
    }
    const ShowOutcome outcome = NextShow(ad->Format(), ad->AdUnitId());
    // A displayed advert opens, pays, and is then clicked if so chosen; closing is scheduled from
    // there, so closeDelay counts from the opening. A failed display raises its error and ends
    // there, with no payment or close.
    m_Queue.Schedule(outcome.delay, [this, ad, outcome, value, onReward = std::move(onReward)] {
        if (!outcome.display) {
            ad->OnAdFullScreenContentFailed.Raise(outcome.error);
            return;
        }
        ad->OnAdFullScreenContentOpened.Raise();
        ad->OnAdPaid.Raise(value);
        if (outcome.click) ad->OnAdClicked.Raise();
        m_Queue.Schedule(outcome.closeDelay, [ad, outcome, onReward] {
            // The reward comes before the close event, so a close handler can already tell whether
            // it was granted. Other formats grant none, even with `reward` set.
            if (ad->Format() == AdmobAdFormat::Rewarded && outcome.reward && onReward) onReward(outcome.granted);
            ad->OnAdFullScreenContentClosed.Raise();
        });
    });
}

// ------------------------------------------------------------------ banner add-on

std::shared_ptr<AdmobBannerView> SimulatedAdmobClient::CreateBannerView(
    std::string_view adUnitId, AdmobAdSize size, AdmobAdPosition position,
    AdmobBannerRefreshConfiguration configuration) {
    // The loader runs long after this call, so it needs its own copy of the viewed text.
    const std::string id(adUnitId);
    return std::make_shared<AdmobBannerView>(
        id, size, position, configuration, [this, id, alive = m_Life.Weak()] {
            // A view that outlives the client gets a no-fill instead of reaching into a destroyed
            // object.
            if (!alive) {
                AdmobLoadOutcome gone;
                gone.fill = false;
                gone.error = {0, "Ad network B client is gone"};
                return gone;
            }
            return NextLoad(AdmobAdFormat::Banner, id);
        });
}

}  // namespace platform
