#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "menus/LuckyWheel/LuckySpin.h"
#include "state/Economic/LuckySpinItem.h"

namespace state {
class FeatureDataSO;
class IGetLuckyDataEpic;
struct LuckyWheel;
}  // namespace state

namespace menus {

// The daily lucky wheel: dealt anew at the first opening after midnight UTC (four common cash slots, two
// boosts, a rare and an epic slot in one of four arrangements) and shown on the wheel, with the currency
// bar above the popup. It fades in and out.
class PopupLuckyWheelManager : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr int kFinanceSortingOrder = 6;  // the currency bar above the popup
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.15f;
    static constexpr float kCommonRate = 0.17f;
    static constexpr float kUncommonRate = 0.11f;
    static constexpr float kRareRate = 0.07f;
    static constexpr int32_t kRareCash = 500;
    static constexpr int32_t kRareBoosts = 2;
    static constexpr float kEpicFallbackRate = 0.03f;  // the large rare prize in place of a colour
    static constexpr int32_t kEpicFallbackCash = 1000;
    static constexpr int32_t kEpicFallbackBoosts = 5;

    void Awake() override;
    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnDestroy() override;

    // Deals a new wheel unless the record is valid at the current UTC time.
    void VerifyData();
    // Deals a new wheel valid until the packed stamp.
    void RenewData(int64_t id);

    // The slot makers.
    state::LuckySpinItem GetCommon();
    state::LuckySpinItem GetUncommon();
    // Cash, Nitro or Shield with equal chance; cash gets cashAmount, the boosts amount. With
    // noneLoopContent the kind is kept as the record's last rare kind.
    state::LuckySpinItem GetRare(float rate, int32_t cashAmount, int32_t amount, bool noneLoopContent);
    // A locked special colour other than the last one, else a large rare prize.
    state::LuckySpinItem GetEpic(std::string_view lastEpic);
    int32_t GetRandomCash();

    // ------------------------------------------------------------------ set in the template
    state::FeatureDataSO* featureData = nullptr;  // keeps the wheel for the run
    engine::Ref<LuckySpin> spin;
    state::IGetLuckyDataEpic* getEpic = nullptr;  // the epic colour

    // ------------------------------------------------------------------ run time
    engine::Ref<engine::Canvas> financeCanvas;     // the currency bar, or none
    state::LuckyWheel* luckyData = nullptr;        // the wheel shown
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the own group, taken when created

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace menus
